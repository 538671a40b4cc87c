// Any list of paths handed to the program: on the command line of a launch, or in an open-documents
// event over a design. Whatever the list, no file handed in is ever written, every value and
// result shown stays a finite number, and the last path decides: a design document opens under
// its own name, a file that is no design document leaves the design shown as it was.
//
// Input: byte 0 chooses the launch (even) or the event (odd); then one path a line. A line "@n"
// names one of the prepared files (a document, stationery, a document's bytes under another kind,
// a cut document, a folder); any other line is taken as it is, from the folder of those files.

#include "../support/ProgramDriver.h"

#include "documents/DesignFile.h"
#include "documents/OpenSave.h"
#include "platform/FileChannel.h"
#include "platform/LinkService.h"
#include "platform/Windows.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

bool exited = false;
QTemporaryDir* folder = nullptr;
const char* const kPrepared[] = {"a.orvnx", "b.orvnxsta", "c.txt", "d.orvnx", "e.orvnx"};
std::vector<QByteArray> preparedBytes;

void Fail(const std::string& why)
{
    std::fprintf(stderr, "document_paths: %s\n", why.c_str());
    std::abort();
}

std::string Prepared(std::size_t n)
{
    return folder->filePath(QString::fromLatin1(kPrepared[n % 5])).toStdString();
}

QByteArray Bytes(std::size_t n)
{
    QFile file(QString::fromStdString(Prepared(n)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Title()
{
    return CopyWindowTitleAsCFString(FindWindowByNumber(ResponseWindow)).utf8();
}

// The design of the built-in driver as a document, and the other files made from it.
void Prepare()
{
    Start(exited, [](const PromptRequest&) { return 1; });
    if (!OpenResponseWindow())
        Fail("the response window did not open");
    if (!OpenFileForOutput(1, Prepared(0)) || !WriteFile() || !CloseFile(1))
        Fail("cannot save the prepared document");
    const QByteArray document = Bytes(0);
    for (const std::size_t n : {1, 2}) {
        QFile file(QString::fromStdString(Prepared(n)));
        file.open(QIODevice::WriteOnly);
        file.write(document);
    }
    QFile cut(QString::fromStdString(Prepared(3)));
    cut.open(QIODevice::WriteOnly);
    cut.write(document.left(100));
    cut.close();
    QDir().mkpath(QString::fromStdString(Prepared(4)));
    for (std::size_t n = 0; n < 5; ++n)
        preparedBytes.push_back(Bytes(n));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitProgramProcess(argc, argv);
    folder = new QTemporaryDir;
    Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // Lines that are no absolute path are read from the folder of the prepared files; the fuzzer
    // itself goes on in its own.
    struct InFolder {
        std::string before = QDir::currentPath().toStdString();
        InFolder()
        {
            if (chdir(folder->path().toLocal8Bit().constData()) != 0)
                Fail("cannot enter the folder of the prepared files");
        }
        ~InFolder()
        {
            if (chdir(before.c_str()) != 0)
                Fail("cannot go back to " + before);
        }
    } inFolder;
    std::vector<std::string> paths;
    // The prepared file the last line names, or -1 for any other line.
    int last = -1;
    std::string_view lines(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (line.size() == 2 && line[0] == '@') {
            last = (line[1] - '0' + 10) % 5;
            paths.push_back(Prepared(std::size_t(last)));
        } else {
            last = -1;
            paths.push_back(std::string(line));
        }
    }
    const bool launch = !(data[0] & 1);
    if (launch) {
        // An argument that looks like an option is none of the documents.
        for (const std::string& path : paths)
            if (path.empty() || path[0] == '-' || path.find('\0') != std::string::npos)
                last = -1;
        Start(
            exited, [](const PromptRequest&) { return 1; }, paths);
        Settle();
        if (last == 0 && Title() != "a.orvnx")
            Fail("the document launched with shows as \"" + Title() + "\"");
    } else {
        Start(exited, [](const PromptRequest&) { return 1; });
        if (!OpenResponseWindow())
            Fail("the response window did not open");
        const auto shown = DesignValues();
        const std::string title = Title();
        AppleEvent event;
        event.eventClass = kCoreEventClass;
        event.eventID = kAEOpenDocuments;
        event.documents = paths;
        HandleOpenDoc(event, 0);
        Settle();
        if (last == 0 && Title() != "a.orvnx")
            Fail("the document handed in last shows as \"" + Title() + "\"");
        if (last >= 2) {
            if (const std::string changed = ChangedValue(shown, DesignValues()); !changed.empty())
                Fail("a refused file changed the design shown: " + changed);
            if (Title() != title)
                Fail("a refused file changed the title to \"" + Title() + "\"");
        }
    }
    if (const std::string broken = BrokenInvariant(); !broken.empty())
        Fail(broken);
    for (std::size_t n = 0; n < 5; ++n)
        if (Bytes(n) != preparedBytes[n])
            Fail(std::string("the file handed in was written: ") + kPrepared[n]);
    return 0;
}

// Any bytes as a design document: the reader either refuses the file, with the design left as it
// was, or takes it into a design whose every value is a finite number; such a design saved and
// read again saves to the same bytes. Then the file is handed to the program over a design, as the
// desktop hands it: the program refuses it with the design it shows unchanged, or opens it and
// every value and result it shows is a finite number.

#include "../support/ProgramDriver.h"

#include "documents/DesignFile.h"
#include "documents/OpenSave.h"
#include "platform/FileChannel.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace orvanta;
using namespace orvanta::driver;

QTemporaryDir* folder = nullptr;
bool exited = false;

void Fail(const std::string& why)
{
    std::fprintf(stderr, "document_reader: %s\n", why.c_str());
    std::abort();
}

QString Path(const char* name)
{
    return folder->filePath(QString::fromLatin1(name));
}

std::optional<DesignRecord> Read(const QString& path)
{
    if (!OpenFileForInput(1, path.toStdString()))
        Fail("cannot open " + path.toStdString());
    std::optional<DesignRecord> record = ReadDesignRecord();
    CloseFile(1);
    return record;
}

QByteArray Save(const QString& path)
{
    if (!OpenFileForOutput(1, path.toStdString()) || !WriteFile() || !CloseFile(1))
        Fail("cannot save " + path.toStdString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The file handed in over a design of the built-in driver.
void OpenInProgram(const QString& path)
{
    SetFileErrorHandler({});
    Start(exited, [](const PromptRequest&) { return 1; });
    if (!OpenResponseWindow())
        Fail("the response window did not open");
    const auto shown = DesignValues();
    const std::size_t prompts = seam::prompts().size();
    ClikOpenDocm(path.toStdString());
    Settle();
    bool refused = false;
    for (std::size_t i = prompts; i < seam::prompts().size(); ++i)
        refused = refused || seam::prompts()[i].message == kFileErrorMessage;
    if (refused) {
        if (const std::string changed = ChangedValue(shown, DesignValues()); !changed.empty())
            Fail("a refused file changed the design shown: " + changed);
    } else if (!seam::window(ResponseWindow)) {
        Fail("an opened file shows no response window");
    } else if (const std::string broken = BrokenInvariant(); !broken.empty()) {
        Fail("an opened file shows " + broken);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitProgramProcess(argc, argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader alone, without alerts.
    seam::reset();
    SetFileErrorHandler([](const std::string&, const std::string&) {});
    RestoreStartupState();
    {
        QFile file(Path("in.orvnx"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto before = DesignValues();
    const std::optional<DesignRecord> record = Read(Path("in.orvnx"));
    if (!record) {
        if (const std::string changed = ChangedValue(before, DesignValues()); !changed.empty())
            Fail("a refused file changed the design: " + changed);
        OpenInProgram(Path("in.orvnx"));
        return 0;
    }
    TakeDesignRecord(*record);
    for (const auto& [name, value] : DesignValues())
        if (!std::isfinite(value))
            Fail(std::string("a taken file left ") + name + " at " + std::to_string(value));

    const QByteArray saved = Save(Path("once.orvnx"));
    const std::optional<DesignRecord> again = Read(Path("once.orvnx"));
    if (!again)
        Fail("a saved design does not read back");
    TakeDesignRecord(*again);
    if (Save(Path("twice.orvnx")) != saved)
        Fail("a design read back saves to other bytes");
    OpenInProgram(Path("in.orvnx"));
    return 0;
}

// Any bytes as a design document: the reader either refuses the file, with the design left as it
// was, or takes it into a design whose every value is a finite number; such a design saved and
// read again saves to the same bytes.

#include "../support/ProgramDriver.h"

#include "documents/DesignFile.h"
#include "platform/FileChannel.h"

#include <QCoreApplication>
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Never destroyed: Qt tears down its thread storage before static destructors run.
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    (void)app;
    folder = new QTemporaryDir;
    SetFileErrorHandler([](const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
    return 0;
}

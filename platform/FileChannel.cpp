/*
 * Keeps a table of numbered binary files and moves integers, doubles and fixed-width text through
 * them, high byte first. Opening puts an entry in the table; the typed calls turn values into byte
 * strings and pass them to two helpers, which look the entry up and check that the whole length
 * went through; closing takes the entry out again. The first failure marks the entry, and that
 * mark silences later calls and makes closing discard the output. The table and the alert handler
 * are shared by the whole process and used without a lock.
 */
#include "platform/FileChannel.h"

#include "platform/Alerts.h"

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#include <bit>
#include <map>
#include <memory>
#include <string>

namespace orvanta {

namespace {

struct Channel {
    std::unique_ptr<QFileDevice> device; // none when the open failed
    QString path;
    bool output = false;
    bool failed = false; // the alert was shown; stay quiet until the channel closes
};

std::map<int, Channel>& channels()
{
    static std::map<int, Channel> open;
    return open;
}

FileErrorHandler& errorHandler()
{
    static FileErrorHandler handler;
    return handler;
}

void raiseFileError(const QString& detail)
{
    if (errorHandler()) {
        errorHandler()(QString::fromLatin1(kFileErrorMessage), detail);
        return;
    }
    PromptRequest alert;
    alert.alertType = AlertType::Stop;
    alert.message = kFileErrorMessage;
    alert.informative = detail.toStdString();
    alert.buttons = {"OK"};
    alert.cancelButton = 1;
    AskPrompt(alert, nullptr);
}

void fail(Channel& channel, const QString& what)
{
    if (channel.failed)
        return;
    // Marked before the alert is raised, so that a call the handler makes on a channel still in
    // the table returns quietly.
    channel.failed = true;
    const QString cause = channel.device ? channel.device->errorString() : QString();
    // The multi-argument arg() fills all three places in one pass, so a percent sign in the path
    // is not taken for a place marker.
    raiseFileError(QStringLiteral("%1 \"%2\": %3").arg(what, channel.path, cause));
}

// The open, healthy channel, or null after raising the alert (once).
Channel* usable(int channel)
{
    auto it = channels().find(channel);
    if (it == channels().end()) {
        // A number without an entry has nowhere to keep the failed mark, so each such call raises
        // the alert again.
        raiseFileError(QStringLiteral("Channel %1 is not open.").arg(channel));
        return nullptr;
    }
    if (it->second.failed || !it->second.device)
        return nullptr;
    return &it->second;
}

bool open(int channel, const QString& path, bool output)
{
    // A file still open under this number is closed the normal way, which commits healthy output.
    if (channels().count(channel))
        CloseFile(channel);
    Channel& entry = channels()[channel];
    entry.path = path;
    entry.output = output;
    std::unique_ptr<QFileDevice> device;
    if (output)
        device = std::make_unique<QSaveFile>(path);
    else
        device = std::make_unique<QFile>(path);
    if (!device->open(output ? QIODevice::WriteOnly : QIODevice::ReadOnly)) {
        // Stored although it did not open, because fail() reads the cause from it. The marked
        // entry stays in the table, so later calls fail quietly until CloseFile.
        entry.device = std::move(device);
        fail(entry, output ? QStringLiteral("Cannot write") : QStringLiteral("Cannot read"));
        entry.device.reset();
        return false;
    }
    entry.device = std::move(device);
    return true;
}

bool writeBytes(int channel, const std::string& bytes)
{
    Channel* entry = usable(channel);
    if (!entry)
        return false;
    // A short write counts as a failure, and so does writing to an input channel.
    if (!entry->output || entry->device->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        fail(*entry, QStringLiteral("Cannot write"));
        return false;
    }
    return true;
}

// Exactly size bytes, or false with nothing to use: past the end quietly, an I/O error loudly.
bool readBytes(int channel, std::string& bytes, std::size_t size)
{
    Channel* entry = usable(channel);
    if (!entry)
        return false;
    bytes.resize(size);
    // Reading an output channel is forced onto the error path. With 2 bytes left and 4 wanted,
    // read returns 2: the result is false without an alert, yet the position has moved to the end.
    const qint64 got = entry->output ? -1 : entry->device->read(bytes.data(), qint64(size));
    if (got < 0) {
        fail(*entry, QStringLiteral("Cannot read"));
        return false;
    }
    return got == qint64(size);
}

// Fills from the last byte backwards, taking the low 8 bits each time: 0x0102 in 4 bytes becomes
// 00 00 01 02.
std::string bigEndian(std::uint64_t value, int bytes)
{
    std::string out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<char>(value & 0xFF);
    return out;
}

std::uint64_t fromBigEndian(const std::string& bytes)
{
    std::uint64_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed: 00 00 01 80
    // gives 384.
    for (const char c : bytes)
        value = value << 8 | static_cast<unsigned char>(c);
    return value;
}

} // namespace

void SetFileErrorHandler(FileErrorHandler handler)
{
    errorHandler() = std::move(handler);
}

void ReportFileError(const QString& detail)
{
    raiseFileError(detail);
}

bool OpenFileForOutput(int channel, const QString& path)
{
    return open(channel, path, true);
}

bool OpenFileForInput(int channel, const QString& path)
{
    return open(channel, path, false);
}

bool CloseFile(int channel)
{
    auto it = channels().find(channel);
    if (it == channels().end())
        return false;
    // Taken out of the table first, so the number is free again whatever happens below.
    Channel entry = std::move(it->second);
    channels().erase(it);
    if (!entry.device)
        return false;
    if (!entry.output) {
        entry.device->close();
        return !entry.failed;
    }
    // The cast holds because open() gives every output channel a QSaveFile.
    auto* file = static_cast<QSaveFile*>(entry.device.get());
    // commit() ignores an error of its final flush and would keep a cut file, so flush first.
    if (!entry.failed && !file->flush())
        fail(entry, QStringLiteral("Cannot write"));
    if (entry.failed) {
        file->cancelWriting();
        file->commit(); // discards the temporary file
        return false;
    }
    if (!file->commit()) {
        fail(entry, QStringLiteral("Cannot save"));
        return false;
    }
    return true;
}

bool SeekRecord(int channel, std::int64_t record)
{
    Channel* entry = usable(channel);
    if (!entry)
        return false;
    if (record < 0 || !entry->device->seek(record)) {
        fail(*entry, QStringLiteral("Cannot position in"));
        return false;
    }
    return true;
}

bool WriteInt32BE(int channel, std::int32_t value)
{
    return writeBytes(channel, bigEndian(static_cast<std::uint32_t>(value), 4));
}

bool ReadInt32BE(int channel, std::int32_t& value)
{
    std::string bytes;
    if (!readBytes(channel, bytes, 4))
        return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(fromBigEndian(bytes)));
    return true;
}

bool WriteFloat64BE(int channel, double value)
{
    // Stores the bit pattern itself, so nothing is rounded: 1.0 starts with the bytes 3F F0.
    return writeBytes(channel, bigEndian(std::bit_cast<std::uint64_t>(value), 8));
}

bool ReadFloat64BE(int channel, double& value)
{
    std::string bytes;
    if (!readBytes(channel, bytes, 8))
        return false;
    value = std::bit_cast<double>(fromBigEndian(bytes));
    return true;
}

bool WriteFixedText(int channel, const PString& text, int width)
{
    const std::size_t size = width > 0 ? std::size_t(width) : 0;
    // For width 5, "Ab" becomes those letters and three blanks, and "Abcdefg" becomes "Abcde"; a
    // width of zero or less gives no bytes.
    std::string bytes = text.bytes().substr(0, size);
    bytes.resize(size, ' ');
    return writeBytes(channel, bytes);
}

bool ReadFixedText(int channel, PString& text, int width)
{
    std::string bytes;
    if (!readBytes(channel, bytes, width > 0 ? std::size_t(width) : 0))
        return false;
    text = PString(bytes);
    return true;
}

} // namespace orvanta

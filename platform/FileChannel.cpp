/*
 * Keeps a process-wide table of numbered channels, each holding a QFile for input or a QSaveFile
 * for output. The typed read and write calls turn values into bytes and go through readBytes and
 * writeBytes, which ask usable for the channel first. Errors on a channel pass through fail, which
 * marks it and raises one alert. That mark decides the end: CloseFile commits an output file only
 * when it is unset, so a caller may write a whole file and check just the result of CloseFile.
 */
#include "platform/FileChannel.h"

#include "platform/Alerts.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace orvanta {

namespace {

struct Channel {
    std::unique_ptr<QFileDevice> device; // none when the open failed
    std::string path;
    bool output = false;
    bool failed = false; // the alert was shown; stay quiet until the channel closes
};

// Channels live here from open to CloseFile. A QSaveFile that is destroyed without a commit drops
// its output, so a channel nobody closes leaves the old file in place.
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

void raiseFileError(const std::string& detail)
{
    // An installed handler replaces the stop alert entirely; with an empty one the alert below is
    // used.
    if (errorHandler()) {
        errorHandler()(kFileErrorMessage, detail);
        return;
    }
    PromptRequest alert;
    alert.alertType = AlertType::Stop;
    alert.message = kFileErrorMessage;
    alert.informative = detail;
    alert.buttons = {"OK"};
    alert.cancelButton = 1;
    AskPrompt(alert, nullptr);
}

std::string naming(const std::string& what, const std::string& path, const std::string& cause)
{
    return what + " \"" + path + "\": " + cause;
}

void fail(Channel& channel, const std::string& what, const std::string& cause)
{
    if (channel.failed)
        return;
    // Marked before the alert is raised, so that a handler which touches this channel again meets
    // a failed channel and stays quiet.
    channel.failed = true;
    raiseFileError(naming(what, channel.path, cause));
}

void fail(Channel& channel, const std::string& what)
{
    // The cause comes from the device, so the device must still be in the channel when this is
    // called.
    fail(channel, what, channel.device ? channel.device->errorString().toStdString() : std::string());
}

constexpr char kNotRegular[] = "it is not a regular file";

// Opened without waiting for a writer, as a pipe would make it wait, and kept only when it is a
// regular file; the cause of a refusal otherwise.
std::string openRegularForInput(QFile& file, const std::string& path)
{
    // O_NONBLOCK also makes the open of a pipe return at once. The flag is taken off again below,
    // once the file is known to be regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat status {};
    // The check is made on the descriptor, not on the path, so it holds for the very file that
    // will be read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return kNotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From a successful open on, the QFile owns the descriptor and closes it; until then each way
    // out has to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString().toStdString();
    }
    // An empty text means success, as the caller tests for a cause.
    return {};
}

// Only a regular file, or none yet, is replaced by a save.
bool replaceable(const std::string& path)
{
    struct stat status {};
    // A missing file is the one stat failure that passes; others, such as a folder that may not be
    // searched, refuse the save.
    return ::stat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

// The open, healthy channel, or null after raising the alert (once).
Channel* usable(int channel)
{
    auto it = channels().find(channel);
    if (it == channels().end()) {
        // There is no entry to mark here, so each call on a channel that was never opened raises
        // the alert again.
        raiseFileError("Channel " + std::to_string(channel) + " is not open.");
        return nullptr;
    }
    if (it->second.failed || !it->second.device)
        return nullptr;
    return &it->second;
}

bool open(int channel, const std::string& path, bool output)
{
    // Opening a number in use first closes its old file, which commits pending output.
    if (channels().count(channel))
        CloseFile(channel);
    // The entry stays in the table even when the open fails below. Later calls then find a failed
    // channel and keep quiet, and CloseFile returns false.
    Channel& entry = channels()[channel];
    entry.path = path;
    entry.output = output;
    const QString name = QString::fromStdString(path);
    if (!output) {
        auto file = std::make_unique<QFile>(name);
        if (const std::string cause = openRegularForInput(*file, path); !cause.empty()) {
            fail(entry, "Cannot read", cause);
            return false;
        }
        entry.device = std::move(file);
        return true;
    }
    if (!replaceable(path)) {
        fail(entry, "Cannot write", kNotRegular);
        return false;
    }
    auto file = std::make_unique<QSaveFile>(name);
    if (!file->open(QIODevice::WriteOnly)) {
        // Handed over before fail, which reads the error text from the channel's device, and
        // dropped right after, as a failed open leaves no device.
        entry.device = std::move(file);
        fail(entry, "Cannot write");
        entry.device.reset();
        return false;
    }
    entry.device = std::move(file);
    return true;
}

bool writeBytes(int channel, const std::string& bytes)
{
    Channel* entry = usable(channel);
    if (!entry)
        return false;
    // A short write counts as a failure too, as the file would miss bytes in the middle.
    if (!entry->output || entry->device->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        fail(*entry, "Cannot write");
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
    // With 3 bytes left and 4 wanted, got is 3: the result is false without an alert, and the 3
    // bytes are consumed. Only a negative count is an error.
    const qint64 got = entry->output ? -1 : entry->device->read(bytes.data(), qint64(size));
    if (got < 0) {
        fail(*entry, "Cannot read");
        return false;
    }
    return got == qint64(size);
}

// Fills from the last byte backwards, lowest bits first: 258 in 4 bytes becomes 00 00 01 02.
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
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // bytes already gathered.
    for (const char c : bytes)
        value = value << 8 | static_cast<unsigned char>(c);
    return value;
}

} // namespace

void SetFileErrorHandler(FileErrorHandler handler)
{
    errorHandler() = std::move(handler);
}

void ReportFileError(int channel, const std::string& detail)
{
    const auto it = channels().find(channel);
    // Does not mark the channel as failed, so this alert can repeat and does not stop CloseFile
    // from committing.
    raiseFileError(it == channels().end() ? detail : naming("Cannot open", it->second.path, detail));
}

void ReportFileError(const std::string& detail)
{
    raiseFileError(detail);
}

bool OpenFileForOutput(int channel, const std::string& path)
{
    return open(channel, path, true);
}

bool OpenFileForInput(int channel, const std::string& path)
{
    return open(channel, path, false);
}

bool CloseFile(int channel)
{
    auto it = channels().find(channel);
    if (it == channels().end())
        return false;
    Channel entry = std::move(it->second);
    // Removed before the file is finished, so the number is free again whatever the outcome, also
    // for a handler that runs during the alert.
    channels().erase(it);
    if (!entry.device)
        return false;
    if (!entry.output) {
        entry.device->close();
        return !entry.failed;
    }
    // The cast holds because open stores a QSaveFile in every output channel that has a device.
    auto* file = static_cast<QSaveFile*>(entry.device.get());
    // commit() ignores an error of its final flush and would keep a cut file, so flush first.
    if (!entry.failed && !file->flush())
        fail(entry, "Cannot write");
    if (entry.failed) {
        file->cancelWriting();
        file->commit(); // discards the temporary file
        return false;
    }
    if (!file->commit()) {
        fail(entry, "Cannot save");
        return false;
    }
    return true;
}

bool SeekRecord(int channel, std::int64_t record)
{
    Channel* entry = usable(channel);
    if (!entry)
        return false;
    // An input file may be positioned past its end; the read that follows then comes back short.
    if (record < 0 || !entry->device->seek(record)) {
        fail(*entry, "Cannot position in");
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
    // With width 4, "ABCDE" is cut to "ABCD" and "AB" is filled up to "AB" and two blanks. A width
    // of 0 or less gives no bytes.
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

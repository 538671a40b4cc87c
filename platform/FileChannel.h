#pragma once

#include "platform/PString.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvanta {

// Numbered binary file channels with big-endian numbers. Output goes to a temporary file that
// CloseFile commits in one rename, so a failed save leaves the old file whole and a reader never
// sees half a file.
//
// Every call reports success. A failure to open, position, read or write raises the file-error
// alert once per opening of the channel; later calls on that channel fail quietly and CloseFile
// then discards the output. A read past the end is no error: it returns false and leaves the
// destination as it was. Only regular files are read or replaced: a pipe, socket, device or
// folder is refused at once, so that no open waits for another process. Paths are UTF-8.

inline constexpr char kFileErrorMessage[] = "The program returned a file error.";

// Shows the alert in place of the platform's stop alert; message is kFileErrorMessage, detail
// names the file and the cause.
using FileErrorHandler = std::function<void(const std::string& message, const std::string& detail)>;
void SetFileErrorHandler(FileErrorHandler handler);

// Raises the file-error alert, naming the channel's file, for a fault the channel cannot see,
// such as a file too short for what it should hold.
void ReportFileError(int channel, const std::string& detail);
// The same for a file written outside the channels, such as a printed PDF.
void ReportFileError(const std::string& detail);

bool OpenFileForOutput(int channel, const std::string& path);
bool OpenFileForInput(int channel, const std::string& path);
// Commits an output channel; false when the file could not be written whole.
bool CloseFile(int channel);

// Records are bytes: record 0 is the start of the file.
bool SeekRecord(int channel, std::int64_t record);

bool WriteInt32BE(int channel, std::int32_t value);
bool ReadInt32BE(int channel, std::int32_t& value);
bool WriteFloat64BE(int channel, double value);
bool ReadFloat64BE(int channel, double& value);
// Exactly width bytes: the text's first width bytes, then blanks; no length byte.
bool WriteFixedText(int channel, const PString& text, int width);
bool ReadFixedText(int channel, PString& text, int width);

} // namespace orvanta

#pragma once

#include "platform/FileDialogs.h"
#include "platform/Handles.h"
#include "platform/LinkService.h"
#include "platform/PlatformTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvanta {

inline constexpr char kDocumentExtension[] = "orvnx";
inline constexpr char kStationeryExtension[] = "orvnxsta";

// File > Save of a design tied to its file: writes it into the response window's file. False
// when nothing was saved (no such file, or the write failed and the old file stays whole).
bool SaveFile();

// File > Save As... and Save As Stationery...: a save sheet on the response window.
void SaveAsFile();
// Save As, then then(true) once the design is in its file, or then(false) when the sheet was
// cancelled or the write failed.
void SaveAsFileThen(std::function<void(bool saved)> then);
void SaveAsStationeryFile();
void OpenDialogPutFileHandler(const NavCallbackParams& params, std::int32_t userData);
void OpenDialogPutStationeryFileHandler(const NavCallbackParams& params, std::int32_t userData);

// File > Open...: the dialog lists folders and design documents and stationery only.
void OpenDialogFile();
bool OpenDialogFilter(const std::string& path);
void OpenDialogGetFileHandler(const NavCallbackParams& params, std::int32_t userData);

// A file handed in by the Open dialog or the desktop: a document or stationery is loaded shortly
// after (once the save-changes prompt has been answered); any other file is refused with two
// beeps.
void ClikOpenDocm(const std::string& path);

TimerRef InstallCarbonTimerFileOpen(double delay, double interval);
void CarbonTimerActionFileOpen(TimerRef timer, std::int32_t userData);

// Loads the file handed in last and builds the response window for it. A file that is not a
// whole design changes nothing; false then.
bool OpenDocmFile();

// The desktop's open-documents event: the last of its files is handed in.
OSStatus HandleOpenDoc(const AppleEvent& event, std::int32_t refcon);
// Start-up: the open-documents event and the siblings' text messages.
void InstallAEHandlers();

// A copy of path whose extension, compared without letter case, is oldExtension, with it
// replaced by newExtension; other paths come back unchanged.
std::string CFStringCopyPathReplacingExtension(const std::string& path, const std::string& oldExtension,
                                               const std::string& newExtension);

} // namespace orvanta

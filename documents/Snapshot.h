#pragma once

#include "platform/FileDialogs.h"
#include "platform/Handles.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"

#include <cstdint>
#include <string>

namespace orvanta {

// Running number of the proposed PNG names: +1 each time the sheet opens, -1 on Cancel.
inline std::int32_t SnapNum = 0;
// The folder the last snapshot was saved in, where the next sheet opens; empty at first, for
// the user's pictures folder.
inline std::string LastPngFolder;

// Response > "Snapshot Response..." and the "Snap" buttons: the shutter sound when the
// preference asks for it, then the response window's picture, saved through a put-file sheet.
void SnapShot();

// Names the file and shows the put-file sheet; the image waits for its answer.
void NavSaveAsPngFileWnd(const ImageRef& image);
void PutPngFileHandler(const NavCallbackParams& params, std::int32_t userData);

// A sound of the bundle played to its end; fnfErr when it is missing.
OSStatus PlayMovieSoundFromSupportFilename(const PString& fileName, const PString& folderName);
// The file of a bundle resource; fnfErr when it is missing.
OSStatus FSSpecFromSupportFileName(const PString& fileName, const PString& folderName, std::string& spec);
OSStatus PlayMovieSoundFromFSSpec(const std::string& spec);

} // namespace orvanta

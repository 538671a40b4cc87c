#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The resources folder next to the executable; in the build tree, build/resources.
std::string ResourcesDirectory();

// The file of a bundle resource (name with its extension) in a folder of the resources; none
// when it is missing or the name would leave the folder.
std::optional<std::string> BundleResourcePath(std::string_view name, std::string_view folder);

// Pictures of the bundle; none when the file is missing or no picture.
ImageRef CreateCGImageFromBundleResource(std::string_view name, std::string_view folder);
// "AppIcon.png" at the top of the resources.
ImageRef CGImageCreateFromBundleIconFile();
PicHandle PicHandleFromBundleResource(std::string_view name, std::string_view folder);

// A missing image leaves the view empty. Each returns 0.
OSStatus ImageViewSetNamedImage(ViewRef view, std::string_view name, std::string_view folder);
// A new image view with the frame, inside control n of the current output window.
OSStatus SetHIViewImageEmbedBtn(ControlNumber n, double x, double y, double width, double height,
                                std::string_view name, std::string_view folder);
OSStatus ControlSetPicHandle(ControlRef control, PicHandle picture);
OSStatus BevelButtonSetCGImage(ControlNumber n, ImageRef image);
// The program's icon as a non-tracking icon control in the rectangle; nothing when there is none.
OSStatus CreateAppIconControlNoTrack(ControlNumber n, const Rect& rect, FourCC iconType);

// The value of a key of the bundle's information file, or none.
std::optional<CFString> GetCFBundleVersion(std::string_view key);

namespace ThemeCursor {
inline constexpr int Arrow = 0;
inline constexpr int IBeam = 4;
inline constexpr int PointingHand = 10;
} // namespace ThemeCursor

// One cursor for the whole program; the arrow is the system's own.
void SetThemeCursor(int cursor);
// A cursor from a bundle picture with its hot spot 7 right and 7 down from the top left; a
// cross hair when the picture is missing.
void ChangeCursor(std::string_view name, std::string_view extension, std::string_view folder);

} // namespace orvanta

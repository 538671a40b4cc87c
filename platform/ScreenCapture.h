#pragma once

#include "platform/Handles.h"
#include "platform/PlatformTypes.h"

#include <string>

namespace orvanta {

// A rectangle in global screen coordinates.
struct HIRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The screen inside the rectangle, at the screen's pixel density. Where the screen cannot be
// read (Wayland) the window's own picture is taken instead, without what lies over it.
ImageRef CreateScreenImage(const HIRect& rect, WindowRef window);

// Writes the image as a PNG file through a temporary file that replaces the old one only once it
// is complete; false when that failed, the old file then left as it was.
bool WritePngFile(const ImageRef& image, const std::string& path);

// The user's pictures folder, or the home folder where there is none.
std::string picturesFolder();

} // namespace orvanta

#pragma once

#include <string>

namespace orvanta {

// Paths are UTF-8 texts; these take them apart without touching the disk.

// The text after the last "." of the last path component; empty when it has none.
std::string PathExtension(const std::string& path);

// The last path component.
std::string PathFileName(const std::string& path);

// The folder that holds the path's last component.
std::string PathFolder(const std::string& path);

// The path with its extension, unless it ends in it already.
std::string PathWithExtension(const std::string& path, const std::string& extension);

bool IsFolder(const std::string& path);

} // namespace orvanta

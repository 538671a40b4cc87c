/*
 * Takes paths apart by searching the text for its last slash or dot; IsFolder alone asks the file
 * system.
 */
#include "platform/FilePaths.h"

#include <sys/stat.h>

namespace orvanta {

std::string PathExtension(const std::string& path)
{
    const std::string name = PathFileName(path);
    // Searching the name alone keeps "a.b/c" without an extension.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string PathFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/x" gives "/", not an empty text.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PathWithExtension(const std::string& path, const std::string& extension)
{
    // The comparison is case-sensitive: "a.TXT" with "txt" becomes "a.TXT.txt".
    return PathExtension(path) == extension ? path : path + "." + extension;
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace orvanta

// Linked into every test program. Without XDG_RUNTIME_DIR, Qt and the sound server's client each
// make a folder of their own in the temporary folder and leave it there; a test process gives
// them one that goes with it.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateRuntimeFolder {
  public:
    PrivateRuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR"))
            return;
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        if (error)
            return;
        std::string pattern = (temp / "orvanta-runtime-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        path_ = pattern;
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }

    ~PrivateRuntimeFolder()
    {
        if (path_.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

  private:
    std::string path_;
};

const PrivateRuntimeFolder folder;

} // namespace

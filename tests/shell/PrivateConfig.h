#pragma once

// The preferences of a shell test program go to a folder of its own, made before its first test
// and removed after its last. When that folder cannot be made no test runs and the program
// fails: a test never falls back to the user's own configuration.

#include "platform/PrefsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvanta::test {

class PrivateConfigEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        ASSERT_FALSE(error) << "no temporary folder: " << error.message();
        std::string pattern = (temp / "orvanta-shell-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a configuration folder in " << temp;
        folder() = pattern;
        setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    }

    void TearDown() override
    {
        if (folder().empty())
            return;
        // Changes not yet written would be written after the folder is gone, and make it again.
        CFPrefsAppSynchronize();
        std::error_code error;
        std::filesystem::remove_all(folder(), error);
        EXPECT_FALSE(error) << "cannot remove " << folder() << ": " << error.message();
    }

    // The folder while the tests run.
    static std::string& folder()
    {
        static std::string path;
        return path;
    }
};

inline const ::testing::Environment* const kConfigEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrivateConfigEnvironment);

} // namespace orvanta::test

#pragma once

// Starts the program in the test process as a new process would start it: the records at their
// start values, the platform empty, the preferences in a folder of the test's own inside the
// program's private one.

#include "graphs/DrawingState.h"
#include "model/DesignRecords.h"
#include "platform/PrefsStore.h"
#include "platform/TestSeams.h"
#include "shell/app/Startup.h"
#include "tests/shell/NewDesignPath.h"
#include "tests/shell/PrivateConfig.h"
#include "tests/support/LaunchProgram.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::testing {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        // The update check that a launch or a loaded document starts asks a loopback port where
        // nothing listens, never the web site.
        QSettings(PrefsFilePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("Update/BaseUrl"), QStringLiteral("http://127.0.0.1:9"));
        SetSeams();
    }

    void TearDown() override
    {
        // Pending changes land in this test's folder before it goes.
        CFPrefsAppSynchronize();
        setenv("XDG_CONFIG_HOME", test::PrivateConfigEnvironment::folder().c_str(), 1);
    }

    // Everything main does before its event loop runs, for a launch with these arguments.
    void Start(std::vector<std::string> arguments = {}) { LaunchProgram(std::move(arguments)); }

    // Start-up, the start-up timer and the way of a new design: the response window with the
    // first design.
    void StartWithDesign()
    {
        Start();
        platform::test::firePendingTimers();
        ASSERT_TRUE(WalkNewDesign());
    }

    // The process ended (the exit was caught) and the program starts again in a new one.
    void Restart()
    {
        platform::test::reset();
        SetSeams();
        Start();
    }

    QTemporaryDir config{QString::fromStdString(test::PrivateConfigEnvironment::folder() + "/test-XXXXXX")};
    std::optional<int> exitStatus;

    // The seams of a new process, also after platform::test::reset() inside a test.
    void SetSeams()
    {
        platform::test::setInstantDelays(true);
        platform::test::setRecordUrlsOnly(true);
        platform::test::setExitHook([this](int status) { exitStatus = status; });
        platform::test::setPromptAnswerer([](const PromptRequest&) { return 1; });
    }
};

} // namespace orvanta::testing

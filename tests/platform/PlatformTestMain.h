#pragma once

// The main of a test program that needs the platform: one application object, offscreen unless
// the environment asks for another platform, and the platform reset before every test.

#include "platform/Application.h"
#include "platform/TestSeams.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace orvanta::testing {

class PlatformReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { orvanta::platform::test::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        orvanta::platform::test::reset();
        // The hook belongs to the test that set it.
        orvanta::platform::test::setExitHook(nullptr);
    }
};

// A test that really ends the process would otherwise pass with whatever it had not checked yet.
inline bool testsFinished = false;

} // namespace orvanta::testing

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    orvanta::InitPlatformLayer(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvanta::testing::PlatformReset);
    std::atexit([] {
        if (!orvanta::testing::testsFinished) {
            std::fputs("the process ended before its tests did\n", stderr);
            std::_Exit(1);
        }
    });
    const int status = RUN_ALL_TESTS();
    orvanta::testing::testsFinished = true;
    return status;
}

#pragma once

// The main of a test program that needs the platform: one application object, offscreen unless
// the environment asks for another platform, and the platform reset before every test. A program
// with a main of its own defines ORVANTA_OWN_MAIN and calls RunPlatformTests.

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

inline int RunPlatformTests(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    orvanta::InitPlatformLayer(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PlatformReset);
    std::atexit([] {
        if (!testsFinished) {
            std::fputs("the process ended before its tests did\n", stderr);
            std::_Exit(1);
        }
    });
    const int status = RUN_ALL_TESTS();
    testsFinished = true;
    return status;
}

} // namespace orvanta::testing

#ifndef ORVANTA_OWN_MAIN
int main(int argc, char** argv)
{
    return orvanta::testing::RunPlatformTests(argc, argv);
}
#endif

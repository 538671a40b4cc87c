#include "platform/Timers.h"

#include "tests/platform/PlatformTestMain.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace orvanta {
namespace {

namespace test = platform::test;

std::vector<std::int32_t> fired;

void recordFire(TimerRef, std::int32_t userData)
{
    fired.push_back(userData);
}

// An installer as the program writes them: it keeps the timer it armed last.
TimerRef gTheTimerRef = 0;
void installer(double delay, std::int32_t userData)
{
    ReinstallEventLoopTimer(gTheTimerRef, delay, 0, &recordFire, userData);
}

class Timers : public ::testing::Test {
  protected:
    void SetUp() override
    {
        fired.clear();
        gTheTimerRef = 0;
    }
};

TEST_F(Timers, ATimerInstalledTwiceFiresOnceWithTheLaterArming)
{
    installer(0.001, 1);
    installer(0.001, 2);
    EXPECT_EQ(test::pendingTimerCount(), 1);
    // Wait for the firing, however loaded the machine, then a little longer for a second one.
    EXPECT_TRUE(QTest::qWaitFor([] { return !fired.empty(); }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(fired, std::vector<std::int32_t>{2});
    // Its reference stays with the installer; removing a timer that fired does nothing.
    RemoveEventLoopTimer(gTheTimerRef);
    installer(0.001, 3);
    EXPECT_TRUE(QTest::qWaitFor([] { return fired.size() == 2; }, 5000));
    EXPECT_EQ(fired, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(Timers, TestsCanRunPendingTimersAtOnceInTheOrderTheyAreDue)
{
    InstallEventLoopTimer(1.2, 0, &recordFire, 12);
    InstallEventLoopTimer(0.2, 0, &recordFire, 2);
    const TimerRef removed = InstallEventLoopTimer(0.6, 0, &recordFire, 6);
    RemoveEventLoopTimer(removed);
    EXPECT_EQ(test::firePendingTimers(), 2);
    EXPECT_EQ(fired, (std::vector<std::int32_t>{2, 12}));
    EXPECT_EQ(test::pendingTimerCount(), 0);
}

TEST_F(Timers, DelaysAndBeepsAreCounted)
{
    test::setInstantDelays(true);
    SysBeep(1);
    DelayMilliseconds(500);
    SysBeep(1);
    const auto counters = test::counters();
    EXPECT_EQ(counters.beeps, 2);
    EXPECT_EQ(counters.delays, std::vector<std::uint32_t>{500});
}

} // namespace
} // namespace orvanta

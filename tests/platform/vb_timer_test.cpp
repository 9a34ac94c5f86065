// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vb_timer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

struct IntervalCase {
    int interval;
    bool running;
    // What Interval() must read back: a negative interval such as -5 is kept as 0.
    int kept;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.interval;
}

class TimerIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(TimerIntervalTest, IntervalAloneStartsOrStops) {
    VbTimer timer;
    // The timer is already running when the case's value is set, so 0 and -5 must stop it, not
    // merely fail to start it.
    timer.setInterval(250);
    timer.setInterval(GetParam().interval);
    EXPECT_EQ(timer.isRunning(), GetParam().running);
    EXPECT_EQ(timer.Interval(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerIntervalTest,
                         testing::Values(IntervalCase{0, false, 0}, IntervalCase{400, true, 400},
                                         IntervalCase{-5, false, 0}, IntervalCase{1, true, 1}),
                         [](const testing::TestParamInfo<IntervalCase>& param) {
                             // The index is used because the minus sign of -5 is not allowed in a
                             // test name.
                             return "interval_" + std::to_string(param.index);
                         });

TEST(VbTimer, TicksWhileRunningAndNotAfterStop) {
    VbTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &VbTimer::tick, [&] { ++ticks; });
    timer.setInterval(1);
    // Each round sleeps until an event arrives. The limit on rounds ends the loop if events keep
    // coming without ticks.
    for (int round = 0; ticks < 2 && round < 100000; ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_GE(ticks, 2);
    timer.setInterval(0);
    // The count may have passed 2, so the value at the stop is the reference.
    const int stoppedAt = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stoppedAt);
}

} // namespace
} // namespace talvinor::platform

/*
 * Feeds fixed numbers to a running mean and fixed clock readings to an interval timer, and
 * compares the answers with values worked out by hand. The timer reads a clock that the tests set
 * themselves, so no test waits for real time to pass. Both objects keep state from call to call,
 * so the order of the inputs is part of what is checked.
 */
#include "model/IntervalTimer.h"
#include "model/RunningMean.h"
#include "platform/headless/ManualClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace zolt {
namespace {

// A window below one yields an empty optional, so the means can be dereferenced here only for a
// window of at least 1.
std::vector<double> Feed(RunningMean& mean, std::initializer_list<double> values) {
    std::vector<double> means;
    for (const double v : values)
        means.push_back(*mean.Add(v));
    return means;
}

TEST(RunningMean, AveragesTheLastNValues) {
    RunningMean three(3);
    EXPECT_EQ(Feed(three, {10, 20, 30, 40}), (std::vector<double>{10, 15, 20, 30}));
    RunningMean one(1);
    EXPECT_EQ(Feed(one, {7, 3, 9}), (std::vector<double>{7, 3, 9}));
    RunningMean reds(3);
    EXPECT_EQ(Feed(reds, {0, 90, 180, 180}), (std::vector<double>{0, 45, 90, 150}));
}

TEST(RunningMean, AWindowBelowOneGivesNoMean) {
    RunningMean none(0);
    EXPECT_FALSE(none.Add(5).has_value());
    EXPECT_EQ(none.Count(), 0u);
}

TEST(RunningMean, KeepsItsSumAsASixByteReal) {
    RunningMean mean(2);
    mean.Add(0.1);
    const double m = *mean.Add(0.2);
    const double sum = Real48(Real48(0.1) + Real48(0.2));
    EXPECT_EQ(m, sum / 2);
}

TEST(IntervalTimer, OpensOnceMoreThanAnIntervalLater) {
    testing::ManualClock clock(1000);
    IntervalTimer gate(clock, 100);
    std::vector<bool> answers;
    // The gap must exceed 100: 1100 stays shut, 1101 opens and restarts the count, so 1201 is shut
    // and 1202 opens.
    for (std::uint32_t t : {1000u, 1050u, 1100u, 1101u, 1101u, 1150u, 1201u, 1202u}) {
        clock.Set(t);
        answers.push_back(gate.Elapsed());
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

TEST(IntervalTimer, ZeroIntervalOpensOnceTheCounterMoves) {
    testing::ManualClock clock(500);
    IntervalTimer gate(clock, 0);
    EXPECT_FALSE(gate.Elapsed());
    clock.Advance(1);
    EXPECT_TRUE(gate.Elapsed());
    EXPECT_FALSE(gate.Elapsed());
}

TEST(IntervalTimer, SurvivesTheCounterWrapping) {
    testing::ManualClock clock(0xFFFFFFF0u);
    IntervalTimer gate(clock, 100);
    clock.Set(0x00000010u); // 32 ms later, across the wrap
    EXPECT_FALSE(gate.Elapsed());
    clock.Set(0x00000060u); // 112 ms later
    EXPECT_TRUE(gate.Elapsed());
}

} // namespace
} // namespace zolt

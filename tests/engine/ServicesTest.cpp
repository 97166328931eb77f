/*
 * Checks the simulated clock, the seeded random numbers and the log's formatting; the first two
 * change state shared by the whole process, so their tests end with reset.
 */
#include "engine/Services.h"

#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "engine/Log.h"

TEST(Services, SimulatedClockMovesOnlyWhenAdvanced)
{
    engine::Services::useSimulatedClock(1700000000, 999999);
    EXPECT_EQ(engine::Services::time(), 1700000000);
    engine::Services::advanceClock(1.0 / 60);
    int64_t sec = 0, usec = 0;
    engine::Services::gettimeofday(&sec, &usec);
    EXPECT_EQ(sec, 1700000001);
    // 999999 + 16666.67 microseconds is 1016665.67: one second is carried and the rest rounds to
    // 16666.
    EXPECT_EQ(usec, 16666);
    engine::Services::reset();
}

TEST(Services, RandRepeatsAfterSrandAndStaysInRange)
{
    engine::Services::srand(42);
    int first[5];
    for (int& v : first) {
        v = engine::Services::rand();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, engine::Services::kRandMax);
    }
    engine::Services::srand(42);
    for (int v : first)
        EXPECT_EQ(engine::Services::rand(), v);
    engine::Services::reset();
}

TEST(Log, FormatsIntoTheInjectedSink)
{
    TestLog log;
    engine::Log("%s ==== %d", "Key_%d", 3);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The %d inside the argument stays as text.
    EXPECT_EQ(log.Lines()[0], "Key_%d ==== 3");
}

#include "common/Utils.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Services.h"

namespace {

std::vector<int> Draws(int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Services::rand());
    return out;
}

// The sequence after seeding at the given clock, from a known generator state.
std::vector<int> SequenceAfterSeedAt(int64_t seconds, int64_t microseconds)
{
    engine::Services::useSimulatedClock(seconds, microseconds);
    engine::Services::srand(99);
    Utils::initRandomSeed();
    return Draws(4);
}

} // namespace

TEST(Utils, SeedIsClockMillisecondsPlusOneDraw)
{
    struct Case { int64_t seconds; int64_t microseconds; };
    const Case cases[] = {
        {1700000000, 123456},
        {int64_t(1) << 31, 999999},      // the signed millisecond sum would overflow
        {(int64_t(1) << 40) + 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::vector<int> seeded = SequenceAfterSeedAt(c.seconds, c.microseconds);

        engine::Services::srand(99);
        const uint32_t drawn = uint32_t(engine::Services::rand());
        const uint32_t seed = uint32_t(uint64_t(c.seconds)) * 1000u + uint32_t(c.microseconds / 1000) + drawn;
        engine::Services::srand(seed);
        EXPECT_EQ(seeded, Draws(4));
    }
    engine::Services::reset();
}

TEST(Utils, LaunchesASecondApartSeedDifferently)
{
    const std::vector<int> first = SequenceAfterSeedAt(1700000000, 0);
    const std::vector<int> again = SequenceAfterSeedAt(1700000000, 0);
    const std::vector<int> later = SequenceAfterSeedAt(1700000001, 0);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, later);
    engine::Services::reset();
}

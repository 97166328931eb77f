/*
 * Checks a day-long countdown kept in the store under three keys: a time stamp, the seconds left
 * and the kind of pack. Resume takes the time since the stamp off the count, moves on to later
 * packs when it runs out and writes all three back. Tick takes off one second, and NextKind turns
 * through packs 1 to 3. Each test starts with an empty store in memory.
 */
#include "worldmap/SaleCountdown.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/SettingsStore.h"
#include "support/TestDriver.h"

namespace {

constexpr SaleCountdown::Keys kKeys{"Stamp", "Left", "Kind"};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

class SaleCountdownTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }
    TestDriver m_game;   // the fixed calendar
};

} // namespace

TEST_F(SaleCountdownTest, ResumingCatchesUpWithTheTimeTheGameWasClosed)
{
    const int now = GameControl::GetNowTimeStamp();
    struct Case { const char* what; int ago; int left; int kind; int leftAfter; int kindAfter; bool changed; };
    // With 500 left and a day and 550 seconds gone, the first pack ended a day and 50 seconds ago:
    // two steps lead from 1 to 3, with a day less 50 left. Three steps lead from 3 back to 3,
    // which counts as no change.
    const Case cases[] = {
        {"running", 100, 500, 1, 400, 1, false},
        {"ran out meanwhile", 600, 500, 1, SaleCountdown::kDay - 100, 2, true},
        {"a day past its end", 500 + SaleCountdown::kDay + 50, 500, 1, SaleCountdown::kDay - 50, 3, true},
        {"two days past: round to the same pack", 500 + 2 * SaleCountdown::kDay + 10, 500, 3,
         SaleCountdown::kDay - 10, 3, false},
        {"clock set back", -300, 500, 2, SaleCountdown::kDay, 2, false},
        {"a damaged count", 10, 1000000000, 2, SaleCountdown::kDay - 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store().setInt("Stamp", now - c.ago);
        Store().setInt("Left", c.left);
        Store().setInt("Kind", c.kind);
        SaleCountdown sale(kKeys);
        EXPECT_EQ(sale.Resume(), c.changed);
        EXPECT_EQ(sale.SecondsLeft(), c.leftAfter);
        EXPECT_EQ(Store().getInt("Kind", 0), c.kindAfter);
        EXPECT_EQ(Store().getInt("Left", 0), c.leftAfter);
        EXPECT_EQ(Store().getInt("Stamp", 0), now);
    }
}

TEST_F(SaleCountdownTest, AFirstCountdownRunsADayAndTicksToTheNextPack)
{
    SaleCountdown sale(kKeys);
    EXPECT_FALSE(sale.Resume());
    EXPECT_EQ(sale.SecondsLeft(), SaleCountdown::kDay);
    EXPECT_EQ(sale.Text(), "24:00:00");
    Store().setInt("Left", 2);
    Store().setInt("Kind", 3);
    sale.Resume();
    EXPECT_FALSE(sale.Tick());
    EXPECT_EQ(sale.Text(), "00:00:01");
    EXPECT_TRUE(sale.Tick());
    EXPECT_EQ(sale.Kind(), 1);
    EXPECT_EQ(sale.SecondsLeft(), SaleCountdown::kDay);
}

TEST_F(SaleCountdownTest, PacksComeInTurn)
{
    struct Case { int kind; int steps; int next; };
    // Kinds 0 and 7 are no packs; their first step leads to 1, so 7 with two steps gives 2.
    const Case cases[] = {{1, 1, 2}, {2, 1, 3}, {3, 1, 1}, {2, 2, 1}, {0, 1, 1}, {7, 2, 2}, {1, 4, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(SaleCountdown::NextKind(c.kind, c.steps), c.next) << c.kind << " + " << c.steps;
}

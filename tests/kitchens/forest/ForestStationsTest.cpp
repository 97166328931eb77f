// The forest's stations on records of the test's own: counts the art cannot
// show, and a soup whose spoil time is none.

#include <map>

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/ForestLevelDriver.h"
#include "kitchens/ForestPoints.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestGoodsMianbaoPanzi.h"
#include "kitchens/forest/ForestGoodsPanzi.h"
#include "kitchens/forest/GameLayerForest.h"

namespace {

// Every goods open at level 1, priced 2, cooking in a second.
std::map<int, GoodsLevelRecord> Records(int places, int pots, int plates, int badTime)
{
    std::map<int, GoodsLevelRecord> records;
    for (int g = 0; g < 15; ++g)
        records[g] = KitchenRecord(1, 5, 0, 2);
    // Goods 0, 1 and 2 are overwritten after the loop because they carry the counts under test:
    // bowl places, pots and bread plates. The spoil time goes into the pots' record alone.
    records[0] = KitchenRecord(0, 0, places, 0);
    records[1] = KitchenRecord(1, badTime, pots, 0);
    records[2] = KitchenRecord(0, 0, plates, 2);
    return records;
}

} // namespace

TEST(ForestStations, CountsAreKeptToThePlacesTheArtHas)
{
    struct Case { int places, pots, plates; int shownPlaces, shownPots, shownPlates; };
    // One row above the art's limits, one below zero and one within them: 9, 5, 4 are cut to 6, 3,
    // 2, then -2, -1, -3 are raised to 0, and 4, 2, 1 pass unchanged.
    const Case kCases[] = {{9, 5, 4, 6, 3, 2}, {-2, -1, -3, 0, 0, 0}, {4, 2, 1, 4, 2, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.places);
        ForestLevelDriver forest;
        forest.UseRecords(Records(c.places, c.pots, c.plates, 5));
        ASSERT_NE(forest.Start(2, {{1, 0, 0, 200, 0}}), nullptr);
        GameLayerForest* kitchen = forest.Forest();
        EXPECT_EQ(kitchen->GetPanzi()->GetNum(), c.shownPlaces);
        EXPECT_EQ(kitchen->GetGuo()->GetNum(), c.shownPots);
        EXPECT_EQ(kitchen->GetMianbaoPanzi()->GetNum(), c.shownPlates);
    }
}

TEST(ForestStations, ASoupWithoutSpoilTimeSpoilsOnItsFirstTickFullyDark)
{
    ForestLevelDriver forest;
    forest.UseRecords(Records(3, 1, 1, 0));
    ASSERT_NE(forest.Start(2, {{1, 0, 0, 200, 0}}), nullptr);
    ForestGoodsGuo* pots = forest.Forest()->GetGuo();
    // A vegetable and a powder have to be in the pot before the fire goes on it; the soup then
    // cooks for the one second its record gives.
    forest.DropOn(kVeggieBox[0], kPotDrop[0]);
    forest.DropOn(kPowderJar[0], kPotDrop[0]);
    forest.DropOn(kFire, kPotDrop[0]);
    ASSERT_TRUE(forest.StepUntil([pots] { return pots->GetPotState(0) == ForestGoodsGuo::kCooked; }, 3));
    // With a spoil time of 0 there is no span to darken over, so the tick that shows counter 0
    // must already give the spoilt state and an overlay at the full 255.
    ASSERT_TRUE(forest.StepUntil([pots] { return pots->GetSpoilCounter(0) == 0; }, 1.5f));
    EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kSpoilt);
    EXPECT_EQ(pots->GetOverlay(0)->getOpacity(), 255);
}

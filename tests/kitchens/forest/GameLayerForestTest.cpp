// The forest kitchen's own rules on a later level of the package: the
// candles beside a drag, what the trash refuses, and a candy thrown away.

#include <gtest/gtest.h>

#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/ForestLevelDriver.h"
#include "kitchens/ForestPoints.h"
#include "kitchens/forest/ForestGoodsMianbao.h"
#include "kitchens/forest/ForestGoodsVeggie.h"
#include "kitchens/forest/GameLayerForest.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

TEST(GameLayerForest, ACandleAnswersDuringADragWithoutDisturbingIt)
{
    ForestLevelDriver forest;
    ASSERT_NE(forest.Start(14, {{1, 0, 0, 200, 0}}), nullptr);
    GameLayerForest* kitchen = forest.Forest();
    // Finger 0 holds the bowl for the whole test while finger 1 taps the candle, so the two
    // touches must be told apart by their ids.
    forest.Game().TouchDown(kBowlPile[0], 0);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerForest::kDragBowl));
    forest.Game().Tap(kForestCandle[0], 1);
    // The tap puts the candle in state 2 at once, and 0.4 seconds later it has reached 0, all
    // while the bowl is held.
    EXPECT_EQ(kitchen->GetCandleState(0), 2);
    EXPECT_TRUE(kitchen->GetDragFlag(GameLayerForest::kDragBowl)) << "the bowl is still held";
    forest.Game().StepSeconds(0.4f);
    EXPECT_EQ(kitchen->GetCandleState(0), 0) << "the candle went out";
    // The floor takes no bowl, so letting go starts the flight home, and the kitchen stays busy
    // until that ends.
    forest.Game().TouchUp(kForestFloor, 0);
    EXPECT_TRUE(forest.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
}

TEST(GameLayerForest, VegetablesAndBreadNeverGoIntoTheTrashWhileACandyIsUsedUpThereForFree)
{
    ForestLevelDriver forest;
    ASSERT_NE(forest.Start(14, {{1, 0, 0, 200, 0}}), nullptr);
    GameLayerForest* kitchen = forest.Forest();
    GameStatus* status = forest.Level()->GetGameStatus();
    for (const engine::Vec2& source : {kVeggieBox[0], kBreadBasket}) {
        forest.Game().TouchDown(source);
        forest.Game().TouchMove(kForestTrash);
        EXPECT_FALSE(kitchen->IsTrashLidOpen()) << "the lid stays shut";
        forest.Game().TouchUp(kForestTrash);
        EXPECT_TRUE(kitchen->IsMoveBusy()) << "it flies home";
        // The next source is touched once the flight is over, so that the first drag cannot
        // influence the second.
        ASSERT_TRUE(forest.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    }
    EXPECT_EQ(kitchen->GetVeggie()->GetHeld(), -1);
    EXPECT_EQ(kitchen->GetMianbao()->GetHeld(), -1);

    BarbecueGoodsCandies* jar = kitchen->GetCandies();
    // Stock and money are read before the jar is touched, so the checks below cover the whole
    // drag.
    const int stock = jar->GetStock();
    const int money = status->GetEarnedMoney();
    forest.Game().TouchDown(kForestCandyJar);
    forest.Game().TouchMove(kForestTrash);
    EXPECT_TRUE(kitchen->IsTrashLidOpen());
    forest.Game().TouchUp(kForestTrash);
    // The candy is spent at the moment of the drop: one less in stock, the money unchanged, and no
    // flight home to wait for, unlike the two goods above.
    EXPECT_EQ(jar->GetStock(), stock - 1);
    EXPECT_EQ(status->GetEarnedMoney(), money);
    EXPECT_FALSE(kitchen->IsMoveBusy());
}

/*
 * Plays three house stories from touch to result in a running level: burnt meat thrown away, a
 * bottle served by hand, and a dish built from fries and red chili. Records and unlocks are set
 * before Start; the tests then tap or drag and step the game until a station reaches the awaited
 * state. Station checks are paired with checks on whether the kitchen is still busy with a move
 * and, for the trash, on the money.
 */
#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/HouseLevel.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/BarbecueGoodsBread.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/BarbecueGoodsRedChili.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

// The house stations played through the real level: touches go the level
// scene's way to the kitchen, which hands them to its stations.
namespace {

const engine::Vec2 kFryer(1000, 70);
const engine::Vec2 kFriesTable(1010, 160);
const engine::Vec2 kDust1(1067, 244);

} // namespace

TEST(HouseStationsScenario, MeatLeftOnTheGrillBurnsMissesTheTrashThenGoesForHalfItsPrice)
{
    HouseLevel house;
    // Meat takes one second to roast and one more to burn, so the wait of up to 4 below leaves
    // room.
    house.SetGoods(BarbecueGoodsOven::kGoods, HouseLevel::Record(1, 1, 2, 0));
    // The price of 9 on goods 4 is what the trash charge is worked out from.
    house.SetGoods(4, HouseLevel::Record(0, 0, 0, 9));
    HouseLevel::Open({BarbecueGoodsOven::kGoods, 4});
    ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    BarbecueGoodsOven* grill = kitchen->GetOven();
    GameStatus* status = house.Level()->GetGameStatus();
    // Starts the level with 20 so that the later charge shows as a difference.
    status->UpdataGameMoney(20);

    house.Tap(kMeatPile);
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kBurnt; }, 4));
    // The first burn of the level shows the trash tutorial once; a tap ends it.
    EXPECT_EQ(kitchen->GetTeachId(), 5);
    // The default passed is true, so false proves that the setting was really written.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBool("Save_Teach_Data_5", true));
    house.Tap(kOpenFloor);
    ASSERT_EQ(kitchen->GetTeachId(), -1);

    // Released away from the trash, the burnt piece flies home and stays burnt.
    house.Drag(kGrillPlace0, kOpenFloor);
    EXPECT_TRUE(kitchen->IsMoveBusy());
    // The flight home takes time and the kitchen stays busy until it ends, so the resting position
    // is checked after this wait.
    ASSERT_TRUE(house.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 1));
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
    EXPECT_EQ(grill->GetHeldPlace(), -1);
    EXPECT_EQ(grill->GetItemSprite(0)->getPosition(), DataGame::LayoutPointTable[4]);
    EXPECT_EQ(status->GetEarnedMoney(), 20);

    house.Drag(kGrillPlace0, kTrash);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kEmpty);
    EXPECT_EQ(grill->GetItemSprite(0), nullptr);
    // Half of 9 in whole numbers is 4, which leaves 16.
    EXPECT_EQ(status->GetEarnedMoney(), 20 - 4);
    EXPECT_FALSE(kitchen->IsMoveBusy());
}

TEST(HouseStationsScenario, SeasonedBottleIsServedByHandAndSlidesBackEmpty)
{
    HouseLevel house;
    house.SetGoods(BarbecueGoodsDrink::kGoods, HouseLevel::Record(1, 0, 2, 5));
    HouseLevel::Open({BarbecueGoodsDrink::kGoods, 9, 10});
    ASSERT_NE(house.Start(6, {{14, 0, 0, 0, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    BarbecueGoodsDrink* drink = kitchen->GetDrink();
    ASSERT_TRUE(house.StepUntil([&house] { return house.Waiting(14) != nullptr; }, 6));
    GamePeople* customer = house.Waiting(14);
    ASSERT_EQ(drink->GetBottleState(0), BarbecueGoodsDrink::kReady);

    house.Tap(kDust1);
    // The tap on the dust made the ready bottle 0 into dish 14, the one this customer waits for.
    ASSERT_EQ(drink->GetBottleDish(0), 14);
    // Down, move and up are sent one by one so that the held dish can be read in between.
    house.Game().TouchDown(kBottle0);
    EXPECT_EQ(kitchen->GetMoveFoodID(), 14);
    // A held dish is offset from the finger by kLift, so that much is taken off to bring the dish
    // itself onto the customer.
    const engine::Vec2 at = TestDriver::WorldCenter(customer->GetBody()) - kLift;
    house.Game().TouchMove(at);
    house.Game().TouchUp(at);

    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_EQ(drink->GetBottleDish(0), -1);
    // The bottle loses its dish at once, but its place goes through kSliding before it is ready
    // again.
    EXPECT_EQ(drink->GetBottleState(0), BarbecueGoodsDrink::kSliding);
    ASSERT_TRUE(house.StepUntil([drink] { return drink->GetBottleState(0) == BarbecueGoodsDrink::kReady; }, 2));
}

TEST(HouseStationsScenario, FriesByTapAndRedChiliByDropMakeDishEight)
{
    HouseLevel house;
    house.SetGoods(BarbecueGoodsBread::kGoods, HouseLevel::Record(1, 0, 1, 1));
    HouseLevel::Open({BarbecueGoodsPanzi::kGoods, BarbecueGoodsBread::kGoods, BarbecueGoodsRedChili::kGoods});
    ASSERT_NE(house.Start(6, {{8, 0, 0, 60, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    BarbecueGoodsPanzi* plates = kitchen->GetPanzi();

    house.Tap(kPlatePile);
    house.Tap(kFryer);
    ASSERT_TRUE(house.StepUntil([kitchen] { return kitchen->GetBread()->GetPortionCount() == 1; }, 2));
    // The tap sends the one portion straight onto plate 0 as its main, which alone is dish 3.
    house.Tap(kFriesTable);
    EXPECT_FALSE(kitchen->IsMoveBusy()) << "fries are never held";
    EXPECT_EQ(kitchen->GetBread()->GetPortionCount(), 0);
    ASSERT_EQ(plates->GetPlateDish(0), 3);

    // The same lift is taken off here so that the chili lands on the plate, where it turns dish 3
    // into 8.
    house.Drag(kRedChili, kPlate0 - kLift);
    EXPECT_EQ(plates->GetPlateDish(0), 8);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_FALSE(kitchen->GetRedChili()->GetDragSprite()->isVisible());
}

#include <gtest/gtest.h>

#include <string>

#include "data/DataReadGame.h"
#include "engine/Sprite.h"
#include "kitchens/HouseLevelDriver.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

// A level of map 1 on the package's pictures and kitchen records, with the
// goods open that the game opens by the given level and the customers of
// the test.
class HouseScenario : public HouseLevelDriver
{
public:
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers)
    {
        CopyFromPackage("Data/Level_1_House/Kitchen_1.csv");
        ReachLevel(level);
        fixture.WriteLevel(1, level, 300, 10, 20, 30, customers);
        Run(level);
        Game().StepSeconds(SceneGame::kServingStart + 0.1f);
        return m_level;
    }
};

} // namespace

TEST(HouseScenario, LaterLevelServesABurgerByBeltABottleByHandAndTrashesBurntMeat)
{
    HouseScenario house;
    // The late third customer keeps the level open once the first two are served.
    ASSERT_NE(house.Start(12, {{10, 0, 0, 0, 0}, {13, 0, 0, 1, 0}, {13, 0, 0, 200, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    ASSERT_NE(kitchen, nullptr);
    ASSERT_EQ(kitchen->GetTeachId(), -1);
    ASSERT_TRUE(house.StepUntil([&] { return house.Waiting(10) && house.Waiting(13); }, 10));
    GamePeople* burgerCustomer = house.Waiting(10);
    GamePeople* drinkCustomer = house.Waiting(13);
    BarbecueGoodsPanzi* plates = kitchen->GetPanzi();
    BarbecueGoodsOven* grill = kitchen->GetOven();

    // The burger: plates, meat grilled and tapped onto a plate, both toppings.
    house.Game().Tap(kPlatePile);
    ASSERT_TRUE(plates->IsPlateInUse(0));
    house.Game().Tap(kMeatPile);
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10));
    house.Game().Tap(kGrillPlace0);
    EXPECT_EQ(plates->GetPlateDish(0), 1);
    house.DropOn(kRedChili, kPlate0);
    house.DropOn(kGreen, kPlate0);
    ASSERT_EQ(plates->GetPlateDish(0), 10);

    // Onto the magic circle; the belt brings it to its customer's seat.
    house.DropOn(kPlate0, kMagicCircle);
    EXPECT_FALSE(plates->IsPlateInUse(0));
    ASSERT_TRUE(house.StepUntil([burgerCustomer] { return !burgerCustomer->IsWaiting(); }, 15));
    EXPECT_EQ(burgerCustomer->GetFace(), GamePeople::kFaceHappy);
    EXPECT_TRUE(drinkCustomer->IsWaiting()) << "the burger was not the other customer's";
    const int burgerMoney = house.Collect(burgerCustomer);
    EXPECT_GE(burgerMoney, kitchen->HouseBreakMoney(10));

    // The bottle: seasoned with a tap, then carried to its customer by hand.
    BarbecueGoodsDrink* drinks = kitchen->GetDrink();
    ASSERT_TRUE(house.StepUntil([drinks] { return drinks->GetBottleState(0) == BarbecueGoodsDrink::kReady; }, 5));
    house.Game().Tap(kDust0);
    ASSERT_EQ(drinks->GetBottleDish(0), 13);
    house.DropOn(kBottle0, TestDriver::WorldCenter(drinkCustomer->GetBody()));
    EXPECT_FALSE(drinkCustomer->IsWaiting());
    EXPECT_EQ(drinks->GetBottleDish(0), -1) << "the bottle slides in again, empty";
    EXPECT_GE(house.Collect(drinkCustomer), kitchen->HouseBreakMoney(13));

    // Meat left on the grill burns; the first burn of a level explains the
    // trash, and while it shows nothing is picked up.
    house.Game().Tap(kMeatPile);
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kBurnt; }, 20));
    EXPECT_EQ(kitchen->GetTeachId(), 5);
    house.Game().TouchDown(kGrillPlace0);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    house.Game().TouchUp(kGrillPlace0);
    EXPECT_EQ(kitchen->GetTeachId(), -1) << "a tap ends the trash tutorial";

    // Let go anywhere else, the burnt piece flies back and stays burnt.
    house.Game().Drag(kGrillPlace0, engine::Vec2(640, 600));
    ASSERT_TRUE(house.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
    EXPECT_TRUE(grill->GetItemSprite(0)->getPosition().equals(kGrillPlace0));

    GameStatus* status = house.Level()->GetGameStatus();
    const int before = status->GetEarnedMoney();
    house.Game().TouchDown(kGrillPlace0);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerHouse::kDragGrill));
    house.Game().TouchMove(kTrash);
    house.Game().TouchUp(kTrash);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kEmpty);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    // Raw meat's price at its first level, halved.
    DataReadGame data;
    data.ReadGoodsLevelData(1);
    EXPECT_EQ(status->GetEarnedMoney(), before - data.CurGoodsTable[4].GamePrice / 2);
    EXPECT_GT(data.CurGoodsTable[4].GamePrice / 2, 0);
}

TEST(HouseScenario, BeltDishComesOutOfACircleThatFadesAway)
{
    HouseScenario house;
    ASSERT_NE(house.Start(12, {{1, 0, 0, 200, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    house.Game().Tap(kPlatePile);
    house.Game().Tap(kMeatPile);
    BarbecueGoodsOven* grill = kitchen->GetOven();
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10));
    house.Game().Tap(kGrillPlace0);
    house.DropOn(kPlate0, kMagicCircle);
    ASSERT_EQ(kitchen->GetQueueCount(), 1);
    ASSERT_TRUE(house.StepUntil([kitchen] { return kitchen->GetQueueCount() == 0; }, 3));
    engine::Node* circle = kitchen->GetDropAct();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isVisible()) << "the dish comes out of it";

    // Once the dish is out, nothing of the circle stays on the belt's end.
    house.Game().StepSeconds(1.5f);
    std::vector<engine::Node*> open{circle};
    int drawn = 0;
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (!node->isVisible())
            continue;
        if (dynamic_cast<engine::Sprite*>(node) && node->getDisplayedOpacity() > 0)
            ++drawn;
        for (engine::Node* child : node->getChildren())
            open.push_back(child);
    }
    EXPECT_EQ(drawn, 0);
}

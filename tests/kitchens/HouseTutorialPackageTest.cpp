// The house tutorials played through on the package's own level files,
// kitchen records and pictures: the customers a tutorial seats order what its
// script teaches, so the script can be finished and the level goes on.

#include <string>

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/HouseLevelDriver.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

// A level of map 1 exactly as the package ships it, on a first game that
// has just opened that level.
class PackageLevel : public HouseLevelDriver
{
public:
    // Does not step past the serving start, so a test can watch the tutorial from its first step.
    SceneGame* Start(int level)
    {
        CopyPackageLevel(level);
        ReachLevel(level);
        return Run(level);
    }

    // Hides the driver's Collect, which returns an amount. The wait is long because a burger may
    // still be on the belt when this is called. True means the tap itself removed the money; false
    // means none came within 20 seconds or the tap missed it.
    bool Collect(GamePeople* people)
    {
        if (!StepUntil([people] { return people->HasMoneyOnTable(); }, 20))
            return false;
        Game().Tap(TestDriver::WorldCenter(people->GetMoneyNode()));
        return !people->HasMoneyOnTable();
    }
    // A burger of the grill's first piece on plate 0, with what toppings do first.
    template <class Toppings>
    bool GrillOntoPlate(Toppings toppings)
    {
        Game().Tap(kPlatePile);
        // Runs between the plate and the meat, so a topping has a plate to land on and the meat
        // does not cook meanwhile.
        toppings();
        Game().Tap(kMeatPile);
        BarbecueGoodsOven* grill = House()->GetOven();
        if (!StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10))
            return false;
        // True says that a ripe piece was tapped, not that it landed; callers check the plate's
        // dish or the tutorial step afterwards.
        Game().Tap(kGrillPlace0);
        return true;
    }
};

} // namespace

TEST(HouseTutorialPackage, FirstLevelTeachesABurgerAndADrinkThenStartsTheClock)
{
    PackageLevel house;
    ASSERT_NE(house.Start(1), nullptr);
    ASSERT_NE(house.Teach(), nullptr);
    ASSERT_EQ(house.Teach()->GetTeachId(), 1);
    ASSERT_TRUE(house.StepUntil([&] { return house.TeachStep() == 1; }, 7));
    GamePeople* first = nullptr;
    // The condition also stores the customer, so the pointer is set on the very frame the wait
    // ends and stays usable for the payment below.
    ASSERT_TRUE(house.StepUntil([&] { return (first = house.Waiting(1)) != nullptr; }, 5))
        << "the first customer wants the taught burger";
    EXPECT_FALSE(house.Level()->GetGameStatus()->IsClockRunning());

    // Step 1 is a text, and a tap on empty floor turns it without touching a station.
    house.Game().Tap(kNowhere);
    ASSERT_EQ(house.TeachStep(), 2);
    ASSERT_TRUE(house.GrillOntoPlate([] {}));
    // Plate, meat and ripe piece each turn one step: 2 to 3, 4 and then 5.
    ASSERT_EQ(house.TeachStep(), 5);
    ASSERT_EQ(house.House()->GetPanzi()->GetPlateDish(0), 1);
    house.DropOn(kPlate0, kMagicCircle);
    // The step turns on the drop, while the burger still has to travel; Collect then waits for
    // delivery and payment.
    ASSERT_EQ(house.TeachStep(), 6);
    ASSERT_TRUE(house.Collect(first));
    EXPECT_EQ(house.TeachStep(), 7);

    GamePeople* second = nullptr;
    // No touch is made between steps 7 and 8: the second customer's arrival is waited for, and the
    // step is 8 by then.
    ASSERT_TRUE(house.StepUntil([&] { return (second = house.Waiting(13)) != nullptr; }, 6))
        << "the second customer wants the taught drink";
    ASSERT_EQ(house.TeachStep(), 8);
    house.Game().Tap(kNowhere);
    ASSERT_EQ(house.TeachStep(), 9);
    BarbecueGoodsDrink* drinks = house.House()->GetDrink();
    // The dust is tapped once the bottle is ready, since the seasoning has to land in it.
    ASSERT_TRUE(house.StepUntil([drinks] { return drinks->GetBottleState(0) == BarbecueGoodsDrink::kReady; }, 5));
    house.Game().Tap(kDust0);
    ASSERT_EQ(house.TeachStep(), 10);
    // The drink goes straight to the customer's body, not over the magic circle as the burger did.
    house.DropOn(kBottle0, TestDriver::WorldCenter(second->GetBody()));
    // The tap on the money reaches step 11 and, as a tap, also ends the
    // tutorial: the last bubble stays a moment while play goes on.
    ASSERT_TRUE(house.Collect(second));
    EXPECT_TRUE(house.Level()->GetGameStatus()->IsClockRunning());
    EXPECT_EQ(house.Teach()->GetTeachId(), -1);
    EXPECT_EQ(house.TeachStep(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(1));
    EXPECT_TRUE(house.Teach()->GetInfoBg()->isVisible());
    // The bubble is checked on both sides of its delay: visible right after the tutorial ends,
    // gone 4.1 seconds later.
    house.Game().StepSeconds(4.1f);
    EXPECT_FALSE(house.Teach()->GetInfoBg()->isVisible());
    EXPECT_TRUE(house.StepUntil([&] { return house.WaitingCount() > 0; }, 30)) << "the schedule runs on";
}

TEST(HouseTutorialPackage, SecondLevelTeachesTheBallAndEndsOnTheFirstPayment)
{
    PackageLevel house;
    ASSERT_NE(house.Start(2), nullptr);
    ASSERT_EQ(house.Teach()->GetTeachId(), 6);
    // This script numbers its steps from 100, so the steps below compare with 100 to 106.
    ASSERT_TRUE(house.StepUntil([&] { return house.TeachStep() == 100; }, 7));
    ASSERT_TRUE(house.StepUntil([&] { return house.WaitingCount() == 2; }, 5));
    // Two customers are waiting, and at least one of them must want dish 1, the plain burger.
    EXPECT_NE(house.Waiting(1), nullptr);

    house.Game().Tap(kNowhere);
    ASSERT_EQ(house.TeachStep(), 101);
    house.Game().Tap(kPlatePile);
    ASSERT_EQ(house.TeachStep(), 102);
    // The ball goes onto the plate before the meat does. With the plate tap it takes the script
    // from 101 to 103; the meat and the ripe piece then lead to 105.
    house.DropOn(kMiddleBall, kPlate0);
    ASSERT_EQ(house.TeachStep(), 103);
    house.Game().Tap(kMeatPile);
    BarbecueGoodsOven* grill = house.House()->GetOven();
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10));
    house.Game().Tap(kGrillPlace0);
    ASSERT_EQ(house.TeachStep(), 105);
    house.DropOn(kPlate0, kMagicCircle);
    ASSERT_EQ(house.TeachStep(), 106);
    // Nobody taps any money here: after the drop the script ends by itself, within the 20 seconds
    // that the belt and the payment get.
    ASSERT_TRUE(house.StepUntil([&] { return house.Teach()->GetTeachId() == -1; }, 20))
        << "a customer at the ball's seat ordered the burger and paid";
    EXPECT_FALSE(TeachLayer::IsTeachPending(6));
    EXPECT_TRUE(house.Level()->GetGameStatus()->IsClockRunning());
}

TEST(HouseTutorialPackage, ThirdLevelTeachesRedChiliThenSeatsTheRest)
{
    PackageLevel house;
    ASSERT_NE(house.Start(3), nullptr);
    ASSERT_EQ(house.Teach()->GetTeachId(), 2);
    ASSERT_TRUE(house.StepUntil([&] { return house.TeachStep() == 200; }, 5));
    GamePeople* first = nullptr;
    ASSERT_TRUE(house.StepUntil([&] { return (first = house.Waiting(4)) != nullptr; }, 5));

    house.Game().Tap(kPlatePile);   // the same tap also turns the text step
    ASSERT_EQ(house.TeachStep(), 202);
    // The plate tap took the script from 200 to 202, so one more text is left to tap away before
    // the meat.
    house.Game().Tap(kNowhere);
    ASSERT_EQ(house.TeachStep(), 203);
    house.Game().Tap(kMeatPile);
    BarbecueGoodsOven* grill = house.House()->GetOven();
    ASSERT_TRUE(house.StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10));
    house.Game().Tap(kGrillPlace0);
    ASSERT_EQ(house.TeachStep(), 205);
    house.DropOn(kRedChili, kPlate0);
    ASSERT_EQ(house.TeachStep(), 206);
    // Dish 1 with red chili becomes dish 4, the order the first customer is waiting with.
    ASSERT_EQ(house.House()->GetPanzi()->GetPlateDish(0), 4);
    house.DropOn(kPlate0, kMagicCircle);
    // This tutorial ends on the drop itself, so its id, saved state and clock are checked without
    // stepping; the delivery comes later.
    EXPECT_EQ(house.Teach()->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(2));
    EXPECT_TRUE(house.Level()->GetGameStatus()->IsClockRunning());
    EXPECT_TRUE(house.StepUntil([first] { return first->HasMoneyOnTable(); }, 20))
        << "the first customer ordered exactly the taught burger";
}

TEST(HouseTutorialPackage, OneTextTutorialsLetTheClockRunAndTheirFirstCustomerOrdersWhatOpened)
{
    struct Case { int level; int teachId; int dish; };
    // Level 5 runs tutorial 3 and seats a customer for dish 3; level 24 runs tutorial 4 and seats
    // one for dish 15.
    const Case kCases[] = {{5, 3, 3}, {24, 4, 15}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        // Built inside the loop, so the second case does not run on the first one's scene.
        PackageLevel house;
        ASSERT_NE(house.Start(c.level), nullptr);
        ASSERT_EQ(house.Teach()->GetTeachId(), c.teachId);
        house.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
        // Checked while the tutorial is still on: unlike the burger lesson of level 1, this one
        // does not hold the clock.
        EXPECT_TRUE(house.Level()->GetGameStatus()->IsClockRunning());
        EXPECT_TRUE(house.StepUntil([&] { return house.Waiting(c.dish) != nullptr; }, 8));
        // The tap must wait for step 1, when the text can be turned; with a single text, that one
        // tap ends the tutorial.
        ASSERT_TRUE(house.StepUntil([&] { return house.TeachStep() == 1; }, 7));
        house.Game().Tap(kNowhere);
        EXPECT_EQ(house.Teach()->GetTeachId(), -1);
        EXPECT_FALSE(TeachLayer::IsTeachPending(c.teachId));
    }
}

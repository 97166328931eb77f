// The house's first level as a new player meets it: the package's level file,
// kitchen records and pictures, the tutorial followed by taps and drags, every
// customer served and paid, up to the result screen and what it saves.

#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Action.h"
#include "engine/ActionTimeline.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/HouseLevelDriver.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "level/GameOver.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr int kBurger = 1;
constexpr int kDrink = 13;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Map 1 level 1 on a first game: only level 1 is open, nothing taught yet,
// no coins.
class FirstHouseLevel : public HouseLevelDriver
{
public:
    SceneGame* Start()
    {
        CopyPackageLevel(1);
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", 1, 1);
        return Run(1);
    }

    GameStatus* Status() const { return m_level->GetGameStatus(); }

    // Customer number n once seated and showing its order.
    GamePeople* WaitForCustomer(int n, float seconds)
    {
        GamePeople* people = nullptr;
        StepUntil(
            [&] {
                people = LevelFixture::Customer(m_level, n);
                return people && people->IsWaiting() && people->GetOrder();
            },
            seconds);
        return people && people->IsWaiting() ? people : nullptr;
    }

    // A plate from the pile, meat grilled ripe and tapped onto it.
    ::testing::AssertionResult GrillBurger()
    {
        Game().Tap(kPlatePile);
        Game().Tap(kMeatPile);
        BarbecueGoodsOven* grill = House()->GetOven();
        if (!StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 10))
            return ::testing::AssertionFailure() << "the meat never got ripe";
        Game().Tap(kGrillPlace0);
        const int dish = House()->GetPanzi()->GetPlateDish(0);
        if (dish != kBurger)
            return ::testing::AssertionFailure() << "plate 0 holds dish " << dish;
        return ::testing::AssertionSuccess();
    }

    // A ready bottle seasoned with a tap on the dust.
    ::testing::AssertionResult SeasonDrink()
    {
        BarbecueGoodsDrink* drinks = House()->GetDrink();
        if (!StepUntil([drinks] { return drinks->GetBottleState(0) == BarbecueGoodsDrink::kReady; }, 6))
            return ::testing::AssertionFailure() << "no bottle came ready";
        Game().Tap(kDust0);
        const int dish = drinks->GetBottleDish(0);
        if (dish != kDrink)
            return ::testing::AssertionFailure() << "bottle 0 holds dish " << dish;
        return ::testing::AssertionSuccess();
    }

    // The burger onto the magic circle; the belt takes it to its customer.
    ::testing::AssertionResult SendBurger(GamePeople* people)
    {
        DropOn(kPlate0, kMagicCircle);
        if (!StepUntil([people] { return !people->IsWaiting(); }, 20))
            return ::testing::AssertionFailure() << "the belt brought the burger to nobody";
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult HandDrink(GamePeople* people)
    {
        DropOn(kBottle0, TestDriver::WorldCenter(people->GetBody()));
        if (people->IsWaiting())
            return ::testing::AssertionFailure() << "the customer did not take the bottle";
        return ::testing::AssertionSuccess();
    }

    // Taps the money the customer left; what the level earned by it, -1 if
    // there was none to pick up.
    int Collect(GamePeople* people)
    {
        if (!StepUntil([people] { return people->HasMoneyOnTable(); }, 5))
            return -1;
        const int before = Status()->GetEarnedMoney();
        Game().Tap(TestDriver::WorldCenter(people->GetMoneyNode()));
        if (people->HasMoneyOnTable())
            return -1;
        return Status()->GetEarnedMoney() - before;
    }

    // Level 1's tutorial followed step by step; adds what its two customers paid.
    void PlayTutorial(int& earned)
    {
        ASSERT_NE(House(), nullptr);
        ASSERT_EQ(Teach()->GetTeachId(), 1);
        // The burger lesson: a text to tap away, then plate, meat, ripe piece,
        // plate on the magic circle, money.
        ASSERT_TRUE(StepUntil([&] { return TeachStep() == 1; }, 7));
        GamePeople* first = WaitForCustomer(1, 5);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetOrder()->GetFoodId(0), kBurger) << "the first customer wants what is taught first";
        EXPECT_FALSE(Status()->IsClockRunning()) << "the lesson holds the clock";
        const int clock = Status()->GetClock();
        Game().Tap(kNowhere);
        ASSERT_EQ(TeachStep(), 2);
        ASSERT_TRUE(GrillBurger());
        ASSERT_EQ(TeachStep(), 5);
        ASSERT_TRUE(SendBurger(first));
        ASSERT_EQ(TeachStep(), 6);
        const int firstMoney = Collect(first);
        ASSERT_GE(firstMoney, House()->HouseBreakMoney(kBurger));
        earned += firstMoney;
        EXPECT_EQ(TeachStep(), 7);

        // The drink lesson: the second customer comes on its own, a text, the
        // seasoning, the bottle by hand; its money ends the tutorial.
        GamePeople* second = WaitForCustomer(2, 6);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetOrder()->GetFoodId(0), kDrink);
        ASSERT_EQ(TeachStep(), 8);
        Game().Tap(kNowhere);
        ASSERT_EQ(TeachStep(), 9);
        ASSERT_TRUE(SeasonDrink());
        ASSERT_EQ(TeachStep(), 10);
        ASSERT_TRUE(HandDrink(second));
        const int secondMoney = Collect(second);
        ASSERT_GE(secondMoney, House()->HouseBreakMoney(kDrink));
        earned += secondMoney;
        EXPECT_EQ(Teach()->GetTeachId(), -1);
        EXPECT_FALSE(TeachLayer::IsTeachPending(1));
        EXPECT_EQ(Status()->GetClock(), clock) << "no second passed during the lesson";
        ASSERT_TRUE(Status()->IsClockRunning());
    }

    // Customers 3 to 6 of the level file, served as they come, their money
    // picked up or left on the tables; adds what they paid.
    void ServeTheRest(bool collect, int& earned)
    {
        const int kRestOrders[] = {kDrink, kDrink, kBurger, kDrink};
        int n = 3;
        for (int dish : kRestOrders) {
            SCOPED_TRACE(n);
            GamePeople* people = WaitForCustomer(n, 30);
            ASSERT_NE(people, nullptr);
            ASSERT_EQ(people->GetOrder()->GetFoodId(0), dish);
            if (dish == kBurger) {
                ASSERT_TRUE(GrillBurger());
                ASSERT_TRUE(SendBurger(people));
            } else {
                ASSERT_TRUE(SeasonDrink());
                ASSERT_TRUE(HandDrink(people));
            }
            if (collect) {
                const int money = Collect(people);
                ASSERT_GE(money, House()->HouseBreakMoney(dish));
                earned += money;
            } else {
                ASSERT_TRUE(StepUntil([people] { return people->HasMoneyOnTable(); }, 5));
                ASSERT_GE(people->GetMoney(), House()->HouseBreakMoney(dish));
                // On the counter before its customer, clear of the belt and the stations below.
                const engine::Vec2 at = TestDriver::WorldCenter(people->GetMoneyNode());
                const engine::Vec2 seat = TestDriver::WorldCenter(people->GetBody());
                EXPECT_NEAR(at.x, seat.x, 100.0f);
                EXPECT_GT(at.y, kMagicCircle.y);
                EXPECT_LT(at.y, seat.y);
                earned += people->GetMoney() + people->GetTip();
            }
            ++n;
        }
    }

    GameOver* Result() const { return FirstChildOf<GameOver>(m_level); }
};

} // namespace

TEST(HouseTutorialScenario, FirstLevelFromTheTutorialToAWonResultThatOpensLevelTwo)
{
    FirstHouseLevel house;
    ASSERT_NE(house.Start(), nullptr);
    int earned = 0;

    ASSERT_NO_FATAL_FAILURE(house.PlayTutorial(earned));
    ASSERT_NO_FATAL_FAILURE(house.ServeTheRest(true, earned));
    EXPECT_EQ(house.Status()->GetEarnedMoney(), earned);
    house.Game().StepSeconds(0.6f);   // the status bar counts up to it
    EXPECT_EQ(house.Status()->GetMoneyLabel()->getString(), std::to_string(earned));
    ASSERT_GE(earned, house.Status()->GetStar3Money()) << "every customer served: three stars' money";
    for (int star = 0; star < 3; ++star)
        EXPECT_TRUE(house.Status()->IsStarShown(star)) << "status bar star " << star;

    // The last customer walks out and the level closes before its clock.
    ASSERT_TRUE(house.StepUntil([&] { return house.Result() != nullptr; }, 15));
    EXPECT_GT(house.Status()->GetClock(), 0);
    EXPECT_FALSE(house.Status()->IsClockRunning());
    EXPECT_EQ(house.Level()->ResultOpenCount(), 1);
    GameOver* result = house.Result();
    EXPECT_TRUE(result->IsWon());
    EXPECT_EQ(result->GetStars(), 3);
    ASSERT_NE(result->GetWindow(), nullptr);
    EXPECT_EQ(result->GetWindow()->getName(), "VictoryWindow");
    auto* money = dynamic_cast<engine::Label*>(result->GetPart(GameOver::kMoneyTag));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), std::to_string(earned));

    // What the run saved: the stars, level 2 open, the coins, the lesson done.
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 0, 1, 1), 3);
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, 1), 2);
    EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), earned);
    EXPECT_FALSE(Store().getBool("Save_Teach_Data_1", true));
    EXPECT_EQ(result->GetEntryKind(), 1) << "the world map goes on to the kitchen's own lesson";

    // A second later the three stars play in.
    house.Game().StepSeconds(1.1f);
    engine::Node* stars = result->GetPart(GameOver::kStarTag);
    ASSERT_NE(stars, nullptr);
    engine::Node* starNode = stars->getChildByName("OverStar");
    ASSERT_NE(starNode, nullptr);
    auto* timeline = dynamic_cast<engine::ActionTimeline*>(starNode->getActionByTag(engine::Action::kInvalidTag));
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(timeline->IsAnimationInfoExists("animation2"));
    EXPECT_EQ(timeline->getStartFrame(), timeline->getAnimationInfo("animation2").startIndex);
    EXPECT_EQ(timeline->getEndFrame(), timeline->getAnimationInfo("animation2").endIndex);

    // "Next" takes the player to map 1's world map, on to the kitchen's lesson.
    house.Game().StepSeconds(2.2f);
    engine::Node* next = result->GetPart(GameOver::kNextTag);
    ASSERT_NE(next, nullptr);
    house.Game().Tap(next);
    house.Game().StepSeconds(6.0f);
    SceneSelectLevel* home = LastChildOf<SceneSelectLevel>(house.Game().Scene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetMap(), 1);
    EXPECT_EQ(home->GetEntryKind(), 1);
}

TEST(HouseTutorialScenario, MoneyLeftOnTheTablesIsGatheredWhenTheFirstLevelCloses)
{
    FirstHouseLevel house;
    ASSERT_NE(house.Start(), nullptr);
    int earned = 0;
    ASSERT_NO_FATAL_FAILURE(house.PlayTutorial(earned));
    const int picked = earned;
    ASSERT_NO_FATAL_FAILURE(house.ServeTheRest(false, earned));
    EXPECT_EQ(house.Status()->GetEarnedMoney(), picked) << "nothing counts before it is picked up";

    ASSERT_TRUE(house.StepUntil([&] { return house.Level()->IsLevelOver(); }, 15))
        << "the last customer's leaving closes the level though money still lies on the tables";
    ASSERT_TRUE(house.StepUntil([&] { return house.Result() != nullptr; }, 4));
    EXPECT_EQ(house.Status()->GetEarnedMoney(), earned);
    for (int i = 0; i < SceneGame::kMaxSeats; ++i)
        EXPECT_FALSE(house.Level()->GetPeopleMoney(i)) << "seat " << i;
    GameOver* result = house.Result();
    EXPECT_TRUE(result->IsWon());
    ASSERT_GE(earned, house.Status()->GetStar3Money());
    EXPECT_EQ(result->GetStars(), 3) << "the gathered money counts for the stars";
    auto* money = dynamic_cast<engine::Label*>(result->GetPart(GameOver::kMoneyTag));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), std::to_string(earned));
    EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), earned);
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 0, 1, 1), 3);
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, 1), 2);
}

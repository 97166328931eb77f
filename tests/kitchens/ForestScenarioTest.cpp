// Later levels of the forest through the real touch road, on the package's
// pictures, kitchen records and recipes: soups cooked, poured into bowls on
// the customers' tables and taken there, bread plates and ready dishes
// carried by hand, bowls moved between tables, the fire thrown, a soup left
// to spoil and thrown away.

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/Sprite.h"
#include "kitchens/ForestLevelDriver.h"
#include "kitchens/ForestPoints.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestGoodsMianbaoPanzi.h"
#include "kitchens/forest/ForestGoodsPanzi.h"
#include "kitchens/forest/GameLayerForest.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

// Dishes by the package's recipe rows: soups are bowl kind x powder x vegetables.
constexpr int kWoodMossMushroom = 11;
constexpr int kWoodMossCarrot = 12;
constexpr int kBreadMushroom = 4;
constexpr int kCake = 1;
// Every goods the scenarios use is open from this level.
constexpr int kLevel = 14;
// Vegetable boxes and powder jars by goods.
constexpr int kMushroom = 0;
constexpr int kCarrot = 1;
constexpr int kMoss = 0;

class ForestScenario : public ForestLevelDriver
{
public:
    GameLayerForest* Kitchen() const { return Forest(); }
    ForestGoodsGuo* Pots() const { return Forest()->GetGuo(); }
    ForestGoodsPanzi* Bowls() const { return Forest()->GetPanzi(); }
    GameStatus* Status() const { return m_level->GetGameStatus(); }

    GamePeople* WaitFor(int dish, float seconds = 10)
    {
        GamePeople* people = nullptr;
        StepUntil([&] { return (people = Waiting(dish)) != nullptr; }, seconds);
        return people;
    }

    // The powder and vegetable into pot 0, the fire on it, until it is done.
    ::testing::AssertionResult Cook(int powderJar, int veggieBox)
    {
        DropOn(kVeggieBox[veggieBox], kPotDrop[0]);
        DropOn(kPowderJar[powderJar], kPotDrop[0]);
        DropOn(kFire, kPotDrop[0]);
        if (Pots()->GetPotState(0) != ForestGoodsGuo::kCooking)
            return ::testing::AssertionFailure() << "pot 0 did not start cooking";
        ForestGoodsGuo* pots = Pots();
        if (!StepUntil([pots] { return pots->GetPotState(0) == ForestGoodsGuo::kCooked; }, 20))
            return ::testing::AssertionFailure() << "pot 0 never got done";
        return ::testing::AssertionSuccess();
    }

    // Serves the waiting cake customer by hand and collects its money, so a
    // charge has something to take from.
    ::testing::AssertionResult EarnByCake()
    {
        GamePeople* people = WaitFor(kCake);
        if (!people)
            return ::testing::AssertionFailure() << "no cake customer came";
        DropOn(kCakes, TestDriver::WorldCenter(people->GetBody()));
        if (Collect(people) <= 0)
            return ::testing::AssertionFailure() << "the cake earned nothing";
        return ::testing::AssertionSuccess();
    }

    // Two customers who are never served take two seats; the table of the
    // third, the only one left, is returned (-1 if they did not come).
    int FreeTable(int* taken = nullptr)
    {
        if (!StepUntil([&] { return WaitingCount() == 2; }, 10))
            return -1;
        int sum = 0;
        int n = 0;
        for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
            GamePeople* people = m_level->GetPeople(i);
            if (people && people->IsWaiting()) {
                sum += people->GetSeat();
                if (taken)
                    taken[n++] = people->GetSeat();
            }
        }
        return 3 - sum;
    }

    // Two bowls on the free table, the soup of the third customer in the left
    // one: the table, -1 when that went wrong. Two bowls a table need six places.
    int SoupOnTheFreeTable(int* taken = nullptr)
    {
        SetGoodsLevel(0, 3);
        Start(kLevel, {{kBreadMushroom, 0, 0, 0, 0}, {kBreadMushroom, 0, 0, 0, 0}, {kWoodMossMushroom, 0, 0, 22, 0}});
        const int free = FreeTable(taken);
        if (free == -1)
            return -1;
        DropOn(kBowlPile[0], kTable[free]);
        DropOn(kBowlPile[1], kTable[free]);
        if (!Cook(kMoss, kMushroom))
            return -1;
        DropOn(kPotPick[0], kBowlSide[free]);
        return Bowls()->GetDishId(free) == kWoodMossMushroom ? free : -1;
    }

    // Customer number 3 once seated (and served, when it took what waited).
    GamePeople* Third(bool paid)
    {
        GamePeople* people = nullptr;
        StepUntil(
            [&] {
                people = LevelFixture::Customer(m_level, 3);
                return people && (!paid || people->HasMoneyOnTable());
            },
            40);
        return people;
    }

    bool Idle()
    {
        GameLayerForest* kitchen = Kitchen();
        return StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2);
    }
};

int Price(int goods)
{
    DataReadGame data;
    data.ReadGoodsLevelData(2);
    return data.CurGoods(goods).GamePrice;
}

} // namespace

TEST(ForestScenario, ASoupIsCookedPouredIntoABowlOnTheTableAndTakenThere)
{
    ForestScenario forest;
    ASSERT_NE(forest.Start(kLevel, {{kWoodMossCarrot, 0, 0, 0, 0}, {kCake, 0, 0, 200, 0}}), nullptr);
    ASSERT_EQ(forest.Kitchen()->GetTeachId(), -1);
    GamePeople* customer = forest.WaitFor(kWoodMossCarrot);
    ASSERT_NE(customer, nullptr);
    const int table = customer->GetSeat();

    forest.DropOn(kBowlPile[0], kTable[table]);
    ASSERT_TRUE(forest.Bowls()->HasBowl(table));
    EXPECT_EQ(forest.Bowls()->GetDishId(table), -1) << "an empty bowl serves nobody";
    EXPECT_TRUE(customer->IsWaiting());

    ASSERT_TRUE(forest.Cook(kMoss, kCarrot));
    forest.DropOn(kPotPick[0], kBowlAlone[table]);
    EXPECT_FALSE(customer->IsWaiting()) << "the soup was poured and taken where the bowl stands";
    EXPECT_FALSE(forest.Bowls()->HasBowl(table));
    EXPECT_EQ(forest.Pots()->GetPotState(0), ForestGoodsGuo::kFilling);
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy());
    EXPECT_GE(forest.Collect(customer), forest.Kitchen()->ForestBreakMoney(kWoodMossCarrot));
}

TEST(ForestScenario, ABreadPlateAndAReadyDishAreCarriedToTheCustomer)
{
    ForestScenario forest;
    ASSERT_NE(forest.Start(kLevel, {{kBreadMushroom, kCake, 0, 0, 0}, {kCake, 0, 0, 200, 0}}), nullptr);
    GamePeople* customer = forest.WaitFor(kBreadMushroom);
    ASSERT_NE(customer, nullptr);
    ForestGoodsMianbaoPanzi* plates = forest.Kitchen()->GetMianbaoPanzi();

    forest.DropOn(kBreadBasket, kBreadPlate[0]);
    forest.DropOn(kBreadBasket, kBreadPlate[0]);
    EXPECT_TRUE(forest.Idle()) << "a second bread is refused and flies home";
    forest.DropOn(kVeggieBox[kMushroom], kBreadPlate[0]);
    ASSERT_EQ(plates->GetDishId(0), kBreadMushroom);

    forest.DropOn(kBreadPlate[0], TestDriver::WorldCenter(customer->GetBody()));
    EXPECT_EQ(plates->GetDishId(0), -1) << "the plate is back, empty";
    EXPECT_TRUE(plates->GetPlate(0)->getPosition().equals(KitchenGoodsLayer::LayoutPoint(78)));
    ASSERT_TRUE(customer->IsWaiting()) << "the cake is still to come";

    forest.DropOn(kCakes, TestDriver::WorldCenter(customer->GetBody()));
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy());
}

TEST(ForestScenario, ABowlMovesFromAFullTableAndACustomerSittingDownTakesTheBowlThere)
{
    ForestScenario forest;
    forest.SetGoodsLevel(0, 3);   // six bowl places: two on every table
    // Two customers who never get their bread; the third finds a soup waiting.
    ASSERT_NE(forest.Start(kLevel, {{kBreadMushroom, 0, 0, 0, 0}, {kBreadMushroom, 0, 0, 0, 0},
                                    {kWoodMossMushroom, 0, 0, 22, 0}}),
              nullptr);
    int taken[2] = {-1, -1};
    const int free = forest.FreeTable(taken);
    ASSERT_NE(free, -1);
    const int full = taken[0];
    ForestGoodsPanzi* bowls = forest.Bowls();

    // Two bowls on one table stand side by side; the soup goes into the left one.
    forest.DropOn(kBowlPile[0], kTable[full]);
    forest.DropOn(kBowlPile[0], kTable[full]);
    ASSERT_EQ(bowls->GetTableCount(full), 2);
    ASSERT_TRUE(forest.Cook(kMoss, kMushroom));
    forest.DropOn(kPotPick[0], kBowlSide[full]);
    ASSERT_EQ(bowls->GetDishId(full), kWoodMossMushroom);

    // Dropped on its own table it stays; on the free table it stands alone,
    // and the right bowl moves to the middle of the table it left.
    forest.DropOn(kBowlSide[full], kTable[full]);
    ASSERT_TRUE(forest.Idle());
    EXPECT_EQ(bowls->GetTableCount(full), 2);
    forest.DropOn(kBowlSide[full], kTable[free]);
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy()) << "no fly-back: it stands on its new table";
    EXPECT_EQ(bowls->GetTableCount(full), 1);
    EXPECT_EQ(bowls->GetDishId(full), -1) << "the empty right bowl took the left place";
    EXPECT_TRUE(bowls->GetBowl(full)->getPosition().equals(KitchenGoodsLayer::LayoutPoint(59 + full)));
    EXPECT_EQ(bowls->GetDishId(free), kWoodMossMushroom);
    EXPECT_TRUE(bowls->GetBowl(free)->getPosition().equals(KitchenGoodsLayer::LayoutPoint(59 + free)));

    // The soup customer can only sit at the free table, and takes the bowl at once.
    GamePeople* late = forest.Third(true);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->GetSeat(), free);
    EXPECT_FALSE(bowls->HasBowl(free));
}

TEST(ForestScenario, TheFireThrownAtACustomerCostsPatienceAndIsNeverUsedUp)
{
    ForestScenario forest;
    ASSERT_NE(forest.Start(kLevel, {{kCake, 0, 0, 0, 0}, {kCake, 0, 0, 200, 0}}), nullptr);
    GamePeople* customer = forest.WaitFor(kCake);
    ASSERT_NE(customer, nullptr);
    forest.Game().StepSeconds(2);
    const int before = customer->GetLeftPatience();
    forest.DropOn(kFire, TestDriver::WorldCenter(customer->GetBody()));
    EXPECT_FALSE(forest.Pots()->IsFireHeld());
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy());
    forest.Game().StepSeconds(0.5f);
    EXPECT_LT(customer->GetLeftPatience(), before - customer->GetMaxPatience() / 4);
    EXPECT_TRUE(customer->IsWaiting()) << "a fireball serves nothing";

    // The fire is there for the next pot, and dropped on the trash it is free.
    const int money = forest.Status()->GetEarnedMoney();
    forest.Game().Drag(kFire, kForestTrash);
    EXPECT_FALSE(forest.Pots()->IsFireHeld());
    EXPECT_EQ(forest.Status()->GetEarnedMoney(), money);
}

TEST(ForestScenario, ASoupLeftInThePotSpoilsOnItsTickAndTheTrashChargesHalfItsMaterials)
{
    ForestScenario forest;
    ASSERT_NE(forest.Start(kLevel, {{kCake, 0, 0, 0, 0}, {kCake, 0, 0, 200, 0}}), nullptr);
    ASSERT_TRUE(forest.EarnByCake());
    ForestGoodsGuo* pots = forest.Pots();
    DataReadGame data;
    data.ReadGoodsLevelData(2);
    const int badTime = data.CurGoods(ForestGoodsGuo::kGoods).BadTime;
    ASSERT_GT(badTime, 1);

    ASSERT_TRUE(forest.Cook(kMoss, kMushroom));
    // Each tick ages the soup by one; it darkens and spoils on tick BadTime + 1.
    for (int tick = 1; tick <= badTime; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(forest.StepUntil([&] { return pots->GetSpoilCounter(0) == tick - 1; }, 1.5f));
        EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kCooked);
        EXPECT_EQ(pots->GetOverlay(0)->getOpacity(), uint8_t(float(tick - 1) / float(badTime) * 255));
    }
    ASSERT_TRUE(forest.StepUntil([&] { return pots->GetPotState(0) == ForestGoodsGuo::kSpoilt; }, 1.5f));
    EXPECT_EQ(pots->GetSpoilCounter(0), badTime);

    // A spoilt soup pours nowhere; the trash takes it for half its materials.
    forest.DropOn(kBowlPile[0], kTable[0]);
    forest.DropOn(kPotPick[0], kBowlAlone[0]);
    ASSERT_TRUE(forest.Idle());
    EXPECT_FALSE(forest.Bowls()->IsPoured(0));
    EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kSpoilt);
    const int money = forest.Status()->GetEarnedMoney();
    forest.Game().Drag(kPotPick[0], kForestTrash);
    EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kFilling);
    EXPECT_EQ(forest.Status()->GetEarnedMoney(), money - (Price(6) + Price(9)) / 2);
    EXPECT_EQ(pots->GetOverlay(0)->getOpacity(), 0);
}

TEST(ForestScenario, AfterAnUnmatchedSoupIsThrownAwayANewSoupInThatPlaceMatchesItsRow)
{
    ForestScenario forest;
    forest.Prepare(kLevel, {{kWoodMossCarrot, 0, 0, 0, 0}, {kCake, 0, 0, 0, 0}, {kCake, 0, 0, 200, 0}});
    // A recipe file without the moss and mushroom soup: that soup matches nothing.
    CSVFile recipes;
    ASSERT_TRUE(recipes.openFile(std::string(HB_ASSETS_DIR) + "/" + DataGame::MapInfo(2)->recipeFile));
    std::string text;
    for (int row = 0; row < recipes.getRows(); ++row) {
        for (int col = 0; col < recipes.getCols(row); ++col)
            text += (col ? "," : "") + (row == kWoodMossMushroom && col > 0 ? std::string("0") : recipes.getData(row, col));
        text += "\n";
    }
    forest.fixture.Write(DataGame::MapInfo(2)->recipeFile, text);
    ASSERT_NE(forest.Begin(kLevel), nullptr);
    ASSERT_TRUE(forest.EarnByCake());
    GamePeople* customer = forest.WaitFor(kWoodMossCarrot);
    ASSERT_NE(customer, nullptr);
    const int table = customer->GetSeat();
    ForestGoodsPanzi* bowls = forest.Bowls();

    forest.DropOn(kBowlPile[0], kTable[table]);
    ASSERT_TRUE(forest.Cook(kMoss, kMushroom));
    forest.DropOn(kPotPick[0], kBowlAlone[table]);
    ASSERT_TRUE(bowls->IsPoured(table));
    EXPECT_EQ(bowls->GetDishId(table), -1);
    EXPECT_TRUE(customer->IsWaiting()) << "nobody takes a soup of no recipe";

    // Thrown away it costs half its bowl, whatever soup it holds.
    const int money = forest.Status()->GetEarnedMoney();
    forest.Game().Drag(kBowlAlone[table], kForestTrash);
    EXPECT_FALSE(bowls->HasBowl(table));
    EXPECT_EQ(forest.Status()->GetEarnedMoney(), money - Price(3) / 2);

    // The next bowl there holds only what is poured into it now.
    forest.DropOn(kBowlPile[0], kTable[table]);
    ASSERT_TRUE(forest.Cook(kMoss, kCarrot));
    forest.DropOn(kPotPick[0], kBowlAlone[table]);
    EXPECT_FALSE(customer->IsWaiting()) << "moss and carrot in a wooden bowl is its row";
}

TEST(ForestScenario, AHeldBowlFollowsItsPlaceWhenItsPartnerIsTakenAndGoesAloneWhereItIsDropped)
{
    ForestScenario forest;
    int taken[2] = {-1, -1};
    const int free = forest.SoupOnTheFreeTable(taken);
    ASSERT_NE(free, -1);
    ForestGoodsPanzi* bowls = forest.Bowls();

    // The right bowl is under the finger when the customer sitting down takes the left one.
    forest.Game().TouchDown(kBowlSide[free + 3]);
    ASSERT_EQ(bowls->GetHeldPlace(), free + 3);
    ASSERT_NE(forest.Third(true), nullptr);
    EXPECT_EQ(bowls->GetTableCount(free), 1);
    EXPECT_EQ(bowls->GetHeldPlace(), free) << "the held bowl took the left place";
    EXPECT_TRUE(forest.Kitchen()->IsMoveBusy()) << "and is still held";

    // Dropped on an empty table it stands there alone, and its old table is empty.
    const int other = taken[0];
    forest.Game().TouchMove(kTable[other] - engine::Vec2(0, 50));
    forest.Game().TouchUp(kTable[other] - engine::Vec2(0, 50));
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy());
    EXPECT_EQ(bowls->GetTableCount(free), 0);
    EXPECT_FALSE(bowls->HasBowl(free));
    EXPECT_EQ(bowls->GetTableCount(other), 1);
    EXPECT_TRUE(bowls->GetBowl(other)->getPosition().equals(KitchenGoodsLayer::LayoutPoint(59 + other)));
}

TEST(ForestScenario, ABowlTakenFromUnderTheFingerEndsTheDragAndTheTrashThenTakesOnlyTheHeldBowl)
{
    ForestScenario forest;
    const int free = forest.SoupOnTheFreeTable();
    ASSERT_NE(free, -1);
    ForestGoodsPanzi* bowls = forest.Bowls();

    // The soup bowl itself is held when its customer sits down: it goes, the drag ends.
    forest.Game().TouchDown(kBowlSide[free]);
    ASSERT_EQ(bowls->GetHeldPlace(), free);
    GamePeople* third = forest.Third(true);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(forest.Kitchen()->IsMoveBusy());
    EXPECT_EQ(bowls->GetHeldPlace(), -1);
    forest.Game().TouchUp(kForestFloor);
    EXPECT_EQ(bowls->GetTableCount(free), 1) << "the other bowl stays, alone in the middle";
    EXPECT_TRUE(bowls->GetBowl(free)->getPosition().equals(KitchenGoodsLayer::LayoutPoint(59 + free)));
    ASSERT_GT(forest.Collect(third), 0);

    // Thrown away, a held bowl goes alone and costs half its price.
    forest.DropOn(kBowlPile[0], kTable[free]);
    ASSERT_EQ(bowls->GetTableCount(free), 2);
    const int money = forest.Status()->GetEarnedMoney();
    forest.Game().Drag(kBowlSide[free + 3], kForestTrash);
    EXPECT_EQ(bowls->GetTableCount(free), 1);
    EXPECT_EQ(bowls->GetRecord(free)[ForestGoodsPanzi::kFieldKind], 2) << "the stone bowl stays";
    EXPECT_EQ(forest.Status()->GetEarnedMoney(), money - Price(3) / 2);
}

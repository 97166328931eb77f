/*
 * Plays the ocean kitchen's stations through simulated touches and checks the cases where two of
 * them meet or where the level data goes out of range. A test first changes the data through
 * beforeLevel or EditGoods and then calls Start, because the stations take their counts and
 * recipes from what the level loads. After that, touches go in through Game(), time passes only
 * when a test steps it, and results are read from the station objects reached through Ocean().
 */
#include <gtest/gtest.h>

#include "kitchens/KitchenChargeStock.h"
#include "kitchens/OceanLevelDriver.h"
#include "kitchens/OceanPoints.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/OceanGoodsAnBan.h"
#include "kitchens/ocean/OceanGoodsDrinks.h"
#include "kitchens/ocean/OceanGoodsFashu.h"
#include "kitchens/ocean/OceanGoodsPanzi.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "engine/Sprite.h"
#include "level/GamePeople.h"
#include "level/SceneGame.h"

using namespace ocean;

namespace {

constexpr int kFrostGoods = 6;

class OceanStations : public OceanLevelDriver
{
public:
    OceanGoodsPanzi* Plates() const { return Ocean()->GetPanzi(); }
    OceanGoodsYuGan* Rod() const { return Ocean()->GetYuGan(); }

    // The customer is looked up again after the wait, so running into the limit of 20 comes back
    // as null; callers assert the pointer before using it.
    GamePeople* Await(int dish)
    {
        StepUntil([this, dish] { return Waiting(dish) != nullptr; }, 20);
        return Waiting(dish);
    }
    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed but carries on
    // with its next line.
    void AwaitFrosts(int count)
    {
        KitchenChargeStock* frosts = Ocean()->GetFashu()->GetFrosts();
        ASSERT_TRUE(StepUntil([frosts, count] { return frosts->PresentCount() >= count; }, 15));
    }
};

} // namespace

TEST(OceanStations, APlateWithoutItsMainFoodIsNoDishAndAbsentRecipesMatchNothing)
{
    OceanStations ocean;
    // The menu ends at dish 5: every later row is absent.
    ocean.beforeLevel = [&ocean] {
        ocean.fixture.Write("Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv",
                            "Dish,Main,Coconut,Sauce,Drink\n1,0,0,0,0\n2,0,0,0,1\n3,0,0,0,2\n4,0,0,0,3\n"
                            "5,1,0,0,0\n");
    };
    ASSERT_NE(ocean.Start(5, {{6, 0, 0, 0, 0}, {6, 0, 0, 300, 0}}), nullptr);
    OceanGoodsPanzi* plates = ocean.Plates();
    // The plate marks an empty slot with -1 where the file has 0. Rows 1 to 4 have no main food,
    // so an empty plate must not be taken for one of them; {1, -1, -1} does match row 5.
    EXPECT_EQ(plates->DishOf({-1, -1, -1}), -1);
    EXPECT_EQ(plates->DishOf({-1, 11, -1}), -1);
    EXPECT_EQ(plates->DishOf({1, -1, -1}), 5);
    EXPECT_EQ(plates->DishOf({2, -1, -1}), -1) << "a row read as empty is no recipe";

    GamePeople* absent = ocean.Await(6);
    ASSERT_NE(absent, nullptr);
    ocean.Game().Tap(kPlatePile);
    ocean.Game().TouchDown(kPlates[0]);
    ASSERT_TRUE(ocean.Ocean()->GetDragFlag(GameLayerOcean::kDragPlate));
    // The plate can be lifted, but without a dish it carries no food id to offer a customer.
    EXPECT_EQ(ocean.Ocean()->GetMoveFoodID(), -1);
    ocean.Game().TouchUp(TestDriver::WorldCenter(absent->GetBody()) - kLift);
    EXPECT_TRUE(absent->IsWaiting()) << "an empty plate serves nobody";
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_TRUE(plates->IsPlatePresent(0));
}

TEST(OceanStations, AMagicPictureLandsOnlyOnThePlateThatGotTheMagic)
{
    OceanStations ocean;
    ocean.EditGoods(kFrostGoods, [](GoodsLevelRecord& r) { r.MakeTime = 2; });
    // Dish 9: an iced raw fish.
    ASSERT_NE(ocean.Start(6, {{9, 0, 0, 0, 0}, {9, 0, 0, 300, 0}}), nullptr);
    OceanGoodsPanzi* plates = ocean.Plates();
    // Two fish are needed, one for each plate filled below.
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(ocean.CatchOne());
    ocean.Game().Tap(kPlatePile);
    ocean.DropOn(kFishTrough, kPlates[0]);
    ocean.DropOn(kFishTrough, kPlates[1]);
    ASSERT_EQ(plates->GetContents(1)[0], 1);
    ocean.AwaitFrosts(2);

    // Plate 1 keeps its ice: under and over the fish, a quarter second later.
    const size_t bare = plates->GetPlateSprite(1)->getChildren().size();
    ocean.DropOn(kFrosts, kPlates[1]);
    // The content changes from 1 to 5 in the drop itself; only the picture comes later.
    EXPECT_EQ(plates->GetContents(1)[0], 5);
    ocean.Game().StepSeconds(0.3f);
    EXPECT_EQ(plates->GetPlateSprite(1)->getChildren().size(), bare + 2);

    // Plate 0 is served at once and a new plate takes its place before the
    // picture is due: the new plate stays bare.
    GamePeople* customer = ocean.Await(9);
    ASSERT_NE(customer, nullptr);
    ocean.DropOn(kFrosts, kPlates[0]);
    // No time is stepped between the ice and the serving, so the picture is still due when the
    // plate leaves.
    ocean.DropOnCustomer(kPlates[0], customer);
    ASSERT_FALSE(customer->IsWaiting());
    ocean.Game().Tap(kPlatePile);
    ASSERT_TRUE(plates->IsPlatePresent(0));
    ocean.Game().StepSeconds(0.3f);
    EXPECT_TRUE(plates->GetPlateSprite(0)->getChildren().empty());
    EXPECT_EQ(plates->GetContents(0), (OceanGoodsPanzi::Contents{-1, -1, -1}));
}

TEST(OceanStations, ACatchKeepsItsKindWhenTheRodIsChangedInFlight)
{
    OceanStations ocean;
    ASSERT_NE(ocean.Start(9, {{1, 0, 0, 300, 0}}), nullptr);
    OceanGoodsYuGan* rod = ocean.Rod();
    ocean.Game().Tap(kRod);
    ASSERT_TRUE(ocean.StepUntil([rod] { return rod->GetRodState() == OceanGoodsYuGan::kBite; }, 15));
    ocean.Game().Tap(kRod);
    // Tapped with no step after the catch, so the fish is still on its way when the rod changes.
    ocean.Game().Tap(kRodChange);
    ocean.Game().StepSeconds(0.8f);
    EXPECT_FALSE(rod->IsFishRodActive());
    EXPECT_EQ(rod->FishCount(), 1);
    EXPECT_EQ(rod->OctopusCount(), 0);
}

TEST(OceanStations, StationCountsAreKeptToTheArt)
{
    struct Case { int num; int troughs; int board; int charges; int plates; int cups; };
    // A count of 9 is cut to what each station can show, and -3 becomes 0 instead of reaching the
    // stations as a negative size.
    const Case kCases[] = {{9, 6, 3, 5, 4, 3}, {-3, 0, 0, 0, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        OceanStations ocean;
        for (int goods : {2, 3, 4, 5, 6, 7, 8})
            ocean.EditGoods(goods, [&c](GoodsLevelRecord& r) {
                r.Num = c.num;
                r.MakeTime = 1;
            });
        ASSERT_NE(ocean.Start(12, {{1, 0, 0, 300, 0}}), nullptr);
        GameLayerOcean* kitchen = ocean.Ocean();
        EXPECT_EQ(kitchen->GetYuGan()->GetFishNum(), c.troughs);
        EXPECT_EQ(kitchen->GetYuGan()->GetOctopusNum(), c.troughs);
        EXPECT_EQ(kitchen->GetAnBan()->GetCapacity(), c.board);
        EXPECT_EQ(kitchen->GetFashu()->GetFlames()->GetNum(), c.charges);
        EXPECT_EQ(kitchen->GetFashu()->GetFrosts()->GetNum(), c.charges);
        EXPECT_EQ(kitchen->GetPanzi()->GetNum(), c.plates);
        EXPECT_EQ(kitchen->GetDrinks()->GetNum(), c.cups);
        ocean.Game().Tap(kPlatePile);
        // With 4 plates this asks for the last place, index 3; with none it asks for index -1,
        // which must answer false.
        EXPECT_EQ(kitchen->GetPanzi()->IsPlatePresent(c.plates - 1), c.plates > 0);
        // Long enough at a MakeTime of 1 for more than five charges, so the count must stop at the
        // limit.
        ocean.Game().StepSeconds(20);
        EXPECT_EQ(kitchen->GetFashu()->GetFlames()->PresentCount(), c.charges);
    }
}

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/HouseGoodsFixture.h"
#include "support/TestLog.h"

namespace {

const engine::Vec2 kPile(578, 59);
const engine::Vec2 kPlate0(597, 159);
const engine::Vec2 kPlate1(799, 159);

// Opens the plate goods with num places and zero make and bad times. The base constructor has by
// then replaced the settings store, so the unlock written here lands in the store the station will
// read. With the default of 2, places 0 and 1 are open while 2 and 3 stay closed.
struct PlateFixture : HouseGoodsFixture
{
    explicit PlateFixture(int num = 2)
    {
        SetGoods(BarbecueGoodsPanzi::kGoods, Record(0, 0, num));
        Open(BarbecueGoodsPanzi::kGoods);
    }
    // Builds the station on the first call and hands back the same one afterwards. The kitchen
    // holds it as a child, so nothing here deletes it.
    BarbecueGoodsPanzi* Plates()
    {
        if (!plates)
            plates = Add<BarbecueGoodsPanzi>();
        return plates;
    }
    BarbecueGoodsPanzi* plates = nullptr;
};

} // namespace

TEST(BarbecueGoodsPanzi, LockedPlatesHaveNoPileAndNothingToLift)
{
    HouseGoodsFixture fixture;
    // The record grants four places but Open is not called, so the missing unlock alone must keep
    // the station shut.
    fixture.SetGoods(BarbecueGoodsPanzi::kGoods, HouseGoodsFixture::Record(0, 0, 4));
    auto* plates = fixture.Add<BarbecueGoodsPanzi>();
    EXPECT_FALSE(plates->HasPile());
    EXPECT_FALSE(plates->IfTouchGoodsPile(kPile));
    EXPECT_FALSE(plates->IfTouchGoodsMain(kPlate0));
    EXPECT_EQ(plates->FirstPlateWithoutMain(), -1);
    // A locked station does not even show the unlock pictures, whereas an open one with no places
    // shows four of them in the next test.
    EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), "GameScene/MovGoods/Panzi/unlock_panzi.png"), 0);
}

TEST(BarbecueGoodsPanzi, PileFillsEveryFreePlaceOnceWithOneSound)
{
    struct Case { int num; int plates; bool logged; };
    // A count of 3 is used as it is, 7 is cut to the four places there are, and -1 is raised to 0;
    // the last two are logged.
    const Case kCases[] = {{3, 3, false}, {7, 4, true}, {-1, 0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        // The log has to exist before Plates() builds the station, or the message about a bad
        // count would be missed.
        TestLog log;
        PlateFixture fixture(c.num);
        BarbecueGoodsPanzi* plates = fixture.Plates();
        EXPECT_EQ(log.Contains("goods 0 asks for"), c.logged);
        // Closed places carry an unlock picture: 3 open places leave 1, and a count of -1 leaves
        // 4.
        EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), "GameScene/MovGoods/Panzi/unlock_panzi.png"),
                  4 - c.plates);
        EXPECT_TRUE(plates->IfTouchGoodsPile(kPile));
        int inUse = 0;
        for (int p = 0; p < BarbecueGoodsPanzi::kPlaceMax; ++p)
            inUse += plates->IsPlateInUse(p) ? 1 : 0;
        EXPECT_EQ(inUse, c.plates);
        // One tap plays sound 27 once however many plates it makes, and not at all when no place
        // is open.
        EXPECT_EQ(HouseGoodsFixture::Effects(27), c.plates > 0 ? 1 : 0);
        // All places taken: the tap lands but makes nothing and stays quiet.
        EXPECT_TRUE(plates->IfTouchGoodsPile(kPile));
        EXPECT_EQ(HouseGoodsFixture::Effects(27), c.plates > 0 ? 1 : 0);
    }
}

TEST(BarbecueGoodsPanzi, PlatesAtTheBackAreSmaller)
{
    PlateFixture fixture(4);
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    fixture.Game().StepSeconds(1);
    const float kScales[] = {1, 1, 0.95f, 0.95f};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FLOAT_EQ(plates->GetPlateSprite(p)->getScale(), kScales[p]);
        // Draw order falls with the place number, from 15 at place 0 to 12 at place 3, so a nearer
        // plate covers one behind it.
        EXPECT_EQ(plates->GetPlateSprite(p)->getLocalZOrder(), 15 - p);
        EXPECT_EQ(plates->GetPlateSprite(p)->getPosition(), DataGame::LayoutPointTable[p]);
    }
}

// Walks the twelve combinations of a main part (4, 5 or 6) with toppings 7 and 8. A main alone
// gives main - 3; one topping gives 2 * main - 4, plus 1 for the green; both give main + 6. So
// main 5 makes 2 alone, 6 with red chili, 7 with green and 11 with both.
TEST(BarbecueGoodsPanzi, PartsMakeTheDishOfTheTable)
{
    struct Case { int main; bool redChili; bool green; int dish; };
    const Case kCases[] = {
        {4, false, false, 1}, {5, false, false, 2}, {6, false, false, 3},
        {4, true, false, 4}, {4, false, true, 5}, {5, true, false, 6},
        {5, false, true, 7}, {6, true, false, 8}, {6, false, true, 9},
        {4, true, true, 10}, {5, true, true, 11}, {6, true, true, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.main << " " << c.redChili << " " << c.green);
        // A filled place refuses another part, so each row needs a new station with empty plates.
        PlateFixture fixture;
        BarbecueGoodsPanzi* plates = fixture.Plates();
        plates->IfTouchGoodsPile(kPile);
        EXPECT_EQ(plates->GetPlateDish(0), -1);
        // The main goes on first because a plate without one refuses a dropped topping.
        plates->PanziAddMaterial(0, c.main);
        // Toppings arrive by drop, the green first to show order does not matter.
        if (c.green) {
            EXPECT_TRUE(plates->PanziTouch(kPlate0, true, 8));
        }
        if (c.redChili) {
            EXPECT_TRUE(plates->PanziTouch(kPlate0, true, 7));
        }
        EXPECT_EQ(plates->GetPlateDish(0), c.dish);
        EXPECT_EQ(BarbecueGoodsPanzi::DishFor(c.main, c.redChili, c.green), c.dish);
        // The second plate came from the same tap but got no parts, so it must stay without a
        // dish.
        EXPECT_EQ(plates->GetPlateDish(1), -1);
    }
    // Part 7 is a topping, so it makes no dish when passed as the main.
    EXPECT_EQ(BarbecueGoodsPanzi::DishFor(7, true, true), -1);
}

TEST(BarbecueGoodsPanzi, ToppingsNeedAMainAndAFreePlace)
{
    PlateFixture fixture;
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    // No main yet: refused, and the plate stays without a dish.
    EXPECT_FALSE(plates->PanziTouch(kPlate0, true, 7));
    EXPECT_EQ(plates->GetPlateMaterial(0, BarbecueGoodsPanzi::kPlaceRedChili), -1);
    EXPECT_EQ(plates->GetPlateDish(0), -1);

    plates->PanziAddMaterial(0, 6);
    // Hovering only highlights; the point may lie up to 60 above the plate.
    const engine::Vec2 above(kPlate0.x, kPlate0.y + 55);
    fixture.Game().StepSeconds(1);
    EXPECT_TRUE(plates->PanziTouch(above, false, 7));
    EXPECT_FLOAT_EQ(plates->GetPlateSprite(0)->getScale(), 1.1f);
    EXPECT_EQ(plates->GetPlateMaterial(0, BarbecueGoodsPanzi::kPlaceRedChili), -1);
    // Plate 1 has no main and refuses the topping, yet moving there must still take the highlight
    // off plate 0.
    EXPECT_FALSE(plates->PanziTouch(kPlate1, false, 7));
    EXPECT_FLOAT_EQ(plates->GetPlateSprite(0)->getScale(), 1.0f);

    // The drop does what the hover did not: it stores the part and plays sound 21, and the scale
    // goes back from 1.1 to 1. Main 6 with red chili is dish 8.
    EXPECT_TRUE(plates->PanziTouch(above, true, 7));
    EXPECT_EQ(HouseGoodsFixture::Effects(21), 1);
    EXPECT_FLOAT_EQ(plates->GetPlateSprite(0)->getScale(), 1.0f);
    EXPECT_EQ(plates->GetPlateDish(0), 8);
    // A second red chili has no place left.
    EXPECT_FALSE(plates->PanziTouch(kPlate0, true, 7));
    EXPECT_TRUE(plates->PanziTouch(kPlate0, true, 8));
    EXPECT_EQ(plates->GetPlateDish(0), 12);
    // Exactly one of each picture hangs on the plate, so neither the refused drop nor the change
    // from dish 8 to 12 leaves a duplicate.
    EXPECT_EQ(HouseGoodsFixture::CountPictures(plates->GetPlateSprite(0), "GameScene/MovGoods/Panzi/tang_top.png"), 1);
    EXPECT_EQ(HouseGoodsFixture::CountPictures(plates->GetPlateSprite(0), "GameScene/MovGoods/Panzi/mater_8.png"), 1);
}

TEST(BarbecueGoodsPanzi, OnlyToppingsKeepTheDishEmpty)
{
    PlateFixture fixture;
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    // PanziAddMaterial is used because a drop would be refused here. Two toppings without a main
    // make no dish, and the plate still counts as waiting for its main.
    plates->PanziAddMaterial(0, 7);
    plates->PanziAddMaterial(0, 8);
    EXPECT_EQ(plates->GetPlateDish(0), -1);
    EXPECT_EQ(plates->FirstPlateWithoutMain(), 0);
}

TEST(BarbecueGoodsPanzi, BallTagsAPlateOnce)
{
    PlateFixture fixture;
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    // Any plate takes a ball, with a dish or without.
    EXPECT_TRUE(plates->PanziTouchTag(kPlate1, true, 1));
    EXPECT_EQ(plates->GetPlateBall(1), 2);
    EXPECT_EQ(HouseGoodsFixture::Effects(20), 1);
    EXPECT_EQ(HouseGoodsFixture::CountPictures(plates->GetPlateSprite(1), "GameScene/MovGoods/qiu_2.png"), 1);
    // The plate keeps its first ball: accepting index 0 would have changed the stored 2 to 1.
    EXPECT_FALSE(plates->PanziTouchTag(kPlate1, true, 0));
    EXPECT_EQ(plates->GetPlateBall(1), 2);

    TestLog log;
    // The balls have indices 0 to 2; 3 is refused with a log line and leaves the plate at -1.
    EXPECT_FALSE(plates->PanziTouchTag(kPlate0, true, 3));
    EXPECT_EQ(plates->GetPlateBall(0), -1);
    EXPECT_TRUE(log.Contains("ball 3"));
}

TEST(BarbecueGoodsPanzi, LiftedPlateIsDeletedOnlyWhileHeld)
{
    PlateFixture fixture;
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    // Nothing held: a delete leaves both plates.
    plates->DeleteHamburg();
    EXPECT_TRUE(plates->IsPlateInUse(0));
    EXPECT_TRUE(plates->IsPlateInUse(1));

    ASSERT_TRUE(plates->IfTouchGoodsMain(kPlate1));
    EXPECT_EQ(plates->GetHeldPlate(), 1);
    // Lifting raises the plate from its resting order of 14 to 120, above the other plates.
    EXPECT_EQ(plates->GetPlateSprite(1)->getLocalZOrder(), 120);
    EXPECT_EQ(HouseGoodsFixture::Effects(18), 1);
    // A part is added while the plate is held so that the delete has a dish and a main to clear;
    // leftovers would pass to the next plate made at this place.
    plates->PanziAddMaterial(1, 4);
    plates->DeleteHamburg();
    EXPECT_EQ(plates->GetHeldPlate(), -1);
    EXPECT_FALSE(plates->IsPlateInUse(1));
    EXPECT_EQ(plates->GetPlateDish(1), -1);
    EXPECT_EQ(plates->GetPlateMaterial(1, BarbecueGoodsPanzi::kPlaceMain), -1);
    EXPECT_EQ(plates->GetPlateSprite(1), nullptr);
    EXPECT_TRUE(plates->IsPlateInUse(0));
    // The pile refills the emptied place.
    plates->IfTouchGoodsPile(kPile);
    EXPECT_TRUE(plates->IsPlateInUse(1));

    // A plate that flew back is no longer held: a later delete keeps it.
    ASSERT_TRUE(plates->IfTouchGoodsMain(kPlate0));
    // ReleasePlate must forget the held index, otherwise the delete that follows would remove
    // plate 0.
    plates->ReleasePlate();
    plates->DeleteHamburg();
    EXPECT_TRUE(plates->IsPlateInUse(0));
    EXPECT_EQ(plates->GetHeldPlate(), -1);
}

TEST(BarbecueGoodsPanzi, IndicesFromOutsideAreIgnored)
{
    PlateFixture fixture;
    BarbecueGoodsPanzi* plates = fixture.Plates();
    plates->IfTouchGoodsPile(kPile);
    // Starts after the setup so that the count below covers just the four bad calls: plate 9,
    // plate -1, part 12 and the closed place 3.
    TestLog log;
    plates->PanziAddMaterial(9, 4);
    plates->PanziAddMaterial(-1, 4);
    plates->PanziAddMaterial(0, 12);
    plates->PanziAddMaterial(3, 4);   // a place the record does not open
    EXPECT_EQ(log.Lines().size(), 4u);
    // A filled place keeps its part: a second main is refused.
    plates->PanziAddMaterial(1, 5);
    plates->PanziAddMaterial(1, 6);
    // Main 5 makes dish 2; had the second main replaced it, the dish would be 3.
    EXPECT_EQ(plates->GetPlateDish(1), 2);
    EXPECT_EQ(HouseGoodsFixture::CountPictures(plates->GetPlateSprite(1), "GameScene/MovGoods/Panzi/mater_6.png"), 0);
    EXPECT_EQ(plates->GetPlateDish(0), -1);
    EXPECT_EQ(plates->GetPlateMaterial(0, 3), -1);
    EXPECT_EQ(plates->GetPlateMaterial(-1, 0), -1);
    // Index 4 is one past the last of the four places, and the getters answer it with nullptr or
    // false.
    EXPECT_EQ(plates->GetPlateSprite(4), nullptr);
    EXPECT_FALSE(plates->IsPlateInUse(4));
}

TEST(BarbecueGoodsPanzi, AMainPartGoesOntoTheFirstPlateWithoutOne)
{
    // taker is the plate expected to receive the part, or -1 when none should.
    struct Case { const char* what; bool firstHasMain; int main; int taker; };
    const Case kCases[] = {
        {"both plates empty", false, 4, 0},
        {"the first has its main", true, 6, 1},
        {"no main part", false, 7, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PlateFixture fixture;
        BarbecueGoodsPanzi* plates = fixture.Plates();
        ASSERT_TRUE(plates->IfTouchGoodsPile(kPile));
        // Main 5 occupies plate 0, which pushes the clicked part on to plate 1.
        if (c.firstHasMain)
            plates->PanziAddMaterial(0, 5);
        EXPECT_EQ(plates->PanziClickMainFood(c.main), c.taker);
        if (c.taker != -1) {
            EXPECT_EQ(plates->GetPlateMaterial(c.taker, BarbecueGoodsPanzi::kPlaceMain), c.main);
            // No toppings are on the plate, so main 4 must read as dish 1 and main 6 as dish 3.
            EXPECT_EQ(plates->GetPlateDish(c.taker), BarbecueGoodsPanzi::DishFor(c.main, false, false));
        }
    }
    // Every plate full: nobody takes it.
    PlateFixture full;
    BarbecueGoodsPanzi* plates = full.Plates();
    plates->IfTouchGoodsPile(kPile);
    plates->PanziAddMaterial(0, 4);
    plates->PanziAddMaterial(1, 4);
    EXPECT_EQ(plates->PanziClickMainFood(5), -1);
}

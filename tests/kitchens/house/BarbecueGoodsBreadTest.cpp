/*
 * Runs the fryer beside the plates on a test kitchen, from a tap on the fryer to fries on a plate.
 * The tap starts a batch, the clock brings all its portions to the table at once, and each tap on
 * the table moves one portion to a plate. A new batch is refused while one cooks or a portion is
 * left, so the tests step the time and clear the table before tapping the fryer again.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsBread.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/HouseGoodsFixture.h"
#include "support/TestLog.h"

namespace {

const engine::Vec2 kFryer(1000, 70);
const engine::Vec2 kTable(1010, 160);
const engine::Vec2 kPlatePile(578, 59);

// Records and locks are set before the goods are added, so a test chooses make time, portions and
// fryer level through the constructor.
struct FryerFixture : HouseGoodsFixture
{
    explicit FryerFixture(int makeTime = 3, int num = 2, int level = 1)
    {
        SetGoods(BarbecueGoodsBread::kGoods, Record(makeTime, 0, num, 1, level));
        SetGoods(BarbecueGoodsPanzi::kGoods, Record(0, 0, 2));
        Open(BarbecueGoodsBread::kGoods);
        Open(BarbecueGoodsPanzi::kGoods);
        plates = Add<BarbecueGoodsPanzi>();
        fryer = Add<BarbecueGoodsBread>();
    }
    BarbecueGoodsPanzi* plates = nullptr;
    BarbecueGoodsBread* fryer = nullptr;
};

} // namespace

TEST(BarbecueGoodsBread, LockedFryerAnswersNothing)
{
    HouseGoodsFixture fixture;
    fixture.SetGoods(BarbecueGoodsBread::kGoods, HouseGoodsFixture::Record(1, 0, 2, 1, 1));
    auto* fryer = fixture.Add<BarbecueGoodsBread>();
    EXPECT_FALSE(fryer->IfTouchGoodsPile(kFryer));
    EXPECT_FALSE(fryer->IsCooking());
    fixture.Game().StepSeconds(3);
    // A stray tick of an idle fryer makes nothing.
    fryer->AutoMakeFood(1);
    EXPECT_EQ(fryer->GetPortionCount(), 0);
    EXPECT_FALSE(fryer->IfTouchGoodsMain(kTable));
}

TEST(BarbecueGoodsBread, PortionsComeOnTheTickThatReachesMakeTime)
{
    FryerFixture fixture(3);
    ASSERT_TRUE(fixture.fryer->IfTouchGoodsPile(kFryer));
    EXPECT_TRUE(fixture.fryer->IsCooking());
    EXPECT_EQ(HouseGoodsFixture::Effects(17), 1);
    // With a make time of 3, nothing is out at 2.9 seconds and both portions are there at 3.1.
    fixture.Game().StepSeconds(2.9f);
    EXPECT_EQ(fixture.fryer->GetPortionCount(), 0);
    EXPECT_FALSE(fixture.fryer->IfTouchGoodsPile(kFryer));   // busy cooking
    fixture.Game().StepSeconds(0.2f);
    EXPECT_EQ(fixture.fryer->GetPortionCount(), 2);
    EXPECT_FALSE(fixture.fryer->IsCooking());
    EXPECT_EQ(HouseGoodsFixture::Effects(45), 1);
    // No more ticks once the batch is out.
    fixture.Game().StepSeconds(5);
    EXPECT_EQ(HouseGoodsFixture::Effects(45), 1);
}

TEST(BarbecueGoodsBread, TableTapPutsFriesOnAPlateUntilTheTableIsEmpty)
{
    FryerFixture fixture(1);
    fixture.fryer->IfTouchGoodsPile(kFryer);
    fixture.Game().StepSeconds(1.1f);
    ASSERT_EQ(fixture.fryer->GetPortionCount(), 2);

    // No plate: the portion stays.
    EXPECT_FALSE(fixture.fryer->IfTouchGoodsMain(kTable));
    EXPECT_EQ(fixture.fryer->GetPortionCount(), 2);
    EXPECT_EQ(fixture.Kitchen().bubbleLifted, 1);

    fixture.plates->IfTouchGoodsPile(kPlatePile);
    // The result is false although a portion moves, because a tap leaves nothing held; the plate
    // shows whether it worked.
    EXPECT_FALSE(fixture.fryer->IfTouchGoodsMain(kTable));
    EXPECT_EQ(fixture.plates->GetPlateDish(0), 3);
    EXPECT_FALSE(fixture.fryer->IsPortionInUse(0));
    EXPECT_EQ(fixture.fryer->GetPortionSprite(0), nullptr);
    // One portion left: the fryer refuses a new batch.
    EXPECT_FALSE(fixture.fryer->IfTouchGoodsPile(kFryer));
    EXPECT_FALSE(fixture.fryer->IfTouchGoodsMain(kFryer));   // the fryer is not the table

    // One tap on the pile laid both plates, so the second portion finds plate 1 without another.
    fixture.fryer->IfTouchGoodsMain(kTable);
    EXPECT_EQ(fixture.plates->GetPlateDish(1), 3);
    EXPECT_EQ(fixture.fryer->GetPortionCount(), 0);
    // A delete with nothing on its way to a plate does nothing.
    fixture.fryer->DeleteChips();
    EXPECT_TRUE(fixture.fryer->IfTouchGoodsPile(kFryer));
}

TEST(BarbecueGoodsBread, PortionsFollowTheFryerArtAndItsPlaces)
{
    struct Case { int level; int num; int artLevel; int portions; bool logged; };
    // The level is kept within 0 to 3 and the portions within what that art has room for: level 0
    // with 3 asked gives 1, level 7 becomes 3.
    const Case kCases[] = {
        {0, 1, 0, 1, false}, {0, 3, 0, 1, true}, {1, 2, 1, 2, false}, {2, 2, 2, 2, false},
        {3, 3, 3, 3, false}, {7, 3, 3, 3, true}, {-1, 1, 0, 1, true}, {2, -1, 2, 0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.num);
        // The log must exist before the fixture, since the corrections are reported while the
        // goods are being created.
        TestLog log;
        FryerFixture fixture(1, c.num, c.level);
        EXPECT_EQ(fixture.fryer->GetArtLevel(), c.artLevel);
        EXPECT_EQ(fixture.fryer->GetNum(), c.portions);
        EXPECT_EQ(log.Lines().empty(), !c.logged);
        fixture.fryer->IfTouchGoodsPile(kFryer);
        fixture.Game().StepSeconds(1.1f);
        EXPECT_EQ(fixture.fryer->GetPortionCount(), c.portions);
        // The table keeps three points for each art level from index 14 on, so portion 1 at level
        // 2 lies at 14 + 6 + 1 = 21.
        for (int p = 0; p < c.portions; ++p)
            EXPECT_EQ(fixture.fryer->GetPortionSprite(p)->getPosition(),
                      DataGame::LayoutPointTable[14 + 3 * c.artLevel + p]);
    }
}

/*
 * Follows a bottle through its round: it slides in, becomes ready, takes a dust, is lifted as a
 * drink and, once served, slides in again empty. A tapped dust goes to the first ready bottle,
 * while a dropped one goes to the bottle under it. Filling depends on the bottle having landed, so
 * most tests step the clock past the 2 second slide first. The dusts and the bottles are separate
 * goods that meet in the kitchen, and some tests add just one of them.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsDust.h"
#include "kitchens/house/HouseGoodsFixture.h"
#include "support/TestLog.h"

namespace {

const engine::Vec2 kDust[3] = {{974, 244}, {1067, 244}, {1160, 244}};
const engine::Vec2 kBottle[3] = {{962, 326}, {1048, 326}, {1135, 326}};
const char* const kCover = "GameScene/BackGround/saizi.png";

// Bottles that slide in over 2 s and the three dusts, all open.
struct DrinkFixture : HouseGoodsFixture
{
    // The dusts are opened from the first one up, because a locked dust hides those after it.
    explicit DrinkFixture(int num = 2, int dusts = 3)
    {
        SetGoods(BarbecueGoodsDrink::kGoods, Record(2, 0, num));
        Open(BarbecueGoodsDrink::kGoods);
        for (int d = 0; d < dusts; ++d)
            Open(BarbecueGoodsDust::kGoods + d);
        drink = Add<BarbecueGoodsDrink>();
        dust = Add<BarbecueGoodsDust>();
    }
    BarbecueGoodsDrink* drink = nullptr;
    BarbecueGoodsDust* dust = nullptr;
};

} // namespace

TEST(BarbecueGoodsDrink, LockedBottlesAreCoveredAndAnswerNothing)
{
    HouseGoodsFixture fixture;
    fixture.SetGoods(BarbecueGoodsDrink::kGoods, HouseGoodsFixture::Record(2, 0, 3));
    auto* drink = fixture.Add<BarbecueGoodsDrink>();
    fixture.Game().StepSeconds(3);
    // The record asks for three bottles, but the lock outweighs it: none is in play and all three
    // places are covered.
    EXPECT_EQ(drink->GetNum(), 0);
    EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), kCover), 3);
    EXPECT_FALSE(drink->IfTouchGoodsMain(kBottle[0]));
    EXPECT_FALSE(drink->ClickPingzi(0));
    EXPECT_EQ(drink->GetMoveFoodID(), -1);
}

TEST(BarbecueGoodsDrink, BottlesAreClampedToTheThreePlaces)
{
    struct Case { int num; int kept; bool logged; };
    // A count of 5 is cut to 3 and -4 is raised to 0, both with a log line; 2 is kept in silence.
    const Case kCases[] = {{2, 2, false}, {5, 3, true}, {-4, 0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        TestLog log;
        DrinkFixture fixture(c.num);
        EXPECT_EQ(fixture.drink->GetNum(), c.kept);
        EXPECT_EQ(log.Contains("goods 2 asks for"), c.logged);
        // Each place without a bottle has a cover, so 2 bottles leave one cover and none leave
        // three.
        EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), kCover), 3 - c.kept);
        // The index just past the last bottle gives null, also at 3, which lies outside the
        // places.
        EXPECT_EQ(fixture.drink->GetBottleSprite(c.kept), nullptr);
    }
}

TEST(BarbecueGoodsDrink, BottleIsReadyOnceItHasSlidIn)
{
    DrinkFixture fixture;
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kSliding);
    // A dust is refused while the bottle slides, so a ready state is the condition for filling.
    EXPECT_FALSE(fixture.drink->ClickPingzi(0));
    fixture.Game().StepSeconds(1.9f);
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kSliding);
    EXPECT_EQ(HouseGoodsFixture::Effects(16), 0);
    fixture.Game().StepSeconds(0.2f);
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kReady);
    EXPECT_EQ(fixture.drink->GetBottleState(1), BarbecueGoodsDrink::kReady);
    // The effect is counted once for each bottle that lands, hence 2.
    EXPECT_EQ(HouseGoodsFixture::Effects(16), 2);
    // After the landing bounce the bottle rests on its place.
    fixture.Game().StepSeconds(1);
    const engine::Vec2 at = fixture.drink->GetBottleSprite(1)->getPosition();
    EXPECT_NEAR(at.x, 1048, 1e-3);
    // The bottle rests at y 321, five below the point the tests touch at 326.
    EXPECT_NEAR(at.y, 321, 1e-3);
}

TEST(BarbecueGoodsDust, EachDustMakesItsDrinkInTheFirstReadyBottle)
{
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        // A new fixture for each dust makes bottle 0 empty again, so the first tap has the same
        // target every time.
        DrinkFixture fixture(3);
        fixture.Game().StepSeconds(3);
        EXPECT_FALSE(fixture.dust->IfTouchGoodsMain(kDust[d]));   // a tap acts, nothing is held
        EXPECT_EQ(fixture.dust->GetDustKind(), d);
        // State and dish both follow the dust's index: dust 2 gives kFilled + 2 and dish 15.
        EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kFilled + d);
        EXPECT_EQ(fixture.drink->GetBottleDish(0), 13 + d);
        EXPECT_EQ(fixture.drink->GetBottleDish(1), -1);
        EXPECT_EQ(fixture.Kitchen().addTouchSteps, 1);
        EXPECT_EQ(HouseGoodsFixture::Effects(20), 1);
        // The next tap goes to the next bottle.
        fixture.dust->IfTouchGoodsMain(kDust[d]);
        EXPECT_EQ(fixture.drink->GetBottleDish(1), 13 + d);
        // The kind of the last tapped dust stays set until this call puts it back to -1.
        fixture.dust->InitDustState();
        EXPECT_EQ(fixture.dust->GetDustKind(), -1);
    }
}

TEST(BarbecueGoodsDust, TapWithoutAReadyBottleStillCountsForTheTutorial)
{
    DrinkFixture fixture;
    // The step is counted even though no bottle is filled and the filling effect is not played, so
    // the counter alone does not prove that a drink was made.
    fixture.dust->IfTouchGoodsMain(kDust[0]);   // bottles are still sliding in
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kSliding);
    EXPECT_EQ(fixture.drink->GetBottleDish(0), -1);
    EXPECT_EQ(fixture.Kitchen().addTouchSteps, 1);
    EXPECT_EQ(HouseGoodsFixture::Effects(20), 0);
}

TEST(BarbecueGoodsDust, DustsShowOnlyUpToTheFirstLockedOne)
{
    struct Case { bool open[3]; int shown; };
    // What counts is the unbroken run of open dusts from the first: with the middle one locked,
    // the third stays hidden although it is open, and with the first one locked none shows.
    const Case kCases[] = {
        {{true, true, true}, 3}, {{true, true, false}, 2}, {{false, true, true}, 0}, {{true, false, true}, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        HouseGoodsFixture fixture;
        for (int d = 0; d < 3; ++d)
            HouseGoodsFixture::Open(BarbecueGoodsDust::kGoods + d, c.open[d]);
        auto* dust = fixture.Add<BarbecueGoodsDust>();
        EXPECT_EQ(dust->GetDustCount(), c.shown);
        for (int d = 0; d < 3; ++d) {
            dust->IfTouchGoodsMain(kDust[d]);
            EXPECT_EQ(dust->GetDustKind(), d < c.shown ? d : -1);
            dust->InitDustState();
        }
        // No bottles were added to this kitchen, yet each tap on a shown dust counts as a step,
        // and taps on hidden ones do not.
        EXPECT_EQ(fixture.Kitchen().addTouchSteps, c.shown);
    }
}

TEST(BarbecueGoodsDrink, HeldBottleServesItsDrinkAndComesBackEmpty)
{
    DrinkFixture fixture;
    fixture.Game().StepSeconds(3);
    fixture.dust->IfTouchGoodsMain(kDust[2]);
    // Nothing held yet: a delete changes nothing.
    fixture.drink->DeleteDrink();
    EXPECT_EQ(fixture.drink->GetBottleDish(0), 15);

    ASSERT_TRUE(fixture.drink->IfTouchGoodsMain(kBottle[0]));
    EXPECT_EQ(fixture.drink->GetHeldBottle(), 0);
    EXPECT_EQ(fixture.drink->GetMoveFoodID(), 15);
    // The same sprite is used again after serving, so the pointer stays good for the checks below
    // the delete.
    engine::Sprite* bottle = fixture.drink->GetBottleSprite(0);
    EXPECT_FLOAT_EQ(bottle->getScale(), 1.1f);
    EXPECT_EQ(bottle->getLocalZOrder(), 120);

    // Deleting the held drink does not remove the bottle: dish and hold are cleared, scale and
    // draw order go back from 1.1 and 120 to 1 and 15, and the bottle returns to the start of its
    // slide.
    fixture.drink->DeleteDrink();
    EXPECT_EQ(fixture.drink->GetHeldBottle(), -1);
    EXPECT_EQ(fixture.drink->GetMoveFoodID(), -1);
    EXPECT_EQ(fixture.drink->GetBottleDish(0), -1);
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kSliding);
    EXPECT_EQ(bottle->getPosition(), DataGame::LayoutPointTable[8]);
    EXPECT_FLOAT_EQ(bottle->getScale(), 1);
    EXPECT_EQ(bottle->getLocalZOrder(), 15);
    // The refill takes the full 2 seconds again, so the bottle is ready by 2.1.
    fixture.Game().StepSeconds(2.1f);
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kReady);
    // The fill's splash is gone once it has faded.
    EXPECT_EQ(HouseGoodsFixture::CountPictures(bottle, "GameScene/MovGoods/Pingzi/w_null.png"), 1);
}

TEST(BarbecueGoodsDrink, AnEmptyReadyBottleCanBeLiftedButServesNothing)
{
    DrinkFixture fixture;
    EXPECT_FALSE(fixture.drink->IfTouchGoodsMain(kBottle[0]));   // still sliding in
    fixture.Game().StepSeconds(3);
    ASSERT_TRUE(fixture.drink->IfTouchGoodsMain(kBottle[0]));
    // An empty bottle in the hand reports -1 as its food, so there is nothing to serve.
    EXPECT_EQ(fixture.drink->GetMoveFoodID(), -1);
    // Flown back, it is no longer held: a later delete keeps it ready.
    fixture.drink->ReleaseBottle();
    fixture.drink->DeleteDrink();
    EXPECT_EQ(fixture.drink->GetBottleState(0), BarbecueGoodsDrink::kReady);
    TestLog log;
    // Dusts are numbered 0 to 2; 3 is refused with a log line even though ready bottles are
    // waiting.
    EXPECT_FALSE(fixture.drink->ClickPingzi(3));
    EXPECT_TRUE(log.Contains("dust 3"));
}

TEST(BarbecueGoodsDrink, ADustDroppedOnAReadyBottleFillsThatBottle)
{
    DrinkFixture fixture(2);
    BarbecueGoodsDrink* drink = fixture.drink;
    fixture.Game().StepSeconds(2.5f);
    ASSERT_EQ(drink->GetBottleState(1), BarbecueGoodsDrink::kReady);
    // Hovering lights the bottle up and fills nothing.
    EXPECT_TRUE(drink->TouchPingzi(kBottle[1], false, 2));
    // The second argument tells hovering from dropping: false just enlarges the bottle under the
    // finger, true fills it and sets the scale back to 1.
    EXPECT_FLOAT_EQ(drink->GetBottleSprite(1)->getScale(), 1.1f);
    EXPECT_EQ(drink->GetBottleDish(1), -1);
    // Dropped on the second bottle: that one takes it, not the first ready one.
    EXPECT_TRUE(drink->TouchPingzi(kBottle[1], true, 2));
    EXPECT_EQ(drink->GetBottleDish(1), 15);
    EXPECT_EQ(drink->GetBottleDish(0), -1);
    EXPECT_FLOAT_EQ(drink->GetBottleSprite(1)->getScale(), 1.0f);
    // A bottle already filled, the floor between bottles, a dust that is none.
    EXPECT_FALSE(drink->TouchPingzi(kBottle[1], true, 0));
    EXPECT_FALSE(drink->TouchPingzi(engine::Vec2(640, 600), true, 0));
    EXPECT_FALSE(drink->TouchPingzi(kBottle[0], true, 3));
    // Bottle 0 is ready the whole time, so it would show if any of the refused drops had slipped
    // through to the first ready bottle.
    EXPECT_EQ(drink->GetBottleDish(0), -1);
}

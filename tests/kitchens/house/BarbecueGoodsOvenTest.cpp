/*
 * Takes pieces of meat over the grill: a tap on a pile lays one on a free place, ticks of 0.2
 * seconds turn it from cooking to ripe to burnt, and a tap on the place sends a ripe piece to a
 * plate or lifts a burnt one. Deleting and restoring work on the held piece, so a place must be
 * touched first. A running tutorial can change the times and stop the burning, and the first burn
 * may start the trash lesson. The tests therefore set records, locks and tutorial state before
 * they ask the fixture for its grill.
 */
#include <gtest/gtest.h>

#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/HouseGoodsFixture.h"
#include "support/TestLog.h"

namespace {

const engine::Vec2 kPile4(122, 290);
const engine::Vec2 kPile5(98, 162);
const engine::Vec2 kPlace0(294, 276);
const engine::Vec2 kPlace1(406, 276);
const engine::Vec2 kPlatePile(578, 59);

// A grill with both piles open, cooking in 5 s and burning 3 s later.
struct GrillFixture : HouseGoodsFixture
{
    // Piles 4 and 5 are opened apart from the grill itself, since each has its own lock.
    explicit GrillFixture(int num = 2, int makeTime = 5, int badTime = 3)
    {
        SetGoods(BarbecueGoodsOven::kGoods, Record(makeTime, badTime, num));
        SetGoods(BarbecueGoodsPanzi::kGoods, Record(0, 0, 2));
        Open(BarbecueGoodsOven::kGoods);
        Open(4);
        Open(5);
    }
    // The grill is created on the first call and then reused, which leaves a test room to set the
    // tutorial or other goods before it exists.
    BarbecueGoodsOven* Grill()
    {
        if (!grill)
            grill = Add<BarbecueGoodsOven>();
        return grill;
    }
    BarbecueGoodsOven* grill = nullptr;
};

} // namespace

TEST(BarbecueGoodsOven, LockedGrillMakesNothingAndShowsEveryUnlockPlace)
{
    HouseGoodsFixture fixture;
    auto* grill = fixture.Add<BarbecueGoodsOven>();
    ASSERT_NE(grill, nullptr);
    EXPECT_EQ(grill->GetNum(), 0);
    EXPECT_FALSE(grill->IfTouchGoodsPile(kPile4));
    EXPECT_FALSE(grill->IfTouchGoodsMain(kPlace0));
    // With no place open, all four show the unlock picture.
    EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), "GameScene/BackGround/unlock_kaolu.png"), 4);
}

TEST(BarbecueGoodsOven, OpenPilesOnAZeroGrillAnswerTheTapButMakeNothing)
{
    HouseGoodsFixture fixture;
    HouseGoodsFixture::Open(4);
    auto* grill = fixture.Add<BarbecueGoodsOven>();
    // True means that the pile took the tap, not that a piece was laid: the place stays empty and
    // the effect is not played.
    EXPECT_TRUE(grill->IfTouchGoodsPile(kPile4));
    EXPECT_FALSE(grill->IfTouchGoodsPile(kPile5));   // pile 5 is still locked
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kEmpty);
    EXPECT_EQ(HouseGoodsFixture::Effects(13), 0);
}

TEST(BarbecueGoodsOven, PlacesAreClampedToTheFourTheGrillShows)
{
    struct Case { int num; int kept; int unlockPictures; bool logged; };
    // The pictures fill up what the kept places leave of four: 9 is cut to 4 and leaves none, -2
    // becomes 0 and leaves four, 3 leaves one.
    const Case kCases[] = {{9, 4, 0, true}, {-2, 0, 4, true}, {3, 3, 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        TestLog log;
        GrillFixture fixture(c.num);
        BarbecueGoodsOven* grill = fixture.Grill();
        EXPECT_EQ(grill->GetNum(), c.kept);
        EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), "GameScene/BackGround/unlock_kaolu.png"),
                  c.unlockPictures);
        EXPECT_EQ(log.Contains("goods 1 asks for"), c.logged);
        // Every place the grill reports can be filled and no more.
        for (int i = 0; i < 5; ++i)
            grill->IfTouchGoodsPile(kPile4);
        int used = 0;
        // Five taps are one more than the grill can hold, so the number of cooking pieces must
        // stop at the kept count.
        for (int s = 0; s < BarbecueGoodsOven::kPlaceMax; ++s)
            used += grill->GetRoastState(s) == BarbecueGoodsOven::kCooking ? 1 : 0;
        EXPECT_EQ(used, c.kept);
        // Indexes outside the grill, below or above, read as an empty place with no sprite.
        EXPECT_EQ(grill->GetRoastState(-1), BarbecueGoodsOven::kEmpty);
        EXPECT_EQ(grill->GetItemSprite(7), nullptr);
    }
}

TEST(BarbecueGoodsOven, PieceRipensOnTheTickAfterMakeTimeAndBurnsAfterBadTime)
{
    GrillFixture fixture;
    BarbecueGoodsOven* grill = fixture.Grill();
    ASSERT_TRUE(grill->IfTouchGoodsPile(kPile4));
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kCooking);
    EXPECT_EQ(grill->GetPlaceKind(0), 4);
    EXPECT_EQ(HouseGoodsFixture::Effects(13), 1);

    // 25 ticks of 0.2 s add up to just under 5 s: ripe on the 26th.
    fixture.Game().Step(300);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kCooking);
    // Twelve steps make one tick of 0.2 seconds, so this adds just the 26th.
    fixture.Game().Step(12);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kRipe);
    EXPECT_EQ(grill->GetItemSprite(0)->getResourceName(), "GameScene/MovGoods/Kaolu/pt_1.png");
    EXPECT_EQ(HouseGoodsFixture::Effects(14), 1);

    // Fourteen ticks are 2.8 of the 3 seconds, so the piece is still ripe; the fifteenth brings it
    // to 3 and burns it.
    fixture.Game().Step(14 * 12);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kRipe);
    fixture.Game().Step(12);
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
    EXPECT_EQ(grill->GetItemSprite(0)->getResourceName(), "GameScene/MovGoods/Kaolu/pt_2.png");
    EXPECT_EQ(HouseGoodsFixture::Effects(22), 1);
    EXPECT_FALSE(grill->IsTickRunning());   // only burnt pieces are left
}

TEST(BarbecueGoodsOven, HeldBurntPieceIsRestoredAfterItsFlyBack)
{
    // One second to cook and one to burn, so the piece is burnt well within the 3 seconds stepped
    // below.
    GrillFixture fixture(2, 1, 1);
    BarbecueGoodsOven* grill = fixture.Grill();
    grill->IfTouchGoodsPile(kPile5);
    fixture.Game().StepSeconds(3);
    ASSERT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);

    ASSERT_TRUE(grill->IfTouchGoodsMain(kPlace0));
    EXPECT_EQ(grill->GetHeldPlace(), 0);
    // Being held is added on top of the state and not put in its place, so the piece still counts
    // as burnt and can get that state back.
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt + BarbecueGoodsOven::kHeld);
    EXPECT_EQ(grill->GetItemSprite(0)->getLocalZOrder(), 120);
    EXPECT_FALSE(grill->IfGoodsRipe());

    // The kitchen flies it home, then hands it back to its place.
    grill->GetItemSprite(0)->setPosition(kPlace0);
    grill->RecoverRoastState();
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
    EXPECT_EQ(grill->GetHeldPlace(), -1);
    // Nothing is held any more: a stray delete keeps the piece.
    grill->DeleteRoast();
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
    EXPECT_NE(grill->GetItemSprite(0), nullptr);

    // Picked up again and trashed, the place is free.
    ASSERT_TRUE(grill->IfTouchGoodsMain(kPlace0));
    // With the place held again the same call takes effect: state, kind and sprite are all
    // cleared, and the place can be used anew.
    grill->DeleteRoast();
    EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kEmpty);
    EXPECT_EQ(grill->GetPlaceKind(0), -1);
    EXPECT_EQ(grill->GetItemSprite(0), nullptr);
}

TEST(BarbecueGoodsOven, RipePieceGoesOntoTheFirstPlateWithoutAMain)
{
    // Pieces are ripe after about a second and have 50 more before they burn, so burning cannot
    // disturb the plate checks.
    GrillFixture fixture(2, 1, 50);
    HouseGoodsFixture::Open(BarbecueGoodsPanzi::kGoods);
    auto* plates = fixture.Add<BarbecueGoodsPanzi>();
    BarbecueGoodsOven* grill = fixture.Grill();
    grill->IfTouchGoodsPile(kPile4);
    grill->IfTouchGoodsPile(kPile5);
    fixture.Game().StepSeconds(1.5f);
    ASSERT_EQ(grill->GetRoastState(1), BarbecueGoodsOven::kRipe);

    // No plate yet: the piece stays and nothing is left held.
    EXPECT_FALSE(grill->IfTouchGoodsMain(kPlace1));
    EXPECT_EQ(grill->GetRoastState(1), BarbecueGoodsOven::kRipe);
    EXPECT_EQ(grill->GetHeldPlace(), -1);
    EXPECT_EQ(HouseGoodsFixture::Effects(21), 1);
    EXPECT_EQ(HouseGoodsFixture::Effects(18), 1);

    plates->IfTouchGoodsPile(kPlatePile);
    // The result is false here as well, as it was without a plate; the emptied place and the
    // filled plate tell the two cases apart.
    EXPECT_FALSE(grill->IfTouchGoodsMain(kPlace1));
    EXPECT_EQ(grill->GetRoastState(1), BarbecueGoodsOven::kEmpty);
    // Place 1 is tapped first, so its piece from pile 5 lands on plate 0 as dish 2. The piece from
    // pile 4 follows onto plate 1 as dish 1: the order of the taps decides, not the order of the
    // places.
    EXPECT_EQ(plates->GetPlateMaterial(0, BarbecueGoodsPanzi::kPlaceMain), 5);
    EXPECT_EQ(plates->GetPlateDish(0), 2);
    EXPECT_FALSE(grill->IfTouchGoodsMain(kPlace0));
    EXPECT_EQ(plates->GetPlateDish(1), 1);
    // Three taps were made on ripe pieces, one refused for want of a plate and two that moved a
    // piece, and each adds a step.
    EXPECT_EQ(fixture.Kitchen().addTouchSteps, 3);   // every ripe tap counts for a tutorial
}

TEST(BarbecueGoodsOven, CookingTutorialsCookInFiveSecondsAndNeverBurn)
{
    for (int teach : {1, 2, 6}) {
        SCOPED_TRACE(teach);
        // The record asks for 20 seconds to cook and 1 to burn, so both a cooking time of 5 and a
        // piece that stays ripe must come from the tutorial.
        GrillFixture fixture(2, 20, 1);
        fixture.Kitchen().teachId = teach;
        BarbecueGoodsOven* grill = fixture.Grill();
        EXPECT_FLOAT_EQ(grill->CookTime(), 5);
        grill->IfTouchGoodsPile(kPile4);
        // 312 steps are 26 ticks, the point at which a piece cooking for 5 seconds turns ripe.
        fixture.Game().Step(312);
        EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kRipe);
        EXPECT_EQ(fixture.Kitchen().bubbleReturned, 1);   // the bubble comes back for the ripe piece
        // Thirty seconds is far beyond the burning time of 1, so a piece that is still ripe shows
        // that burning is switched off and not merely late.
        fixture.Game().StepSeconds(30);
        EXPECT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kRipe);
        EXPECT_EQ(fixture.Kitchen().trashTeaches, 0);
    }
    // Any other tutorial leaves the record's times alone.
    GrillFixture fixture(2, 20, 1);
    // Tutorial 3 is no cooking tutorial, so the 20 seconds of the record hold.
    fixture.Kitchen().teachId = 3;
    EXPECT_FLOAT_EQ(fixture.Grill()->CookTime(), 20);
}

TEST(BarbecueGoodsOven, RipePieceCountsDownToBurningUnlessACookingTutorialRuns)
{
    // Under the trash bubble or a one-text lesson the piece still burns, so
    // its bar must warn; no running tutorial is the plain case.
    for (int teach : {-1, 5, 3}) {
        SCOPED_TRACE(teach);
        GrillFixture fixture(2, 5, 3);
        fixture.Kitchen().teachId = teach;
        BarbecueGoodsOven* grill = fixture.Grill();
        grill->IfTouchGoodsPile(kPile4);
        fixture.Game().Step(312);
        ASSERT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kRipe);
        engine::ProgressTimer* bar = grill->GetProgress(0);
        ASSERT_NE(bar, nullptr);
        // Once the piece is ripe, the place's bar carries the burning picture and counts the time
        // left until it burns.
        EXPECT_EQ(bar->getSprite()->getResourceName(), "GameScene/MovGoods/Kaorou/pro_burnt.png");
        fixture.Game().StepSeconds(1.5f);
        // 1.5 of 3 seconds is 50 percent; the margin of 5 allows for steps that do not fall
        // exactly on the start of the countdown.
        EXPECT_NEAR(bar->getPercentage(), 50, 5) << "half of the 3 s to burning";
        // The bubble comes back for a ripe piece in the cooking tutorials alone, so here the count
        // stays 0.
        EXPECT_EQ(fixture.Kitchen().bubbleReturned, 0);
    }
}

TEST(BarbecueGoodsOven, TrashTutorialComesWithTheFirstBurnWhileItIsPending)
{
    struct Case { bool pending; int teaches; };
    const Case kCases[] = {{true, 1}, {false, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pending);
        GrillFixture fixture(2, 1, 1);
        // The key is written before anything burns, since the first burn decides whether the
        // lesson is shown.
        engine::SettingsStore::getInstance()->setBool("Save_Teach_Data_5", c.pending);
        BarbecueGoodsOven* grill = fixture.Grill();
        // Two pieces burn in the same run, yet the lesson is asked for once, so a second burn must
        // not repeat it.
        grill->IfTouchGoodsPile(kPile4);
        grill->IfTouchGoodsPile(kPile4);
        fixture.Game().StepSeconds(3);
        ASSERT_EQ(grill->GetRoastState(0), BarbecueGoodsOven::kBurnt);
        ASSERT_EQ(grill->GetRoastState(1), BarbecueGoodsOven::kBurnt);
        EXPECT_EQ(fixture.Kitchen().trashTeaches, c.teaches);
    }
}

TEST(BarbecueGoodsOven, FullGrillTakesTheTapButMakesNothing)
{
    GrillFixture fixture(2);
    BarbecueGoodsOven* grill = fixture.Grill();
    grill->IfTouchGoodsPile(kPile4);
    grill->IfTouchGoodsPile(kPile5);
    // The third tap is still taken, but the effect count stays at 2 and both places keep their
    // pieces, so nothing is replaced.
    EXPECT_TRUE(grill->IfTouchGoodsPile(kPile4));
    EXPECT_EQ(HouseGoodsFixture::Effects(13), 2);
    EXPECT_EQ(grill->GetPlaceKind(0), 4);
    EXPECT_EQ(grill->GetPlaceKind(1), 5);
}

TEST(BarbecueGoodsOven, APlacesTintCountdownAndSmokeCanBeStoppedAndTakenAway)
{
    GrillFixture fixture(2, 5, 3);
    BarbecueGoodsOven* grill = fixture.Grill();
    grill->IfTouchGoodsPile(kPile4);
    ASSERT_NE(grill->GetProgress(0), nullptr);
    ASSERT_NE(grill->GetSmoke(0), nullptr);

    // The tint is reached gradually, so half a second is stepped before the colour is compared.
    grill->RoastChangeColor(0);
    fixture.Game().StepSeconds(0.5f);
    EXPECT_EQ(grill->GetItemSprite(0)->getColor(), engine::Color3B(255, 170, 170));

    fixture.Game().StepSeconds(1);
    grill->StopProBecue(0);
    // The value is read right after the stop and again a second later; equal readings show that
    // the bar stands still while the grill's clock goes on.
    const float stopped = grill->GetProgress(0)->getPercentage();
    fixture.Game().StepSeconds(1);
    EXPECT_FLOAT_EQ(grill->GetProgress(0)->getPercentage(), stopped);

    // Taking the bar away has to remove its background picture too, or an empty frame would stay
    // over the place.
    grill->DeleteProBecue(0);
    EXPECT_EQ(grill->GetProgress(0), nullptr);
    EXPECT_EQ(HouseGoodsFixture::CountPictures(fixture.Kitchen().Bg(2), "GameScene/MovGoods/Kaorou/pro_bg.png"), 0);
    grill->DeleteSmokAct(0);
    EXPECT_EQ(grill->GetSmoke(0), nullptr);
    // Places without a piece, or outside the grill, are left alone.
    for (int place : {1, -1, 7}) {
        grill->RoastChangeColor(place);
        grill->StopProBecue(place);
        grill->DeleteProBecue(place);
        grill->DeleteSmokAct(place);
    }
    // The piece still ripens, without a countdown to show.
    EXPECT_TRUE(fixture.Game().StepUntil([grill] { return grill->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 6));
}

// The snowfield's tutorials as a new player meets them, on the package's
// level files: the pie of level 1 from the crust to the merchant, and the
// potion of level 4; and when a tutorial waits for a later visit.

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/SnowfieldLevel.h"
#include "kitchens/SnowfieldPoints.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

// These ids are what GetTeachId reports and what the pending keys are asked by. In the package's
// files level 1 starts the first and level 4 the second.
constexpr int kPie = 12;
constexpr int kPotion = 13;

// Steps until the tutorial's first bubble shows.
::testing::AssertionResult BubbleShows(SnowfieldLevel& snow)
{
    // The flag is not enough on its own: the bubble's node must exist and be visible too, and the
    // two failures get different messages so a broken run tells which one it was.
    TeachSnowfieldLayer* teach = snow.Teach();
    if (!snow.StepUntil([teach] { return teach->IsBubbleShown(); }, 5))
        return ::testing::AssertionFailure() << "no bubble";
    if (!teach->GetInfoBg() || !teach->GetInfoBg()->isVisible())
        return ::testing::AssertionFailure() << "the bubble is hidden";
    return ::testing::AssertionSuccess();
}

} // namespace

// The steps form one chain: a gesture only counts at its own step, so the step is asserted after
// nearly every move. Without that, one missed step would show up much later as a station that
// seems dead.
TEST(SnowfieldTutorial, PieTutorialRunsFromTheCrustToTheMerchantAndStartsTheClockAtItsClearTap)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.StartPackageLevel(1), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    TeachSnowfieldLayer* teach = snow.Teach();
    ASSERT_EQ(teach->GetTeachId(), kPie);
    SnowfieldGoodsMianbing* board = kitchen->GetMianbing();
    SnowfieldGoodsOven* oven = kitchen->GetOven();
    SnowfieldGoodsPanzi* bowls = kitchen->GetPanzi();
    GameStatus* status = snow.Status();

    // Before the bubble no station and no tap counts.
    snow.Game().StepSeconds(1.0f);
    snow.Tap(kCrustPile);
    EXPECT_FALSE(board->HasCrust());
    EXPECT_EQ(snow.TeachStep(), 1);
    ASSERT_TRUE(BubbleShows(snow));
    EXPECT_FALSE(status->IsClockRunning()) << "the tutorial holds the clock";
    // This one customer is used to the end: he refuses the fireball, takes the pie and leaves the
    // money, so the pointer must be valid before the script goes on.
    GamePeople* customer = snow.WaitForCustomer(1, 5);
    ASSERT_NE(customer, nullptr);

    // A tap on empty snow moves the step by two here, from 1 to 3 and from 3 to 5. The crust pile
    // that ignored its tap before the bubble takes it at step 5.
    snow.Tap(kSnowNowhere);
    EXPECT_EQ(snow.TeachStep(), 3);
    snow.Tap(kSnowNowhere);
    EXPECT_EQ(snow.TeachStep(), 5);
    snow.Tap(kCrustPile);
    ASSERT_EQ(snow.TeachStep(), 6);

    // The cheese first: the apple bin does not answer yet.
    snow.DropOn(kBins[1], kBoard);
    // The board is read only once the game is idle again, so that a drop still under way cannot
    // pass for a refused one.
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(board->GetFruit(), -1);
    snow.DropOn(kBins[0], kBoard);
    ASSERT_TRUE(snow.Idle());
    ASSERT_EQ(snow.TeachStep(), 7);
    snow.DropOn(kBins[1], kBoard);
    ASSERT_TRUE(snow.Idle());
    ASSERT_EQ(snow.TeachStep(), 8);
    EXPECT_EQ(kitchen->GetCheeseFruits()->GetTeachBin(), -1) << "any bin from here on";

    snow.DropOn(kBoard, kOvens[0]);
    ASSERT_EQ(snow.TeachStep(), 9);
    KitchenChargeStock* fireballs = kitchen->GetFireball()->GetStock();
    // The throw below proves a refusal only if there is a fireball to throw, so the test waits for
    // the stock instead of counting on a fixed time.
    ASSERT_TRUE(snow.StepUntil([fireballs] { return fireballs->PresentCount() > 0; }, 15));
    // Thrown at the customer, the fireball is not taken: it is the oven's.
    snow.ServeTo(kFireballs, customer);
    ASSERT_TRUE(snow.Idle());
    EXPECT_TRUE(customer->IsWaiting());
    EXPECT_EQ(snow.TeachStep(), 9);
    // The refused throw must cost nothing, because the same fireball is needed for the oven in the
    // next move.
    EXPECT_EQ(fireballs->PresentCount(), 1);
    snow.DropOn(kFireballs, kOvens[0]);
    ASSERT_EQ(snow.TeachStep(), 10);

    // While it bakes nothing answers.
    snow.Tap(kBowls[0]);
    EXPECT_FALSE(bowls->IsBeingCreated(0));
    // Step 11 needs no gesture: the oven reaching kDone moves the tutorial on. The tap on the
    // bowls just before must have left no trace by then.
    ASSERT_TRUE(snow.StepUntil([oven] { return oven->GetState(0) == SnowfieldGoodsOven::kDone; }, 20));
    EXPECT_EQ(snow.TeachStep(), 11);
    EXPECT_TRUE(oven->IsNoBurnGuard()) << "a slow first player does not burn the pie";
    snow.DropOn(kOvens[0], kBoard);
    ASSERT_EQ(snow.TeachStep(), 12);
    EXPECT_FALSE(oven->IsNoBurnGuard());
    // The number of cuts is the board's business, so the loop asks it after each tap. The limit of
    // 50 turns a board that is never finished into a failure at the wait below instead of an
    // endless loop.
    for (int tap = 0; tap < 50 && !board->IsCutFinished(); ++tap)
        snow.Tap(kBoard);
    ASSERT_TRUE(snow.StepUntil([&snow] { return snow.TeachStep() == 13; }, 2));

    snow.Tap(kBowls[0]);
    ASSERT_EQ(snow.TeachStep(), 14);
    // One tap on the first place sets out both bowls. The second must really be there, or the
    // refused slice below would prove nothing about the tutorial's rule.
    ASSERT_TRUE(snow.StepUntil([bowls] { return bowls->IsPresent(0) && bowls->IsPresent(1); }, 2));
    // Only the first bowl takes food while the tutorial runs.
    snow.DropOn(kVessels[0], kBowls[1]);
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(bowls->GetPart(1, SnowfieldGoodsPanzi::kPartFirstSlice), -1);
    EXPECT_EQ(snow.TeachStep(), 14);
    // The first slice moves step 14 to 15 and the second 15 to 16. Only both together give dish
    // 17, so the dish is checked after the second.
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    ASSERT_EQ(snow.TeachStep(), 15);
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    ASSERT_EQ(snow.TeachStep(), 16);
    ASSERT_EQ(bowls->GetDish(0), 17) << "two apple slices, as the customer ordered";
    snow.ServeTo(kBowls[0], customer);
    ASSERT_FALSE(customer->IsWaiting());
    EXPECT_EQ(snow.TeachStep(), 17);
    EXPECT_GT(snow.Collect(customer), 0);
    ASSERT_EQ(snow.TeachStep(), 18);

    SnowfieldGoodsMerchant* merchant = kitchen->GetMerchant();
    snow.Tap(kBell);
    EXPECT_TRUE(merchant->IsCalled());
    ASSERT_EQ(snow.TeachStep(), 20) << "the merchant's arrival text passes with the tap";
    ASSERT_TRUE(snow.StepUntil([merchant] { return merchant->IsShown(); }, 1));
    snow.Tap(kWares[1]);
    ASSERT_EQ(snow.TeachStep(), 21) << "bought or not, the ware was tapped";
    EXPECT_FALSE(status->IsClockRunning());
    // This tap ends everything at once: the id falls back to -1, the pending key is cleared, the
    // bubble hides and the clock, still stopped at step 21, starts.
    snow.Tap(kMerchantClear);
    EXPECT_EQ(teach->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(kPie));
    EXPECT_FALSE(teach->GetInfoBg()->isVisible());
    EXPECT_TRUE(status->IsClockRunning());

    // The first bowl's rule went with the tutorial.
    ASSERT_GT(board->SliceCount(0), 0);
    ASSERT_TRUE(snow.PlateSlice(0, 1));
    EXPECT_EQ(bowls->GetPart(1, SnowfieldGoodsPanzi::kPartFirstSlice), 9);
}

// This tutorial counts from 100 and ends by itself with the second powder, without a closing tap.
// Its step is already 100 before the bubble shows.
TEST(SnowfieldTutorial, PotionTutorialTakesTheTwoPowdersInTheirOrder)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.StartPackageLevel(4), nullptr);
    TeachSnowfieldLayer* teach = snow.Teach();
    ASSERT_EQ(teach->GetTeachId(), kPotion);
    EXPECT_EQ(snow.TeachStep(), 100);
    ASSERT_TRUE(BubbleShows(snow));
    snow.Game().StepSeconds(1.0f);
    EXPECT_TRUE(snow.Status()->IsClockRunning()) << "this tutorial lets the level run";
    SnowfieldGoodsYaoping* bottles = snow.Kitchen()->GetYaoping();

    snow.Tap(kBottleStock);
    EXPECT_FALSE(bottles->HasBottleOnTable()) << "the first tap only reads the text";
    ASSERT_EQ(snow.TeachStep(), 101);
    snow.Tap(kBottleStock);
    ASSERT_TRUE(bottles->HasBottleOnTable());
    ASSERT_EQ(snow.TeachStep(), 102);
    for (int p : {2, 1})
        snow.Tap(kPowders[p]);
    EXPECT_EQ(bottles->PowderCount(), 0) << "only the first powder answers";
    snow.Tap(kPowders[0]);
    ASSERT_EQ(snow.TeachStep(), 103);
    // The third powder is tried again while the second is due. The count stays at 1, so the potion
    // that comes out as 5 holds just the first two powders.
    snow.Tap(kPowders[2]);
    EXPECT_EQ(bottles->PowderCount(), 1);
    snow.Tap(kPowders[1]);
    EXPECT_EQ(bottles->GetPotionId(), 5);
    EXPECT_EQ(teach->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(kPotion));
}

TEST(SnowfieldTutorial, DoneTutorialLeavesEveryStationFree)
{
    SnowfieldLevel snow;
    // The key has to be cleared before the level starts, since the start decides whether a
    // tutorial runs.
    TeachLayer::SetTeachPending(kPie, false);
    ASSERT_NE(snow.StartPackageLevel(1), nullptr);
    EXPECT_EQ(snow.Teach()->GetTeachId(), -1);
    // The tap comes 0.1 seconds after kServingStart, so a crust that fails to appear cannot be
    // blamed on the level's opening.
    snow.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    snow.Tap(kCrustPile);
    EXPECT_TRUE(snow.Kitchen()->GetMianbing()->HasCrust());
    EXPECT_FALSE(snow.Teach()->IsBubbleShown());
}

TEST(SnowfieldTutorial, TutorialWaitsWhileAStationItNeedsIsShort)
{
    // A row overrides one field of one goods entry, which leaves the level short of a single thing
    // the pie tutorial works with.
    struct Short { const char* what; int goods; const char* field; int value; };
    const Short kShort[] = {
        {"one apple slice place", 9, "Num", 1},
        {"no bowl place", 0, "Num", 0},
        {"no fireball", 2, "Num", 0},
    };
    for (const Short& s : kShort) {
        SCOPED_TRACE(s.what);
        // A new level for each row keeps the shortage of one row out of the next. SetGoods has to
        // come before the start, which is when the stations are judged.
        SnowfieldLevel snow;
        snow.SetGoods(s.goods, s.field, s.value);
        ASSERT_NE(snow.StartPackageLevel(1), nullptr);
        EXPECT_EQ(snow.Teach()->GetTeachId(), -1);
        EXPECT_TRUE(TeachLayer::IsTeachPending(kPie)) << "it shows on a later visit";
    }
    SnowfieldLevel snow;
    // With ClearLevel 10 goods 17 is still closed at level 4, so the potion tutorial must not
    // start there.
    snow.SetGoods(17, "ClearLevel", 10);
    ASSERT_NE(snow.StartPackageLevel(4), nullptr);
    EXPECT_EQ(snow.Teach()->GetTeachId(), -1) << "the second powder is missing";
}

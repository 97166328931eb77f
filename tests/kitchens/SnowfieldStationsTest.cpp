// The snowfield's stations on records a test sets: the cutting's stages on
// any cut count, a pie whose vessel is locked, counts kept to the art, what
// the trash charges, what an oven and a merchant refuse, and the lookups
// behind bowls and potions.

#include <array>

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/SnowfieldLevel.h"
#include "kitchens/SnowfieldPoints.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsCaomei.h"
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/SnowfieldGoodsShuGuo.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "level/GameStatus.h"
#include "support/TestLog.h"

namespace {

// Pie kinds are the fruit's bin plus 4, so apple from bin 1 is 5 and blueberry from bin 2 is 6.
constexpr int kAppleKind = 5;
constexpr int kBlueberryKind = 6;

// Taps on the board until the cut pie is gone; how many it took, -1 never.
int TapsToCut(SnowfieldLevel& snow)
{
    SnowfieldGoodsMianbing* board = snow.Kitchen()->GetMianbing();
    // Counting starts at 1, so the value returned is the number of taps made, including the one
    // that finished the cut.
    for (int taps = 1; taps <= 60; ++taps) {
        snow.Tap(kBoard);
        if (board->IsCutFinished()) {
            // A finished pie stays on the board for a moment. If it is still there after 0.6 s,
            // the cut counts as failed and -1 is returned.
            snow.Game().StepSeconds(0.6f);
            return board->HasTablePie() ? -1 : taps;
        }
    }
    return -1;
}

} // namespace

TEST(SnowfieldStations, CuttingEndsOnAnyCutCountAndTheNextPieCutsToo)
{
    // Cut count ("MakeTime" of goods 3) and the taps the four stages take.
    struct Cut { int count; int taps; };
    // Each of the four stages takes at least one tap, so counts below 4 still need 4, while 5 and
    // 8 need exactly as many taps as the count.
    const Cut kCuts[] = {{0, 4}, {1, 4}, {3, 4}, {5, 5}, {8, 8}};
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.count);
        // A new level for each row, since the record has to be written before the scene is built
        // and no slices may be left over from the row before.
        SnowfieldLevel snow;
        snow.SetGoods(3, "MakeTime", c.count);
        ASSERT_NE(snow.Start(3, {{17, 0, 0, 200, 0}}), nullptr);
        SnowfieldGoodsMianbing* board = snow.Kitchen()->GetMianbing();
        // Puts a baked pie straight on the board, so the test needs no crust, oven or fireball.
        board->AddTablePai(kAppleKind);
        EXPECT_EQ(TapsToCut(snow), c.taps);
        EXPECT_EQ(board->SliceCount(0), board->VesselNum(0));
        // The vessel is still full from the first pie, as no slice was taken. The cut must end all
        // the same and free the board.
        board->AddTablePai(kAppleKind);
        EXPECT_EQ(TapsToCut(snow), c.taps) << "the second pie";
    }
}

TEST(SnowfieldStations, PieOfAFruitWhoseVesselIsLockedIsSkipped)
{
    SnowfieldLevel snow;
    // The vessel now opens at level 30 and the test plays level 8, so it stays locked and has room
    // for 0 slices.
    snow.SetGoods(10, "ClearLevel", 30);
    ASSERT_NE(snow.Start(8, {{17, 0, 0, 200, 0}}), nullptr);
    SnowfieldGoodsMianbing* board = snow.Kitchen()->GetMianbing();
    ASSERT_EQ(board->VesselNum(1), 0);
    // Made before the pie is put down, so that the message logged during the cutting is caught.
    TestLog log;
    // Kind 6 belongs to vessel 1, as kind 5 belongs to vessel 0.
    board->AddTablePai(kBlueberryKind);
    // TapsToCut gives -1 when the pie stays, so a result above 0 shows that the locked vessel
    // didn't stop the cutting.
    ASSERT_GT(TapsToCut(snow), 0);
    EXPECT_TRUE(log.Contains("slice vessel 1 is locked"));
    EXPECT_EQ(board->SliceCount(1), 0);
    EXPECT_FALSE(board->HasTablePie()) << "the board is free for the next pie";
}

TEST(SnowfieldStations, CountsAreKeptToTheArt)
{
    SnowfieldLevel snow;
    // 99 is above every limit in the table below, so a station that took the number from its
    // record unchecked would fail.
    for (int goods : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        snow.SetGoods(goods, "Num", 99);
    // The level is high enough for the listed stations to be open; a locked one would show 0
    // instead of its limit.
    ASSERT_NE(snow.Start(20, {{1, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    struct Count { const char* what; int shown; int art; };
    const Count kCounts[] = {
        {"ovens", kitchen->GetOven()->GetNum(), 2},
        {"fireballs", kitchen->GetFireball()->GetStock()->GetNum(), 5},
        {"bowls", kitchen->GetPanzi()->GetNum(), 4},
        {"cheese", kitchen->GetCheeseFruits()->GetNum(0), 6},
        {"pumpkins", kitchen->GetCheeseFruits()->GetNum(3), 6},
        {"bottles", kitchen->GetYaoping()->GetNum(), 5},
        {"apple slices", kitchen->GetMianbing()->VesselNum(0), 8},
        {"pumpkin slices", kitchen->GetMianbing()->VesselNum(2), 8},
        {"tree fruits", kitchen->GetShuGuo()->GetNum(), 4},
    };
    for (const Count& c : kCounts)
        EXPECT_EQ(c.shown, c.art) << c.what;

    // A full tree grows no more, however often it is asked.
    SnowfieldGoodsShuGuo* tree = kitchen->GetShuGuo();
    // The call below means something only with every spot taken, so this is asserted first.
    for (int s = 0; s < SnowfieldGoodsShuGuo::kSpots; ++s)
        ASSERT_TRUE(tree->IsOccupied(s));
    // No spot is free, so the call has to return without placing a fruit. A search that kept
    // trying until it found a free one would hang here.
    tree->AutoShuguoCreate();
    EXPECT_TRUE(tree->IsOccupied(0));
}

TEST(SnowfieldStations, TrashChargesHalfTheHeldItemsPartsInRed)
{
    SnowfieldLevel snow;
    // Prices that sum to 7 for a bowl of one strawberry and two apple slices.
    snow.SetGoods(0, "GamePrice", 1);
    // The bowl counts 1, the strawberry 2 and each of the two slices 2, which makes 1 + 2 + 2 + 2
    // = 7. An odd sum shows how the half is rounded.
    snow.SetGoods(14, "GamePrice", 2);
    snow.SetGoods(9, "GamePrice", 2);
    snow.SetGoods(13, "GamePrice", 5);
    ASSERT_NE(snow.Start(5, {{1, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    GameStatus* status = snow.Status();
    // Money to charge against; the expected values below are all counted down from this 100.
    status->UpdataGameMoney(100);
    kitchen->GetMianbing()->AddTablePai(kAppleKind);
    ASSERT_GT(TapsToCut(snow), 0);
    ASSERT_TRUE(snow.SetOutBowls());
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    snow.DropOn(kStrawberry, kBowls[0]);
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(kitchen->GetCaomei()->GetBox()->getPosition(), engine::Vec2(383, 374)) << "the box is back at once";

    snow.Game().Drag(kBowls[0], kSnowTrash);
    EXPECT_EQ(status->GetEarnedMoney(), 100 - 3) << "7 / 2 truncated";
    EXPECT_FALSE(kitchen->GetPanzi()->IsPresent(0));
    engine::Label* charge = nullptr;
    // The charge has no accessor, so it is looked for among the children by type and text. Other
    // nodes fail the cast and are passed over.
    for (engine::Node* child : kitchen->GetBackTop()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            if (label->getString() == "/3")
                charge = label;
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->getLocalZOrder(), 200);
    EXPECT_EQ(charge->getColor().g, 0) << "the charge shows in red";

    // A crust costs half its price; bought cheese never goes in.
    snow.Tap(kCrustPile);
    snow.Game().Drag(kBoard, kSnowTrash);
    // Half of the crust's 5 is 2, on top of the 3 for the bowl. The halves are truncated
    // separately: 95 is left, not the 94 that half of 12 would give.
    EXPECT_EQ(status->GetEarnedMoney(), 100 - 3 - 2);
    const int cheese = kitchen->GetCheeseFruits()->GetStock(0);
    // Down, move and up are sent one by one because the lid has to be checked while the cheese is
    // held over the trash.
    snow.Game().TouchDown(kBins[0]);
    snow.Game().TouchMove(kSnowTrash);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    snow.Game().TouchUp(kSnowTrash);
    // The cheese has to fly back to its bin first, and only then is the stock compared.
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(kitchen->GetCheeseFruits()->GetStock(0), cheese);
    EXPECT_EQ(status->GetEarnedMoney(), 100 - 5);
}

TEST(SnowfieldStations, OvenRefusesWhatItCannotBake)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(3, {{17, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    SnowfieldGoodsOven* oven = kitchen->GetOven();
    // Level 3 opens one oven only. The second has a place in the layout but no sprite to touch.
    ASSERT_EQ(oven->GetNum(), 1);
    EXPECT_EQ(oven->GetTouchSprite(1), nullptr) << "the second oven is locked";

    // A crust with cheese only stays on the board.
    snow.Tap(kCrustPile);
    snow.DropOn(kBins[0], kBoard);
    ASSERT_TRUE(snow.Idle());
    snow.DropOn(kBoard, kOvens[0]);
    // The refused crust flies back, so the board is checked only once nothing is held.
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(oven->GetState(0), SnowfieldGoodsOven::kEmpty);
    EXPECT_TRUE(kitchen->GetMianbing()->HasCrust());

    // A fireball on an empty oven is not used up.
    KitchenChargeStock* fireballs = kitchen->GetFireball()->GetStock();
    ASSERT_TRUE(snow.StepUntil([fireballs] { return fireballs->PresentCount() > 0; }, 15));
    snow.DropOn(kFireballs, kOvens[0]);
    ASSERT_TRUE(snow.Idle());
    // The wait above ended with the first fireball, so 1 means it came back, while 0 would mean
    // the empty oven had used it up.
    EXPECT_EQ(fireballs->PresentCount(), 1);
    EXPECT_EQ(oven->GetState(0), SnowfieldGoodsOven::kEmpty);
}

TEST(SnowfieldStations, EachFireballOnTheMerchantDoublesHisNextWait)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(5, {{1, 0, 0, 300, 0}}), nullptr);
    SnowfieldGoodsMerchant* merchant = snow.Kitchen()->GetMerchant();
    const engine::Vec2 body(164, 475);
    // The delays expected after each hit. Every pass waits out the delay the pass before left, so
    // the second waits 2 s and the third 4 s.
    for (int delay : {2, 4, 8}) {
        SCOPED_TRACE(delay);
        // Read before the fireball changes it, because this visit still runs on the old delay.
        const int wait = merchant->GetArrivalDelay();
        ASSERT_TRUE(merchant->ClickSmallBell(kBell));
        EXPECT_FALSE(merchant->ClickSmallBell(kBell)) << "a second ring while he comes does nothing";
        // The extra 0.1 s takes the clock clearly past the delay, so rounding of the steps can't
        // leave him just short of arriving.
        snow.Game().StepSeconds(float(wait) + 0.1f);
        ASSERT_TRUE(merchant->IsShown());
        EXPECT_FALSE(merchant->IfTouchFireball(body, false)) << "only a release scares him";
        ASSERT_TRUE(merchant->IfTouchFireball(body, true));
        EXPECT_EQ(merchant->GetArrivalDelay(), delay);
        // He must be quite gone before the next pass, or its first ring would be refused like the
        // second ring above.
        ASSERT_TRUE(snow.StepUntil([merchant] { return !merchant->IsCalled(); }, 3));
    }
}

TEST(SnowfieldStations, BowlsAndPotionsAreLookedUpByWhatTheyHold)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(3, {{17, 0, 0, 200, 0}}), nullptr);
    SnowfieldGoodsPanzi* bowls = snow.Kitchen()->GetPanzi();
    struct Bowl { std::array<int, 5> content; int dish; };
    // The first number counts apple slices, and the 14 is the goods number of a topping. One to
    // three slices make a dish, but four slices or the topping alone match none and give -1.
    const Bowl kBowlsTable[] = {
        {{1, 0, 0, 0, 0}, 8},   {{1, 0, 0, 14, 0}, 9},  {{2, 0, 0, 0, 0}, 17},
        {{0, 0, 0, 14, 0}, -1}, {{4, 0, 0, 0, 0}, -1},  {{3, 0, 0, 0, 0}, 35},
    };
    for (const Bowl& b : kBowlsTable)
        EXPECT_EQ(bowls->DishOfContent(b.content), b.dish) << b.content[0] << b.content[1] << b.content[2];

    struct Potion { std::array<bool, 3> powders; int id; };
    // One flag for each powder, so the order they were added in plays no part. Single powders give
    // 2 to 4, pairs 5 to 7, and an empty bottle -1.
    const Potion kPotions[] = {
        {{true, false, false}, 2}, {{false, true, false}, 3}, {{false, false, true}, 4},
        {{true, true, false}, 5},  {{true, false, true}, 6},  {{false, true, true}, 7},
        {{false, false, false}, -1},
    };
    for (const Potion& p : kPotions)
        EXPECT_EQ(SnowfieldGoodsYaoping::PotionOf(p.powders), p.id);
}

TEST(SnowfieldStations, ClearingATutorialMarksItDone)
{
    SnowfieldLevel snow;
    // The package's own level is needed here, as the test is about the tutorial with id 12 that
    // comes with it.
    ASSERT_NE(snow.StartPackageLevel(1), nullptr);
    TeachSnowfieldLayer* teach = snow.Teach();
    ASSERT_EQ(teach->GetTeachId(), 12);
    teach->InitClearTeach();
    EXPECT_EQ(teach->GetTeachId(), -1);
    // Asked of the class and not of this layer, so it shows that the tutorial is marked as done
    // beyond the layer's own id going to -1.
    EXPECT_FALSE(TeachLayer::IsTeachPending(12));
    EXPECT_TRUE(teach->TeachShowStep(GameLayerSnowfield::kGateNone)) << "every station is free again";
}

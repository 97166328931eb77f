// The snowfield kitchen played by touches on the package's records, pictures
// and recipes: pies from the crust to the served bowl, potions, tree fruit,
// the merchant's wares and what a fireball does to him, refused purchases
// and a pie left to burn.

#include <gtest/gtest.h>

#include "data/DataReadGame.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/SnowfieldLevel.h"
#include "kitchens/SnowfieldPoints.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/SnowfieldGoodsShuGuo.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "support/EffectsPlayed.h"

namespace {

// Matches the lookup of bowl contents, where two apple slices and nothing else make dish 17.
constexpr int kTwoAppleSlices = 17;
// The potion made from powders 0 and 1 together.
constexpr int kFireSunPotion = 5;
constexpr int kTreeFruit = 1;
constexpr int kApple = 1;          // bin and vessel numbers
constexpr int kCheeseBin = 0;
constexpr int kRefused = 6;        // sound of a refused purchase
constexpr int kBought = 50;
constexpr int kBurnt = 22;

// What the merchant charges for a goods. It is read from the records at each call, so the expected
// amounts follow the data and not a number fixed here.
int Sell(int goods)
{
    DataReadGame data;
    data.ReadGoodsLevelData(4);
    return data.CurGoods(goods).Sell;
}

// The price the trash takes half of, a different field from the one the merchant's wares are sold
// by.
int Price(int goods)
{
    DataReadGame data;
    data.ReadGoodsLevelData(4);
    return data.CurGoods(goods).GamePrice;
}

} // namespace

TEST(SnowfieldScenario, PieIsFilledBakedCutPlatedAndServedThenASecondPieIsCut)
{
    SnowfieldLevel snow;
    // The late second customer keeps the level open for the second pie.
    ASSERT_NE(snow.Start(3, {{kTwoAppleSlices, 0, 0, 0, 0}, {kTwoAppleSlices, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    ASSERT_NE(kitchen, nullptr);
    // With a tutorial running, stations could be gated and the touches below refused, so the test
    // first makes sure there is none.
    ASSERT_EQ(kitchen->GetTeachId(), -1);
    GamePeople* customer = snow.WaitForCustomer(1, 10);
    ASSERT_NE(customer, nullptr);

    ASSERT_TRUE(snow.FillCrust(kApple));
    ASSERT_TRUE(snow.BakeInOven(0));
    SnowfieldGoodsOven* oven = kitchen->GetOven();
    EXPECT_NE(oven->GetSmoke(0), nullptr) << "a baked pie steams";
    ASSERT_TRUE(snow.CutOnBoard(0));
    SnowfieldGoodsMianbing* board = kitchen->GetMianbing();
    // Compared with the vessel's own size, so the check holds whatever number of slices the
    // records give.
    EXPECT_EQ(board->SliceCount(0), board->VesselNum(0)) << "one pie fills the whole vessel";
    EXPECT_EQ(oven->GetState(0), SnowfieldGoodsOven::kEmpty);
    EXPECT_EQ(oven->GetSmoke(0), nullptr) << "the smoke goes with the pie";
    ASSERT_TRUE(snow.StepUntil([oven] { return !oven->GetFireSprite(0)->isVisible(); }, 3))
        << "the fire goes out and stays out";

    ASSERT_TRUE(snow.SetOutBowls());
    // Vessel 0 holds the apple slices. Two of them in bowl 0 give the content that is looked up as
    // dish 17, the customer's order.
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    ASSERT_TRUE(snow.PlateSlice(0, 0));
    SnowfieldGoodsPanzi* bowls = kitchen->GetPanzi();
    ASSERT_EQ(bowls->GetDish(0), kTwoAppleSlices);
    snow.ServeTo(kBowls[0], customer);
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(bowls->IsPresent(0)) << "the served bowl is gone";
    // Collect gives -1 when no money appears and 0 when the tap brings nothing, so this one check
    // covers both failures.
    EXPECT_GT(snow.Collect(customer), 0);

    // The second pie is cut as the first: the board was cleared with it.
    ASSERT_TRUE(snow.FillCrust(kApple));
    ASSERT_TRUE(snow.BakeInOven(0));
    ASSERT_TRUE(snow.CutOnBoard(0));
    EXPECT_EQ(board->SliceCount(0), board->VesselNum(0));
}

TEST(SnowfieldScenario, PotionOfTwoPowdersIsServed)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(5, {{kFireSunPotion, 0, 0, 0, 0}}), nullptr);
    GamePeople* customer = snow.WaitForCustomer(1, 10);
    ASSERT_NE(customer, nullptr);
    SnowfieldGoodsYaoping* bottles = snow.Kitchen()->GetYaoping();
    // Taken before the tap, so the test doesn't depend on how many bottles the records give.
    const int stock = bottles->GetStock();

    snow.Tap(kBottleStock);
    ASSERT_TRUE(bottles->HasBottleOnTable());
    EXPECT_EQ(bottles->GetStock(), stock - 1);
    snow.Tap(kPowders[0]);
    snow.Tap(kPowders[0]);   // the same powder twice is refused
    snow.Tap(kPowders[1]);
    // Three taps leave two powders: 0 is added, the second 0 changes nothing, and 1 is added. That
    // pair is potion 5.
    EXPECT_EQ(bottles->PowderCount(), 2);
    ASSERT_EQ(bottles->GetPotionId(), kFireSunPotion);
    snow.ServeTo(kBottleTable, customer);
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(bottles->HasBottleOnTable());
}

TEST(SnowfieldScenario, TreeFruitIsServedAndAnotherGrows)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(2, {{kTreeFruit, 0, 0, 0, 0}}), nullptr);
    GamePeople* customer = snow.WaitForCustomer(1, 10);
    ASSERT_NE(customer, nullptr);
    SnowfieldGoodsShuGuo* tree = snow.Kitchen()->GetShuGuo();
    int ripe = -1;
    // The search runs over all spots without stopping, so with several ripe fruits the highest
    // numbered one is used. The -1 set before it marks that none is ripe yet.
    ASSERT_TRUE(snow.StepUntil(
        [&] {
            for (int s = 0; s < SnowfieldGoodsShuGuo::kSpots; ++s)
                if (tree->IsRipe(s))
                    ripe = s;
            return ripe != -1;
        },
        30));

    // Let go beside the customer, it flies back still ripe.
    snow.DropOn(kTreeSpots[ripe], kSnowNowhere);
    // The fruit must be back on its spot before it can be picked up again for the customer below.
    ASSERT_TRUE(snow.Idle());
    EXPECT_TRUE(tree->IsRipe(ripe));
    snow.ServeTo(kTreeSpots[ripe], customer);
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(tree->IsRipe(ripe));
    // Serving frees one spot, and a spot counts as occupied while its fruit is still growing. The
    // total therefore equals the tree's number again only if a new fruit has started without any
    // further step.
    int growing = 0;
    for (int s = 0; s < SnowfieldGoodsShuGuo::kSpots; ++s)
        growing += tree->IsOccupied(s) ? 1 : 0;
    EXPECT_EQ(growing, tree->GetNum()) << "a new fruit starts at once";
}

TEST(SnowfieldScenario, MerchantSellsAWareAndFleesAFireballLeavingWaresFree)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(15, {{kTreeFruit, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    SnowfieldGoodsCheeseFruits* bins = kitchen->GetCheeseFruits();
    SnowfieldGoodsMerchant* merchant = kitchen->GetMerchant();
    GameStatus* status = snow.Status();

    // Two cheeses onto crusts leave the cheese bin two short.
    const int full = bins->GetNum(kCheeseBin);
    snow.Tap(kCrustPile);
    snow.DropOn(kBins[kCheeseBin], kBoard);
    ASSERT_TRUE(snow.Idle());
    // Clears the first crust away so that the next tap can lay a fresh one, which takes a second
    // cheese.
    kitchen->GetMianbing()->DeleteTableMianbing();
    snow.Tap(kCrustPile);
    snow.DropOn(kBins[kCheeseBin], kBoard);
    ASSERT_TRUE(snow.Idle());
    ASSERT_EQ(bins->GetStock(kCheeseBin), full - 2);

    // The call adds to the earned money, which is still 0 here, so the sums below start from 100.
    status->UpdataGameMoney(100);
    snow.Tap(kBell);
    // Called turns true with the ring, while shown turns true only after his arrival delay, so the
    // two are checked apart.
    ASSERT_TRUE(merchant->IsCalled());
    ASSERT_TRUE(snow.StepUntil([merchant] { return merchant->IsShown(); }, 1));
    // The count of sounds played is compared before and after, so earlier purchases or other tests
    // can't upset the check.
    const int bought = EffectsPlayed(kBought);
    snow.Tap(kWares[0]);
    EXPECT_EQ(bins->GetStock(kCheeseBin), full - 1);
    EXPECT_EQ(status->GetEarnedMoney(), 100 - Sell(4));
    EXPECT_EQ(EffectsPlayed(kBought), bought + 1);
    EXPECT_FALSE(snow.Kitchen()->IsMoveBusy()) << "a purchase is a tap";

    // While he stands at the counter the tree is out of reach (touched
    // where none of his wares is).
    SnowfieldGoodsShuGuo* tree = kitchen->GetShuGuo();
    ASSERT_TRUE(snow.StepUntil([tree] { return tree->IsRipe(0) || tree->IsRipe(1) || tree->IsRipe(2) || tree->IsRipe(3); }, 20));
    const engine::Vec2 besideWares[SnowfieldGoodsShuGuo::kSpots] = {{294, 565}, {205, 608}, {190, 525}, {160, 440}};
    for (int s = 0; s < SnowfieldGoodsShuGuo::kSpots; ++s) {
        // The touch is split in two because busy has to be read while the finger is down; after
        // the release nothing would be held in either case.
        snow.Game().TouchDown(besideWares[s]);
        EXPECT_FALSE(kitchen->IsMoveBusy()) << "spot " << s;
        snow.Game().TouchUp(besideWares[s]);
    }
    // Proves the tree was refused because of him: had he left during the loop, the checks above
    // would have tested something else.
    ASSERT_TRUE(merchant->IsShown());
    EXPECT_EQ(status->GetEarnedMoney(), 100 - Sell(4)) << "nothing else was bought";

    // A fireball on him: he runs, leaves a cheese for free, and the next
    // visit waits 2 s.
    KitchenChargeStock* fireballs = kitchen->GetFireball()->GetStock();
    // Only the first fireball is waited for, which is why the stock must be back at 0 once it has
    // been thrown.
    ASSERT_TRUE(snow.StepUntil([fireballs] { return fireballs->PresentCount() > 0; }, 15));
    const int money = status->GetEarnedMoney();
    snow.DropOn(kFireballs, kMerchantBody);
    EXPECT_FALSE(merchant->IsShown());
    EXPECT_EQ(merchant->GetArrivalDelay(), 2);
    // The purchase brought the bin to one short of full, and the cheese he leaves fills that last
    // place.
    EXPECT_EQ(bins->GetStock(kCheeseBin), full);
    EXPECT_EQ(status->GetEarnedMoney(), money) << "his wares were free";
    EXPECT_EQ(fireballs->PresentCount(), 0) << "the fireball is used up";
    // He still counts as called while he runs off, and a ring during that time does nothing. The
    // bell below works only after this wait.
    ASSERT_TRUE(snow.StepUntil([merchant] { return !merchant->IsCalled(); }, 3));
    EXPECT_EQ(merchant->GetMerchantNode(), nullptr);

    snow.Tap(kBell);
    // The delay is now 2 s. After 1.5 s he must still be away, and the further second allowed
    // below reaches 2.5 s, so his arrival has to fall in between.
    snow.Game().StepSeconds(1.5f);
    EXPECT_FALSE(merchant->IsShown()) << "he takes longer to come back";
    EXPECT_TRUE(snow.StepUntil([merchant] { return merchant->IsShown(); }, 1));
}

TEST(SnowfieldScenario, PurchaseIsRefusedOneCoinShortAndWithAFullBin)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(15, {{kTreeFruit, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    SnowfieldGoodsCheeseFruits* bins = kitchen->GetCheeseFruits();
    GameStatus* status = snow.Status();
    // Using one cheese makes room in the bin. With a full bin the first refusal could come from
    // the bin and not from the missing coin.
    snow.Tap(kCrustPile);
    snow.DropOn(kBins[kCheeseBin], kBoard);
    ASSERT_TRUE(snow.Idle());
    const int stock = bins->GetStock(kCheeseBin);
    ASSERT_LT(stock, bins->GetNum(kCheeseBin));

    // One coin less than the ware costs: at a price of 10 the player would have 9.
    status->UpdataGameMoney(Sell(4) - 1);
    snow.Tap(kBell);
    ASSERT_TRUE(snow.StepUntil([kitchen] { return kitchen->GetMerchant()->IsShown(); }, 1));
    const int refused = EffectsPlayed(kRefused);
    snow.Tap(kWares[0]);
    EXPECT_EQ(EffectsPlayed(kRefused), refused + 1);
    EXPECT_EQ(bins->GetStock(kCheeseBin), stock);
    EXPECT_EQ(status->GetEarnedMoney(), Sell(4) - 1);

    // With the money, the full apple bin still refuses.
    status->UpdataGameMoney(1);
    ASSERT_EQ(bins->GetStock(kApple), bins->GetNum(kApple));
    snow.Tap(kWares[1]);
    EXPECT_EQ(EffectsPlayed(kRefused), refused + 2);
    // The refused apple took nothing, so exactly the price of one cheese is left for the last
    // purchase, which brings the money to 0.
    EXPECT_EQ(status->GetEarnedMoney(), Sell(4));
    // Exactly the price buys.
    snow.Tap(kWares[0]);
    EXPECT_EQ(bins->GetStock(kCheeseBin), stock + 1);
    EXPECT_EQ(status->GetEarnedMoney(), 0);
}

TEST(SnowfieldScenario, PieLeftInTheOvenBurnsAndGoesToTheTrash)
{
    SnowfieldLevel snow;
    ASSERT_NE(snow.Start(3, {{kTwoAppleSlices, 0, 0, 200, 0}}), nullptr);
    GameLayerSnowfield* kitchen = snow.Kitchen();
    SnowfieldGoodsOven* oven = kitchen->GetOven();
    ASSERT_TRUE(snow.FillCrust(kApple));
    ASSERT_TRUE(snow.BakeInOven(0));
    // Read before any time passes, so the burning that follows must add exactly one sound.
    const int burnt = EffectsPlayed(kBurnt);
    DataReadGame data;
    data.ReadGoodsLevelData(4);
    // The number of counts a done pie lasts in the oven, held in the record of goods 1.
    const int badTime = data.CurGoods(1).BadTime;

    // Taken out and put back, the done pie keeps its count and its smoke.
    snow.Game().StepSeconds(2.0f);
    // Compared again after the pie has been out and back: a restarted count would be lower, and a
    // pie taken for a new one would no longer be done.
    const int counted = oven->GetBurnCounter(0);
    snow.DropOn(kOvens[0], kSnowNowhere);
    ASSERT_TRUE(snow.Idle());
    EXPECT_EQ(oven->GetState(0), SnowfieldGoodsOven::kDone);
    EXPECT_EQ(oven->GetBurnCounter(0), counted);
    EXPECT_TRUE(oven->GetSmoke(0)->isVisible());

    // Part of the time has already run, so the full burn time and 2 s more leaves a margin without
    // hiding a pie that never burns.
    ASSERT_TRUE(snow.StepUntil([oven] { return oven->GetState(0) == SnowfieldGoodsOven::kBurnt; }, float(badTime + 2)));
    EXPECT_EQ(EffectsPlayed(kBurnt), burnt + 1);
    EXPECT_EQ(oven->GetBurnCounter(0), badTime);

    // A burnt pie does not go on the board; in the trash it costs half a crust.
    snow.DropOn(kOvens[0], kBoard);
    ASSERT_TRUE(snow.Idle());
    EXPECT_FALSE(kitchen->GetMianbing()->HasTablePie());
    // Gives the player money to lose, so that the charge shows up whole in the difference.
    snow.Status()->UpdataGameMoney(50);
    const int before = snow.Status()->GetEarnedMoney();
    // Drag takes the finger itself to the trash, without the shift for the held item that DropOn
    // makes.
    snow.Game().Drag(kOvens[0], kSnowTrash);
    EXPECT_EQ(oven->GetState(0), SnowfieldGoodsOven::kEmpty);
    // Whole-number division drops the odd coin: a crust priced 5 would cost 2.
    EXPECT_EQ(snow.Status()->GetEarnedMoney(), before - Price(13) / 2);
    EXPECT_EQ(oven->GetSmoke(0), nullptr);
}

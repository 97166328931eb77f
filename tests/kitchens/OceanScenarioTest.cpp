/*
 * Plays levels of map 3 by touch, from the rod and the board over the plates to the customer or
 * the trash can, and checks the states, counts and money this leaves. A test first sets its prices
 * and times, then calls Start, which writes them and builds the level, and from then on taps,
 * drags and lets time pass. OceanScenario adds to the driver short ways to the stations and longer
 * sequences, such as a catch cut on the board. Where a time matters, the clock is stepped to just
 * before and just after the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataReadGame.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/OceanLevelDriver.h"
#include "kitchens/OceanPoints.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/OceanGoodsAnBan.h"
#include "kitchens/ocean/OceanGoodsDrinks.h"
#include "kitchens/ocean/OceanGoodsFashu.h"
#include "kitchens/ocean/OceanGoodsPanzi.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/EffectsPlayed.h"

using namespace ocean;

namespace {

// Map-3 goods.
enum Goods { kFishRodGoods = 0, kOctopusRodGoods = 1, kFishTroughGoods = 2, kOctopusTroughGoods = 3,
             kBoardGoods = 4, kFlameGoods = 5, kFrostGoods = 6, kPlateGoods = 7, kDrinksGoods = 8, kFish = 9,
             kOctopus = 10, kCoconutGoods = 11, kSauceGoods = 12, kDrink = 13, kWheatGoods = 14 };

// Where the one food on the board lies.
const engine::Vec2 kBoardFood{527, 267};

// The accessors go through Level() and Ocean() without a null check, so they may be called only
// after Start has returned a level; the tests assert on that first.
class OceanScenario : public OceanLevelDriver
{
public:
    GameStatus* Status() const { return Level()->GetGameStatus(); }
    OceanGoodsPanzi* Plates() const { return Ocean()->GetPanzi(); }
    OceanGoodsYuGan* Rod() const { return Ocean()->GetYuGan(); }
    OceanGoodsAnBan* Board() const { return Ocean()->GetAnBan(); }

    // The price goes to all four upgrade levels of the goods and has to be set before Start. There
    // is one edit per goods: a later EditGoods for the same goods replaces this one instead of
    // adding to it. The lambda holds price by value because it runs only when Start writes the
    // records.
    void SetPrice(int goods, int price)
    {
        EditGoods(goods, [price](GoodsLevelRecord& r) { r.GamePrice = price; });
    }

    // Waits until this customer is seated and waiting.
    GamePeople* Await(int dish)
    {
        StepUntil([this, dish] { return Waiting(dish) != nullptr; }, 20);
        return Waiting(dish);
    }

    // Taps the money the customer left and returns what the level earned by it.
    int Collect(GamePeople* people) { return fixture.CollectMoney(Level(), people); }

    // A catch of the rod in use on the board, cut there.
    void CutOnBoard(const engine::Vec2& trough)
    {
        // An ASSERT that fails in a helper leaves only the helper, and the calling test goes on.
        // When all hold, the board has one finished, cut food and the knife is free again.
        ASSERT_TRUE(CatchOne());
        DropOn(trough, kBoard);
        ASSERT_EQ(Board()->GetFoodCount(), 1);
        DropOn(kKnife, kBoard);
        ASSERT_TRUE(Board()->IsCutting());
        ASSERT_TRUE(StepUntil([this] { return !Board()->IsCutting(); }, 10));
    }

    void AwaitFlame()
    {
        KitchenChargeStock* flames = Ocean()->GetFashu()->GetFlames();
        ASSERT_NE(flames, nullptr);
        ASSERT_TRUE(StepUntil([flames] { return flames->PresentCount() > 0; }, 15));
    }

    // The rod that is not in use, by its button; true once the change is over.
    bool ChangeRod()
    {
        // The object behind Rod() handles both rods, so its input flag tells when the change is
        // over; IsFishRodActive tells which of the two is in use.
        Game().Tap(kRodChange);
        OceanGoodsYuGan* rod = Rod();
        return StepUntil([rod] { return rod->IsRodInputEnabled(); }, 2);
    }

    // Lets go of what is picked up at from over the trash can.
    void Trash(const engine::Vec2& from) { Game().Drag(from, kTrash); }

    // Charges labels floating on the foreground.
    std::vector<std::string> ChargeLabels() const
    {
        std::vector<std::string> shown;
        // Labels are told from the other nodes by z order 200. They come in child order, and the
        // trash test takes the last as the newest.
        for (engine::Node* child : Ocean()->GetForeground()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                if (label->getLocalZOrder() == 200)
                    shown.push_back(label->getString());
        return shown;
    }
};

} // namespace

TEST(OceanScenario, FishCaughtCutPlatedWithCoconutSauceAndFlameIsServed)
{
    OceanScenario ocean;
    // Dish 35: a flamed cut fish with coconut and sauce.
    ASSERT_NE(ocean.Start(12, {{35, 0, 0, 0, 0}, {35, 0, 0, 200, 0}}), nullptr);
    ASSERT_EQ(ocean.Ocean()->GetTeachId(), -1);
    GamePeople* customer = ocean.Await(35);
    ASSERT_NE(customer, nullptr);

    ocean.CutOnBoard(kFishTrough);
    EXPECT_EQ(ocean.Rod()->FishCount(), 0) << "the fish went to the board";
    EXPECT_EQ(ocean.Board()->GetState(0), OceanGoodsAnBan::kCutFish);
    EXPECT_TRUE(ocean.Board()->GetKnifeRest()->isVisible()) << "the knife is back at rest";

    ocean.Game().Tap(kPlatePile);
    ASSERT_TRUE(ocean.Plates()->IsPlatePresent(0));
    ocean.DropOn(kBoardFood, kPlates[0]);
    ocean.DropOn(kCoconut, kPlates[0]);
    ocean.DropOn(kSauce, kPlates[0]);
    EXPECT_EQ(ocean.Board()->GetFoodCount(), 0);
    // The main food comes first, then coconut and sauce by their goods numbers 11 and 12. The
    // flame changes only the first value, from 2 to 8, and with it the dish from 33 to the ordered
    // 35.
    EXPECT_EQ(ocean.Plates()->GetContents(0), (OceanGoodsPanzi::Contents{2, 11, 12}));
    EXPECT_EQ(ocean.Plates()->DishOf(ocean.Plates()->GetContents(0)), 33) << "a cut fish with both, not yet hot";

    ocean.AwaitFlame();
    KitchenChargeStock* flames = ocean.Ocean()->GetFashu()->GetFlames();
    // Counted just before the drop, so a charge that came in during the wait above can't blur the
    // count after the use.
    const int charges = flames->PresentCount();
    ocean.DropOn(kFlames, kPlates[0]);
    ASSERT_EQ(ocean.Plates()->GetContents(0), (OceanGoodsPanzi::Contents{8, 11, 12}));
    EXPECT_EQ(flames->PresentCount(), charges - 1) << "the flame is used up";
    EXPECT_TRUE(flames->IsRefillRunning());
    ocean.Game().StepSeconds(0.3f);

    const int price = ocean.Level()->CountFoodPrice(35);
    EXPECT_GT(price, 0);
    ocean.DropOnCustomer(kPlates[0], customer);
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(ocean.Plates()->IsPlatePresent(0));
    // At least the price, because a tip may come on top.
    EXPECT_GE(ocean.Collect(customer), price);
}

TEST(OceanScenario, OctopusAfterARodChangeIsPricedAsOctopusToPayAndToThrowAway)
{
    OceanScenario ocean;
    // Prices far apart, so that the payment shows which was counted.
    ocean.SetPrice(kFish, 10);
    ocean.SetPrice(kOctopus, 40);
    ASSERT_NE(ocean.Start(9, {{7, 0, 0, 0, 0}, {7, 0, 0, 200, 0}}), nullptr);
    GamePeople* customer = ocean.Await(7);
    ASSERT_NE(customer, nullptr);

    ASSERT_TRUE(ocean.Rod()->IsFishRodActive());
    ASSERT_NE(ocean.Rod()->GetTabButton(), nullptr) << "both rods are open";
    ASSERT_TRUE(ocean.ChangeRod());
    EXPECT_FALSE(ocean.Rod()->IsFishRodActive());
    ASSERT_TRUE(ocean.CatchOne());
    EXPECT_EQ(ocean.Rod()->OctopusCount(), 1);
    EXPECT_EQ(ocean.Rod()->FishCount(), 0);

    // One tap lays out more than one plate: place 1 is used further down without another tap.
    ocean.Game().Tap(kPlatePile);
    ocean.DropOn(kOctopusTrough, kPlates[0]);
    ASSERT_EQ(ocean.Plates()->GetContents(0), (OceanGoodsPanzi::Contents{3, -1, -1}));
    EXPECT_EQ(ocean.Level()->CountFoodPrice(7), 40);
    ocean.DropOnCustomer(kPlates[0], customer);
    ASSERT_FALSE(customer->IsWaiting());
    const int paid = ocean.Collect(customer);
    EXPECT_GE(paid, 40) << "priced as fish it would be 10 and its tip";

    // The same plate into the trash costs half the octopus.
    ASSERT_TRUE(ocean.CatchOne());
    ocean.DropOn(kOctopusTrough, kPlates[1]);
    ASSERT_EQ(ocean.Plates()->GetContents(1)[0], 3);
    // The payment of 40 or more is in by now, so half of 40 can be taken in full: the money drops
    // by 20 without meeting its floor of zero.
    const int before = ocean.Status()->GetEarnedMoney();
    ocean.Trash(kPlates[1]);
    EXPECT_FALSE(ocean.Plates()->IsPlatePresent(1));
    EXPECT_EQ(ocean.Status()->GetEarnedMoney(), before - 20);
    EXPECT_EQ(ocean.ChargeLabels(), std::vector<std::string>{"/20"});
}

TEST(OceanScenario, ABiteGetsAwayAfterItsTimeUnlessTheDishTutorialIsStillToCome)
{
    for (const bool tutorialPending : {false, true}) {
        SCOPED_TRACE(tutorialPending);
        OceanScenario ocean;
        ocean.EditGoods(kFishRodGoods, [](GoodsLevelRecord& r) {
            r.MakeTime = 3;
            r.BadTime = 2;
        });
        // The rod reads the dish tutorial's key when the kitchen is built.
        ocean.beforeLevel = [tutorialPending] { TeachLayer::SetTeachPending(8, tutorialPending); };
        // Start runs beforeLevel after ReachLevel. For level 2 that has just marked tutorial 8 as
        // done, so a value set before Start would be overwritten.
        ASSERT_NE(ocean.Start(2, {{1, 0, 0, 200, 0}}), nullptr);
        OceanGoodsYuGan* rod = ocean.Rod();
        // The cast starts at 0 s. With MakeTime 3 and BadTime 2 the bite comes at 3 s and ends at
        // 3 + 2 + 1 = 6 s. The steps look at 2.9, 3.1, 5.9 and 6.2 s, on both sides of each
        // change.
        ocean.Game().Tap(kRod);
        ASSERT_EQ(rod->GetRodState(), OceanGoodsYuGan::kCast);
        ocean.Game().StepSeconds(2.9f);
        EXPECT_EQ(rod->GetRodState(), OceanGoodsYuGan::kCast);
        ocean.Game().StepSeconds(0.2f);
        ASSERT_EQ(rod->GetRodState(), OceanGoodsYuGan::kBite) << "3 s after the cast";
        ocean.Game().StepSeconds(2.8f);
        EXPECT_EQ(rod->GetRodState(), OceanGoodsYuGan::kBite);
        ocean.Game().StepSeconds(0.3f);
        EXPECT_EQ(rod->GetRodState(), tutorialPending ? OceanGoodsYuGan::kBite : OceanGoodsYuGan::kIdle)
            << "BadTime + 1 s after the bite";
        EXPECT_EQ(rod->FishCount(), 0);
        if (!tutorialPending)
            continue;
        ocean.Game().StepSeconds(20);
        ASSERT_EQ(rod->GetRodState(), OceanGoodsYuGan::kBite) << "nothing gets away before the first catch";
        ocean.Game().Tap(kRod);
        ocean.Game().StepSeconds(0.8f);
        EXPECT_EQ(rod->FishCount(), 1);
        // A tap before the rod takes input again would be lost, and the idle check below would
        // then pass without any bite.
        ASSERT_TRUE(ocean.StepUntil([rod] { return rod->IsRodInputEnabled(); }, 1));
        ocean.Game().Tap(kRod);
        // 6.2 s cover the 3 s to the bite and the 3 s until it gets away.
        ocean.Game().StepSeconds(6.2f);
        EXPECT_EQ(rod->GetRodState(), OceanGoodsYuGan::kIdle) << "from the first catch on bites get away";
    }
}

TEST(OceanScenario, AFullTroughLosesTheCatchThatStillCountsForTheTask)
{
    OceanScenario ocean;
    ASSERT_NE(ocean.Start(2, {{1, 0, 0, 200, 0}}), nullptr);
    OceanGoodsYuGan* rod = ocean.Rod();
    ASSERT_EQ(rod->GetFishNum(), 2) << "the first level of the trough holds two";
    // CatchOne returns true for a lost catch too, since it only waits for the bite, so the third
    // one passes here and shows as lost in the count of 2.
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(ocean.CatchOne()) << "catch " << n;
    EXPECT_EQ(rod->FishCount(), 2);
    EXPECT_TRUE(rod->IsFishInSlot(0) && rod->IsFishInSlot(1));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("Sava_Task_Scene_Plan_3_2", 0), 3)
        << "the fish task counts every catch";
    EXPECT_EQ(EffectsPlayed(20), 2) << "only a landing catch plays its sound";

    // A touch anywhere on the trough takes its lowest fish; put back it returns there.
    ocean.Game().Drag(kFishTrough + engine::Vec2(40, 30), kNowhere);
    // Once home, fish 0 must have its position, z order and scale back, whatever the drag changed;
    // fish 1 was not picked up and keeps its scale.
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_TRUE(rod->GetFishSprite(0)->getPosition().equals(OceanGoodsYuGan::FishPoint(0)));
    EXPECT_EQ(rod->GetFishSprite(0)->getLocalZOrder(), 15);
    EXPECT_FLOAT_EQ(rod->GetFishSprite(0)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(rod->GetFishSprite(1)->getScaleX(), 1.0f);
}

TEST(OceanScenario, AFrostChargeFreezesACustomerAndTheShelfRefills)
{
    OceanScenario ocean;
    ocean.EditGoods(kFrostGoods, [](GoodsLevelRecord& r) { r.MakeTime = 4; });
    ASSERT_NE(ocean.Start(6, {{1, 0, 0, 0, 0}, {1, 0, 0, 200, 0}}), nullptr);
    GamePeople* customer = ocean.Await(1);
    ASSERT_NE(customer, nullptr);
    KitchenChargeStock* frosts = ocean.Ocean()->GetFashu()->GetFrosts();
    ASSERT_NE(frosts, nullptr);
    // Both places are full before the use, so the later counts 2, 1, 2 show the return, the use
    // and the refill.
    ASSERT_TRUE(ocean.StepUntil([frosts] { return frosts->PresentCount() == 2; }, 10));

    // Over a customer a held frost is the freeze, never a dish.
    ocean.Game().TouchDown(kFrosts);
    ASSERT_TRUE(ocean.Ocean()->GetDragFlag(GameLayerOcean::kDragFrost));
    EXPECT_EQ(ocean.Ocean()->GetMoveFoodID(), KitchenLayer::FROZEN_ITEM_ID);
    EXPECT_EQ(frosts->GetHeld(), 1) << "the highest charge first";
    ocean.Game().TouchUp(kNowhere);
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_EQ(frosts->PresentCount(), 2) << "flown home, not used";

    ocean.DropOnCustomer(kFrosts, customer);
    ocean.Game().StepSeconds(0.2f);
    EXPECT_TRUE(customer->IsFrozen());
    EXPECT_TRUE(customer->IsWaiting());
    EXPECT_EQ(frosts->PresentCount(), 1);
    EXPECT_FALSE(ocean.Ocean()->IsMoveBusy());
    // 0.2 + 3.9 = 4.1 s after the drop, just past the MakeTime of 4.
    ocean.Game().StepSeconds(3.9f);
    EXPECT_EQ(frosts->PresentCount(), 2) << "one refill later";
}

TEST(OceanScenario, ADrinkIsPouredMadeHotAndServed)
{
    OceanScenario ocean;
    ocean.EditGoods(kDrinksGoods, [](GoodsLevelRecord& r) { r.MakeTime = 6; });
    ocean.EditGoods(kFlameGoods, [](GoodsLevelRecord& r) { r.MakeTime = 2; });
    // With a flame made every 2 s one is on the shelf by the time the cup is full near 9.5 s, so
    // the test drops it without AwaitFlame.
    ASSERT_NE(ocean.Start(5, {{3, 0, 0, 0, 0}, {3, 0, 0, 200, 0}}), nullptr);
    OceanGoodsDrinks* drinks = ocean.Ocean()->GetDrinks();
    ASSERT_EQ(drinks->GetNum(), 1);
    // Built 3.6 s ago: pouring since 3.5 s, full 6 s later.
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPouring);
    // StepTo counts from the building of the level, so the 3.6 s that Start has stepped are
    // included; 9.4 and 9.6 lie on either side of 9.5 s.
    ocean.StepTo(9.4f);
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPouring);
    ocean.StepTo(9.6f);
    ASSERT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPlain);

    ocean.DropOn(kFlames, kCups[0]);
    ASSERT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kHot);
    // Dropped nowhere, it flies back to its place and stays hot.
    ocean.Game().TouchDown(kCups[0]);
    EXPECT_EQ(ocean.Ocean()->GetMoveFoodID(), 3);
    ocean.Game().TouchUp(kNowhere);
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kHot);
    EXPECT_TRUE(drinks->GetCup(0)->getPosition().equals(OceanGoodsDrinks::CupPoint(0)));

    GamePeople* customer = ocean.Await(3);
    ASSERT_NE(customer, nullptr);
    ocean.DropOnCustomer(kCups[0], customer);
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPouring) << "served, the cup pours again at once";
    EXPECT_GE(ocean.Collect(customer), ocean.Level()->CountFoodPrice(3));
}

TEST(OceanScenario, TheTrashChargesHalfThePartsOfWhatItTakes)
{
    OceanScenario ocean;
    // Prices that tell each part apart.
    const int kPrices[][2] = {{kFish, 10}, {kOctopus, 14}, {kCoconutGoods, 6}, {kSauceGoods, 8}, {kDrink, 12},
                              {kWheatGoods, 4}};
    for (const auto& [goods, price] : kPrices)
        ocean.SetPrice(goods, price);
    ocean.EditGoods(kFlameGoods, [](GoodsLevelRecord& r) { r.MakeTime = 2; });
    ASSERT_NE(ocean.Start(12, {{1, 0, 0, 200, 0}}), nullptr);
    GameStatus* status = ocean.Status();
    // Money to lose: the level's money never goes below nothing.
    status->UpdataGameMoney(200);
    ocean.Game().StepSeconds(1);
    // Throws away what is picked up at from and gives the money lost as a positive number; wheat
    // at price 4 gives 2. The money is read right before and right after the drag, which keeps
    // other changes out.
    auto charged = [&](const engine::Vec2& from) {
        const int before = status->GetEarnedMoney();
        ocean.Trash(from);
        return before - status->GetEarnedMoney();
    };

    EXPECT_EQ(charged(kWheat), 2);
    EXPECT_EQ(charged(kCoconut), 3);
    EXPECT_EQ(charged(kSauce), 4);
    ASSERT_TRUE(ocean.StepUntil([&] { return ocean.Ocean()->GetDrinks()->GetCupState(0) == 2; }, 10));
    EXPECT_EQ(charged(kCups[0]), 6);
    EXPECT_EQ(ocean.Ocean()->GetDrinks()->GetCupState(0), OceanGoodsDrinks::kPouring) << "it pours again";
    ASSERT_TRUE(ocean.CatchOne());
    EXPECT_EQ(charged(kFishTrough), 5);
    EXPECT_EQ(ocean.Rod()->FishCount(), 0);

    // A cut octopus with coconut and sauce: half of 14 + 6 + 8.
    ASSERT_TRUE(ocean.ChangeRod());
    ocean.CutOnBoard(kOctopusTrough);
    ocean.Game().Tap(kPlatePile);
    ocean.DropOn(kBoardFood, kPlates[0]);
    ocean.DropOn(kCoconut, kPlates[0]);
    ocean.DropOn(kSauce, kPlates[0]);
    ASSERT_EQ(ocean.Plates()->GetContents(0), (OceanGoodsPanzi::Contents{4, 11, 12}));
    // 28 / 2 = 14; cutting the octopus adds nothing to the charge.
    EXPECT_EQ(charged(kPlates[0]), 14);
    // An empty plate costs nothing.
    EXPECT_EQ(charged(kPlates[1]), 0);

    // A flame costs nothing and is gone.
    ocean.AwaitFlame();
    KitchenChargeStock* flames = ocean.Ocean()->GetFashu()->GetFlames();
    const int charges = flames->PresentCount();
    EXPECT_EQ(charged(kFlames), 0);
    EXPECT_EQ(flames->PresentCount(), charges - 1);
    // Labels of earlier throws may still be floating, so only the last one is compared.
    const std::vector<std::string> labels = ocean.ChargeLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), "/0");
}

TEST(OceanScenario, TheTrashWeighsTheKnifeAndGivesItBack)
{
    OceanScenario ocean;
    ASSERT_NE(ocean.Start(2, {{1, 0, 0, 200, 0}}), nullptr);
    OceanGoodsAnBan* board = ocean.Board();
    const int before = ocean.Status()->GetEarnedMoney();
    const int sounds = EffectsPlayed(25);
    // Touch down, move and up are sent one by one, as a single drag would leave no moment to look
    // at the held knife and the lid.
    ocean.Game().TouchDown(kKnife);
    ASSERT_TRUE(board->IsKnifeHeld());
    EXPECT_FALSE(board->GetKnifeRest()->isVisible());
    ocean.Game().TouchMove(kTrash);
    EXPECT_FALSE(ocean.Ocean()->IsTrashLidOpen()) << "the lid stays shut for the knife";
    ocean.Game().TouchUp(kTrash);
    EXPECT_EQ(EffectsPlayed(25), sounds + 1);
    EXPECT_EQ(ocean.ChargeLabels(), std::vector<std::string>{"/0"});
    EXPECT_EQ(ocean.Status()->GetEarnedMoney(), before);
    // The knife flies home from the can; its resting picture and its flag are checked once that is
    // over.
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_TRUE(board->GetKnifeRest()->isVisible()) << "back at rest";
    EXPECT_FALSE(board->GetKnifeDragSprite()->isVisible());
    EXPECT_FALSE(board->IsKnifeHeld());
    // The drag picture's own resting point, a little off the centre of the hit box, kKnife at 426,
    // 195.
    EXPECT_TRUE(board->GetKnifeDragSprite()->getPosition().equals(engine::Vec2(432, 193)));
}

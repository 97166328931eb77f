/*
 * Plays the city kitchen from start to result through touches sent by CityLevelDriver, then checks
 * what the player gains or loses: plates, dishes, money, patience, stock and stored settings. A
 * test makes its own driver, writes any settings and goods records it needs, and starts the level
 * after that, so the values are in place when the kitchen is built. StartWith brings a customer to
 * the counter, and MakeMain readies a main and returns the point to drag it from. Items are then
 * carried to a plate, a customer, the trash or the floor, and the kitchen's state is read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataReadGame.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityGoodsZuoLiao.h"
#include "kitchens/city/CityLevelDriver.h"
#include "kitchens/city/CityPoints.h"
#include "kitchens/city/GameLayerCity.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/ScriptedKitchen.h"

using namespace city_layout;

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Loads the goods records of map 6 afresh for each call instead of asking the kitchen. The goods
// number is used directly as the row index, so it has to be a row that exists.
int Price(int goods)
{
    DataReadGame data;
    data.ReadGoodsLevelData(6);
    return data.CurGoodsTable[size_t(goods)].GamePrice;
}

// The charge labels floating on the top sheet, by their text.
int LabelsReading(const GameLayerCity* kitchen, const std::string& text)
{
    // Only direct children of the top sheet are looked at, and the text has to match in full: "/7"
    // does not count a label reading "/70".
    int n = 0;
    for (engine::Node* child : kitchen->GetTopSheet()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            n += label->getString() == text ? 1 : 0;
    return n;
}

// A level late enough for every station, its customer ordering dish, with a
// late second customer that keeps the level open.
SceneGame* StartWith(CityLevelDriver& city, int dish, int level = 20)
{
    // The first customer comes at once and the second at 250 of the level's 300 seconds, so
    // serving the first does not end the level. A null result means that either the level did not
    // start or the customer did not come in time; one ASSERT_NE in the caller covers both.
    SceneGame* scene = city.Start(level, {{dish, 0, 0, 0, 3}, {1, 0, 0, 250, 3}});
    if (scene && !city.fixture.WaitForCustomer(scene, 1, 10))
        return nullptr;
    return scene;
}

// The main of a plate: where it comes from once made.
enum Main { kDough, kApple, kChocolateBar };

// The main is ready to be picked up when this returns. The checks are EXPECT because an ASSERT
// cannot be used in a function that returns a value; after a failure the test is marked failed and
// still gets a point to go on with.
engine::Vec2 MakeMain(CityLevelDriver& city, Main main)
{
    switch (main) {
    case kDough:
        EXPECT_TRUE(city.Knead());
        return kWork;
    case kApple: {
        const int slot = city.Roast();
        EXPECT_NE(slot, -1);
        // A failed roast gives -1, which would index before the array, so the first slot's point
        // stands in once the failure has been recorded.
        return kRoasterSlot[slot == -1 ? 0 : slot];
    }
    // The chocolate is the default case so that every path returns a point.
    default:
        EXPECT_TRUE(city.WaitChocolate());
        return kChocolate;
    }
}

} // namespace

TEST(CityScenario, PlateWithAMainAMagicAndACondimentIsServed)
{
    // main x magic gives the base code, the condiment picks the row.
    struct Case { Main main; int magic; int condiment; int dish; std::vector<int> goods; };
    // The goods are the main, the two materials brewed for the magic and the condiment. Dish 5 is
    // dough 15, ember 9 and spark 10 for fire, and condiment 12, which is pile 0. Between them the
    // rows use each main, each magic and each condiment once.
    const Case kCases[] = {
        {kDough, CityGoodsFashu::kFire, 0, 5, {15, 9, 10, 12}},
        {kApple, CityGoodsFashu::kIce, 1, 30, {11, 8, 9, 13}},
        {kChocolateBar, CityGoodsFashu::kThunder, 2, 55, {16, 8, 10, 14}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dish);
        CityLevelDriver city;
        // Has to be stored before the level starts. The value equals the case's magic kind: dish 5
        // gives 3 % 3 = 0, dish 30 gives 28 % 3 = 1 and dish 55 gives 53 % 3 = 2. The counter read
        // at the end of the case belongs to this task.
        Store().setInt("Save_Task_Scene_6_2_Kind", (c.dish - 2) % 3);
        ASSERT_NE(StartWith(city, c.dish), nullptr);
        GameLayerCity* kitchen = city.City();
        ASSERT_EQ(kitchen->GetTeachId(), -1);
        CityGoodsPanzi* plates = kitchen->GetPanzi();
        city.LayPlates();
        ASSERT_TRUE(plates->IsPresent(0));

        city.PutOnPlate(MakeMain(city, c.main), 0);
        EXPECT_EQ(plates->GetDishId(0), -1) << "a main alone is no dish";
        ASSERT_TRUE(city.Brew(c.magic));
        city.PutOnPlate(kChargeSpot[c.magic], 0);
        city.PutOnPlate(kCondiment[c.condiment], 0);
        EXPECT_EQ(kitchen->GetZuoLiao()->GetHeld(), nullptr);
        ASSERT_EQ(plates->GetDishId(0), c.dish);
        // The magic takes its place on the plate once its burst has passed.
        city.Game().StepSeconds(0.5f);
        EXPECT_NE(plates->GetSlotPicture(0, 1), nullptr);

        GamePeople* customer = city.Waiting(c.dish);
        ASSERT_NE(customer, nullptr);
        // A customer who has not begun to wait would make the IsWaiting check after the serve pass
        // without any dish being taken, so the wait has to come true first.
        ASSERT_TRUE(city.StepUntil([customer] { return customer->IsWaiting(); }, 5));
        city.Serve(kPlate[0], customer);
        EXPECT_FALSE(customer->IsWaiting());
        EXPECT_FALSE(plates->IsPresent(0)) << "the served plate leaves the counter";
        EXPECT_FALSE(kitchen->IsMoveBusy());
        // The sum of the part prices is a lower bound, since what is collected may hold more than
        // the parts. For dish 5 it adds the prices of goods 15, 9, 10 and 12.
        int parts = 0;
        for (int goods : c.goods)
            parts += Price(goods);
        EXPECT_GE(city.Collect(customer), parts);
        // Only the served plate counts, once.
        EXPECT_EQ(Store().getInt("Sava_Task_Scene_Plan_6_2", 0), 1);
    }
}

TEST(CityScenario, AChocolateIsServedAloneAndAChargeActsOnAnyCustomer)
{
    CityLevelDriver city;
    // Customer 1 wants a chocolate, customer 2 a dish no charge is part of.
    ASSERT_NE(city.Start(20, {{1, 0, 0, 0, 3}, {2, 0, 0, 1, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerCity* kitchen = city.City();
    ASSERT_TRUE(city.WaitChocolate());
    GamePeople* first = city.Waiting(1);
    ASSERT_NE(first, nullptr);
    city.Serve(kChocolate, first);
    EXPECT_FALSE(first->IsWaiting());
    // WaitChocolate returns as soon as one chocolate can be taken, so serving that one empties the
    // supply.
    EXPECT_EQ(kitchen->GetChocolate()->GetStock(), 0);

    GamePeople* second = city.Waiting(2);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kIce));
    city.Serve(kChargeSpot[CityGoodsFashu::kIce], second);
    // The charge does not act at the moment of release, so half a second passes before its effect
    // is read. A brew gives two charges and this throw uses one. Unlike the chocolate, a charge
    // fills no order, which is why the customer goes on waiting.
    city.Game().StepSeconds(0.5f);
    EXPECT_TRUE(second->IsFrozen()) << "an ice charge freezes whoever it lands on";
    EXPECT_EQ(kitchen->GetFashu()->ChargeCount(CityGoodsFashu::kIce), 1) << "used up on the customer";
    EXPECT_TRUE(second->IsWaiting());
}

TEST(CityScenario, ThunderThrownAtACustomerGivesOrTakesPatienceByTheDraw)
{
    // The thunder draws once: above 64 it costs patience, else it gives some.
    int costly = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Seeding and drawing here foretells the draw the throw will make. Remainders 65 to 99
        // cost patience and 0 to 64 do not.
        engine::Services::srand(seed);
        const bool costs = engine::Services::rand() % 100 > 64;
        costly += costs ? 1 : 0;
        SCOPED_TRACE(seed);
        CityLevelDriver city;
        ASSERT_NE(StartWith(city, 2), nullptr);
        GamePeople* customer = city.Waiting(2);
        ASSERT_NE(customer, nullptr);
        ASSERT_TRUE(city.Brew(CityGoodsFashu::kThunder));
        const int before = customer->GetLeftPatience();
        // Starting the level and brewing may use up random numbers, so the same seed is set again
        // right before the throw. Without this the throw's draw could differ from the one foretold
        // above.
        engine::Services::srand(seed);
        city.Serve(kChargeSpot[CityGoodsFashu::kThunder], customer);
        city.Game().StepSeconds(0.5f);
        // Patience also runs down during the half second, so the giving branch asks only that
        // nothing is lost: with 80 before, 80 passes and 79 fails.
        if (costs)
            EXPECT_LT(customer->GetLeftPatience(), before);
        else
            EXPECT_GT(customer->GetLeftPatience(), before - 1);
        EXPECT_EQ(city.City()->GetFashu()->ChargeCount(CityGoodsFashu::kThunder), 1);
    }
    // The seeds draw both ways.
    EXPECT_GT(costly, 0);
    // A count of 0 or 6 would mean that one of the two branches above was not tried by any seed.
    EXPECT_LT(costly, 6);
}

TEST(CityScenario, DayAndNightDrawTheirOwnDecorations)
{
    struct Case { int level; bool night; };
    // The levels sit at the edges of blocks of ten: 10 is day and 11 night, 20 night and 21 day,
    // 30 day and 31 night. Levels 15 and 35 are the middles of the night blocks.
    const Case kCases[] = {{10, false}, {11, true}, {15, true}, {20, true}, {21, false}, {30, false}, {31, true},
                           {35, true}, {40, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        CityLevelDriver city;
        // Every slot gets both its day and its night piece before the level starts. A piece that
        // was not bought is not drawn, and its absence would be mistaken for the effect of day or
        // night.
        for (int slot = 0; slot < GameLayerCity::kDecorations; ++slot) {
            Store().setInt(engine::StringFormat("Game_Big6_Decotate_ID_%d_Level", slot), 1);
            Store().setInt(engine::StringFormat("Game_Big6_Decotate_Night_ID_%d_Level", slot), 1);
        }
        ASSERT_NE(city.Start(c.level, {{1, 0, 0, 0, 3}}, 300, false), nullptr);
        GameLayerCity* kitchen = city.City();
        EXPECT_EQ(kitchen->IsNight(), c.night);
        engine::Node* bg = kitchen->GetDecorateBg();
        // The pieces are named after their picture files, so a piece is found by its path among
        // the direct children of the background.
        auto shown = [bg](const std::string& name) { return bg->getChildByName(name) != nullptr; };
        EXPECT_EQ(shown("Decorate_bg_n"), c.night);
        // By day every day piece and night pieces 0, 1 and 4; at night every
        // night piece, the glows of 0 and 1, and day pieces 2 and 3.
        const bool dayPiece[5] = {!c.night, !c.night, true, true, !c.night};
        const bool nightPiece[5] = {true, true, c.night, c.night, true};
        for (int slot = 0; slot < GameLayerCity::kDecorations; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(shown(engine::StringFormat("GameScene6/Decorate/goods_%d.png", slot)), dayPiece[slot]);
            EXPECT_EQ(shown(engine::StringFormat("GameScene6/Decorate/n_goods_%d.png", slot)), nightPiece[slot]);
        }
        EXPECT_EQ(shown("GameScene6/Decorate/n_goods_0_d.png"), c.night);
        EXPECT_EQ(shown("GameScene6/Decorate/n_goods_1_d.png"), c.night);
    }
}

TEST(CityScenario, DecorationsNotBoughtAreNotDrawn)
{
    CityLevelDriver city;
    Store().setInt("Game_Big6_Decotate_ID_3_Level", 2);
    ASSERT_NE(city.Start(21, {{1, 0, 0, 0, 3}}, 300, false), nullptr);
    engine::Node* bg = city.City()->GetDecorateBg();
    // The search text "goods_" is also part of the "n_goods_" names, so night pieces and glows
    // would be counted too. A total of one therefore rules out all of them, not just the other day
    // pieces.
    int pieces = 0;
    for (engine::Node* child : bg->getChildren())
        pieces += child->getName().find("goods_") != std::string::npos ? 1 : 0;
    EXPECT_EQ(pieces, 1);
    EXPECT_NE(bg->getChildByName("GameScene6/Decorate/goods_3.png"), nullptr);
}

TEST(CityScenario, ThrowingAwayAPlateCostsHalfItsPartsRoundedTowardZero)
{
    CityLevelDriver city;
    // Dough 6, fire's materials 2 + 3, two condiments 1 + 2: 14 in all.
    const std::pair<int, int> kPrices[] = {{15, 6}, {9, 2}, {10, 3}, {12, 1}, {13, 2}, {16, 40}};
    for (const auto& [goods, price] : kPrices)
        city.SetGoods(goods, "GamePrice", price);
    ASSERT_NE(city.Start(20, {{1, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerCity* kitchen = city.City();
    // Some money first, so that the charge shows in it.
    ASSERT_TRUE(city.WaitChocolate());
    GamePeople* customer = city.Waiting(1);
    city.Serve(kChocolate, customer);
    city.Collect(customer);
    GameStatus* status = city.Level()->GetGameStatus();
    const int earned = status->GetEarnedMoney();
    ASSERT_GE(earned, 7);

    city.LayPlates();
    city.MakePlate(0, MakeMain(city, kDough), CityGoodsFashu::kFire, {0, 1});
    ASSERT_EQ(kitchen->PlatePartsPrice(0), 14);
    // The drag is split into its three touches so that the lid can be checked while the plate is
    // still held over the can.
    city.Game().TouchDown(kPlate[0]);
    city.Game().TouchMove(kTrashCan);
    EXPECT_TRUE(kitchen->IsTrashLidOpen());
    city.Game().TouchUp(kTrashCan);
    EXPECT_FALSE(kitchen->GetPanzi()->IsPresent(0));
    EXPECT_FALSE(kitchen->IsMoveBusy());
    // The label shows the amount taken, 14 / 2 = 7, and is looked for at once. The money is
    // compared after a further second.
    EXPECT_EQ(LabelsReading(kitchen, "/7"), 1);
    city.Game().StepSeconds(1);
    EXPECT_EQ(status->GetEarnedMoney(), earned - 7);
}

TEST(CityScenario, ABurntAppleGoesOnNoPlateAndCostsHalfItsPriceInTheTrash)
{
    CityLevelDriver city;
    // One second to ripen and one more to burn, so the wait of five seconds below is enough. The
    // odd price of 9 shows the rounding: half of it is charged as 4.
    city.SetGoods(1, "MakeTime", 1);
    city.SetGoods(1, "BadTime", 1);
    city.SetGoods(11, "GamePrice", 9);
    ASSERT_NE(city.Start(20, {{1, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerCity* kitchen = city.City();
    CityGoodsJianGuo* roaster = kitchen->GetJianGuo();
    city.LayPlates();
    city.Game().Tap(kRoasterPile);
    ASSERT_TRUE(city.StepUntil([roaster] { return roaster->GetSlotState(0) == CityGoodsJianGuo::kBurnt; }, 5));

    // Over a plate it is refused and flies back to its spot.
    city.Game().TouchDown(kRoasterSlot[0]);
    // The finger stays 50 below the plate's centre because a held item lands that far above it:
    // for plate 0 at (577, 203) the finger is at (577, 153).
    city.Game().TouchMove(kPlate[0] - kHeldLift);
    EXPECT_FLOAT_EQ(kitchen->GetPanzi()->GetPlate(0)->getScaleX(), CityGoodsPanzi::BaseScale(0)) << "no highlight";
    city.Game().TouchUp(kPlate[0] - kHeldLift);
    ASSERT_TRUE(city.Settle());
    EXPECT_EQ(kitchen->GetPanzi()->GetSlot(0, 0), -1);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kBurnt);
    EXPECT_TRUE(roaster->GetItem(0)->getPosition().equals(DataReadGame::LayoutPointTable[243]));

    // Some money, then the trash: half of 9 is 4.
    ASSERT_TRUE(city.WaitChocolate());
    GamePeople* customer = city.Waiting(1);
    city.Serve(kChocolate, customer);
    city.Collect(customer);
    const int earned = city.Level()->GetGameStatus()->GetEarnedMoney();
    city.Game().Drag(kRoasterSlot[0], kTrashCan);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kEmpty);
    EXPECT_EQ(LabelsReading(kitchen, "/4"), 1);
    city.Game().StepSeconds(1);
    EXPECT_EQ(city.Level()->GetGameStatus()->GetEarnedMoney(), earned - 4);
}

TEST(CityScenario, ACondimentThatReachesNoPlateIsDroppedAtItsPile)
{
    CityLevelDriver city;
    ASSERT_NE(StartWith(city, 2), nullptr);
    GameLayerCity* kitchen = city.City();
    CityGoodsZuoLiao* condiments = kitchen->GetZuoLiao();
    city.Game().Drag(kCondiment[1], kFloor);
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "it flies home first";
    ASSERT_TRUE(city.Settle());
    EXPECT_EQ(condiments->GetHeld(), nullptr);
    EXPECT_EQ(condiments->GetHeldKind(), -1);
    // A plate takes one of each kind, not two.
    city.LayPlates();
    city.PutOnPlate(kCondiment[1], 1);
    // Slot 0 of a plate is the main, slot 1 the magic and slots 2 to 4 the condiments, so
    // condiment pile 1, goods 13, lies in slot 3.
    EXPECT_EQ(kitchen->GetPanzi()->GetSlot(1, 3), 13);
    city.PutOnPlate(kCondiment[1], 1);
    EXPECT_EQ(kitchen->GetPanzi()->GetSlotPicture(1, 3)->getParent(), kitchen->GetPanzi()->GetPlate(1));
    EXPECT_EQ(condiments->GetHeld(), nullptr);
}

TEST(CityScenario, ACandyInTheTrashCostsNothingAndIsUsedUp)
{
    CityLevelDriver city;
    ASSERT_NE(StartWith(city, 2), nullptr);
    GameLayerCity* kitchen = city.City();
    CityGoodsCandies* jar = kitchen->GetCandies();
    ASSERT_EQ(jar->GetStock(), 10);
    city.Game().Drag(kCandyJar, kTrashCan);
    EXPECT_EQ(jar->GetStock(), 9);
    // The default of 10 is also the full stock, so reading 9 proves that the new count was stored.
    EXPECT_EQ(Store().getInt("Game_Candies_Scene_6_Num", 10), 9);
    EXPECT_EQ(Store().getInt("Game_Candies_Scene_5_Num", 10), 10) << "map 5's jar is its own";
    EXPECT_EQ(LabelsReading(kitchen, "/0"), 1);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_FALSE(kitchen->IsCandyHeld());

    // One dropped on a customer fills its patience and is gone too.
    GamePeople* customer = city.Waiting(2);
    // Patience has to fall below its maximum first, or finding it full after the candy would prove
    // nothing.
    city.Game().StepSeconds(4);
    ASSERT_LT(customer->GetLeftPatience(), customer->GetMaxPatience());
    city.Serve(kCandyJar, customer);
    city.Game().StepSeconds(0.5f);
    EXPECT_EQ(customer->GetLeftPatience(), customer->GetMaxPatience());
    EXPECT_EQ(jar->GetStock(), 8);
}

TEST(CityScenario, NoSecondPickUpWhileAnItemFliesHome)
{
    CityLevelDriver city;
    ASSERT_NE(StartWith(city, 2), nullptr);
    GameLayerCity* kitchen = city.City();
    ASSERT_TRUE(city.WaitChocolate());
    city.Game().Drag(kChocolate, kFloor);
    ASSERT_TRUE(kitchen->IsMoveBusy());
    // This touch comes while the chocolate is still flying, with the busy flag set, and has to be
    // ignored. If it picked up a condiment, two items would be on the move at once.
    city.Game().Tap(kCondiment[0]);
    EXPECT_EQ(kitchen->GetZuoLiao()->GetHeld(), nullptr);
    ASSERT_TRUE(city.Settle());
    CityGoodsChocolate* supply = kitchen->GetChocolate();
    // A chocolate that was let go over nothing is not used up: it is in stock, visible and no
    // longer held once the flight has ended.
    EXPECT_EQ(supply->GetStock(), 1);
    EXPECT_TRUE(supply->GetPlaceNode(0)->isVisible()) << "back at its place";
    EXPECT_EQ(supply->GetHeld(), nullptr);
}

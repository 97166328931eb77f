/*
 * Plays levels of the vortex kitchen by simulated touches and checks the stations, the money and
 * the saved settings along the way. Each test builds its own VortexLevelDriver and starts a level
 * with scripted customers, the last of them due at 250 so that the level stays open. Settings that
 * a level should find, such as an upgrade level or the candy stock, are written after the driver
 * is built and before Start. Steps inside a test build on what the earlier ones left behind, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataReadGame.h"
#include "engine/Button.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/VortexGoodsCandies.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/RecipeLayer.h"
#include "kitchens/vortex/VortexGoodsCompound.h"
#include "kitchens/vortex/VortexGoodsKaorou.h"
#include "kitchens/vortex/VortexGoodsRecipe.h"
#include "kitchens/vortex/VortexGoodsShuguo.h"
#include "kitchens/vortex/VortexGoodsSkillBooks.h"
#include "kitchens/vortex/VortexGoodsVeggie.h"
#include "kitchens/vortex/VortexGoodsVeggieWork.h"
#include "kitchens/vortex/VortexLevelDriver.h"
#include "kitchens/vortex/VortexPoints.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"

using namespace vortex_layout;

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Reads the goods table of map 5 afresh on each call, so the expected sums follow the records and
// not numbers written into the tests. goods is used as an index and must be a row of that table.
int Price(int goods)
{
    DataReadGame data;
    data.ReadGoodsLevelData(5);
    return data.CurGoodsTable[size_t(goods)].GamePrice;
}

// The recipe book open on the level scene, null when it is not.
RecipeLayer* OpenBook(const SceneGame* level)
{
    return LastChildOf<RecipeLayer>(level);
}

} // namespace

// Follows one dish of each sort from raw goods to payment, and checks after each serving that the
// station is free for the next dish.
TEST(VortexScenario, BoardDishAndPotDishAreMadeAndServed)
{
    VortexLevelDriver vortex;
    // The late third customer keeps the level open once the first two are served.
    ASSERT_NE(vortex.Start(12, {{5, 0, 0, 0, 3}, {15, 0, 0, 1, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    ASSERT_NE(kitchen, nullptr);
    // A level with a tutorial would report its id here (14 to 16 on this map), and the free play
    // below needs one without.
    ASSERT_EQ(kitchen->GetTeachId(), -1);
    ASSERT_TRUE(vortex.StepUntil([&] { return vortex.Waiting(5) && vortex.Waiting(15); }, 15));

    // Greens and a tomato on the board, in any order, are board dish 5.
    VortexGoodsVeggieWork* board = kitchen->GetVeggieWork();
    // The tomato goes first on purpose: the places keep the order of dropping, 8 then 7, while the
    // dish comes out as 5 all the same.
    vortex.PutOnBoard(8);
    vortex.PutOnBoard(7);
    EXPECT_EQ(board->GetPlace(0), 8);
    EXPECT_EQ(board->GetPlace(1), 7);
    ASSERT_EQ(board->GetFoodNeed(), 5);
    EXPECT_FALSE(kitchen->GetVeggie()->GetMoveSprite(0)->isVisible()) << "a vegetable on the board is no longer held";

    // Carried elsewhere, the board comes home with what lies on it.
    vortex.Game().Drag(kBoard, kFloor);
    ASSERT_TRUE(vortex.Settle());
    EXPECT_EQ(board->GetFoodNeed(), 5);
    EXPECT_TRUE(board->GetBoard()->getPosition().equals(DataGame::LayoutPointTable[200]));

    // Kept in a variable because Waiting finds only customers who still wait, and this one is
    // needed after being served, to collect the money.
    GamePeople* boardCustomer = vortex.Waiting(5);
    vortex.Serve(kBoard, boardCustomer);
    EXPECT_FALSE(boardCustomer->IsWaiting());
    EXPECT_EQ(board->GetFoodNeed(), -1) << "the board comes back empty";
    EXPECT_FALSE(kitchen->IsMoveBusy());
    // The parts' prices are the least that must come in; the customer may pay more.
    EXPECT_GE(vortex.Collect(boardCustomer), Price(7) + Price(8));

    // Greens, tomato and grilled beef cooked in the pot are pot dish 15.
    VortexGoodsCompound* pot = kitchen->GetCompound();
    vortex.PutInPot(7);
    vortex.PutInPot(8);
    // Beef is the long way round: PutInPot grills a piece, taps it into vessel 0 and drags it from
    // there, which is why that vessel must be empty again below.
    vortex.PutInPot(10);
    EXPECT_EQ(pot->GetPile().Count(10), 1);
    EXPECT_EQ(kitchen->GetKaorou()->VesselCount(0), 0) << "the cooked piece left its vessel";
    ASSERT_TRUE(vortex.CookPot());
    ASSERT_EQ(pot->GetDishId(), 15);

    GamePeople* potCustomer = vortex.Waiting(15);
    ASSERT_NE(potCustomer, nullptr);
    vortex.Serve(kPot, potCustomer);
    EXPECT_FALSE(potCustomer->IsWaiting());
    // State and pile are checked separately: an idle pot that kept its ingredients would spoil the
    // next dish.
    EXPECT_EQ(pot->GetState(), VortexGoodsCompound::kIdle);
    EXPECT_TRUE(pot->GetPile().IsEmpty());
    EXPECT_GE(vortex.Collect(potCustomer), Price(7) + Price(8) + Price(10));
}

// Sells a board dish first so that there is money to take, then tries the can with something it
// refuses and something it charges for.
TEST(VortexScenario, TrashChargesHalfThePartsAndTakesNoRawVegetable)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.Start(12, {{10, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    ASSERT_TRUE(vortex.StepUntil([&] { return vortex.Waiting(10); }, 15));
    GamePeople* customer = vortex.Waiting(10);
    for (int kind : {7, 8, 9})
        vortex.PutOnBoard(kind);
    vortex.Serve(kBoard, customer);
    vortex.Collect(customer);
    GameStatus* status = vortex.Level()->GetGameStatus();
    const int earned = status->GetEarnedMoney();
    // The sum is halved once, not each price. With prices of 5, 5 and 5 the charge would be 15 / 2
    // = 7, whereas halving each part first would give 6.
    const int charge = (Price(7) + Price(8) + Price(9)) / 2;
    // With more earned than charged, the balance stays above zero, and the last check sees the
    // full charge.
    ASSERT_GT(earned, charge);

    // A raw vegetable over the can: the lid stays shut, it flies home free.
    vortex.Game().TouchDown(kVeggiePile[1]);
    // The drag is split into down, move and up so that the lid can be looked at while the item
    // hangs over the can.
    vortex.Game().TouchMove(kTrashCan);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    vortex.Game().TouchUp(kTrashCan);
    ASSERT_TRUE(vortex.Settle());
    EXPECT_EQ(status->GetEarnedMoney(), earned);
    // -1 means that no vegetable is held any more.
    EXPECT_EQ(kitchen->GetVeggie()->GetHeldIndex(), -1);

    // The raw bundle of the pot goes for half its parts, truncated.
    vortex.PutInPot(7);
    vortex.PutInPot(8);
    vortex.PutInPot(9);
    // The pot has not been cooked, so what is lifted here is the loose ingredients and not a dish.
    vortex.Game().TouchDown(kPot);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerVortex::kDragPot));
    EXPECT_FALSE(kitchen->GetCompound()->GetPile().Picture(0)->isVisible()) << "the bundle takes the pile along";
    vortex.Game().TouchMove(kTrashCan);
    EXPECT_TRUE(kitchen->IsTrashLidOpen());
    vortex.Game().TouchUp(kTrashCan);
    EXPECT_TRUE(kitchen->GetCompound()->GetPile().IsEmpty());
    EXPECT_EQ(status->GetEarnedMoney(), earned - charge);
}

// Checks the growing order against a timetable. Places grow one at a time, and a place emptied in
// the meantime does not interrupt the one that is growing.
TEST(VortexScenario, SeaweedGrowsPlaceAfterPlaceAndATakenOneWaitsItsTurn)
{
    VortexLevelDriver vortex;
    // The seaweed at its top level: four places, five seconds each.
    Store().setInt("Game_Big5_Goods6_Save_Level", 3);
    // The last argument keeps Start from stepping past the opening, so the times below count from
    // the very beginning of the level.
    ASSERT_NE(vortex.Start(16, {{1, 0, 0, 250, 3}}, 300, false), nullptr);
    VortexGoodsShuguo* weed = vortex.Vortex()->GetShuguo();
    ASSERT_EQ(weed->GetNum(), 4);
    // One digit per place, place 0 first: 0 is not grown yet, 1 is half grown and 2 is ripe.
    // "2010" reads as place 0 ripe, place 2 half grown and the other two bare.
    auto states = [weed] {
        std::string s;
        for (int p = 0; p < weed->GetNum(); ++p)
            s += char('0' + weed->GetPlaceState(p));
        return s;
    };
    struct Due { float seconds; const char* states; };
    // The times lie 0.1 s around a change. At five seconds a place, place 0 is half grown at 2.5 s
    // and ripe at 5, place 1 follows at 7.5 and 10, and place 2 is half grown at 12.5.
    const Due kDue[] = {{2.4f, "0000"}, {2.6f, "1000"}, {5.1f, "2000"}, {7.6f, "2100"}, {10.1f, "2200"}, {12.6f, "2210"}};
    float now = 0;
    for (const Due& d : kDue) {
        // Table times count from the start, so only the difference is stepped: from 2.4 to 2.6
        // that is 0.2 s. now carries on into the second table.
        vortex.Game().StepSeconds(d.seconds - now);
        now = d.seconds;
        EXPECT_EQ(states(), d.states) << "at " << d.seconds << " s";
    }
    // Place 1, the highest ripe one, goes into the pot while place 2 grows.
    vortex.DropOn(kSeaweed, kPot);
    EXPECT_EQ(vortex.Vortex()->GetCompound()->GetPile().Kind(0), 13);
    EXPECT_EQ(states(), "2010");
    // Place 1 grows again only once place 2 is ripe.
    const Due kLater[] = {{14.9f, "2010"}, {15.1f, "2020"}, {17.6f, "2120"}, {20.1f, "2220"}, {25.1f, "2222"}};
    for (const Due& d : kLater) {
        vortex.Game().StepSeconds(d.seconds - now);
        now = d.seconds;
        EXPECT_EQ(states(), d.states) << "at " << d.seconds << " s";
    }
    EXPECT_FALSE(weed->IsGrowing()) << "every place is ripe";
}

// Runs the same checks for a stored number above what the jar holds and for one below zero. Each
// pass has a driver and level of its own, and the trace names the stored value in a failure.
TEST(VortexScenario, DamagedCandyStockIsReadWithinTheJarAndTheJarWorks)
{
    struct Case { int stored; int stock; };
    // The jar holds ten: 12 is read as 10 and -3 as 0.
    const Case kCases[] = {{12, 10}, {-3, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        VortexLevelDriver vortex;
        Store().setInt("Game_Candies_Scene_5_Num", c.stored);
        Store().setInt("Game_Gem_Save_Num", 25);
        ASSERT_NE(vortex.Start(12, {{1, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
        VortexGoodsCandies* jar = vortex.Vortex()->GetCandies();
        ASSERT_EQ(jar->GetStock(), c.stock);
        engine::Button* refill = jar->GetBuyButton();
        EXPECT_EQ(refill->isVisible(), c.stock == 0);
        // Only the -3 case gets here. The refill costs 10 of the 25 gems and leaves 15, and it
        // fills the jar to 10, so both cases go on from the same stock.
        if (c.stock == 0) {
            vortex.Game().Tap(kCandyJar);
            EXPECT_FALSE(vortex.Vortex()->IsMoveBusy()) << "an empty jar gives nothing";
            vortex.Game().Tap(TestDriver::WorldCenter(refill));
            ASSERT_EQ(jar->GetStock(), 10);
            EXPECT_EQ(Store().getInt("Game_Gem_Save_Num", 0), 15);
            EXPECT_EQ(Store().getInt("Game_Candies_Scene_5_Num", 0), 10);
        }
        // A candy dragged onto a customer whose patience ran down fills it.
        ASSERT_TRUE(vortex.StepUntil([&] {
            // Some patience has to be gone first. With a customer still at the maximum, the check
            // for full patience below would pass even if the candy did nothing.
            GamePeople* p = vortex.Waiting(1);
            return p && p->GetLeftPatience() < p->GetMaxPatience() - 4;
        }, 30));
        GamePeople* customer = vortex.Waiting(1);
        vortex.Serve(kCandyJar, customer);
        EXPECT_FALSE(vortex.Vortex()->IsCandyHeld());
        EXPECT_EQ(jar->GetStock(), 9);
        EXPECT_EQ(Store().getInt("Game_Candies_Scene_5_Num", 0), 9);
        // Candies count from 0, so a stock of 9 shows candies 0 to 8 and hides number 9.
        EXPECT_FALSE(jar->GetCandy(9)->isVisible()) << "the top candy went";
        EXPECT_EQ(customer->GetLeftPatience(), customer->GetMaxPatience());

        // One let go anywhere else flies back into the jar.
        vortex.Game().Drag(kCandyJar, kFloor);
        // Looked at before Settle, while the candy is still on its way: the flag must not wait for
        // the flight to end.
        EXPECT_FALSE(vortex.Vortex()->IsCandyHeld()) << "the candy flag clears as it flies back";
        ASSERT_TRUE(vortex.Settle());
        EXPECT_EQ(jar->GetStock(), 9);
        EXPECT_TRUE(jar->GetCandy(8)->isVisible());
    }
}

// Uses two skills one after the other, with the cooldown between them, and checks that a tap
// during the cooldown opens nothing.
TEST(VortexScenario, SkillBookStopsTheClockAndLaterGivesPatienceBack)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.Start(9, {{1, 0, 0, 0, 3}, {1, 0, 0, 25, 3}, {1, 0, 0, 45, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    VortexGoodsSkillBooks* book = kitchen->GetSkillBooks();
    ASSERT_TRUE(book->IsBuilt());
    ASSERT_TRUE(book->IsArmed());
    GameStatus* status = vortex.Level()->GetGameStatus();

    vortex.Game().Tap(kSkillButton);
    // The menu takes a moment to open, and the option to tap is looked up only once it has.
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kStopClock)));
    EXPECT_FALSE(book->IsReady());
    const int clock = status->GetClock();
    // The two steps lie on either side of the 10 s: the clock must not have moved after 9.5 s and
    // must be running again by 11.5 s.
    vortex.Game().StepSeconds(9.5f);
    EXPECT_EQ(status->GetClock(), clock) << "the clock stands for 10 s";
    vortex.Game().StepSeconds(2.0f);
    EXPECT_LT(status->GetClock(), clock);
    EXPECT_EQ(book->GetOption(0), nullptr) << "the menu closed";

    // The book rests for its cooldown, then another skill restores patience.
    vortex.Game().Tap(kSkillButton);
    EXPECT_EQ(book->GetMenuState(), VortexGoodsSkillBooks::kClosed);
    ASSERT_TRUE(vortex.StepUntil([book] { return book->IsReady(); }, 40));
    GamePeople* customer = nullptr;
    ASSERT_TRUE(vortex.StepUntil([&] {
        customer = vortex.Waiting(1);
        // Below six tenths there is room for the whole gift of 30 percent. At a maximum of 100 the
        // customer has at most 59 and ends at 89, so the upper limit cannot hide part of it.
        return customer && customer->GetLeftPatience() < customer->GetMaxPatience() * 6 / 10;
    }, 30)) << "a customer whose patience has run down";
    const int before = customer->GetLeftPatience();
    vortex.Game().Tap(kSkillButton);
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kPatience)));
    // One unit of slack is allowed. With a maximum of 50 and 20 left before, at least 20 + 15 - 1
    // = 34 must be there.
    EXPECT_GE(customer->GetLeftPatience(), before + customer->GetMaxPatience() * 30 / 100 - 1);
}

// Covers the badge from its first showing until it is spent, and on the way what the opened book
// shows and that it shuts the kitchen off from touches.
TEST(VortexScenario, RecipeBookMarksTheNewRecipeOnceAndOpensOnItsPage)
{
    VortexLevelDriver vortex;
    // Level 16 brings recipe 9, the second of page 2.
    ASSERT_NE(vortex.Start(16, {{1, 0, 0, 250, 3}}), nullptr);
    VortexGoodsRecipe* station = vortex.Vortex()->GetRecipe();
    // Recipes count from 0 with four to a page, so number 9 is the second on page 2, after 8.
    ASSERT_EQ(station->GetNewRecipe(), 9);
    ASSERT_NE(station->GetBadge(), nullptr);
    EXPECT_TRUE(VortexGoodsRecipe::IsBadgePending(9));

    vortex.Game().Tap(kRecipeButton);
    RecipeLayer* book = OpenBook(vortex.Level());
    ASSERT_NE(book, nullptr);
    // Opening the book removes the badge picture and also clears the saved mark, which is what
    // keeps the badge away on the second run below.
    EXPECT_EQ(station->GetBadge(), nullptr);
    EXPECT_FALSE(VortexGoodsRecipe::IsBadgePending(9));
    EXPECT_EQ(book->GetShownPage(), 2);
    // The tab of the page being shown is disabled.
    EXPECT_FALSE(book->GetTab(2)->isEnabled());
    // Revealed up to the top open level: recipes of levels 14 and 16 show, 22 and 28 not.
    EXPECT_TRUE(book->IsSlotRevealed(9));
    EXPECT_FALSE(book->IsSlotRevealed(10));
    EXPECT_EQ(book->SlotUnits(8), 2) << "beef and bread";
    // While the book is open the kitchen takes no touch.
    vortex.Game().Tap(kMeatPile[0]);
    EXPECT_EQ(vortex.Vortex()->GetKaorou()->GetSlotState(0), VortexGoodsKaorou::kEmpty);

    vortex.Game().Tap(TestDriver::WorldCenter(book->GetTab(0)));
    EXPECT_EQ(book->GetShownPage(), 0);
    // The station remembers the page last turned to, apart from the book itself, which goes away
    // on closing.
    EXPECT_EQ(station->GetLastPage(), 0);
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetCloseButton()));
    // Closing takes a moment. Once the book has left the level, the pointer book must not be used
    // again.
    ASSERT_TRUE(vortex.StepUntil([&] { return OpenBook(vortex.Level()) == nullptr; }, 2));

    // Played again, the level shows no badge.
    ASSERT_NE(vortex.Start(16, {{1, 0, 0, 250, 3}}, 300, false), nullptr);
    EXPECT_EQ(vortex.Vortex()->GetRecipe()->GetBadge(), nullptr);
    EXPECT_EQ(vortex.Vortex()->GetRecipe()->GetNewRecipe(), -1);
}

/*
 * Plays the vortex kitchen through simulated taps, drags and stepped time, then checks what its
 * stations report. A typical test builds a VortexLevelDriver, changes goods settings or data files
 * if it needs to, starts a level, touches layout points and reads station state through the
 * kitchen that Vortex() returns. Changes to goods come before the start, so the level begins with
 * them. Game time advances in explicit steps, which lets a test look just before and just after a
 * limit. Food travels between stations by id, 7 to 13, the same ids that head the columns of the
 * recipe table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/RecipeLayer.h"
#include "kitchens/vortex/TeachVortexLayer.h"
#include "kitchens/vortex/VortexGoodsBread.h"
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
#include "support/EncodePng.h"
#include "support/ScriptedKitchen.h"

using namespace vortex_layout;

namespace {

// A level of the map far enough for every station, with one late customer.
SceneGame* StartLate(VortexLevelDriver& vortex, int level = 30)
{
    // The 250 is what makes the customer late: the tests step far less time than that, so nobody
    // turns up to disturb a station.
    return vortex.Start(level, {{1, 0, 0, 250, 3}});
}

} // namespace

TEST(VortexStations, GrillRipensOnTheTickItsTimeIsUpAndBurnsItsBadTimeLater)
{
    VortexLevelDriver vortex;
    // The numbers are cook time 5 s, bad time 4 s and two places, so a piece laid at 0 is ripe at
    // 5 s and burnt at 5 + 4 = 9 s.
    vortex.SetGoods(VortexGoodsKaorou::kGoods, 5, 4, 2);
    ASSERT_NE(StartLate(vortex), nullptr);
    VortexGoodsKaorou* grill = vortex.Vortex()->GetKaorou();
    vortex.Game().Tap(kMeatPile[1]);
    ASSERT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kCooking);
    EXPECT_EQ(grill->GetSlotKind(0), 11);
    // Ticks of 0.2 s: the 25th is the one at 5 s.
    vortex.Game().StepSeconds(4.9f);
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kCooking);
    vortex.Game().StepSeconds(0.2f);
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kRipe);
    // The steps so far add up to 4.9 + 0.2 + 3.7 = 8.8 s, one tick short of burning; the next 0.2
    // s reaches 9.0 s.
    vortex.Game().StepSeconds(3.7f);
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kRipe);
    vortex.Game().StepSeconds(0.2f);
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kBurnt);
    EXPECT_FALSE(grill->IsRoasting()) << "nothing left to roast";

    // A burnt piece goes only to the trash; a tap does not move it.
    vortex.Game().Tap(kGrillSlot[0]);
    EXPECT_EQ(grill->VesselCount(1), 0);
    // Let go over the floor, the piece flies back to its place. Settle has to finish that flight
    // before the sprite's position can be compared with the layout point.
    vortex.Game().Drag(kGrillSlot[0], kFloor);
    ASSERT_TRUE(vortex.Settle());
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kBurnt);
    EXPECT_TRUE(grill->GetSlotSprite(0)->getPosition().equals(DataGame::LayoutPointTable[203]));
    vortex.Game().Drag(kGrillSlot[0], kTrashCan);
    // No Settle is needed here: the place is free as soon as the piece is let go over the trash.
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kEmpty);
}

TEST(VortexStations, StationCountsAreKeptWithinTheArt)
{
    struct Case { int goods; int num; int shown; };
    // Each row gives the goods, the number asked for and the number expected. Too many is cut to
    // the station's limit (9 grill places become 4), a negative count becomes 0, and a count in
    // range stays as it is.
    const Case kCases[] = {
        {VortexGoodsKaorou::kGoods, 9, 4}, {VortexGoodsKaorou::kGoods, -3, 0}, {VortexGoodsKaorou::kGoods, 2, 2},
        {2, 8, 5}, {VortexGoodsBread::kGoods, 9, 5}, {VortexGoodsShuguo::kGoods, 7, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "goods " << c.goods << " Num " << c.num);
        VortexLevelDriver vortex;
        vortex.SetGoods(c.goods, 5, 5, c.num);
        ASSERT_NE(StartLate(vortex), nullptr);
        GameLayerVortex* kitchen = vortex.Vortex();
        switch (c.goods) {
        case VortexGoodsKaorou::kGoods: {
            VortexGoodsKaorou* grill = kitchen->GetKaorou();
            EXPECT_EQ(grill->GetNum(), c.shown);
            // The loop runs over all kSlots rather than the places in use, so it also proves that
            // places past the count have no touch area.
            for (int s = 0; s < VortexGoodsKaorou::kSlots; ++s)
                EXPECT_EQ(grill->GetSlotTouch(s) != nullptr, s < c.shown) << s;
            // The pile still answers a tap when no place takes the piece.
            vortex.Game().Tap(kMeatPile[0]);
            // With a count of 0 the tap must be harmless: place 0 has to read as empty although
            // the grill has no places at all.
            EXPECT_EQ(grill->GetSlotState(0), c.shown > 0 ? VortexGoodsKaorou::kCooking : VortexGoodsKaorou::kEmpty);
            break;
        }
        case 2:
            // Goods 2 sets the capacity of the grill's vessel 0, not a count of grill places, so
            // it is read through VesselCapacity.
            EXPECT_EQ(kitchen->GetKaorou()->VesselCapacity(0), c.shown);
            break;
        case VortexGoodsBread::kGoods:
            EXPECT_EQ(kitchen->GetBread()->GetNum(), c.shown);
            break;
        default:
            EXPECT_EQ(kitchen->GetShuguo()->GetNum(), c.shown);
            break;
        }
    }
}

TEST(VortexStations, BreadWithNoCookTimeStillBakesAndTheTableWaitsForTheLastBread)
{
    struct Case { int makeTime; float done; };
    // A cook time of zero or less bakes for about 1 s instead of finishing at once or hanging. The
    // extra 0.05 s puts each check clear of the limit: for 3 s, no bread at 2.95 s and both at
    // 3.05 s.
    const Case kCases[] = {{0, 1.05f}, {-2, 1.05f}, {3, 3.05f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.makeTime);
        VortexLevelDriver vortex;
        vortex.SetGoods(VortexGoodsBread::kGoods, c.makeTime, 0, 2);
        ASSERT_NE(StartLate(vortex), nullptr);
        VortexGoodsBread* oven = vortex.Vortex()->GetBread();
        vortex.Game().Tap(kBreadTable);
        ASSERT_TRUE(oven->IsBaking());
        vortex.Game().StepSeconds(c.done - 0.1f);
        EXPECT_EQ(oven->BreadCount(), 0);
        vortex.Game().StepSeconds(0.1f);
        // The batch arrives as a whole, so the count goes from 0 straight to the Num of 2 set
        // above.
        EXPECT_EQ(oven->BreadCount(), 2);
        EXPECT_FALSE(oven->IsBaking());
    }
    // With one bread left a tap takes it and starts no batch.
    VortexLevelDriver vortex;
    ASSERT_NE(StartLate(vortex), nullptr);
    VortexGoodsBread* oven = vortex.Vortex()->GetBread();
    vortex.Game().Tap(kBreadTable);
    ASSERT_TRUE(vortex.StepUntil([oven] { return oven->BreadCount() == oven->GetNum(); }, 10));
    // Stops at 1 so that one bread stays behind: with a Num of 3, for example, n takes 3 and 2 and
    // two breads go into the pot.
    for (int n = oven->GetNum(); n > 1; --n)
        vortex.PutInPot(12);
    EXPECT_EQ(oven->BreadCount(), 1);
    // The finger stays down here because the drag flag is checked while the bread is held; a full
    // tap would already have let it go.
    vortex.Game().TouchDown(kBreadTable);
    EXPECT_TRUE(vortex.Vortex()->GetDragFlag(GameLayerVortex::kDragBread));
    EXPECT_FALSE(oven->IsBaking());
    vortex.Game().TouchUp(kFloor);
}

TEST(VortexStations, PotCooksOnlyAFilledIdlePotWhoseBundleIsHome)
{
    VortexLevelDriver vortex;
    ASSERT_NE(StartLate(vortex), nullptr);
    VortexGoodsCompound* pot = vortex.Vortex()->GetCompound();
    vortex.Game().Tap(kCookButton);
    EXPECT_EQ(pot->GetState(), VortexGoodsCompound::kIdle) << "an empty pot does not cook";

    vortex.PutInPot(9);
    vortex.PutInPot(9);
    // One finger holds the raw bundle, a second presses the button.
    vortex.Game().TouchDown(kPot, 0);
    // Touching the filled raw pot lifts its contents as a bundle, and while that bundle exists the
    // cook button must do nothing. The pot is then judged idle although it is filled.
    ASSERT_NE(pot->GetBundle(), nullptr);
    vortex.Game().Tap(kCookButton, 1);
    EXPECT_EQ(pot->GetState(), VortexGoodsCompound::kIdle);
    vortex.Game().TouchUp(kFloor, 0);
    ASSERT_TRUE(vortex.Settle());
    // The bundle lives until its flight home ends, hence the Settle before this check. Cooking is
    // allowed again only from here on.
    EXPECT_EQ(pot->GetBundle(), nullptr);
    EXPECT_TRUE(pot->GetPile().Picture(0)->isVisible()) << "home again, the ingredients show";

    vortex.Game().Tap(kCookButton);
    ASSERT_EQ(pot->GetState(), VortexGoodsCompound::kCooking);
    EXPECT_NE(pot->GetProgress(), nullptr);
    vortex.DropOn(kVeggiePile[0], kPot);
    EXPECT_EQ(pot->GetPile().Count(7), 0) << "nothing goes into a cooking pot";
    // A second press while the pot cooks must neither stop nor restart it; the pot still has to
    // reach kDone within the 30 s limit.
    vortex.Game().Tap(kCookButton);
    ASSERT_TRUE(vortex.StepUntil([pot] { return pot->GetState() == VortexGoodsCompound::kDone; }, 30));
    // Two wheat match no recipe: the failed dish goes only to the trash, for nothing.
    EXPECT_EQ(pot->GetDishId(), -1);
    EXPECT_EQ(vortex.Vortex()->GetMoveFoodID(), -1);
    GameStatus* status = vortex.Level()->GetGameStatus();
    // Read before the drag, so that any money paid or taken for the thrown dish would show as a
    // difference.
    const int earned = status->GetEarnedMoney();
    vortex.Game().Drag(kPot, kTrashCan);
    EXPECT_EQ(status->GetEarnedMoney(), earned);
    EXPECT_EQ(pot->GetState(), VortexGoodsCompound::kIdle);
}

TEST(VortexStations, PotHoldsSixAndTheLastMatchingRecipeWins)
{
    VortexLevelDriver vortex;
    // Rows 15 and 16 ask for the same one greens; row 17 for six greens.
    std::string recipes = "Dish,Greens7,Tomato8,Wheat9,Beef10,Fowl11,Bread12,Seaweed13\n";
    // The first 14 rows are filler that asks for tomato alone, between 1 and 3 of them (dish 1
    // asks for 1 % 3 + 1 = 2). None can match a pot of greens, which leaves rows 15 to 17 to
    // decide the result.
    for (int dish = 1; dish <= 14; ++dish)
        recipes += std::to_string(dish) + ",0," + std::to_string(dish % 3 + 1) + ",0,0,0,0,0\n";
    recipes += "15,1,0,0,0,0,0,0\n16,1,0,0,0,0,0,0\n17,6,0,0,0,0,0,0\n";
    vortex.fixture.Write("Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv", recipes);
    ASSERT_NE(StartLate(vortex), nullptr);
    VortexGoodsCompound* pot = vortex.Vortex()->GetCompound();
    vortex.PutInPot(7);
    ASSERT_TRUE(vortex.CookPot());
    // Both 15 and 16 fit one greens, so the answer 16 shows that the search goes on after its
    // first match and keeps the later one.
    EXPECT_EQ(pot->GetDishId(), 16);
    // Clears the finished dish so that the next part starts from an empty pot; otherwise the six
    // greens below would have nowhere to go.
    vortex.Vortex()->GetCompound()->DeleteFinishFood();

    for (int n = 0; n < 6; ++n)
        vortex.PutInPot(7);
    // FirstEmpty gives -1 when all six places are taken, so code that uses it as an index has to
    // test for that first.
    EXPECT_EQ(pot->GetPile().FirstEmpty(), -1);
    vortex.DropOn(kVeggiePile[0], kPot);
    EXPECT_EQ(pot->GetPile().Count(7), 6) << "a seventh is refused and flies home";
    ASSERT_TRUE(vortex.Settle());
    // -1 means that no vegetable is held any more. It is checked after Settle because the refused
    // one has to fly home first.
    EXPECT_EQ(vortex.Vortex()->GetVeggie()->GetHeldIndex(), -1);
    ASSERT_TRUE(vortex.CookPot());
    EXPECT_EQ(pot->GetDishId(), 17);
}

TEST(VortexStations, AVegetableLetGoOverTheBoardAndThePotGoesOnlyOnTheBoard)
{
    VortexLevelDriver vortex;
    // A board hit box wide enough to reach over the pot's.
    vortex.fixture.Write("GameScene5/GoodsTouch/t_veggie_work.png", EncodePng(700, 200, 0x10101040u));
    ASSERT_NE(StartLate(vortex), nullptr);
    vortex.DropOn(kVeggiePile[1], kPot);
    // The drop point lies in both hit boxes, and the board has to win: place 0 gets id 8 from the
    // second pile while the pot stays empty.
    EXPECT_EQ(vortex.Vortex()->GetVeggieWork()->GetPlace(0), 8);
    EXPECT_TRUE(vortex.Vortex()->GetCompound()->GetPile().IsEmpty());
    // The pot's pile must also be at its plain size, so that a drop taken by the board leaves no
    // visible reaction on the pot.
    EXPECT_FLOAT_EQ(vortex.Vortex()->GetCompound()->GetPile().GetPile()->getScale(), 1.0f);
}

TEST(VortexStations, SkillStrengthFollowsTheRecordWithoutRoundingAway)
{
    struct Case { int skill; float seconds; int percent; };
    // Seconds are 10 plus a tenth of the skill, and the percent is three times the seconds, cut to
    // a whole number. Skill 5 gives 10.5 s and 31.5, so 31 percent; whole-number division of the
    // skill would lose the half second.
    const Case kCases[] = {{0, 10, 30}, {50, 15, 45}, {5, 10.5f, 31}, {10, 11, 33}, {20, 12, 36}, {60, 16, 48}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.skill);
        EXPECT_FLOAT_EQ(VortexGoodsSkillBooks::SkillSeconds(c.skill), c.seconds);
        EXPECT_EQ(VortexGoodsSkillBooks::SkillPercent(c.skill), c.percent);
        EXPECT_FLOAT_EQ(VortexGoodsSkillBooks::SkillFactor(c.skill), c.seconds / 10);
    }
}

TEST(VortexStations, ASkillIsChosenOnceAndAnyOtherTouchClosesTheMenu)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.Start(30, {{1, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
    VortexGoodsSkillBooks* book = vortex.Vortex()->GetSkillBooks();
    GameStatus* status = vortex.Level()->GetGameStatus();

    // A touch anywhere closes the open menu and still reaches the station.
    vortex.Game().Tap(kSkillButton);
    // The menu takes time to open and its options cannot be relied on before kOpen, so the test
    // steps until then, for 1 s at most.
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    vortex.DropOn(kVeggiePile[0], kBoard);
    EXPECT_EQ(vortex.Vortex()->GetVeggieWork()->GetPlace(0), 7);
    EXPECT_NE(book->GetMenuState(), VortexGoodsSkillBooks::kOpen);
    // Closing the menu by touching elsewhere does not use up the skill, which is why it can be
    // opened again below.
    EXPECT_TRUE(book->IsReady());
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kClosed; }, 1));

    // Two options pressed one after the other: only the first acts.
    vortex.Game().Tap(kSkillButton);
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    // Both positions are read before the first tap, because choosing an option starts to close the
    // menu and the option nodes may not outlive it.
    const engine::Vec2 money = TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kMoney));
    const engine::Vec2 clock = TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kStopClock));
    vortex.Game().Tap(money);
    vortex.Game().Tap(clock);
    EXPECT_TRUE(vortex.Level()->moneyBuffOn);
    EXPECT_FALSE(status->IsTimeStopped()) << "the second option took no tap";
    // The money buff lasts its 10 s.
    vortex.Game().StepSeconds(9.9f);
    EXPECT_TRUE(vortex.Level()->moneyBuffOn);
    vortex.Game().StepSeconds(0.2f);
    EXPECT_FALSE(vortex.Level()->moneyBuffOn);
}

TEST(VortexStations, ARecipeNumberOutsideTheBookShowsQuestionMarksAndNoBadge)
{
    VortexLevelDriver vortex;
    std::string book = "Recipe,Level\n";
    for (int slot = 0; slot < 12; ++slot)
        book += std::to_string(slot == 3 ? 40 : slot) + "," + std::to_string(slot == 3 ? 6 : 20 + slot) + "\n";
    vortex.fixture.Write(VortexGoodsRecipe::kClearFile, book);
    ASSERT_NE(vortex.Start(6, {{1, 0, 0, 250, 3}}), nullptr);
    VortexGoodsRecipe* station = vortex.Vortex()->GetRecipe();
    // -1 stands for no new recipe. Although slot 3 has reached its level, a recipe number outside
    // the book must not raise a badge.
    EXPECT_EQ(station->GetNewRecipe(), -1);
    EXPECT_EQ(station->GetBadge(), nullptr);
    vortex.Game().Tap(kRecipeButton);
    RecipeLayer* layer = LastChildOf<RecipeLayer>(vortex.Level());
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->IsSlotRevealed(3)) << "slot 3 names recipe 40";
    EXPECT_EQ(layer->SlotUnits(3), 0);
    // A missing book reads as recipe 0 at level 0 everywhere: every slot shows it.
    vortex.fixture.Write(VortexGoodsRecipe::kClearFile, "");
    const auto slots = VortexGoodsRecipe::ReadSlots();
    for (const RecipeSlot& slot : slots) {
        EXPECT_EQ(slot.recipe, 0);
        EXPECT_EQ(slot.level, 0);
    }
}

// Calls station methods directly instead of through touches, mostly in pairs that switch an effect
// on and off. Where no getter shows the effect, as with the pot's fire, the test only proves that
// the calls run.
TEST(VortexStations, OperationsNoScreenCallsDoWhatTheySay)
{
    VortexLevelDriver vortex;
    ASSERT_NE(StartLate(vortex), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();

    // The pot: fire, progress bar and the ingredients' pictures.
    VortexGoodsCompound* pot = kitchen->GetCompound();
    vortex.PutInPot(7);
    pot->SetShowVesselMaterial(false);
    EXPECT_FALSE(pot->GetPile().Picture(0)->isVisible());
    pot->SetShowVesselMaterial(true);
    EXPECT_TRUE(pot->GetPile().Picture(0)->isVisible());
    pot->CreateProBecue();
    EXPECT_NE(pot->GetProgress(), nullptr);
    pot->DeleteProBecue();
    EXPECT_EQ(pot->GetProgress(), nullptr);
    pot->HuoActPlay(true);
    pot->HuoActPlay(false);

    // The grill: a piece's smoke, tint and bar.
    VortexGoodsKaorou* grill = kitchen->GetKaorou();
    vortex.Game().Tap(kMeatPile[0]);
    engine::Sprite* meat = grill->GetSlotSprite(0);
    ASSERT_NE(meat, nullptr);
    // Counted beforehand because the smoke is one child of the meat sprite among others; removing
    // it must take away exactly one.
    const size_t children = meat->getChildren().size();
    grill->DeleteSmokAct(0);
    EXPECT_EQ(meat->getChildren().size(), children - 1);
    grill->RoastChangeColor(0, true);
    // The tint builds up over time, so a quarter second passes before green is expected to have
    // left 255. Switching it off restores the colour at once, with no step.
    vortex.Game().StepSeconds(0.25f);
    EXPECT_NE(meat->getColor().g, 255);
    grill->RoastChangeColor(0, false);
    EXPECT_EQ(meat->getColor().g, 255);
    grill->DeleteProBecue(0);
    // The grill has at most four places, so 7 names none of them; the call has to return without
    // touching anything.
    grill->DeleteProBecue(7);

    // The oven's fire and smoke.
    VortexGoodsBread* oven = kitchen->GetBread();
    oven->SetShowFire(true);
    oven->CreateSmokact();
    oven->DeleteSmokAct();
    oven->SetShowFire(false);
    // Fire and smoke are only pictures: switching them by hand must not make the oven believe that
    // a batch is baking.
    EXPECT_FALSE(oven->IsBaking());

    // The skill book's glow and menu end.
    VortexGoodsSkillBooks* book = kitchen->GetSkillBooks();
    book->ShowSkillGuang(false);
    book->ShowSkillGuang(true);
    vortex.Game().Tap(kSkillButton);
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    // Unlike a touch elsewhere, this ends the menu at once: the state is kClosed and the options
    // are gone without any time being stepped.
    book->RunSkillEnd();
    EXPECT_EQ(book->GetMenuState(), VortexGoodsSkillBooks::kClosed);
    EXPECT_EQ(book->GetOption(0), nullptr);

    // The tutorial's bubble z and its early end.
    TeachVortexLayer* teach = kitchen->GetTeachLayer();
    teach->TouchClickTeach();
    EXPECT_EQ(teach->GetTeachId(), -1);
}

TEST(VortexStations, StationsCountTheMapsDailyTaskOfWhatTheyMake)
{
    // Slot 2's task of map 5 by kind: 0 beef ripened, 1 fowl, 2 a skill used, 3 seaweed and 4 bread into the pot.
    struct Case { int kind; std::function<void(VortexLevelDriver&)> act; };
    const Case kCases[] = {
        {0, [](VortexLevelDriver& v) { v.PutInPot(10); }},
        {1, [](VortexLevelDriver& v) { v.PutInPot(11); }},
        {2, [](VortexLevelDriver& v) {
             VortexGoodsSkillBooks* book = v.Vortex()->GetSkillBooks();
             v.Game().Tap(kSkillButton);
             // ASSERT_TRUE leaves only this lambda when it fails, not the whole test. The count
             // checked after act would then still be 0 and fail as well.
             ASSERT_TRUE(v.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
             v.Game().Tap(TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kMoney)));
         }},
        {3, [](VortexLevelDriver& v) { v.PutInPot(13); }},
        {4, [](VortexLevelDriver& v) { v.PutInPot(12); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        VortexLevelDriver vortex;
        // The task kind is stored before the level starts, so the stations already find it when
        // they report what they made.
        engine::SettingsStore::getInstance()->setInt("Save_Task_Scene_5_2_Kind", c.kind);
        ASSERT_NE(StartLate(vortex), nullptr);
        c.act(vortex);
        // The key is spelled Sava and must match letter for letter, as a missing key reads as the
        // default 0. Exactly 1 is expected each time, so a piece that ripens and then goes into
        // the pot counts once.
        EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("Sava_Task_Scene_Plan_5_2", 0), 1);
    }
}

TEST(VortexStations, TutorialEndedEarlyIsDoneWithoutStartingTheClock)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.StartPackageLevel(1), nullptr);
    TeachVortexLayer* teach = vortex.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachVortexLayer::kPotTeach);
    // The bubble and all on it drawn at one global z, and back.
    teach->SetInfoBgZoder(1);
    EXPECT_EQ(teach->GetInfoBg()->getGlobalZOrder(), 1.0f);
    // The children are checked one by one, since the bubble's own global z says nothing about
    // theirs; one left behind would be drawn in a different layer from the bubble.
    for (engine::Node* child : teach->GetInfoBg()->getChildren())
        EXPECT_EQ(child->getGlobalZOrder(), 1.0f);
    teach->SetInfoBgZoder(0);
    EXPECT_EQ(teach->GetInfoBg()->getGlobalZOrder(), 0.0f);

    teach->InitClearTeach();
    EXPECT_EQ(teach->GetTeachId(), -1);
    // The lesson must also be recorded as finished, or it would be offered again although it was
    // ended early.
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachVortexLayer::kPotTeach));
    EXPECT_FALSE(vortex.Level()->GetGameStatus()->IsClockRunning());
}

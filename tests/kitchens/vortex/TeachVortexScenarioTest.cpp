/*
 * Plays the vortex kitchen's tutorials through simulated taps and drags, checking along the way
 * the teach step, the bubble's place and text, and which stations answer. Each test starts a level
 * with VortexLevelDriver, lets the kitchen pick its tutorial and reads the outcome back from that
 * kitchen and its TeachVortexLayer. The steps build on one another, so a gesture left out makes
 * later expectations fail. A finished tutorial shows as teach id -1 and a key no longer pending;
 * the last test covers a tutorial that does not start and keeps its key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Button.h"
#include "engine/PropertyList.h"
#include "engine/StringUtils.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/VortexGoodsCandies.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/RecipeLayer.h"
#include "kitchens/vortex/TeachVortexLayer.h"
#include "kitchens/vortex/VortexGoodsBread.h"
#include "kitchens/vortex/VortexGoodsCompound.h"
#include "kitchens/vortex/VortexGoodsKaorou.h"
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

// Where the bubble stands and which text (English) it shows.
void ExpectBubble(const TeachVortexLayer* teach, const engine::Vec2& at, int textId, int textStep)
{
    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    ASSERT_NE(teach->GetInfoBg(), nullptr);
    EXPECT_TRUE(teach->GetInfoBg()->isVisible());
    EXPECT_TRUE(teach->GetInfoBg()->getPosition().equals(at))
        << teach->GetInfoBg()->getPositionX() << ", " << teach->GetInfoBg()->getPositionY();
    // Static, so the text file is read once, by the first call that gets past the checks above.
    static const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    // Text id 14 with text step 1 looks up en_Scene_5_Teach_ID_14_1. The text step has its own
    // numbering: it is 1 while the teach step is 3.
    const auto text = texts.find(engine::StringFormat("en_Scene_5_Teach_ID_%d_%d", textId, textStep));
    ASSERT_NE(text, texts.end());
    EXPECT_EQ(teach->GetShownText(), text->second);
}

float GlobalZ(const TeachVortexLayer* teach)
{
    // Uses the bubble without a null check, so it may be called only once the bubble exists.
    return teach->GetInfoBg()->getGlobalZOrder();
}

} // namespace

TEST(TeachVortexScenario, FirstLevelWalksFromTheBookToTheServedPotDishThenStartsTheClock)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.StartPackageLevel(1, false), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    TeachVortexLayer* teach = vortex.Teach();
    ASSERT_EQ(kitchen->GetTeachId(), TeachVortexLayer::kPotTeach);
    EXPECT_EQ(teach->GetTeachStep(), 1);
    // 0 is a level held back by its tutorial; the replay at the end of this test and the skill
    // book level read 2.
    EXPECT_EQ(vortex.Level()->GetBoolSceneTeach(), 0) << "the clock and the customers wait";
    EXPECT_EQ(teach->GetInfoBg(), nullptr) << "the bubble comes with the customers";
    // The extra 0.1 seconds carries the game past the serving start instead of stopping right on
    // it.
    vortex.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    ExpectBubble(teach, {640, 450}, 14, 0);
    GameStatus* status = vortex.Level()->GetGameStatus();
    EXPECT_FALSE(status->IsClockRunning());
    ASSERT_TRUE(vortex.StepUntil([&] { return vortex.Waiting(15) != nullptr; }, 5)) << "the taught pot dish";
    GamePeople* customer = vortex.Waiting(15);

    // Text steps move on by a tap anywhere; the stations stay shut meanwhile.
    vortex.Game().Tap(kMeatPile[0]);
    // One tap takes the step from 1 to 3, so step numbers do not count taps. The tap is on the
    // meat pile on purpose: the empty grill below shows it was used up by the tutorial.
    EXPECT_EQ(teach->GetTeachStep(), 3);
    EXPECT_EQ(kitchen->GetKaorou()->GetSlotState(0), VortexGoodsKaorou::kEmpty);
    ExpectBubble(teach, {784, 333}, 14, 1);
    vortex.Game().Tap(kFloor);
    EXPECT_EQ(teach->GetTeachStep(), 5);
    ExpectBubble(teach, {455, 350}, 14, 2);

    // The tap on the book both moves the step on and opens the book, whose
    // bubble goes above the window.
    vortex.Game().Tap(kRecipeButton);
    RecipeLayer* book = LastChildOf<RecipeLayer>(vortex.Level());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(teach->GetTeachStep(), 7);
    ExpectBubble(teach, {760, 364}, 14, 3);
    EXPECT_EQ(GlobalZ(teach), 1.0f);
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetWindow()));
    EXPECT_EQ(teach->GetTeachStep(), 8);
    ExpectBubble(teach, {880, 219}, 14, 4);
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetCloseButton()));
    EXPECT_EQ(teach->GetTeachStep(), 8) << "the book closes only at its step";
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetTab(1)));
    EXPECT_EQ(book->GetShownPage(), 1);
    EXPECT_EQ(teach->GetTeachStep(), 9);
    vortex.Game().Tap(TestDriver::WorldCenter(book->GetCloseButton()));
    EXPECT_EQ(teach->GetTeachStep(), 10);
    // The bubble drops back to 0 with the closing tap itself, while the book may still be a child
    // of the level.
    EXPECT_EQ(GlobalZ(teach), 0.0f);
    ExpectBubble(teach, {324, 239}, 14, 6);
    // The window leaves some time after the tap, so the test waits up to 2 seconds for it before
    // touching the piles.
    ASSERT_TRUE(vortex.StepUntil([&] { return LastChildOf<RecipeLayer>(vortex.Level()) == nullptr; }, 2));

    // Only the taught vegetable, and only into the pot: on the board it flies home.
    vortex.Game().Tap(kVeggiePile[1]);
    EXPECT_FALSE(kitchen->IsMoveBusy()) << "the tomato comes second";
    vortex.Game().TouchDown(kVeggiePile[0]);
    // While the vegetable is held, the same text stands at (880, 475), by the goal of the drag;
    // the failed drop brings the bubble back to (324, 239).
    ExpectBubble(teach, {880, 475}, 14, 6);
    // Taking off kHeldLift puts the held item, not the finger, over the board.
    vortex.Game().TouchMove(kBoard - kHeldLift);
    vortex.Game().TouchUp(kBoard - kHeldLift);
    ASSERT_TRUE(vortex.Settle());
    EXPECT_EQ(teach->GetTeachStep(), 10);
    ExpectBubble(teach, {324, 239}, 14, 6);
    // -1 is an empty place, so the board kept nothing of the refused drop.
    EXPECT_EQ(kitchen->GetVeggieWork()->GetPlace(0), -1);
    // Goods numbers are the pile index plus 7: 7 comes from kVeggiePile[0], 8 from kVeggiePile[1].
    vortex.PutInPot(7);
    EXPECT_EQ(teach->GetTeachStep(), 11);
    vortex.PutInPot(8);
    EXPECT_EQ(teach->GetTeachStep(), 12);

    // The beef: on the grill, ripe, into its vessel, into the pot; it never burns meanwhile.
    vortex.Game().Tap(kMeatPile[0]);
    EXPECT_EQ(teach->GetTeachStep(), 13);
    VortexGoodsKaorou* grill = kitchen->GetKaorou();
    ASSERT_TRUE(vortex.StepUntil([grill] { return grill->GetSlotState(0) == VortexGoodsKaorou::kRipe; }, 20));
    // Ripening alone moves the step from 13 to 14; no tap is made in between.
    EXPECT_EQ(teach->GetTeachStep(), 14);
    // Longer than the 20 seconds allowed for ripening above, so a piece that could burn has ample
    // time to do it.
    vortex.Game().StepSeconds(30);
    EXPECT_EQ(grill->GetSlotState(0), VortexGoodsKaorou::kRipe) << "nothing burns in the first tutorial";
    vortex.Game().Tap(kGrillSlot[0]);
    EXPECT_EQ(teach->GetTeachStep(), 15);
    // The trash takes nothing while this tutorial runs.
    vortex.Game().TouchDown(kVessel[0]);
    vortex.Game().TouchMove(kTrashCan);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    vortex.Game().TouchUp(kTrashCan);
    ASSERT_TRUE(vortex.Settle());
    // The meat is still in its vessel, so the next drop can use it for the pot.
    EXPECT_EQ(grill->VesselCount(0), 1);
    vortex.DropOn(kVessel[0], kPot);
    EXPECT_EQ(teach->GetTeachStep(), 16);

    VortexGoodsCompound* pot = kitchen->GetCompound();
    ASSERT_TRUE(vortex.CookPot());
    // Cooking takes the step from 16 to 18, and the dish must be 15, the one the customer found at
    // the start waits for.
    EXPECT_EQ(teach->GetTeachStep(), 18);
    ASSERT_EQ(pot->GetDishId(), 15);
    vortex.Serve(kPot, customer);
    EXPECT_FALSE(customer->IsWaiting());

    EXPECT_EQ(kitchen->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachVortexLayer::kPotTeach));
    EXPECT_FALSE(teach->GetInfoBg()->isVisible());
    EXPECT_TRUE(status->IsClockRunning());
    // Counted before the wait, so the taught customer is already in the number and only a newcomer
    // can raise it.
    const int placed = vortex.Level()->customersPlaced;
    ASSERT_TRUE(vortex.StepUntil([&] { return vortex.Level()->customersPlaced > placed; }, 30))
        << "the other customers come";

    // Played again, level 1 is a normal level.
    ASSERT_NE(vortex.StartPackageLevel(1, false), nullptr);
    // The first run cleared the pending key, and the same driver still holds that progress when
    // the level starts again.
    EXPECT_EQ(vortex.Vortex()->GetTeachId(), -1);
    EXPECT_EQ(vortex.Level()->GetBoolSceneTeach(), 2);
}

TEST(TeachVortexScenario, SkillBookTutorialBlocksTheStationsUntilTheBookIsOpened)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.Start(8, {{1, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}, 300, false), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    ASSERT_EQ(kitchen->GetTeachId(), TeachVortexLayer::kSkillTeach);
    EXPECT_EQ(vortex.Level()->GetBoolSceneTeach(), 2) << "the level plays on";
    vortex.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    ExpectBubble(vortex.Teach(), {595, 347}, 15, 0);
    ASSERT_TRUE(vortex.StepUntil([&] { return vortex.Waiting(1) != nullptr; }, 5)) << "customers come and wait";

    // A touch down is enough to test a station: one that gave out an item would make the kitchen
    // busy at once.
    for (const engine::Vec2& station : {kVeggiePile[0], kBoard, kCandyJar}) {
        vortex.Game().TouchDown(station);
        EXPECT_FALSE(kitchen->IsMoveBusy()) << station.x << ", " << station.y;
        // Let go before the next station, so that two touches never overlap.
        vortex.Game().TouchUp(station);
    }
    vortex.Game().Tap(kRecipeButton);
    EXPECT_EQ(LastChildOf<RecipeLayer>(vortex.Level()), nullptr);

    VortexGoodsSkillBooks* book = kitchen->GetSkillBooks();
    // The one tap ends the tutorial and starts opening the menu, which takes up to a second more
    // to reach kOpen.
    vortex.Game().Tap(kSkillButton);
    EXPECT_EQ(kitchen->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachVortexLayer::kSkillTeach));
    EXPECT_FALSE(vortex.Teach()->GetInfoBg()->isVisible());
    ASSERT_TRUE(vortex.StepUntil([book] { return book->GetMenuState() == VortexGoodsSkillBooks::kOpen; }, 1));
    vortex.DropOn(kVeggiePile[0], kBoard);
    EXPECT_EQ(kitchen->GetVeggieWork()->GetPlace(0), 7) << "the stations work again";
}

TEST(TeachVortexScenario, BreadTutorialEndsWhenTheFirstBatchStarts)
{
    VortexLevelDriver vortex;
    ASSERT_NE(vortex.Start(14, {{23, 0, 0, 0, 3}, {1, 0, 0, 250, 3}}), nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    ASSERT_EQ(kitchen->GetTeachId(), TeachVortexLayer::kBreadTeach);
    // No time is stepped after the start here, so the bubble must already stand; the other
    // tutorials are checked after the serving start.
    ExpectBubble(vortex.Teach(), {811, 240}, 16, 0);
    vortex.Game().Tap(kMeatPile[0]);
    EXPECT_EQ(kitchen->GetKaorou()->GetSlotState(0), VortexGoodsKaorou::kEmpty) << "only the bread table answers";

    vortex.Game().Tap(kBreadTable);
    VortexGoodsBread* oven = kitchen->GetBread();
    EXPECT_TRUE(oven->IsBaking());
    EXPECT_EQ(kitchen->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachVortexLayer::kBreadTeach));
    // The tutorial is over while the oven still bakes. A finished batch fills it to GetNum()
    // breads.
    ASSERT_TRUE(vortex.StepUntil([oven] { return oven->BreadCount() == oven->GetNum(); }, 10));
    // The same tap that was refused during the tutorial now puts meat on the grill.
    vortex.Game().Tap(kMeatPile[0]);
    EXPECT_EQ(kitchen->GetKaorou()->GetSlotState(0), VortexGoodsKaorou::kCooking);
}

TEST(TeachVortexScenario, ATutorialWaitsWhileItsStationsCannotTeachIt)
{
    // The oven's first record bakes no bread: level 14 starts no tutorial and
    // its key stays pending for a later visit.
    VortexLevelDriver vortex;
    // Copies the kitchen file line by line and swaps the oven's first record, so the rest of the
    // kitchen stays as it is in the assets.
    std::ostringstream kitchen;
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/Data/Level_5_Vortex/Kitchen_5.csv");
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 tests the start of the line, and the comma in the prefix keeps
        // longer names that begin the same way from matching.
        if (line.rfind("BreadOven_0,", 0) == 0)
            line = "BreadOven_0,0,2400,0,0,14,120,0,0,6,0,0,0,0";
        kitchen << line << "\n";
    }
    // Has to be in place before Start, so that the level is built from the changed record.
    vortex.fixture.Write("Data/Level_5_Vortex/Kitchen_5.csv", kitchen.str());
    ASSERT_NE(vortex.Start(14, {{1, 0, 0, 250, 3}}, 300, false), nullptr);
    EXPECT_EQ(vortex.Vortex()->GetTeachId(), -1);
    EXPECT_TRUE(TeachLayer::IsTeachPending(TeachVortexLayer::kBreadTeach));
    vortex.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    vortex.Game().Tap(kMeatPile[0]);
    EXPECT_EQ(vortex.Vortex()->GetKaorou()->GetSlotState(0), VortexGoodsKaorou::kCooking) << "nothing is gated";
}

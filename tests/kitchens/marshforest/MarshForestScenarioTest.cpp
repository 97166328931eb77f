/*
 * Plays whole levels of the marsh-forest kitchen by touch and checks what reaches the customer,
 * the trash, the earnings and the saved settings. Most tests start a written level through
 * MarshForestLevelDriver, while the last one enters through the loading scene and leaves the
 * kitchen alone until the result opens. Flights home take time, so the tests call Settle before
 * they look at where a released thing ended up. The settings store is shared by the whole program,
 * and keys are read from it directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "data/DataGame.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"
#include "kitchens/marshforest/MarshForestGoodsCompound.h"
#include "kitchens/marshforest/MarshForestGoodsFoodLeft.h"
#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"
#include "kitchens/marshforest/MarshForestGoodsTreeBotany.h"
#include "kitchens/marshforest/MarshForestGoodsYcMake.h"
#include "kitchens/marshforest/MarshForestLevelDriver.h"
#include "kitchens/marshforest/MarshForestPoints.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoadingScene.h"
#include "support/ScriptedKitchen.h"

using namespace marsh_layout;

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Counts direct children only; a label nested deeper does not show in the number.
int Labels(const engine::Node* parent)
{
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        n += dynamic_cast<engine::Label*>(child) ? 1 : 0;
    return n;
}

// The map a key names ("Game_Big7_...", "..._Scene_7_..."), 0 for a key that names none.
int MapOfKey(const std::string& key)
{
    // For "Game_Big7_Goods0_Save_Lock" the second group holds "7". The first match in the key
    // decides.
    static const std::regex kMapPart("(Big|Scene_)([0-9]+)");
    std::smatch match;
    return std::regex_search(key, match, kMapPart) ? std::stoi(match[2]) : 0;
}

} // namespace

// One level carries all the steps, so the later counts build on the earlier ones: what a step
// makes it also throws away, except the tonic, which stays in vessel 0.
TEST(MarshForestScenario, EveryStationMakesAndCombinesNothingIsServedAndTheTrashIsFree)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(3, {{0, 0, 0, 0, 0}, {0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    ASSERT_NE(kitchen, nullptr);
    GameStatus* status = marsh.Level()->GetGameStatus();
    GamePeople* customer = marsh.fixture.WaitForCustomer(marsh.Level(), 1, 10);
    ASSERT_NE(customer, nullptr);

    // The maker: a tonic and an elixir land in their vessels.
    MarshForestGoodsYcMake* maker = kitchen->GetYcMake();
    ASSERT_TRUE(marsh.MakeProduct(0));
    ASSERT_TRUE(marsh.MakeProduct(2));
    EXPECT_EQ(maker->VesselCount(0), 1);
    EXPECT_EQ(maker->VesselCount(1), 0);
    EXPECT_EQ(maker->VesselCount(2), 1);

    // Released over the customer it is offered to nobody: it flies home.
    marsh.Game().Drag(kVessel[0], FingerOver(customer));
    EXPECT_TRUE(customer->IsWaiting());
    ASSERT_TRUE(marsh.Settle());
    EXPECT_EQ(maker->VesselCount(0), 1);
    EXPECT_TRUE(maker->GetPicture(0, 0)->isVisible());
    EXPECT_EQ(maker->GetDragSprite(), nullptr);

    // Thrown away it goes free: the trash sound, no charge, no money label.
    const int trashSounds = LevelFixture::EffectCount("trash");
    // Taken before the first throw, so that a money label added by any later one shows up in the
    // comparison at the end of the test.
    const int labels = Labels(kitchen->GetTopSheet());
    marsh.Game().Drag(kVessel[2], kTrashCan);
    EXPECT_EQ(maker->VesselCount(2), 0);
    // Checked without settling: a throw ends the hold at the release itself, unlike a flight home.
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_EQ(LevelFixture::EffectCount("trash"), trashSounds + 1);
    EXPECT_EQ(Labels(kitchen->GetTopSheet()), labels);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());

    // The combiner: herb and mushroom make a stew on pile 0.
    MarshForestGoodsMaterialMake* combiner = kitchen->GetMaterialMake();
    // Tapped in the reverse order of the piles, since the order of the two does not matter to the
    // product.
    ASSERT_TRUE(marsh.Combine(1, 0));
    EXPECT_EQ(combiner->PileCount(0), 1);
    marsh.Game().Drag(kProductPile[0], FingerOver(customer));
    ASSERT_TRUE(marsh.Settle());
    EXPECT_EQ(combiner->PileCount(0), 1);
    marsh.Game().Drag(kProductPile[0], kTrashCan);
    EXPECT_EQ(combiner->PileCount(0), 0);

    // Leftovers go onto the work table on release, and off it as one bundle.
    MarshForestGoodsCompound* table = kitchen->GetCompound();
    marsh.DropOn(kLeftover[0], kWorkTable);
    marsh.DropOn(kLeftover[2], kWorkTable);
    EXPECT_FALSE(kitchen->IsMoveBusy()) << "a leftover on the table is no longer held";
    // A leftover's kind is 13 plus its pile, so piles 0 and 2 give 13 and 15, laid in the order
    // they were dropped.
    EXPECT_EQ(table->GetPile().Kind(0), 13);
    EXPECT_EQ(table->GetPile().Kind(1), 15);
    marsh.Game().Drag(kWorkTable, FingerOver(customer));
    ASSERT_TRUE(marsh.Settle());
    EXPECT_EQ(table->GetPile().Kind(1), 15) << "the bundle came home with what lies on it";
    EXPECT_TRUE(table->GetPile().Picture(1)->isVisible());
    marsh.Game().Drag(kWorkTable, kTrashCan);
    EXPECT_TRUE(table->GetPile().IsEmpty());

    // The trees: the first fruit, picked and thrown away.
    MarshForestGoodsTreeBotany* trees = kitchen->GetTreeBotany();
    ASSERT_TRUE(marsh.RipeFruit(0));
    marsh.Game().Drag(kTree[0], kTrashCan);
    EXPECT_EQ(trees->GetState(0), MarshForestGoodsTreeBotany::kNoFruit);
    // Four throws since the count was taken: the elixir, the stew, the bundle and the fruit. The
    // bundle of two leftovers sounds once.
    EXPECT_EQ(LevelFixture::EffectCount("trash"), trashSounds + 4);

    EXPECT_TRUE(customer->IsWaiting()) << "nothing reached the customer";
    EXPECT_EQ(status->GetEarnedMoney(), 0);
    EXPECT_EQ(Labels(kitchen->GetTopSheet()), labels);

    // Only map 7's own keys (and those of no map) were written.
    for (const auto& [key, value] : Store().dump()) {
        const int map = MapOfKey(key);
        EXPECT_TRUE(map == 0 || map == 7) << key << " = " << value;
    }
}

// Passing over a station may only preview. Two drags of the same leftover show it, one across the
// work table and one onto the trash.
TEST(MarshForestScenario, ALeftoverIsPutDownOnlyWhereItIsReleased)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    MarshForestGoodsCompound* table = kitchen->GetCompound();
    // Puts the finger 50 under the table's centre, at (528, 118), where the table must already
    // answer.
    const engine::Vec2 lift(0, 50);

    // Carried across the table and let go beyond it: it flies home.
    marsh.Game().TouchDown(kLeftover[1]);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerMarshForest::kDragLeftover));
    marsh.Game().TouchMove(kWorkTable - lift);
    EXPECT_FLOAT_EQ(table->GetPile().GetPile()->getScale(), 1.1f) << "the table shows where it would go";
    EXPECT_TRUE(table->GetPile().IsEmpty());
    marsh.Game().TouchMove(kFloor);
    EXPECT_FLOAT_EQ(table->GetPile().GetPile()->getScale(), 1.0f);
    marsh.Game().TouchUp(kFloor);
    EXPECT_TRUE(table->GetPile().IsEmpty());
    ASSERT_TRUE(marsh.Settle());
    EXPECT_FALSE(kitchen->GetFoodLeft()->GetDragSprite()->isVisible());
    // The value -1 stands for no pile held, so the same pile can be picked up again below.
    EXPECT_EQ(kitchen->GetFoodLeft()->GetHeldPile(), -1);

    // Over the trash the lid stays shut, nothing is thrown and no sound plays.
    const int trashSounds = LevelFixture::EffectCount("trash");
    marsh.Game().TouchDown(kLeftover[1]);
    marsh.Game().TouchMove(kTrashCan);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    marsh.Game().TouchUp(kTrashCan);
    // Still busy right after the release, which tells a flight home from a throw.
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "it flies home";
    ASSERT_TRUE(marsh.Settle());
    EXPECT_EQ(LevelFixture::EffectCount("trash"), trashSounds);
    EXPECT_FALSE(kitchen->GetFoodLeft()->GetDragSprite()->isVisible());
}

// Whatever the store holds beforehand, including levels outside the range such as 9 and -4,
// building the kitchen overwrites it with open and level 3.
TEST(MarshForestScenario, BuildingTheKitchenOpensEveryStationAtItsTopLevel)
{
    struct Saved { bool lock; int level; };
    const Saved kSaved[] = {{false, 0}, {true, 1}, {false, 9}, {true, -4}};
    for (const Saved& s : kSaved) {
        SCOPED_TRACE(s.level);
        MarshForestLevelDriver marsh;
        for (int g = 0; g < GameLayerMarshForest::kGoodsCount; ++g) {
            // Written before Start, because the kitchen built there is what has to replace these
            // values.
            Store().setBool("Game_Big7_Goods" + std::to_string(g) + "_Save_Lock", s.lock);
            Store().setInt("Game_Big7_Goods" + std::to_string(g) + "_Save_Level", s.level);
        }
        ASSERT_NE(marsh.Start(2, {{0, 0, 0, 250, 0}}), nullptr);
        for (int g = 0; g < GameLayerMarshForest::kGoodsCount; ++g) {
            // The defaults here, false and 0, differ from the expected values, so a key that was
            // never written fails too.
            EXPECT_TRUE(Store().getBool("Game_Big7_Goods" + std::to_string(g) + "_Save_Lock", false)) << g;
            EXPECT_EQ(Store().getInt("Game_Big7_Goods" + std::to_string(g) + "_Save_Level", 0), 3) << g;
        }
        // The stations read the top level's records: five places a vessel.
        EXPECT_EQ(marsh.Marsh()->GetYcMake()->VesselNum(0), 5);
        EXPECT_EQ(marsh.Marsh()->GetTreeBotany()->TreesInUse(), 5);
    }
}

TEST(MarshForestScenario, ALevelStartedThroughTheCurtainEndsWithNothingEarned)
{
    MarshForestLevelDriver marsh;
    marsh.CopyPackageLevel(1);
    TestDriver& game = marsh.Game();
    game.RunScene(SlimeLoadingScene::scene(4, 7, 1));
    ASSERT_TRUE(game.StepUntil([&] { return LevelFixture::LevelOf(game.Scene()) != nullptr; }, 5));
    SceneGame* level = LevelFixture::LevelOf(game.Scene());
    ASSERT_EQ(level->GetMap(), 7);
    ASSERT_NE(dynamic_cast<GameLayerMarshForest*>(level->GetKitchenLayer()), nullptr);
    EXPECT_FALSE(level->IfMoveFoodNowBool());

    // Customers come and, served by nobody, go; the clock runs out.
    int seated = 0;
    int left = 0;
    // The condition also gathers the figures, as it runs again and again while the level is
    // stepped. A customer on the way out is counted each time it is seen, so left is a number of
    // sightings and only its being above 0 means anything.
    ASSERT_TRUE(game.StepUntil([&] {
        for (int i = 0; i < level->GetSeatCount(); ++i) {
            const GamePeople* people = level->GetPeople(i);
            seated = std::max(seated, level->customersPlaced);
            // A seat may be empty, hence the null check; money on the table would mean the
            // customer had been served.
            left += people && people->IsLeaving() && !people->HasMoneyOnTable() ? 1 : 0;
        }
        return level->ResultOpenCount() > 0;
    }, 400));
    EXPECT_GT(seated, 0);
    EXPECT_GT(left, 0);
    // Stepping stops at the first opening, so a count above 1 would mean that the result opened
    // twice at once.
    EXPECT_EQ(level->ResultOpenCount(), 1);
    EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), 0);
    EXPECT_EQ(Store().getInt("Game_Scene_7_Level_1_StarNum", 0), 0);
}

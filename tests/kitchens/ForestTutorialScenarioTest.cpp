// The forest's first level as a new player meets it: the package's level
// file, kitchen records, recipes and pictures, the tutorial followed by taps
// and drags from the first customer to the payment that ends it and lets the
// clock run.

#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/ForestLevelDriver.h"
#include "kitchens/ForestPoints.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestGoodsPanzi.h"
#include "kitchens/forest/GameLayerForest.h"
#include "kitchens/forest/TeachForestLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr int kTaughtSoup = 11;   // wooden bowl, moss powder, mushroom

class FirstForestLevel : public ForestLevelDriver
{
public:
    SceneGame* Start()
    {
        CopyPackageLevel(1);
        CopyFromPackage(DataGame::MapInfo(2)->recipeFile);
        ReachLevel(1);
        return Run(1);
    }

    int Step() const { return Teach()->GetTeachStep(); }
    GameStatus* Status() const { return m_level->GetGameStatus(); }
};

} // namespace

TEST(ForestTutorialScenario, TheFirstSoupIsTaughtFromTheFirstCustomerToItsPayment)
{
    FirstForestLevel forest;
    ASSERT_NE(forest.Start(), nullptr);
    GameLayerForest* kitchen = forest.Forest();
    ASSERT_NE(kitchen, nullptr);
    ASSERT_EQ(kitchen->GetTeachId(), TeachForestLayer::kTeachId);
    EXPECT_EQ(forest.Level()->GetBoolSceneTeach(), 0) << "a scripted tutorial holds the clock";

    // The first customer sits at the tutorial's table while nothing reacts.
    GamePeople* customer = nullptr;
    ASSERT_TRUE(forest.StepUntil(
        [&] {
            customer = LevelFixture::Customer(forest.Level(), 1);
            return customer && customer->IsWaiting() && forest.Teach()->IsBubbleShown();
        },
        10));
    EXPECT_EQ(customer->GetSeat(), 1);
    const int clock = forest.Status()->GetClock();
    forest.Game().TouchDown(kBowlPile[0]);
    EXPECT_FALSE(kitchen->IsMoveBusy()) << "the welcome opens no station";
    forest.Game().TouchUp(kBowlPile[0]);

    // The touch turned the welcome; the bowl piles alone answer now.
    ASSERT_EQ(forest.Step(), 3);
    forest.DropOn(kVeggieBox[0], kPotDrop[0]);
    EXPECT_EQ(kitchen->GetGuo()->GetMaterials(0)[1], -1) << "the vegetables wait for their step";
    ForestGoodsPanzi* bowls = kitchen->GetPanzi();
    forest.DropOn(kBowlPile[0], kForestFloor);
    ASSERT_TRUE(forest.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_EQ(forest.Step(), 3) << "a bowl dropped off the tables only flies home";
    forest.DropOn(kBowlPile[0], kTable[1]);
    ASSERT_TRUE(bowls->HasBowl(1));
    ASSERT_EQ(forest.Step(), 4);

    // The vegetable first, then the powder, then the fire.
    ForestGoodsGuo* pots = kitchen->GetGuo();
    forest.DropOn(kPowderJar[0], kPotDrop[0]);
    EXPECT_EQ(pots->GetMaterials(0)[0], -1) << "the powder waits for its step";
    forest.DropOn(kVeggieBox[0], kPotDrop[0]);
    ASSERT_EQ(forest.Step(), 5);
    forest.DropOn(kPowderJar[0], kPotDrop[0]);
    ASSERT_EQ(forest.Step(), 6);
    // The trash takes nothing while the tutorial runs.
    forest.DropOn(kFire, kForestTrash);
    ASSERT_TRUE(forest.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_EQ(forest.Step(), 6);
    forest.DropOn(kFire, kPotDrop[0]);
    ASSERT_EQ(forest.Step(), 7);
    EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kCooking);

    // Nothing answers until the soup is done; then it goes into the bowl.
    ASSERT_TRUE(forest.StepUntil([pots] { return pots->GetPotState(0) == ForestGoodsGuo::kCooked; }, 15));
    ASSERT_EQ(forest.Step(), 8);
    EXPECT_EQ(forest.Status()->GetClock(), clock) << "the clock is held all along";
    forest.DropOn(kPotPick[0], kBowlAlone[1]);
    EXPECT_EQ(pots->GetPotState(0), ForestGoodsGuo::kFilling);

    // The customer takes the bowl where it stands and pays: the tutorial ends.
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_FALSE(bowls->HasBowl(1));
    ASSERT_TRUE(forest.StepUntil([kitchen] { return kitchen->GetTeachId() == -1; }, 5));
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachForestLayer::kTeachId));
    EXPECT_EQ(forest.Level()->GetBoolSceneTeach(), 2);
    EXPECT_FALSE(forest.Teach()->GetInfoBg()->isVisible());
    EXPECT_GT(forest.Collect(customer), 0);
    ASSERT_TRUE(forest.StepUntil([&] { return forest.Status()->GetClock() < clock; }, 3)) << "the clock runs";
    EXPECT_TRUE(forest.StepUntil([&] { return LevelFixture::Customer(forest.Level(), 2) != nullptr; }, 30))
        << "the rest of the customers come";
}

TEST(ForestTutorialScenario, ATutorialItsStationsCannotServeStaysPending)
{
    // An extra powder open at level 1: the tutorial could teach a soup nobody ordered.
    FirstForestLevel forest;
    engine::SettingsStore::getInstance()->setBool("Game_Big2_Goods7_Save_Lock", true);
    ASSERT_NE(forest.Start(), nullptr);
    EXPECT_EQ(forest.Forest()->GetTeachId(), -1);
    EXPECT_TRUE(TeachLayer::IsTeachPending(TeachForestLayer::kTeachId)) << "it waits for a later visit";
    EXPECT_EQ(forest.Level()->GetBoolSceneTeach(), 2) << "the level plays with its clock running";
}

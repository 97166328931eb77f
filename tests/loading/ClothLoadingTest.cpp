/*
 * Checks the curtain that leads from the home map to the wardrobe and back, including which sprite
 * sheets are dropped and loaded on the way. ClothLoading is laid over the current screen, closes,
 * and hands over to a ClothLoadingScene that loads sheets and opens the next screen. The tests
 * step frame by frame, because the moment of each handover is part of what is checked. Home sheets
 * must stay cached throughout, while area and wardrobe sheets replace each other.
 */
#include "loading/ClothLoading.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/StudioNode.h"
#include "home/HomeClothingLayer.h"
#include "loading/ClothLoadingScene.h"
#include "loading/LoadingWorld.h"
#include "loading/SlimeReleaseLoading.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// At 60 frames a second, 10/12 s is 50 frames; the delay below is half a second.
constexpr int kCloseFrames = 50;   // 10/12 s
constexpr int kDelayFrames = 30;

// Maps each sheet to its texture pointer. Comparing two such maps tells whether the very same
// textures are still cached, which a count of loaded sheets cannot show.
std::map<std::string, engine::Texture2D*> Textures(const SpriteSheet::SheetList& list)
{
    std::map<std::string, engine::Texture2D*> textures;
    for (const std::string& base : list)
        textures[base] = engine::TextureCache::getInstance()->getTextureForKey(SpriteSheet::ImageFile(base));
    return textures;
}

class ClothLoadingTest : public testing::Test
{
protected:
    // Pins the handover to one frame: after 49 steps the old scene must still run, and the 50th
    // brings the loading scene. The result is null if that fails, so callers assert it. They also
    // fetch the next screen through Top instead of using the old pointer again.
    ClothLoadingScene* Close(engine::Node* screen, int target)
    {
        screen->addChild(ClothLoading::create(target), 999);
        w.m_game.Step(kCloseFrames - 1);
        EXPECT_EQ(w.Top<ClothLoadingScene>(), nullptr) << "the curtain is not shut yet";
        w.m_game.Step();
        return w.Top<ClothLoadingScene>();
    }
    // Gives up after 200 frames, then fails unless the count matches exactly. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    void StepUntilCount(ClothLoadingScene* loading, int count)
    {
        for (int i = 0; i < 200 && loading->GetLoadedCount() < count; ++i)
            w.m_game.Step();
        ASSERT_EQ(loading->GetLoadedCount(), count);
    }

    LoadingWorld w;
};

} // namespace

TEST_F(ClothLoadingTest, IntoTheWardrobeAndBackKeepsTheHomeSheets)
{
    for (int area : {0, 1}) {
        SCOPED_TRACE(area);
        engine::Director::getInstance()->reset();
        LoadingWorld::LoadNow(SpriteSheet::HomeSheetList);
        LoadingWorld::LoadNow(SpriteSheet::AreaSheetList(area));
        const auto homeTextures = Textures(SpriteSheet::HomeSheetList);
        w.m_game.RunScene(SceneSelectLevel::scene(1, 4, area, 5));

        ClothLoadingScene* in = Close(w.Top<SceneSelectLevel>(), 1);
        ASSERT_NE(in, nullptr);
        // The area's sheets are already gone when the loading scene appears, before the wardrobe's
        // six are in.
        EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(area)), 0);
        EXPECT_EQ(in->GetSheetTotal(), 6);
        w.m_game.Step(kDelayFrames);
        StepUntilCount(in, 6);
        // The loading scene waits half a second before it requests sheets and again after the last
        // one, so the wardrobe appears only after this second wait.
        w.m_game.Step(kDelayFrames);
        auto* wardrobe = w.Top<HomeClothingLayer>();
        ASSERT_NE(wardrobe, nullptr);
        EXPECT_EQ(w.CountLoaded(SpriteSheet::WardrobeSheetList), 6);
        ASSERT_NE(wardrobe->GetCurtain(), nullptr);
        EXPECT_EQ(wardrobe->GetCurtain()->getLocalZOrder(), 999);
        engine::LayerColor* black = wardrobe->GetBlackLayer();
        ASSERT_NE(black, nullptr);
        EXPECT_EQ(black->getOpacity(), 200);
        w.m_game.StepSeconds(0.6f);
        EXPECT_EQ(black->getOpacity(), 0);
        // The opening stays on the wardrobe once it is over.
        w.m_game.StepSeconds(1.0f);
        EXPECT_EQ(wardrobe->GetCurtain()->getParent(), wardrobe);

        // Only the target is passed, yet the home map must come back with the area it was left
        // with. Its load kind is 4 this time, not the 5 it was opened with.
        ClothLoadingScene* out = Close(wardrobe, 0);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(w.CountLoaded(SpriteSheet::WardrobeSheetList), 0);
        const int areaSheets = int(SpriteSheet::AreaSheetList(area).size());
        EXPECT_EQ(out->GetSheetTotal(), areaSheets);
        w.m_game.Step(kDelayFrames);
        StepUntilCount(out, areaSheets);
        w.m_game.Step(kDelayFrames);
        auto* home = w.Top<SceneSelectLevel>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ((std::vector<int>{home->GetMap(), home->GetEntryKind(), home->GetArea(), home->GetLoadKind()}),
                  (std::vector<int>{1, 4, area, 4}));
        EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(area)), areaSheets);
        EXPECT_EQ(Textures(SpriteSheet::HomeSheetList), homeTextures);
        auto* opening = LoadingWorld::FindDeep<SlimeReleaseLoading>(home);
        ASSERT_NE(opening, nullptr);
        auto* curtain = LoadingWorld::FindDeep<engine::StudioNode>(opening);
        ASSERT_NE(curtain, nullptr);
        // Searches for the name within the path, so a folder in front of it does not matter.
        EXPECT_NE(curtain->getSourceFile().find(ClothLoading::kClothFile), std::string::npos);
    }
}

// Whatever the stored area, the way back requests a real area list and completes.
TEST_F(ClothLoadingTest, DamagedAreaStillLeadsBackHome)
{
    LoadingWorld::LoadNow(SpriteSheet::HomeSheetList);
    w.m_game.RunScene(HomeClothingLayer::scene());
    // Written after the wardrobe is running, so the bad value is what the way back finds. It is
    // read as area 0: eight sheets are requested and the stored key is put right to 0.
    w.Store().setInt(SpriteSheet::kAreaKey, 5);
    ClothLoadingScene* out = Close(w.Top<HomeClothingLayer>(), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetSheetTotal(), 8);
    w.m_game.StepSeconds(2.0f);
    auto* home = w.Top<SceneSelectLevel>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetArea(), 0);
    EXPECT_EQ(w.Store().getInt(SpriteSheet::kAreaKey), 0);
}

/*
 * Drives the slime curtain and the loading layer behind it frame by frame, from a home or level
 * screen to the scene they open. A test shows a screen with its sheets loaded, lets Close run the
 * curtain until SlimeLoadingScene is on top, steps until the sheets are counted in, then steps the
 * last half second and looks at what opened. Level scenes come from a factory that SetUp installs,
 * which leaves its arguments in m_level. Time is counted in frames at 60 a second, so the number
 * and order of steps are part of what is checked.
 */
#include "loading/SlimeLoading.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "loading/LoadingWorld.h"
#include "support/HomeFixture.h"
#include "loading/SlimeLoadingScene.h"
#include "level/SceneGame.h"
#include "loading/SlimeReleaseLoading.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr int kCloseFrames = 40;      // 8/12 s
constexpr int kDelayFrames = 30;      // 0.5 s

// What the level scene does on entry: its opening curtain for every loadKind but 5.
struct LevelEntry
{
    // Field order matters: the factory fills this struct by position, as map, level, loadKind,
    // builds.
    int map = 0;
    int level = 0;
    int loadKind = -1;
    int builds = 0;
};

// Every test gets its own LoadingWorld, a recording level factory and a zeroed touch counter. A
// test that wants the real level scene has to take the factory out again itself.
class SlimeLoadingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda keeps a pointer to this fixture, and each SetUp puts in a fresh one bound to
        // the current test.
        SlimeLoadingScene::SetLevelSceneFactory([this](int map, int level, int loadKind) {
            // The old builds value is read before the assignment replaces the struct, so the count
            // goes on while the other fields show the latest call.
            m_level = LevelEntry{map, level, loadKind, m_level.builds + 1};
            engine::Scene* scene = engine::Scene::create();
            engine::Layer* layer = engine::Layer::create();
            layer->setName("LevelStandIn");
            scene->addChild(layer);
            if (loadKind != 5)
                layer->addChild(SlimeReleaseLoading::create(loadKind), 999);
            return scene;
        });
    }

    // A screen with its sheets on view and a touch counter under everything.
    engine::Layer* ShowScreen(engine::Scene* scene, engine::Layer* layer)
    {
        w.m_game.RunScene(scene);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++m_screenTouches; return true; };
        // The listener ranks by where the layer is drawn. A curtain added on top at z-order 999
        // gets the touch first, so m_screenTouches grows only when nothing above swallowed it.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                    layer);
        return layer;
    }
    // Both sheet lists go in before the scene is built, so a later CountLoaded of 0 means they
    // were released, not that they were never there. With the last argument 5 no curtain holds
    // touches on entry: a tap straight afterwards is counted.
    engine::Layer* ShowHome(int area)
    {
        LoadingWorld::LoadNow(SpriteSheet::HomeSheetList);
        LoadingWorld::LoadNow(SpriteSheet::AreaSheetList(area));
        engine::Scene* scene = SceneSelectLevel::scene(1, 4, area, 5);
        return ShowScreen(scene, dynamic_cast<engine::Layer*>(scene->getChildren().at(0)));
    }
    // A bare layer is enough for the level being left, since the tests look at its sheets and not
    // at its content.
    engine::Layer* ShowLevel(int map)
    {
        LoadingWorld::LoadNow(SpriteSheet::LevelSheetList);
        LoadingWorld::LoadNow(SpriteSheet::MapSheetList(map));
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        return ShowScreen(scene, layer);
    }
    // The curtain closes, then the loading layer is the whole scene.
    SlimeLoadingScene* Close(engine::Node* screen, int target, int a, int b)
    {
        screen->addChild(SlimeLoading::create(target, a, b), 999);
        // Stops one frame short, at 39 of 40, so that a curtain closing too early is caught as
        // well as one closing too late.
        w.m_game.Step(kCloseFrames - 1);
        EXPECT_EQ(w.Top<SlimeLoadingScene>(), nullptr) << "the slime has not covered the screen yet";
        w.m_game.Step();
        // Null when the loading layer did not come up on the fortieth frame, so callers assert on
        // the result before using it.
        return w.Top<SlimeLoadingScene>();
    }
    // Frames until the loading layer has that many sheets in.
    static void StepUntilCount(TestDriver& game, SlimeLoadingScene* loading, int count)
    {
        // The 200 frames are a bound that turns a stuck load into a failure instead of an endless
        // loop.
        for (int i = 0; i < 200 && loading->GetLoadedCount() < count; ++i)
            game.Step();
        // Equality, not "at least": a frame that brings in two sheets and jumps over the wanted
        // count fails here. The assertion leaves only this helper, and the calling test runs on.
        ASSERT_EQ(loading->GetLoadedCount(), count);
    }
    // A point of the screen no button of either home area covers.
    void TapMiddle() { w.m_game.Tap(engine::Vec2(1000, 200)); }

    LoadingWorld w;
    // Arguments of the latest level build. loadKind stays -1 and builds 0 until the factory is
    // called.
    LevelEntry m_level;
    int m_screenTouches = 0;
};

} // namespace

TEST_F(SlimeLoadingTest, HomeToALevelOfMap2)
{
    engine::Layer* home = ShowHome(0);
    // For target 4 the two numbers are the map and the level, here map 2 and level 7.
    SlimeLoadingScene* loading = Close(home, 4, 2, 7);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::HomeSheetList), 0);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(0)), 0);
    // 6 level sheets plus the 3 of map 2.
    EXPECT_EQ(loading->GetSheetTotal(), 9);
    // Either picture may be chosen, so the test reads the kind once and expects the same one in
    // the file name, in the level scene's loadKind and on the opening curtain. A different kind
    // there would swap the picture between the two scenes.
    const int kind = loading->GetNextLoadKind();
    EXPECT_TRUE(kind == 0 || kind == 1);
    const std::string picture = loading->GetLoadingPicture()->getResourceName();
    EXPECT_EQ(picture, "SceneLoading/Loading_Level_" + std::to_string(kind) + ".png");
    EXPECT_EQ(loading->GetLoadingPicture()->getOpacity(), 0);

    // Nothing is asked for in the first half second.
    w.m_game.Step(kDelayFrames);
    EXPECT_EQ(loading->GetLoadedCount(), 0);
    StepUntilCount(w.m_game, loading, 9);
    EXPECT_EQ(loading->GetLoadingPicture()->getOpacity(), 255);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::MapSheetList(2)), 3);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::LevelSheetList), 6);

    // With all nine sheets in, the layer still waits half a second: after 29 frames nothing is
    // built, and the thirtieth builds the level exactly once.
    w.m_game.Step(kDelayFrames - 1);
    EXPECT_EQ(m_level.builds, 0);
    w.m_game.Step();
    EXPECT_EQ(m_level.builds, 1);
    EXPECT_EQ((std::vector<int>{m_level.map, m_level.level, m_level.loadKind}), (std::vector<int>{2, 7, kind}));
    auto* opening = LoadingWorld::FindDeep<SlimeReleaseLoading>(w.m_game.Scene());
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(LoadingWorld::ShowsPicture(opening, picture));
}

TEST_F(SlimeLoadingTest, ALevelOfMap7WaitsForTheLevelSheetsOnly)
{
    SlimeLoadingScene* loading = Close(ShowHome(1), 4, 7, 3);
    ASSERT_NE(loading, nullptr);
    // Map 7 has no sheets of its own, so the total is 6 + 0. An empty map list must neither block
    // the load nor add to the count.
    EXPECT_EQ(loading->GetSheetTotal(), 6);
    w.m_game.Step(kDelayFrames);
    StepUntilCount(w.m_game, loading, 6);
    w.m_game.Step(kDelayFrames);
    EXPECT_EQ(m_level.builds, 1);
    EXPECT_EQ(m_level.map, 7);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(1)), 0);
}

// The home sheets come in within 15 frames, long before the area list is
// asked for: the home map still waits for all 19.
TEST_F(SlimeLoadingTest, LevelOfMap6BackHomeToArea1)
{
    // Target 2 is given the map and the entry kind but no area. The area comes from the store, so
    // it has to be saved before the curtain starts.
    w.Store().setInt(SpriteSheet::kAreaKey, 1);
    SlimeLoadingScene* loading = Close(ShowLevel(6), 2, 6, 1);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::LevelSheetList), 0);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::MapSheetList(6)), 0);
    // 15 home sheets plus the 4 of area 1.
    EXPECT_EQ(loading->GetSheetTotal(), 19);

    StepUntilCount(w.m_game, loading, 10);
    // The picture fades in with the share of sheets loaded: 255 * 10 / 19 is 134.2, cut to 134.
    EXPECT_EQ(loading->GetLoadingPicture()->getOpacity(), 134);
    StepUntilCount(w.m_game, loading, 15);
    // Two frames more than the final wait. If the 15 home sheets alone had started that wait, the
    // home map would be up by now.
    w.m_game.Step(kDelayFrames + 2);
    EXPECT_EQ(w.Top<SceneSelectLevel>(), nullptr);
    StepUntilCount(w.m_game, loading, 19);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(1)), 4);
    w.m_game.Step(kDelayFrames);
    auto* home = w.Top<SceneSelectLevel>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ((std::vector<int>{home->GetMap(), home->GetEntryKind(), home->GetArea()}),
              (std::vector<int>{6, 1, 1}));
    EXPECT_TRUE(home->GetLoadKind() == 0 || home->GetLoadKind() == 1);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::HomeSheetList), 15);
}

TEST_F(SlimeLoadingTest, AreaChangeLoadsTheOtherArea)
{
    struct Case { int from; int to; int sheets; int opacityAfterThree; };
    // Opacity after three sheets, cut to a whole number: 255 * 3 / 4 = 191.25 gives 191, and 255 *
    // 3 / 8 = 95.6 gives 95.
    constexpr Case kCases[] = {{0, 1, 4, 191}, {1, 0, 8, 95}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        engine::Director::getInstance()->reset();
        SlimeLoadingScene* loading = Close(ShowHome(c.from), 3, 0, 0);
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(c.from)), 0);
        // An area change swaps the area's sheets only. The 15 shared home sheets stay in and are
        // not part of the total.
        EXPECT_EQ(w.CountLoaded(SpriteSheet::HomeSheetList), 15);
        EXPECT_EQ(loading->GetLoadingPicture()->getResourceName(), "SceneLoading/Loading_chuan.png");
        EXPECT_EQ(loading->GetSheetTotal(), c.sheets);
        w.m_game.Step(kDelayFrames);
        StepUntilCount(w.m_game, loading, 3);
        EXPECT_EQ(loading->GetLoadingPicture()->getOpacity(), c.opacityAfterThree);
        StepUntilCount(w.m_game, loading, c.sheets);
        w.m_game.Step(kDelayFrames);
        auto* home = w.Top<SceneSelectLevel>();
        ASSERT_NE(home, nullptr);
        // Load kind 3 goes with the Loading_chuan picture, so the opening curtain looked up below
        // must show what the loading layer showed.
        EXPECT_EQ((std::vector<int>{home->GetMap(), home->GetEntryKind(), home->GetArea(), home->GetLoadKind()}),
                  (std::vector<int>{1, 4, c.to, 3}));
        // The new area is also written to the store, where a later way home from a level reads it.
        EXPECT_EQ(w.Store().getInt(SpriteSheet::kAreaKey), c.to);
        EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(c.to)), c.sheets);
        EXPECT_TRUE(LoadingWorld::ShowsPicture(LoadingWorld::FindDeep<SlimeReleaseLoading>(w.m_game.Scene()),
                                               "SceneLoading/Loading_chuan.png"));
    }
}

TEST_F(SlimeLoadingTest, NoTouchReachesTheScreensWhileTheCurtainsRun)
{
    // No sign-in window on the way back: it would take the touches.
    HomeFixture::SignInToday();
    engine::Layer* home = ShowHome(0);
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 1);
    home->addChild(SlimeLoading::create(3, 0, 0), 999);
    // One frame is enough for the curtain to hold touches, long before it has closed.
    w.m_game.Step();
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 1);

    // Bounded wait: closing takes 40 frames, so 100 leaves room without hanging if the scene never
    // changes.
    for (int i = 0; i < 100 && !w.Top<SlimeLoadingScene>(); ++i)
        w.m_game.Step();
    ASSERT_NE(w.Top<SlimeLoadingScene>(), nullptr);
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 1);
    for (int i = 0; i < 400 && !w.Top<SceneSelectLevel>(); ++i)
        w.m_game.Step();
    // The home map opened again: its opening curtain holds touches for 0.5 s.
    engine::Layer* again = w.Top<SceneSelectLevel>();
    ASSERT_NE(again, nullptr);
    m_screenTouches = 0;
    // The counter of ShowScreen belonged to the layer that has left. The new home layer needs its
    // own listener, or a count of 0 would prove nothing.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++m_screenTouches; return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, again);
    // At 28 frames the opening curtain still holds the touch. Two more complete the half second,
    // the curtain is gone from the scene and the same tap is counted.
    w.m_game.Step(kDelayFrames - 2);
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 0);
    w.m_game.Step(2);
    EXPECT_EQ(LoadingWorld::FindDeep<SlimeReleaseLoading>(w.m_game.Scene()), nullptr);
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 1);
}

TEST_F(SlimeLoadingTest, UnknownTargetLeavesTheCurtainUp)
{
    engine::Layer* home = ShowHome(0);
    // 9 is none of the targets used elsewhere here (2, 3 and 4). Three seconds is well beyond the
    // closing time, yet no scene change follows, the home sheets stay loaded and the curtain goes
    // on taking touches.
    home->addChild(SlimeLoading::create(9, 0, 0), 999);
    w.m_game.StepSeconds(3.0f);
    EXPECT_NE(w.Top<SceneSelectLevel>(), nullptr);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::HomeSheetList), 15);
    TapMiddle();
    EXPECT_EQ(m_screenTouches, 0);
}

// A loading layer that goes before its sheets are in must not be called back.
TEST_F(SlimeLoadingTest, LoadingLayerReplacedMidLoadIsLeftAlone)
{
    SlimeLoadingScene* loading = Close(ShowLevel(1), 2, 1, 0);
    ASSERT_NE(loading, nullptr);
    // Five frames in, home sheets are still on their way, so the scene change below removes the
    // layer while requests are open.
    w.m_game.Step(5);
    w.m_game.RunScene(engine::Scene::create());
    w.m_game.StepSeconds(2.0f);
    EXPECT_EQ(w.Top<SceneSelectLevel>(), nullptr);
    // The requests themselves still run to their end. None is left waiting, although the layer
    // that asked has gone.
    EXPECT_EQ(engine::TextureCache::getInstance()->getPendingAsyncCount(), 0u);
}

TEST_F(SlimeLoadingTest, LevelCurtainOpensTheRealLevelScene)
{
    // With an empty factory the loading layer builds the real SceneGame. The next SetUp puts the
    // recording factory back.
    SlimeLoadingScene::SetLevelSceneFactory({});
    SlimeLoadingScene* loading = Close(ShowHome(0), 4, 1, 2);
    ASSERT_NE(loading, nullptr);
    w.m_game.Step(kDelayFrames);
    // 6 level sheets plus the 4 of map 1.
    StepUntilCount(w.m_game, loading, 10);
    w.m_game.Step(kDelayFrames);
    auto* level = w.Top<SceneGame>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMap(), 1);
    EXPECT_EQ(level->GetLevel(), 2);
    EXPECT_NE(LoadingWorld::FindDeep<SlimeReleaseLoading>(level), nullptr);
}

TEST_F(SlimeLoadingTest, WhatTheLeftScreenAloneShowedLeavesMemoryOnceItIsGone)
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Sheets that do not belong to the home screen. Leaving it must not take them along, which the
    // count of 2 near the end confirms.
    LoadingWorld::LoadNow(SpriteSheet::StartSheetList);
    engine::Layer* home = ShowHome(0);
    home->addChild(engine::Sprite::create("SceneLoading/logo.png"));   // a picture of its own
    ASSERT_NE(cache->getTextureForKey("SceneLoading/logo.png"), nullptr);
    std::vector<engine::Texture2D*> sheets;
    for (const std::string& base : SpriteSheet::HomeSheetList) {
        sheets.push_back(cache->getTextureForKey(SpriteSheet::ImageFile(base)));
        ASSERT_NE(sheets.back(), nullptr);
        // The extra reference keeps the pointers valid after the home screen and the cache let go.
        // A count of 1 later then means this reference is the last one, and the release gives it
        // back.
        sheets.back()->retain();   // to look at them afterwards
    }

    SlimeLoadingScene* loading = Close(home, 4, 2, 7);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(cache->getTextureForKey("SceneLoading/logo.png"), nullptr);
    for (engine::Texture2D* sheet : sheets) {
        EXPECT_EQ(sheet->getReferenceCount(), 1) << sheet->getPath() << " is held by nothing but this test";
        sheet->release();
    }
    EXPECT_EQ(w.CountLoaded(SpriteSheet::StartSheetList), 2);
    // The clean-up drops pictures nobody shows any more; the loading layer's own picture is in use
    // and must survive it.
    EXPECT_NE(cache->getTextureForKey(loading->GetLoadingPicture()->getResourceName()), nullptr);
}

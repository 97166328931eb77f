/*
 * Checks the application's launch, its choice of design resolution, and its way into the
 * background and back. The tests start a GameApplication through Launch() with a chosen frame
 * size, then read the results from the shared Director and AudioEngine while frames are stepped.
 * Since that state outlives a test, the fixture resets the audio before and after each one and
 * clears the visible size at the end.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using engine::AudioEngine;
using engine::Director;
using engine::Size;

namespace {

class GameApplicationTest : public testing::Test
{
protected:
    void SetUp() override { ResetAudio(); }
    void TearDown() override
    {
        ResetAudio();
        GameApplication::M_VisibleSize = Size();
    }
    static void ResetAudio()
    {
        // The log is cleared second, so nothing that end() may record is left for the next test.
        AudioEngine::end();
        AudioEngine::clearCallLog();
    }
    // Launches on a screen of that many pixels.
    static void Launch(GameApplication& app, const Size& frame)
    {
        Director::getInstance()->setFrameSize(frame);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    TestDriver m_game;
};

} // namespace

TEST_F(GameApplicationTest, DesignResolutionFollowsTheScreenRatio)
{
    // With fixed height the visible width is frame width * 720 / frame height: 1920 * 720 / 1080 =
    // 1280, and 1640 * 720 / 1000 = 1180.8. With show all it is the design size itself.
    struct Case { Size frame; Size design; Size visible; };
    const Case cases[] = {
        {{1920, 1080}, {1560, 720}, {1280, 720}},     // 1.78: fixed height
        {{2048, 1536}, {1180, 720}, {1180, 720}},     // 1.33: show all
        {{1640, 1000}, {1560, 720}, {1180.8f, 720}},  // exactly 1.64 is wide
        {{1280, 800}, {1180, 720}, {1180, 720}},      // 1.6
        {{2340, 1080}, {1560, 720}, {1560, 720}},     // as wide as the design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        GameApplication app;
        Launch(app, c.frame);
        EXPECT_EQ(Director::getInstance()->getDesignResolutionSize(), c.design);
        EXPECT_NEAR(GameApplication::M_VisibleSize.width, c.visible.width, 0.01f);
        EXPECT_NEAR(GameApplication::M_VisibleSize.height, c.visible.height, 0.01f);
        // Each case launches again, so the director must not keep the previous case's scene and
        // resolution.
        Director::getInstance()->reset();
    }
}

TEST_F(GameApplicationTest, LaunchRunsTheLoadingSceneAtSixtyFrames)
{
    GameApplication app;
    Launch(app, Size(1920, 1080));
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    // The first scene takes over in the first frame.
    EXPECT_EQ(m_game.Scene(), nullptr);
    engine::Scene* first = Director::getInstance()->getPendingScene();
    ASSERT_NE(first, nullptr);
    m_game.Step();
    EXPECT_EQ(m_game.Scene(), first);
    EXPECT_EQ(first->getChildrenCount(), 1u);   // the loading layer
}

TEST_F(GameApplicationTest, BackgroundHoldsTheLoopAndTheSoundUntilForeground)
{
    GameApplication app;
    Launch(app, Size(1280, 720));
    m_game.Step();
    int ticks = 0;
    m_game.Scene()->schedule([&ticks](float) { ++ticks; }, 1.0f, "clock");
    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_Game.mp3", true);
    const unsigned bubbling = AudioEngine::playEffect("sfx/01_GameScene/make.mp3", true);
    Director* director = Director::getInstance();
    // Sets the loop's clock to 10 s; the later 130.0 and 130.5 are times on the same clock.
    director->mainLoop(10.0);
    // Drops the two play calls, so the log compared below holds only what going into the
    // background adds.
    AudioEngine::clearCallLog();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPaused());
    EXPECT_TRUE(AudioEngine::isEffectPaused(bubbling));
    EXPECT_EQ(AudioEngine::callLog(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));

    const uint64_t frames = director->getTotalFrames();
    director->mainLoop(130.0);   // two minutes away: nothing runs
    EXPECT_EQ(director->getTotalFrames(), frames);
    AudioEngine::clearCallLog();

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_TRUE(AudioEngine::isEffectPlaying(bubbling));
    EXPECT_EQ(AudioEngine::callLog(), (std::vector<std::string>{"resumeBackgroundMusic", "resumeAllEffects"}));

    // The clock goes on where it stood: one frame, not the time away.
    director->mainLoop(130.5);
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
    // Had the 120.5 s since the last frame been passed on, the 1 s clock would have fired here.
    EXPECT_EQ(ticks, 0);
    m_game.StepSeconds(1.0f);
    EXPECT_EQ(ticks, 1);
}

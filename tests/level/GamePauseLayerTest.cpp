/*
 * Runs a level under the test driver, pauses it and checks what the menu's buttons do to the
 * clock, the audio settings and the running scene. Start launches the level and stores it in
 * m_level; Pause and State work on that pointer, so Start has to come first. Time moves when the
 * driver steps frames, which lets waits such as 0.8 s and 0.9 s bracket an animation. The last
 * test builds its scene without Start and leaves m_level null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/McAudio.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TransitionFade.h"
#include "level/GamePauseLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "loading/SlimeReleaseLoading.h"
#include "support/ChildOfType.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The parts of a running level that must hold still under the menu. The defaults also stand for an
// empty first seat: patience 0 and face -1.
struct LevelState
{
    int clock = 0;
    int patience = 0;
    int face = -1;
    float bar = 0;
    bool operator==(const LevelState& o) const
    {
        return clock == o.clock && patience == o.patience && face == o.face && std::fabs(bar - o.bar) < 0.01f;
    }
};

class PauseTest : public ::testing::Test
{
protected:
    // May be called again in one test: it rewrites the same level, runs it afresh and points
    // m_level at the new one.
    TestSceneGame* Start()
    {
        fixture.WriteLevel(2, 1, 90, 10, 20, 30, {{3, 0, 0, 0, 0}});
        m_level = TestSceneGame::Run(fixture.Game(), 2, 1);
        return m_level;
    }

    // Opens the pause menu as the pause button does and lets its buttons arm.
    GamePauseLayer* Pause()
    {
        GamePauseLayer* menu = GamePauseLayer::create(m_level);
        if (menu)
            m_level->GetGameStatus()->addChild(menu, 3);
        // This frame passes even when create returned null, so callers check the returned menu
        // themselves.
        fixture.Game().Step();
        return menu;
    }

    LevelState State() const
    {
        LevelState s;
        s.clock = m_level->GetGameStatus()->GetClock();
        if (GamePeople* people = m_level->GetPeople(0)) {
            s.patience = people->GetLeftPatience();
            s.face = people->GetFace();
        }
        s.bar = m_level->GetGameStatus()->GetMoneyBar()->getPercentage();
        return s;
    }

    LevelFixture fixture;
    TestSceneGame* m_level = nullptr;
};

} // namespace

TEST_F(PauseTest, PausedLevelHoldsClockAndPatienceAndResumesWhereItStood)
{
    // The same level twice: once straight through, once with a pause of 5 s in the middle.
    LevelState straight;
    LevelState paused;
    // Both runs play 10 s and then 4 s, so a second that leaked through the pause would show up in
    // the clock or the patience.
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause);
        ASSERT_NE(Start(), nullptr);
        fixture.Game().StepSeconds(10.0f);
        ASSERT_TRUE(m_level->GetPeople(0)->IsWaiting());
        if (pause) {
            // Taken before the menu opens, so the frame that Pause steps is covered by the
            // comparison too.
            const LevelState before = State();
            GamePauseLayer* menu = Pause();
            ASSERT_NE(menu, nullptr);
            fixture.Game().StepSeconds(5.0f);
            EXPECT_TRUE(State() == before) << "nothing moves under the pause menu";
            fixture.Game().Tap(menu->GetButton(GamePauseLayer::kResume));
        }
        fixture.Game().StepSeconds(4.0f);
        (pause ? paused : straight) = State();
    }
    EXPECT_EQ(paused.clock, straight.clock);
    EXPECT_EQ(paused.patience, straight.patience);
    EXPECT_EQ(paused.face, straight.face);
    // Two clocks that stood still would also be equal; this asks that more than 9 of the 14 s
    // played have left the 90 s clock.
    EXPECT_LT(straight.clock, 90 - 9);
}

TEST_F(PauseTest, ResumeClosesTheMenuAfterItsAnimation)
{
    ASSERT_NE(Start(), nullptr);
    fixture.Game().StepSeconds(4.0f);
    GamePauseLayer* menu = Pause();
    ASSERT_NE(menu, nullptr);
    // Closing takes the menu out of its parent, so this extra reference keeps it alive for the
    // last getParent call; the release at the end pairs with it.
    menu->retain();
    fixture.Game().Tap(menu->GetButton(GamePauseLayer::kResume));
    // 0.8 s lies just before the animation's end at 0.8333 s, and the next 0.1 s carries the test
    // just past it.
    fixture.Game().StepSeconds(0.8f);
    EXPECT_NE(menu->getParent(), nullptr);
    fixture.Game().StepSeconds(0.1f);
    EXPECT_EQ(menu->getParent(), nullptr) << "gone 0.8333 s after the click";
    menu->release();
}

TEST_F(PauseTest, SwitchesWriteOffAndTheirDefaultsBack)
{
    ASSERT_NE(Start(), nullptr);
    // 0.3 differs from the 0.8 expected below, so switching on again is seen to write the default
    // and not the earlier volume.
    Store().setFloat(McAudio::kSoundVolumeKey, 0.3f);   // any value above 0 is on
    fixture.Game().StepSeconds(4.0f);
    GamePauseLayer* menu = Pause();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->GetSoundOffMark()->isVisible());
    EXPECT_FALSE(menu->GetMusicOffMark()->isVisible());

    struct Flip { int action; const char* key; float after; bool markShown; };
    // The rows run in order on one menu: each tap reverses what was set before it, off first and
    // then on.
    const Flip kFlips[] = {
        {GamePauseLayer::kSound, McAudio::kSoundVolumeKey, 0.0f, true},
        {GamePauseLayer::kSound, McAudio::kSoundVolumeKey, 0.8f, false},
        {GamePauseLayer::kMusic, McAudio::kMusicVolumeKey, 0.0f, true},
        {GamePauseLayer::kMusic, McAudio::kMusicVolumeKey, 0.5f, false},
    };
    for (const Flip& f : kFlips) {
        SCOPED_TRACE(f.key);
        fixture.Game().Tap(menu->GetButton(f.action));
        // The fallback of -1 matches no expected volume, so a key that was not stored fails the
        // check instead of passing as 0.
        EXPECT_FLOAT_EQ(Store().getFloat(f.key, -1.0f), f.after);
        const bool sound = f.action == GamePauseLayer::kSound;
        EXPECT_EQ((sound ? menu->GetSoundOffMark() : menu->GetMusicOffMark())->isVisible(), f.markShown);
        EXPECT_FLOAT_EQ(sound ? engine::AudioEngine::getEffectsVolume() : engine::AudioEngine::getBackgroundMusicVolume(),
                        f.after);
    }
}

TEST_F(PauseTest, OffSwitchesShowTheirMarksWhenTheMenuOpens)
{
    // Stored before the level starts, so the marks must come from the settings and not from a tap.
    Store().setFloat(McAudio::kSoundVolumeKey, 0.0f);
    Store().setFloat(McAudio::kMusicVolumeKey, 0.0f);
    ASSERT_NE(Start(), nullptr);
    GamePauseLayer* menu = Pause();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetSoundOffMark()->isVisible());
    EXPECT_TRUE(menu->GetMusicOffMark()->isVisible());
}

TEST_F(PauseTest, RestartFadesIntoTheSameLevelWithoutACurtain)
{
    ASSERT_NE(Start(), nullptr);
    fixture.Game().StepSeconds(4.0f);
    GamePauseLayer* menu = Pause();
    ASSERT_NE(menu, nullptr);
    fixture.Game().Tap(menu->GetButton(GamePauseLayer::kRestart));
    // After one frame the director's running scene is the fade itself, so the new level has to be
    // looked up in the fade's incoming scene.
    fixture.Game().Step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    SceneGame* again = LevelFixture::LevelOf(fade->getInScene());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetMap(), 2);
    EXPECT_EQ(again->GetLevel(), 1);
    for (engine::Node* child : again->getChildren())
        EXPECT_EQ(dynamic_cast<SlimeReleaseLoading*>(child), nullptr) << "no curtain on a restart";
}

TEST_F(PauseTest, HomeGoesThroughTheCurtainToTheLevelList)
{
    ASSERT_NE(Start(), nullptr);
    fixture.Game().StepSeconds(4.0f);
    GamePauseLayer* menu = Pause();
    ASSERT_NE(menu, nullptr);
    fixture.Game().Tap(menu->GetButton(GamePauseLayer::kHome));
    fixture.Game().StepSeconds(6.0f);
    SceneSelectLevel* home = LastChildOf<SceneSelectLevel>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetMap(), 2);
    EXPECT_EQ(home->GetEntryKind(), 0);
}

TEST_F(PauseTest, ThePauseButtonOpensTheMenuOnTheStatusBar)
{
    // Starts the level through SceneGame::scene and taps the button found by name, so the menu is
    // opened by the game's own code and not by Pause().
    fixture.WriteLevel(2, 1, 90, 10, 20, 30, {});
    engine::Scene* scene = SceneGame::scene(2, 1, 5);
    fixture.Game().RunScene(scene);
    SceneGame* level = LevelFixture::LevelOf(scene);
    ASSERT_NE(level, nullptr);
    fixture.Game().StepSeconds(4.0f);
    fixture.Game().Tap(fixture.Game().Find("**/PauseButton"));
    GamePauseLayer* menu = LastChildOf<GamePauseLayer>(level->GetGameStatus());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 3);
    const int clock = level->GetGameStatus()->GetClock();
    fixture.Game().StepSeconds(3.0f);
    EXPECT_EQ(level->GetGameStatus()->GetClock(), clock);
}

#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

#include "engine/AudioBackend.h"

using engine::AudioEngine;

namespace {

// Every test starts from a silent engine with an empty log.
class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        AudioEngine::setBackend(nullptr);
        AudioEngine::end();
        AudioEngine::clearCallLog();
    }
};

// Records what reaches the backend, as "op handle path".
class FakeBackend : public engine::AudioBackend
{
public:
    explicit FakeBackend(std::vector<std::string>* calls) : m_calls(calls) {}
    void preloadEffect(const std::string& path) override { Add("preload " + path); }
    void playEffect(unsigned h, const std::string& path, bool loop, float, float, float) override
    {
        Add("play " + std::to_string(h) + " " + path + (loop ? " loop" : ""));
    }
    void stopEffect(unsigned h) override { Add("stop " + std::to_string(h)); }
    void pauseEffect(unsigned h) override { Add("pause " + std::to_string(h)); }
    void resumeEffect(unsigned h) override { Add("resume " + std::to_string(h)); }
    void playMusic(const std::string& path, bool loop) override { Add("music " + path + (loop ? " loop" : "")); }
    void stopMusic() override { Add("music stop"); }
    void pauseMusic() override { Add("music pause"); }
    void resumeMusic() override { Add("music resume"); }
    void setEffectsVolume(float v) override { Add("effects volume " + std::to_string(int(v * 100))); }
    void setMusicVolume(float v) override { Add("music volume " + std::to_string(int(v * 100))); }
    void end() override { Add("end"); }
private:
    void Add(const std::string& line) { m_calls->push_back(line); }
    std::vector<std::string>* m_calls;
};

} // namespace

TEST_F(AudioEngineTest, CallLogRecordsEveryCallInOrder)
{
    AudioEngine::setEffectsVolume(0.8f);
    AudioEngine::setBackgroundMusicVolume(1.5f);   // clamped
    AudioEngine::preloadEffect("sfx/01_GameScene/menufold.mp3");
    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_Home.mp3", true);
    const unsigned click = AudioEngine::playEffect("sfx/01_GameScene/button.mp3");
    const unsigned fire = AudioEngine::playEffect("sfx/01_GameScene/fireball.mp3", true, 1.5f, -0.5f, 0.25f);
    AudioEngine::pauseEffect(fire);
    AudioEngine::stopEffect(click);
    AudioEngine::pauseAllEffects();
    AudioEngine::resumeAllEffects();
    AudioEngine::stopAllEffects();
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());   // queries are not logged
    AudioEngine::end();

    const std::vector<std::string> expected = {
        "setEffectsVolume 0.8",
        "setBackgroundMusicVolume 1",
        "preloadEffect sfx/01_GameScene/menufold.mp3",
        "playBackgroundMusic sfx/BGM/Bgm_Home.mp3 loop",
        "playEffect sfx/01_GameScene/button.mp3",
        "playEffect sfx/01_GameScene/fireball.mp3 loop pitch=1.5 pan=-0.5 gain=0.25",
        "pauseEffect " + std::to_string(fire),
        "stopEffect " + std::to_string(click),
        "pauseAllEffects",
        "resumeAllEffects",
        "stopAllEffects",
        "pauseBackgroundMusic",
        "resumeBackgroundMusic",
        "stopBackgroundMusic",
        "end",
    };
    EXPECT_EQ(AudioEngine::callLog(), expected);
    EXPECT_EQ(AudioEngine::getEffectsVolume(), 1.0f);   // end restores the volumes
}

TEST_F(AudioEngineTest, EffectsKeepTheirOwnStateByHandle)
{
    const unsigned loopA = AudioEngine::playEffect("a.mp3", true);
    const unsigned once = AudioEngine::playEffect("b.mp3");
    const unsigned loopC = AudioEngine::playEffect("c.mp3", true);
    EXPECT_GT(once, 0u);
    EXPECT_NE(loopA, once);
    EXPECT_NE(once, loopC);
    EXPECT_FALSE(AudioEngine::isEffectPlaying(once));   // silent: a one-shot is over at once

    AudioEngine::pauseEffect(loopA);
    EXPECT_TRUE(AudioEngine::isEffectPaused(loopA));
    EXPECT_TRUE(AudioEngine::isEffectPlaying(loopC));
    AudioEngine::pauseAllEffects();
    AudioEngine::resumeEffect(loopC);
    EXPECT_TRUE(AudioEngine::isEffectPaused(loopA));
    EXPECT_TRUE(AudioEngine::isEffectPlaying(loopC));
    AudioEngine::resumeAllEffects();
    EXPECT_TRUE(AudioEngine::isEffectPlaying(loopA));

    AudioEngine::stopEffect(loopA);
    EXPECT_FALSE(AudioEngine::isEffectPlaying(loopA));
    EXPECT_FALSE(AudioEngine::isEffectPaused(loopA));
    AudioEngine::resumeEffect(loopA);   // a stopped effect stays stopped
    EXPECT_FALSE(AudioEngine::isEffectPlaying(loopA));
    AudioEngine::stopAllEffects();
    EXPECT_FALSE(AudioEngine::isEffectPlaying(loopC));
}

TEST_F(AudioEngineTest, MusicPausesResumesAndIsReplaced)
{
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::resumeBackgroundMusic();   // nothing to resume
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());

    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_Home.mp3", true);
    AudioEngine::pauseBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPaused());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "sfx/BGM/Bgm_Home.mp3");

    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_Game.mp3", true);   // new music is not paused
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "sfx/BGM/Bgm_Game.mp3");

    AudioEngine::stopBackgroundMusic();
    AudioEngine::resumeBackgroundMusic();   // a stopped track does not come back
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPaused());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, BackendHearsEachChangeOnceAndReportsTheEnd)
{
    std::vector<std::string> calls;
    AudioEngine::setEffectsVolume(0.5f);
    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_CG.mp3", false);
    AudioEngine::setBackend(std::make_unique<FakeBackend>(&calls));
    // The new backend catches up with the volumes and the music already playing.
    EXPECT_EQ(calls, (std::vector<std::string>{"effects volume 50", "music volume 100", "music sfx/BGM/Bgm_CG.mp3"}));
    calls.clear();

    const unsigned once = AudioEngine::playEffect("sfx/a.mp3");
    const unsigned loop = AudioEngine::playEffect("sfx/b.mp3", true);
    EXPECT_TRUE(AudioEngine::isEffectPlaying(once));   // a real one-shot lasts until reported
    AudioEngine::onEffectFinished(once);
    EXPECT_FALSE(AudioEngine::isEffectPlaying(once));
    AudioEngine::pauseAllEffects();
    AudioEngine::pauseAllEffects();   // already paused: not sent again
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::onBackgroundMusicFinished();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPaused());
    AudioEngine::stopBackgroundMusic();   // nothing left to stop
    AudioEngine::stopAllEffects();

    const std::string l = std::to_string(loop);
    const std::vector<std::string> expected = {
        "play " + std::to_string(once) + " sfx/a.mp3",
        "play " + l + " sfx/b.mp3 loop",
        "pause " + l,
        "music pause",
        "stop " + l,
    };
    EXPECT_EQ(calls, expected);
}

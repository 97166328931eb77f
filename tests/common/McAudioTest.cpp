/*
 * Checks which files the effect, voice and music calls hand to the audio engine, how the enable
 * flags and saved volumes govern playback, and that the files exist as sound. The engine records
 * its calls as text, so the tests compare that log. Flags, settings store and engine state are
 * global; the fixture resets them on both sides of a test and starts it with both flags on, and a
 * test that needs silence turns them off itself.
 */
#include "common/McAudio.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/SettingsStore.h"
#include "level/GamePeople.h"
#include "loading/SceneLoadingData.h"

using engine::AudioEngine;

namespace {

class McAudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        GameApplication::enableBGM = true;
        GameApplication::enableSoundEffectt = true;
    }
    void TearDown() override { Reset(); }
    // Leaves both flags off, so SetUp has to switch them on after this call. The log is cleared
    // last, so it ends up empty even if stopping the engine records something.
    static void Reset()
    {
        GameApplication::enableBGM = false;
        GameApplication::enableSoundEffectt = false;
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        AudioEngine::end();
        AudioEngine::clearCallLog();
    }
    static const std::vector<std::string>& Calls() { return AudioEngine::callLog(); }
};

} // namespace

TEST_F(McAudioTest, EffectsAndVoicesPlayTheirFiles)
{
    struct Case { int id; const char* file; };
    const Case cases[] = {
        {0, "sfx/01_GameScene/menufold.mp3"},    {18, "sfx/01_GameScene/movefood.mp3"},
        {25, "sfx/01_GameScene/trash.mp3"},      {54, "sfx/01_GameScene/TapBook.mp3"},
        {69, "sfx/01_GameScene/damiantuan.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AudioEngine::clearCallLog();
        // A played effect returns a nonzero id; 0 is the answer when nothing was played.
        EXPECT_GT(McAudio::playEffect(c.id), 0u);
        EXPECT_EQ(Calls(), std::vector<std::string>{std::string("playEffect ") + c.file});
    }
    AudioEngine::clearCallLog();
    // The flag picks the voice, kx for true and sq for false, and the kind becomes the number in
    // the file name: kind 3 gives kx_3.mp3 and sq_3.mp3.
    McAudio::playPeopleEffect(3, true);
    McAudio::playPeopleEffect(3, false);
    McAudio::playBossPeopleEffect(true);
    McAudio::playBGM(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "playEffect sfx/PeopleSond/kx_3.mp3", "playEffect sfx/PeopleSond/sq_3.mp3",
                           "playEffect sfx/PeopleSond/kx_boss_0.mp3",
                           "playBackgroundMusic sfx/BGM/Bgm_Game.mp3 loop"}));
}

TEST_F(McAudioTest, FlagsOffKeepEverythingSilent)
{
    GameApplication::enableBGM = false;
    GameApplication::enableSoundEffectt = false;
    EXPECT_EQ(McAudio::playEffect(25), 0u);
    EXPECT_EQ(McAudio::playEffect(25, true), 0u);
    McAudio::playPeopleEffect(2, true);
    McAudio::playBossPeopleEffect(false);
    McAudio::playBGM(1);
    // Resuming obeys the flags as well, so neither call reaches the engine.
    McAudio::resumeBGM();
    McAudio::resumeEffect();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(McAudio::isBGMPlaying());
}

TEST_F(McAudioTest, MusicPausedWhileOffStaysPaused)
{
    // The music starts while its flag is on, so there is something to resume. With the flag off
    // resumeBGM leaves it paused; once the flag is back, the same call continues the same track.
    McAudio::playBGM(0);
    McAudio::pauseBGM();
    GameApplication::enableBGM = false;
    McAudio::resumeBGM();
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPaused());
    GameApplication::enableBGM = true;
    McAudio::resumeBGM();
    EXPECT_TRUE(McAudio::isBGMPlaying());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "sfx/BGM/Bgm_Home.mp3");
}

TEST_F(McAudioTest, IdsOutsideTheTablesPlayNothing)
{
    // Both flags are on here, so the silence comes from the range check alone. The ids -1 and
    // kEffectCount lie directly outside the table, where a bound wrong by one would show.
    for (int id : {-1, McAudio::kEffectCount, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(McAudio::playEffect(id), 0u);
        EXPECT_EQ(McAudio::EffectPath(id), "");
    }
    for (int index : {-1, McAudio::kMusicCount})
        McAudio::playBGM(index);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(McAudio::isBGMPlaying());
}

TEST_F(McAudioTest, VolumesComeFromTheSavedKeys)
{
    // The store is empty at this point, so these are the defaults: 0.8 for effects and 0.5 for
    // music.
    McAudio::ApplySavedVolumes();
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 0.8f);
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 0.5f);

    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    // Zero is a real saved volume and must not be taken for an absent key, which would give 0.8.
    store.setFloat("Game_Sound_Volume", 0.0f);
    store.setFloat("Game_Music_Volume", 0.25f);
    McAudio::ApplySavedVolumes();
    EXPECT_FLOAT_EQ(AudioEngine::getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 0.25f);

    store.setFloat("Game_Music_Volume", 3.0f);   // a damaged save cannot go past full
    McAudio::ApplySavedVolumes();
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
}

namespace {

// A package file that a sound player reads as sound: a PCM WAV with samples.
bool IsSound(const std::string& path)
{
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + path, std::ios::binary);
    std::string head(44, '\0');
    // An absent file and one shorter than 44 bytes both fail here, so the offsets used below stay
    // inside the buffer.
    if (!in.read(&head[0], 44))
        return false;
    // WAV numbers are stored low byte first. The cast to uint8_t has to come before the widening,
    // because char may be signed and a byte of 0xFF would then fill the upper bits with ones.
    const auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(head[at])) | uint32_t(uint8_t(head[at + 1])) << 8 |
               uint32_t(uint8_t(head[at + 2])) << 16 | uint32_t(uint8_t(head[at + 3])) << 24;
    };
    // Accepts just the plain 44-byte header, with the data tag at 36 and its byte count at 40; a
    // WAV with another chunk ahead of the data is rejected. Content decides and not the name,
    // since the paths end in .mp3.
    return head.compare(0, 4, "RIFF") == 0 && head.compare(8, 8, "WAVEfmt ") == 0 && head.compare(36, 4, "data") == 0 &&
           u32(40) > 1000;
}

} // namespace

TEST_F(McAudioTest, EverySoundTheGamePlaysHasItsFile)
{
    std::vector<std::string> played;
    for (int id = 0; id < McAudio::kEffectCount; ++id)
        played.push_back(McAudio::EffectPath(id));
    for (int index = 0; index < McAudio::kMusicCount; ++index)
        played.push_back(McAudio::MusicPath(index));
    // The voices of every customer kind and of the boss, by what the game asks the player for.
    AudioEngine::clearCallLog();
    for (int kind = 0; kind < GamePeople::kKindCount; ++kind) {
        McAudio::playPeopleEffect(kind, true);
        McAudio::playPeopleEffect(kind, false);
    }
    McAudio::playBossPeopleEffect(true);
    McAudio::playBossPeopleEffect(false);
    // An entry reads "playEffect path", so the path begins after the first space. Music entries
    // carry a trailing "loop" that would end up in the path, but none are logged here, as music
    // paths come from MusicPath.
    for (const std::string& call : Calls())
        played.push_back(call.substr(call.find(' ') + 1));
    played.push_back(SceneLoadingData::kCartoonMusic);
    for (const std::string& path : played) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(IsSound(path));
    }
}

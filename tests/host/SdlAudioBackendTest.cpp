/*
 * Plays sounds through the SDL backend on a dummy device and checks when AudioEngine says a sound
 * is over. The fixture writes two silent files, opens a backend and hands it to AudioEngine, and
 * TearDown takes it away again. Sounds run in real time while their end is expected on a later
 * frame, so the tests step the driver and, where they wait, sleep between steps.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/PackageFiles.h"
#include "host/SdlAudioBackend.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

using engine::AudioEngine;

namespace {

// A mono 16-bit WAV of silence, `millis` long.
std::string Wav(int millis)
{
    // 30 ms gives 661 samples (661.5 cut down) and 1322 bytes. The product has to fit 32 bits,
    // which holds up to about 194 seconds.
    const uint32_t rate = 22050, samples = rate * uint32_t(millis) / 1000, bytes = samples * 2;
    std::string out;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's own order.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xff); };
    auto put16 = [&](uint16_t v) { out += char(v & 0xff); out += char(v >> 8); };
    out += "RIFF";
    // Counts what follows this field: 36 bytes of header and the samples, 1358 for the 30 ms file.
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);          // PCM
    put16(1);          // mono
    put32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample: 44100, 2 and 16, which
    // must agree with mono 16-bit.
    put32(rate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(bytes);
    out += std::string(bytes, '\0');
    return out;
}

// The mixer on SDL's dummy device, which plays in real time and makes no sound.
class SdlAudioBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SDL reads the variable when audio starts, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::end();
        m_files.Write("sfx/short.wav", Wav(30));
        m_files.Write("sfx/long.wav", Wav(5000));
        std::string error;
        std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(&error);
        ASSERT_TRUE(backend) << error;
        AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override
    {
        // Ends playback while the backend is still installed. The driver and the files are
        // members, destroyed only after TearDown, so they are still there when the backend is
        // taken out.
        AudioEngine::end();
        AudioEngine::setBackend(nullptr);
        AudioEngine::clearCallLog();
    }

    // Frames until `done` holds, at most `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5.0)
    {
        // A deadline and not a frame count, since the device plays in real time. done is asked
        // once more at the end, so a success on the last step still counts. With a predicate that
        // is never true this is a plain wait.
        const uint64_t limit = SDL_GetTicks64() + uint64_t(seconds * 1000);
        while (!done() && SDL_GetTicks64() < limit) {
            m_driver.Step();
            SDL_Delay(5);
        }
        return done();
    }

    TestDriver m_driver;
    PackageFiles m_files;
};

} // namespace

TEST_F(SdlAudioBackendTest, ShortEffectEndsOnALaterFrameAndALoopPlaysOn)
{
    // Both play the same file, so the loop's survival cannot be put down to a longer sound.
    const unsigned once = AudioEngine::playEffect("sfx/short.wav");
    const unsigned loop = AudioEngine::playEffect("sfx/short.wav", true);
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(AudioEngine::isEffectPlaying(once));
    EXPECT_TRUE(StepUntil([&] { return !AudioEngine::isEffectPlaying(once); }));
    EXPECT_TRUE(AudioEngine::isEffectPlaying(loop));
    AudioEngine::stopEffect(loop);
    m_driver.Step(2);
    EXPECT_FALSE(AudioEngine::isEffectPlaying(loop));
}

TEST_F(SdlAudioBackendTest, StoppedEffectDoesNotEndTheOneAfterItOnItsChannel)
{
    // The sound lasts five seconds, so an end seen here comes from the stop and not from the sound
    // running out.
    const unsigned first = AudioEngine::playEffect("sfx/long.wav");
    AudioEngine::stopEffect(first);
    // Very likely the same mixer channel: the halt's late news is about the old sound.
    const unsigned second = AudioEngine::playEffect("sfx/long.wav");
    m_driver.Step(3);
    EXPECT_FALSE(AudioEngine::isEffectPlaying(first));
    EXPECT_TRUE(AudioEngine::isEffectPlaying(second));
}

TEST_F(SdlAudioBackendTest, MissingFilesAreSilent)
{
    const unsigned effect = AudioEngine::playEffect("sfx/none.mp3");
    // A missing file still counts as playing until the next step, while looping music stays
    // current under its path.
    EXPECT_TRUE(AudioEngine::isEffectPlaying(effect));
    m_driver.Step();
    EXPECT_FALSE(AudioEngine::isEffectPlaying(effect));

    AudioEngine::playBackgroundMusic("bgm/none.mp3", true);
    m_driver.Step(5);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "bgm/none.mp3");
}

TEST_F(SdlAudioBackendTest, MusicPlayedOnceReportsItsEnd)
{
    AudioEngine::playBackgroundMusic("sfx/short.wav", false);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_TRUE(StepUntil([] { return !AudioEngine::isBackgroundMusicPlaying(); }));

    // A loop, and a tune replaced by another, never report an end.
    AudioEngine::playBackgroundMusic("sfx/short.wav", true);
    AudioEngine::playBackgroundMusic("sfx/long.wav", false);
    // 0.3 s is ten times the short tune's length, so an end reported for the replaced loop would
    // show by now. The returned false is expected and left unchecked.
    StepUntil([] { return false; }, 0.3);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getBackgroundMusicPath(), "sfx/long.wav");
}

TEST_F(SdlAudioBackendTest, ThePackagesSoundsPlayUnderTheNamesTheGameUses)
{
    PackageRoot package;
    // A missing or unreadable file would be over on the next frame.
    const unsigned effect = AudioEngine::playEffect("sfx/01_GameScene/trash.mp3");
    m_driver.Step(2);
    EXPECT_TRUE(AudioEngine::isEffectPlaying(effect));
    EXPECT_TRUE(StepUntil([&] { return !AudioEngine::isEffectPlaying(effect); })) << "a short effect ends";

    // Not looped, so a tune that ended at once would be noticed within the 0.3 s.
    AudioEngine::playBackgroundMusic("sfx/BGM/Bgm_Game.mp3", false);
    StepUntil([] { return false; }, 0.3);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying()) << "the loop runs for seconds";
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Plays the engine's sounds through SDL_mixer. A file that is missing or
// cannot be read is silent: a one-shot effect of it finishes on the next
// frame, music of it plays on in silence. The mixer says on its own thread
// when a sound ends; that news waits for the next frame, which reports it to
// the engine on the main thread. Pitch is not supported and is ignored.
class SdlAudioBackend : public engine::AudioBackend
{
public:
    static constexpr int kChannels = 32;

    // Null (and *error set) when there is no audio device to play on.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    ~SdlAudioBackend() override;

    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned handle) override;
    void pauseEffect(unsigned handle) override;
    void resumeEffect(unsigned handle) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;
    void end() override;

    // Reports what ended since the last call; the director's frame hook.
    void Update();

private:
    SdlAudioBackend() = default;
    static void OnChannelFinished(int channel);
    static void OnMusicFinished();

    Mix_Chunk* Chunk(const std::string& path);
    int ChannelOf(unsigned handle) const;
    void ApplyVolume(int channel);
    void FreeAll();

    std::map<std::string, Mix_Chunk*> m_chunks;   // null: unreadable, not tried again
    struct Playing { unsigned handle = 0; float gain = 1.0f; uint64_t serial = 0; };
    std::vector<Playing> m_channels;               // by mixer channel; handle 0 for free
    std::vector<unsigned> m_silent;                // one-shots with no sound, done next frame
    Mix_Music* m_music = nullptr;
    bool m_musicActive = false;                    // playing a finite tune we may hear end
    float m_effectsVolume = 1.0f;
    uint64_t m_nextSerial = 1;

    // Shared with the mixer's thread; never held while calling the mixer.
    std::mutex m_mutex;
    std::vector<uint64_t> m_channelSerials;        // what each channel plays, for the mixer's thread
    std::vector<std::pair<int, uint64_t>> m_finished;
    uint64_t m_musicSerial = 0;
    uint64_t m_musicFinishedSerial = 0;
};

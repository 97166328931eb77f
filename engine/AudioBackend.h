#pragma once

#include <string>

namespace engine {

// What actually makes sound. AudioEngine keeps the state and the call log and
// forwards each call here; without a backend the engine is a silent recorder.
// A backend reports a finished effect or music through AudioEngine on the main thread.
class AudioBackend
{
public:
    virtual ~AudioBackend();

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned handle) = 0;
    virtual void pauseEffect(unsigned handle) = 0;
    virtual void resumeEffect(unsigned handle) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Release every sound; the engine may be used again afterwards.
    virtual void end() {}
};

} // namespace engine

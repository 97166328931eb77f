#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

// Sound effects and background music. Every call is recorded in a call log
// (lines such as "playEffect sfx/a.mp3") that headless tests read, and the
// engine keeps the state that the game asks about; a pluggable backend plays
// the sounds for real. Main thread only.
class AudioEngine
{
public:
    // A handle > 0 for the effect; it stays valid until the effect is stopped
    // or has finished. Without a backend a one-shot effect finishes at once.
    static unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                               float pan = 0.0f, float gain = 1.0f);
    static void preloadEffect(const std::string& path);
    static void stopEffect(unsigned handle);
    static void pauseEffect(unsigned handle);
    static void resumeEffect(unsigned handle);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static bool isEffectPlaying(unsigned handle);   // playing and not paused
    static bool isEffectPaused(unsigned handle);

    // Replaces any music that plays. Without a backend music plays until stopped.
    static void playBackgroundMusic(const std::string& path, bool loop = false);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();          // playing and not paused
    static bool isBackgroundMusicPaused();
    static const std::string& getBackgroundMusicPath();   // "" when no music

    // Volumes are clamped to [0, 1].
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    // Stops everything and restores the volumes; the backend stays plugged in.
    static void end();

    // The engine takes ownership; null returns to the silent recorder. Playing
    // effects are dropped; the music and the volumes carry over to the new backend.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // Called by the backend when a one-shot effect or the music has run out.
    static void onEffectFinished(unsigned handle);
    static void onBackgroundMusicFinished();

    // Queries are not logged. The log keeps the newest lines only (kMaxLogLines).
    static constexpr size_t kMaxLogLines = 100000;
    static const std::vector<std::string>& callLog();
    static void clearCallLog();
};

} // namespace engine

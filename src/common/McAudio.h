#pragma once

#include <string>

namespace engine {
class Node;
}

// An index into SUOND_PATH.
using SoundEffectId = int;

// Sound effects, customer voices and music through the engine's audio. Every
// play first asks the two flags of GameApplication.
class McAudio
{
public:
    static constexpr int kEffectCount = 70;
    static constexpr int kMusicCount = 3;
    enum { kMusicHome = 0, kMusicGame = 1, kMusicCG = 2 };

    static const char* const SOUND_FORMAT;
    static const char* const SUOND_PATH[kEffectCount];
    static const char* const BGM_PATH[kMusicCount];

    // "sfx/01_GameScene/<name>.mp3"; "" for an id outside the table.
    static std::string EffectPath(SoundEffectId id);
    // "sfx/BGM/<name>.mp3"; "" for an index outside the table.
    static std::string MusicPath(int index);

    // The handle of the playing effect, 0 when effects are off or the id is unknown.
    static unsigned playEffect(SoundEffectId id);
    static unsigned playEffect(SoundEffectId id, bool loop);
    static void playPeopleEffect(int kind, bool happy);
    static void playBossPeopleEffect(bool happy);

    // Loops, replacing any music that plays; nothing when music is off.
    static void playBGM(int index);
    static void stopBGM();
    static void pauseBGM();
    static void resumeBGM();   // only while music is on
    static bool isBGMPlaying();

    static void stopAllEffect();
    static void pauseEffect();
    static void resumeEffect();   // only while effects are on
    static void stopEffect(unsigned handle);
    static void stopEffectTag(unsigned handle);
    static void pauseEffect(unsigned handle);
    static void resumeEffect(unsigned handle);   // only while effects are on

    static void initAudio();

    // Flip a flag and keep it under "BGM" or "Sound"; the node forms also show
    // onNode or offNode under parent to match. The caller holds a reference to
    // both nodes: the one taken out is detached, not destroyed.
    static void ToggleBGM();
    static void ToggleBGM(engine::Node* parent, engine::Node* onNode, engine::Node* offNode);
    static void ToggleSoundEffect();
    static void ToggleSoundEffect(engine::Node* parent, engine::Node* onNode, engine::Node* offNode);

    // Engine volumes from the saved settings, as the loading scene, the pause
    // menu and the settings pop-up set them.
    static constexpr const char* kSoundVolumeKey = "Game_Sound_Volume";
    static constexpr const char* kMusicVolumeKey = "Game_Music_Volume";
    static constexpr float kDefaultSoundVolume = 0.8f;
    static constexpr float kDefaultMusicVolume = 0.5f;
    static void ApplySavedVolumes();
    // The saved volumes, 0 to 1; a value outside (a damaged save) is clamped
    // and one that is no number reads as the default.
    static float SavedSoundVolume();
    static float SavedMusicVolume();
};

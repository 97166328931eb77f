/*
 * Maps effect and music numbers to file paths and hands them to AudioEngine. Starting and resuming
 * depend on two flags in GameApplication, while stopping and pausing always go through, so sound
 * can be silenced whatever the flags say. The toggles flip a flag in memory and write it to the
 * settings store. Volumes are independent of the flags: they are read from the store on each
 * request and reach the engine through ApplySavedVolumes.
 */
#include "common/McAudio.h"

#include <algorithm>
#include <cmath>

#include "app/GameApplication.h"
#include "common/Utils.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"

using engine::AudioEngine;

const char* const McAudio::SOUND_FORMAT = "mp3";

// The position is the id, so the order is fixed: McAnimation plays 0 on closing and 1 on opening a
// window. Append new names and raise kEffectCount with them; a count above the number of names
// leaves null entries that EffectPath would use.
const char* const McAudio::SUOND_PATH[kEffectCount] = {
    "menufold", "menuout", "tabbutton", "levelup", "upgoods", "shopmoney", "error", "tabdecotable",
    "duigou", "clearkitchen", "button", "beginzhi", "beginding", "kaoroufang", "kaorouok", "mianbaook",
    "yaoshui", "mianbaokao", "movefood", "mofazhen", "fangfood", "fangfood2", "kaojiao", "diaoqian",
    "jianqian", "trash", "needpop", "panzishow", "star", "bgm_win", "zhufanbegin", "zhufanend",
    "fireball", "star1", "star2", "star3", "bgm_lose", "frozenball", "diaoyu", "eatfood",
    "yushanggou", "fashuchuxian", "drinking", "make", "tabyugan", "drinkok", "yaoshuiboom", "lingdang",
    "kaimen", "qiepai", "sellfood", "box_money_gem", "box_null", "fanye", "TapBook", "AddMoneyBuff",
    "RhythYes", "RhythNo", "AttackBoss", "BossSummon", "baoxiang_guan", "baoxiang_kai", "leifaball",
    "s6_fashu_begin", "s6_fashu_end", "xiaofeilong", "xixue", "bianfu", "shengguang", "damiantuan",
};

// Same order as kMusicHome, kMusicGame and kMusicCG.
const char* const McAudio::BGM_PATH[kMusicCount] = {"Bgm_Home", "Bgm_Game", "Bgm_CG"};

namespace {

constexpr const char* kBgmKey = "BGM";
constexpr const char* kSoundKey = "Sound";

} // namespace

std::string McAudio::EffectPath(SoundEffectId id)
{
    if (id < 0 || id >= kEffectCount)
        return "";
    return std::string("sfx/01_GameScene/") + SUOND_PATH[id] + "." + SOUND_FORMAT;
}

std::string McAudio::MusicPath(int index)
{
    if (index < 0 || index >= kMusicCount)
        return "";
    return std::string("sfx/BGM/") + BGM_PATH[index] + "." + SOUND_FORMAT;
}

unsigned McAudio::playEffect(SoundEffectId id)
{
    return playEffect(id, false);
}

unsigned McAudio::playEffect(SoundEffectId id, bool loop)
{
    // Asked before the id is checked, so an unknown id is logged only while effects are on.
    if (!GameApplication::enableSoundEffectt)
        return 0;
    const std::string path = EffectPath(id);
    if (path.empty()) {
        engine::Log("no sound effect %d", id);
        return 0;
    }
    // Normal pitch, centred, full gain. A looping effect goes on until it is stopped, so its
    // caller should keep the handle.
    return AudioEngine::playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void McAudio::playPeopleEffect(int kind, bool happy)
{
    if (!GameApplication::enableSoundEffectt)
        return;
    // The kind is not checked against a table: 3 and happy give "sfx/PeopleSond/kx_3.mp3", so a
    // file of that name must exist. The folder is spelled this way in the path.
    const std::string path =
        std::string("sfx/PeopleSond/") + (happy ? "kx_" : "sq_") + std::to_string(kind) + ".mp3";
    AudioEngine::playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void McAudio::playBossPeopleEffect(bool happy)
{
    if (!GameApplication::enableSoundEffectt)
        return;
    AudioEngine::playEffect(happy ? "sfx/PeopleSond/kx_boss_0.mp3" : "sfx/PeopleSond/sq_boss_0.mp3", false,
                            1.0f, 0.0f, 1.0f);
}

void McAudio::playBGM(int index)
{
    // A request made while music is off is dropped, not remembered. ToggleBGM later resumes what
    // the engine holds and does not choose a track.
    if (!GameApplication::enableBGM)
        return;
    const std::string path = MusicPath(index);
    if (path.empty()) {
        engine::Log("no music %d", index);
        return;
    }
    AudioEngine::playBackgroundMusic(path, true);
}

void McAudio::stopBGM()
{
    AudioEngine::stopBackgroundMusic();
}

void McAudio::pauseBGM()
{
    AudioEngine::pauseBackgroundMusic();
}

void McAudio::resumeBGM()
{
    // Keeps a general resume from bringing back music the player has switched off.
    if (GameApplication::enableBGM)
        AudioEngine::resumeBackgroundMusic();
}

bool McAudio::isBGMPlaying()
{
    return AudioEngine::isBackgroundMusicPlaying();
}

void McAudio::stopAllEffect()
{
    AudioEngine::stopAllEffects();
}

void McAudio::pauseEffect()
{
    AudioEngine::pauseAllEffects();
}

void McAudio::resumeEffect()
{
    if (GameApplication::enableSoundEffectt)
        AudioEngine::resumeAllEffects();
}

void McAudio::stopEffect(unsigned handle)
{
    AudioEngine::stopEffect(handle);
}

// Does the same as stopEffect; the argument is a handle from playEffect, not a node tag.
void McAudio::stopEffectTag(unsigned handle)
{
    AudioEngine::stopEffect(handle);
}

void McAudio::pauseEffect(unsigned handle)
{
    AudioEngine::pauseEffect(handle);
}

void McAudio::resumeEffect(unsigned handle)
{
    if (GameApplication::enableSoundEffectt)
        AudioEngine::resumeEffect(handle);
}

// Silences both kinds in memory only; the saved choices stay as they were.
void McAudio::initAudio()
{
    GameApplication::enableBGM = false;
    GameApplication::enableSoundEffectt = false;
}

void McAudio::ToggleBGM()
{
    // Flipped first, because the store and the branch below both use the new value.
    GameApplication::enableBGM = !GameApplication::enableBGM;
    engine::SettingsStore::getInstance()->setBool(kBgmKey, GameApplication::enableBGM);
    if (GameApplication::enableBGM)
        AudioEngine::resumeBackgroundMusic();
    else
        AudioEngine::pauseBackgroundMusic();
}

void McAudio::ToggleBGM(engine::Node* parent, engine::Node* onNode, engine::Node* offNode)
{
    ToggleBGM();
    Utils::SwapOnOff(GameApplication::enableBGM, parent, onNode, offNode);
}

// Unlike ToggleBGM this does not touch what is already playing: a looping effect sounds on until
// it is stopped.
void McAudio::ToggleSoundEffect()
{
    GameApplication::enableSoundEffectt = !GameApplication::enableSoundEffectt;
    engine::SettingsStore::getInstance()->setBool(kSoundKey, GameApplication::enableSoundEffectt);
}

void McAudio::ToggleSoundEffect(engine::Node* parent, engine::Node* onNode, engine::Node* offNode)
{
    ToggleSoundEffect();
    Utils::SwapOnOff(GameApplication::enableSoundEffectt, parent, onNode, offNode);
}

namespace {

float SavedVolume(const char* key, float defaultVolume)
{
    const float volume = engine::SettingsStore::getInstance()->getFloat(key, defaultVolume);
    // Tested before the clamp, since comparisons with NaN are false and clamp would pass it
    // through. Otherwise 1.7 becomes 1.0 and -0.2 becomes 0.
    if (std::isnan(volume))
        return defaultVolume;
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

float McAudio::SavedSoundVolume()
{
    return SavedVolume(kSoundVolumeKey, kDefaultSoundVolume);
}

float McAudio::SavedMusicVolume()
{
    return SavedVolume(kMusicVolumeKey, kDefaultMusicVolume);
}

void McAudio::ApplySavedVolumes()
{
    AudioEngine::setEffectsVolume(SavedSoundVolume());
    AudioEngine::setBackgroundMusicVolume(SavedMusicVolume());
}

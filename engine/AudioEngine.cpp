/*
 * Keeps the state of effects and music in one shared State, writes the game's requests into a text
 * log and passes them on to the backend when one is set. A request is logged first, then changes
 * the state, then reaches the backend, so a backend that reports back from inside a call finds the
 * state up to date. An entry in the effects map means that the effect is still live, paused or
 * not, and a non-empty music path means that there is music. Finish reports from the backend come
 * in through separate methods that change the state without logging.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/AudioBackend.h"

namespace engine {

namespace {

struct Effect
{
    std::string path;
    bool loop = false;
    bool paused = false;
};

struct State
{
    std::unique_ptr<AudioBackend> backend;
    std::map<unsigned, Effect> effects;   // ordered, so "all" calls reach effects by age
    // The last handle given out; the search for the next one starts just after it.
    unsigned lastHandle = 0;
    std::string musicPath;
    bool musicLoop = false;
    bool musicPaused = false;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    std::vector<std::string> log;
};

// Built on first use, so a call made during another file's static initialisation finds it ready.
State& S()
{
    static State state;
    return state;
}

void Record(std::string line)
{
    std::vector<std::string>& log = S().log;
    // The older half goes in one cut, so the cost of moving lines is not paid on each call once
    // the log is full: at 100000 lines the oldest 50000 go and the new line makes 50001.
    if (log.size() >= AudioEngine::kMaxLogLines)
        log.erase(log.begin(), log.begin() + std::ptrdiff_t(log.size() / 2));
    log.push_back(std::move(line));
}

std::string Number(double v)
{
    char buf[32];
    // %g drops trailing zeros and keeps six significant digits, so 1.0 is logged as 1.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

float Clamp01(float v)
{
    // A comparison with NaN is false, so testing v > 0 first sends it to the zero branch;
    // std::min(v, 1.0f) alone would return the NaN.
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;   // NaN reads as silence
}

} // namespace

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    std::string line = "playEffect " + path;
    if (loop)
        line += " loop";
    // One value off its default logs all three, so pitch 1.5 alone adds " pitch=1.5 pan=0 gain=1",
    // while a plain call keeps the short line.
    if (pitch != 1.0f || pan != 0.0f || gain != 1.0f)
        line += " pitch=" + Number(pitch) + " pan=" + Number(pan) + " gain=" + Number(gain);
    Record(std::move(line));

    State& s = S();
    // Handles still in the map are skipped, so after the counter wraps a long-running loop does
    // not share its handle with a new effect.
    do {
        ++s.lastHandle;   // 0 is never a handle, also after wrapping
    } while (s.lastHandle == 0 || s.effects.count(s.lastHandle));
    const unsigned handle = s.lastHandle;
    // A silent one-shot has nothing to wait for; with a backend it lives until reported done.
    if (loop || s.backend)
        s.effects[handle] = Effect{path, loop, false};
    // The entry is stored before this call, so a backend that reports the effect finished at once
    // can already remove it.
    if (s.backend)
        s.backend->playEffect(handle, path, loop, pitch, pan, gain);
    return handle;
}

void AudioEngine::preloadEffect(const std::string& path)
{
    Record("preloadEffect " + path);
    if (S().backend)
        S().backend->preloadEffect(path);
}

void AudioEngine::stopEffect(unsigned handle)
{
    Record("stopEffect " + std::to_string(handle));
    // erase returns how many entries it removed, so an unknown or already stopped handle is logged
    // but does not reach the backend.
    if (S().effects.erase(handle) && S().backend)
        S().backend->stopEffect(handle);
}

void AudioEngine::pauseEffect(unsigned handle)
{
    Record("pauseEffect " + std::to_string(handle));
    auto it = S().effects.find(handle);
    if (it == S().effects.end() || it->second.paused)
        return;
    it->second.paused = true;
    if (S().backend)
        S().backend->pauseEffect(handle);
}

void AudioEngine::resumeEffect(unsigned handle)
{
    Record("resumeEffect " + std::to_string(handle));
    auto it = S().effects.find(handle);
    if (it == S().effects.end() || !it->second.paused)
        return;
    it->second.paused = false;
    if (S().backend)
        S().backend->resumeEffect(handle);
}

void AudioEngine::stopAllEffects()
{
    Record("stopAllEffects");
    std::map<unsigned, Effect> stopped;
    // The shared map is emptied first, so a finish report from inside stopEffect erases nothing
    // and cannot disturb the loop below.
    stopped.swap(S().effects);
    if (S().backend)
        for (const auto& entry : stopped)
            S().backend->stopEffect(entry.first);
}

namespace {

// Over a copy of the handles: a backend may report an effect finished from inside a call.
void SetAllPaused(bool paused)
{
    std::vector<unsigned> handles;
    for (const auto& entry : S().effects)
        if (entry.second.paused != paused)
            handles.push_back(entry.first);
    for (unsigned handle : handles) {
        // Looked up afresh, since the backend call for an earlier handle may have led to this one
        // being erased.
        auto it = S().effects.find(handle);
        if (it == S().effects.end())
            continue;
        it->second.paused = paused;
        if (!S().backend)
            continue;
        if (paused)
            S().backend->pauseEffect(handle);
        else
            S().backend->resumeEffect(handle);
    }
}

} // namespace

void AudioEngine::pauseAllEffects()
{
    Record("pauseAllEffects");
    SetAllPaused(true);
}

void AudioEngine::resumeAllEffects()
{
    Record("resumeAllEffects");
    SetAllPaused(false);
}

bool AudioEngine::isEffectPlaying(unsigned handle)
{
    auto it = S().effects.find(handle);
    return it != S().effects.end() && !it->second.paused;
}

bool AudioEngine::isEffectPaused(unsigned handle)
{
    auto it = S().effects.find(handle);
    return it != S().effects.end() && it->second.paused;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    Record("playBackgroundMusic " + path + (loop ? " loop" : ""));
    State& s = S();
    s.musicPath = path;
    s.musicLoop = loop;
    s.musicPaused = false;
    if (s.backend)
        s.backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic()
{
    Record("stopBackgroundMusic");
    State& s = S();
    // Read before the path is cleared; with no music the backend gets no stop call.
    const bool had = !s.musicPath.empty();
    s.musicPath.clear();
    s.musicPaused = false;
    if (had && s.backend)
        s.backend->stopMusic();
}

void AudioEngine::pauseBackgroundMusic()
{
    Record("pauseBackgroundMusic");
    State& s = S();
    if (s.musicPath.empty() || s.musicPaused)
        return;
    s.musicPaused = true;
    if (s.backend)
        s.backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    Record("resumeBackgroundMusic");
    State& s = S();
    if (s.musicPath.empty() || !s.musicPaused)
        return;
    s.musicPaused = false;
    if (s.backend)
        s.backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying()
{
    return !S().musicPath.empty() && !S().musicPaused;
}

bool AudioEngine::isBackgroundMusicPaused()
{
    return !S().musicPath.empty() && S().musicPaused;
}

const std::string& AudioEngine::getBackgroundMusicPath()
{
    return S().musicPath;
}

void AudioEngine::setEffectsVolume(float volume)
{
    // The clamped value is logged, stored and forwarded, so the three agree: a request for 1.5 is
    // logged as 1.
    const float v = Clamp01(volume);
    Record("setEffectsVolume " + Number(v));
    S().effectsVolume = v;
    if (S().backend)
        S().backend->setEffectsVolume(v);
}

float AudioEngine::getEffectsVolume()
{
    return S().effectsVolume;
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    const float v = Clamp01(volume);
    Record("setBackgroundMusicVolume " + Number(v));
    S().musicVolume = v;
    if (S().backend)
        S().backend->setMusicVolume(v);
}

float AudioEngine::getBackgroundMusicVolume()
{
    return S().musicVolume;
}

void AudioEngine::end()
{
    Record("end");
    State& s = S();
    // lastHandle is not reset, so a handle kept from just before this call does not name the next
    // effect.
    s.effects.clear();
    s.musicPath.clear();
    s.musicLoop = false;
    s.musicPaused = false;
    s.effectsVolume = 1.0f;
    s.musicVolume = 1.0f;
    if (s.backend)
        s.backend->end();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    State& s = S();
    // The old backend's sounds die with it; the music and volumes carry over.
    s.effects.clear();
    s.backend = std::move(backend);
    if (!s.backend)
        return;
    // Volumes go in before the music starts, so it does not begin at the backend's own level.
    s.backend->setEffectsVolume(s.effectsVolume);
    s.backend->setMusicVolume(s.musicVolume);
    if (!s.musicPath.empty()) {
        // Paused music is started and then paused, so a later resumeMusic has something to resume.
        s.backend->playMusic(s.musicPath, s.musicLoop);
        if (s.musicPaused)
            s.backend->pauseMusic();
    }
}

void AudioEngine::onEffectFinished(unsigned handle)
{
    auto it = S().effects.find(handle);
    // A looping effect stays until it is stopped, whatever is reported; a report for a handle that
    // was stopped in the meantime is ignored.
    if (it != S().effects.end() && !it->second.loop)
        S().effects.erase(it);
}

void AudioEngine::onBackgroundMusicFinished()
{
    State& s = S();
    // Looping music keeps its path, so a report at the end of one pass does not make it read as
    // stopped.
    if (!s.musicLoop) {
        s.musicPath.clear();
        s.musicPaused = false;
    }
}

const std::vector<std::string>& AudioEngine::callLog()
{
    return S().log;
}

void AudioEngine::clearCallLog()
{
    S().log.clear();
}

} // namespace engine

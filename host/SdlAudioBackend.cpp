/*
 * Plays effects on a fixed set of mixer channels and one piece of music at a time, and tells the
 * engine when they end. Calls from the engine start and stop sounds; the mixer's callbacks only
 * note what ended, under a mutex, and Update passes that on once a frame. Each start gets a new
 * serial number, and an end counts only if its serial is still the current one, so late news of an
 * old sound cannot end a newer one. Open sets up the device, callbacks and frame hook, and the
 * destructor undoes them.
 */
#include "host/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Open adds the hook and the destructor removes it by this same name.
constexpr const char* kFrameHook = "SdlAudioBackend";

// The mixer's callbacks carry no user data: they find the one open backend here.
SdlAudioBackend* g_open = nullptr;

// Maps 0 to 1 onto the mixer's 0 to 128. The added 0.5 rounds to the nearest step: 0.7 gives 89.6,
// then 90.1, and so 90.
int MixerVolume(float volume)
{
    return int(std::clamp(volume, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f);
}

} // namespace

// Each failure undoes what was started before it, so a failed Open leaves nothing behind and can
// be tried again. Only one backend may be open, because the callbacks find it through g_open.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error)
{
    if (g_open) {
        *error = "the audio device is in use";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);   // WAV needs nothing; a missing decoder only silences its files
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Sized before the callbacks are set, since OnChannelFinished indexes the serials from the
    // mixer's side.
    backend->m_channels.resize(kChannels);
    backend->m_channelSerials.resize(kChannels);
    g_open = backend.get();
    Mix_ChannelFinished(&SdlAudioBackend::OnChannelFinished);
    Mix_HookMusicFinished(&SdlAudioBackend::OnMusicFinished);
    // The hook holds a plain pointer and does not keep the backend alive, so the destructor must
    // remove it.
    SdlAudioBackend* raw = backend.get();
    engine::Director::getInstance()->addFrameHook(kFrameHook, [raw](float) { raw->Update(); });
    return backend;
}

// The order matters: first the frame hook, then the callbacks, then the sounds, and the device
// last. Chunks and music have to be freed while the mixer is still open.
SdlAudioBackend::~SdlAudioBackend()
{
    engine::Director::getInstance()->removeFrameHook(kFrameHook);
    // After these return the mixer's thread calls us no more.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    FreeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = nullptr;
}

// Runs on the mixer's thread, or inside Mix_HaltChannel on the thread that calls it. For that
// reason m_mutex must not be held around a mixer call: the halt would come back here and wait for
// a lock its own thread holds. It calls neither the mixer nor the engine, and only queues the
// channel with its serial.
void SdlAudioBackend::OnChannelFinished(int channel)
{
    SdlAudioBackend* self = g_open;
    if (!self)
        return;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    if (channel >= 0 && size_t(channel) < self->m_channelSerials.size())
        self->m_finished.emplace_back(channel, self->m_channelSerials[size_t(channel)]);
}

// Notes which tune ended rather than just that one did. Mix_HaltMusic triggers this as well, so a
// stopped tune leaves its serial here too.
void SdlAudioBackend::OnMusicFinished()
{
    SdlAudioBackend* self = g_open;
    if (!self)
        return;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_musicFinishedSerial = self->m_musicSerial;
}

// Sounds are halted before their data is freed. The halts may queue ends of their own, so
// m_finished is cleared last; clearing it earlier would leave those entries for the next Update.
void SdlAudioBackend::FreeAll()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Playing& p : m_channels)
        p = Playing();
    m_silent.clear();
    if (m_music)
        Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicActive = false;
    for (auto& entry : m_chunks)
        if (entry.second)
            Mix_FreeChunk(entry.second);
    m_chunks.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finished.clear();
}

// Loads a sound on first use and keeps it until FreeAll, so preloading is just an early call. A
// failure is stored as null, which means it is logged once and the disk is not asked again.
Mix_Chunk* SdlAudioBackend::Chunk(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    Mix_Chunk* chunk = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
    if (!chunk)
        engine::Log("sound %s is silent: %s", path.c_str(), full.empty() ? "not in the package" : Mix_GetError());
    m_chunks[path] = chunk;
    return chunk;
}

// Gives -1 for a handle that is on no channel, such as a silent effect or one whose end was
// already reported. Handle 0 marks free channels, so a playing effect needs a nonzero one.
int SdlAudioBackend::ChannelOf(unsigned handle) const
{
    for (size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].handle == handle)
            return int(i);
    return -1;
}

// The gain is kept apart from the overall volume so that either can change alone: gain 0.5 at
// effects volume 0.5 gives 0.25, or mixer volume 32.
void SdlAudioBackend::ApplyVolume(int channel)
{
    Mix_Volume(channel, MixerVolume(m_channels[size_t(channel)].gain * m_effectsVolume));
}

void SdlAudioBackend::preloadEffect(const std::string& path)
{
    Chunk(path);
}

void SdlAudioBackend::playEffect(unsigned handle, const std::string& path, bool loop, float /*pitch*/, float pan,
                                 float gain)
{
    // Both tests are needed for a free channel. A sound that has ended no longer plays, but it
    // keeps its handle until Update reports it, and taking its channel before then would lose that
    // report.
    Mix_Chunk* chunk = Chunk(path);
    int channel = -1;
    for (size_t i = 0; chunk && i < m_channels.size() && channel < 0; ++i)
        if (m_channels[i].handle == 0 && !Mix_Playing(int(i)))
            channel = int(i);
    if (channel < 0) {
        // Nothing to hear, or every channel busy: a one-shot is over at once, a loop plays on unheard.
        if (!loop)
            m_silent.push_back(handle);
        return;
    }
    const uint64_t serial = m_nextSerial++;
    m_channels[size_t(channel)] = Playing{handle, gain, serial};
    {
        // Before it plays, so its end is never mistaken for that of the sound before it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_channelSerials[size_t(channel)] = serial;
    }
    ApplyVolume(channel);
    // Only the far side is turned down: pan 0 gives 255 and 255, pan 0.5 gives 127 left and 255
    // right, and pan -1 gives 255 left and 0 right.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, Uint8(255 * std::min(1.0f, 1.0f - p)), Uint8(255 * std::min(1.0f, 1.0f + p)));
    // For a channel the count means extra rounds, so 0 plays once; Mix_PlayMusic counts the rounds
    // themselves and takes 1 for that.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        m_channels[size_t(channel)] = Playing();
        if (!loop)
            m_silent.push_back(handle);
    }
}

void SdlAudioBackend::stopEffect(unsigned handle)
{
    // A silent one-shot still waiting for its report is dropped here, so a stopped effect is not
    // reported as finished.
    m_silent.erase(std::remove(m_silent.begin(), m_silent.end(), handle), m_silent.end());
    const int channel = ChannelOf(handle);
    if (channel < 0)
        return;
    // Forgotten first: the halt reports an end that must not reach the engine.
    m_channels[size_t(channel)].handle = 0;
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::pauseEffect(unsigned handle)
{
    const int channel = ChannelOf(handle);
    if (channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::resumeEffect(unsigned handle)
{
    const int channel = ChannelOf(handle);
    if (channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop)
{
    // Frees the old tune first, as m_music holds a single one.
    stopMusic();
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    m_music = full.empty() ? nullptr : Mix_LoadMUS(full.c_str());
    if (!m_music) {
        engine::Log("music %s is silent: %s", path.c_str(), full.empty() ? "not in the package" : Mix_GetError());
        return;
    }
    {
        // Raised after the old tune was halted and before the new one starts, so the end of the
        // old one no longer matches.
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_musicSerial;
    }
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        engine::Log("music %s is silent: %s", path.c_str(), Mix_GetError());
        return;
    }
    // Only a tune that plays once has an end to report. A loop, or a tune that failed to load or
    // start, leaves this false.
    m_musicActive = !loop;
}

void SdlAudioBackend::stopMusic()
{
    // Cleared before the halt, whose callback marks the tune as finished; Update would otherwise
    // report a stop as a natural end.
    m_musicActive = false;
    if (!m_music)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void SdlAudioBackend::pauseMusic()
{
    if (m_music)
        Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic()
{
    if (m_music)
        Mix_ResumeMusic();
}

void SdlAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].handle != 0)
            ApplyVolume(int(i));
}

void SdlAudioBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudioBackend::end()
{
    FreeAll();
}

// Takes the news under the lock, then works without it, so the mixer's thread is not held up while
// the engine reacts.
void SdlAudioBackend::Update()
{
    std::vector<std::pair<int, uint64_t>> finished;
    bool musicDone = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        finished.swap(m_finished);
        // Both serials start at 0 and so match before any music has played; m_musicActive below
        // keeps that from being reported.
        musicDone = m_musicFinishedSerial == m_musicSerial;
    }
    std::vector<unsigned> done;
    done.swap(m_silent);
    // If the sound with serial 7 on channel 3 is stopped and serial 8 starts there in the same
    // frame, the queue holds {3, 7}. The channel now says 8, so the entry is passed over and the
    // new sound plays on.
    for (const auto& entry : finished) {
        Playing& p = m_channels[size_t(entry.first)];
        if (p.handle != 0 && p.serial == entry.second) {
            done.push_back(p.handle);
            p = Playing();
        }
    }
    if (musicDone && m_musicActive) {
        m_musicActive = false;
        engine::AudioEngine::onBackgroundMusicFinished();
    }
    // The engine may start new sounds from here on; our books are already straight.
    for (unsigned handle : done)
        engine::AudioEngine::onEffectFinished(handle);
}

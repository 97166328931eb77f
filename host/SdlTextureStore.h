#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Texture2D;
}

// The SDL textures behind the engine's textures, uploaded on first use. An
// entry holds its engine texture so the pointer cannot be reused for another
// picture while cached; pictures not drawn for a while are let go.
class SdlTextureStore
{
public:
    static constexpr uint64_t kIdleFrames = 120;

    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // Null when the texture has no pixels to show (a blank or unreadable picture).
    SDL_Texture* Get(engine::Texture2D* texture);
    // Lets go of what was not drawn for kIdleFrames frames.
    void EndFrame();

private:
    struct Entry
    {
        SDL_Texture* sdl = nullptr;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* Upload(engine::Texture2D* texture) const;

    SDL_Renderer* m_renderer;
    std::unordered_map<engine::Texture2D*, Entry> m_entries;   // keys retained
    uint64_t m_frame = 0;
};

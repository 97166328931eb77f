/*
 * Uploads engine textures to SDL on first request and keeps the results by engine texture pointer.
 * Get retains the key, has Upload make the SDL texture and stamps the entry with the current
 * frame; EndFrame advances the frame and drops idle entries. Each retain is matched by one
 * release, in EndFrame or in the destructor.
 */
#include "host/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>


#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace {

// Expects rows packed without gaps, four bytes a pixel, as the pitch of width * 4 says.
SDL_Texture* FromRgba(SDL_Renderer* renderer, const uint8_t* pixels, int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    return texture;
}

} // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlTextureStore::~SdlTextureStore()
{
    for (auto& entry : m_entries) {
        if (entry.second.sdl)
            SDL_DestroyTexture(entry.second.sdl);
        entry.first->release();
    }
}

SDL_Texture* SdlTextureStore::Get(engine::Texture2D* texture)
{
    // Pixels still on the worker: nothing to draw yet, and nothing to read again.
    if (!texture || texture->isPixelDataPending())
        return nullptr;
    auto it = m_entries.find(texture);
    if (it == m_entries.end()) {
        texture->retain();
        // An unreadable picture stays in as null, so it is tried once, not every frame.
        it = m_entries.emplace(texture, Entry{Upload(texture), m_frame}).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.sdl;
}

void SdlTextureStore::EndFrame()
{
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed <= kIdleFrames) {
            ++it;
            continue;
        }
        if (it->second.sdl)
            SDL_DestroyTexture(it->second.sdl);
        it->first->release();
        it = m_entries.erase(it);
    }
}

SDL_Texture* SdlTextureStore::Upload(engine::Texture2D* texture) const
{
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    if (w <= 0 || h <= 0)
        return nullptr;
    SDL_Texture* out = nullptr;
    // The buffer must cover the whole picture, as SDL reads every row: 64 x 32 needs 8192 bytes. A
    // shorter one falls through to the file.
    if (texture->hasPixelData() && texture->getPixelData().size() >= size_t(w) * size_t(h) * 4) {
        out = FromRgba(m_renderer, texture->getPixelData().data(), w, h);
    } else if (!texture->getPath().empty() || !texture->getFullPath().empty()) {
        // Decoded before pixels were kept: read it again, through the package's decode hook.
        engine::Image image;
        // Tries the path, then the full path, and leaves SDL_image as the last resort. The size is
        // taken from the decoded image, since it must match the pixels handed over.
        if (image.initWithImageFile(texture->getPath()) || image.initWithImageFile(texture->getFullPath()))
            out = FromRgba(m_renderer, image.getData().data(), image.getWidth(), image.getHeight());
        else if (!texture->getFullPath().empty())
            out = IMG_LoadTexture(m_renderer, texture->getFullPath().c_str());
        if (!out)
            engine::Log("renderer: cannot read the pixels of %s", texture->getPath().c_str());
    }
    if (out) {
        SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out, SDL_ScaleModeLinear);
    }
    return out;
}

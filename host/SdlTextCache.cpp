#include "host/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "host/SdlFontBook.h"

namespace {

std::string KeyOf(const SdlTextCache::Request& r)
{
    // The text goes last: it may hold any byte, the rest cannot.
    return r.font + '\x1f' + std::to_string(r.pixelSize) + '\x1f' + std::to_string(r.outline) + '\x1f'
           + std::to_string(r.wrapWidth) + '\x1f' + std::to_string(int(r.align)) + '\x1f' + r.text;
}

int WrappedAlign(engine::TextHAlignment align)
{
    switch (align) {
    case engine::TextHAlignment::CENTER: return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextHAlignment::RIGHT: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontBook& fonts) : m_renderer(renderer), m_fonts(fonts) {}

SdlTextCache::~SdlTextCache()
{
    for (auto& entry : m_entries)
        Free(entry.second.rendered);
}

void SdlTextCache::Free(Rendered& rendered)
{
    if (rendered.fill)
        SDL_DestroyTexture(rendered.fill);
    if (rendered.outline)
        SDL_DestroyTexture(rendered.outline);
    rendered = Rendered();
}

SDL_Texture* SdlTextCache::Render(const Request& request, int outline, int* width, int* height)
{
    TTF_Font* font = m_fonts.Open(request.font, request.text, request.pixelSize, outline);
    if (!font)
        return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(request.align));
    const SDL_Color white{255, 255, 255, 255};
    const int wrap = request.wrapWidth > 0 ? request.wrapWidth + 2 * outline : 0;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white, Uint32(wrap));
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    *width = surface->w;
    *height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

const SdlTextCache::Rendered& SdlTextCache::Get(const Request& request)
{
    const std::string key = KeyOf(request);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Entry entry;
        // Blank text has no surface to render; it stays in as nothing to show.
        if (request.text.find_first_not_of(" \t\n") != std::string::npos) {
            Rendered& r = entry.rendered;
            r.fill = Render(request, 0, &r.width, &r.height);
            if (r.fill && request.outline > 0)
                r.outline = Render(request, request.outline, &r.outlineWidth, &r.outlineHeight);
        }
        it = m_entries.emplace(key, entry).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.rendered;
}

void SdlTextCache::EndFrame()
{
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > kIdleFrames) {
            Free(it->second.rendered);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

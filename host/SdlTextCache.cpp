#include "host/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "host/SdlFontBook.h"

namespace {

void KeyOf(const SdlTextCache::Request& r, std::string* key)
{
    // The text goes last: it may hold any byte, the rest cannot.
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "\x1f%d\x1f%d\x1f%d\x1f%d\x1f", r.pixelSize, r.outline, r.wrapWidth,
                  int(r.align));
    key->assign(r.font).append(numbers).append(r.text);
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
    const std::string text(request.text);
    TTF_Font* font = m_fonts.Open(std::string(request.font), text, request.pixelSize, outline);
    if (!font)
        return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(request.align));
    const SDL_Color white{255, 255, 255, 255};
    const int wrap = request.wrapWidth > 0 ? request.wrapWidth + 2 * outline : 0;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrap));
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
    KeyOf(request, &m_key);
    auto it = m_entries.find(m_key);
    if (it == m_entries.end()) {
        Entry entry;
        // Blank text has no surface to render; it stays in as nothing to show.
        if (request.text.find_first_not_of(" \t\n") != std::string_view::npos) {
            Rendered& r = entry.rendered;
            r.fill = Render(request, 0, &r.width, &r.height);
            if (r.fill && request.outline > 0)
                r.outline = Render(request, request.outline, &r.outlineWidth, &r.outlineHeight);
        }
        it = m_entries.emplace(m_key, entry).first;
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

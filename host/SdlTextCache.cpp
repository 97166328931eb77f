/*
 * Turns text requests into SDL textures and keeps them under a key built from the request. Get
 * looks the key up and, on a miss, has Render break the text into lines, draw each with SDL_ttf
 * and blit them onto one surface that becomes a texture. Get stamps the entry with the current
 * frame, and EndFrame advances that frame and frees entries idle too long. The reference Get
 * returns points into the map, so it holds until EndFrame drops the entry.
 */
#include "host/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/SdlFontBook.h"

namespace {

void KeyOf(const SdlTextCache::Request& r, std::string* key)
{
    // The text goes last: it may hold any byte, the rest cannot.
    char numbers[64];
    // Five ints of at most 11 characters and six separators come to 61, so 64 bytes hold them and
    // the terminator.
    std::snprintf(numbers, sizeof numbers, "\x1f%d\x1f%d\x1f%d\x1f%d\x1f%d\x1f", r.pixelSize, r.outline,
                  r.wrapWidth, r.lineHeight, int(r.align));
    key->assign(r.font).append(numbers).append(r.text);
}

// A stray continuation byte (0x80 to 0xbf) counts as one byte, so a walk over malformed text still
// moves forward.
size_t CodePointBytes(unsigned char lead)
{
    if (lead >= 0xf0)
        return 4;
    if (lead >= 0xe0)
        return 3;
    if (lead >= 0xc0)
        return 2;
    return 1;
}

// A character cut off by the end of the text gives 0, which BreaksAnywhere takes for no break. The
// bytes e4 b8 ad give 0x4000 | 0x0e00 | 0x2d = 0x4e2d.
uint32_t CodePointAt(const std::string& text, size_t at, size_t bytes)
{
    const auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(text[at + i])); };
    if (at + bytes > text.size())
        return 0;
    switch (bytes) {
    case 2: return ((byte(0) & 0x1f) << 6) | (byte(1) & 0x3f);
    case 3: return ((byte(0) & 0x0f) << 12) | ((byte(1) & 0x3f) << 6) | (byte(2) & 0x3f);
    case 4: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3f) << 12) | ((byte(2) & 0x3f) << 6) | (byte(3) & 0x3f);
    default: return byte(0);
    }
}

// Scripts written without spaces between words (CJK, kana, Hangul, full-width
// forms) may break before and after any character.
bool BreaksAnywhere(uint32_t c)
{
    return (c >= 0x2e80 && c <= 0xa4cf) || (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef);
}

// A failed measurement counts as width 0, so such text passes as fitting and is not wrapped.
int WidthOf(TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// One paragraph broken into lines no wider than wrap (0: one line).
void WrapParagraph(TTF_Font* font, const std::string& text, int wrap, std::vector<std::string>* lines)
{
    if (wrap <= 0 || WidthOf(font, text) <= wrap) {
        lines->push_back(text);
        return;
    }
    size_t start = 0;
    size_t breakAt = std::string::npos;   // a line may end before this byte
    bool lastAnywhere = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = CodePointBytes(static_cast<unsigned char>(text[i]));
        const bool anywhere = BreaksAnywhere(CodePointAt(text, i, n));
        // Noted before the width test below, so the character that overflows can itself be the
        // break.
        if (i > start && (text[i] == ' ' || anywhere || lastAnywhere))
            breakAt = i;
        // The first character of a line is not tested, so one wider than wrap still gets a line
        // and the loop moves on.
        if (i > start && WidthOf(font, text.substr(start, i + n - start)) > wrap) {
            // With room for five equal characters, "aaa bbb" overflows at byte 5 while breakAt is
            // 3: "aaa" goes out, the space is skipped and the next line starts at byte 4. Without
            // a break the word is cut at i.
            const size_t cut = breakAt != std::string::npos && breakAt > start ? breakAt : i;
            lines->push_back(TrimmedRight(text.substr(start, cut - start)));
            start = cut;
            while (start < text.size() && text[start] == ' ')
                ++start;
            breakAt = std::string::npos;
            lastAnywhere = false;
            i = start;
            continue;
        }
        lastAnywhere = anywhere;
        i += n;
    }
    // Nothing is left when the skipped spaces ended the paragraph, and then no empty line is
    // added.
    if (start < text.size())
        lines->push_back(text.substr(start));
}

// Gives at least one line, and keeps empty ones: "a\n\nb" makes three, so the blank middle line
// still takes up its height.
std::vector<std::string> LinesOf(TTF_Font* font, const std::string& text, int wrap)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        WrapParagraph(font, text.substr(start, end == std::string::npos ? std::string::npos : end - start), wrap,
                      &lines);
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontBook& fonts) : m_renderer(renderer), m_fonts(fonts) {}

SdlTextCache::~SdlTextCache()
{
    // The renderer must still exist here, since SDL_DestroyRenderer frees its textures as well.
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

SDL_Texture* SdlTextCache::Render(const Request& request, int outline, int* width, int* height, int* overhang)
{
    const std::string text(request.text);
    TTF_Font* font = m_fonts.Open(std::string(request.font), text, request.pixelSize, outline);
    if (!font)
        return nullptr;
    // An outlined line is wider by the outline on both sides, so the limit grows with it to keep
    // the breaks in step with the fill's: 200 with an outline of 3 becomes 206.
    const int wrap = request.wrapWidth > 0 ? request.wrapWidth + 2 * outline : 0;
    const std::vector<std::string> lines = LinesOf(font, text, wrap);
    const int glyphs = TTF_FontHeight(font);
    const int step = request.lineHeight > 0 ? request.lineHeight : TTF_FontLineSkip(font);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int widest = 1;
    for (const std::string& line : lines) {
        // An empty or failed line stays in the list as null, so the index of each later line still
        // gives its height in the block.
        SDL_Surface* surface = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
        rendered.push_back(surface);
        if (surface)
            widest = std::max(widest, surface->w);
    }
    // Glyphs taller than a line reach as far above the first line as below the last.
    const int pad = std::max(0, glyphs - step);
    const int over = pad / 2;
    if (overhang)
        *overhang = over;
    // Glyphs 40 high at a step of 30 give pad 10 and over 5. Two lines then need 60 + 10 = 70
    // pixels: the first is blitted at 5 - 5 = 0, the second at 30, ending at 70.
    const int tall = std::max(1, int(lines.size()) * step + 2 * over);
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest, tall, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) {
        // Clear white, so that glyph edges blended onto it stay white.
        SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
        for (size_t n = 0; n < rendered.size(); ++n) {
            SDL_Surface* line = rendered[n];
            if (!line)
                continue;
            const int room = widest - line->w;
            const int x = request.align == engine::TextHAlignment::CENTER ? room / 2
                          : request.align == engine::TextHAlignment::RIGHT ? room
                                                                          : 0;
            SDL_Rect at{x, over + int(n) * step + (step - glyphs) / 2, line->w, line->h};
            // Lines closer together than their glyphs are tall overlap, and blending keeps a
            // line's clear pixels from wiping out the one above.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(line, nullptr, block, &at);
        }
    }
    for (SDL_Surface* surface : rendered)
        if (surface)
            SDL_FreeSurface(surface);
    if (!block)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, block);
    *width = block->w;
    *height = block->h;
    SDL_FreeSurface(block);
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
        // A failed render is stored too, with a null fill, so it is not tried again while the text
        // keeps being asked for.
        Entry entry;
        // Blank text has no surface to render; it stays in as nothing to show.
        if (request.text.find_first_not_of(" \t\n") != std::string_view::npos) {
            Rendered& r = entry.rendered;
            r.fill = Render(request, 0, &r.width, &r.height, &r.overhang);
            if (r.fill && request.outline > 0)
                r.outline = Render(request, request.outline, &r.outlineWidth, &r.outlineHeight, nullptr);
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
        // Text last used in frame 10 goes when the count reaches 131, the first frame more than
        // 120 away.
        if (m_frame - it->second.lastUsed > kIdleFrames) {
            Free(it->second.rendered);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

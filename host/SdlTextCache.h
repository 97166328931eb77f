#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Label.h"

struct SDL_Renderer;
struct SDL_Texture;
class SdlFontBook;

// Rendered text, white on clear so that vertex colours tint it: the fill and,
// for outlined text, the outline behind it. Lines break at newlines and, with
// a wrap width, between words (or between characters of a word too long, and
// of scripts written without spaces). Kept by what was rendered, so
// labels showing the same text share it; text not drawn for a while is freed.
class SdlTextCache
{
public:
    static constexpr uint64_t kIdleFrames = 120;

    struct Request
    {
        // Views into the node being drawn: a lookup copies nothing.
        std::string_view text;
        std::string_view font;
        int pixelSize = 0;
        int outline = 0;          // pixels, 0 for none
        int wrapWidth = 0;        // pixels, 0 wraps at newlines only
        int lineHeight = 0;       // pixels from one line to the next, 0 the font's own
        engine::TextHAlignment align = engine::TextHAlignment::LEFT;
    };
    struct Rendered
    {
        SDL_Texture* fill = nullptr;      // null: nothing to show
        SDL_Texture* outline = nullptr;   // null unless outlined
        int width = 0;                    // pixels of the fill
        int height = 0;
        int outlineWidth = 0;             // pixels of the outline, which is larger
        int outlineHeight = 0;
        // The lines' own boxes (lines x line height) sit inside the fill this
        // far from its top and bottom: glyphs taller than a line reach out.
        int overhang = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFontBook& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    const Rendered& Get(const Request& request);
    void EndFrame();

private:
    struct Entry
    {
        Rendered rendered;
        uint64_t lastUsed = 0;
    };

    // The text laid out line by line: each line aligned in the widest, the
    // lines the line height apart. overhang (may be null) gets how far
    // glyphs reach past the lines' boxes.
    SDL_Texture* Render(const Request& request, int outline, int* width, int* height, int* overhang);
    static void Free(Rendered& rendered);

    SDL_Renderer* m_renderer;
    SdlFontBook& m_fonts;
    std::unordered_map<std::string, Entry> m_entries;
    std::string m_key;   // reused, so a hit allocates nothing
    uint64_t m_frame = 0;
};

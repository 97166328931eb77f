#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

// The game's fonts on this machine. The package's "GameFonts/fonts_*.ttf" are
// stand-ins for the phone's fonts; each maps to an installed family that
// covers its script, and text with CJK or Hangul in a Latin font falls back
// to a CJK face. Fonts are opened on demand, one per file, face, size and outline.
class SdlFontBook
{
public:
    struct Face
    {
        std::string file;   // "" when no font of that family is installed
        long index = 0;     // face within a collection (.ttc)
    };

    SdlFontBook();
    ~SdlFontBook();
    SdlFontBook(const SdlFontBook&) = delete;
    SdlFontBook& operator=(const SdlFontBook&) = delete;

    // The installed face for a game font name and the text it has to show.
    static Face FaceFor(const std::string& gameFont, const std::string& text);
    // The family a game font name stands for ("DejaVu Sans", "Noto Sans CJK SC", ...).
    static const char* FamilyFor(const std::string& gameFont, const std::string& text);

    // Null (logged once per family) when nothing usable is installed.
    TTF_Font* Open(const std::string& gameFont, const std::string& text, int pixelSize, int outline);

private:
    static Face Locate(const char* family);

    bool m_ttfReady = false;
    std::map<std::tuple<std::string, long, int, int>, TTF_Font*> m_fonts;
    std::map<std::string, bool> m_reported;
};

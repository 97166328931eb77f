/*
 * Finds an installed system font to stand in for each of the game's font names and opens it at the
 * size and outline asked for. Open is the way through: FamilyFor picks a family from the font name
 * and the text, FaceFor remembers where Locate found it, and the opened font is cached by file,
 * index, size and outline. The book owns the fonts it returns and closes them when it is
 * destroyed. A font that cannot be found or opened gives null.
 */
#include "host/SdlFontBook.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"

namespace {

constexpr const char* kLatin = "DejaVu Sans";
constexpr const char* kSimplified = "Noto Sans CJK SC";

// Matched against the file name alone. A name that is not listed gets the Latin family.
struct FontFamily { const char* gameFont; const char* family; };
constexpr FontFamily kFamilies[] = {
    {"fonts_en.ttf", kLatin},
    {"fonts_cn.ttf", kSimplified},
    {"fonts_ct.ttf", "Noto Sans CJK TC"},
    {"fonts_jp.ttf", "Noto Sans CJK JP"},
    {"fonts_ko.ttf", "Noto Sans CJK KR"},
};

// Where Debian puts them, so no lookup is needed on a usual install.
struct KnownFace { const char* family; const char* file; long index; };
// The index picks a face within a collection file: four of these families share one .ttc and
// differ only by it.
constexpr KnownFace kKnownFaces[] = {
    {kLatin, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    {"Noto Sans CJK JP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
    {"Noto Sans CJK KR", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
    {kSimplified, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"Noto Sans CJK TC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3},
};

// Hangul, CJK, kana and full-width forms all start at U+1100: a UTF-8 lead
// byte of 0xE1 and up is such a character.
bool HasWideText(const std::string& text)
{
    // Bytes that continue a UTF-8 character run from 0x80 to 0xBF and so cannot match. "é" is C3
    // A9 and stays with the Latin face; "中" is E4 B8 AD and matches on its first byte.
    for (unsigned char c : text)
        if (c >= 0xE1)
            return true;
    return false;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SdlFontBook::SdlFontBook()
{
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady)
        engine::Log("renderer: no TrueType text: %s", TTF_GetError());
}

// Fonts are closed before TTF_Quit shuts the library they depend on. If TTF_Init failed, Open has
// cached none.
SdlFontBook::~SdlFontBook()
{
    for (auto& entry : m_fonts)
        if (entry.second)
            TTF_CloseFont(entry.second);
    if (m_ttfReady)
        TTF_Quit();
}

const char* SdlFontBook::FamilyFor(const std::string& gameFont, const std::string& text)
{
    const std::string base = BaseName(gameFont);
    // Compared by address below, so the table has to use kLatin itself and not a second literal
    // with the same text.
    const char* family = kLatin;
    for (const FontFamily& entry : kFamilies)
        if (base == entry.gameFont)
            family = entry.family;
    // The Latin face has no CJK glyphs; the CJK faces have Latin ones.
    if (family == kLatin && HasWideText(text))
        family = kSimplified;
    return family;
}

// Returns a face with an empty file when nothing usable is found. The error_code form of
// is_regular_file keeps a bad path from throwing.
SdlFontBook::Face SdlFontBook::Locate(const char* family)
{
    std::error_code ec;
    for (const KnownFace& known : kKnownFaces)
        if (std::string(family) == known.family && std::filesystem::is_regular_file(known.file, ec))
            return Face{known.file, known.index};
    // Elsewhere fontconfig knows. The family names are our own constants, never input.
    const std::string command = std::string("fc-match -f '%{file}\\n%{index}' '") + family + "' 2>/dev/null";
    Face face;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char file[1024] = {0};
        long index = 0;
        // The width of 1023 leaves room for the closing zero in file. One field is enough: without
        // an index the first face, 0, is used.
        if (std::fscanf(pipe, "%1023[^\n]\n%ld", file, &index) >= 1) {
            face.file = file;
            face.index = index;
        }
        pclose(pipe);
    }
    if (!face.file.empty() && !std::filesystem::is_regular_file(face.file, ec))
        face.file.clear();
    return face;
}

// A failed search is remembered too, so fc-match is run at most once per family, and a font
// installed later is not noticed until a restart.
SdlFontBook::Face SdlFontBook::FaceFor(const std::string& gameFont, const std::string& text)
{
    // Looked up once per family for the life of the process.
    static std::map<std::string, Face> located;
    const char* family = FamilyFor(gameFont, text);
    auto it = located.find(family);
    if (it == located.end())
        it = located.emplace(family, Locate(family)).first;
    return it->second;
}

// The text matters only for choosing the family, so one game font can yield two different faces.
// The caller must not close the result, since later calls get the same pointer.
TTF_Font* SdlFontBook::Open(const std::string& gameFont, const std::string& text, int pixelSize, int outline)
{
    if (!m_ttfReady || pixelSize <= 0)
        return nullptr;
    const Face face = FaceFor(gameFont, text);
    if (face.file.empty()) {
        const std::string family = FamilyFor(gameFont, text);
        // Logged once per family, as the same text may be asked for again and again.
        if (!m_reported[family])
            engine::Log("renderer: no installed font for %s (%s)", gameFont.c_str(), family.c_str());
        m_reported[family] = true;
        return nullptr;
    }
    // The outline is a setting on the opened font itself, so it belongs in the key: sharing one
    // font between outlines would change text that uses the other.
    const auto key = std::make_tuple(face.file, face.index, pixelSize, outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font)
        engine::Log("renderer: cannot open %s: %s", face.file.c_str(), TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(font, outline);
    // Null is stored as well, so a file that will not open is tried and logged once per key.
    m_fonts[key] = font;
    return font;
}

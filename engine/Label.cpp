/*
 * Keeps the state of a text label and works out its content size. Nearly every setter that affects
 * layout stores its value and calls updateContent, which takes one of two paths: a character-map
 * label multiplies cells, while a font label goes through measureText, which decodes the UTF-8
 * text, wraps it and records the line count. The factories fill the fields directly and leave the
 * one layout pass to their last call. Shadow, outline, colour and alignment are only stored,
 * because measuring never reads them.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Code points of UTF-8 text; a stray byte counts as one character.
std::vector<uint32_t> CodePoints(const std::string& text)
{
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        // The lead byte tells how many continuation bytes follow. A lone continuation byte (0x80
        // to 0xBF) gets 0 and so stands for itself.
        int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text is treated as a single byte, which keeps p[i]
        // below from reading past the end.
        if (lead >= 0xF8 || end - p <= extra)
            extra = 0;
        // The mask keeps the payload bits of the lead. For C3 A9: extra is 1, C3 & 1F = 3, then (3
        // << 6) | 29 gives E9.
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // On a broken sequence only the lead byte is consumed, so the bytes after it are decoded
        // afresh and p still advances by at least one.
        if (!ok) {
            cp = lead;
            extra = 0;
        }
        out.push_back(cp);
        p += 1 + extra;
    }
    return out;
}

// Hangul, CJK, kana and full-width forms all start at U+1100.
bool IsWide(uint32_t cp)
{
    return cp >= 0x1100;
}

// One character as the layout sees it; the space flag marks what may be dropped at the end of a
// line.
struct Glyph
{
    float advance;
    bool space;
};

// Width of a line: advances with kerning between glyphs; trailing spaces do not count.
float LineWidth(const std::vector<Glyph>& line, float kerning)
{
    size_t n = line.size();
    while (n > 0 && line[n - 1].space)
        --n;
    // A line of nothing but spaces is 0 wide, and leaving here keeps n - 1 from wrapping around
    // below.
    if (n == 0)
        return 0;
    float width = 0;
    for (size_t i = 0; i < n; ++i)
        width += line[i].advance;
    // Three glyphs of 6 with kerning 2 give 18 + 2 * 2 = 22. Strongly negative kerning is cut off
    // at 0.
    return std::max(0.0f, width + kerning * float(n - 1));
}

} // namespace

Label* Label::create()
{
    auto* label = new Label();
    // A label that fails init has not been autoreleased yet, so it is deleted directly.
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // The result of create() is used unchecked, here and in the other factories; that relies on
    // Label::init having no failing path. The box, alignment and text go in before setTTFConfig so
    // that its layout pass sees them all.
    Label* label = create();
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->m_text = text;
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    Label* label = create();
    label->m_hAlignment = hAlignment;
    label->m_maxLineWidth = maxLineWidth;
    label->m_text = text;
    label->setTTFConfig(config);
    return label;
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap)
{
    Label* label = create();
    // The cache logs a missing image; the cells still give the size.
    label->setCharMap(TextureCache::getInstance()->addImage(charMapFile), charMapFile, itemWidth, itemHeight,
                      startCharMap);
    return label;
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap)
{
    Label* label = create();
    // A null texture is accepted: the file name is then empty and the size still comes from the
    // cell dimensions.
    label->setCharMap(texture, texture ? texture->getPath() : std::string(), itemWidth, itemHeight,
                      startCharMap);
    return label;
}

bool Label::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Label::~Label()
{
    // Balances the retain in setCharMap.
    if (m_charMapTexture)
        m_charMapTexture->release();
}

void Label::setCharMap(Texture2D* texture, const std::string& file, int itemWidth, int itemHeight,
                       int startChar)
{
    // The new texture is retained before the old one is released, so passing the texture already
    // held cannot destroy it in between.
    if (texture)
        texture->retain();
    if (m_charMapTexture)
        m_charMapTexture->release();
    m_charMapTexture = texture;
    // Nothing resets this flag: from here on the label is measured by its cells, even if a font is
    // set later.
    m_charMap = true;
    m_charMapFile = file;
    m_itemWidth = std::max(0, itemWidth);
    m_itemHeight = std::max(0, itemHeight);
    m_startChar = startChar;
    updateContent();
}

void Label::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateContent();
}

int Label::getStringLength() const
{
    // Counts newlines too, and counts code points also for a character map, whose width is based
    // on bytes.
    return int(CodePoints(m_text).size());
}

bool Label::setTTFConfig(const TTFConfig& config)
{
    m_ttf = config;
    // Measuring needs only the font size, not the file, so it runs before the existence check and
    // whatever that check finds.
    updateContent();
    if (!config.fontFilePath.empty() && FileUtils::getInstance()->isFileExist(config.fontFilePath))
        return true;
    Log("font %s not found", config.fontFilePath.c_str());
    return false;
}

void Label::setFontFile(const std::string& fontFile)
{
    // Works on a copy so that the size and outline survive the change of file.
    TTFConfig config = m_ttf;
    config.fontFilePath = fontFile;
    setTTFConfig(config);
}

void Label::setFontSize(float size)
{
    // Bypasses setTTFConfig, so a size change neither checks for the font file nor logs.
    m_ttf.fontSize = size;
    updateContent();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blurRadius;
}

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    m_outlineColor = color;
    m_ttf.outlineSize = std::max(0, outlineSize);
}

void Label::disableEffect()
{
    m_shadow = false;
    m_ttf.outlineSize = 0;
}

void Label::setDimensions(float width, float height)
{
    m_dimensions = Size(width, height);
    updateContent();
}

void Label::setMaxLineWidth(float width)
{
    m_maxLineWidth = width;
    updateContent();
}

void Label::setLineHeight(float height)
{
    m_lineHeight = height;
    updateContent();
}

float Label::getLineHeight() const
{
    // Cells dictate the height, so a value from setLineHeight has no effect on a character map.
    // For fonts, size 20 without an explicit height gives 20 * 1.2 = 24.
    if (m_charMap)
        return float(m_itemHeight);
    return m_lineHeight > 0 ? m_lineHeight : m_ttf.fontSize * kLineHeightFactor;
}

void Label::setAdditionalKerning(float space)
{
    m_kerning = space;
    updateContent();
}

void Label::updateContent()
{
    if (m_charMap) {
        // Cells are bytes: the number fonts are ASCII.
        const size_t n = m_text.size();
        // Three cells of 10 with kerning 2 give 30 + 2 * 2 = 34. Empty text is handled apart
        // because n - 1 would wrap around; it has no lines and no width but keeps the cell height.
        const float width = n == 0 ? 0 : float(n) * float(m_itemWidth) + m_kerning * float(n - 1);
        m_lines = n == 0 ? 0 : 1;
        setContentSize(Size(std::max(0.0f, width), float(m_itemHeight)));
        return;
    }
    setContentSize(measureText());
}

// Breaks the text greedily into lines, sets m_lines and returns the content size. With size 10 and
// a maximum line width of 50, "hello abc" would need 9 * 6 = 54, so it becomes two lines of 30 and
// 18, and the result is 30 x 24.
Size Label::measureText()
{
    // The smaller positive limit wins: 100 and a box of 80 wrap at 80, as do 0 and 80. With
    // neither above 0 nothing wraps except at newlines.
    float limit = m_maxLineWidth;
    if (m_dimensions.width > 0 && (limit <= 0 || m_dimensions.width < limit))
        limit = m_dimensions.width;
    const float size = m_ttf.fontSize;

    std::vector<float> widths;
    std::vector<Glyph> line;
    auto endLine = [&] {
        widths.push_back(LineWidth(line, m_kerning));
        line.clear();
    };
    auto fits = [&](const std::vector<Glyph>& glyphs) {
        // The small tolerance keeps rounding in the summed advances from pushing out a line that
        // fits exactly.
        return limit <= 0 || LineWidth(glyphs, m_kerning) <= limit + 1e-3f;
    };
    auto hasInk = [](const std::vector<Glyph>& glyphs) {
        return std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return !g.space; });
    };

    const std::vector<uint32_t> cps = CodePoints(m_text);
    size_t i = 0;
    while (i < cps.size()) {
        const uint32_t cp = cps[i];
        // An empty line is closed as well, so "a\n\nb" has three lines.
        if (cp == '\n') {
            endLine();
            ++i;
            continue;
        }
        if (cp == ' ' || cp == '\t') {
            // Spaces are added without a width check: LineWidth ignores them at the end, and they
            // count only once a word follows.
            line.push_back(Glyph{size * kNarrowAdvance, true});
            ++i;
            continue;
        }
        // A word: a run of narrow characters, or one wide character (those break anywhere).
        std::vector<Glyph> word;
        if (IsWide(cp)) {
            word.push_back(Glyph{size * kWideAdvance, false});
            ++i;
        } else {
            while (i < cps.size() && !IsWide(cps[i]) && cps[i] != ' ' && cps[i] != '\t' && cps[i] != '\n') {
                word.push_back(Glyph{size * kNarrowAdvance, false});
                ++i;
            }
        }
        // The word is tried on a copy, so the current line is still intact if it has to be closed
        // without the word.
        std::vector<Glyph> joined = line;
        joined.insert(joined.end(), word.begin(), word.end());
        if (fits(joined)) {
            line.swap(joined);
            continue;
        }
        if (hasInk(line))
            endLine();
        else
            line.clear();   // only spaces before a word that needs a line of its own
        if (fits(word)) {
            line = word;
            continue;
        }
        // Longer than a whole line: break it between characters.
        for (const Glyph& g : word) {
            line.push_back(g);
            // A line always keeps at least one glyph, even when the limit is narrower than that
            // glyph; otherwise empty lines would be emitted. Ten glyphs of 6 at a limit of 25
            // split into 4, 4 and 2, and the last two stay open for the next word.
            if (line.size() > 1 && !fits(line)) {
                line.pop_back();
                endLine();
                line.push_back(g);
            }
        }
    }
    // Closes the line still open. Text ending in a newline thus gets a final empty line, while
    // empty text has none.
    if (!cps.empty())
        endLine();

    m_lines = int(widths.size());
    const float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    // The box replaces the measured size separately for each axis; text that needs more lines than
    // the box height holds does not enlarge it.
    const float width = m_dimensions.width > 0 ? m_dimensions.width : widest;
    const float height = m_dimensions.height > 0 ? m_dimensions.height : float(m_lines) * getLineHeight();
    return Size(width, height);
}

std::string Label::getDescription() const
{
    const std::string& resource = m_charMap ? m_charMapFile : m_ttf.fontFilePath;
    // One line per node in a tree dump.
    std::string text;
    for (char c : m_text)
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "Label " + resource + " \"" + text + "\"";
}

} // namespace engine

#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig
{
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline)
    {
    }
};

// Text from a TrueType font, or from a character-map image (equal cells, one
// per character from a first character on). Headless it keeps its state and
// measures with a simple metric: a narrow character advances 0.6 x the font
// size, a wide one (CJK, Hangul, ...) 1.0 x; lines wrap at the maximum line
// width or the dimensions' width and are the line height apart.
class Label : public Node
{
public:
    static constexpr float kNarrowAdvance = 0.6f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeightFactor = 1.2f;   // default line height per font size

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0, 0),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    // Content size: characters x item width (plus kerning between them), item height.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                    int startCharMap);
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Characters (UTF-8 code points) and lines of the current layout.
    int getStringLength() const;
    int getStringNumLines() const { return m_lines; }

    // False (and one log line) when the font file is not in the package; the
    // label keeps the config and measures on.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return m_ttf; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_ttf.fontFilePath; }
    void setFontSize(float size);
    float getFontSize() const { return m_ttf.fontSize; }

    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    bool isShadowEnabled() const { return m_shadow; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_shadowBlur; }
    // A size of 0 or less turns the outline off.
    void enableOutline(const Color4B& color, int outlineSize = 1);
    bool isOutlineEnabled() const { return m_ttf.outlineSize > 0; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_ttf.outlineSize; }
    void disableEffect();

    // A box for the text: a width above 0 wraps and fixes the content width,
    // a height above 0 fixes the content height.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    // 0: no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    // 0 or less: the font's default.
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return m_kerning; }

    void setAlignment(TextHAlignment h) { m_hAlignment = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { m_hAlignment = h; m_vAlignment = v; }
    void setHorizontalAlignment(TextHAlignment h) { m_hAlignment = h; }
    void setVerticalAlignment(TextVAlignment v) { m_vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    bool isCharMap() const { return m_charMap; }
    const std::string& getCharMapFile() const { return m_charMapFile; }
    Texture2D* getCharMapTexture() const { return m_charMapTexture; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    int getStartChar() const { return m_startChar; }

    std::string getDescription() const override;

protected:
    Label() = default;
    ~Label() override;

    void setCharMap(Texture2D* texture, const std::string& file, int itemWidth, int itemHeight, int startChar);
    void updateContent();
    Size measureText();

private:
    std::string m_text;
    TTFConfig m_ttf;
    Color4B m_textColor;
    bool m_shadow = false;
    Color4B m_shadowColor{0, 0, 0, 255};
    Size m_shadowOffset{2, -2};
    int m_shadowBlur = 0;
    Color4B m_outlineColor{0, 0, 0, 255};
    Size m_dimensions;
    float m_maxLineWidth = 0;
    float m_lineHeight = 0;   // 0: the font's default
    float m_kerning = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    int m_lines = 0;

    bool m_charMap = false;
    std::string m_charMapFile;
    Texture2D* m_charMapTexture = nullptr;   // retained
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;
};

} // namespace engine

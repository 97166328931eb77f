/*
 * Checks the size, line count and log output of labels built from a font or from a character map
 * image. Text is measured with fixed advances per character, narrow or wide, scaled by the font
 * size, so the expected sizes are plain arithmetic on the constants below. Each setter is followed
 * directly by a size check, so measuring has to reflect the latest text, font size, kerning and
 * limits. A missing font or image costs one log line and leaves the measured size as it would be.
 */
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <string>

#include "PackageFiles.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

constexpr float kSize = 10;
constexpr float kNarrow = kSize * Label::kNarrowAdvance;   // 6
constexpr float kWide = kSize * Label::kWideAdvance;       // 10
constexpr float kLine = kSize * Label::kLineHeightFactor;  // 12

class LabelTest : public ::testing::Test
{
protected:
    // The contents are not a real font: the file only has to exist, since measuring takes nothing
    // from it.
    void SetUp() override { m_files.Write("GameFonts/fonts_cn.ttf", "font bytes"); }

    static Label* Make(const std::string& text) { return Label::createWithTTF(text, "GameFonts/fonts_cn.ttf", kSize); }

    TestDriver m_game;
    PackageFiles m_files;
};

} // namespace

TEST_F(LabelTest, ContentSizeGrowsWithTheText)
{
    struct Case { const char* text; float width; int lines; };
    // Width is that of the longest line: "ab\nabcd" gives 4 * 6 = 24 wide and 2 * 12 = 24 high. A
    // line break at the end opens another, empty line, while an empty text has no lines and no
    // height.
    const Case cases[] = {
        {"", 0, 0},
        {"A", kNarrow, 1},
        {"Start", 5 * kNarrow, 1},
        {"a b", 3 * kNarrow, 1},
        {"\xE5\xBC\x80\xE5\xA7\x8B", 2 * kWide, 1},                 // two CJK characters
        {"Lv\xE5\xBC\x80", 2 * kNarrow + kWide, 1},
        {"\xC3\xA9t\xC3\xA9", 3 * kNarrow, 1},                      // accented Latin stays narrow
        {"ab\nabcd", 4 * kNarrow, 2},
        {"ab\n", 2 * kNarrow, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Make(c.text);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.lines * kLine);
        EXPECT_EQ(label->getStringNumLines(), c.lines);
    }

    Label* label = Make("ab");
    label->setString("abc");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 3 * kNarrow);
    label->setFontSize(20);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 6 * kNarrow);
    label->setAdditionalKerning(-1);   // between characters only
    // At size 20 three narrow characters take 36, and the two gaps between them lose 1 each, which
    // leaves 34.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 6 * kNarrow - 2);
    label->setLineHeight(30);
    // An explicit line height takes the place of the one derived from the font size, here 20 * 1.2
    // = 24.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 30);
}

TEST_F(LabelTest, WrapsAtTheMaximumLineWidth)
{
    struct Case { const char* what; const char* text; float maxWidth; float width; int lines; };
    // A limit of 45 holds seven narrow characters (42) but not eight (48), so "aaa bbb ccc" breaks
    // before "ccc". At 25 a long word splits 4 + 4 + 2, and five wide characters split 2 + 2 + 1.
    // A limit below one character still puts one on each line, and 0 means no limit.
    const Case cases[] = {
        {"fits", "aaa bbb", 45, 7 * kNarrow, 1},
        {"at a space", "aaa bbb ccc", 45, 7 * kNarrow, 2},
        {"spaces at the break do not count", "aaa     bbb", 20, 3 * kNarrow, 2},
        {"a long word between characters", "aaaaaaaaaa", 25, 4 * kNarrow, 3},
        {"wide characters anywhere", "\xE5\xBC\x80\xE5\xBC\x80\xE5\xBC\x80\xE5\xBC\x80\xE5\xBC\x80", 25, 2 * kWide, 3},
        {"one character wider than the line", "\xE5\xBC\x80\xE5\xBC\x80", 5, kWide, 2},
        {"no limit", "aaa bbb ccc", 0, 11 * kNarrow, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = Make(c.text);
        label->setMaxLineWidth(c.maxWidth);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        EXPECT_EQ(label->getStringNumLines(), c.lines);
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.lines * kLine);
    }

    // Dimensions wrap too and fix the box.
    Label* boxed = Label::createWithTTF("aaa bbb ccc", "GameFonts/fonts_cn.ttf", kSize, Size(45, 0),
                                        TextHAlignment::CENTER);
    // The box keeps its full 45 although the longest line needs 42, and a height of 0 lets it grow
    // with its two lines.
    EXPECT_EQ(boxed->getContentSize(), Size(45, 2 * kLine));
    // The whole text needs 66, so at 100 it fits on one line, but the box stays 80 high.
    boxed->setDimensions(100, 80);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 80));
    EXPECT_EQ(boxed->getStringNumLines(), 1);
}

TEST_F(LabelTest, AMissingFontLogsOneLineAndTheLabelStillMeasures)
{
    TestLog log;
    // Shows that an existing font logs nothing, so the line counted further down is due to the
    // missing one.
    Make("ok");
    EXPECT_TRUE(log.Lines().empty());
    Label* label = Label::createWithTTF("abc", "GameFonts/nope.ttf", kSize);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("GameFonts/nope.ttf"));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 3 * kNarrow);
    EXPECT_EQ(label->getDescription(), "Label GameFonts/nope.ttf \"abc\"");
    label->setString("two\nlines");
    EXPECT_EQ(label->getDescription(), "Label GameFonts/nope.ttf \"two\\nlines\"");   // one dump line
}

TEST_F(LabelTest, CharMapLabelIsCellsWideAndOneCellHigh)
{
    // 270 pixels make ten cells of 27, the cell width used in the cases and derived again from the
    // image further down.
    m_files.WritePng("NumBer/lv_num.png", 270, 30);
    struct Case { const char* text; float kerning; float width; };
    // Width counts characters, not known glyphs: '.' comes before the start character '/' in ASCII
    // and still takes a cell, so ".40" is 3 * 27 = 81. Kerning applies to gaps only: "/125" is 108
    // - 12 = 96. An empty text keeps the height of one cell, unlike a font label.
    const Case cases[] = {
        {"", 0, 0},
        {"7", 0, 27},
        {".40", 0, 81},
        {"/125", -4, 4 * 27 - 3 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithCharMap("NumBer/lv_num.png", 27, 30, '/');
        label->setAdditionalKerning(c.kerning);
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), Size(c.width, 30));
    }

    // Glyph width from the image, as the number helpers build it.
    Texture2D* image = TextureCache::getInstance()->addImage("NumBer/lv_num.png");
    Label* fromTexture = Label::createWithCharMap(image, image->getPixelsWide() / 10, image->getPixelsHigh(), '0');
    fromTexture->setString("250");
    EXPECT_EQ(fromTexture->getContentSize(), Size(81, 30));
    EXPECT_EQ(fromTexture->getDescription(), "Label NumBer/lv_num.png \"250\"");

    // Without its image the label still has its size, after one log line.
    TestLog log;
    // The cell size is passed in by the caller, so the width of 2 * 46 = 92 needs no image.
    Label* blind = Label::createWithCharMap("NumBer/missing.png", 46, 50, '/');
    blind->setString("12");
    EXPECT_EQ(blind->getContentSize(), Size(92, 50));
    EXPECT_EQ(log.Lines().size(), 1u);
}

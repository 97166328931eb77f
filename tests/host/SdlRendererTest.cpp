/*
 * Draws small scenes without a window and checks single pixels, counted pixels or the box of drawn
 * ink against known colours. A test builds a scene through the fixture, adds nodes, steps the
 * driver so that the engine lays them out, and only then captures a frame. Points are given in a
 * node's own space or in design points with y upwards, and go through the director to frame pixels
 * whose rows count from the top. Director, texture cache, frame cache and file root are shared by
 * the whole process, so a test that changes a cache switch or the root sets it back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/PackageFiles.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/ScratchDir.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/TransitionFade.h"
#include "host/FrameCapture.h"
#include "host/ScreenFit.h"
#include "host/SdlFontBook.h"
#include "loading/SpriteSheet.h"
#include "support/EncodePng.h"
#include "support/TestDriver.h"

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// Colours are packed with red in the top byte, then green, blue and alpha in the lowest.
// EncodePng, Near and Hex all rely on this order, and so do the literals in the tests.
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0x000000ff;
const Color4B kBackground(30, 60, 90, 255);
// The same colour as kBackground in packed form: 30, 60, 90 and 255 are 0x1e, 0x3c, 0x5a and 0xff.
// Change both together, or the checks for bare background fail.
constexpr uint32_t kBackgroundRgba = 0x1e3c5aff;

// Asks colorAt for every pixel, row 0 being the top one, and unpacks the answer into four bytes:
// channel 0 is shifted down by 24 bits (red), channel 3 by 0 (alpha). It asks four times per
// pixel, once for each channel, so colorAt must return the same colour every time for the same x
// and y.
std::string EncodePng(int w, int h, const std::function<uint32_t(int, int)>& colorAt)
{
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)] = uint8_t(colorAt(x, y) >> (24 - 8 * c));
    // The leading colons are needed: inside this namespace the plain name finds only the function
    // above, which takes a callback and not a byte buffer. The tests further down lie outside the
    // namespace, where both are visible and the argument types choose.
    return ::EncodePng(w, h, pixels);
}

// A picture in memory, its pixels kept as the window host keeps them; rows from the top.
engine::Texture2D* MakeTexture(int w, int h, const std::function<uint32_t(int, int)>& colorAt)
{
    // Goes through a real PNG and the engine's own decoder instead of handing over raw pixels, so
    // a picture made here enters the texture the way a loaded file would. A failed decode is
    // reported but does not stop the helper.
    const std::string png = EncodePng(w, h, colorAt);
    engine::Image image;
    EXPECT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    return engine::Texture2D::create(image, "memory.png", true);
}

engine::Texture2D* Solid(int w, int h, uint32_t rgba)
{
    return MakeTexture(w, h, [rgba](int, int) { return rgba; });
}

// 40 x 20: the left half red, the right half green.
engine::Texture2D* RedGreen()
{
    return MakeTexture(40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
}

// Compares red, green and blue one by one and leaves alpha out, since the shift starts at 8. The
// tolerance is inclusive: 0x80 against 0x7e passes with a tolerance of 2, 0x80 against 0x7d does
// not.
bool Near(uint32_t a, uint32_t b, int tolerance = 8)
{
    for (int shift = 8; shift < 32; shift += 8) {
        const int da = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        if (da > tolerance || da < -tolerance)
            return false;
    }
    return true;
}

// Checks compare these strings rather than the numbers so that a failure prints a readable colour
// such as ff0000ff. Unlike Near, comparing them is exact and takes in alpha too.
std::string Hex(uint32_t rgba)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", rgba);
    return text;
}

// One scene on the director, drawn headless; each test starts from a fresh director.
class SdlRendererTest : public ::testing::Test
{
protected:
    // The backdrop takes its size from the director at this moment, so a test that wants another
    // frame size must apply it before calling this. Order -100 puts the backdrop beneath children
    // added with the default order. Without it, the tests expect black wherever nothing is drawn.
    engine::Scene* NewScene(bool background = true)
    {
        engine::Scene* scene = engine::Scene::create();
        if (background) {
            const Size win = engine::Director::getInstance()->getWinSize();
            scene->addChild(engine::LayerColor::create(kBackground, win.width, win.height), -100);
        }
        m_driver.RunScene(scene);
        return scene;
    }

    // Captures what the scene shows now; it does not step the driver, so changes that need a step
    // must have had one already. With HB_SCREENSHOT_DIR set, each call also writes a PNG named
    // after the running test and a running number, which helps when looking into a failure. The
    // result of that write is not checked, so a bad directory does not fail a test.
    FrameCapture::Pixels Draw()
    {
        FrameCapture::Pixels pixels;
        std::string error;
        // EXPECT and not ASSERT, because googletest's fatal assertions return without a value and
        // this method has to return the pixels.
        EXPECT_TRUE(FrameCapture::Capture(nullptr, &pixels, &error)) << error;
        if (const char* dir = std::getenv("HB_SCREENSHOT_DIR")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            FrameCapture::SavePng(nullptr, std::string(dir) + "/" + info->name() + std::to_string(++m_shots) + ".png",
                                  &error);
        }
        return pixels;
    }

    // The pixel under a point of a node's own space.
    static uint32_t At(const FrameCapture::Pixels& pixels, const Node* node, const Vec2& local)
    {
        // The node's whole transform is applied to the point, so a probe moves, turns and scales
        // together with the node. Local (0, 0) is the lower left corner of the node's content,
        // whatever its anchor. Frame coordinates are cut down to whole pixels, so probes are best
        // kept a little away from edges.
        const Vec2 frame = engine::Director::getInstance()->convertDesignToFrame(node->convertToWorldSpace(local));
        return pixels.At(int(frame.x), int(frame.y));
    }

    // Pixels of a design rect that differ from a colour.
    static int CountDifferent(const FrameCapture::Pixels& pixels, const Rect& design, uint32_t from)
    {
        engine::Director* director = engine::Director::getInstance();
        // Design y runs upwards and frame y downwards, so the rect's origin becomes the lower left
        // in the frame, with the larger y. That is why the rows below run from b.y to a.y. The far
        // ends are left out, so touching rects share no pixel.
        const Vec2 a = director->convertDesignToFrame(design.origin);
        const Vec2 b = director->convertDesignToFrame(Vec2(design.getMaxX(), design.getMaxY()));
        int n = 0;
        for (int y = int(b.y); y < int(a.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x)
                n += !Near(pixels.At(x, y), from);
        return n;
    }

    TestDriver m_driver;
    // Numbers the saved pictures. Googletest builds a new fixture for each test, so the count
    // starts again at 1 in every test.
    int m_shots = 0;
};

} // namespace

// Checks the way through a file: the PNG is written, read back and decoded, and the probes look at
// the decoded picture instead of a direct capture.
TEST_F(SdlRendererTest, SceneOfLayerSpriteAndLabelGoesToAPng)
{
    engine::Scene* scene = NewScene();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(Solid(60, 40, kRed));
    sprite->setPosition(300, 200);
    scene->addChild(sprite);
    engine::Label* label = engine::Label::createWithTTF("HearthBrew", "GameFonts/fonts_en.ttf", 48);
    label->setPosition(640, 500);
    scene->addChild(label);
    m_driver.Step();

    ScratchDir dir;
    const std::string path = dir.File("shot.png");
    std::string error;
    ASSERT_TRUE(FrameCapture::SavePng(nullptr, path, &error)) << error;
    const std::string bytes = ScratchDir::Read(path);
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(image.getWidth(), 1280);
    ASSERT_EQ(image.getHeight(), 720);
    FrameCapture::Pixels pixels{image.getWidth(), image.getHeight(), image.getData()};

    EXPECT_EQ(Hex(pixels.At(5, 5)), Hex(kBackgroundRgba));
    // The sprite is 60 wide, so (30, 20) is its middle, and x = 62 lies two points beyond its
    // right edge, where the background must be untouched.
    EXPECT_EQ(Hex(At(pixels, sprite, Vec2(30, 20))), Hex(kRed));
    EXPECT_EQ(Hex(At(pixels, sprite, Vec2(62, 20))), Hex(kBackgroundRgba));
    // The label's white glyphs: plenty of ink inside its box, none well outside it.
    const Rect box = label->getBoundingBox();
    EXPECT_GT(CountDifferent(pixels, box, kBackgroundRgba), 200);
    EXPECT_EQ(CountDifferent(pixels, Rect(box.getMinX(), box.getMaxY() + 20, box.size.width, 40), kBackgroundRgba),
              0);
}

// Compares two captures pixel by pixel to show that new text replaces the old: something must
// change around the label and nothing anywhere else.
TEST_F(SdlRendererTest, ChangedLabelRedrawsItsRegion)
{
    engine::Scene* scene = NewScene();
    engine::Label* label = engine::Label::createWithTTF("120", "GameFonts/fonts_en.ttf", 40);
    label->setPosition(400, 300);
    scene->addChild(label);
    m_driver.Step();
    const FrameCapture::Pixels before = Draw();
    label->setString("987");
    m_driver.Step();
    const FrameCapture::Pixels after = Draw();

    // The box is that of the new string. Both strings have three digits, and the margin of 10
    // points on each side takes in the small difference in width, so that ink of the old text
    // still counts as inside.
    const Rect box = label->getBoundingBox();
    int changed = 0, changedElsewhere = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (before.At(x, y) == after.At(x, y))
                continue;
            // Frame positions go back to design points here because the label's box is in design
            // points. The conditional below picks one of the two counters itself, and the
            // increment then applies to that one.
            const Vec2 design = engine::Director::getInstance()->convertFrameToDesign(Vec2(float(x), float(y)));
            (Rect(box.origin.x - 10, box.origin.y - 10, box.size.width + 20, box.size.height + 20)
                     .containsPoint(design)
                 ? changed
                 : changedElsewhere)++;
        }
    }
    EXPECT_GT(changed, 50);
    EXPECT_EQ(changedElsewhere, 0);
}

// The ink of what was drawn, in design points: the box of every pixel
// unlike the background.
Rect InkBox(const FrameCapture::Pixels& pixels)
{
    // The starting values are inside out, so the first ink pixel sets all four edges, and x1 stays
    // at -1 if there is none. The tolerance of 40 leaves out the faintest edge pixels of smoothed
    // glyphs, so the box follows the visible strokes.
    int x0 = pixels.width, y0 = pixels.height, x1 = -1, y1 = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (!Near(pixels.At(x, y), kBackgroundRgba, 40)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // With nothing drawn the box is empty at the origin, so a test that expects text somewhere
    // else fails on its numbers.
    if (x1 < 0)
        return Rect();
    engine::Director* director = engine::Director::getInstance();
    // The 1 added to the last row and column makes the box cover those pixels whole: one lone
    // pixel gives a box of 1 x 1 on a frame drawn 1:1, not 0 x 0. The bottom row in the frame, y1,
    // is the lower edge in design points.
    const Vec2 a = director->convertFrameToDesign(Vec2(float(x0), float(y1 + 1)));
    const Vec2 b = director->convertFrameToDesign(Vec2(float(x1 + 1), float(y0)));
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

TEST_F(SdlRendererTest, LabelLinesAreTheirLineHeightApart)
{
    // The tutorial bubbles' English text: size 30 on lines 24 apart.
    engine::Scene* scene = NewScene();
    engine::Label* label = engine::Label::createWithTTF("Tap the\nplate pile\nto begin", "GameFonts/fonts_en.ttf", 30);
    label->setLineHeight(24);
    label->setPosition(640, 360);
    scene->addChild(label);
    m_driver.Step();
    const Rect ink = InkBox(Draw());
    EXPECT_LE(ink.size.height, 3 * 24 + 12) << "the font's own line spacing would take about 105";
    EXPECT_GE(ink.size.height, 2 * 24);
    // The lines keep their place on the label's box.
    EXPECT_NEAR(ink.getMidY(), label->getBoundingBox().getMidY(), 8);

    // Wrapped at a line width, too.
    label->setString("Drag the burger onto the magic circle to send it out.");
    // The string now has no line breaks of its own, so every break comes from this width. The
    // number of lines depends on the font, so the height limit is worked out from the label's own
    // count: four lines, for instance, may take (4 + 1) * 24 + 12 = 132 points.
    label->setMaxLineWidth(205);
    m_driver.Step();
    const Rect wrapped = InkBox(Draw());
    EXPECT_LE(wrapped.size.width, 205 + 2);
    EXPECT_LE(wrapped.size.height, float(label->getStringNumLines() + 1) * 24 + 12);
}

// Compares the ink really drawn with the label's box. The box is far larger than the text, so a
// wrong alignment misses by much more than the tolerance.
TEST_F(SdlRendererTest, LabelsLineUpAsTheirAlignmentAndAnchorSay)
{
    struct Case { engine::TextHAlignment h; engine::TextVAlignment v; const char* side; };
    const Case kCases[] = {
        {engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP, "top left"},
        {engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM, "bottom right"},
        {engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER, "middle"},
    };
    engine::Scene* scene = NewScene();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.side);
        // A box much larger than its text.
        engine::Label* boxed = engine::Label::createWithTTF("Ab", "GameFonts/fonts_en.ttf", 30, Size(400, 200), c.h, c.v);
        boxed->setPosition(640, 360);
        scene->addChild(boxed);
        m_driver.Step();
        const Rect ink = InkBox(Draw());
        const Rect box = boxed->getBoundingBox();
        if (c.h == engine::TextHAlignment::LEFT)
            EXPECT_NEAR(ink.getMinX(), box.getMinX(), 6);
        else if (c.h == engine::TextHAlignment::RIGHT)
            EXPECT_NEAR(ink.getMaxX(), box.getMaxX(), 6);
        else
            EXPECT_NEAR(ink.getMidX(), box.getMidX(), 6);
        // Top and bottom get more room than the sides, 12 points against 6, because a line of text
        // keeps space above and below its letters that holds no ink.
        if (c.v == engine::TextVAlignment::TOP)
            EXPECT_NEAR(ink.getMaxY(), box.getMaxY(), 12);
        else if (c.v == engine::TextVAlignment::BOTTOM)
            EXPECT_NEAR(ink.getMinY(), box.getMinY(), 12);
        else
            EXPECT_NEAR(ink.getMidY(), box.getMidY(), 8);
        // InkBox looks at the whole frame, so the label must go before the next case, or the box
        // would span both texts.
        boxed->removeFromParent();
    }

    // Sized by its own text and anchored at its left, a label starts at its
    // position, whatever the font's real widths (narrow letters here: far
    // narrower than the box the text was measured to).
    engine::Label* money = engine::Label::createWithTTF("illicit lilies", "GameFonts/fonts_en.ttf", 40);
    money->setAnchorPoint(Vec2(0, 0.5f));
    money->setPosition(300, 360);
    scene->addChild(money);
    m_driver.Step();
    EXPECT_NEAR(InkBox(Draw()).getMinX(), 300, 6);
}

// The family depends on the font file and on the text together: the same Chinese string gets the
// same family under the Chinese font file and under the Latin one, while an unknown font file with
// Latin text falls back to DejaVu Sans.
TEST_F(SdlRendererTest, TextInEveryScriptFindsAnInstalledFont)
{
    struct Case { const char* font; const char* text; const char* family; };
    const Case kCases[] = {
        {"GameFonts/fonts_en.ttf", "Guten Tag", "DejaVu Sans"},
        {"GameFonts/fonts_cn.ttf", "\xe4\xbd\xa0\xe5\xa5\xbd", "Noto Sans CJK SC"},
        {"GameFonts/fonts_ct.ttf", "\xe7\x81\xab\xe9\x8d\x8b", "Noto Sans CJK TC"},
        {"GameFonts/fonts_jp.ttf", "\xe3\x81\x93\xe3\x82\x93", "Noto Sans CJK JP"},
        {"GameFonts/fonts_ko.ttf", "\xec\x95\x88\xeb\x85\x95", "Noto Sans CJK KR"},
        // Chinese in the Latin font: that face has no such glyphs.
        {"GameFonts/fonts_en.ttf", "\xe4\xbd\xa0\xe5\xa5\xbd", "Noto Sans CJK SC"},
        {"fonts/unknown.ttf", "abc", "DejaVu Sans"},
    };
    engine::Scene* scene = NewScene();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.font + std::string(" ") + c.text);
        EXPECT_STREQ(SdlFontBook::FamilyFor(c.font, c.text), c.family);
        // Stops the test when the face is not installed, so that the message names the family to
        // install instead of leaving only a vague failure about missing ink.
        ASSERT_FALSE(SdlFontBook::FaceFor(c.font, c.text).file.empty())
            << "no " << c.family << " installed (fonts-dejavu-core, fonts-noto-cjk)";
        engine::Label* label = engine::Label::createWithTTF(c.text, c.font, 48);
        label->setPosition(640, 360);
        scene->addChild(label);
        m_driver.Step();
        EXPECT_GT(CountDifferent(Draw(), label->getBoundingBox(), kBackgroundRgba), 100);
        // Takes the label away so that the next count holds the ink of its own text only.
        label->removeFromParent();
    }
}

TEST_F(SdlRendererTest, BandsAreBlackOnANarrowFrameAndAbsentOnAWideOne)
{
    // The positions are frame pixels counted from the top, not design points. A negative band.x
    // means that the case has no band to look at.
    struct Case { Size frame; Vec2 band; Vec2 inside; };
    const Case kCases[] = {
        // 1180 x 720 shown whole on 1280 x 1000: 781 pixels high, 109 of band above and below.
        {Size(1280, 1000), Vec2(640, 50), Vec2(640, 500)},
        {Size(1280, 1000), Vec2(640, 950), Vec2(640, 120)},
        // Fixed height on a wide screen: the design spans the width.
        {Size(2000, 720), Vec2(-1, -1), Vec2(5, 360)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        // Must come before NewScene, which sizes its background from the director. In the first
        // two cases the picture runs from about row 109 to row 890, so rows 50 and 950 are in the
        // bands and row 120 is just inside the picture.
        ScreenFit::Apply(c.frame);
        NewScene();
        m_driver.Step();
        const FrameCapture::Pixels pixels = Draw();
        ASSERT_EQ(pixels.width, int(c.frame.width));
        ASSERT_EQ(pixels.height, int(c.frame.height));
        if (c.band.x >= 0) {
            EXPECT_EQ(Hex(pixels.At(int(c.band.x), int(c.band.y))), Hex(kBlack));
        }
        // In the wide case this looks 5 pixels from the left edge of a frame 2000 wide, so a
        // design that did not span the width would show a black band here.
        EXPECT_EQ(Hex(pixels.At(int(c.inside.x), int(c.inside.y))), Hex(kBackgroundRgba));
    }
}

// One scene is kept through all the sizes. Refit changes only how it is shown: the visible size
// must stay 1280 x 720, where a new layout would change it.
TEST_F(SdlRendererTest, ResizedWindowShowsTheWholeScreenItWasLaidOutFor)
{
    ScreenFit::Apply(Size(1280, 720));
    engine::Scene* scene = NewScene();
    // A marker at the right edge of the 1280-wide screen on show.
    engine::Sprite* edge = engine::Sprite::createWithTexture(Solid(20, 20, kRed));
    // Anchored at its right edge, the marker covers x from 1260 to 1280, the last points of the
    // design. It is the first thing lost if the picture is cropped and not scaled.
    edge->setAnchorPoint(Vec2(1, 0.5f));
    edge->setPosition(1280, 360);
    scene->addChild(edge);
    struct Case { Size frame; Vec2 band; };
    const Case kCases[] = {
        {Size(1000, 720), Vec2(500, 10)},     // narrower: 1000 x 562 with bands above and below
        {Size(1600, 720), Vec2(20, 360)},     // wider: bands left and right
        {Size(1280, 720), Vec2(-1, -1)},      // back to the start: no band
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.frame.width));
        ScreenFit::Refit(c.frame);
        m_driver.Step();
        const FrameCapture::Pixels pixels = Draw();
        ASSERT_EQ(pixels.width, int(c.frame.width));
        EXPECT_EQ(engine::Director::getInstance()->getVisibleSize(), Size(1280, 720));
        EXPECT_EQ(Hex(At(pixels, edge, Vec2(10, 10))), Hex(kRed));
        if (c.band.x >= 0) {
            EXPECT_EQ(Hex(pixels.At(int(c.band.x), int(c.band.y))), Hex(kBlack));
        }
        // The mouse lands where the picture is.
        const Vec2 middle = engine::Director::getInstance()->convertFrameToDesign(
            Vec2(c.frame.width / 2, c.frame.height / 2));
        // The bands are equal on opposite sides, so the middle of the frame is the middle of the
        // design at every size: on the 1000 x 720 frame, pixel (500, 360) must come back as (640,
        // 360). This is the reverse of the conversion that At uses.
        EXPECT_NEAR(middle.x, 640, 1);
        EXPECT_NEAR(middle.y, 360, 1);
    }
}

TEST_F(SdlRendererTest, PicturesFollowTheirNodeTransform)
{
    struct Case
    {
        const char* what;
        std::function<void(engine::Sprite*)> setUp;
        bool redOnTheLeft;   // of the node's own space
    };
    // The probes go through the node's transform too, so a scale of -1 moves picture and probe
    // together and red stays on the left. Flipping changes only the picture inside the node, so
    // there alone the two colours trade places.
    const Case kCases[] = {
        {"plain", [](engine::Sprite*) {}, true},
        {"mirrored by a negative scale", [](engine::Sprite* s) { s->setScaleX(-1); }, true},
        {"flipped", [](engine::Sprite* s) { s->setFlippedX(true); }, false},
        {"turned a quarter", [](engine::Sprite* s) { s->setRotation(90); }, true},
        {"turned half and scaled", [](engine::Sprite* s) { s->setRotation(180); s->setScale(2.5f); }, true},
        {"anchored at its corner", [](engine::Sprite* s) { s->setAnchorPoint(Vec2(0, 0)); }, true},
        {"in a moved, scaled parent",
         [](engine::Sprite* s) {
             Node* parent = s->getParent();
             parent->setPosition(100, -50);
             parent->setScale(1.5f, 0.75f);
             parent->setRotation(-30);
         },
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Scene* scene = NewScene();
        Node* parent = Node::create();
        scene->addChild(parent);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(RedGreen());
        sprite->setPosition(500, 300);
        parent->addChild(sprite);
        // Runs after the sprite has its parent, because one case reaches the parent through the
        // sprite.
        c.setUp(sprite);
        m_driver.Step();
        const FrameCapture::Pixels pixels = Draw();
        // The points at 8 and 32 mirror each other about the middle of the 40-wide picture, so a
        // flip swaps exactly what the two checks see.
        EXPECT_EQ(Hex(At(pixels, sprite, Vec2(8, 10))), Hex(c.redOnTheLeft ? kRed : kGreen));
        EXPECT_EQ(Hex(At(pixels, sprite, Vec2(32, 10))), Hex(c.redOnTheLeft ? kGreen : kRed));
    }
}

TEST_F(SdlRendererTest, ScreenSizedPictureKeepsEveryEdgeInPlace)
{
    engine::Scene* scene = NewScene();
    // A 2-pixel red rim round green: drawn 1:1 it must land texel for texel.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(MakeTexture(1280, 720, [](int x, int y) {
        return x < 2 || y < 2 || x >= 1278 || y >= 718 ? kRed : kGreen;
    }));
    // Centred on the 1280 x 720 frame, the picture covers it exactly, so frame pixel and texel
    // share the same x and y.
    sprite->setPosition(640, 360);
    scene->addChild(sprite);
    m_driver.Step();
    const FrameCapture::Pixels pixels = Draw();
    struct Probe { int x, y; uint32_t expected; };
    // On the left, right and lower edges the probes take the last rim pixel and the first green
    // one, such as x = 1 and x = 2. A shift or stretch of a single pixel would turn one of them to
    // the other colour.
    const Probe kProbes[] = {{0, 360, kRed},   {1, 100, kRed},      {1279, 360, kRed}, {1278, 100, kRed},
                             {640, 0, kRed},   {640, 719, kRed},    {100, 718, kRed},  {2, 360, kGreen},
                             {1277, 100, kGreen}, {1165, 100, kGreen}, {640, 717, kGreen}, {640, 360, kGreen}};
    for (const Probe& p : kProbes)
        EXPECT_EQ(Hex(pixels.At(p.x, p.y)), Hex(p.expected)) << p.x << "," << p.y;
}

TEST_F(SdlRendererTest, SheetFramesShowTheirRegionTurnedAndTrimmed)
{
    engine::Scene* scene = NewScene();
    // A 40 x 20 picture stored turned a quarter at (10, 10): 20 wide and 40 high in
    // the sheet, the picture's left (red) along the region's top rows.
    engine::Texture2D* sheet = MakeTexture(64, 64, [](int x, int y) {
        if (x >= 10 && x < 30 && y >= 10 && y < 50)
            return y < 30 ? kRed : kGreen;
        if (x >= 40 && x < 60 && y >= 40 && y < 60)
            return kBlue;
        // The rest of the sheet is transparent, so sampling outside a frame's region shows the
        // background. It has to be 0u: a plain 0 would give the lambda two different return types,
        // and it would not compile.
        return 0u;
    });
    // The rect keeps the upright size of 40 x 20 although the stored region is 20 x 40; the flag
    // true says that it is turned. The red half, rows 10 to 29 in the sheet, must come out on the
    // left.
    engine::Sprite* turned = engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(sheet, Rect(10, 10, 40, 20), true, Vec2(), Size(40, 20)));
    turned->setPosition(300, 300);
    scene->addChild(turned);
    // A 20 x 20 blue picture trimmed out of a 40 x 40 one, sitting right of its centre.
    engine::Sprite* trimmed = engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(sheet, Rect(40, 40, 20, 20), false, Vec2(6, 0), Size(40, 40)));
    trimmed->setPosition(600, 300);
    scene->addChild(trimmed);
    m_driver.Step();
    const FrameCapture::Pixels pixels = Draw();

    EXPECT_EQ(turned->getContentSize(), Size(40, 20));
    EXPECT_EQ(Hex(At(pixels, turned, Vec2(8, 10))), Hex(kRed));
    EXPECT_EQ(Hex(At(pixels, turned, Vec2(32, 10))), Hex(kGreen));
    // The untrimmed size counts for the layout. The middle, 20, plus the offset, 6, puts the blue
    // centre at 26, hence 16 to 36. Were the offset ignored, blue would run from 10 to 30, and the
    // probes at 12 and 34 would both fail.
    EXPECT_EQ(trimmed->getContentSize(), Size(40, 40));
    EXPECT_EQ(Hex(At(pixels, trimmed, Vec2(20, 20))), Hex(kBlue));     // 16..36 across
    EXPECT_EQ(Hex(At(pixels, trimmed, Vec2(12, 20))), Hex(kBackgroundRgba));
    EXPECT_EQ(Hex(At(pixels, trimmed, Vec2(34, 20))), Hex(kBlue));
}

TEST_F(SdlRendererTest, PackagedSheetFrameShowsItsDescrambledPicture)
{
    const std::string base = "GameAct/ScenePlist";
    const std::string oldRoot = engine::FileUtils::getInstance()->getResourceRoot();
    engine::FileUtils::getInstance()->setResourceRoot(HB_ASSETS_DIR);
    // Needed before the first decode below: the reference picture and the textures loaded later
    // are both decoded with the hook in place.
    SpriteSheet::InstallDecodeHook();
    engine::Image expected;
    ASSERT_TRUE(expected.initWithImageFile(SpriteSheet::ImageFile(base)));
    FrameCapture::Pixels sheet{expected.getWidth(), expected.getHeight(), expected.getData()};
    // Pixels kept (the window) or read again from the package (a headless screenshot).
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "pixels kept" : "read again");
        // Both caches are emptied so that the second round loads the sheet again under the other
        // setting. Otherwise it would find the texture of the first round, with its pixels still
        // kept.
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->setKeepPixelData(keep);
        engine::Scene* scene = NewScene();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SpriteSheet::FrameFile(base));
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(base + ".png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(400, 300);
        scene->addChild(sprite);
        m_driver.Step();
        const FrameCapture::Pixels pixels = Draw();
        const Size size = sprite->getContentSize();
        for (const Vec2 local : {Vec2(6, 6), Vec2(size.width / 2, size.height / 2), Vec2(size.width - 1, 3)}) {
            // The sheet's rows count from the top and local y from the bottom, so the row is
            // height - 1 - y: with a height of 100, y = 3 reads row 96. The x is used unchanged,
            // which takes the frame to start at the sheet's top left corner.
            const uint32_t texel = sheet.At(int(local.x), int(size.height - 1 - local.y));
            EXPECT_EQ(Hex(At(pixels, sprite, local)), Hex(texel)) << local.x << "," << local.y;
        }
    }
    engine::TextureCache::getInstance()->setKeepPixelData(false);
    engine::FileUtils::getInstance()->setResourceRoot(oldRoot);
}

TEST_F(SdlRendererTest, OpacityAndColourTintWhatIsDrawn)
{
    struct Case { const char* what; std::function<void(Node*, engine::Sprite*)> setUp; uint32_t expected; };
    // White is drawn over black, so the result can be read straight off the settings: an opacity
    // of 128 leaves 128, or 0x80, in each channel, and 64 leaves 0x40. A tint of pure red on white
    // gives pure red.
    const Case kCases[] = {
        {"coloured", [](Node*, engine::Sprite* s) { s->setColor(Color3B(255, 0, 0)); }, kRed},
        {"half opaque over black", [](Node*, engine::Sprite* s) { s->setOpacity(128); }, 0x808080ff},
        {"invisible", [](Node*, engine::Sprite* s) { s->setOpacity(0); }, kBlack},
        {"under a parent fading it",
         [](Node* parent, engine::Sprite*) {
             // Cascading has to be switched on for the parent's opacity to reach the sprite, whose
             // own opacity is left as it was.
             parent->setCascadeOpacityEnabled(true);
             parent->setOpacity(64);
         },
         0x404040ff},
        {"under a hidden parent", [](Node* parent, engine::Sprite*) { parent->setVisible(false); }, kBlack},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Scene* scene = NewScene(false);
        Node* parent = Node::create();
        scene->addChild(parent);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(Solid(30, 30, kWhite));
        sprite->setPosition(200, 200);
        parent->addChild(sprite);
        c.setUp(parent, sprite);
        m_driver.Step();
        // The tolerance of 2 allows for rounding in the blend. The second drawing serves the
        // message only and takes place only when the check fails.
        EXPECT_TRUE(Near(At(Draw(), sprite, Vec2(15, 15)), c.expected, 2)) << Hex(At(Draw(), sprite, Vec2(15, 15)));
    }
}

TEST_F(SdlRendererTest, ProgressTimersShowTheirShare)
{
    using Type = engine::ProgressTimer::Type;
    struct Case
    {
        const char* what;
        Type type;
        float percent;
        // In shares of the picture from 0 to 1, y upwards. For a bar it is the edge that it grows
        // from: (0, 0.5) is the left side, (0.5, 1) the top.
        Vec2 midpoint;
        // For a bar, 1 lets the percentage change that axis and 0 leaves the axis at full size, so
        // (1, 0) at 50 percent shows x from 0 to 20 over the whole height.
        Vec2 rate;
        bool reverse;
        bool shown[4];   // quarters: top-left, top-right, bottom-left, bottom-right
    };
    const Case kCases[] = {
        {"bar from the left, half", Type::Bar, 50, Vec2(0, 0.5f), Vec2(1, 0), false, {true, false, true, false}},
        {"bar from the top, half", Type::Bar, 50, Vec2(0.5f, 1), Vec2(0, 1), false, {true, true, false, false}},
        {"bar empty", Type::Bar, 0, Vec2(0, 0.5f), Vec2(1, 0), false, {false, false, false, false}},
        {"radial, a quarter", Type::Radial, 25, Vec2(0.5f, 0.5f), Vec2(1, 1), false, {false, true, false, false}},
        {"radial, three quarters", Type::Radial, 75, Vec2(0.5f, 0.5f), Vec2(1, 1), false,
         {false, true, true, true}},
        {"radial reversed, a quarter", Type::Radial, 25, Vec2(0.5f, 0.5f), Vec2(1, 1), true,
         {true, false, false, false}},
        {"radial, full", Type::Radial, 100, Vec2(0.5f, 0.5f), Vec2(1, 1), false, {true, true, true, true}},
    };
    // The middles of the four quarters of a 40 x 40 picture, in the same order as Case::shown.
    // With y upwards, the top ones have y = 30. A radial timer starts at the top and runs
    // clockwise, so 25 percent fills the top right, and reversed the top left.
    const Vec2 quarters[4] = {Vec2(10, 30), Vec2(30, 30), Vec2(10, 10), Vec2(30, 10)};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Scene* scene = NewScene();
        engine::ProgressTimer* timer =
            engine::ProgressTimer::create(engine::Sprite::createWithTexture(Solid(40, 40, kRed)));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        timer->setPosition(400, 400);
        scene->addChild(timer);
        m_driver.Step();
        const FrameCapture::Pixels pixels = Draw();
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(Hex(At(pixels, timer, quarters[q])), Hex(c.shown[q] ? kRed : kBackgroundRgba)) << "quarter " << q;
    }
}

TEST_F(SdlRendererTest, ScrollViewClipsItsContentToItsBox)
{
    engine::Scene* scene = NewScene();
    engine::ScrollView* view = engine::ScrollView::create();
    view->setContentSize(Size(200, 150));
    view->setInnerContainerSize(Size(200, 600));
    view->setPosition(Vec2(300, 200));
    // Far larger than the 200 x 150 box: at x = 210 the layer still has 390 points to run, so only
    // clipping can leave the background visible there.
    view->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 600, 600));
    scene->addChild(view);
    m_driver.Step();
    const FrameCapture::Pixels pixels = Draw();
    EXPECT_EQ(Hex(At(pixels, view, Vec2(100, 75))), Hex(kGreen));
    EXPECT_EQ(Hex(At(pixels, view, Vec2(2, 2))), Hex(kGreen));
    for (const Vec2 outside : {Vec2(100, 160), Vec2(100, -10), Vec2(-10, 75), Vec2(210, 75)}) {
        SCOPED_TRACE(std::to_string(outside.x) + "," + std::to_string(outside.y));
        EXPECT_EQ(Hex(At(pixels, view, outside)), Hex(kBackgroundRgba));
    }
}

TEST_F(SdlRendererTest, CharMapLabelDrawsOneCellPerCharacter)
{
    engine::Scene* scene = NewScene();
    // Cells of 10 x 12 from '0': 0 red, 1 green, 2 blue, 3 white, two rows of two.
    const uint32_t cells[4] = {kRed, kGreen, kBlue, kWhite};
    // Turns a texel into its cell, row by row: (15, 13) gives 1 * 2 + 1 = 3, the white one. The
    // callback is used up before MakeTexture returns, so it may hold the local array by reference.
    engine::Texture2D* glyphs = MakeTexture(20, 24, [&](int x, int y) { return cells[(y / 12) * 2 + x / 10]; });
    engine::Label* label = engine::Label::createWithCharMap(glyphs, 10, 12, '0');
    label->setString("3102");
    label->setPosition(300, 300);
    scene->addChild(label);
    m_driver.Step();
    const FrameCapture::Pixels pixels = Draw();
    // Each character picks the cell at its distance from '0', so "3102" reads cells 3, 1, 0 and 2.
    // The probes below sit in the middle of each 10-wide cell: x = 25 is the third character, red.
    const uint32_t expected[4] = {kWhite, kGreen, kRed, kBlue};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Hex(At(pixels, label, Vec2(5.0f + 10.0f * float(i), 6))), Hex(expected[i])) << "cell " << i;
}

TEST_F(SdlRendererTest, ButtonShowsItsPressedPictureFromThePackage)
{
    // Decoded without pixels, as a headless run does: the renderer reads the files again.
    PackageFiles files;
    // The pictures must be in place before the button is created, and the package object must live
    // until the last drawing, because the drawing goes back to the files.
    files.Write("normal.png", EncodePng(50, 30, [](int, int) { return kRed; }));
    files.Write("pressed.png", EncodePng(50, 30, [](int, int) { return kGreen; }));
    engine::Scene* scene = NewScene();
    engine::Button* button = engine::Button::create("normal.png", "pressed.png");
    button->setPosition(Vec2(640, 360));
    scene->addChild(button);
    m_driver.Step();
    EXPECT_EQ(Hex(At(Draw(), button, Vec2(25, 15))), Hex(kRed));
    button->setHighlighted(true);
    m_driver.Step();
    EXPECT_EQ(Hex(At(Draw(), button, Vec2(25, 15))), Hex(kGreen));
}

TEST_F(SdlRendererTest, FadeDrawsTheOldSceneUnderItsCurtain)
{
    engine::Scene* old = NewScene(false);
    old->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 1280, 720));
    // Raised above its scene, but a scene is drawn whole under the curtain.
    engine::Sprite* raised = engine::Sprite::createWithTexture(Solid(60, 40, kGreen));
    raised->setPosition(200, 200);
    // If this order counted against the curtain, the sprite would show in full green, 0x00ff00ff.
    // The check below expects it dimmed to half like the red around it.
    raised->setGlobalZOrder(5);
    old->addChild(raised);
    m_driver.Step();
    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 1280, 720));
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, next));
    m_driver.Step(16);   // a quarter of the way: the curtain is half drawn over the red
    const FrameCapture::Pixels quarter = Draw();
    const uint32_t early = quarter.At(640, 360);
    // A half-drawn black curtain leaves about 128 of 255. The tolerance of 24 accepts 104 to 152,
    // since the steps do not land exactly on the quarter.
    EXPECT_TRUE(Near(early, 0x800000ff, 24)) << Hex(early);
    const uint32_t green = At(quarter, raised, Vec2(30, 20));
    EXPECT_TRUE(Near(green, 0x008000ff, 24)) << Hex(green);
    m_driver.Step(30);   // past the middle: the new scene shows through
    const uint32_t late = Draw().At(640, 360);
    // The mask clears blue, so the first part says that red and green are gone. The second takes
    // the blue byte alone and asks only for more than 40, because the curtain is still lifting and
    // the exact shade depends on the step.
    EXPECT_TRUE(Near(late & 0xffff00ff, 0x000000ff, 4) && (late >> 8 & 0xff) > 40) << Hex(late);
}

TEST_F(SdlRendererTest, GlobalZDrawsANodeAboveAnotherBranchYetInsideItsClip)
{
    engine::Scene* scene = NewScene();
    // The kitchen's branch: a raised red picture, a plain green one beside it, and
    // a raised one inside a scroll view, half out of the view's box.
    Node* kitchen = Node::create();
    scene->addChild(kitchen, 0);
    engine::Sprite* raised = engine::Sprite::createWithTexture(Solid(60, 40, kRed));
    raised->setPosition(300, 300);
    // Global order is compared before the order of branches, so this sprite comes above the dim
    // layer although its branch, at 0, lies below the layer's 10. The plain sprite beside it has
    // no global order and is covered.
    raised->setGlobalZOrder(1);
    kitchen->addChild(raised);
    engine::Sprite* plain = engine::Sprite::createWithTexture(Solid(60, 40, kGreen));
    plain->setPosition(500, 300);
    kitchen->addChild(plain);
    engine::ScrollView* view = engine::ScrollView::create();
    view->setContentSize(Size(100, 100));
    view->setPosition(Vec2(700, 250));
    kitchen->addChild(view);
    engine::Sprite* clipped = engine::Sprite::createWithTexture(Solid(60, 40, kRed));
    clipped->setPosition(100, 50);   // its right half lies outside the view
    clipped->setGlobalZOrder(1);
    view->addChild(clipped);
    // A later branch: the dim layer, blue, over the whole screen; a picture of
    // negative global z goes under everything, even the background.
    engine::LayerColor* dim = engine::LayerColor::create(Color4B(0, 0, 255, 255), 1280, 720);
    scene->addChild(dim, 10);
    engine::Sprite* below = engine::Sprite::createWithTexture(Solid(60, 40, kWhite));
    below->setPosition(900, 500);
    // Drawn before everything of global order 0, even its own parent, so the probe at its middle
    // must find the blue of the dim layer and no white.
    below->setGlobalZOrder(-1);
    dim->addChild(below);
    m_driver.Step();

    const FrameCapture::Pixels pixels = Draw();
    EXPECT_EQ(Hex(At(pixels, raised, Vec2(30, 20))), Hex(kRed));
    EXPECT_EQ(Hex(At(pixels, plain, Vec2(30, 20))), Hex(kBlue));
    EXPECT_EQ(Hex(At(pixels, clipped, Vec2(10, 20))), Hex(kRed));
    // The sprite covers x from 70 to 130 in a view 100 wide, so its local x is visible up to 30.
    // The probe at 10 is red, while the one at 50 must show the dim layer: being raised does not
    // free a node from the view's clipping.
    EXPECT_EQ(Hex(At(pixels, clipped, Vec2(50, 20))), Hex(kBlue));
    EXPECT_EQ(Hex(At(pixels, below, Vec2(30, 20))), Hex(kBlue));
}

TEST_F(SdlRendererTest, ParticlesShowWhereTheEngineMovedThem)
{
    engine::Scene* scene = NewScene();
    engine::ValueMap d;
    d["maxParticles"] = engine::Value(30);
    // Ten a second for 1.5 seconds makes about 15 particles. None has reached its life of 2
    // seconds by then and the limit of 30 is not met, so the check for more than 10 has room on
    // both sides.
    d["emissionRate"] = engine::Value(10.0f);
    d["particleLifespan"] = engine::Value(2.0f);
    d["angle"] = engine::Value(90.0f);
    d["speed"] = engine::Value(60.0f);
    d["startParticleSize"] = engine::Value(12.0f);
    // Start and finish colours are the same, so a particle is the same opaque red at any age.
    for (const char* end : {"startColor", "finishColor"}) {
        d[std::string(end) + "Red"] = engine::Value(1.0f);
        d[std::string(end) + "Green"] = engine::Value(0.0f);
        d[std::string(end) + "Blue"] = engine::Value(0.0f);
        d[std::string(end) + "Alpha"] = engine::Value(1.0f);
    }
    d["positionType"] = engine::Value(2);
    engine::ParticleSystem* fountain = engine::ParticleSystem::createWithTotalParticles(0);
    fountain->initWithDictionary(d);
    fountain->setPosition(640, 200);
    scene->addChild(fountain);
    m_driver.StepSeconds(1.5f);
    ASSERT_GT(fountain->getParticleCount(), 10);

    // No picture: each particle a square of its colour, centred where it is.
    const FrameCapture::Pixels pixels = Draw();
    // The particle's position is first turned into the fountain's own space, which is what At
    // expects of a point.
    for (const engine::ParticleSystem::Particle& p : fountain->getParticles())
        EXPECT_TRUE(Near(At(pixels, fountain, fountain->localPosition(p)), kRed, 20))
            << Hex(At(pixels, fountain, fountain->localPosition(p)));
    EXPECT_EQ(Hex(At(pixels, fountain, Vec2(-100, 40))), Hex(kBackgroundRgba));
    // At 60 points a second straight up, the first particle is at most 90 points above the
    // fountain. The rect starts at 200 + 90 + 12 = 302, and a 12-point square reaches only 6 past
    // its centre, so nothing may show in it.
    EXPECT_EQ(CountDifferent(pixels, Rect(640 - 20, 200 + 60 * 1.5f + 12, 40, 60), kBackgroundRgba), 0)
        << "none beyond where the first has flown";
}

TEST_F(SdlRendererTest, APictureStillDecodingDrawsNothingUntilItsPixelsAreIn)
{
    PackageFiles files;
    // Big enough that its decode is most likely still running at the first drawing.
    files.Write("Pictures/red.png", EncodePng(1600, 900, [](int, int) { return kRed; }));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->setKeepPixelData(true);
    cache->setDecodeOnWorker(true);   // as the window runs
    engine::Scene* scene = NewScene();
    engine::Sprite* sprite = engine::Sprite::create("Pictures/red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(400, 300);
    scene->addChild(sprite);
    const bool pending = sprite->getTexture()->isPixelDataPending();
    const FrameCapture::Pixels before = Draw();
    // Waits for the worker, so the second drawing no longer depends on timing.
    cache->waitForPixels();
    const FrameCapture::Pixels after = Draw();
    // The cache outlives the test, so both switches go back to off before the checks.
    cache->setDecodeOnWorker(false);
    cache->setKeepPixelData(false);

    EXPECT_EQ(sprite->getContentSize(), Size(1600, 900));   // laid out at once
    if (pending) {   // the worker may be done already: then the first drawing shows it too
        EXPECT_EQ(Hex(At(before, sprite, Vec2(800, 450))), Hex(kBackgroundRgba));
    }
    // The picture is larger than the screen, but its middle sits at (400, 300), so this probe is
    // well inside the frame.
    EXPECT_EQ(Hex(At(after, sprite, Vec2(800, 450))), Hex(kRed));
}

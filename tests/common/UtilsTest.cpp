/*
 * Checks the Utils helpers from seeding and number text to node trees, animations and file
 * parsing, mostly with tables of cases looped over in one test. Tests that need a scene use the
 * UtilsScene fixture, which runs an empty scene and holds package files written by the test
 * itself. Time moves only when the driver steps, so animation checks step to just before or just
 * past an end. The random generator and the clock are shared through engine::Services, so the
 * seeding tests set both to a known state first and reset them at the end.
 */
#include "common/Utils.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/PackageFiles.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

namespace {

// Each call moves the shared generator on by n draws, so two sequences can be compared only if
// both start right after seeding.
std::vector<int> Draws(int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Services::rand());
    return out;
}

// The sequence after seeding at the given clock, from a known generator state.
std::vector<int> SequenceAfterSeedAt(int64_t seconds, int64_t microseconds)
{
    engine::Services::useSimulatedClock(seconds, microseconds);
    // initRandomSeed adds a draw of its own to the seed, and this fixed state makes that draw
    // repeatable.
    engine::Services::srand(99);
    Utils::initRandomSeed();
    return Draws(4);
}

} // namespace

// Rebuilds the expected seed by hand and compares the sequences that follow, since the seed itself
// can't be read back.
TEST(Utils, SeedIsClockMillisecondsPlusOneDraw)
{
    struct Case { int64_t seconds; int64_t microseconds; };
    const Case cases[] = {
        {1700000000, 123456},
        {int64_t(1) << 31, 999999},      // the signed millisecond sum would overflow
        {(int64_t(1) << 40) + 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::vector<int> seeded = SequenceAfterSeedAt(c.seconds, c.microseconds);

        // The same starting state gives the same first draw that initRandomSeed used up.
        engine::Services::srand(99);
        const uint32_t drawn = uint32_t(engine::Services::rand());
        // Unsigned arithmetic wraps at 32 bits in place of overflowing. For 2^31 seconds the
        // product with 1000 is a multiple of 2^32, so the seed is 999 plus the draw. For 2^40 + 5
        // seconds only the 5 survives the cast, which gives 5000 plus the draw.
        const uint32_t seed = uint32_t(uint64_t(c.seconds)) * 1000u + uint32_t(c.microseconds / 1000) + drawn;
        engine::Services::srand(seed);
        EXPECT_EQ(seeded, Draws(4));
    }
    // The clock and the generator belong to the whole process, so they are put back for the tests
    // that run later.
    engine::Services::reset();
}

// Equal clocks must give equal sequences, which shows that the difference in the third one comes
// from the clock alone: its seed is 1000 higher.
TEST(Utils, LaunchesASecondApartSeedDifferently)
{
    const std::vector<int> first = SequenceAfterSeedAt(1700000000, 0);
    const std::vector<int> again = SequenceAfterSeedAt(1700000000, 0);
    const std::vector<int> later = SequenceAfterSeedAt(1700000001, 0);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, later);
    engine::Services::reset();
}

namespace {

// A scene on the director and a package of its own for the pictures and files read.
class UtilsScene : public ::testing::Test
{
protected:
    // The scene has to run before Root() is used, because Root() asks the driver for the current
    // one.
    void SetUp() override { m_game.RunScene(engine::Scene::create()); }
    engine::Node* Root() const { return m_game.Scene(); }

    TestDriver m_game;
    PackageFiles m_files;
};

} // namespace

// Digits are grouped in threes with a colon, the character that directly follows '9' and so fits
// in a picture strip that starts at '0'. A minus sign stays in front and doesn't count towards a
// group.
TEST(Utils, NumbersAndTimesReadAsTheNumberFontsShowThem)
{
    struct Group { int n; const char* text; };
    const Group kGroups[] = {{0, "0"}, {999, "999"}, {1000, "1:000"}, {1234567, "1:234:567"},
                             {-45678, "-45:678"}, {2147483647, "2:147:483:647"}};
    for (const Group& g : kGroups) {
        std::string out;
        Utils::getFormatString4Num(g.n, out);
        EXPECT_EQ(out, g.text) << g.n;
    }
    std::string pair;
    Utils::getFormatString4NumHB(12, 30, pair);
    EXPECT_EQ(pair, "12:30");

    struct Time { int h, m, s; const char* text; };
    // A part of -1 is left out, and so is an hour of 0. A minute of 0 is still written, as in
    // "12:00:", where the colon after the minutes stays even though the seconds are left out.
    const Time kTimes[] = {{1, 2, 3, "01:02:03"}, {0, 5, 9, "05:09"}, {0, -1, 7, "07"}, {0, -1, -1, ""},
                           {12, 0, -1, "12:00:"}};
    for (const Time& t : kTimes) {
        std::string out;
        Utils::getFormatString4Time(t.h, t.m, t.s, out);
        EXPECT_EQ(out, t.text) << t.h << " " << t.m << " " << t.s;
    }

    TestDriver game;   // its frames let the label go
    engine::Label* label = engine::Label::create();
    Utils::updateFormatNum(label, 98765);
    EXPECT_EQ(label->getString(), "98:765");
    Utils::updateFormatNumHB(label, 3, 4);
    EXPECT_EQ(label->getString(), "3:4");
    Utils::updateLabelAtlas(label, 42);
    EXPECT_EQ(label->getString(), "42");
    game.Step();
}

// The cell width is the picture width divided by its number of characters: 200 / 10 and 220 / 11
// both give 20. The cell height is the full picture height, 30 or 40.
TEST_F(UtilsScene, AtlasLabelsCutTheirPictureIntoEqualCells)
{
    m_files.WritePng("NumBer/ten.png", 200, 30);      // "0" to "9"
    m_files.WritePng("NumBer/eleven.png", 220, 40);   // "0" to ":"
    struct Case { const char* what; engine::Label* label; int cellWidth; int cellHeight; const char* text; engine::Vec2 anchor; };
    // Filling the table already builds the four labels, so all of them hang on the root before the
    // first check runs.
    const Case kCases[] = {
        {"plain", Utils::addLabelAtlas(305, "NumBer/ten.png", Root(), engine::Vec2(10, 20), 3), 20, 30, "305",
         engine::Vec2(0, 0.5f)},
        {"grouped", Utils::addFormatNum(Root(), engine::Vec2(100, 50), 12345, "NumBer/eleven.png"), 20, 40,
         "12:345", engine::Vec2(0.5f, 0.5f)},
        {"grouped, anchored", Utils::addFormatNum(Root(), engine::Vec2(100, 50), 7, engine::Vec2(1, 0),
                                                  "NumBer/eleven.png"), 20, 40, "7", engine::Vec2(1, 0)},
        {"time", Utils::addTimeFormatNum(Root(), engine::Vec2(0, 0), 0, 3, 5, "NumBer/eleven.png"), 20, 40, "03:05",
         engine::Vec2(0.5f, 0.5f)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->getParent(), Root());
        EXPECT_TRUE(c.label->isCharMap());
        EXPECT_EQ(c.label->getItemWidth(), c.cellWidth);
        EXPECT_EQ(c.label->getItemHeight(), c.cellHeight);
        EXPECT_EQ(c.label->getStartChar(), '0');
        EXPECT_EQ(c.label->getString(), c.text);
        EXPECT_EQ(c.label->getAnchorPoint(), c.anchor);
    }
    // The last argument of addLabelAtlas is the drawing order among the root's children.
    EXPECT_EQ(kCases[0].label->getLocalZOrder(), 3);
    // Nothing for a negative number, a file name missing or a picture not there.
    EXPECT_EQ(Utils::addFormatNum(Root(), engine::Vec2(), -1, "NumBer/eleven.png"), nullptr);
    EXPECT_EQ(Utils::addFormatNum(Root(), engine::Vec2(), 5, ""), nullptr);
    EXPECT_EQ(Utils::addTimeFormatNum(Root(), engine::Vec2(), 1, 2, 3, ""), nullptr);
    TestLog log;
    EXPECT_EQ(Utils::addLabelAtlas(1, "NumBer/none.png", Root(), engine::Vec2()), nullptr);
}

// Covers three unrelated groups in one test: plane geometry, actions that move along an arc, and
// searches through a small node tree.
TEST_F(UtilsScene, ArcsGeometryAndTreeSearches)
{
    // Geometry in degrees.
    struct Angle { engine::Vec2 a, b; float degrees; };
    // Angles run counterclockwise from the x axis and go negative below it: the direction (-3, -3)
    // gives -135 and not 225.
    const Angle kAngles[] = {{{0, 0}, {10, 0}, 0}, {{0, 0}, {0, 10}, 90}, {{5, 5}, {0, 5}, 180}, {{0, 0}, {-3, -3}, -135}};
    for (const Angle& c : kAngles)
        EXPECT_NEAR(Utils::getAngelBetween2Points(c.a, c.b), c.degrees, 1e-3f);
    EXPECT_FLOAT_EQ(Utils::getDistanceBetween2Points(engine::Vec2(1, 1), engine::Vec2(4, 5)), 5);
    // A distance of 10 at 90 degrees adds 0 to x and 10 to y, so (3, 4) becomes (3, 14). The
    // cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
    const engine::Vec2 moved = Utils::getOffsetStartPos(10, 90, engine::Vec2(3, 4));
    EXPECT_NEAR(moved.x, 3, 1e-3f);
    EXPECT_NEAR(moved.y, 14, 1e-3f);
    engine::Node* arrow = engine::Node::create();
    Utils::ajustOrientation(arrow, engine::Vec2(0, 0), engine::Vec2(0, 10));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90);

    // An arc ends where it should, high above both ends halfway.
    engine::Node* coin = engine::Node::create();
    Root()->addChild(coin);
    // Starts the move on the coin itself, so the node must already be in the running scene for the
    // steps below to advance it.
    Utils::moveWithParabola(coin, engine::Vec2(100, 100), engine::Vec2(300, 100), 1.0f);
    m_game.StepSeconds(0.5f);
    EXPECT_GT(coin->getPosition().y, 100 + 150);
    // Together with the first half second this makes 1.1 s, past the 1 s duration, so the end
    // position can be compared exactly.
    m_game.StepSeconds(0.6f);
    EXPECT_EQ(coin->getPosition(), engine::Vec2(300, 100));
    engine::Node* puff = engine::Node::create();
    Root()->addChild(puff);
    puff->setPosition(10, 10);
    // This helper only returns an action, and the caller runs it. The end height is checked as a
    // band of 80 to 170 above the given 100, while x must hit the target exactly.
    puff->runAction(Utils::gasParabolaAction(engine::Vec2(10, 10), engine::Vec2(400, 100), 0.5f));
    m_game.StepSeconds(0.6f);
    EXPECT_EQ(puff->getPosition().x, 400);
    EXPECT_GE(puff->getPosition().y, 180);
    EXPECT_LE(puff->getPosition().y, 270);

    // Searches: the node itself first, then depth first.
    engine::Node* top = engine::Node::create();
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* deep = engine::Node::create();
    top->setTag(1);
    a->setTag(2);
    b->setTag(3);
    deep->setTag(3);
    deep->setName("deep");
    top->addChild(a);
    a->addChild(deep);
    top->addChild(b);
    EXPECT_EQ(Utils::getNodeByTagRecursively(top, 1), top);
    // Tag 3 is on two nodes. The whole branch under a is searched before b, so deep is found even
    // though b lies nearer to the top.
    EXPECT_EQ(Utils::getNodeByTagRecursively(top, 3), deep);
    EXPECT_EQ(Utils::getNodeByTagRecursively(top, 9), nullptr);
    EXPECT_EQ(Utils::getNodeByNameRecursively(top, "deep"), deep);
    Utils::hideChildNode(top, 2);
    EXPECT_FALSE(a->isVisible());
    // A copy runs on every node reached through visible ones: not below the hidden one.
    Root()->addChild(top);
    // The 0.2 s step outlasts the 0.1 s move, so each copy has finished. Positions are relative to
    // the parent, so the 5 on b is its own move and not the one inherited from top.
    Utils::playActionRecursively(top, engine::MoveBy::create(0.1f, engine::Vec2(5, 0)));
    m_game.StepSeconds(0.2f);
    EXPECT_EQ(top->getPosition().x, 5);
    EXPECT_EQ(b->getPosition().x, 5);
    EXPECT_EQ(a->getPosition().x, 0);
    EXPECT_EQ(deep->getPosition().x, 0);
}

// Runs through helpers that change the tree, where the main points are who keeps a node alive and
// when it goes away.
TEST_F(UtilsScene, NodeHelpersBuildRemoveAndSwap)
{
    m_files.WritePng("pic.png", 40, 20);
    engine::Node* holder = Utils::createNodeWithSpriteChild("pic.png");
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(holder->getChildren().front()), nullptr);
    // Even a frame name that doesn't exist yields a holder with one child, so callers can rely on
    // the child being there.
    EXPECT_EQ(Utils::createNodeWithSpriteFrameChild("no_frame.png")->getChildren().size(), 1u);
    const engine::Sprite* sprite = engine::Sprite::create("pic.png");
    // Half of the 40 by 20 picture is added to the position: (1 + 20, 2 + 10) gives (21, 12).
    EXPECT_EQ(Utils::convertStudioPos(sprite, engine::Vec2(1, 2)), engine::Vec2(21, 12));

    // The swap puts one of the two on the parent and keeps the other alive.
    engine::Node* on = engine::Node::create();
    engine::Node* off = engine::Node::create();
    // These references keep both nodes valid for the checks whatever the swap does, and the two
    // releases below balance them.
    on->retain();
    off->retain();
    Utils::SwapOnOff(true, Root(), on, off);
    EXPECT_EQ(on->getParent(), Root());
    Utils::SwapOnOff(false, Root(), on, off);
    EXPECT_EQ(on->getParent(), nullptr);
    EXPECT_EQ(off->getParent(), Root());
    on->release();
    off->release();

    // A removed node lives on until the frame ends.
    engine::Node* leaving = engine::Node::create();
    Root()->addChild(leaving);
    leaving->setTag(77);
    Utils::myRemoveFromParentAndCleanup(leaving);
    EXPECT_EQ(Root()->getChildByTag(77), nullptr);
    // Reading the tag touches the node after its removal, which works only because destruction
    // waits for the end of the frame.
    EXPECT_EQ(leaving->getTag(), 77) << "still alive inside the frame";
    m_game.Step();

    // The black mask darkens over 2 s; the pop-up ends at full size.
    Utils::addBlackMask(Root());
    // The mask is fetched as the last child, so this has to come before the window is added.
    engine::Node* mask = Root()->getChildren().back();
    EXPECT_EQ(mask->getOpacity(), 0);
    engine::Node* window = engine::Node::create();
    Root()->addChild(window);
    Utils::runWindowsPopupAction(window);
    // The small scale is set at once by the call, before any frame has run, so the window doesn't
    // flash at full size.
    EXPECT_FLOAT_EQ(window->getScale(), 0.1f);
    m_game.StepSeconds(2.1f);
    // The mask stops at 200 of 255 and leaves the scene beneath faintly visible.
    EXPECT_EQ(mask->getOpacity(), 200);
    EXPECT_FLOAT_EQ(window->getScale(), 1.0f);

    // Chinese keeps the first child and drops the second; any other language the reverse.
    for (engine::Language language : {engine::Language::Chinese, engine::Language::German}) {
        engine::Services::setDeviceLanguage(language);
        engine::Node* sign = engine::Node::create();
        engine::Node* cn = engine::Node::create();
        engine::Node* en = engine::Node::create();
        sign->addChild(cn, 0, 1);
        sign->addChild(en, 0, 2);
        // Both start hidden, so a visible child afterwards proves that the helper showed it.
        cn->setVisible(false);
        en->setVisible(false);
        Utils::showItemByLanguage(sign, 1, 2);
        const bool chinese = language == engine::Language::Chinese;
        EXPECT_EQ(sign->getChildByTag(chinese ? 1 : 2)->isVisible(), true);
        // The other child must be gone from the parent, not merely hidden.
        EXPECT_EQ(sign->getChildByTag(chinese ? 2 : 1), nullptr);
        EXPECT_EQ(Utils::getCurrentLanguage(), int(language));
    }
}

// Checks studio files that are played once and then removed, studio files used as a frame for
// other content, and the conversion of speed to time.
TEST_F(UtilsScene, StudioShortcutsPlayOnceAndLeave)
{
    // Thirty frames at 60 per second play for 0.5 s. Tag 8 marks the node that
    // createCocosUIAnimation uses as the holder below.
    m_files.Write("GameAct/Puff.csb",
                  "<studio fps=\"60\" duration=\"30\"><node name=\"Puff\"><node kind=\"sprite\" tag=\"8\" "
                  "name=\"Holder\"/></node></studio>");
    engine::Node* puff = nullptr;
    Utils::playCsbAnimAndRemoveSelfWhenDone(Root(), engine::Vec2(50, 60), "GameAct/Puff.csb", &puff);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getPosition(), engine::Vec2(50, 60));
    // At 0.55 s the animation is over but the extra 0.1 s is not, so the node is still there. The
    // next step reaches 0.65 s, past the removal at 0.6 s.
    m_game.StepSeconds(0.55f);
    EXPECT_EQ(puff->getParent(), Root()) << "30 frames and 0.1 s";
    m_game.StepSeconds(0.1f);
    EXPECT_TRUE(Root()->getChildren().empty());

    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(120, 80));
    engine::Node* window = Utils::createCocosUIAnimation("GameAct/Puff.csb", content);
    ASSERT_NE(window, nullptr);
    // The content moves under the node with tag 8, and that node takes over the content's size.
    EXPECT_EQ(content->getParent(), window->getChildByTag(8));
    EXPECT_EQ(window->getChildByTag(8)->getContentSize(), engine::Size(120, 80));

    struct Frames { float seconds; int rate; int frames; float length; };
    // The float acts as a speed: times 60 it is the rate, and frames divided by the rate is the
    // length. So 0.5 gives 30, and 15 frames last 0.5 s. A speed of 0 gives a length of 0 and no
    // division by zero.
    const Frames kFrames[] = {{1.0f, 60, 120, 2.0f}, {0.5f, 30, 15, 0.5f}, {0.0f, 0, 10, 0.0f}};
    for (const Frames& f : kFrames) {
        EXPECT_EQ(Utils::getStudioMovementPlayRate(f.seconds), f.rate);
        EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(f.frames, f.seconds), f.length);
    }
}

TEST(Utils, SplitTimingLinesAndTheResolutionTable)
{
    struct Split { const char* text; const char* separators; std::vector<std::string> pieces; };
    // Each character of the separator string splits on its own. Two in a row leave an empty piece
    // between them, and an empty text gives one empty piece, not none.
    const Split kSplits[] = {{"a,b;c", ",;", {"a", "b", "c"}}, {"a,,b", ",", {"a", "", "b"}},
                             {"abc", ",", {"abc"}}, {"", ",", {""}}};
    for (const Split& s : kSplits) {
        // The old entry must disappear, which shows that split replaces the contents of the vector
        // and doesn't append.
        std::vector<std::string> out{"left over"};
        Utils::split(s.text, s.separators, out);
        EXPECT_EQ(out, s.pieces) << s.text;
    }

    TestDriver game;
    TestLog log;
    Utils::logPeriodTimeStart("load");
    game.StepSeconds(1.25f);
    Utils::logPeriodTimeEnd("load");
    Utils::logCurTime("", 12, 345000);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].find("load sec:"), std::string::npos);
    // Of the 250 ms left over only the first digit is compared, so a small rounding of the stepped
    // time doesn't matter.
    EXPECT_NE(log.Lines()[1].find("load Period Time: 1 s, 2"), std::string::npos) << log.Lines()[1];
    EXPECT_EQ(log.Lines()[2], "sec:12 s, 345 ms");

    struct Table { const char* csv; bool ok; float width, height, scale; };
    // Use 0 skips a row, 1 takes it as written and 2 swaps width and height, so 720 by 1280
    // becomes 1280 by 720. A scale above 1 is refused, yet the values read are still handed out.
    // Without a usable row the outputs keep their zeros.
    const Table kTables[] = {
        {"Width,Height,Scale,Use\n1560,720,0.8,0\n1180,720,1,1\n", true, 1180, 720, 1},
        {"Width,Height,Scale,Use\n720,1280,0.5,2\n", true, 1280, 720, 0.5f},
        {"Width,Height,Scale,Use\n1280,720,1.5,1\n", false, 1280, 720, 1.5f},
        {"Width,Height,Scale,Use\n1280,720,1,0\n", false, 0, 0, 0},
    };
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.csv);
        PackageFiles files;
        files.Write("Data/Resolution.csv", t.csv);
        float width = 0, height = 0, scale = 0;
        // Runs after the case's file is written and before the values are asked for, so that each
        // case works on its own table.
        Utils::initSimulationRosulution();
        EXPECT_EQ(Utils::initResolutionPara4Simulation(width, height, scale), t.ok);
        EXPECT_FLOAT_EQ(width, t.width);
        EXPECT_FLOAT_EQ(height, t.height);
        EXPECT_FLOAT_EQ(scale, t.scale);
    }
}

TEST(Utils, TileMapFilesFillTheLevelGrid)
{
    struct Map { const char* what; const char* json; bool ok; std::vector<std::vector<int>> grid; };
    // Cells are stored row by row, so six cells at width 3 make {1,2,3} and {4,5,6}. The size may
    // stand on the map or on the layer, and a layer without data is passed over. The oversized map
    // asks for 10^10 cells and must be refused.
    const Map kMaps[] = {
        {"a map", R"({"width":3,"height":2,"layers":[{"data":[1,2,3,4,5,6],"name":"ground"}]})", true,
         {{1, 2, 3}, {4, 5, 6}}},
        {"the layer's size", R"({"layers":[{"name":"objects"},{"data":[7,8],"width":1,"height":2}]})", true,
         {{7}, {8}}},
        {"damaged", R"({"width":3,"height":2,"layers":[{"data":[1,2)", false, {}},
        {"short of cells", R"({"width":3,"height":2,"layers":[{"data":[1,2,3]}]})", false, {}},
        {"a cell that is no number", R"({"width":1,"height":1,"layers":[{"data":["x"]}]})", false, {}},
        {"too large", R"({"width":100000,"height":100000,"layers":[{"data":[]}]})", false, {}},
        {"no layers", R"({"width":1,"height":1})", false, {}},
        {"not a map", "[1,2,3]", false, {}},
    };
    for (const Map& m : kMaps) {
        SCOPED_TRACE(m.what);
        PackageFiles files;
        files.Write("Data/map.json", m.json);
        // The old grid is a marker: a failed read must leave the grid empty and not keep the 99.
        ALL_LEVEL_DATA = {{99}};
        TestLog log;
        EXPECT_EQ(Utils::decodeJson("Data/map.json"), m.ok);
        EXPECT_EQ(ALL_LEVEL_DATA, m.grid);
        // Each failure logs exactly one line, and a good map logs nothing.
        EXPECT_EQ(log.Lines().size(), m.ok ? 0u : 1u);
    }
}

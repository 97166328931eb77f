/*
 * Loads studio files through CSLoader and checks the node trees and timelines that come back, for
 * a well-formed window, for missing and damaged files, and for single bad values. Expected sizes
 * come from picture frames registered before each test, and most of the other files are written to
 * a scratch directory by the test that uses them. createNode() and createTimeline() are called
 * separately on the same path, so several tests check that both agree about one file. The captured
 * log serves as a second result: its line count shows how many problems were reported and, in one
 * test, how often a file was parsed.
 */
#include "engine/CSLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchDir.h"
#include "TestPictures.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/StudioNode.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// The path starts from this source file's own location, so the fixture is found whatever directory
// the test program is started in, as long as the source tree is still where it was compiled.
std::string Fixture(const std::string& name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

class StudioLoad : public ::testing::Test
{
protected:
    // The frames must exist before a test loads Window.csb. The tree test repeats these sizes: its
    // background sprite is expected to be 600 x 400 like win_bg.png, and its button 120 x 60 like
    // btn_n.png.
    void SetUp() override
    {
        AddTestFrame("win_bg.png", 600, 400);
        AddTestFrame("btn_n.png", 120, 60);
        AddTestFrame("btn_p.png", 120, 60);
        AddTestFrame("text_again.png", 80, 30);
    }

    TestDriver game;
    ScratchDir dir;
};

} // namespace

TEST_F(StudioLoad, BuildsTheTreeWithKindsTagsAndLooks)
{
    Node* root = CSLoader::createNode(Fixture("Window.csb"));
    // The pointer checks here and below are ASSERTs because the lines after them dereference the
    // result; an EXPECT would carry on into a null pointer.
    ASSERT_NE(dynamic_cast<StudioNode*>(root), nullptr);
    EXPECT_EQ(root->getName(), "Window");
    Node* panel = root->getChildByTag(15);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(640, 360));
    EXPECT_EQ(panel->getContentSize(), Size(600, 400));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* bg = dynamic_cast<Sprite*>(panel->getChildByTag(20));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getResourceName(), "win_bg.png");
    EXPECT_EQ(bg->getContentSize(), Size(600, 400));
    EXPECT_EQ(bg->getOpacity(), 200);
    EXPECT_EQ(panel->getChildren().front(), bg);   // z -1 comes first

    auto* again = dynamic_cast<Button*>(panel->getChildByTag(65));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getContentSize(), Size(120, 60));
    EXPECT_TRUE(again->isEnabled());
    EXPECT_EQ(again->getRendererClicked()->getResourceName(), "btn_p.png");
    ASSERT_NE(dynamic_cast<Sprite*>(again->getChildByTag(468)), nullptr);
    auto* next = dynamic_cast<Button*>(panel->getChildByName("next"));
    ASSERT_NE(next, nullptr);
    // The two buttons cover both states: the one with tag 65 is enabled, this one is disabled and
    // is looked up by name instead of by tag.
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(next->getTitleText(), "Next");

    auto* money = dynamic_cast<Label*>(panel->getChildByTag(68));
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(money->isCharMap());
    EXPECT_EQ(money->getString(), "./0123");
    // In ASCII '.', '/' and '0' follow one another (46, 47, 48), so with '.' as the start
    // character the text "./0123" stands for cells 0 to 5 of the map.
    EXPECT_EQ(money->getStartChar(), '.');
    EXPECT_EQ(money->getItemWidth(), 30);
    auto* title = dynamic_cast<Label*>(panel->getChildByTag(71));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Well done");
    EXPECT_FLOAT_EQ(title->getFontSize(), 40);
    EXPECT_EQ(title->getColor(), Color3B(125, 95, 59));

    Node* sparks = panel->getChildByTag(80);
    ASSERT_NE(sparks, nullptr);
    // A hidden node is still part of the tree and is found by its tag; only its visible flag
    // differs.
    EXPECT_FALSE(sparks->isVisible());
    Node* stars = panel->getChildByTag(77);
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->getRotation(), 15);
    EXPECT_FLOAT_EQ(stars->getScaleX(), 2);
    EXPECT_FLOAT_EQ(stars->getScaleY(), 0.5f);
    // Checked against the panel on the next line: cascading is off for this one node while its
    // parent keeps it on.
    EXPECT_FALSE(stars->isCascadeOpacityEnabled());
    EXPECT_TRUE(panel->isCascadeOpacityEnabled());
}

TEST_F(StudioLoad, MissingFileGivesAnEmptyNodeAndAnEmptyTimeline)
{
    game.RunScene(Scene::create());
    TestLog log;
    Node* node = CSLoader::createNode("GameAct/NoSuchAct.csb");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Counted before createTimeline() is called, so the single line belongs to createNode() alone.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("GameAct/NoSuchAct.csb"));

    ActionTimeline* timeline = CSLoader::createTimeline("GameAct/NoSuchAct.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 0);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("show"));
    int ends = 0;
    timeline->setLastFrameCallFunc([&ends] { ++ends; });
    game.Scene()->addChild(node);
    node->runAction(timeline);
    // Playing without a loop on a timeline of duration 0 must still reach its end. Three frames
    // are stepped to show that the callback comes once and not once per frame.
    timeline->gotoFrameAndPlay(0, false);
    game.Step(3);
    EXPECT_EQ(ends, 1);   // the caller waiting for the end is not left hanging
}

TEST_F(StudioLoad, DamagedFileGivesAnEmptyNodeAndOneLogLine)
{
    // Each text fails at a different stage: no markup at all, markup that breaks off, a foreign
    // top element, a top element without a node tree, and no bytes. The space after \x04 ends the
    // hex escape, which would otherwise swallow any hex digits that followed.
    const struct { const char* what; const char* text; } cases[] = {
        {"not xml", "PK\x03\x04 binary"},
        {"cut off", "<studio><node name=\"a\"><node"},
        {"wrong top element", "<scene><node/></scene>"},
        {"no tree", "<studio fps=\"60\"><animation name=\"a\" start=\"0\" end=\"5\"/></studio>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All rounds write to the same name, so the loader has to notice the new contents each
        // time. If it answered from an earlier round, the log line expected below would be
        // missing.
        const std::string path = dir.Write("bad.csb", c.text);
        TestLog log;
        Node* node = CSLoader::createNode(path);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        EXPECT_EQ(log.Lines().size(), 1u);
        ActionTimeline* timeline = CSLoader::createTimeline(path);
        EXPECT_EQ(timeline->getDuration(), 0);
        // Matters most for the "no tree" case, whose animation "a" from 0 to 5 is well formed by
        // itself: a file that is refused gives up its animations as well as its nodes.
        EXPECT_TRUE(timeline->getAnimationInfos().empty());
    }
}

TEST_F(StudioLoad, ABadValueIsDroppedAloneWithALineNamingIt)
{
    // Five problems, five log lines: an animation that ends (3) before it starts (9), an x that is
    // no number, an opacity above 255, the colour attribute and an unknown kind. The tag and the y
    // are good and have to survive their neighbours.
    const std::string path = dir.Write("odd.csb",
                                       "<studio>"
                                       "<animation name=\"a\" start=\"9\" end=\"3\"/>"
                                       "<node><node tag=\"4\" x=\"abc\" y=\"5\" opacity=\"300\" colour=\"1,2,3\" "
                                       "kind=\"spaceship\"/></node>"
                                       "</studio>");
    TestLog log;
    Node* root = CSLoader::createNode(path);
    Node* child = root->getChildByTag(4);
    ASSERT_NE(child, nullptr);
    // Only x falls back to 0; y="5" from the same element is kept.
    EXPECT_EQ(child->getPosition(), Vec2(0, 5));
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_TRUE(log.Contains("x=\"abc\""));
    EXPECT_TRUE(log.Contains("opacity=\"300\""));
    EXPECT_TRUE(log.Contains("colour"));
    EXPECT_TRUE(log.Contains("spaceship"));
    EXPECT_TRUE(log.Contains("animation \"a\""));
}

TEST_F(StudioLoad, AFileIsParsedOncePerRunUntilItIsWrittenAgain)
{
    const std::string path = dir.Write("once.csb",
                                       "<studio><animation name=\"a\" start=\"0\" end=\"4\"/>"
                                       "<node><node tag=\"4\" x=\"abc\" y=\"5\"/></node></studio>");
    TestLog log;
    // The bad x works as a parse counter. Every parse of this file would log it again, so a count
    // that stays at 1 through the next two calls shows that they reused the first result.
    Node* first = CSLoader::createNode(path);
    ASSERT_EQ(log.Lines().size(), 1u);   // the bad x, found by the one parse
    Node* second = CSLoader::createNode(path);
    ActionTimeline* timeline = CSLoader::createTimeline(path);
    EXPECT_EQ(log.Lines().size(), 1u);
    ASSERT_NE(second, first);
    ASSERT_NE(second->getChildByTag(4), nullptr);
    EXPECT_NE(second->getChildByTag(4), first->getChildByTag(4));   // each call builds its own tree
    EXPECT_EQ(second->getChildByTag(4)->getPosition(), Vec2(0, 5));
    EXPECT_TRUE(timeline->IsAnimationInfoExists("a"));

    // Same name, new contents. Tag 4 must be gone and tag 9 present, and the timeline must have
    // lost "a", so neither the old tree nor the old animations may be served.
    dir.Write("once.csb", "<studio><node><node tag=\"9\" y=\"7\"/></node></studio>");
    Node* rewritten = CSLoader::createNode(path);
    EXPECT_EQ(rewritten->getChildByTag(4), nullptr);
    ASSERT_NE(rewritten->getChildByTag(9), nullptr);
    EXPECT_FALSE(CSLoader::createTimeline(path)->IsAnimationInfoExists("a"));
}

TEST_F(StudioLoad, FrameRateOutOfBoundsIsDroppedForTheDefault)
{
    // 240 is the highest rate accepted here and 241 the first refused; zero and negative rates are
    // refused too. A refused rate becomes 60 and is logged, while the rest of the file still
    // loads.
    const struct { const char* fps; float rate; bool logged; } cases[] = {
        {"24", 24, false},
        {"240", 240, false},
        {"241", 60, true},
        {"1e6", 60, true},
        {"1e30", 60, true},   // far beyond what a frame count holds
        {"0", 60, true},
        {"-5", 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        // A file per case: a loader may keep what it has read of a name.
        const std::string path = dir.Write(std::string("rate") + c.fps + ".csb", std::string("<studio fps=\"") + c.fps +
                                                           "\"><animation name=\"a\" start=\"0\" end=\"5\"/>"
                                                           "<node/></studio>");
        TestLog log;
        ActionTimeline* timeline = CSLoader::createTimeline(path);
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getFrameRate(), c.rate);
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            // The streamed message is evaluated only on failure, when the log may be empty, hence
            // the check before taking its first line.
            EXPECT_TRUE(log.Contains(std::string("fps=\"") + c.fps + "\"")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        }
    }
}

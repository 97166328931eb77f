/*
 * Plays the timeline of MoneyAct.csb on its own node tree and checks frames, node properties and
 * callbacks step by step. The fixture builds the scene, loads tree and timeline from the same file
 * and starts the timeline as an action on the root. A test then picks a range with play or a goto
 * method and moves time with game.Step, where one step is one frame. The counter ends, raised by
 * the last-frame callback, tells how many passes have finished.
 */
#include "engine/ActionTimeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "engine/CSLoader.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// Starts from this source's own path, so the fixtures folder has to stay beside it.
std::string Fixture(const std::string& name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

// The coin of MoneyAct.csb: "show" (frames 0 to 40) fades it in, "drop"
// (41 to 60) moves it down 100 and halves it, changing its picture at 50.
class CoinTimeline : public ::testing::Test
{
protected:
    // The two pictures are added under their names before the tree that shows them is created. If
    // a node is not found by its tag, the fatal assert keeps the test body from running on a null
    // pointer.
    void SetUp() override
    {
        game.RunScene(Scene::create());
        AddTestFrame("coin_a.png", 40, 40);
        AddTestFrame("coin_b.png", 40, 40);
        root = CSLoader::createNode(Fixture("MoneyAct.csb"));
        game.Scene()->addChild(root);
        coin = dynamic_cast<Sprite*>(root->getChildByTag(46));
        shadow = root->getChildByTag(143);
        ASSERT_NE(coin, nullptr);
        ASSERT_NE(shadow, nullptr);
        timeline = CSLoader::createTimeline(Fixture("MoneyAct.csb"));
        timeline->setLastFrameCallFunc([this] { ++ends; });
        root->runAction(timeline);
    }

    // The frame shown after one more step with the timeline paused on it.
    void Show(int frame)
    {
        timeline->gotoFrameAndPause(frame);
        game.Step();
    }

    // The pointers below do not own anything. The scene keeps the nodes alive and the running
    // action the timeline, so a test that takes a node out of the tree and goes on using it must
    // retain it first.
    TestDriver game;
    Node* root = nullptr;
    Sprite* coin = nullptr;
    Node* shadow = nullptr;
    ActionTimeline* timeline = nullptr;
    int ends = 0;
};

} // namespace

TEST_F(CoinTimeline, ReadsFramesAndNamedAnimations)
{
    EXPECT_EQ(timeline->getDuration(), 60);
    EXPECT_FLOAT_EQ(timeline->getFrameRate(), 60);
    EXPECT_TRUE(timeline->IsAnimationInfoExists("drop"));
    EXPECT_FALSE(timeline->IsAnimationInfoExists("Drop"));
    const AnimationInfo drop = timeline->getAnimationInfo("drop");
    EXPECT_EQ(drop.startIndex, 41);
    EXPECT_EQ(drop.endIndex, 60);
    EXPECT_EQ(timeline->getAnimationInfo("nothing").name, "");
}

TEST_F(CoinTimeline, PlayedOnceItEndsOnItsLastStepAndHoldsIt)
{
    timeline->play("show", false);
    // The first frame of a range is showing before any step, so 39 steps lead to frame 39 and the
    // 40th reaches the end.
    game.Step(39);
    EXPECT_EQ(timeline->getCurrentFrame(), 39);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(ends, 0);
    game.Step();
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(coin->getOpacity(), 255);
    // A finished timeline stays on its last frame and does not call back again, however long it is
    // stepped.
    game.Step(100);
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);   // held, still replayable
    timeline->play("show", false);
    game.Step(40);
    EXPECT_EQ(ends, 2);
}

TEST_F(CoinTimeline, LoopingCallsBackOncePerPass)
{
    // 41..60 is 20 frames a pass: the end shows on steps 19, 39, 59, ...
    timeline->play("drop", true);
    // Steps add up from row to row: 18, 19, 20, 39, 59, 64. After 64 steps three passes are done
    // and four steps of the next, which gives frame 41 + 4 = 45.
    const struct { int steps; int frame; int ends; } due[] = {
        {18, 59, 0}, {1, 60, 1}, {1, 41, 1}, {19, 60, 2}, {20, 60, 3}, {5, 45, 3},
    };
    for (const auto& d : due) {
        game.Step(d.steps);
        SCOPED_TRACE(game.Frame());
        EXPECT_EQ(timeline->getCurrentFrame(), d.frame);
        EXPECT_EQ(ends, d.ends);
    }
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(CoinTimeline, KeysTweenNumbersAndStepFlagsAndPictures)
{
    const struct {
        int frame;
        int opacity;
        bool visible;
        float y, scale, shadowX;
        const char* picture;
    } cases[] = {
        {0, 0, false, 0, 1, -10, "coin_a.png"},
        {9, 57, false, 0, 1, -10, "coin_a.png"},
        {10, 64, true, 0, 1, -10, "coin_a.png"},   // 63.75 rounds up
        {19, 121, true, 0, 1, -10, "coin_a.png"},  // no tween: the shadow holds until 20
        {20, 128, true, 0, 1, 10, "coin_a.png"},
        {49, 255, true, -45, 0.775f, 10, "coin_a.png"},
        {50, 255, true, -50, 0.75f, 10, "coin_b.png"},
        {60, 255, true, -100, 0.5f, 10, "coin_b.png"},
        {75, 255, true, -100, 0.5f, 10, "coin_b.png"},   // past the last key: its value
        {5, 32, false, 0, 1, -10, "coin_a.png"},         // and back again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        Show(c.frame);
        EXPECT_EQ(coin->getOpacity(), c.opacity);
        EXPECT_EQ(coin->isVisible(), c.visible);
        EXPECT_FLOAT_EQ(coin->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(coin->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(coin->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(shadow->getPositionX(), c.shadowX);
        EXPECT_FLOAT_EQ(shadow->getPositionY(), -20);   // not keyed: left alone
        EXPECT_EQ(coin->getResourceName(), c.picture);
    }
    EXPECT_EQ(ends, 0);   // pausing on a frame is no play
}

TEST_F(CoinTimeline, RangesAndStartFrames)
{
    timeline->gotoFrameAndPlay(10, false);
    EXPECT_EQ(timeline->getStartFrame(), 10);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    // From 10 to the timeline's own end at 60, as no end frame was given.
    game.Step(50);
    EXPECT_EQ(ends, 1);
    // Frames 40 to 40 once: shows the frame and ends at the first step.
    timeline->gotoFrameAndPlay(40, 40, false);
    game.Step();
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    EXPECT_EQ(ends, 2);
    // A loop of 50..60 started from 0 plays 0..60 first, then 50..60.
    timeline->gotoFrameAndPlay(50, 60, 0, true);
    game.Step(60);
    EXPECT_EQ(ends, 3);
    // The step after the end wraps to 50, the start of the range, and not to 0 where the first
    // pass began.
    game.Step();
    EXPECT_EQ(timeline->getCurrentFrame(), 50);
    game.Step(10);
    EXPECT_EQ(ends, 4);
}

TEST_F(CoinTimeline, AnUnknownAnimationLogsAndChangesNothing)
{
    timeline->play("show", false);
    game.Step(5);
    TestLog log;
    // Asks for a loop on purpose: the failed call must leave the loop flag as well as the running
    // range alone, so "show" goes on from frame 5 to 10.
    timeline->play("fly", true);
    EXPECT_EQ(log.Lines().size(), 1u);
    game.Step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FALSE(timeline->isLooping());
}

TEST_F(CoinTimeline, StopAllActionsStopsIt)
{
    timeline->play("drop", true);
    game.Step(10);
    // Ten steps in, at frame 51, the coin is still falling, so any further movement would change
    // this value.
    const float y = coin->getPositionY();
    root->stopAllActions();
    game.Step(30);
    EXPECT_FLOAT_EQ(coin->getPositionY(), y);
    // Being stopped is no end. A loop left running would have called back at step 19.
    EXPECT_EQ(ends, 0);
}

TEST_F(CoinTimeline, ACallbackMayStartTheNextAnimation)
{
    timeline->setLastFrameCallFunc([this] {
        ++ends;
        // Only the first end starts "drop"; without the condition its own end would start it
        // again.
        if (ends == 1)
            timeline->play("drop", false);
    });
    timeline->play("show", false);
    game.Step(40);
    // The new animation takes over within the step that ended the old one, so frame 41 shows at
    // once and 19 more steps reach 60.
    EXPECT_EQ(timeline->getCurrentFrame(), 41);
    game.Step(19);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(coin->getPositionY(), -100);
}

TEST_F(CoinTimeline, ACallbackMayRemoveTheNode)
{
    // Replaces the counting callback and removes the node the timeline is running on, in the
    // middle of that timeline's step. The remaining five steps must cope with its absence.
    // Afterwards only the scene is looked at, as root and timeline may be gone.
    timeline->setLastFrameCallFunc([this] { root->removeFromParent(); });
    timeline->play("show", false);
    game.Step(45);
    EXPECT_EQ(game.Scene()->getChildrenCount(), 0u);
}

TEST_F(CoinTimeline, FrameEventsNameTheirNode)
{
    std::vector<TimelineEvent> events;
    timeline->setFrameEventCallFunc([&events](const TimelineEvent& e) { events.push_back(e); });
    timeline->play("drop", true);
    // Two passes of "drop", which reach frame 60 on steps 19 and 39, so the event there is
    // reported once per pass.
    game.Step(19 + 20);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "land");
    EXPECT_EQ(events[0].frame, 60);
    EXPECT_EQ(events[0].node, coin);
}

TEST_F(CoinTimeline, FindsItsNodesAfterTheGameRearrangedTheTree)
{
    // Game additions before the coin, and the coin moved under another parent.
    // The timeline has not started yet, so it binds to the tree as it is now.
    root->addChild(Sprite::create(), -5);
    Node* holder = Node::create();
    root->addChild(holder, -1);
    // The parent may hold the last reference, so the coin is held here until the new parent has
    // taken it.
    coin->retain();
    coin->removeFromParent();
    holder->addChild(coin);
    coin->release();
    timeline->play("drop", false);
    game.Step();
    shadow->removeFromParent();   // gone from the tree while it plays: still safe to touch
    // The 19th step in all, which puts "drop" on frame 60. The coin has followed although it now
    // hangs under another parent.
    game.Step(18);
    EXPECT_FLOAT_EQ(coin->getPositionY(), -100);
}

TEST_F(CoinTimeline, RunOnAPartOfTheTreeItMovesOnlyThatPart)
{
    ActionTimeline* part = CSLoader::createTimeline(Fixture("MoneyAct.csb"));
    // Stops the timeline started by the fixture, so that whatever moves from here on is moved by
    // part.
    root->stopAllActions();
    shadow->runAction(part);
    part->gotoFrameAndPause(60);
    game.Step();
    // Frame 60 turns the shadow by 90, while the coin, which would be at -100 there, is outside
    // the shadow's subtree and stays at 0.
    EXPECT_FLOAT_EQ(shadow->getRotation(), 90);
    EXPECT_FLOAT_EQ(coin->getPositionY(), 0);
}

TEST_F(CoinTimeline, OnANodeFromElsewhereItStillKeepsTime)
{
    Node* plain = Node::create();
    game.Scene()->addChild(plain);
    ActionTimeline* other = CSLoader::createTimeline(Fixture("MoneyAct.csb"));
    int otherEnds = 0;
    other->setLastFrameCallFunc([&otherEnds] { ++otherEnds; });
    // Created before the action runs, to catch the complaint about nodes that are not there. It
    // must come once, not on each of the 40 steps.
    TestLog log;
    plain->runAction(other);
    other->play("show", false);
    game.Step(40);
    // Passes still end on time with no node to move, so code waiting for the callback is not left
    // hanging.
    EXPECT_EQ(otherEnds, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

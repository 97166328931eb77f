/*
 * Checks on which frames timers fire, and how scheduling, pausing and scene membership affect
 * timers and actions. The driver advances a sixtieth of a second per frame, so times translate to
 * frame numbers: 0.25 s is 15 frames. Callbacks write to locals captured by reference, which the
 * test compares after stepping. Nodes are placed in a running scene because timers and actions of
 * a node outside it stand still.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// Frames (1-based, counted from the first frame after scheduling) on which a timer fires.
std::vector<int> FiringFrames(float interval, unsigned repeat, float delay, int frames)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* node = Node::create();
    game.Scene()->addChild(node);
    std::vector<int> fired;
    // Captured by reference and advanced by the loop below, so the callback records the frame it
    // is called in.
    int frame = 0;
    node->schedule([&](float) { fired.push_back(frame); }, interval, repeat, delay, "t");
    for (frame = 1; frame <= frames; ++frame)
        game.Step();
    return fired;
}

} // namespace

TEST(Scheduler, FirstCallAfterDelayElseAfterOneIntervalThenEveryInterval)
{
    // `repeat` counts the calls after the first: 2 gives three calls, 0 gives one. A delay
    // replaces the first interval and is not added to it, so 0.5 s with a 1 s interval fires at
    // 30, 90 and 150. Each run goes on past the last expected frame to catch a call too many.
    const struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> expected;
    } cases[] = {
        {"one second clock", 1.0f, Node::kRepeatForever, 0, 185, {60, 120, 180}},
        {"first after delay", 1.0f, Node::kRepeatForever, 0.5f, 155, {30, 90, 150}},
        {"repeat 2 means three calls", 0.2f, 2, 0, 100, {12, 24, 36}},
        {"every frame", 0.0f, 3, 0, 10, {1, 2, 3, 4}},
        {"a twelfth of a second", 1.0f / 12, 1, 0, 20, {5, 10}},
        {"once after 5/12 s", 5.0f / 12, 0, 0, 60, {25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FiringFrames(c.interval, c.repeat, c.delay, c.frames), c.expected);
    }
}

TEST(Scheduler, ReschedulingAKeyUpdatesTheTimerInsteadOfAddingOne)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* node = Node::create();
    game.Scene()->addChild(node);
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, 0.5f, "clock");
    // Same node and key, so this replaces callback and interval of the one timer: four calls in a
    // second, and none to the old callback.
    node->schedule([&](float) { ++b; }, 0.25f, "clock");
    game.StepSeconds(1.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 1u);
}

TEST(Scheduler, ReschedulingALiveKeyKeepsItsPhaseAndItsCallsSoFar)
{
    struct Timing { float interval; unsigned repeat; float delay; };
    // Time and calls so far carry over. A 1 s clock renewed at frame 30 still fires at 60, not 90;
    // a 2 s timer changed to 3 s fires at 180, not 210. Repeat 3 allows four calls, so after those
    // at 15 and 30 two are left for the new callback, at 45 and 60.
    const struct Case {
        const char* what;
        Timing first;
        int againOnFrame;   // the key is scheduled again after this many frames
        Timing again;
        int frames;
        std::vector<int> oldCalls, newCalls;
    } cases[] = {
        {"a clock half a second in keeps its beat", {1.0f, Node::kRepeatForever, 0}, 30,
         {1.0f, Node::kRepeatForever, 0}, 125, {}, {60, 120}},
        {"a once timer counts its new delay from the first scheduling", {2.0f, 0, 0}, 30, {3.0f, 0, 0}, 200,
         {}, {180}},
        {"calls made count against the new repeat", {0.25f, 3, 0}, 31, {0.25f, 3, 0}, 120, {15, 30},
         {45, 60}},
        {"a timer in its first delay waits out the new one", {1.0f, Node::kRepeatForever, 2.0f}, 30,
         {1.0f, Node::kRepeatForever, 1.0f}, 125, {}, {60, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDriver game;
        game.RunScene(Scene::create());
        Node* node = Node::create();
        game.Scene()->addChild(node);
        std::vector<int> oldCalls, newCalls;
        int frame = 0;
        node->schedule([&](float) { oldCalls.push_back(frame); }, c.first.interval, c.first.repeat, c.first.delay, "t");
        for (frame = 1; frame <= c.frames; ++frame) {
            game.Step();
            // Checked after Step(), so the old callback still gets this frame.
            if (frame == c.againOnFrame)
                node->schedule([&](float) { newCalls.push_back(frame); }, c.again.interval, c.again.repeat,
                               c.again.delay, "t");
        }
        EXPECT_EQ(oldCalls, c.oldCalls);
        EXPECT_EQ(newCalls, c.newCalls);
    }
}

TEST(Scheduler, TimersRunInTheOrderTheyWereScheduled)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* first = Node::create();
    Node* second = Node::create();
    game.Scene()->addChild(second);   // tree order must not matter
    game.Scene()->addChild(first);
    std::string order;
    // The second node's timers lie on either side of the first node's, so "sfS" also shows that
    // calls are not grouped by node.
    second->schedule([&](float) { order += "s"; }, 0.0f, "x");
    first->schedule([&](float) { order += "f"; }, 0.0f, "y");
    second->schedule([&](float) { order += "S"; }, 0.0f, "z");
    game.Step();
    EXPECT_EQ(order, "sfS");
}

TEST(Scheduler, TimerMayUnscheduleAndRemoveItsOwnNode)
{
    TestDriver game;
    game.RunScene(Scene::create());
    const int before = Ref::liveObjectCount();
    Node* node = Node::create();
    game.Scene()->addChild(node);
    int calls = 0;
    node->schedule([&, node](float) {
        ++calls;
        node->removeFromParent();   // frees the node once the callback returns
    }, 0.0f, "bye");
    // Further frames after the removal show that the timer went with its node and is not called
    // again.
    game.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(NodePause, HoldsOwnTimersAndActionsOnlyAndResumesWhereItWas)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    game.Scene()->addChild(parent);
    int parentTicks = 0, childTicks = 0, laterTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, 1.0f, "clock");
    child->schedule([&](float) { ++childTicks; }, 1.0f, "clock");
    parent->runAction(MoveBy::create(1.0f, Vec2(60, 0)));

    game.StepSeconds(0.5f);
    parent->pause();
    // Added under a paused parent, this node still ticks: pausing does not pass to children,
    // whether they were there before or came later.
    Node* later = Node::create();
    parent->addChild(later);
    later->schedule([&](float) { ++laterTicks; }, 1.0f, "clock");
    game.StepSeconds(2.0f);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_NEAR(parent->getPositionX(), 30, 1e-3);
    // The child has run for 2.5 s, so its 1 s clock has fired twice.
    EXPECT_EQ(childTicks, 2);
    EXPECT_EQ(laterTicks, 2);

    parent->resume();
    game.StepSeconds(0.5f);
    EXPECT_EQ(parentTicks, 1);               // half a second was left
    EXPECT_NEAR(parent->getPositionX(), 60, 1e-3);
}

TEST(NodePause, NodeOutsideTheSceneWaitsUntilItEnters)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* node = Node::create();
    // Keeps the node alive across the frames it spends outside a scene. Once the scene holds it,
    // the reference is given back.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "t");
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    game.StepSeconds(1.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0);
    game.Scene()->addChild(node);
    node->release();
    game.StepSeconds(0.25f);
    // 0.25 s is 15 frames, and half of the 0.5 s move by 30. Neither would fit if the second spent
    // waiting had counted.
    EXPECT_EQ(ticks, 15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
}

TEST(NodePause, PausedNodeResumesWhenItEntersTheSceneAgain)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Node* node = Node::create();
    game.Scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "t");
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    game.StepSeconds(0.25f);
    node->pause();
    game.StepSeconds(0.25f);
    EXPECT_EQ(ticks, 15);

    // The scene holds the last reference, so without this the removal would free the node before
    // it is added back.
    node->retain();
    node->removeFromParentAndCleanup(false);   // keeps its timers and actions
    game.Scene()->addChild(node);
    node->release();
    // Entering the scene lifts the pause without a call to resume().
    EXPECT_FALSE(node->isPaused());
    game.StepSeconds(0.25f);
    // 15 ticks before the pause and 15 after the return; the paused quarter second adds none.
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);   // the move went on where it stopped
}

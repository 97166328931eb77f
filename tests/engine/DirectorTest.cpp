/*
 * Drives the Director through scene changes, screen mapping, touch hand-over and loop timing. Most
 * tests let TestDriver step whole frames, while the timing tests call mainLoop() with clock values
 * of their own. Leaks are caught by comparing Ref::liveObjectCount() with a count taken before the
 * scenes were created, so that first reading has to stay ahead of any create() call. Tests that
 * replace a scene step at least one frame before looking at the result, since the change is not
 * immediate.
 */
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/TransitionFade.h"
#include "support/TestDriver.h"

using namespace engine;

// Replaces the scene from an action that the old scene itself is running, which is why the old
// scene must outlive the callback and can be freed only later in the frame.
TEST(Director, ReplaceInsideTheOldScenesCallbackTakesEffectAtThatFramesSceneChangeAndFreesIt)
{
    TestDriver game;
    const int before = Ref::liveObjectCount();
    Scene* first = Scene::create();
    first->addChild(Node::create());
    game.RunScene(first);
    Scene* second = nullptr;
    bool replacedSeen = false;
    first->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
        second = Scene::create();
        Director::getInstance()->replaceScene(second);
        // Read directly after replaceScene(), still inside the callback, to show that the running
        // scene has not switched yet.
        replacedSeen = Director::getInstance()->getRunningScene() == second;
    }), nullptr));
    game.StepSeconds(0.1f);
    EXPECT_FALSE(replacedSeen);
    EXPECT_EQ(game.Scene(), second);     // the change happened at the end of that frame
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(Ref::liveObjectCount(), before + 1);   // the first scene and its child are gone
}

TEST(Director, FadeTransitionBlocksTouchesAndHandsOverAfterItsDuration)
{
    TestDriver game;
    const int before = Ref::liveObjectCount();
    Scene* first = Scene::create();
    first->retain();   // to look at it after the transition lets it go
    game.RunScene(first);
    Scene* next = Scene::create();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { ++touches; return false; };
    // A fixed-priority listener is not tied to a node, so it stays registered across the scene
    // change. Returning false leaves the touch unclaimed, and the counter rises once for each
    // touch that gets through.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);

    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, next));
    game.Step();
    // The incoming scene already runs during the fade, yet the tap that follows must not reach the
    // listener.
    EXPECT_TRUE(next->isRunning());
    game.Tap(Vec2(10, 10));
    EXPECT_EQ(touches, 0);
    game.StepSeconds(1.0f);
    EXPECT_EQ(game.Scene(), next);
    EXPECT_FALSE(first->isRunning());
    // The one reference left is the test's own retain(), so the transition and the Director have
    // both dropped theirs.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    game.Tap(Vec2(10, 10));
    EXPECT_EQ(touches, 1);
    game.Step();
    EXPECT_EQ(Ref::liveObjectCount(), before + 2);   // the new scene and the listener
}

TEST(Director, VisibleSizeFollowsTheFrameAndThePolicy)
{
    // Fixed height scales by frame height over design height: 1080 / 720 = 1.5, so a 2340 wide
    // frame shows 2340 / 1.5 = 1560 units and a 1920 wide one shows 1280, less than the design
    // width. Show-all takes the smaller of the two scales, and the visible size stays equal to the
    // design size.
    const struct { const char* what; Size frame; Size design; ResolutionPolicy policy; Size visible; } cases[] = {
        {"fixed height, wide phone", {2340, 1080}, {1560, 720}, ResolutionPolicy::FixedHeight, {1560, 720}},
        {"fixed height, 16:9", {1920, 1080}, {1560, 720}, ResolutionPolicy::FixedHeight, {1280, 720}},
        {"show all, letterboxed", {1024, 768}, {1180, 720}, ResolutionPolicy::ShowAll, {1180, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDriver game;
        // The frame size goes to Services, not to the Director, and before reset(), so the
        // Director has to pick it up from there.
        Services::setFrameSize(c.frame);
        Director::getInstance()->reset();
        Director::getInstance()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        const Size v = Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(v.width, c.visible.width, 0.5);
        EXPECT_NEAR(v.height, c.visible.height, 0.5);
    }
}

TEST(Director, FramePointsMapToDesignPointsWithYUp)
{
    TestDriver game;
    Director* d = Director::getInstance();
    d->setFrameSize(Size(2560, 1440));
    d->setDesignResolutionSize(1280, 720, ResolutionPolicy::ShowAll);
    // The scale is 2560 / 1280 = 2. Frame y runs downwards, so the frame's bottom left (0, 1440)
    // is the design origin and its top right (2560, 0) is (1280, 720).
    EXPECT_TRUE(d->convertFrameToDesign(Vec2(0, 1440)).equals(Vec2(0, 0)));
    EXPECT_TRUE(d->convertFrameToDesign(Vec2(2560, 0)).equals(Vec2(1280, 720)));
    EXPECT_TRUE(d->convertDesignToFrame(Vec2(640, 360)).equals(Vec2(1280, 720)));
}

TEST(Director, TouchClaimedBeforeAFadeIsOverWithoutACancel)
{
    // A button of the leaving scene was pressed before the fade; its release comes mid-fade.
    TestDriver game;
    Scene* first = Scene::create();
    Node* button = Node::create();
    first->addChild(button);
    game.RunScene(first);
    std::string log;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event*) { log += "b "; return true; };
    listener->onTouchMoved = [&](Touch*, Event*) { log += "m "; };
    listener->onTouchEnded = [&](Touch*, Event*) { log += "e "; };
    listener->onTouchCancelled = [&](Touch*, Event*) { log += "c "; };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // This listener belongs to a node of the leaving scene and the second one to the incoming
    // scene, so the letters in the log tell which scene heard a touch.
    dispatcher->addEventListenerWithSceneGraphPriority(listener, button);
    Scene* next = Scene::create();
    auto* later = EventListenerTouchOneByOne::create();
    later->onTouchBegan = [&](Touch*, Event*) { log += "N "; return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(later, next);

    game.TouchDown(Vec2(10, 10));
    game.TouchMove(Vec2(11, 10));
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, next));
    // Ten frames put the move and the release well inside the one-second fade.
    game.Step(10);
    game.TouchMove(Vec2(12, 10));
    game.TouchUp(Vec2(12, 10));
    // Nothing was added during the fade: no second "m", no "e" for the release and no "c" for a
    // cancel.
    EXPECT_EQ(log, "b m ");
    // The claim must be forgotten even though the button never heard the release; touch 0 is used
    // again by the tap below.
    EXPECT_FALSE(dispatcher->hasActiveTouch(0));
    game.StepSeconds(1.0f);
    EXPECT_EQ(game.Scene(), next);
    game.Tap(Vec2(10, 10));
    // Just "N" is new: the old button no longer answers, and the new listener has no handler for
    // the end of the touch.
    EXPECT_EQ(log, "b m N ");
}

TEST(Director, StoppedLoopDoesNotTickAndRestartSkipsTheGap)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Director* d = Director::getInstance();
    double total = 0;
    Node* node = Node::create();
    game.Scene()->addChild(node);
    node->schedule([&](float dt) { total += dt; }, "u");
    d->mainLoop(100.0);              // first step: one interval
    d->mainLoop(100.0 + 1.0 / 60);
    d->stopAnimation();
    d->mainLoop(105.0);
    // Two intervals from the first two calls; the call at 105.0 came after stopAnimation() and
    // added nothing.
    EXPECT_NEAR(total, 2.0 / 60, 1e-6);
    d->startAnimation();
    d->mainLoop(200.0);              // not the 95 s gap
    d->mainLoop(200.0 + 1.0 / 60);
    // The call at 200.0 counts as one interval, like the very first one, and the next adds
    // another, which makes four.
    EXPECT_NEAR(total, 4.0 / 60, 1e-6);
}

TEST(Director, LongFrameCountsAtMostAQuarterSecondAndABackwardClockNothing)
{
    TestDriver game;
    game.RunScene(Scene::create());
    Director* d = Director::getInstance();
    std::vector<float> steps;
    Node* node = Node::create();
    game.Scene()->addChild(node);
    node->schedule([&](float dt) { steps.push_back(dt); }, "u");
    d->mainLoop(10.0);   // the first step after a start: one interval
    d->mainLoop(13.0);   // a three-second stall
    d->mainLoop(12.0);   // the host clock went back
    d->mainLoop(12.1);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_NEAR(steps[0], 1.0 / 60, 1e-6);
    EXPECT_NEAR(steps[1], Director::kMaxFrameDelta, 1e-6);
    // Going from 13.0 back to 12.0 gives a step of zero, not a negative one, and the scheduled
    // callback is still called.
    EXPECT_EQ(steps[2], 0.0f);
    // Measured from 12.0, the clock value after the jump back, and not from the earlier 13.0.
    EXPECT_NEAR(steps[3], 0.1, 1e-6);
}

TEST(Director, EndStopsTheLoopAtOnceAndLetsTheSceneGo)
{
    TestDriver game;
    const int before = Ref::liveObjectCount();
    game.RunScene(Scene::create());
    Director::getInstance()->end();
    EXPECT_EQ(game.Scene(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_EQ(Ref::liveObjectCount(), before);
    const auto frames = game.Frame();
    // Stepping after end() must leave the frame counter alone, which shows that the loop really
    // stands still.
    game.Step(5);
    EXPECT_EQ(game.Frame(), frames);
}

TEST(Director, FramesMoveTheSimulatedCalendar)
{
    TestDriver game;
    // Services::time() has to advance by exactly the two simulated seconds, however long the test
    // takes in real time.
    const int64_t start = Services::time();
    game.StepSeconds(2.0f);
    EXPECT_EQ(Services::time(), start + 2);
}

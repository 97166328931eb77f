#include "engine/ActionInterval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionProgress.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

class ActionTiming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game.RunScene(Scene::create());
        node = Node::create();
        game.Scene()->addChild(node);
    }

    // Steps until `done` turns true; returns the frame (1-based from now), or -1.
    int FrameWhen(const bool& done, int limit = 600)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            game.Step();
            if (done)
                return frame;
        }
        return -1;
    }

    TestDriver game;
    Node* node = nullptr;
};

} // namespace

TEST_F(ActionTiming, CallbackAfterAnIntervalFiresOnTheFrameItIsDue)
{
    const struct { const char* what; float seconds; int frame; } cases[] = {
        {"no delay", 0.0f, 1},
        {"1/12 s", 1.0f / 12, 5},
        {"1/6 s", 1.0f / 6, 10},
        {"5/12 s", 5.0f / 12, 25},
        {"11/30 s", 11.0f / 30, 22},
        {"2.5 s", 2.5f, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool done = false;
        node->runAction(Sequence::create(DelayTime::create(c.seconds), CallFunc::create([&] { done = true; }), nullptr));
        EXPECT_EQ(FrameWhen(done), c.frame);
    }
}

TEST_F(ActionTiming, MoveThenCallbackFiresOnFrame25AtTheEndPosition)
{
    bool done = false;
    Vec2 seen;
    node->runAction(Sequence::create(MoveBy::create(5.0f / 12, Vec2(100, 0)),
                                     CallFunc::create([&] { done = true; seen = node->getPosition(); }), nullptr));
    EXPECT_EQ(FrameWhen(done), 25);
    EXPECT_TRUE(seen.equals(Vec2(100, 0)));
}

TEST_F(ActionTiming, SumsOfTwelfthsLandOnTheirFrame)
{
    // Twelve 1/12 s steps make one second: the last callback is due on frame 60.
    std::vector<FiniteTimeAction*> steps;
    int calls = 0;
    for (int i = 0; i < 12; ++i) {
        steps.push_back(DelayTime::create(1.0f / 12));
        steps.push_back(CallFunc::create([&] { ++calls; }));
    }
    node->runAction(Sequence::create(steps));
    game.Step(59);
    EXPECT_EQ(calls, 11);
    game.Step();
    EXPECT_EQ(calls, 12);
}

TEST_F(ActionTiming, ZeroLengthStepsRunInTheFrameTheStepBeforeThemEnds)
{
    int frame = 0;
    std::vector<int> at;
    node->setVisible(false);
    node->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(), Place::create(Vec2(5, 5)),
                                     CallFunc::create([&] { at.push_back(frame); }), DelayTime::create(0),
                                     CallFunc::create([&] { at.push_back(frame); }), nullptr));
    for (frame = 1; frame <= 6; ++frame)
        game.Step();
    EXPECT_EQ(at, (std::vector<int>{6, 6}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTiming, CallbacksDueTogetherRunInStartOrder)
{
    Node* other = Node::create();
    game.Scene()->addChild(other);
    std::string order;
    other->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order += "1"; }), nullptr));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order += "2"; }), nullptr));
    other->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order += "3"; }), nullptr));
    game.StepSeconds(0.5f);
    EXPECT_EQ(order, "123");
}

TEST_F(ActionTiming, RunActionNeverRunsSynchronouslyAndStartsNextFrame)
{
    bool inner = false;
    int innerFrame = 0;
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] {
        // Started during frame 1: its first step is in frame 2.
        node->runAction(CallFunc::create([&] { inner = true; innerFrame = frame; }));
        EXPECT_FALSE(inner);
    }), nullptr));
    for (frame = 1; frame <= 3; ++frame)
        game.Step();
    EXPECT_TRUE(inner);
    EXPECT_EQ(innerFrame, 2);
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestBranch)
{
    bool done = false;
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), ScaleTo::create(0.5f, 2.0f), nullptr),
                                     CallFunc::create([&] { done = true; }), nullptr));
    EXPECT_EQ(FrameWhen(done), 30);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getScale(), 2, 1e-4);
}

TEST_F(ActionTiming, RepeatCarriesLeftoverTimeIntoTheNextPass)
{
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    game.StepSeconds(0.75f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, StoppingCancelsPendingCallbacksEvenFromInsideOne)
{
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; node->stopAllActions(); }),
                                     CallFunc::create([&] { ++calls; }), nullptr));
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { ++calls; }), nullptr));
    game.StepSeconds(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, RemoveSelfEndsTheSequenceAndFreesTheNode)
{
    const int before = Ref::liveObjectCount();
    Node* doomed = Node::create();
    game.Scene()->addChild(doomed);
    int calls = 0;
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++calls; }), nullptr));
    game.StepSeconds(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(ActionTiming, CallbacksMayHoldStrongReferencesToNodes)
{
    const int before = Ref::liveObjectCount();
    Node* held = Node::create();
    held->retain();
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([held] { held->release(); }), nullptr));
    game.StepSeconds(0.2f);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(ActionTiming, ByTagStopAndCount)
{
    Action* a = node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    a->setTag(5);
    node->runAction(DelayTime::create(1.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(5), a);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    game.StepSeconds(1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, IntervalActionsReachTheirEndValues)
{
    ProgressTimer* bar = ProgressTimer::create(nullptr);
    game.Scene()->addChild(bar);
    node->setRotation(350);
    node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(40, 30)), RotateTo::create(0.5f, 10),
                                  FadeTo::create(0.5f, 100), TintTo::create(0.5f, 10, 20, 30),
                                  JumpBy::create(0.5f, Vec2(0, 0), 50, 2), nullptr));
    bar->runAction(ProgressTo::create(0.5f, 80));
    game.StepSeconds(0.25f);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);   // the short way round through 0
    EXPECT_NEAR(bar->getPercentage(), 40, 1e-3);
    game.StepSeconds(0.25f);
    EXPECT_TRUE(node->getPosition().equals(Vec2(40, 30)));
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
    EXPECT_NEAR(bar->getPercentage(), 80, 1e-3);
}

TEST_F(ActionTiming, BezierAndSplinePassThroughTheirEnds)
{
    node->runAction(BezierTo::create(0.5f, BezierConfig{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)}));
    Node* other = Node::create();
    game.Scene()->addChild(other);
    other->runAction(CardinalSplineTo::create(1.0f, {Vec2(0, 0), Vec2(50, 50), Vec2(100, 0)}, 0));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(node->getPosition().equals(Vec2(100, 0)));
    EXPECT_TRUE(other->getPosition().equals(Vec2(50, 50)));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(other->getPosition().equals(Vec2(100, 0)));
}

TEST(ActionEase, EveryEaseStartsAtZeroAndEndsAtTheTarget)
{
    TestDriver game;
    game.RunScene(Scene::create());
    using Make = ActionInterval* (*)(ActionInterval*);
    const struct { const char* name; Make make; } eases[] = {
        {"SineIn", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); }},
        {"SineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }},
        {"SineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }},
        {"BackIn", [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); }},
        {"BackOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }},
        {"BackInOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); }},
        {"In", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 3); }},
        {"Out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 3); }},
        {"InOut", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3); }},
        {"ElasticIn", [](ActionInterval* a) -> ActionInterval* { return EaseElasticIn::create(a); }},
        {"ElasticOut", [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); }},
        {"ElasticInOut", [](ActionInterval* a) -> ActionInterval* { return EaseElasticInOut::create(a); }},
    };
    for (const auto& e : eases) {
        SCOPED_TRACE(e.name);
        Node* n = Node::create();
        game.Scene()->addChild(n);
        n->runAction(e.make(MoveBy::create(0.5f, Vec2(100, 0))));
        game.Step(1);
        EXPECT_LT(std::abs(n->getPositionX()), 50.0f);   // one frame in: well short of the end
        game.StepSeconds(0.5f);
        EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTiming, EasedSpawnGivesEachBranchItsOwnTimeAndFiresInstantsOnce)
{
    // Eased time reaches 0.5 s of the spawn's 1 s on frame 20: sin(pi/6) = 1/2.
    int instants = 0, sequenced = 0;
    node->runAction(EaseSineOut::create(Spawn::create(
        MoveBy::create(0.5f, Vec2(100, 0)), ScaleTo::create(1.0f, 2.0f),
        CallFunc::create([&] { ++instants; }),
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++sequenced; }), nullptr), nullptr)));
    game.Step(19);
    EXPECT_LT(node->getPositionX(), 99.0f);
    EXPECT_EQ(sequenced, 0);
    game.Step(1);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);   // the short branch is done
    EXPECT_LT(node->getScale(), 2.0f);
    EXPECT_EQ(sequenced, 1);
    game.StepSeconds(1.0f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getScale(), 2.0f, 1e-4);
    EXPECT_EQ(instants, 1);
    EXPECT_EQ(sequenced, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

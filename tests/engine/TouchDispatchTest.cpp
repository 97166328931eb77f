/*
 * Checks the order in which the dispatcher offers a touch to its listeners, and who hears the
 * later phases once began has been answered. Each test starts from an empty running scene, hangs
 * listeners on named nodes or gives them fixed priorities, and then drives simulated input. The
 * touch listeners append to one shared log, so its exact text shows both who was called and in
 * what order. A listener missing from that text was not asked at all, which is how swallowing,
 * pausing and removal are proved.
 */
#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// A scene with named nodes, each with a one-by-one listener that logs
// "<name><phase>" (b began, m moved, e ended, c cancelled).
class TouchTree : public ::testing::Test
{
protected:
    void SetUp() override { game.RunScene(Scene::create()); }

    // Reads the node's name once and captures a copy, so a node must be named before it is passed
    // in. The claim is simply what began returns. The listener is handed back so that a test can
    // replace single callbacks and keep the rest.
    EventListenerTouchOneByOne* Listen(Node* node, bool claim, bool swallow)
    {
        auto* l = EventListenerTouchOneByOne::create();
        const std::string name = node->getName();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) { log += name + "b "; return claim; };
        l->onTouchMoved = [this, name](Touch*, Event*) { log += name + "m "; };
        l->onTouchEnded = [this, name](Touch*, Event*) { log += name + "e "; };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log += name + "c "; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    Node* Add(Node* parent, const std::string& name, int z)
    {
        Node* n = Node::create();
        parent->addChild(n, z, name);
        return n;
    }

    TestDriver game;
    std::string log;
};

} // namespace

TEST_F(TouchTree, SceneGraphPriorityIsTheReverseOfDrawingOrder)
{
    // Drawing order: under (z -1 child of top), top, over (z 1 child of top), later (z 0, added last).
    Node* top = Add(game.Scene(), "top", 0);
    Add(top, "under", -1);
    Add(top, "over", 1);
    Add(game.Scene(), "later", 0);
    // Listeners are added in the order top, under, over, later, which is neither the expected
    // order nor its reverse, so the result can't come from the order of adding.
    for (const char* name : {"top", "under", "over", "later"})
        Listen(TestDriver::Find(game.Scene(), std::string("**/") + name), false, false);
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "laterb overb topb underb ");
}

TEST_F(TouchTree, GlobalZRaisesTheDrawingOnlyNotTheTouchPriority)
{
    // A tutorial's dim layer swallows every touch; a node of another branch is
    // drawn above it, yet the dim layer still hears the touch first.
    Node* kitchen = Add(game.Scene(), "kitchen", 0);
    Node* raised = Add(kitchen, "raised", 0);
    raised->setGlobalZOrder(1);
    // Local z 10 puts this branch after the kitchen's, and that alone decides who is asked first;
    // the global z above changes only what is drawn on top.
    Node* dim = Add(game.Scene(), "dim", 10);
    Listen(raised, true, false);
    Listen(dim, true, true);
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "dimb dime ");
}

TEST_F(TouchTree, SwallowingClaimerHidesTheTouchFromLowerListenersOnly)
{
    // A swallow setting counts only together with a claim: in the last row A has it but refuses,
    // so B hears the whole touch. Where both claim, each phase goes to A and B before the next
    // phase starts.
    const struct { const char* what; bool claimA, swallowA; std::string expected; } cases[] = {
        {"swallowing claim", true, true, "Ab Am Ae "},
        {"claim without swallow", true, false, "Ab Bb Am Bm Ae Be "},
        {"no claim", false, true, "Ab Bb Bm Be "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene and one log, so the previous pair and its text must go first
        // or they would show up in this result.
        game.Scene()->removeAllChildren();
        log.clear();
        Node* b = Add(game.Scene(), "B", 0);
        Node* a = Add(game.Scene(), "A", 1);
        Listen(a, c.claimA, c.swallowA);
        Listen(b, true, false);
        // The single step gives one moved call per claimer, hence one "m" entry each in the
        // expected text.
        game.Drag(Vec2(1, 1), Vec2(5, 5), 1);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchTree, FixedPrioritiesWrapTheSceneGraph)
{
    Node* n = Add(game.Scene(), "graph", 0);
    Listen(n, false, false);
    auto fixed = [this](int priority, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) { log += name + "b "; return false; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Added out of order on purpose. Negative priorities come before the scene graph, lowest first
    // (-5, then -1), and positive ones after it.
    fixed(5, "late");
    fixed(-5, "first");
    fixed(-1, "second");
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "firstb secondb graphb lateb ");
}

TEST_F(TouchTree, SecondFingerIsASeparateTouchWithItsOwnClaimers)
{
    Node* n = Add(game.Scene(), "N", 0);
    int claims = 0;
    auto* l = Listen(n, true, true);
    // Replaces the logging callback set by Listen; the swallow setting stays. The counter makes
    // only the first began return true, so finger 0 is claimed and finger 1 refused.
    l->onTouchBegan = [&](Touch* t, Event*) { log += "b" + std::to_string(t->getId()) + " "; return ++claims == 1; };
    l->onTouchEnded = [&](Touch* t, Event*) { log += "e" + std::to_string(t->getId()) + " "; };
    game.TouchDown(Vec2(1, 1), 0);
    game.TouchDown(Vec2(2, 2), 1);   // refused: nobody hears its end
    game.TouchUp(Vec2(2, 2), 1);
    game.TouchUp(Vec2(1, 1), 0);
    EXPECT_EQ(log, "b0 b1 e0 ");
}

TEST_F(TouchTree, PausedOrDetachedNodesHearNothing)
{
    Node* paused = Add(game.Scene(), "P", 0);
    Listen(paused, true, false);
    paused->pause();
    Node* loose = Node::create();
    loose->setName("L");
    // No parent holds this node, so the test keeps its own reference until the matching release at
    // the end.
    loose->retain();
    Listen(loose, true, false);
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "");
    paused->resume();
    game.Tap(Vec2(1, 1));
    // Resuming is enough for the old listener to be heard again, with no new registration, while
    // the node outside the scene stays silent.
    EXPECT_EQ(log, "Pb Pe ");
    loose->release();
}

TEST_F(TouchTree, ListenersMayBeAddedAndRemovedDuringDispatch)
{
    Node* a = Add(game.Scene(), "A", 1);
    Node* b = Add(game.Scene(), "B", 0);
    auto* la = Listen(a, true, false);
    Listen(b, true, false);
    la->onTouchBegan = [&](Touch*, Event*) {
        log += "Ab ";
        // Removing the lower node mid-dispatch: it must not be called afterwards.
        b->removeFromParent();
        // At z 2 this node ranks above A, but the touch is already being handed out, so its
        // listener is not part of the current one.
        Listen(Add(game.Scene(), "C", 2), true, false);
        return true;
    };
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "Ab Ae ");
    log.clear();
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(log, "Cb Ab Ce Ae ");
}

TEST_F(TouchTree, BackKeyReachesKeyboardListeners)
{
    Node* n = Add(game.Scene(), "N", 0);
    auto* keys = EventListenerKeyboard::create();
    int backs = 0;
    // The comparison adds 1 for the back key and 0 for another key, so the final count also shows
    // that it was released exactly once.
    keys->onKeyReleased = [&](KeyCode key, Event*) { backs += key == KeyCode::Back; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, n);
    game.Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(TouchTree, AfterManyRemovalsTheRestKeepTheirOrderAndRemovedOnesGoAtOnce)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Later counts are measured from here, so listeners that exist before the test do not matter.
    const size_t before = dispatcher->listenerCount();
    // Equal fixed priorities are asked in the order they were added.
    std::vector<EventListenerTouchOneByOne*> fixed;
    for (int i = 0; i < 50; ++i) {
        auto* l = EventListenerTouchOneByOne::create();
        const std::string name = std::to_string(i);
        l->onTouchBegan = [this, name](Touch*, Event*) { log += name + " "; return false; };
        dispatcher->addEventListenerWithFixedPriority(l, 1);
        fixed.push_back(l);
    }
    Node* keep = Add(game.Scene(), "K", 0);
    Listen(keep, false, false);
    std::vector<Node*> doomed;
    for (int i = 0; i < 50; ++i)
        Listen(doomed.emplace_back(Add(game.Scene(), "D", 1)), false, false);
    // The frame runs before the live count is taken. None runs between the removals and the check
    // below, so the objects must be freed by the removal itself: 50 nodes and 50 listeners make
    // 100.
    game.Step();
    const int live = Ref::liveObjectCount();
    for (Node* node : doomed)
        node->removeFromParent();
    EXPECT_EQ(Ref::liveObjectCount(), live - 100) << "each node and its listener freed with it";
    for (int i = 0; i < 50; ++i)
        if (i != 7 && i != 31)
            dispatcher->removeEventListener(fixed[size_t(i)]);
    Listen(Add(game.Scene(), "N", 2), false, false);

    // Four are left: fixed 7 and 31, and the listeners of K and N. Again no frame has passed since
    // the removals.
    EXPECT_EQ(dispatcher->listenerCount(), before + 4);
    game.Tap(Vec2(1, 1));
    // N at z 2 comes before K at z 0, and both before the fixed ones, whose priority 1 is
    // positive; 7 and 31 keep the order they were added in.
    EXPECT_EQ(log, "Nb Kb 7 31 ");
}

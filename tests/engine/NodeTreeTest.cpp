/*
 * Checks what a caller can observe of a node tree: when nodes are freed, how children are ordered
 * and found, what removal stops, and how hooks, transforms and opacity behave. Each test sets up a
 * TestDriver before creating nodes, then uses it to run a scene, advance frames or send a tap.
 * Nodes come from create() with a reference held by the autorelease pool, which drops it at the
 * end of a frame. A test that steps frames therefore retains its top node or hangs it in the
 * running scene, while tests that stay within one frame need neither.
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// Records each enter/exit hook, before passing it on to the children.
class HookNode : public Node
{
public:
    // The pointer is borrowed, so the journal has to outlive the last hook call. It is set before
    // the node is handed out because each hook writes through it.
    static HookNode* create(const std::string& name, std::vector<std::string>* journal)
    {
        auto* n = new HookNode();
        n->setName(name);
        n->m_journal = journal;
        n->autorelease();
        return n;
    }
    void onEnter() override { m_journal->push_back(getName() + ".enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override
    {
        m_journal->push_back(getName() + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override
    {
        m_journal->push_back(getName() + ".leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override { m_journal->push_back(getName() + ".exit"); Node::onExit(); }

private:
    std::vector<std::string>* m_journal = nullptr;
};

// Joins the names in stored order. One letter per child keeps the result readable as a sequence:
// b, e, a gives "bea".
std::string Names(const Node* parent)
{
    std::string out;
    for (const Node* c : parent->getChildren())
        out += c->getName();
    return out;
}

} // namespace

TEST(RefCounting, UnparentedNodeIsFreedAtFrameEndAndParentedOneLives)
{
    TestDriver game;
    // Counted after the driver exists, so that objects it holds are part of the baseline.
    const int before = Ref::liveObjectCount();
    Node* parent = Node::create();
    // Nothing else owns the parent; without this reference the pool would free it in Step() along
    // with the loose node.
    parent->retain();
    Node::create();                       // never added: the pool frees it
    Node* child = Node::create();
    parent->addChild(child);
    // The pool has not drained yet, so parent, loose node and child all count.
    EXPECT_EQ(Ref::liveObjectCount(), before + 3);
    game.Step();
    EXPECT_EQ(Ref::liveObjectCount(), before + 2);
    EXPECT_EQ(child->getReferenceCount(), 1u);   // only the parent holds it
    child->removeFromParent();
    EXPECT_EQ(Ref::liveObjectCount(), before + 1);
    parent->release();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(NodeTree, ChildrenSortByZThenArrivalAndReorderOnZChange)
{
    TestDriver game;
    Node* root = Node::create();
    // Stable sort by z: b and e share -1, a and c share 0, d has 2, and equal z keeps arrival
    // order, hence "beacd".
    const struct { const char* name; int z; } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}};
    for (const auto& a : adds)
        root->addChild(Node::create(), a.z, a.name);
    EXPECT_EQ(Names(root), "beacd");
    root->getChildByName("a")->setLocalZOrder(2);    // goes after d, which was there first
    EXPECT_EQ(Names(root), "becda");
    root->getChildByName("d")->setLocalZOrder(2);    // same z: nothing moves
    EXPECT_EQ(Names(root), "becda");
    // From -1 to 0, e joins the end of its new group, behind c although it was added after c
    // anyway; b is left alone in front.
    root->getChildByName("e")->setLocalZOrder(0);
    EXPECT_EQ(Names(root), "bceda");
}

// Every case starts from the same six children in the order "beacfd", and `removed` lists the
// names in the order they are taken out.
TEST(NodeTree, ChildrenTakenOutInAnyOrderLeaveTheRestInOrder)
{
    struct Case { const char* what; const char* removed; const char* left; };
    const Case cases[] = {
        {"oldest first", "abcde", "f"},
        {"newest first", "edcba", "f"},
        {"from the middle of a z", "c", "beafd"},
        {"one of each z", "bda", "ecf"},
        {"a child whose z changed", "f", "beacd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDriver game;
        game.RunScene(Scene::create());
        Node* root = Node::create();
        game.Scene()->addChild(root);
        const struct { const char* name; int z; } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 1}};
        for (const auto& a : adds)
            root->addChild(Node::create(), a.z, a.name);
        // Moving from z 1 to z 0 puts f behind a and c, the children already there. The next line
        // would push c behind f if setting an unchanged z counted as a new arrival.
        root->getChildByName("f")->setLocalZOrder(0);
        root->getChildByName("c")->setLocalZOrder(0);   // same z: stays where it is
        ASSERT_EQ(Names(root), "beacfd");
        for (const char* r = c.removed; *r; ++r) {
            Node* child = root->getChildByName(std::string(1, *r));
            ASSERT_NE(child, nullptr);
            root->removeChild(child);
            // The pointer is still valid here: no frame has ended since the child was created, so
            // the pool still holds it.
            root->removeChild(child);   // no longer a child: nothing happens
        }
        EXPECT_EQ(Names(root), c.left);
    }
}

TEST(NodeTree, FindsDirectChildrenOnlyByTagAndName)
{
    TestDriver game;
    Node* root = Node::create();
    Node* child = Node::create();
    // The type of the third argument picks the overload: an int is a tag, a string is a name.
    root->addChild(child, 0, 7);
    child->addChild(Node::create(), 0, "grandchild");
    root->addChild(Node::create(), 0, "named");
    EXPECT_EQ(root->getChildByTag(7), child);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_NE(root->getChildByName("named"), nullptr);
    EXPECT_EQ(root->getChildByName("grandchild"), nullptr);
}

TEST(NodeTree, RemovalWithCleanupStopsActionsTimersAndListeners)
{
    TestDriver game;
    Scene* scene = Scene::create();
    game.RunScene(scene);
    Node* node = Node::create();
    node->retain();   // keep it alive to look at it after removal
    scene->addChild(node);
    int ticks = 0, calls = 0, touches = 0;
    // Interval 0 means a call on each frame, so a surviving timer would show at once.
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
    auto* listener = EventListenerTouchOneByOne::create();
    // It counts a touch wherever it lands, so the zero below comes from the listener being gone
    // and not from the tap missing the node.
    listener->onTouchBegan = [&](Touch*, Event*) { ++touches; return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

    node->removeFromParentAndCleanup(true);
    // Well past the 0.1 s delay, so a sequence that was still running would have reached its
    // CallFunc.
    game.StepSeconds(0.5f);
    game.Tap(Vec2(1, 1));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST(NodeTree, HooksRunInOrderOnAddAndRemoveInRunningScene)
{
    TestDriver game;
    std::vector<std::string> journal;
    game.RunScene(Scene::create());
    HookNode* parent = HookNode::create("p", &journal);
    // The parent is not in a running scene yet, so this journals nothing. Adding the parent below
    // then sends each hook through both nodes.
    parent->addChild(HookNode::create("c", &journal));
    game.Scene()->addChild(parent);
    parent->removeFromParent();
    // Each phase covers the whole subtree before the next starts, with the parent ahead of its
    // child, on the way out as well as in.
    const std::vector<std::string> expected = {"p.enter", "c.enter", "p.entered", "c.entered",
                                               "p.leaving", "c.leaving", "p.exit", "c.exit"};
    EXPECT_EQ(journal, expected);
}

TEST(NodeTree, RemoveAllChildrenReleasesThem)
{
    TestDriver game;
    Node* root = Node::create();
    root->retain();
    for (int i = 0; i < 3; ++i)
        root->addChild(Node::create());
    // Drains the pool so that root holds the sole reference to each child; otherwise removal would
    // not lower the live count until a later frame.
    game.Step();
    const int before = Ref::liveObjectCount();
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), before - 3);
    root->release();
}

struct BoxCase
{
    const char* what;
    Vec2 position, anchor;
    float sx, sy, rotation;
    Rect expected;
};

// All boxes are for a 100 x 50 node. Scaled by 2 and 0.5 about its centre at (100, 100) it
// measures 200 x 25, so its corner is (100 - 100, 100 - 12.5). A quarter turn is clockwise: the
// corner (100, 0) goes to (0, -100) and (0, 50) to (50, 0), giving a box from (0, -100) to (50,
// 0).
TEST(NodeTransform, BoundingBoxInParentSpace)
{
    TestDriver game;
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, 0, Rect(10, 20, 100, 50)},
        {"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, Rect(50, 75, 100, 50)},
        {"scaled", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, Rect(0, 87.5f, 200, 25)},
        {"mirrored", {100, 100}, {0, 0}, -1, 1, 0, Rect(0, 100, 100, 50)},
        {"quarter turn", {0, 0}, {0, 0}, 1, 1, 90, Rect(0, -100, 50, 100)},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        const Rect box = n->getBoundingBox();
        EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3);
        EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST(NodeTransform, WorldConversionsRoundTripThroughNestedNodes)
{
    TestDriver game;
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize(Size(10, 10));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(20, 10);
    inner->setRotation(30);
    outer->addChild(inner);

    // The anchor sits at the inner position whatever the rotation: 100 + 2 * 20 = 140 and 50 + 2 *
    // 10 = 70.
    EXPECT_TRUE(inner->convertToWorldSpaceAR(Vec2()).equals(Vec2(140, 70)));
    const Vec2 world(123, 45);
    EXPECT_TRUE(inner->convertToWorldSpace(inner->convertToNodeSpace(world)).equals(world));
    EXPECT_TRUE(inner->convertToNodeSpaceAR(Vec2(140, 70)).equals(Vec2()));
}

TEST(NodeColour, OpacityCascadesOnlyWhenEnabled)
{
    TestDriver game;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Cascading multiplies the two: 128 * 128 / 255 is about 64. The child's own opacity stays as
    // set.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
}

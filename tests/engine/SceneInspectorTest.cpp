/*
 * Checks path lookup and the text dump of a scene tree against one small fixed tree. SmallTree
 * builds that tree and runs it as the current scene; each test then calls the inspector on it. Two
 * nodes share tag 12 at different depths, which lets the lookup cases tell a search of one level
 * from a deep one.
 */
#include "engine/SceneInspector.h"

#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using engine::Node;
using engine::SceneInspector;

namespace {

// scene
//   Layer "root"
//     Node "panel" tag 7
//       Node "button" tag 12
//     Node "other" tag 12
struct SmallTree
{
    // Declared first so that the driver exists before the nodes below are created.
    TestDriver game;
    engine::Scene* scene = engine::Scene::create();
    Node* root = engine::Layer::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    Node* other = Node::create();

    SmallTree()
    {
        scene->addChild(root, 0, "root");
        // An int here sets the tag, so the name has to be set separately.
        root->addChild(panel, 1, 7);
        panel->setName("panel");
        panel->addChild(button, 0, 12);
        button->setName("button");
        button->setPosition(10.5f, -2.0f);
        button->setVisible(false);
        root->addChild(other, 2, 12);
        other->setName("other");
        other->setOpacity(100);
        other->setGlobalZOrder(1);
        game.RunScene(scene);
    }
};

} // namespace

TEST(SceneInspector, FindsByNameTagAndDeepSearch)
{
    SmallTree t;
    struct Case { const char* path; Node* expected; };
    // Empty segments are skipped, so stray slashes do no harm and an empty path gives the starting
    // node. A tag without a valid number, or "**" with nothing after it, finds nothing.
    const Case kCases[] = {
        {"root", t.root},
        {"root/panel/button", t.button},
        {"root/#7/#12", t.button},
        {"root/#12", t.other},            // first child with the tag at that level
        {"**/#12", t.button},             // depth first: inside panel before other
        {"**/other", t.other},
        {"root/**/button", t.button},
        {"/root//panel/", t.panel},
        {"", t.scene},
        {"panel", nullptr},               // not a child of the scene itself
        {"root/missing", nullptr},
        {"root/#x", nullptr},
        {"root/#", nullptr},
        {"**", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SceneInspector::Find(t.scene, c.path), c.expected);
    }
    EXPECT_EQ(SceneInspector::Find(nullptr, "root"), nullptr);
}

TEST(SceneInspector, TreeShowsKindNameTagZAndPosition)
{
    SmallTree t;
    // Each level indents by two spaces. Tag, hidden, globalZ and opacity show up just on nodes
    // where they were set, while z and position are always printed.
    EXPECT_EQ(SceneInspector::Tree(t.root),
              "Layer name=root z=0 pos=(0,0)\n"
              "  Node name=panel tag=7 z=1 pos=(0,0)\n"
              "    Node name=button tag=12 z=0 pos=(10.5,-2) hidden\n"
              "  Node name=other tag=12 z=2 pos=(0,0) globalZ=1 opacity=100\n");
    EXPECT_EQ(SceneInspector::Tree(nullptr), "");
}

/*
 * Plays touches through the running scene and reads two sets of counters: one on the modal layer,
 * one on a listener placed beneath it. SetUp builds that stack, with the lower node at order 0 and
 * the layer at 10, so what the layer swallows shows as a lower count that stands still. The tests
 * differ in when TouchDispatcher and SetTouchSwallow are called relative to the touches.
 */
#include "common/TouchParentLayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using engine::Director;
using engine::Vec2;

namespace {

// Records the handlers the listener reaches.
class RecordingLayer : public TouchParentLayer
{
public:
    static RecordingLayer* create()
    {
        auto* layer = new RecordingLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        // The pool gives up this reference later, so the caller has to put the layer under a
        // parent soon.
        layer->autorelease();
        return layer;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    int moved = 0;
    int ended = 0;

private:
    RecordingLayer() = default;
};

class TouchParentLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_scene = engine::Scene::create();
        game.RunScene(m_scene);
        // Something below the modal layer that wants every touch too.
        engine::Node* below = engine::Node::create();
        m_scene->addChild(below, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so this listener competes with the layer for it.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++m_belowBegan; return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        m_layer = RecordingLayer::create();
        m_scene->addChild(m_layer, 10);
    }

    TestDriver game;
    engine::Scene* m_scene = nullptr;
    RecordingLayer* m_layer = nullptr;
    int m_belowBegan = 0;
};

} // namespace

TEST_F(TouchParentLayerTest, ClaimsEveryTouchAndCancelEndsIt)
{
    m_layer->TouchDispatcher(true);
    game.Drag(Vec2(10, 10), Vec2(900, 700), 3);
    EXPECT_EQ(m_layer->moved, 3);
    EXPECT_EQ(m_layer->ended, 1);

    game.TouchDown(Vec2(5, 5));
    game.TouchCancel();
    // The cancel arrives through onTouchEnded as well: one from the drag plus one from the cancel
    // makes 2.
    EXPECT_EQ(m_layer->ended, 2);
    EXPECT_EQ(m_belowBegan, 0);
}

TEST_F(TouchParentLayerTest, SwallowDecidesWhetherTheScreenBelowSeesTheTouch)
{
    m_layer->TouchDispatcher(false);
    game.Tap(Vec2(100, 100));
    EXPECT_EQ(m_belowBegan, 1);
    m_layer->SetTouchSwallow(true);
    game.Tap(Vec2(100, 100));
    // The layer ended both taps, but only the first one passed through it, so this count stays at
    // 1.
    EXPECT_EQ(m_belowBegan, 1);
    EXPECT_EQ(m_layer->ended, 2);
}

TEST_F(TouchParentLayerTest, SecondDispatcherReplacesTheFirst)
{
    m_layer->TouchDispatcher(true);
    m_layer->TouchDispatcher(true);
    game.Tap(Vec2(100, 100));
    EXPECT_EQ(m_layer->ended, 1);
}

TEST_F(TouchParentLayerTest, ListenerGoesWithTheLayer)
{
    m_layer->TouchDispatcher(true);
    m_layer->removeFromParent();
    // Lets the frame with the removal finish before the next touch is sent.
    game.Step();
    game.Tap(Vec2(100, 100));
    EXPECT_EQ(m_belowBegan, 1);
}

TEST_F(TouchParentLayerTest, SwallowBeforeDispatcherIsIgnored)
{
    m_layer->SetTouchSwallow(true);
    // With no listener yet there is nothing to carry the flag, and setting it must not create one.
    EXPECT_EQ(m_layer->GetTouchListener(), nullptr);
    game.Tap(Vec2(100, 100));
    EXPECT_EQ(m_belowBegan, 1);
}

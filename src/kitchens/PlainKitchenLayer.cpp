/*
 * Provides a kitchen that refuses every touch and never holds food, with an empty table node as
 * the place for customers' money. The create function runs init, which needs InitKitchen to
 * succeed before it adds the node and the black screen.
 */
#include "kitchens/PlainKitchenLayer.h"

#include "common/GameControl.h"
#include "engine/Director.h"
#include "engine/Node.h"

namespace {

constexpr float kLayoutWidth = 1280.0f;
constexpr float kLayoutHeight = 720.0f;
// Above the seated customers (z 5), so money lies in front of them.
constexpr int kTableZ = 10;

} // namespace

KitchenLayer* PlainKitchenLayer::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    // A layer whose init fails is deleted directly, as nothing else refers to it yet. A good one
    // is autoreleased, so the caller must add it to a parent or retain it.
    auto* layer = new PlainKitchenLayer();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PlainKitchenLayer::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitKitchen(status, levelInMap, scene))
        return false;
    // A visible width of 1560 puts the node at x = 140. A width below 1280 gives a negative x, so
    // the layout overhangs equally on both sides.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_tableNode = engine::Node::create();
    m_tableNode->setContentSize(engine::Size(kLayoutWidth, kLayoutHeight));
    // The layout is centred on the visible area, as every kitchen's top sheet is.
    m_tableNode->setPosition((visible.width - kLayoutWidth) / 2, 0);
    m_tableNode->setName("KitchenTable");
    addChild(m_tableNode, kTableZ);
    GameControl::CreateBlackScreen(this);
    return true;
}

bool PlainKitchenLayer::KitchenTouchBegan(engine::Touch*, engine::Event*)
{
    return false;
}

void PlainKitchenLayer::KitchenTouchMoved(engine::Touch*, engine::Event*) {}

void PlainKitchenLayer::KitchenTouchEnded(engine::Touch*, engine::Event*) {}

int PlainKitchenLayer::GetMoveFoodID()
{
    return -1;
}

void PlainKitchenLayer::TouchTrashFunc(const engine::Vec2&, bool)
{
    m_busy = false;
    m_candyHeld = false;
}

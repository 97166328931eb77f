/*
 * Runs the trees from one repeating one-second timer. Each tick advances a tree's count and may
 * turn it from bare to ripe or back; a touch turns a ripe tree into a held one, which the timer
 * skips. Whoever lifted a fruit has to end the hold with RecoverGoodsState or DeleteGoods, since
 * those two take a tree out of kHeld. State, count, fruit and tap area are parallel arrays,
 * indexed by the tree's number.
 */
#include "kitchens/marshforest/MarshForestGoodsTreeBotany.h"

#include <algorithm>

#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

constexpr const char* kClockKey = "AutoTreeKinTimeCreate";
constexpr const char* kFruitPicture = "GameScene7/MovGoods/Goods_16_Pile.png";
// Below zero, so the first fruits come 3, 5, 9, 7 and 11 s after the rest.
constexpr int kFirstCount[MarshForestGoodsTreeBotany::kTrees] = {-3, -5, -9, -7, -11};
constexpr int kFruitZ = 2;

} // namespace

MarshForestGoodsTreeBotany* MarshForestGoodsTreeBotany::create(GameLayerMarshForest* layer)
{
    auto* goods = new MarshForestGoodsTreeBotany();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool MarshForestGoodsTreeBotany::init(GameLayerMarshForest* layer)
{
    if (!InitGoods(layer, GameLayerMarshForest::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

void MarshForestGoodsTreeBotany::CreateGoodsInit()
{
    // Closed goods leave every tree bare: no timer is scheduled, yet init still succeeds.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    engine::Node* top = Background("bg_top");
    // All five trees get a tap area, even when TreesInUse is lower; the clock and the touch test
    // stop at that number.
    for (int i = 0; i < kTrees; ++i) {
        m_counter[size_t(i)] = kFirstCount[i];
        m_state[size_t(i)] = kNoFruit;
        engine::Sprite* touch = engine::Sprite::create("GameScene7/GoodsTouch/t_TreeFood.png");
        touch->setPosition(LayoutPoint(GameLayerMarshForest::kRowTree + i));
        top->addChild(touch, 2);
        m_treeTouch[size_t(i)] = touch;
    }
    m_pileTouch = engine::Sprite::create("GameScene7/GoodsTouch/t_TreePile.png");
    m_pileTouch->setPosition(1165, 550);
    top->addChild(m_pileTouch, 2);
    schedule([this](float dt) { AutoTreeKinTimeCreate(dt); }, 1.0f, kClockKey);
}

int MarshForestGoodsTreeBotany::TreesInUse() const
{
    return ClampedNum(kGoods, kTrees);
}

int MarshForestGoodsTreeBotany::GetState(int tree) const
{
    return ValidTree(tree) ? m_state[size_t(tree)] : kNoFruit;
}

int MarshForestGoodsTreeBotany::GetCounter(int tree) const
{
    return ValidTree(tree) ? m_counter[size_t(tree)] : 0;
}

engine::Sprite* MarshForestGoodsTreeBotany::GetFruit(int tree) const
{
    return ValidTree(tree) ? m_fruit[size_t(tree)] : nullptr;
}

engine::Sprite* MarshForestGoodsTreeBotany::GetTreeTouch(int tree) const
{
    return ValidTree(tree) ? m_treeTouch[size_t(tree)] : nullptr;
}

// The index is not checked here, so callers pass a valid tree; a bare tree is fine. The pointer is
// cleared along with the sprite because Lift reads null as "no fruit".
void MarshForestGoodsTreeBotany::RemoveFruit(int tree)
{
    if (m_fruit[size_t(tree)])
        m_fruit[size_t(tree)]->removeFromParent();
    m_fruit[size_t(tree)] = nullptr;
}

// One call adds one to the count, whatever dt says. With a MakeTime of 10, tree 0 starts at -3 and
// bears its first fruit on tick 13; after a drop the count restarts at 0, so the next one takes 10
// ticks.
void MarshForestGoodsTreeBotany::AutoTreeKinTimeCreate(float /*dt*/)
{
    const int n = TreesInUse();
    const GoodsLevelRecord& record = CurGoods(kGoods);
    for (int i = 0; i < n; ++i) {
        const size_t t = size_t(i);
        if (m_state[t] == kHeld)
            continue;
        ++m_counter[t];
        if (m_state[t] == kNoFruit && m_counter[t] >= record.MakeTime) {
            m_counter[t] = 0;
            m_state[t] = kRipe;
            engine::Sprite* fruit = engine::Sprite::create(kFruitPicture);
            fruit->setPosition(LayoutPoint(GameLayerMarshForest::kRowTree + i));
            Background("bg_top")->addChild(fruit, kFruitZ);
            m_fruit[t] = fruit;
        } else if (m_state[t] == kRipe && m_counter[t] >= record.BadTime) {
            m_counter[t] = 0;
            m_state[t] = kNoFruit;
            RemoveFruit(i);
        }
    }
}

bool MarshForestGoodsTreeBotany::Lift(int tree, const engine::Vec2& point)
{
    engine::Sprite* fruit = m_fruit[size_t(tree)];
    if (!fruit)
        return false;
    m_state[size_t(tree)] = kHeld;
    m_heldTree = tree;
    GameControl::ClickFoodTouch(fruit, point, 1.0f);
    return true;
}

bool MarshForestGoodsTreeBotany::IfTouchGoodsPile(const engine::Vec2& point)
{
    const int n = TreesInUse();
    // The trees' own areas go first. The wide area hands out the lowest-numbered ripe tree, which
    // would be the wrong fruit for a tap right on another one.
    for (int i = 0; i < n; ++i)
        if (m_state[size_t(i)] == kRipe && GameControl::IfRectTouch(m_treeTouch[size_t(i)], point))
            return Lift(i, point);
    if (!GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    for (int i = 0; i < n; ++i)
        if (m_state[size_t(i)] == kRipe)
            return Lift(i, point);
    return false;
}

void MarshForestGoodsTreeBotany::RecoverGoodsState()
{
    if (!ValidTree(m_heldTree))
        return;
    // The count is left as it was: a fruit lifted at 4 with a BadTime of 10 has six ticks left.
    m_state[size_t(m_heldTree)] = kRipe;
    if (m_fruit[size_t(m_heldTree)])
        m_fruit[size_t(m_heldTree)]->setLocalZOrder(kFruitZ);
    m_heldTree = -1;
}

void MarshForestGoodsTreeBotany::DeleteGoods()
{
    if (!ValidTree(m_heldTree))
        return;
    // From 0 the next fruit needs the full MakeTime, without the stagger of the first round.
    m_counter[size_t(m_heldTree)] = 0;
    m_state[size_t(m_heldTree)] = kNoFruit;
    RemoveFruit(m_heldTree);
    m_heldTree = -1;
}

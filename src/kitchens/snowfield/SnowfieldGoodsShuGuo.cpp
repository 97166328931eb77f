/*
 * Grows, ripens and hands out the fruits of the tree. Every spot owns a permanent studio node,
 * while the occupied and ripe flags say what that node stands for. AutoShuguoCreate reserves a
 * free spot and starts two delayed calls to TimeAutoShuGuo, the first for the sprout and the
 * second for the ripe fruit. A touch on a ripe spot hides its node and puts a loose sprite under
 * the finger. That drag ends either in DeleteShuguo, which frees the spot and starts a new fruit,
 * or in BreakShuguo, which puts the fruit back.
 */
#include "kitchens/snowfield/SnowfieldGoodsShuGuo.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

// Spot s reads layout row 183 + s, so the four spots use rows 183 to 186 in order.
constexpr int kSpotRow = 183;
// Used for the node on the tree and for the dragged sprite, so a fruit keeps its tilt when it is
// picked up.
constexpr float kSpotRotation[SnowfieldGoodsShuGuo::kSpots] = {15, 25, 26, 0};
constexpr engine::Vec2 kSpotTouchAt[SnowfieldGoodsShuGuo::kSpots] = {{262, 596}, {172, 576}, {215, 500}, {143, 470}};

} // namespace

SnowfieldGoodsShuGuo* SnowfieldGoodsShuGuo::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsShuGuo();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsShuGuo::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsShuGuo::CreateGoodsInit()
{
    engine::Node* board = Background("table_money");
    // The nodes are made before the lock check, so GetFruitNode has a node for each spot even when
    // the goods are locked.
    for (int s = 0; s < kSpots; ++s) {
        m_fruit[size_t(s)] = GameControl::ReturnStudioNode(kFruitFile, LayoutPoint(kSpotRow + s));
        m_fruit[size_t(s)]->setRotation(kSpotRotation[s]);
        m_fruit[size_t(s)]->setName(engine::StringFormat("TreeFruit_%d", s));
        board->addChild(m_fruit[size_t(s)], -2);
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kFruitFile);
        m_fruit[size_t(s)]->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    // While locked, m_num stays 0, no growth starts here and the touch sprites stay null.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    engine::Sprite* tree = FrameSprite::Create("GameScene4/MovGoods/Goods_12_pile.png");
    tree->setPosition(145, 542);
    board->addChild(tree, -3);
    // Four spots: a larger count would leave a fruit with nowhere to grow.
    m_num = ClampedNum(kGoods, kSpots);
    // Each call reserves its spot at once, so the starting fruits land on different spots.
    for (int i = 0; i < m_num; ++i)
        AutoShuguoCreate();
    engine::Node* backTop = Background("back_top");
    for (int s = 0; s < kSpots; ++s) {
        m_touch[size_t(s)] = engine::Sprite::create("GameScene4/GoodsTouch/t_shuguo.png");
        m_touch[size_t(s)]->setPosition(kSpotTouchAt[s]);
        m_touch[size_t(s)]->setName(engine::StringFormat("TreeSpot_%d", s));
        backTop->addChild(m_touch[size_t(s)], 2);
    }
}

void SnowfieldGoodsShuGuo::AutoShuguoCreate()
{
    // The free spots are packed to the front: with 0 and 2 occupied, free starts {1, 3} and count
    // is 2, so a remainder of 1 draws spot 3.
    std::array<int, kSpots> free{};
    int count = 0;
    for (int s = 0; s < kSpots; ++s)
        if (!m_occupied[size_t(s)])
            free[size_t(count++)] = s;
    // This also keeps the remainder below from dividing by zero.
    if (count == 0)
        return;   // a full tree draws no spot
    const int spot = free[size_t(engine::Services::rand() % count)];
    // Reserved before the timers run; otherwise a second call could draw the same spot while this
    // fruit is still invisible to it.
    m_occupied[size_t(spot)] = true;
    // With a MakeTime of 6 the sprout shows after 3 seconds and the fruit is ripe after 6.
    const float half = float(CurGoods(kGoods).MakeTime) * 0.5f;
    // The sequence runs on this layer and not on the fruit node, because PlayFruit stops all
    // actions of the node and would cancel the ripening.
    runAction(engine::Sequence::create(engine::DelayTime::create(half),
                                       engine::CallFunc::create([this, spot] { TimeAutoShuGuo(true, spot); }),
                                       engine::DelayTime::create(half),
                                       engine::CallFunc::create([this, spot] { TimeAutoShuGuo(false, spot); })));
}

void SnowfieldGoodsShuGuo::PlayFruit(int spot, const char* animation)
{
    engine::Node* fruit = m_fruit[size_t(spot)];
    // Ends the paused timeline or the sprout animation before the next one starts on the same
    // node.
    fruit->stopAllActions();
    GameControl::StudioNodePlay(kFruitFile, fruit, animation, false);
}

void SnowfieldGoodsShuGuo::TimeAutoShuGuo(bool sprout, int spot)
{
    // Valid comes first because it guards the array index.
    if (!Valid(spot) || !m_occupied[size_t(spot)])
        return;
    if (sprout) {
        PlayFruit(spot, "chusheng");
        return;
    }
    // The fruit can be taken from here on, even while its last animation is still playing.
    m_ripe[size_t(spot)] = true;
    PlayFruit(spot, "chengshu");
}

bool SnowfieldGoodsShuGuo::TouchMoveShuguo(const engine::Vec2& point)
{
    for (int s = 0; s < kSpots; ++s) {
        // If touch areas overlap, the ripe spot with the lowest index wins.
        if (!m_ripe[size_t(s)] || !GameControl::IfRectTouch(m_touch[size_t(s)], point))
            continue;
        McAudio::playEffect(18);
        // The spot stays occupied and ripe during the drag, so nothing new grows there and
        // BreakShuguo can restore it by showing the node.
        m_held = s;
        m_fruit[size_t(s)]->setVisible(false);
        m_moving = FrameSprite::Create("GameScene4/MovGoods/Goods_12_pile_0.png");
        m_moving->setPosition(LayoutPoint(kSpotRow + s));
        m_moving->setRotation(kSpotRotation[s]);
        m_moving->setName("MoveTreeFruit");
        Background("back_top")->addChild(m_moving, 15);
        GameControl::ClickFoodTouch(m_moving, point, 1.3f);
        return true;
    }
    return false;
}

void SnowfieldGoodsShuGuo::DeleteShuguo()
{
    // Without a held fruit nothing happens, so a repeated call does not start an extra fruit.
    if (!Valid(m_held))
        return;
    const int s = m_held;
    // Both flags are cleared before AutoShuguoCreate below, so the spot just emptied can be drawn
    // again and the number of growing fruits stays the same.
    m_occupied[size_t(s)] = false;
    m_ripe[size_t(s)] = false;
    // The node was hidden by the drag and must be visible again for the next fruit on this spot;
    // frame 0 puts it back to its starting look.
    m_fruit[size_t(s)]->setVisible(true);
    m_fruit[size_t(s)]->stopAllActions();
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kFruitFile);
    m_fruit[size_t(s)]->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    if (m_moving) {
        m_moving->removeFromParent();
        m_moving = nullptr;
    }
    m_held = -1;
    AutoShuguoCreate();
}

// Cancels the drag without touching the flags: the fruit is still ripe and can be picked up again
// with no new waiting time.
void SnowfieldGoodsShuGuo::BreakShuguo()
{
    if (Valid(m_held))
        m_fruit[size_t(m_held)]->setVisible(true);
    if (m_moving) {
        m_moving->removeFromParent();
        m_moving = nullptr;
    }
    m_held = -1;
}

bool SnowfieldGoodsShuGuo::IsRipe(int spot) const
{
    return Valid(spot) && m_ripe[size_t(spot)];
}

bool SnowfieldGoodsShuGuo::IsOccupied(int spot) const
{
    return Valid(spot) && m_occupied[size_t(spot)];
}

engine::Node* SnowfieldGoodsShuGuo::GetFruitNode(int spot) const
{
    return Valid(spot) ? m_fruit[size_t(spot)] : nullptr;
}

// Null for a bad index, and also for a valid one while the goods are locked.
engine::Sprite* SnowfieldGoodsShuGuo::GetSpotTouch(int spot) const
{
    return Valid(spot) ? m_touch[size_t(spot)] : nullptr;
}

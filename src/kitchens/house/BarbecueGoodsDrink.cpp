/*
 * Keeps the bottles going round: each slides in, becomes ready, takes a dust, is carried off by
 * hand and slides in empty again. The state number gates these steps: dust goes only to a ready
 * bottle, while the hand takes a bottle that has arrived, filled or not. Dust comes in through
 * ClickPingzi or, with a point, through TouchPingzi, and both end in FillBottle. m_moveDrink names
 * the held bottle from IfTouchGoodsMain until DeleteDrink or ReleaseBottle clears it.
 */
#include "kitchens/house/BarbecueGoodsDrink.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

const char* const kEmptyWater = "GameScene/MovGoods/Pingzi/w_null.png";
const engine::Vec2 kWaterAnchor(0.5f, 0.37f);
const engine::Vec2 kWaterAt(34, 32);
constexpr int kFirstDrink = 13;
// A ready bottle under a dust about to drop grows this much.
constexpr float kHoverScale = 1.1f;

// The five turns last 2/3 s together, as long as the splash's fade in RunPingziColourAct, and end
// at angle 0 so the water is level again.
engine::FiniteTimeAction* SwirlAct()
{
    return engine::Sequence::create(
        engine::RotateTo::create(0.1167f, 25.2f), engine::RotateTo::create(0.2f, -21.46f),
        engine::RotateTo::create(0.1667f, 12.16f), engine::RotateTo::create(0.1f, -7.46f),
        engine::RotateTo::create(0.0833f, 0.0f));
}

} // namespace

BarbecueGoodsDrink* BarbecueGoodsDrink::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsDrink();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsDrink::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsDrink::CreateGoodsInit()
{
    engine::Node* bg2 = Background("bg_2");
    // Locked goods count as no bottles, so covers fill all three places. With two bottles open,
    // they start at layout points 8 and 9 and slide to 11 and 12, and a cover stands on 13.
    m_num = IsGoodsOpen(m_map, kGoods) ? ClampedNum(kGoods, kPlaceMax) : 0;
    for (int b = 0; b < m_num; ++b) {
        Bottle& bottle = m_bottles[size_t(b)];
        bottle = Bottle{};
        bottle.bottle = FrameSprite::Create("GameScene/MovGoods/Pingzi/ping_null.png");
        bottle.bottle->setPosition(LayoutPoint(8 + b));
        bg2->addChild(bottle.bottle, 15);
        bottle.water = FrameSprite::Create(kEmptyWater);
        bottle.water->setAnchorPoint(kWaterAnchor);
        bottle.water->setPosition(kWaterAt);
        bottle.bottle->addChild(bottle.water, -2);
        const engine::Vec2 place = LayoutPoint(11 + b);
        // The touch area hangs on the background at the bottle's final place, so it stays put
        // while the bottle slides or bounces.
        bottle.touch = engine::Sprite::create("GameScene/GoodsTouch/pingzi.png");
        bottle.touch->setPosition(place.x, place.y + 5);
        bg2->addChild(bottle.touch, 2);
        bottle.touch2 = engine::Sprite::create("GameScene/GoodsTouch/pingzi2.png");
        bottle.touch2->setPosition(place.x, place.y + 25);
        bg2->addChild(bottle.touch2, 2);
        MovePingziPostInit(b);
    }
    for (int b = m_num; b < kPlaceMax; ++b) {
        engine::Sprite* cover = FrameSprite::Create("GameScene/BackGround/saizi.png");
        cover->setPosition(LayoutPoint(11 + b));
        bg2->addChild(cover, 10);
    }
}

// The ready callback runs on arrival, before the bounce, so a bottle can be filled or picked up
// while it is still bouncing.
void BarbecueGoodsDrink::MovePingziPostInit(int b)
{
    if (!ValidBottle(b) || !m_bottles[size_t(b)].bottle)
        return;
    engine::Sprite* sprite = m_bottles[size_t(b)].bottle;
    auto ready = engine::CallFunc::create([this, b]() {
        McAudio::playEffect(16);
        m_bottles[size_t(b)].state = kReady;
    });
    // The bounce steps add up to zero in height (-5 + 52 - 1.6 - 11.4 - 44 + 10), which leaves the
    // bottle at its layout point; a changed step needs another to balance it.
    sprite->runAction(engine::Sequence::create(
        engine::MoveTo::create(float(CurGoods(kGoods).MakeTime), LayoutPoint(11 + b)), ready,
        engine::MoveBy::create(1.0f / 30, engine::Vec2(0, -5)), engine::MoveBy::create(0.1f, engine::Vec2(0, 52)),
        engine::MoveBy::create(1.0f / 12, engine::Vec2(0, -1.6f)),
        engine::MoveBy::create(0.1f, engine::Vec2(0, -11.4f)),
        engine::MoveBy::create(0.1167f, engine::Vec2(0, -44)), engine::MoveBy::create(1.0f / 12, engine::Vec2(0, 10))));
}

bool BarbecueGoodsDrink::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int b = 0; b < m_num; ++b) {
        Bottle& bottle = m_bottles[size_t(b)];
        // Filled states lie above kReady, so the state test skips only bottles still sliding in.
        // For the others the ready callback has already run, and stopping their actions cannot
        // lose it.
        if (bottle.state < kReady || !GameControl::IfRectTouch(bottle.touch, point))
            continue;
        McAudio::playEffect(18);
        m_moveDrink = b;
        // The landing bounce would pull the bottle away from the finger.
        bottle.bottle->stopAllActions();
        GameControl::ClickFoodTouch(bottle.bottle, point, 1.1f);
        return true;
    }
    return false;
}

bool BarbecueGoodsDrink::ClickPingzi(int dust)
{
    if (dust < 0 || dust > 2) {
        engine::Log("dust %d is not one of the three", dust);
        return false;
    }
    for (int b = 0; b < m_num; ++b) {
        if (m_bottles[size_t(b)].state != kReady)
            continue;
        FillBottle(b, dust);
        return true;
    }
    return false;
}

// Callers must pass a ready bottle and a dust from 0 to 2, as nothing is checked here. Dust 1
// gives state 3, picture w_1.png and drink 14.
void BarbecueGoodsDrink::FillBottle(int b, int dust)
{
    Bottle& bottle = m_bottles[size_t(b)];
    McAudio::playEffect(20);
    bottle.state = kFilled + dust;
    bottle.bottle->setScale(1);
    FrameSprite::Change(bottle.water, engine::StringFormat("GameScene/MovGoods/Pingzi/w_%d.png", dust));
    RunPingziColourAct(b);
    bottle.dish = kFirstDrink + dust;
}

bool BarbecueGoodsDrink::TouchPingzi(const engine::Vec2& point, bool drop, int dust)
{
    if (dust < 0 || dust > 2)
        return false;
    int under = -1;
    // The loop goes on after a hit so that the other ready bottles return to normal size; this
    // also clears the highlight of a bottle the point has left.
    for (int b = 0; b < m_num; ++b) {
        Bottle& bottle = m_bottles[size_t(b)];
        if (!bottle.bottle)
            continue;
        const bool hit = under == -1 && bottle.state == kReady && GameControl::IfRectTouch(bottle.touch, point);
        if (hit)
            under = b;
        if (bottle.state == kReady)
            bottle.bottle->setScale(hit && !drop ? kHoverScale : 1.0f);
    }
    if (under == -1)
        return false;
    if (drop)
        FillBottle(under, dust);
    return true;
}

void BarbecueGoodsDrink::RunPingziColourAct(int b)
{
    if (!ValidBottle(b) || !m_bottles[size_t(b)].bottle)
        return;
    Bottle& bottle = m_bottles[size_t(b)];
    // The splash wears the empty look and fades above the water, which already has its new
    // picture, so the colour comes in gradually.
    engine::Sprite* splash = FrameSprite::Create(kEmptyWater);
    splash->setAnchorPoint(kWaterAnchor);
    splash->setPosition(kWaterAt);
    bottle.bottle->addChild(splash, -1);
    // Gone once faded, so repeated fills leave no splashes behind.
    splash->runAction(engine::Sequence::create(
        engine::Spawn::create(SwirlAct(), engine::FadeOut::create(2.0f / 3)), engine::RemoveSelf::create()));
    if (bottle.water)
        bottle.water->runAction(SwirlAct());
}

void BarbecueGoodsDrink::DeleteDrink()
{
    if (!ValidBottle(m_moveDrink))
        return;
    const int b = m_moveDrink;
    Bottle& bottle = m_bottles[size_t(b)];
    FrameSprite::Change(bottle.water, kEmptyWater);
    if (bottle.bottle) {
        // A leftover action would go on moving the bottle alongside the new slide, so all are
        // stopped before it is put back at its start.
        bottle.bottle->stopAllActions();
        bottle.bottle->setPosition(LayoutPoint(8 + b));
        bottle.bottle->setScale(1);
        bottle.bottle->setLocalZOrder(15);
    }
    // Back in kSliding, the bottle takes neither dust nor finger until the new slide's callback
    // makes it ready.
    bottle.state = kSliding;
    bottle.dish = -1;
    m_moveDrink = -1;
    MovePingziPostInit(b);
}

int BarbecueGoodsDrink::GetBottleState(int bottle) const
{
    return ValidBottle(bottle) ? m_bottles[size_t(bottle)].state : kSliding;
}

int BarbecueGoodsDrink::GetBottleDish(int bottle) const
{
    return ValidBottle(bottle) ? m_bottles[size_t(bottle)].dish : -1;
}

engine::Sprite* BarbecueGoodsDrink::GetBottleSprite(int bottle) const
{
    return ValidBottle(bottle) ? m_bottles[size_t(bottle)].bottle : nullptr;
}

// With nothing held the index is -1, which GetBottleDish answers with -1, the same as for an empty
// bottle.
int BarbecueGoodsDrink::GetMoveFoodID() const
{
    return GetBottleDish(m_moveDrink);
}

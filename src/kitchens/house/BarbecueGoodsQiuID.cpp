/*
 * Offers three numbered balls that are lifted one at a time to tag a plate. All three share a
 * single moving sprite, which takes the picture of the touched ball, while m_moveBall remembers
 * which one it is. ReleaseBall has to end each lift, as it hides the sprite and resets the index.
 */
#include "kitchens/house/BarbecueGoodsQiuID.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr engine::Vec2 kTouchAt[BarbecueGoodsQiuID::kBallCount] = {{356, 46}, {420, 46}, {485, 46}};
const char* const kTouchFile[BarbecueGoodsQiuID::kBallCount] = {
    "GameScene/GoodsTouch/t_qiu.png", "GameScene/GoodsTouch/t_qiu2.png", "GameScene/GoodsTouch/t_qiu.png"};
// The ball tutorial lets only the middle ball answer.
constexpr int kBallTeach = 6;
constexpr int kTeachBall = 1;

} // namespace

BarbecueGoodsQiuID* BarbecueGoodsQiuID::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsQiuID();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsQiuID::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1, false))
        return false;
    // Below level 2 init still succeeds but makes no sprites, and HasBalls then answers false.
    if (TopOpenLevel(m_map) <= 1)
        return true;
    engine::Node* bg2 = Background("bg_2");
    for (int k = 0; k < kBallCount; ++k) {
        m_touch[size_t(k)] = engine::Sprite::create(kTouchFile[k]);
        m_touch[size_t(k)]->setPosition(kTouchAt[k]);
        bg2->addChild(m_touch[size_t(k)]);
        engine::Sprite* number = FrameSprite::Create(engine::StringFormat("GameScene/BackGround/Num_%d.png", k));
        number->setPosition(LayoutPoint(HomeRow(k)));
        bg2->addChild(number, 2);
    }
    m_moveSprite = FrameSprite::Create("GameScene/MovGoods/qiu_1.png");
    m_moveSprite->setVisible(false);
    bg2->addChild(m_moveSprite, 15);
    return true;
}

bool BarbecueGoodsQiuID::IfTouchGoodsMain(const engine::Vec2& point)
{
    // During that tutorial step ball 1 alone answers, the one whose picture is qiu_2.
    const bool onlyMiddle = TeachId() == kBallTeach;
    for (int k = 0; k < kBallCount; ++k) {
        if (onlyMiddle && k != kTeachBall)
            continue;
        if (!GameControl::IfRectTouch(m_touch[size_t(k)], point))
            continue;
        McAudio::playEffect(18);
        // The index counts from 0 while the pictures count from 1. PanziTouchTag expects the index
        // and adds the 1 itself.
        m_moveBall = k;
        FrameSprite::Change(m_moveSprite, engine::StringFormat("GameScene/MovGoods/qiu_%d.png", k + 1));
        // The 70 is also the offset MoveHeldItem uses for a held ball; keep the two equal.
        GameControl::ClickFoodTouch(m_moveSprite, point, true, 1.5f, 70.0f);
        return true;
    }
    return false;
}

void BarbecueGoodsQiuID::ReleaseBall()
{
    // The sprite is null while the balls are locked, so the call does no harm then.
    if (m_moveSprite)
        m_moveSprite->setVisible(false);
    m_moveBall = -1;
}

/*
 * Puts the powder piles on the back-top sprite and turns a tap on one of them into powder in the
 * bottle that SnowfieldGoodsYaoping has on the table. The touch areas are sprites of their own,
 * made only for open goods, so a null entry is what marks a locked powder. In lesson 13 a guard
 * lets just one pile at a time react, and an accepted tap also reports a touch step to the lesson.
 */
#include "kitchens/snowfield/SnowfieldGoodsFen.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"

namespace {

constexpr int kPileRow = 180;
constexpr engine::Vec2 kTouchAt[SnowfieldGoodsFen::kPowders] = {{789, 57}, {875, 57}, {961, 57}};

} // namespace

SnowfieldGoodsFen* SnowfieldGoodsFen::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsFen();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsFen::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    m_teachGuard = TeachId() == 13;
    m_teachPowder = 0;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsFen::CreateGoodsInit()
{
    engine::Node* backTop = Background("back_top");
    for (int p = 0; p < kPowders; ++p) {
        const int goods = kFirstGoods + p;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        m_piles[size_t(p)] = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Goods_%d_pile.png", goods));
        m_piles[size_t(p)]->setPosition(LayoutPoint(kPileRow + p));
        backTop->addChild(m_piles[size_t(p)], 15);
        m_touch[size_t(p)] = engine::Sprite::create("GameScene4/GoodsTouch/t_yaofen.png");
        m_touch[size_t(p)]->setPosition(kTouchAt[p]);
        m_touch[size_t(p)]->setName(engine::StringFormat("PowderTouch_%d", p));
        backTop->addChild(m_touch[size_t(p)], 2);
    }
}

bool SnowfieldGoodsFen::TouchMoveFen(const engine::Vec2& point)
{
    for (int p = 0; p < kPowders; ++p) {
        if (!m_touch[size_t(p)] || !GameControl::IfRectTouch(m_touch[size_t(p)], point))
            continue;
        if (m_teachGuard && m_teachPowder != -1 && m_teachPowder != p)
            continue;
        m_selected = p;
        SnowfieldGoodsYaoping* bottles = FindGoods<SnowfieldGoodsYaoping>();
        // A bottle takes two powders at most and none twice: with powder 0 inside it accepts 1 or
        // 2, and after that it refuses all three. A refused tap plays the sound but leaves the
        // lesson where it was.
        if (!bottles || !bottles->HasBottleOnTable() || bottles->PowderCount() >= 2 || bottles->HasPowder(p)) {
            McAudio::playEffect(18);
            return false;
        }
        bottles->AddYaopingFen(p);
        // Read before TeachAddTouchStep runs, so this is the step the tap was made in. In step 102
        // the wanted pile moves from 0 to 1; in step 103 the guard is lifted for good.
        const int step = m_kitchen ? m_kitchen->GetTeachStep() : -1;
        if (step == 103) {
            m_teachPowder = -1;
            m_teachGuard = false;
        } else if (step == 102) {
            ++m_teachPowder;
        }
        TeachAddTouchStep();
        return false;
    }
    return false;
}

engine::Sprite* SnowfieldGoodsFen::GetPileTouch(int powder) const
{
    return (powder >= 0 && powder < kPowders) ? m_touch[size_t(powder)] : nullptr;
}

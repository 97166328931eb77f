/*
 * Builds one draggable box from the goods number, layout row, touch point and tilt its subclass
 * passes in. Touches are tested against a separate sprite that stays put, so the box can move
 * freely. TouchMoveBox lifts the box itself rather than a copy, and DeleteBox has to put it back.
 */
#include "kitchens/snowfield/SnowfieldGoodsBox.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

bool SnowfieldGoodsBox::InitBox(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsBox::CreateGoodsInit()
{
    // Locked goods leave both sprites null; InitBox still succeeds and touches are simply refused.
    if (!IsGoodsOpen(m_map, m_goods))
        return;
    engine::Node* backTop = Background("back_top");
    m_box = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Goods_%d_pile.png", m_goods));
    m_box->setPosition(LayoutPoint(m_homeRow));
    m_box->setName(engine::StringFormat("Box_%d", m_goods));
    backTop->addChild(m_box, 15);
    m_touch = engine::Sprite::create("GameScene4/GoodsTouch/t_caoqiao.png");
    m_touch->setPosition(m_touchAt);
    backTop->addChild(m_touch, 2);
}

bool SnowfieldGoodsBox::TouchMoveBox(const engine::Vec2& point)
{
    if (!m_box || !GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    m_box->setRotation(m_tilt);
    GameControl::ClickFoodTouch(m_box, point, true);
    return true;
}

void SnowfieldGoodsBox::DeleteBox()
{
    if (!m_box)
        return;
    // Actions stop first, or a running one could move the box again after the reset.
    m_box->stopAllActions();
    m_box->setPosition(LayoutPoint(m_homeRow));
    m_box->setScale(1.0f);
    m_box->setRotation(0);
    m_box->setLocalZOrder(15);
}

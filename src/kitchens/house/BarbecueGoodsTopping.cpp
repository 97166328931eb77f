/*
 * Puts an endless topping on the table and lends out one drag sprite for it. The table picture
 * stays where it is; a touch lifts the hidden sprite, and HideDragSprite must follow each drag to
 * make it ready again.
 */
#include "kitchens/house/BarbecueGoodsTopping.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

bool BarbecueGoodsTopping::InitTopping(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsTopping::CreateGoodsInit()
{
    // While the goods is locked nothing is built, so m_touch and m_dragSprite stay null and IsOpen
    // answers false.
    if (!IsGoodsOpen(m_map, m_goods))
        return;
    engine::Node* bg0 = Background("bg_0");
    engine::Node* bg2 = Background("bg_2");
    engine::Sprite* picture = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Goods_%d.png", m_goods));
    picture->setPosition(LayoutPoint(m_homeRow));
    bg0->addChild(picture, 2);
    m_touch = engine::Sprite::create("GameScene/GoodsTouch/panzi_pile.png");
    m_touch->setPosition(m_touchAt);
    bg2->addChild(m_touch);
    m_dragSprite = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Goods_%d_m.png", m_goods));
    m_dragSprite->setPosition(LayoutPoint(m_homeRow));
    m_dragSprite->setVisible(false);
    bg2->addChild(m_dragSprite, 15);
}

bool BarbecueGoodsTopping::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(m_dragSprite, point, 1.0f);
    return true;
}

void BarbecueGoodsTopping::HideDragSprite()
{
    if (!m_dragSprite)
        return;
    // Hiding alone is not enough: the drag has moved the sprite, so its place and z order are put
    // back to the values from CreateGoodsInit.
    m_dragSprite->setVisible(false);
    m_dragSprite->setPosition(LayoutPoint(m_homeRow));
    m_dragSprite->setLocalZOrder(15);
}

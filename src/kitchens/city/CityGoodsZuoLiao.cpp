/*
 * Offers the condiments of map 6: each open kind gets a pile and a touch area, and a tap on one
 * puts a new item in the hand. Nothing is counted, so a pile does not run out. At most one item is
 * held; m_held and m_heldKind describe it and are set and cleared together.
 */
#include "kitchens/city/CityGoodsZuoLiao.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

constexpr engine::Vec2 kTouchAt[CityGoodsZuoLiao::kKinds] = {{940, 60}, {1048, 60}, {1165, 60}};

} // namespace

CityGoodsZuoLiao* CityGoodsZuoLiao::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsZuoLiao();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsZuoLiao::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // Called without a check of its own, since each kind is tested separately inside.
    CreateGoodsInit();
    return true;
}

void CityGoodsZuoLiao::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    for (int k = 0; k < kKinds; ++k) {
        const int goods = kFirstGoods + k;
        // Kinds open independently, so a locked one is skipped without shifting the others: k
        // still selects the layout row and touch position.
        if (!IsGoodsOpen(m_map, goods))
            continue;
        engine::Sprite* pile = FrameSprite::Create(engine::StringFormat("GameScene6/MovGoods/Goods_%d_pile.png", goods));
        pile->setPosition(LayoutPoint(GameLayerCity::kRowCondiment + k));
        top->addChild(pile, 2 + k);
        m_touch[size_t(k)] = engine::Sprite::create("GameScene6/GoodsTouch/t_peiliao.png");
        m_touch[size_t(k)]->setPosition(kTouchAt[k]);
        top->addChild(m_touch[size_t(k)], 2);
    }
}

engine::Sprite* CityGoodsZuoLiao::GetTouch(int kind) const
{
    return kind >= 0 && kind < kKinds ? m_touch[size_t(kind)] : nullptr;
}

bool CityGoodsZuoLiao::IfTouchGoodsPile(const engine::Vec2& point)
{
    for (int k = 0; k < kKinds; ++k) {
        if (!GameControl::IfRectTouch(m_touch[size_t(k)], point))
            continue;
        McAudio::playEffect(18);
        // Removes an item still held. Otherwise its pointer would be overwritten below and the
        // sprite would stay on the sheet.
        DeleteGoods();
        m_held = FrameSprite::Create(engine::StringFormat("GameScene6/MovGoods/Goods_%d.png", kFirstGoods + k));
        // The item starts from the same layout point as its pile.
        m_held->setPosition(LayoutPoint(GameLayerCity::kRowCondiment + k));
        Background("bg_top")->addChild(m_held, 2);
        m_heldKind = k;
        GameControl::ClickFoodTouch(m_held, point, 1.0f);
        return true;
    }
    return false;
}

// Serves both a finished item and the start of a new one, so it must also work with nothing held.
void CityGoodsZuoLiao::DeleteGoods()
{
    if (m_held)
        m_held->removeFromParent();
    m_held = nullptr;
    m_heldKind = -1;
}

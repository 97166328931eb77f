/*
 * Shows the leftover piles on the top sheet and lends out one item at a time. A touch on a pile
 * records its index and dresses a single shared drag sprite in that pile's picture. The layer
 * reads the index for the work-table kind and for the flight home, and either way of ending the
 * hold clears it.
 */
#include "kitchens/marshforest/MarshForestGoodsFoodLeft.h"

#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

// Filled with the goods number, not the pile index: pile 2 shows Goods_15_Pile.png.
constexpr const char* kPilePicture = "GameScene7/MovGoods/Goods_%d_Pile.png";

} // namespace

MarshForestGoodsFoodLeft* MarshForestGoodsFoodLeft::create(GameLayerMarshForest* layer)
{
    auto* goods = new MarshForestGoodsFoodLeft();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool MarshForestGoodsFoodLeft::init(GameLayerMarshForest* layer)
{
    if (!InitGoods(layer, GameLayerMarshForest::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

void MarshForestGoodsFoodLeft::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < kPiles; ++i) {
        // A closed pile keeps null in both arrays, so the indices of the others do not shift and
        // index i still means goods 13 + i.
        if (!IsGoodsOpen(m_map, kFirstGoods + i))
            continue;
        const engine::Vec2 at = LayoutPoint(GameLayerMarshForest::kRowLeftover + i);
        engine::Sprite* pile = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstGoods + i));
        pile->setPosition(at);
        top->addChild(pile, 2);
        m_piles[size_t(i)] = pile;
        engine::Sprite* touch = engine::Sprite::create("GameScene7/GoodsTouch/t_FoodLeft.png");
        touch->setPosition(at);
        top->addChild(touch, 2);
        m_touch[size_t(i)] = touch;
    }
    // One sprite serves all piles, since only one item is held at a time. The first pile's picture
    // is just a start value; each lift sets the right one.
    m_drag = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstGoods));
    m_drag->setName("HeldLeftover");
    m_drag->setVisible(false);
    top->addChild(m_drag, 2);
}

// Null for an index out of range as well as for a pile that was not open at creation.
engine::Sprite* MarshForestGoodsFoodLeft::GetPile(int pile) const
{
    return pile >= 0 && pile < kPiles ? m_piles[size_t(pile)] : nullptr;
}

engine::Sprite* MarshForestGoodsFoodLeft::GetTouch(int pile) const
{
    return pile >= 0 && pile < kPiles ? m_touch[size_t(pile)] : nullptr;
}

// Nothing is taken off the pile, as it has no count. The touch entry of a closed pile is null and
// goes to IfRectTouch as it is, so this loop relies on null counting as no hit.
bool MarshForestGoodsFoodLeft::IfTouchGoodsPile(const engine::Vec2& point)
{
    for (int i = 0; i < kPiles; ++i) {
        if (!GameControl::IfRectTouch(m_touch[size_t(i)], point))
            continue;
        m_heldPile = i;
        m_drag->setTexture(engine::StringFormat(kPilePicture, kFirstGoods + i));
        GameControl::ClickFoodTouch(m_drag, point, 1.0f);
        return true;
    }
    return false;
}

// Resetting the index to -1 also makes GetHeldKind answer -1, so the kind must be read before this
// runs.
void MarshForestGoodsFoodLeft::ForgetHeld()
{
    if (m_drag)
        m_drag->setVisible(false);
    m_heldPile = -1;
}

void MarshForestGoodsFoodLeft::RecoverGoodsState()
{
    ForgetHeld();
}

void MarshForestGoodsFoodLeft::DeleteGoods()
{
    ForgetHeld();
}

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerMarshForest;

// The three leftover piles of map 7 (goods 13 to 15): endless piles whose
// items can only go onto the work table, as kind 13 + pile, or back home.
class MarshForestGoodsFoodLeft : public KitchenGoodsLayer
{
public:
    static constexpr int kFirstGoods = 13;
    static constexpr int kPiles = 3;

    static MarshForestGoodsFoodLeft* create(GameLayerMarshForest* layer);
    bool init(GameLayerMarshForest* layer);

    void CreateGoodsInit();
    // Lifts an item of the first open pile under the point.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Both end the hold: the item was put down or came home.
    void RecoverGoodsState();
    void DeleteGoods();

    int GetHeldPile() const { return m_heldPile; }
    // The work-table kind of the held item, -1 when none is held.
    int GetHeldKind() const { return m_heldPile == -1 ? -1 : kFirstGoods + m_heldPile; }
    engine::Sprite* GetPile(int pile) const;
    engine::Sprite* GetTouch(int pile) const;
    engine::Sprite* GetDragSprite() const { return m_drag; }

protected:
    MarshForestGoodsFoodLeft() = default;

private:
    void ForgetHeld();

    GameLayerMarshForest* m_layer = nullptr;   // borrowed: our parent
    std::array<engine::Sprite*, kPiles> m_piles{};   // on the top sheet
    std::array<engine::Sprite*, kPiles> m_touch{};
    engine::Sprite* m_drag = nullptr;
    int m_heldPile = -1;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerVortex;

// The three vegetable piles of map 5 (goods 7, 8 and 9): endless and free.
// A vegetable taken is a moving copy on the top sheet that goes onto the
// board or into the pot, or flies back to its pile.
class VortexGoodsVeggie : public KitchenGoodsLayer
{
public:
    static constexpr int kFirstGoods = 7;
    static constexpr int kVeggies = 3;

    static VortexGoodsVeggie* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // A tap on an open pile lifts its vegetable (the layer then holds DragKind 7).
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held vegetable is gone (used or back home): nothing is held.
    void DeleteVeggie();

    // 0 to 2, -1 when none is held; the kind is 7 to 9.
    int GetHeldIndex() const { return m_held; }
    int GetHeldKind() const { return m_kind; }
    engine::Sprite* GetMoveSprite(int index) const;
    engine::Sprite* GetTouchSprite(int index) const;
    // One more than the highest open vegetable.
    int GetPlacesInUse() const { return m_places; }

protected:
    VortexGoodsVeggie() = default;

private:
    std::array<engine::Sprite*, kVeggies> m_touch{};   // on the top sheet; null while locked
    std::array<engine::Sprite*, kVeggies> m_move{};    // on the top sheet
    int m_places = 0;
    int m_held = -1;
    int m_kind = -1;
};

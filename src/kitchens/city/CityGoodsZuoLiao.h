#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerCity;

// The three condiment piles of map 6 (goods 12, 13, 14): a touch on a pile
// lifts one condiment (DragKind 12) for a plate; the piles never run out,
// and a condiment that reaches no plate is dropped where it lands.
class CityGoodsZuoLiao : public KitchenGoodsLayer
{
public:
    static constexpr int kKinds = 3;
    static constexpr int kFirstGoods = 12;

    static CityGoodsZuoLiao* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void CreateGoodsInit();
    // Lifts a condiment of the pile under the point.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // The held condiment is gone (on a plate, in the trash, or back at its pile).
    void DeleteGoods();

    int GetHeldKind() const { return m_heldKind; }
    engine::Sprite* GetHeld() const { return m_held; }
    engine::Sprite* GetTouch(int kind) const;

protected:
    CityGoodsZuoLiao() = default;

private:
    std::array<engine::Sprite*, kKinds> m_touch{};   // on the top sheet; null while locked
    engine::Sprite* m_held = nullptr;               // on the top sheet
    int m_heldKind = -1;
};

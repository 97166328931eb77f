#pragma once

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// A house topping that never runs out: its picture on the table, a hit box,
// and one hidden drag sprite that is lifted on a touch and dropped on a plate.
class BarbecueGoodsTopping : public KitchenGoodsLayer
{
public:
    void CreateGoodsInit();
    // Lifts the drag sprite when the touch hits the topping.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The layer hides the drag sprite on trash, on a drop and after a fly-back.
    void HideDragSprite();

    // Layout row of the topping's place, the fly-back home.
    int GetHomeRow() const { return m_homeRow; }
    engine::Sprite* GetDragSprite() const { return m_dragSprite; }
    bool IsOpen() const { return m_touch != nullptr; }

protected:
    BarbecueGoodsTopping(int goods, int homeRow, const engine::Vec2& touchAt)
        : m_goods(goods), m_homeRow(homeRow), m_touchAt(touchAt)
    {
    }
    bool InitTopping(KitchenLayer* kitchen);

private:
    int m_goods;
    int m_homeRow;
    engine::Vec2 m_touchAt;
    engine::Sprite* m_touch = nullptr;        // null while the goods is locked
    engine::Sprite* m_dragSprite = nullptr;   // child of bg_2
};

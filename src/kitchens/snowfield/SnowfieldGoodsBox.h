#pragma once

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// An endless box of a plate topping: the box itself is dragged onto a bowl
// and is back on its place at once when used.
class SnowfieldGoodsBox : public KitchenGoodsLayer
{
public:
    void CreateGoodsInit();
    // The box tilts and is lifted when the touch hits it.
    bool TouchMoveBox(const engine::Vec2& point);
    // Used: the box is back on its place, upright.
    void DeleteBox();

    int GetGoods() const { return m_goods; }
    int GetHomeRow() const { return m_homeRow; }
    engine::Sprite* GetBox() const { return m_box; }
    bool IsOpen() const { return m_touch != nullptr; }

protected:
    SnowfieldGoodsBox(int goods, int homeRow, const engine::Vec2& touchAt, float tilt)
        : m_goods(goods), m_homeRow(homeRow), m_touchAt(touchAt), m_tilt(tilt)
    {
    }
    bool InitBox(KitchenLayer* kitchen);

private:
    int m_goods;
    int m_homeRow;
    engine::Vec2 m_touchAt;
    float m_tilt;
    engine::Sprite* m_box = nullptr;     // on the back-top sprite
    engine::Sprite* m_touch = nullptr;   // null while the goods is locked
};

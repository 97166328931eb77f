#pragma once

#include "kitchens/snowfield/SnowfieldGoodsBox.h"

// The chocolate box (goods 15), dragged onto the bowls; it never runs out.
class SnowfieldGoodsQiaokeli : public SnowfieldGoodsBox
{
public:
    static constexpr int kGoods = 15;

    static SnowfieldGoodsQiaokeli* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen) { return InitBox(kitchen); }

    bool TouchMoveQiaokeli(const engine::Vec2& point) { return TouchMoveBox(point); }
    void DeleteQiaokeli() { DeleteBox(); }

protected:
    SnowfieldGoodsQiaokeli() : SnowfieldGoodsBox(kGoods, 178, engine::Vec2(508, 393), -18.0f) {}
};

#pragma once

#include "kitchens/snowfield/SnowfieldGoodsBox.h"

// The strawberry box (goods 14), dragged onto the bowls; it never runs out.
class SnowfieldGoodsCaomei : public SnowfieldGoodsBox
{
public:
    static constexpr int kGoods = 14;

    static SnowfieldGoodsCaomei* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen) { return InitBox(kitchen); }

    bool TouchMoveCaomei(const engine::Vec2& point) { return TouchMoveBox(point); }
    void DeleteCaomei() { DeleteBox(); }

protected:
    SnowfieldGoodsCaomei() : SnowfieldGoodsBox(kGoods, 177, engine::Vec2(384, 393), -36.0f) {}
};

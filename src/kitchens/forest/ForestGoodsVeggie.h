#pragma once

#include "kitchens/forest/ForestGoodsSource.h"

// The three vegetable boxes (goods 9, 10, 11) on the front counter: a
// vegetable is lifted from a box for a pot or a bread plate.
class ForestGoodsVeggie : public ForestGoodsSource
{
public:
    static constexpr int kFirstGoods = 9;
    static constexpr int kBoxes = 3;
    static constexpr int kFirstRow = 74;
    static ForestGoodsVeggie* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    // The held item went into a pot, onto a plate or into the trash.
    void DeleteVeggie() { DeleteHeld(); }

protected:
    ForestGoodsVeggie() = default;
};

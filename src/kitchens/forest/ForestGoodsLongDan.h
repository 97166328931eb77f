#pragma once

#include "kitchens/forest/ForestGoodsSource.h"

// The second ready dish (goods 14 served as food 2) on its stand: dragged
// straight from the stand to a customer.
class ForestGoodsLongDan : public ForestGoodsSource
{
public:
    static constexpr int kGoods = 14;
    static constexpr int kFoodId = 2;

    static ForestGoodsLongDan* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    // The held dish went to a customer or into the trash.
    void DeleteLongDan() { DeleteHeld(); }

protected:
    ForestGoodsLongDan() = default;
};

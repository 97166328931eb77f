#pragma once

#include "kitchens/forest/ForestGoodsSource.h"

// The first ready dish (goods 13 served as food 1) on its glowing stand:
// dragged straight from the stand to a customer.
class ForestGoodsFushi : public ForestGoodsSource
{
public:
    static constexpr int kGoods = 13;
    static constexpr int kFoodId = 1;

    static ForestGoodsFushi* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    // The held dish went to a customer or into the trash.
    void DeleteFushi() { DeleteHeld(); }

protected:
    ForestGoodsFushi() = default;
};

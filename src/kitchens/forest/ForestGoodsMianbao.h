#pragma once

#include "kitchens/forest/ForestGoodsSource.h"

// The bread basket (goods 12): bread for the bread plates.
class ForestGoodsMianbao : public ForestGoodsSource
{
public:
    static constexpr int kGoods = 12;
    static constexpr int kRow = 77;
    static ForestGoodsMianbao* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    // The held item went into a pot, onto a plate or into the trash.
    void DeleteMianbao() { DeleteHeld(); }

protected:
    ForestGoodsMianbao() = default;
};

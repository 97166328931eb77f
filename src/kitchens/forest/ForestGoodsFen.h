#pragma once

#include "kitchens/forest/ForestGoodsSource.h"

// The three powder jars (goods 6, 7, 8): the jar itself is carried to a pot
// and snaps back to its place once the powder is in.
class ForestGoodsFen : public ForestGoodsSource
{
public:
    static constexpr int kFirstGoods = 6;
    static constexpr int kJars = 3;
    static constexpr int kFirstRow = 71;
    static ForestGoodsFen* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    // The held item went into a pot, onto a plate or into the trash.
    void DeleteFen() { DeleteHeld(); }

protected:
    ForestGoodsFen() = default;
};

#pragma once

#include "kitchens/house/BarbecueGoodsTopping.h"

// The house red chili (goods 7), dropped on a plate that already has its main part.
class BarbecueGoodsRedChili : public BarbecueGoodsTopping
{
public:
    static constexpr int kGoods = 7;

    static BarbecueGoodsRedChili* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

protected:
    BarbecueGoodsRedChili();
};

#pragma once

#include "kitchens/house/BarbecueGoodsTopping.h"

// The house green (goods 8), dropped on a plate that already has its main part.
class BarbecueGoodsGreen : public BarbecueGoodsTopping
{
public:
    static constexpr int kGoods = 8;

    static BarbecueGoodsGreen* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

protected:
    BarbecueGoodsGreen();
};

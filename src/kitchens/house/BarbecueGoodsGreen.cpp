/*
 * Passes its goods number, 27 and a point to the topping base, whose InitTopping then does all the
 * set-up that init asks for.
 */
#include "kitchens/house/BarbecueGoodsGreen.h"

BarbecueGoodsGreen::BarbecueGoodsGreen() : BarbecueGoodsTopping(kGoods, 27, engine::Vec2(809, 57))
{
}

BarbecueGoodsGreen* BarbecueGoodsGreen::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsGreen();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsGreen::init(KitchenLayer* kitchen)
{
    return InitTopping(kitchen);
}

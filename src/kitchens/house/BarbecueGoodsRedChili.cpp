/*
 * Sets up the red chili as goods 7 with its layout row 26 and hit box position; touching, dragging
 * and hiding come from BarbecueGoodsTopping.
 */
#include "kitchens/house/BarbecueGoodsRedChili.h"

BarbecueGoodsRedChili::BarbecueGoodsRedChili() : BarbecueGoodsTopping(kGoods, 26, engine::Vec2(695, 57))
{
}

BarbecueGoodsRedChili* BarbecueGoodsRedChili::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsRedChili();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsRedChili::init(KitchenLayer* kitchen)
{
    return InitTopping(kitchen);
}

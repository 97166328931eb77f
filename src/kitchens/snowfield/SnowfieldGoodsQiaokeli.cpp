/*
 * Allocates the chocolate box, initialises it and hands it over autoreleased, or returns null when
 * init fails.
 */
#include "kitchens/snowfield/SnowfieldGoodsQiaokeli.h"

SnowfieldGoodsQiaokeli* SnowfieldGoodsQiaokeli::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsQiaokeli();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

/*
 * Creates the box in two steps: a failed init frees it and yields null.
 */
#include "kitchens/snowfield/SnowfieldGoodsCaomei.h"

SnowfieldGoodsCaomei* SnowfieldGoodsCaomei::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsCaomei();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

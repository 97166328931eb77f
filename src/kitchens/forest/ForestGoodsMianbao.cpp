/*
 * Describes the bread basket as a single source for the base class to build.
 */
#include "kitchens/forest/ForestGoodsMianbao.h"

ForestGoodsMianbao* ForestGoodsMianbao::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsMianbao();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsMianbao::init(KitchenLayer* kitchen)
{
    // kRow serves both as the layout position and as the row in the look, so the two stay
    // together.
    return InitSource(kitchen, {{kGoods, PilePicture(kGoods), "bg_2", 2, LayoutPoint(kRow), "GameScene2/GoodsTouch/t_mianbao.png",
                                 engine::Vec2(75, 220), "GameScene2/MovGoods/Move_12.png", kRow, 15}});
}

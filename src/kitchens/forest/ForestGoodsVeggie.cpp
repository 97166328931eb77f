/*
 * Describes the three vegetable boxes as looks and leaves building, touch and drag to
 * ForestGoodsSource.
 */
#include "kitchens/forest/ForestGoodsVeggie.h"

#include <string>

#include "engine/StringUtils.h"

namespace {

const engine::Vec2 kTouchAt[ForestGoodsVeggie::kBoxes] = {{460, 48}, {654, 48}, {842, 48}};

std::string DragPicture(int goods)
{
    return engine::StringFormat("GameScene2/MovGoods/Veggie/Veggie_%d.png", goods);
}

} // namespace

ForestGoodsVeggie* ForestGoodsVeggie::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsVeggie();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsVeggie::init(KitchenLayer* kitchen)
{
    std::vector<ForestSourceLook> looks;
    for (int i = 0; i < kBoxes; ++i) {
        const int goods = kFirstGoods + i;
        // For i = 1 this is goods 10 at row 75, with its hit box at (654, 48). The box stands at
        // the same row its vegetable returns to, and stays put because a separate picture is
        // dragged.
        looks.push_back({goods, PilePicture(goods), "bg_1", 2, LayoutPoint(kFirstRow + i), "GameScene2/GoodsTouch/t_veggie.png",
                         kTouchAt[i], DragPicture(goods), kFirstRow + i, 15});
    }
    return InitSource(kitchen, looks);
}

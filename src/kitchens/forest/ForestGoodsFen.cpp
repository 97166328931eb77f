/*
 * Describes the powder jars to the shared source class as one table of looks and lets InitSource
 * build them all.
 */
#include "kitchens/forest/ForestGoodsFen.h"

namespace {

// In jar order, like the loop below: goods 6, 7, then 8.
const engine::Vec2 kTouchAt[ForestGoodsFen::kJars] = {{1057, 172}, {1183, 229}, {1047, 277}};

} // namespace

ForestGoodsFen* ForestGoodsFen::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsFen();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsFen::init(KitchenLayer* kitchen)
{
    std::vector<ForestSourceLook> looks;
    // Jar 2, for example, is goods 8 on layout row 73, with 15 - 2 = 13.
    for (int i = 0; i < kJars; ++i) {
        const int goods = kFirstGoods + i;
        looks.push_back({goods, PilePicture(goods), "bg_top", 15 - i, LayoutPoint(kFirstRow + i), "GameScene2/GoodsTouch/t_fen.png",
                         kTouchAt[i], "", kFirstRow + i, 15 - i});
    }
    return InitSource(kitchen, looks);
}

/*
 * Describes one ready dish and its stand to the shared source class, and leaves the building to
 * InitSource.
 */
#include "kitchens/forest/ForestGoodsLongDan.h"

ForestGoodsLongDan* ForestGoodsLongDan::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsLongDan();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsLongDan::init(KitchenLayer* kitchen)
{
    // The dish and its stand use fixed points here, while the row number 81 is passed on inside
    // the look.
    const ForestSourceLook look{kGoods, PilePicture(kGoods), "", 2, engine::Vec2(106, 225), "GameScene2/GoodsTouch/t_longdan.png",
                                engine::Vec2(1189, 583), "GameScene2/MovGoods/Move_14.png", 81, 15};
    return InitSource(kitchen, {look}, "GameScene2/BackGround/bg_long.png", engine::Vec2(1175, 487));
}

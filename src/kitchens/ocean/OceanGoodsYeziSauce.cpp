/*
 * Sets up the coconut and the sauce as two separate OceanSource objects from one small table.
 * After that the header's inline methods pass touches straight to them.
 */
#include "kitchens/ocean/OceanGoodsYeziSauce.h"

#include "engine/StringUtils.h"
#include "engine/Sprite.h"
#include "kitchens/ocean/GameLayerOcean.h"

namespace {

constexpr int kMap = 3;
constexpr int kCoconutRow = 122;
constexpr int kSauceRow = 123;

} // namespace

OceanGoodsYeziSauce* OceanGoodsYeziSauce::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsYeziSauce();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsYeziSauce::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    CreateGoodsInit();
    return true;
}

void OceanGoodsYeziSauce::CreateGoodsInit()
{
    // Ties each goods number to its layout row, its touch point and the member to build.
    struct Place { int goods; int row; engine::Vec2 touchAt; OceanSource* source; };
    const Place kPlaces[] = {{kCoconut, kCoconutRow, {1011, 163}, &m_coconut},
                             {kSauce, kSauceRow, {992, 307}, &m_sauce}};
    for (const Place& place : kPlaces) {
        // Each goods is tested by itself, so the sauce can be open while the coconut is still
        // locked.
        if (!IsGoodsOpen(m_map, place.goods))
            continue;
        const engine::Vec2 at = LayoutPoint(place.row);
        // The goods number picks the pictures: 11 gives Goods_11_pile.png and Move_Good_11.png.
        // The pile and the moving picture share one layout point, while the touch area has its
        // own.
        place.source->Build(Background(GameLayerOcean::kCounter),
                            engine::StringFormat("GameScene3/MovGoods/Goods_%d_pile.png", place.goods), at,
                            Background(GameLayerOcean::kForeground), "GameScene3/GoodsTouch/t_sauce.png",
                            place.touchAt, 6, engine::StringFormat("GameScene3/MovGoods/Move_Good_%d.png", place.goods),
                            at);
        place.source->touch->setName(place.goods == kCoconut ? "Coconut" : "Sauce");
    }
}

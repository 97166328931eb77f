/*
 * Sets up the wheat shelf when its goods is open and hides the shelf's node when it is locked.
 * Touches go from the header straight to the OceanSource that is built here.
 */
#include "kitchens/ocean/OceanGoodsWheat.h"

#include "engine/Sprite.h"
#include "kitchens/ocean/GameLayerOcean.h"

namespace {

constexpr int kMap = 3;
constexpr int kWheatRow = 124;

} // namespace

OceanGoodsWheat* OceanGoodsWheat::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsWheat();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsWheat::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    CreateGoodsInit();
    return true;
}

void OceanGoodsWheat::CreateGoodsInit()
{
    engine::Node* shelf = Background(GameLayerOcean::kShelf);
    if (!IsGoodsOpen(m_map, kGoods)) {
        // Background can answer with this layer itself. Hiding that would hide the whole goods
        // layer, so only a separate shelf node is hidden.
        if (shelf != this)
            shelf->setVisible(false);
        return;
    }
    m_wheat.Build(shelf, "GameScene3/MovGoods/Goods_14_pile.png", engine::Vec2(826, 603),
                  Background(GameLayerOcean::kForeground), "GameScene3/GoodsTouch/t_xiaomai.png",
                  engine::Vec2(1199, 598), 2, "GameScene3/MovGoods/Move_Good_14.png", LayoutPoint(kWheatRow));
    // The name can be set only after Build, which provides the touch sprite.
    m_wheat.touch->setName("Wheat");
}

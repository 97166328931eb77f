#pragma once

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/ocean/OceanSource.h"

class GameLayerOcean;

// The wheat shelf (goods 14): an endless source of wheat, served as it
// comes (dish 1). A locked shelf is not drawn at all.
class OceanGoodsWheat : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 14;

    static OceanGoodsWheat* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    bool IfTouchWheat(const engine::Vec2& point) { return m_wheat.Touch(point); }
    const OceanSource& GetWheat() const { return m_wheat; }

protected:
    OceanGoodsWheat() = default;

private:
    OceanSource m_wheat;
};

#pragma once

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/ocean/OceanSource.h"

class GameLayerOcean;

// The coconut basket (goods 11) and the sauce pot (goods 12): endless
// sources of a coconut and a sauce for the plates.
class OceanGoodsYeziSauce : public KitchenGoodsLayer
{
public:
    static constexpr int kCoconut = 11;
    static constexpr int kSauce = 12;

    static OceanGoodsYeziSauce* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    bool IfTouchYezi(const engine::Vec2& point) { return m_coconut.Touch(point); }
    bool IfTouchSauce(const engine::Vec2& point) { return m_sauce.Touch(point); }

    const OceanSource& GetCoconut() const { return m_coconut; }
    const OceanSource& GetSauce() const { return m_sauce; }

protected:
    OceanGoodsYeziSauce() = default;

private:
    OceanSource m_coconut;
    OceanSource m_sauce;
};

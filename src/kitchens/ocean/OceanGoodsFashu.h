#pragma once

#include "kitchens/KitchenGoodsLayer.h"

class GameLayerOcean;
class KitchenChargeStock;

// The ocean's magic shelf: flame charges (goods 5) and frost charges
// (goods 6), up to five of each, refilling one per MakeTime seconds. A
// charge thrown at a customer is a fireball or a freeze; on a plate or a
// drink it turns the food hot or iced.
class OceanGoodsFashu : public KitchenGoodsLayer
{
public:
    static constexpr int kFlame = 5;
    static constexpr int kFrost = 6;
    // The first flame of the flame tutorial comes after this long.
    static constexpr float kFastFirstFlame = 1.0f;

    static OceanGoodsFashu* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    bool TouchFlameMove(const engine::Vec2& point);
    bool TouchFrozenMove(const engine::Vec2& point);
    // The held charge came home unused.
    void ChangeBreakFlame();
    void ChangeBreakFrozen();
    // The held charge is used up.
    void DeleteFlame();
    void DeleteFrozen();

    // Null while the goods is locked.
    KitchenChargeStock* GetFlames() const { return m_flames; }
    KitchenChargeStock* GetFrosts() const { return m_frosts; }
    // The node that moves with the finger, null while locked.
    engine::Node* GetFlameAct() const;
    engine::Node* GetFrozenAct() const;

protected:
    OceanGoodsFashu() = default;

private:
    KitchenChargeStock* CreateStock(int goods, float firstWait);

    bool m_fastFirstFlame = false;
    KitchenChargeStock* m_flames = nullptr;   // our children
    KitchenChargeStock* m_frosts = nullptr;
};

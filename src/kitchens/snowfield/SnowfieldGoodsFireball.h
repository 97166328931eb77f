#pragma once

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
}

class KitchenChargeStock;

// The fireballs (goods 2): up to five charges that refill one at a time,
// every "MakeTime" seconds. A fireball lights an oven holding a raw pie and
// scares the merchant away; thrown at a customer it is a fireball there.
class SnowfieldGoodsFireball : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 2;
    static constexpr const char* kActFile = "GameAct/Communal/FireballAct.csb";

    static SnowfieldGoodsFireball* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    // The highest charge is picked up when the touch hits the shelf.
    bool TouchFlameMove(const engine::Vec2& point);
    // After a fly-back the charge is on its place again.
    void ChangeBreakFlame();
    // The held charge was used: its place empties and the refill starts.
    void DeleteFlame();
    void RunProTimeFlame();
    void PlayeFlameAct(bool show);

    // Null while the fireballs are locked.
    KitchenChargeStock* GetStock() const { return m_stock; }
    int GetHeldCharge() const;
    // What the finger carries, and where the held charge goes home.
    engine::Node* GetFlameNode() const;
    engine::Vec2 HomeOfHeld() const;

protected:
    SnowfieldGoodsFireball() = default;

private:
    KitchenChargeStock* m_stock = nullptr;   // our child; its pictures are on the back-top sprite
};

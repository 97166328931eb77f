#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The house bottles (goods 2): up to three, each sliding in to its place,
// filled by a seasoning tap (drinks 13 to 15) and served to a customer by hand.
// A served or trashed bottle slides in empty again.
class BarbecueGoodsDrink : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 2;
    static constexpr int kPlaceMax = 3;
    // Bottle state: sliding in, ready and empty, then filled with dust 0, 1, 2.
    enum { kSliding = 0, kReady = 1, kFilled = 2 };

    static BarbecueGoodsDrink* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void CreateGoodsInit();
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // Fills the first ready bottle with dust 0 to 2; false when none is ready.
    bool ClickPingzi(int dust);
    // A dust over a bottle: the ready bottle under the point lights up, and
    // with drop takes the dust; false when no ready bottle is there.
    bool TouchPingzi(const engine::Vec2& point, bool drop, int dust);
    // The held bottle was served or trashed; nothing when no bottle is held.
    void DeleteDrink();
    // The held bottle has flown back to its place: nothing is held any more.
    void ReleaseBottle() { m_moveDrink = -1; }
    void MovePingziPostInit(int bottle);
    void RunPingziColourAct(int bottle);

    int GetNum() const { return m_num; }
    int GetBottleState(int bottle) const;
    // 13, 14 or 15 for a filled bottle, else -1.
    int GetBottleDish(int bottle) const;
    engine::Sprite* GetBottleSprite(int bottle) const;
    int GetHeldBottle() const { return m_moveDrink; }
    // The held bottle's drink, -1 when none is held or it is empty.
    int GetMoveFoodID() const;

protected:
    BarbecueGoodsDrink() = default;

private:
    struct Bottle
    {
        int state = kSliding;
        int dish = -1;
        engine::Sprite* bottle = nullptr;   // child of bg_2
        engine::Sprite* water = nullptr;    // child of bottle
        engine::Sprite* touch = nullptr;    // child of bg_2
        engine::Sprite* touch2 = nullptr;   // child of bg_2
    };

    bool ValidBottle(int bottle) const { return bottle >= 0 && bottle < m_num; }
    // A ready bottle takes dust d: its drink, its colour and a splash.
    void FillBottle(int bottle, int dust);

    std::array<Bottle, kPlaceMax> m_bottles{};
    int m_num = 0;
    int m_moveDrink = -1;
};

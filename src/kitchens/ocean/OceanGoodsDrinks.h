#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerOcean;

// The drinks machine (goods 8): up to three cups, each poured by itself in
// MakeTime seconds. A full cup is served plain (dish 2) or first made hot
// (3) by a flame or iced (4) by a frost; a cup served or thrown away pours
// again at once.
class OceanGoodsDrinks : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 8;
    static constexpr int kCups = 3;
    // The cup's state; 2 to 4 are also its dish.
    enum CupState { kEmpty = 0, kPouring = 1, kPlain = 2, kHot = 3, kIced = 4 };
    // The machine starts pouring once serving starts.
    static constexpr float kFirstPourDelay = 3.5f;
    // The first cup of the flame tutorial pours this fast.
    static constexpr float kFastFirstPour = 3.0f;

    static OceanGoodsDrinks* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    bool IfTouchDrink(const engine::Vec2& point);
    bool IfTouchFashuDrink(const engine::Vec2& point, bool drop, int magic);
    // The picked cup's dish when it is full, else 0.
    int GetMoveNeedID() const;
    void DeleteDrink();
    void RunDrinkAct();
    void PlayDrinkAct(int cup, bool show);
    void RunDrinkEndOk(int cup);
    // The picked cup flew home.
    void ReleasePicked() { m_picked = -1; }

    int GetNum() const { return m_num; }
    int GetPicked() const { return m_picked; }
    int GetCupState(int cup) const;
    engine::Sprite* GetCup(int cup) const;
    engine::Sprite* GetOverlay(int cup) const;
    static engine::Vec2 CupPoint(int cup);

protected:
    OceanGoodsDrinks() = default;

private:
    bool ValidCup(int cup) const { return cup >= 0 && cup < m_num; }

    std::array<engine::Sprite*, kCups> m_touch{};      // on the foreground
    std::array<engine::Sprite*, kCups> m_overlay{};    // on the cups
    std::array<engine::Node*, kCups> m_pourAct{};      // on the foreground
    std::array<int, kCups> m_state{};
    bool m_fastFirstPour = false;
    int m_picked = -1;
    std::array<engine::Sprite*, kCups> m_cups{};       // on the foreground
    int m_num = 0;
};

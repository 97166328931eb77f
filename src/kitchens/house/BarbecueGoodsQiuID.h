#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// Three numbered balls that never run out: one dropped on a plate sends its
// dish to that seat of the belt. They exist once level 2 of the map is open.
class BarbecueGoodsQiuID : public KitchenGoodsLayer
{
public:
    static constexpr int kBallCount = 3;

    static BarbecueGoodsQiuID* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    bool IfTouchGoodsMain(const engine::Vec2& point);
    // Hides the held ball: the layer calls it on a drop and after a fly-back.
    void ReleaseBall();

    bool HasBalls() const { return m_moveSprite != nullptr; }
    int GetHeldBall() const { return m_moveBall; }
    engine::Sprite* GetHeldBallSprite() const { return m_moveSprite; }
    // Layout row of a ball's place, the fly-back home.
    static int HomeRow(int ball) { return 31 + ball; }

protected:
    BarbecueGoodsQiuID() = default;

private:
    std::array<engine::Sprite*, kBallCount> m_touch{};   // children of bg_2
    engine::Sprite* m_moveSprite = nullptr;              // child of bg_2, hidden until lifted
    int m_moveBall = -1;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The three powder piles (goods 16, 17, 18), free and endless: a tap pours
// that powder into the bottle on the table.
class SnowfieldGoodsFen : public KitchenGoodsLayer
{
public:
    static constexpr int kPowders = 3;
    static constexpr int kFirstGoods = 16;

    static SnowfieldGoodsFen* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    // A tap on a pile; never a drag, so the kitchen goes on testing.
    bool TouchMoveFen(const engine::Vec2& point);

    bool IsTeachGuard() const { return m_teachGuard; }
    int GetTeachPowder() const { return m_teachPowder; }
    engine::Sprite* GetPileTouch(int powder) const;

protected:
    SnowfieldGoodsFen() = default;

private:
    int m_selected = -1;
    std::array<engine::Sprite*, kPowders> m_piles{};   // on the back-top sprite
    std::array<engine::Sprite*, kPowders> m_touch{};   // null while that powder is locked
    bool m_teachGuard = false;
    int m_teachPowder = 0;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The house seasoning (goods 9, 10, 11): a tap on a dust fills the first
// ready bottle with it. Dusts are never held.
class BarbecueGoodsDust : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 9;
    static constexpr int kDustMax = 3;

    static BarbecueGoodsDust* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    // Dusts are shown in order up to the first locked one.
    void CreateGoodsInit();
    // Always false: a tap acts at once.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    void InitDustState();

    // Number of dusts shown.
    int GetDustCount() const;
    int GetDustKind() const { return m_dustKind; }
    engine::Sprite* GetDustSprite(int dust) const;

protected:
    BarbecueGoodsDust() = default;

private:
    std::array<engine::Sprite*, kDustMax> m_dust{};    // children of bg_2, null from the first locked
    std::array<engine::Sprite*, kDustMax> m_touch{};
    int m_dustKind = -1;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// Four bins of bought goods: cheese (4), apple (5), blueberry (6) and pumpkin
// (7). A bin starts full at its "Num", loses the top item per use and gains
// one per purchase from the merchant. Items are dragged onto the crust.
class SnowfieldGoodsCheeseFruits : public KitchenGoodsLayer
{
public:
    static constexpr int kBins = 4;
    static constexpr int kSlots = 6;
    static constexpr int kFirstGoods = 4;

    static SnowfieldGoodsCheeseFruits* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    bool TouchMoveFruits(const engine::Vec2& point);
    // Home point and scale of the held item.
    engine::Vec2 GetMoveCFruits() const;
    float GetMoveCFruitsScale() const;
    void BreakPostInitFruits();
    void DeleteCFruits();
    // One item into the bin of goods (4..7); false when it is full or locked.
    bool AddFruitsNum(int goods);

    // The tutorial's order: the only bin that reacts, -1 any.
    void SetTeachBin(int bin) { m_teachBin = bin; }
    void ReleaseTeachOrder() { m_teachBin = -1; }
    int GetTeachBin() const { return m_teachBin; }
    bool IsTeachGuard() const { return m_teachGuard; }

    int GetStock(int bin) const;
    int GetNum(int bin) const;
    int GetHeldBin() const { return m_heldBin; }
    int GetHeldGoods() const { return kFirstGoods + m_heldBin; }
    bool IsHolding() const { return m_moving != nullptr; }
    engine::Sprite* GetMoving() const { return m_moving; }
    engine::Sprite* GetItem(int bin, int slot) const;
    engine::Sprite* GetBinTouch(int bin) const;
    static engine::Vec2 SlotPoint(int bin, int slot);

protected:
    SnowfieldGoodsCheeseFruits() = default;

private:
    bool ValidBin(int bin) const { return bin >= 0 && bin < kBins; }

    std::array<int, kBins> m_stock{};
    std::array<int, kBins> m_num{};
    bool m_teachGuard = false;
    int m_teachBin = 0;
    std::array<engine::Sprite*, kBins> m_touch{};                          // on the back-top sprite
    std::array<std::array<engine::Sprite*, kSlots>, kBins> m_items{};      // on the table-money board
    int m_heldBin = 0;
    int m_heldSlot = 0;
    engine::Sprite* m_moving = nullptr;                                    // on the back-top sprite
};

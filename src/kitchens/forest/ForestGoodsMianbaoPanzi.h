#pragma once

#include <array>
#include <vector>

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/forest/ForestRecipeTable.h"

namespace engine {
class Sprite;
}

// The bread plates of the forest (goods 2): bread and vegetables laid on a
// plate make one of the eight bread dishes, and the plate itself is carried
// to a customer.
class ForestGoodsMianbaoPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kMap = 2;
    static constexpr int kGoods = 2;
    static constexpr int kBreadGoods = 12;
    static constexpr int kPlateMax = 2;
    static constexpr int kFirstDish = 3;
    static constexpr int kLastDish = 10;
    static constexpr int kFirstRow = 78;
    // Slots of a plate: the bread, then vegetables 9, 10 and 11.
    enum { kSlotBread = 0, kSlots = 4 };
    using Slots = std::array<int, kSlots>;

    static ForestGoodsMianbaoPanzi* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void ReadNeedIDFunc();
    void CreateGoodsInit();
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // Bread or a vegetable (goods 9 to 12) over a plate; with drop the plate takes it.
    bool TouchMbPanziMaterials(const engine::Vec2& point, bool drop, int goods);
    // The dish the plate's content makes now; kept when it makes none.
    void SetMianbaoNeedID(int plate);
    // The held plate was served or thrown away: empty at home again.
    void DeleteMbPanzi();
    // The held plate flew home with what lies on it.
    void ReleasePlate() { m_heldPlate = -1; }

    // The slot a goods fills, -1 for goods a plate does not take.
    static int SlotOfGoods(int goods);

    int GetNum() const { return m_num; }
    int GetHeldPlate() const { return m_heldPlate; }
    int GetDishId(int plate) const;
    const Slots& GetSlots(int plate) const;
    engine::Sprite* GetPlate(int plate) const;
    engine::Sprite* GetTouch(int plate) const;

protected:
    ForestGoodsMianbaoPanzi() = default;

private:
    struct Plate
    {
        int dish = -1;
        Slots slots{{-1, -1, -1, -1}};
        engine::Sprite* plate = nullptr;   // on bg_top
        engine::Sprite* touch = nullptr;   // on bg_top
    };
    bool Valid(int plate) const { return plate >= 0 && plate < m_num; }

    std::vector<ForestRecipeTable::Row> m_recipes;
    std::array<Plate, kPlateMax> m_plates{};
    int m_num = 0;
    int m_heldPlate = -1;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The snowfield bowls (goods 0): a tap sets out an empty bowl on every free
// place; pie slices (goods 9, 10, 11, three at most), strawberry (14) and
// chocolate (15) are dropped in, and the content is looked up in the map's
// recipe file ("F_4_NeedFood.csv" rows 8 to 71) for the dish it serves.
class SnowfieldGoodsPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 0;
    static constexpr int kPlateMax = 4;
    static constexpr int kFirstDish = 8;
    static constexpr int kLastDish = 71;
    static constexpr int kDishRows = kLastDish - kFirstDish + 1;
    // Parts of a bowl: strawberry, chocolate, then up to three slices in order.
    enum { kPartStrawberry = 0, kPartChocolate = 1, kPartFirstSlice = 2, kParts = 5 };

    static SnowfieldGoodsPanzi* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    bool TouchPanziCreate(const engine::Vec2& point);
    void AddPanziTable(int plate);
    bool TouchMovePanzi(const engine::Vec2& point);
    // A slice, strawberry or chocolate over a bowl; dropped, the bowl takes it.
    bool IfTouchPanzi(const engine::Vec2& point, bool drop, int goods);
    void AddPanziFood(int plate, int goods);
    // The held bowl was served or thrown away.
    void DeletePanzi();
    // After a fly-back the bowl is on its place again.
    void ReleasePlate() { m_current = -1; }

    // The dish of a content: (slices of 9, 10, 11, 14 or 0, 15 or 0); -1 for none.
    int DishOfContent(const std::array<int, 5>& content) const;
    static float PlateScale(int plate);

    int GetNum() const { return m_num; }
    int GetCurrentPlate() const { return m_current; }
    int GetDish(int plate) const;
    int GetPart(int plate, int part) const;
    bool IsPresent(int plate) const;
    bool IsBeingCreated(int plate) const;
    engine::Sprite* GetBowl(int plate) const;
    engine::Sprite* GetTouch(int plate) const;

protected:
    SnowfieldGoodsPanzi() = default;

private:
    bool Valid(int plate) const { return plate >= 0 && plate < kPlateMax; }
    // While tutorial 12 runs only the first bowl takes food.
    int PlatesTakingFood() const;
    void ReadDishTable();
    void PlaceSlices(int plate);

    int m_current = -1;
    std::array<int, kPlateMax> m_dish{{-1, -1, -1, -1}};
    std::array<std::array<int, kParts>, kPlateMax> m_parts{};
    std::array<engine::Sprite*, kPlateMax> m_bowl{};                       // on the back-top sprite
    std::array<std::array<engine::Sprite*, kParts>, kPlateMax> m_partSprite{};   // on the bowl
    std::array<std::array<int, kParts>, kDishRows> m_dishTable{};
    std::array<bool, kPlateMax> m_present{};
    std::array<bool, kPlateMax> m_creating{};
    std::array<engine::Sprite*, kPlateMax> m_touch{};        // drops and drags
    std::array<engine::Sprite*, kPlateMax> m_createTouch{};  // the tap that sets bowls out
    int m_num = 0;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerCity;

// The plates of map 6 (goods 0). A tap on the pile lays out the empty plates
// the station has ("Num"); each plate takes one main (a roasted apple 11, a
// dough ball 15 or a chocolate 16), then one magic (fire 4, ice 5, thunder 6)
// and one of each condiment (12, 13, 14). Its dish is the row of
// "F_6_NeedFood.csv" that matches main x magic and the condiments; without a
// magic it is no dish (-1) and no customer takes it.
class CityGoodsPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 0;
    static constexpr int kPlates = 4;
    static constexpr int kSlots = 5;
    static constexpr int kFirstDish = 2;
    static constexpr int kLastDish = 64;
    static constexpr const char* kDishFile = "Data/Level_6_City/Vortex_Level/F_6_NeedFood.csv";

    static CityGoodsPanzi* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void ReadDataFoodID();
    void CreateGoodsInit();
    void CreateTablePanzi();
    // A tap on the pile lays out the missing plates; true for any hit.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts the plate under the point (DragKind 0), finished or not.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held item with that code over a plate: drop false enlarges the
    // plate that would take it; drop true puts it there (true when it did).
    bool IfTouchPanzi(const engine::Vec2& point, bool drop, int itemCode);
    // The selected plate flew back: its own z again.
    void InitTableState();
    // The selected plate was served or thrown away.
    void DeleteGoods();
    void AddFoodPanziSprite(int plate, int content);
    void SetMoveFoodID(int plate);

    // The dish of a main, a magic and the condiment flags; -1 when no row fits.
    int DishOf(int main, int magic, const std::array<bool, 3>& condiments) const;

    int GetNum() const { return m_num; }
    int GetSelected() const { return m_selected; }
    bool IsPresent(int plate) const;
    engine::Sprite* GetPlate(int plate) const;
    engine::Sprite* GetTouch(int plate) const;
    engine::Sprite* GetSlotPicture(int plate, int slot) const;
    int GetDishId(int plate) const;
    int GetSlot(int plate, int slot) const;
    int GetMain(int plate) const;
    static float BaseScale(int plate);
    static int PlateZ(int plate) { return 15 - plate; }
    // Only plate 0 takes the first item (the first tutorial is pending).
    bool IsOnePlate() const { return m_onePlate; }
    engine::Sprite* GetPileTouch() const { return m_pileTouch; }

protected:
    CityGoodsPanzi() = default;

private:
    struct Plate
    {
        bool present = false;
        engine::Sprite* node = nullptr;    // on the top sheet
        engine::Sprite* touch = nullptr;   // on the top sheet; null beyond Num
        int main = -1;
        std::array<int, kSlots> slots{-1, -1, -1, -1, -1};
        std::array<engine::Sprite*, kSlots> pictures{};   // children of node
        int dishId = -1;
    };

    bool ValidPlate(int plate) const { return plate >= 0 && plate < kPlates; }
    // The slot an item code fills and what it stores there; false for a code
    // no plate takes.
    static bool SlotOfCode(int code, int& slot, int& content);
    // The magic's picture after its burst, and the main taking its colour.
    void ShowMagicOnMain(int plate, int magic);

    std::array<Plate, kPlates> m_plates{};
    // Rows 2 to 64: base code and the three condiment cells (-1 for 0).
    std::array<std::array<int, 4>, kLastDish + 1> m_dishes{};
    engine::Sprite* m_pileTouch = nullptr;   // null while the plates are locked
    int m_num = 0;
    int m_selected = -1;
    bool m_onePlate = false;
};

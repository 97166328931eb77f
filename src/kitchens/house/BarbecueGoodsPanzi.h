#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The house plates (goods 0): empty plates from the pile, up to four places.
// A plate takes one main part (4 or 5 from the grill, 6 fries) by a tap at
// that station, the toppings 7 and 8 by drag and drop, and a numbered ball
// that sends its dish to one seat of the belt.
class BarbecueGoodsPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 0;
    static constexpr int kPlaceMax = 4;
    // Material places of a plate.
    enum { kPlaceMain, kPlaceRedChili, kPlaceGreen, kMaterialPlaces };

    static BarbecueGoodsPanzi* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void CreateGoodsInit();
    bool IfTouchGoodsPile(const engine::Vec2& point);
    void CreateHamburgMain();
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // A topping over a plate: highlight, and with drop the plate takes it.
    bool PanziTouch(const engine::Vec2& point, bool drop, int material);
    void PanziAddMaterial(int plate, int material);
    // A main part (4, 5, 6) onto the first plate in use without one; the plate
    // that took it, or -1 when none could.
    int PanziClickMainFood(int main);
    // A ball (0 to 2) over a plate: highlight, and with drop the plate is tagged.
    bool PanziTouchTag(const engine::Vec2& point, bool drop, int ball);
    // Empties the held plate's place; nothing when no plate is held.
    void DeleteHamburg();
    // The held plate has flown back to its place: nothing is held any more.
    void ReleasePlate() { m_movePlate = -1; }

    // The dish of a main part (4, 5, 6) with its toppings; -1 for any other main.
    static int DishFor(int main, bool redChili, bool green);
    // Base scale of a plate place: the back places are smaller.
    static float PlateScale(int plate);
    // A dish's ball tag bobs for ever, on the plate and on the belt alike.
    static void BobTag(engine::Node* tag);

    // Places shown; the rest carry the unlock picture.
    int GetNum() const { return m_num; }
    bool IsPlateInUse(int plate) const;
    // Material in a place of a plate, -1 empty or outside.
    int GetPlateMaterial(int plate, int place) const;
    int GetPlateDish(int plate) const;
    int GetPlateBall(int plate) const;
    engine::Sprite* GetPlateSprite(int plate) const;
    // The first plate in use whose main place is empty, -1 none: where the
    // grill and the fries put their parts.
    int FirstPlateWithoutMain() const;
    int GetHeldPlate() const { return m_movePlate; }
    bool HasPile() const { return m_pileTouch != nullptr; }

protected:
    BarbecueGoodsPanzi() = default;

private:
    struct Plate
    {
        bool inUse = false;
        int dish = -1;
        int ball = -1;
        std::array<int, kMaterialPlaces> material{{-1, -1, -1}};
        engine::Sprite* plate = nullptr;   // child of bg_2
        engine::Sprite* touch = nullptr;   // child of bg_2
        engine::Sprite* bun = nullptr;     // child of plate
    };

    // The plate a point falls on, for a drop that needs the given free place.
    int PlateUnder(const engine::Vec2& point, float lower, int place, bool needMain, bool needNoBall) const;
    void Highlight(int plate);
    bool ValidPlate(int plate) const { return plate >= 0 && plate < kPlaceMax; }

    std::array<Plate, kPlaceMax> m_plates{};
    engine::Sprite* m_pileTouch = nullptr;   // null while goods 0 is locked
    int m_num = 0;
    int m_movePlate = -1;
};

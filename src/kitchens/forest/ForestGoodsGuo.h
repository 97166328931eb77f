#pragma once

#include <array>
#include <string>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}

// The soup station of the forest (goods 1): a row of pots and the fire. An
// empty pot takes one powder and one to three vegetables; the fire dropped on
// it cooks it for "MakeTime"; the cooked soup is lifted on its dish and
// poured into a bowl on a customer's table, and spoils after "BadTime" when
// left in the pot. The fire is also thrown at customers.
class ForestGoodsGuo : public KitchenGoodsLayer
{
public:
    static constexpr int kMap = 2;
    static constexpr int kGoods = 1;
    static constexpr int kPotMax = 3;
    // PotState of a pot.
    enum { kFilling = 0, kCooking = 1, kCooked = 2, kSpoilt = 3, kLifted = 4 };
    // Material slots of a pot: the powder, then vegetables 9, 10 and 11.
    enum { kSlotPowder = 0, kMaterialSlots = 4 };
    using Materials = std::array<int, kMaterialSlots>;

    static ForestGoodsGuo* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void CreateGoodsInit();
    bool IfTouchGoodsFire(const engine::Vec2& point);
    bool IfTouchGoodsFood(const engine::Vec2& point);
    // A powder or vegetable (goods 6 to 11) over a pot; with drop the pot takes it.
    bool TouchGuoMaterials(const engine::Vec2& point, bool drop, int goods);
    // The fire over a pot; with drop a filled pot starts cooking.
    bool TouchGuoFire(const engine::Vec2& point, bool drop);
    void GuoCookingFunc(int pot);
    void AutoCookingBad(float dt);
    // The held fire was thrown or put back.
    void DeleteFire();
    // The lifted soup flew home and stands in its pot again.
    void RecoverGuoFood();
    // The lifted soup was poured or thrown away: its pot is empty.
    void DeleteFood();

    // The slot a material goods fills, -1 for goods that go into no pot.
    static int SlotOfGoods(int goods);
    // The picture of a soup's vegetables: "a" with one vegetable, "b" with
    // two, "c" with three, in folder ("Guo" or "Panzi"); empty without any.
    static std::string VariantPicture(const std::string& folder, const Materials& materials);

    int GetNum() const { return m_num; }
    int GetPotState(int pot) const;
    const Materials& GetMaterials(int pot) const;
    int GetSpoilCounter(int pot) const;
    int GetHeldPot() const { return m_heldPot; }
    bool IsFireHeld() const { return m_fireHeld; }
    bool IsSinglePotTeach() const { return m_singlePot; }
    engine::Sprite* GetPot(int pot) const;
    engine::Sprite* GetOverlay(int pot) const;
    // The dish a lifted soup rides on.
    engine::Sprite* GetMovingDish(int pot) const;
    engine::Node* GetHeldFire() const { return m_heldFire; }
    engine::Sprite* GetFireTouch() const { return m_fireTouch; }
    engine::Sprite* GetPickTouch(int pot) const;
    engine::Sprite* GetDropTouch(int pot) const;

protected:
    ForestGoodsGuo() = default;

private:
    struct Pot
    {
        int state = kFilling;
        Materials materials{{-1, -1, -1, -1}};
        int spoil = -1;
        engine::Sprite* pot = nullptr;            // on bg_top
        engine::Sprite* pickTouch = nullptr;      // on bg_top
        engine::Sprite* dropTouch = nullptr;      // on bg_top
        engine::Sprite* dish = nullptr;           // on bg_top
        engine::Node* burst = nullptr;            // on bg_top
        engine::Node* boil = nullptr;             // on bg_top
        engine::Sprite* overlay = nullptr;        // on bg_top
        engine::Sprite* proBg = nullptr;          // on bg_top while cooking
        engine::ProgressTimer* pro = nullptr;     // child of proBg
    };

    bool Valid(int pot) const { return pot >= 0 && pot < m_num; }
    // The pots a material or the fire may go into now (pot 0 alone in the tutorial).
    int PotsOpen() const;
    void PotDone(int pot);
    void Spoil(int pot);
    void HighlightOnly(int pot);
    // The empty broth back in the pot and on its dish.
    void AddBroth(Pot& pot);
    void AddSmoke(engine::Node* parent, const char* file, int z, const engine::Vec2& at);

    std::array<Pot, kPotMax> m_pots{};
    int m_num = 0;
    int m_heldPot = -1;
    bool m_fireHeld = false;
    bool m_singlePot = false;
    engine::Sprite* m_firePicture = nullptr;      // on bg_2
    engine::Sprite* m_fireTouch = nullptr;        // on bg_top
    engine::Node* m_heldFire = nullptr;           // on bg_top
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}

class GameLayerVortex;

// The grill of map 5 (goods 1) with its two meats (piles of goods 10 and 11)
// and their vessels (goods 2 for beef, 3 for fowl). A tap on a pile puts a
// piece on the first free place; it ripens after "MakeTime" and burns after
// a further "BadTime". A tap on a ripe piece moves it into its vessel, from
// where it is dragged into the pot; a burnt one can only go to the trash.
class VortexGoodsKaorou : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 1;
    static constexpr int kSlots = 4;
    static constexpr int kVesselPlaces = 5;
    static constexpr int kFirstMeat = 10;
    // Ticks of the grill: five a second.
    static constexpr int kTicksPerSecond = 5;
    enum RoastState { kEmpty = -1, kCooking = 0, kRipe = 1, kBurnt = 2 };

    static VortexGoodsKaorou* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // A tap on a meat pile; true for any hit, also with no place free.
    bool ClickTouchGoodsMain(const engine::Vec2& point);
    // A tap on a ripe piece moves it into its vessel.
    bool ClickTouchGoodsRipe(const engine::Vec2& point);
    // Lifts a burnt piece (DragKind 1).
    bool IfTouchGoodsBadRou(const engine::Vec2& point);
    // Lifts the top cooked piece of a vessel (DragKind 2).
    bool IfTouchGoodsVesselRou(const engine::Vec2& point);
    // The burnt piece of that place was thrown away.
    void DeleteKaoluRoupai(int slot);
    // The held vessel piece went into the pot or the trash.
    void DeleteVesselRou();
    // The held vessel piece flew back: its place's z again.
    void BreakSetZoderInit();

    void AddKaoluRou(int kind);
    void CreateProBecue(int slot);
    void RoastStateChange(float dt);
    void SetProTexture(int slot);
    void AddKaoRouVessel(int slot);
    void CreateSmokAct(int slot, bool big);
    void DeleteSmokAct(int slot);
    void DeleteProBecue(int slot);
    void RoastChangeColor(int slot, bool tint);

    int GetNum() const { return m_num; }
    int GetSlotState(int slot) const;
    int GetSlotKind(int slot) const;
    engine::Sprite* GetSlotSprite(int slot) const;
    engine::Sprite* GetSlotTouch(int slot) const;
    engine::Sprite* GetPileTouch(int meat) const;
    engine::Sprite* GetVesselTouch(int vessel) const;
    // How many places a vessel has, and whether one is taken.
    int VesselCapacity(int vessel) const;
    bool IsVesselPlaceFull(int vessel, int place) const;
    int VesselCount(int vessel) const;
    engine::Sprite* GetVesselSprite(int vessel, int place) const;
    static int VesselPlaceZ(int vessel, int place);
    int GetHeldSlot() const { return m_heldSlot; }
    int GetHeldVessel() const { return m_heldVessel; }
    int GetHeldPlace() const { return m_heldPlace; }
    bool IsRoasting() const;

protected:
    VortexGoodsKaorou() = default;

private:
    struct Slot
    {
        int state = kEmpty;
        int ticks = 0;                          // since the last change of state
        int kind = -1;
        engine::Sprite* meat = nullptr;         // on the top sheet
        engine::Node* smoke = nullptr;          // child of meat
        engine::Sprite* proBg = nullptr;        // on the top sheet
        engine::ProgressTimer* pro = nullptr;   // child of proBg
    };
    struct VesselPlace
    {
        bool full = false;
        engine::Sprite* piece = nullptr;        // on the top sheet
    };

    bool ValidSlot(int slot) const { return slot >= 0 && slot < m_num; }
    // Empties a grill place and takes its nodes away.
    void EmptySlot(int slot);

    std::array<Slot, kSlots> m_slots{};
    std::array<std::array<VesselPlace, kVesselPlaces>, 2> m_vessels{};
    std::array<engine::Sprite*, 2> m_pileTouch{};     // null while that meat is locked
    std::array<engine::Sprite*, 2> m_vesselTouch{};   // null while that meat is locked
    std::array<engine::Sprite*, kSlots> m_slotTouch{};
    int m_num = 0;
    int m_heldSlot = -1;
    int m_heldVessel = -1;
    int m_heldPlace = -1;
};

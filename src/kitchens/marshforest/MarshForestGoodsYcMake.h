#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/marshforest/ProductPlaces.h"

namespace engine {
class Sprite;
}

class GameLayerMarshForest;

// The maker of map 7 (goods 0): a tap opens a selector whose pointer spins,
// a second tap stops it on one of three products, and after the maker's
// "MakeTime" the product lands in its vessel (goods 1 to 3, "Num" places
// each). A product is picked up from its vessel and can only be thrown away.
class MarshForestGoodsYcMake : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 0;
    static constexpr int kFirstVesselGoods = 1;
    static constexpr int kVessels = ProductPlaces::kRows;
    static constexpr int kPlaces = ProductPlaces::kPlaces;
    // The pointer turns once in this many seconds.
    static constexpr float kTurnSeconds = 2.0f;
    static constexpr float kAppearSeconds = 0.5f;
    enum State { kIdle = 0, kSpinning = 1, kBusy = 2 };

    static MarshForestGoodsYcMake* create(GameLayerMarshForest* layer);
    bool init(GameLayerMarshForest* layer);

    void CreateGoodsInit();
    // A tap on the maker: opens the selector, or stops the pointer. True
    // whenever the maker was under the point (a tap, never a drag).
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts the lowest product of the first vessel under the point.
    bool IfTouchGoodsCyVessel(const engine::Vec2& point);
    // The held product came back to its place.
    void BreakYcInitVessel();
    // The held product was thrown away: its place is free.
    void DeleteGoods();
    // Takes the selector away; an unfinished pick leaves the maker idle.
    void DeleteYcLogo();

    void OpenSelector();
    void SelectYcCreateFood();
    // Product c goes to the first free place of vessel c; lost when full.
    void CreateYcVesselFood(int product);

    // The product a pointer at r degrees stops on: 0 up to 120 inclusive,
    // 1 up to 240 inclusive, 2 for anything else.
    static int ProductOfRotation(float degrees);
    // Where place i of vessel v shows its product on the counter.
    static engine::Vec2 PlacePoint(int vessel, int place);

    int GetState() const { return m_state; }
    // Places of a vessel in use, "Num" of its goods kept to the art.
    int VesselNum(int vessel) const;
    bool IsOccupied(int vessel, int place) const { return m_places.IsTaken(vessel, place); }
    int VesselCount(int vessel) const { return m_places.Count(vessel); }
    engine::Sprite* GetPicture(int vessel, int place) const { return m_places.Picture(vessel, place); }
    engine::Sprite* GetMakerTouch() const { return m_makerTouch; }
    engine::Sprite* GetVesselTouch(int vessel) const;
    engine::Sprite* GetSelector() const { return m_selector; }
    engine::Sprite* GetPointer() const { return m_pointer; }
    engine::Sprite* GetMaking() const { return m_making; }
    engine::Sprite* GetDragSprite() const { return m_drag; }
    int GetHeldVessel() const { return m_heldVessel; }
    int GetHeldPlace() const { return m_heldPlace; }
    // Seconds the maker takes for one product.
    float MakeSeconds() const;

protected:
    MarshForestGoodsYcMake() = default;

private:
    void RemoveSelector();
    void ForgetHeld();

    GameLayerMarshForest* m_layer = nullptr;   // borrowed: our parent
    int m_state = kBusy;
    engine::Sprite* m_makerTouch = nullptr;    // on the top sheet
    std::array<engine::Sprite*, kVessels> m_vesselTouch{};
    engine::Sprite* m_selector = nullptr;      // on the counter; the pointer is its child
    engine::Sprite* m_pointer = nullptr;
    engine::Sprite* m_making = nullptr;        // on the counter
    ProductPlaces m_places;                    // pictures on the counter
    engine::Sprite* m_drag = nullptr;          // on the top sheet while held
    int m_heldVessel = -1;
    int m_heldPlace = -1;
};

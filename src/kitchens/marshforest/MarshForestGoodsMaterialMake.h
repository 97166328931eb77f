#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/MaterialBrew.h"
#include "kitchens/marshforest/ProductPlaces.h"

namespace engine {
class Sprite;
}

class GameLayerMarshForest;

// The combiner of map 7 (goods 5): a tap on a material pile (goods 10 to 12)
// lays the material on one of two work places; with both taken it works for
// the combiner's "MakeTime" and turns the pair into one of three products,
// which land on their pile (goods 6 to 8, "Num" places each). A product is
// picked up from its pile and can only be thrown away.
class MarshForestGoodsMaterialMake : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 5;
    static constexpr int kFirstMaterial = 10;
    static constexpr int kMaterials = 3;
    static constexpr int kFirstPileGoods = 6;
    static constexpr int kPiles = MaterialBrew::kKinds;
    static constexpr int kPlaces = MaterialBrew::kPileSlots;
    // Product 2 is made only while this goods is open.
    static constexpr int kGateGoods = 8;

    static MarshForestGoodsMaterialMake* create(GameLayerMarshForest* layer);
    bool init(GameLayerMarshForest* layer);

    void CreateGoodsInit();
    // A tap on a material pile while the combiner is idle lays it down.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts the highest product of the first pile under the point.
    bool IfTouchGoodsMaterial(const engine::Vec2& point);
    // The held product came back to its place.
    void RecoverGoodsState();
    // The held product was thrown away: its place is free.
    void DeleteGoods();
    // Nothing to show while working.
    void WorkingShowAct() {}

    // Material i on the first free work place, then an attempt to start.
    void CreateWorkAddMater(int material);
    // Starts working once both work places are taken.
    void IfTouchGoodsMain();
    void CreateMaterialComplete();
    // The product the two work places make: -1 for none.
    int CountMaterialBreakID() const;
    // Product k on the first free place of its pile; lost when full.
    void CreateMaterialNeedID(int product);

    // The product two materials (goods 10 to 12, in any order) make, -1 for
    // none; product 2 needs its gate open.
    static int ProductOf(int a, int b, bool gateOpen);

    bool IsWorking() const { return m_working; }
    // The goods on work place 0 or 1, -1 when empty.
    int GetWorkPlace(int place) const;
    engine::Sprite* GetWorkPicture(int place) const;
    engine::Sprite* GetMaterialPile(int material) const;
    engine::Sprite* GetMaterialTouch(int material) const;
    engine::Sprite* GetPileTouch(int pile) const;
    // Places of a pile in use, "Num" of its goods kept to the art.
    int PileNum(int pile) const;
    bool IsOccupied(int pile, int place) const { return m_places.IsTaken(pile, place); }
    int PileCount(int pile) const { return m_places.Count(pile); }
    engine::Sprite* GetPicture(int pile, int place) const { return m_places.Picture(pile, place); }
    engine::Sprite* GetDragSprite(int pile) const;
    int GetHeldPile() const { return m_heldPile; }
    int GetHeldPlace() const { return m_heldPlace; }
    // Seconds the combiner works on a pair.
    float MakeSeconds() const;

protected:
    MarshForestGoodsMaterialMake() = default;

private:
    void ForgetHeld();

    GameLayerMarshForest* m_layer = nullptr;   // borrowed: our parent
    std::array<engine::Sprite*, kMaterials> m_materialPiles{};   // on the top sheet
    std::array<engine::Sprite*, kMaterials> m_materialTouch{};
    std::array<engine::Sprite*, kPiles> m_pileTouch{};
    std::array<engine::Sprite*, kPiles> m_drag{};                // hidden until lifted
    MaterialBrew m_brew;                                         // the work places, on the top sheet
    bool m_working = false;
    ProductPlaces m_places;                                      // pictures on the top sheet
    int m_heldPile = -1;
    int m_heldPlace = -1;
};

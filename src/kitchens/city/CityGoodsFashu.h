#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/MaterialBrew.h"

namespace engine {
class Node;
class Sprite;
}

class GameLayerCity;

// The magic station of map 6 (goods 2). A tap on a material pile (goods 10,
// 9, 8) lays it on the magic table; two laid materials brew for "MakeTime":
// 9 and 10 make two fire charges, 8 and 9 ice, 8 and 10 thunder (while goods
// 6 is open); any other pair fails with a burst. A charge goes onto a plate
// that holds a main, or onto a customer as a fireball, a freeze or a thunder.
class CityGoodsFashu : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 2;
    static constexpr int kKinds = MaterialBrew::kKinds;
    static constexpr int kSlots = MaterialBrew::kPileSlots;
    enum Kind { kFire = 0, kIce = 1, kThunder = 2 };

    static CityGoodsFashu* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void CreateGoodsInit();
    // A tap on a material pile lays it (true); refused while brewing or,
    // during a tutorial step, for a material the step does not name.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts the top charge of the spot under the point (DragKind 2).
    bool IfTouchGoodsFashu(const engine::Vec2& point);
    // The held charge was used (a plate, a customer or the trash).
    void DeleteGoods();
    // The held charge flew back to its place.
    void RecoverGoodsState();

    void CreateWorkAddMater(int material);
    void IfTouchGoodsMain();
    void FashuShowAct();
    // The kind the laid pair brews, -1 for a failure.
    int CountMagicBreakID() const;
    void PlayComFashuShow(int kind);
    void CreateMagicComplete();
    void CreateFashuNeedID(int kind);
    void PlayeFashuMoveAct(bool show, int kind);

    // Material index 0 is goods 10, 1 goods 9, 2 goods 8.
    static int MaterialGoods(int material);
    // The goods pair a kind brews from; {-1, -1} out of range.
    static MaterialBrew::Pair KindMaterials(int kind);
    // Seconds from the start of a brew to its result showing: a second (a
    // failure 0.8 s) before the charges, never before the start.
    static float ResultDelay(int makeTime, bool valid);

    bool IsBrewing() const { return m_brewing; }
    const MaterialBrew& GetBrew() const { return m_brew; }
    int ChargeNum(int kind) const;
    int ChargeCount(int kind) const;
    bool HasCharge(int kind, int slot) const;
    engine::Sprite* GetCharge(int kind, int slot) const;
    engine::Node* GetKindNode(int kind) const;
    int GetHeldKind() const { return m_heldKind; }
    int GetHeldSlot() const { return m_heldSlot; }
    engine::Sprite* GetTable() const { return m_table; }
    engine::Sprite* GetMaterialTouch(int material) const;
    engine::Sprite* GetSpotTouch(int kind) const;

protected:
    CityGoodsFashu() = default;

private:
    bool ValidKind(int kind) const { return kind >= 0 && kind < kKinds; }
    // The material the tutorial's step lets be laid, -1 for any.
    int TaughtMaterial() const;

    MaterialBrew m_brew;
    engine::Sprite* m_table = nullptr;                        // on the top sheet
    std::array<engine::Sprite*, kKinds> m_materialTouch{};    // null while locked
    std::array<engine::Sprite*, kKinds> m_spotTouch{};
    std::array<engine::Node*, kKinds> m_kindNodes{};
    std::array<std::array<engine::Sprite*, kSlots>, kKinds> m_charges{};   // on the top sheet
    std::array<int, kKinds> m_num{};
    bool m_brewing = false;
    int m_heldKind = -1;
    int m_heldSlot = -1;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

// The pastry board (goods 13) and the three slice vessels (goods 9, 10, 11):
// a tap on the pile puts a crust on the board, cheese and one fruit go on it,
// the filled crust goes into an oven; a done pie comes back to the board and
// is cut with taps, and the cut pie fills the vessel of its fruit.
class SnowfieldGoodsMianbing : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 13;
    static constexpr int kCutGoods = 3;
    static constexpr int kVessels = 3;
    static constexpr int kSliceMax = 8;
    static constexpr int kCutStages = 4;
    static constexpr const char* kCutFile = "GameAct/Scene_4_Act/QiePaiNode.csb";
    static constexpr const char* kSparkFile = "GameAct/Scene_3_Act/HuoxingAct.csb";

    static SnowfieldGoodsMianbing* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    bool TouchClickMianbingPile(const engine::Vec2& point);
    void AddPileMianbing();
    bool TouchMoveMianbing(const engine::Vec2& point);
    // Cheese (4) or a fruit (5..7) over the crust; dropped, it goes on.
    bool IfTouchMianbing(const engine::Vec2& point, bool drop, int goods);
    // A done pie dropped on the free board.
    bool IfTouchPaiTable(const engine::Vec2& point, bool drop, int pieKind);
    void AddTablePai(int pieKind);
    bool ClickChopPai(const engine::Vec2& point);
    void AddFruitsVesselNum();
    bool TouchPaiVessel(const engine::Vec2& point);
    // The crust went into an oven or the trash: the board is free again.
    void DeleteTableMianbing();
    void DeleteFruitsVessel();
    void BreakPaiVessel();

    // The fruit once cheese and fruit are both on the crust, else -1.
    int GetCrustPieKind() const { return m_crustPieKind; }
    bool HasCrust() const { return m_crustOnBoard; }
    bool HasTablePie() const { return m_tablePie; }
    int GetTablePieKind() const { return m_tablePieKind; }
    int GetCutStage() const { return m_cutStage; }
    int GetCutCount() const { return m_cutCount; }
    bool IsCutFinished() const { return m_cutFinished; }
    int GetCheese() const { return m_cheese; }
    int GetFruit() const { return m_fruit; }
    engine::Sprite* GetCrust() const { return m_crust; }
    engine::Node* GetTablePieNode() const { return m_tablePieNode; }
    // Slices of a vessel ready to take, and the vessel's size.
    int SliceCount(int vessel) const;
    int VesselNum(int vessel) const;
    int GetHeldVessel() const { return m_heldVessel; }
    engine::Sprite* GetMoveSlice() const { return m_moveSlice; }
    engine::Sprite* GetSliceSprite(int vessel, int slice) const;
    static const char* SliceImage(int vessel, int slice);

protected:
    SnowfieldGoodsMianbing() = default;

private:
    bool ValidVessel(int vessel) const { return vessel >= 0 && vessel < kVessels; }

    bool m_crustOnBoard = false;
    bool m_tablePie = false;
    std::array<std::array<bool, kSliceMax>, kVessels> m_sliceFilled{};
    bool m_cutFinished = false;
    bool m_boardBusy = false;
    int m_cheese = -1;
    int m_fruit = -1;
    int m_cutCount = 0;
    int m_tablePieKind = -1;
    int m_cutStage = 0;
    engine::Sprite* m_pileTouch = nullptr;    // on the back-top sprite; null while locked
    engine::Sprite* m_boardTouch = nullptr;
    engine::Sprite* m_boardDrop = nullptr;
    std::array<std::array<engine::Sprite*, kSliceMax>, kVessels> m_slices{};   // on the table top
    std::array<engine::Sprite*, kVessels> m_vesselTouch{};                      // on the back top
    std::array<int, kVessels> m_vesselNum{};
    int m_crustPieKind = -1;
    int m_heldVessel = -1;
    int m_heldSlice = -1;
    engine::Sprite* m_crust = nullptr;         // on the back-top sprite
    engine::Sprite* m_moveSlice = nullptr;     // on the back-top sprite
    engine::Node* m_tablePieNode = nullptr;    // on the back-top sprite
};

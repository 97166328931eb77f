#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerOcean;

// The ocean's chopping board (goods 4): up to three raw fish or octopus are
// laid on it, then the knife dropped on it chops for MakeTime seconds, after
// which every food on the board is cut and the knife is back at rest. Foods,
// raw or cut, are dragged from the board to a plate.
class OceanGoodsAnBan : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 4;
    static constexpr int kSlots = 3;
    // A board slot's food.
    enum BoardFoodState { kEmpty = -1, kRawFish = 0, kCutFish = 1, kRawOctopus = 2, kCutOctopus = 3 };
    static constexpr int kChoppedTag = 94;

    static OceanGoodsAnBan* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    // A held raw fish (2) or octopus (3) over or onto the board.
    bool IfTouchAanban(const engine::Vec2& point, bool drop, int ingredientKind);
    bool IfTouchAnbanFood(const engine::Vec2& point);
    // Where the picked food goes back to; (0, 0) when none is picked.
    engine::Vec2 GetTablePost() const;
    void DeleteTableFood();
    bool IfTouchDao(const engine::Vec2& point);
    // The held knife over or onto the board: a drop there starts the cut.
    bool IfTouchAnbanCutmeat(const engine::Vec2& point, bool drop);
    // The knife flew home: back at rest.
    void KnifeBack();
    // The picked food flew home.
    void ReleasePicked();

    void PlayTableAct(bool show);
    void CreateAnbanFood(int ingredientKind);
    void RandTableAct(int slot);
    void RandHuohuaAct(int spark);
    void ChangeMeatState();

    bool IsKnifeHeld() const { return m_knifeHeld; }
    bool IsCutting() const { return m_cutting; }
    int GetFoodCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetState(int slot) const;
    int GetPicked() const { return m_picked; }
    // The IngredientKind a plate gets from the picked food, -1 when none.
    int GetPickedKind() const { return m_pickedKind; }
    engine::Sprite* GetFoodSprite(int slot) const;
    engine::Sprite* GetKnifeDragSprite() const { return m_knifeDrag; }
    engine::Sprite* GetKnifeRest() const { return m_knifeRest; }
    engine::Sprite* GetBoardTouch() const { return m_boardTouch; }
    // The IngredientKind of a board state: 2, 9, 3, 10; -1 for an empty slot.
    static int KindOfState(int state);

protected:
    OceanGoodsAnBan() = default;

private:
    bool ValidSlot(int slot) const { return slot >= 0 && slot < kSlots; }
    bool HoldsCutFood() const;
    // Every present food at its point for the current count.
    void PlaceFoods();
    engine::Vec2 PointOf(int slot) const;

    engine::Sprite* m_boardTouch = nullptr;   // on the foreground; null while locked
    engine::Sprite* m_board = nullptr;        // on the counter
    engine::Sprite* m_knifeTouch = nullptr;   // on the foreground
    engine::Node* m_chopAct = nullptr;        // on the foreground
    std::array<engine::Node*, 5> m_sparks{};  // on the foreground
    int m_count = 0;
    int m_capacity = 0;
    std::array<int, kSlots> m_states{kEmpty, kEmpty, kEmpty};
    std::array<bool, kSlots> m_present{};
    bool m_cutting = false;
    bool m_sparksRunning = false;
    bool m_knifeHeld = false;
    int m_picked = -1;
    int m_pickedKind = -1;
    std::array<engine::Sprite*, kSlots> m_foods{};   // on the foreground
    engine::Sprite* m_knifeDrag = nullptr;    // on the foreground
    engine::Sprite* m_knifeRest = nullptr;    // on the counter
};

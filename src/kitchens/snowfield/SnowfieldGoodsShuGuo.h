#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

// The fruit tree (goods 12): "Num" fruits grow at once on random free spots,
// each ripening in "MakeTime" seconds; a ripe fruit is dragged to a customer
// and served as dish 1, and another starts growing at once.
class SnowfieldGoodsShuGuo : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 12;
    static constexpr int kSpots = 4;
    static constexpr const char* kFruitFile = "GameAct/Scene_4_Act/FrutNode.csb";

    static SnowfieldGoodsShuGuo* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    // A new fruit on a random free spot; nothing when every spot grows one.
    void AutoShuguoCreate();
    // sprout: the fruit shows as a sprout, else it is ripe.
    void TimeAutoShuGuo(bool sprout, int spot);
    bool TouchMoveShuguo(const engine::Vec2& point);
    void DeleteShuguo();
    void BreakShuguo();

    int GetNum() const { return m_num; }
    bool IsRipe(int spot) const;
    bool IsOccupied(int spot) const;
    int GetHeldSpot() const { return m_held; }
    engine::Sprite* GetMoving() const { return m_moving; }
    engine::Node* GetFruitNode(int spot) const;
    engine::Sprite* GetSpotTouch(int spot) const;

protected:
    SnowfieldGoodsShuGuo() = default;

private:
    bool Valid(int spot) const { return spot >= 0 && spot < kSpots; }
    void PlayFruit(int spot, const char* animation);

    int m_held = -1;
    std::array<bool, kSpots> m_ripe{};
    engine::Sprite* m_moving = nullptr;                 // on the back-top sprite
    std::array<bool, kSpots> m_occupied{};
    std::array<engine::Sprite*, kSpots> m_touch{};      // on the back-top sprite
    std::array<engine::Node*, kSpots> m_fruit{};        // on the table-money board
    int m_num = 0;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerMarshForest;

// The five fruit trees of map 7 (goods 9). Each tree counts whole seconds: a
// fruit grows after "MakeTime", stays ripe for "BadTime" and then drops; a
// held fruit's count stands still. "Num" trees are in use, and their first
// fruits come a few seconds apart.
class MarshForestGoodsTreeBotany : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 9;
    static constexpr int kTrees = 5;
    enum State { kNoFruit = 0, kRipe = 1, kHeld = 2 };

    static MarshForestGoodsTreeBotany* create(GameLayerMarshForest* layer);
    bool init(GameLayerMarshForest* layer);

    void CreateGoodsInit();
    // The tree clock, once a second.
    void AutoTreeKinTimeCreate(float dt);
    // Lifts the fruit of the ripe tree under the point, else of the first
    // ripe tree when the point is on the trees at all.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // The held fruit is back on its tree (its count goes on).
    void RecoverGoodsState();
    // The held fruit was thrown away: the tree grows the next one.
    void DeleteGoods();

    // Trees in use: "Num" kept to the five there are.
    int TreesInUse() const;
    int GetState(int tree) const;
    int GetCounter(int tree) const;
    engine::Sprite* GetFruit(int tree) const;
    engine::Sprite* GetTreeTouch(int tree) const;
    engine::Sprite* GetPileTouch() const { return m_pileTouch; }
    int GetHeldTree() const { return m_heldTree; }

protected:
    MarshForestGoodsTreeBotany() = default;

private:
    bool ValidTree(int tree) const { return tree >= 0 && tree < kTrees; }
    bool Lift(int tree, const engine::Vec2& point);
    void RemoveFruit(int tree);

    GameLayerMarshForest* m_layer = nullptr;   // borrowed: our parent
    std::array<engine::Sprite*, kTrees> m_treeTouch{};   // on the top sheet
    engine::Sprite* m_pileTouch = nullptr;
    std::array<int, kTrees> m_counter{};
    std::array<int, kTrees> m_state{};
    std::array<engine::Sprite*, kTrees> m_fruit{};        // on the top sheet
    int m_heldTree = -1;
};

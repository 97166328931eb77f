#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerVortex;

// The vegetable board of map 5: up to three raw vegetables, carried whole to
// a customer. What lies on it, in any order, is one of the board dishes 1
// to 14 of "F_5_NeedFood.csv".
class VortexGoodsVeggieWork : public KitchenGoodsLayer
{
public:
    static constexpr int kPlaces = 3;
    static constexpr int kDishes = 14;
    static constexpr int kFirstKind = 7;

    static VortexGoodsVeggieWork* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // drop false only highlights the board under the point; true puts a
    // vegetable of that kind on it. True only when it went on.
    bool IfTouchWork(engine::Vec2 point, bool drop, int kind);
    // The board's dish 1 to 14, -1 when no row matches.
    int GetFoodNeed() const;
    // The counts of kinds 7 to 9 a board dish (1 to 14) holds; all zero for another dish.
    std::array<int, 3> RecipeOf(int dish) const;
    // Lifts the board, also an empty one (the layer then holds DragKind 8).
    bool IfTouchGoodsWork(const engine::Vec2& point);
    // The board was served or thrown away: empty, and home again.
    void DeleteGoodsWork();

    engine::Sprite* GetBoard() const { return m_board; }
    engine::Sprite* GetTouchSprite() const { return m_touch; }
    // The kind on a place, -1 when empty.
    int GetPlace(int place) const;
    // Sum of the "GamePrice" of the vegetables on the board.
    int PartsPrice() const;

protected:
    VortexGoodsVeggieWork() = default;

private:
    std::array<std::array<int, 3>, kDishes> m_recipes{};
    std::array<int, kPlaces> m_places{-1, -1, -1};
    std::array<engine::Sprite*, kPlaces> m_pictures{};   // children of the board
    engine::Sprite* m_board = nullptr;                    // on the top sheet
    engine::Sprite* m_touch = nullptr;                    // on the top sheet
};

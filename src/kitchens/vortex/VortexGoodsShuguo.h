#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

class GameLayerVortex;

// The seaweed station of map 5 (goods 6): its "Num" places grow seaweed one
// at a time in place order, sprouting after half the "MakeTime" and ripe
// after all of it. A ripe seaweed is dragged into the pot.
class VortexGoodsShuguo : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 6;
    static constexpr int kPlaces = 4;
    enum PlaceState { kEmpty = 0, kGrowing = 1, kRipe = 2 };

    static VortexGoodsShuguo* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // Lifts the ripe seaweed of the highest place (DragKind 6).
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // The held seaweed went into the pot or the trash: its place grows anew
    // once no other place is growing.
    void DeleteFlame();
    // Starts the first empty place growing, unless one grows already.
    void RunProTimeShuguo();
    // phase 0: the place sprouts; phase 1: it is ripe.
    void AutoHaizaoAct(int phase, int place);

    int GetNum() const { return m_num; }
    int GetPlaceState(int place) const;
    engine::Node* GetPlaceNode(int place) const;
    engine::Sprite* GetTouchSprite() const { return m_touch; }
    bool IsGrowing() const { return m_growing; }
    int GetHeldPlace() const { return m_held; }

protected:
    VortexGoodsShuguo() = default;

private:
    std::array<int, kPlaces> m_states{};
    std::array<engine::Node*, kPlaces> m_nodes{};   // on the top sheet
    engine::Sprite* m_touch = nullptr;              // on the top sheet
    int m_num = 0;
    bool m_growing = false;
    int m_held = -1;
};

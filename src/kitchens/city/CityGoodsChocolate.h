#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

class GameLayerCity;

// The chocolate supply of map 6 (goods 7): a dragon brings a chocolate
// (goods 16) to the first free place every "MakeTime" - 1 seconds while
// fewer than "Num" (at most five) lie there; the count starts over when one
// is taken away for good. A chocolate is a main for a plate, or served alone.
class CityGoodsChocolate : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 7;
    static constexpr int kPlaces = 5;
    static constexpr const char* kDragonFile = "GameAct/Scene_6_Act/DragonMoveNode.csb";
    // A delivery is in the dragon's claws this long before it can be taken.
    static constexpr float kArrival = 1.4666667f;
    // The first tick comes this long after the station is built.
    static constexpr float kFirstTick = 5.0f;

    static CityGoodsChocolate* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void CreateGoodsInit();
    void AutoAddGoods(float dt);
    // Lifts the first chocolate that has arrived (DragKind 7).
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // The held chocolate was used or thrown away.
    void DeleteGoods();
    // The held chocolate is back at its place.
    void RecoverGoodsState();

    int GetNum() const { return m_num; }
    int GetStock() const { return m_stock; }
    int GetCounter() const { return m_counter; }
    int GetSelected() const { return m_selected; }
    bool IsPresent(int place) const;
    bool IsAvailable(int place) const;
    engine::Node* GetPlaceNode(int place) const;
    engine::Sprite* GetHeld() const { return m_held; }
    engine::Sprite* GetTouch() const { return m_touch; }
    static int PlaceZ(int place);

protected:
    CityGoodsChocolate() = default;

private:
    struct Place
    {
        bool present = false;
        bool available = false;
        engine::Node* node = nullptr;   // the dragon's delivery, on the top sheet
    };

    bool ValidPlace(int place) const { return place >= 0 && place < m_num; }

    std::array<Place, kPlaces> m_places{};
    engine::Sprite* m_touch = nullptr;   // null while the supply is locked
    engine::Sprite* m_held = nullptr;    // on the top sheet
    int m_num = 0;
    int m_stock = 0;
    int m_counter = 0;
    int m_selected = -1;
};

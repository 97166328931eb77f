#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

class GameLayerVortex;

// The bread oven of map 5 (goods 4): a tap on the empty bread table bakes a
// batch of "Num" breads in "MakeTime" seconds; each bread is dragged into the
// pot. A new batch starts only once the last bread has been taken.
class VortexGoodsBread : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 4;
    static constexpr int kPlaces = 5;

    static VortexGoodsBread* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // A tap on the empty table of an idle oven starts a batch.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts the bread of the highest place (DragKind 4).
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held bread went into the pot or the trash.
    void DeleteChips();
    // The held bread flew back: its place's z again.
    void BreakZoderInit();
    void CreateTableGoods();
    void AutoMakeFood(float dt);
    void SetShowFire(bool shown);
    void CreateSmokact();
    void DeleteSmokAct();

    int GetNum() const { return m_num; }
    bool IsBaking() const { return m_baking; }
    int GetSeconds() const { return m_seconds; }
    bool IsPlaceFilled(int place) const;
    int BreadCount() const;
    engine::Sprite* GetBread(int place) const;
    engine::Sprite* GetTouchSprite() const { return m_touch; }
    int GetHeldPlace() const { return m_held; }
    static int PlaceZ(int place);

protected:
    VortexGoodsBread() = default;

private:
    std::array<engine::Sprite*, kPlaces> m_breads{};   // on the top sheet while filled
    engine::Sprite* m_touch = nullptr;                  // on the top sheet
    engine::Sprite* m_fire = nullptr;                   // on tb_bg_1
    engine::Node* m_smoke = nullptr;                    // on the top sheet
    int m_num = 0;
    int m_seconds = 0;
    bool m_baking = false;
    int m_held = -1;
};

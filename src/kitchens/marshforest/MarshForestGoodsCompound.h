#pragma once

#include "kitchens/CompoundPile.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerMarshForest;

// The work table of map 7: up to six leftover items are put on it and lifted
// off again as one bundle, which can only be thrown away. The table makes
// nothing of what lies on it.
class MarshForestGoodsCompound : public KitchenGoodsLayer
{
public:
    static MarshForestGoodsCompound* create(GameLayerMarshForest* layer);
    bool init(GameLayerMarshForest* layer);

    void CreateGoodsInit();
    // drop false only grows the table under the point; true puts an item of
    // that kind on it. True only when it went on.
    bool IfTouchWorkCom(engine::Vec2 point, bool drop, int kind);
    // Lifts what lies on the table as one bundle (place 0 taken).
    bool IfTouchGoodsWorkCom(const engine::Vec2& point);
    // The bundle came back: the items show again.
    void BreakMovePackageInit();
    // The bundle was thrown away: the table is empty.
    void DeleteWorkCom();
    void SetShowVesselMaterial(bool shown);

    // 0: the only state the table has.
    int GetState() const { return m_state; }
    const CompoundPile& GetPile() const { return m_pile; }
    engine::Sprite* GetTouchSprite() const { return m_touch; }
    engine::Sprite* GetBundle() const { return m_pile.GetBundle(); }

protected:
    MarshForestGoodsCompound() = default;

private:
    GameLayerMarshForest* m_layer = nullptr;   // borrowed: our parent
    CompoundPile m_pile;                       // its picture is on the top sheet
    engine::Sprite* m_touch = nullptr;         // on the top sheet
    int m_state = 0;
};

#pragma once

#include <string>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"
#include "kitchens/KitchenLayer.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}

// Base of every station ("goods") of a kitchen: a layer with its own copy of
// the data tables, the kitchen that owns it and the goods records of its map.
// The station's sprites hang on the kitchen's background sprites, whose own
// coordinates are the 1280 x 720 kitchen layout.
class KitchenGoodsLayer : public engine::Layer, public DataReadGame
{
public:
    // Bool "Game_Big%d_Goods%d_Save_Lock": the goods is open on that map.
    static bool IsGoodsOpen(int map, int goods);
    // Int "Game_Scene_%d_Level": the map's top open level (default 1).
    static int TopOpenLevel(int map);

    // The shared appear and pop of a new item: it and its children fade in
    // from nothing while the item pops around scale.
    static void RunGoodsAppear(engine::Node* item, float scale);
    // A finished item fades in while it squashes and settles (a kneaded
    // ball, a dish taking its magic).
    static void RunGoodsSquash(engine::Node* item);
    // A ripe piece on a grill blinks red for ever; switched off it stops
    // and shows its own colours again.
    static void SetRipeBlink(engine::Node* item, bool on);
    // Cooking smoke at `at` on parent: white while a piece cooks, a thinner
    // black once it burns; null when the particle file is missing.
    static engine::ParticleSystem* AddCookingSmoke(engine::Node* parent, const engine::Vec2& at, int z, bool burnt);
    // A row of the layout table; a row outside it is logged and reads (0, 0).
    static engine::Vec2 LayoutPoint(int row);

    int GetMap() const { return m_map; }

protected:
    KitchenGoodsLayer() = default;

    // Layer init, the owner, the visible size and, unless the station reads no
    // record, ReadGoodsLevelData of the map.
    bool InitGoods(KitchenLayer* kitchen, int map, bool readGoods = true);
    // "Num" of a goods kept within what the station can show: a record that
    // asks for more, or for less than none, is logged and clamped.
    int ClampedNum(int goods, int most) const;
    // A goods' "MakeTime" in seconds; a record below 0 counts as 0.
    float GoodsMakeSeconds(int goods) const;

    // A background sprite of the kitchen by name ("bg_2"), also one that hangs
    // on another; the station itself when the kitchen has none, so a
    // station's pictures always have a parent.
    engine::Node* Background(const std::string& name);
    // Another station of the same kitchen, null when it has none.
    template <class T>
    T* FindGoods() const
    {
        if (!m_kitchen)
            return nullptr;
        for (engine::Node* child : m_kitchen->getChildren())
            if (T* goods = dynamic_cast<T*>(child))
                return goods;
        return nullptr;
    }

    // The kitchen's tutorial: the running tutorial's id (-1 none), a step of
    // it, and the bubble stepping aside while a taught item is lifted.
    int TeachId() const;
    bool TeachRunning() const { return TeachId() != -1; }
    void TeachAddTouchStep();
    void TeachShowInfoBg(bool lifted);

    KitchenLayer* m_kitchen = nullptr;        // borrowed: our parent
    engine::Size m_visibleSize;
    int m_map = 0;
};

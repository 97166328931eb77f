#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

// One place of a forest source: what it shows, where its hit box lies and
// what a touch lifts.
struct ForestSourceLook
{
    int goods;
    std::string picture;      // the place's own picture
    std::string background;   // the kitchen sprite it hangs on; empty: the station's stand
    int z;
    engine::Vec2 at;          // in its parent
    std::string touch;        // the hit box, on bg_top
    engine::Vec2 touchAt;
    // The lifted picture, on bg_top; empty: the place's picture itself is lifted.
    std::string drag;
    int homeRow;              // LayoutPointTable row a released item returns to
    int homeZ;
};

// An endless source of the forest kitchen (powders, vegetables, bread and the
// two ready dishes): every pick-up is free and nothing runs out; only the
// trash costs money. A locked place has no hit box, so a touch passes it by.
class ForestGoodsSource : public KitchenGoodsLayer
{
public:
    static constexpr int kMap = 2;
    // The picture of a goods' pile, jar, box or basket.
    static std::string PilePicture(int goods);

    // The first open place under the point lends its item to the finger.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held item was used or thrown away: a separate picture hides, a
    // lifted place's picture is back home at once.
    void DeleteHeld();
    // A released item flew home: nothing is held any more.
    void ReleaseHeld();

    // Index of the held place, -1 none; its goods, -1 none.
    int GetHeld() const { return m_held; }
    int GetHeldGoods() const;
    // The node the finger moves (null when nothing is held).
    engine::Node* GetDragNode() const;
    // Where the held item returns and the z it gets back.
    int GetHomeRow() const;
    int GetHomeZ() const;
    bool IsOpen(int place) const;
    int GetPlaceCount() const { return int(m_places.size()); }
    engine::Sprite* GetTouch(int place) const;

protected:
    ForestGoodsSource() = default;
    // Layer init with the map's goods, then every open place of looks; with a
    // stand picture, the stand on bg_top first (z 50 at standAt), which
    // carries the looks that name no background.
    bool InitSource(KitchenLayer* kitchen, const std::vector<ForestSourceLook>& looks,
                    const std::string& standPicture = std::string(), const engine::Vec2& standAt = engine::Vec2());
    engine::Sprite* GetStand() const { return m_stand; }

private:
    struct Place
    {
        ForestSourceLook look{};
        engine::Sprite* picture = nullptr;   // null while locked
        engine::Sprite* touch = nullptr;     // on bg_top; null while locked
        engine::Sprite* drag = nullptr;      // on bg_top; null when the picture is lifted
    };
    bool Valid(int place) const { return place >= 0 && place < int(m_places.size()); }

    std::vector<Place> m_places;
    engine::Sprite* m_stand = nullptr;   // on bg_top; null without one
    int m_held = -1;
};

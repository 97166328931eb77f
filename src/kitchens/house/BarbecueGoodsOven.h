#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}

// The house grill (goods 1): a tap on a raw pile (goods 4 or 5) starts a piece
// on the first free place; it ripens after the cook time and burns after a
// further "BadTime". A ripe piece goes to a plate by a tap, a burnt one can
// only be dragged to the trash.
class BarbecueGoodsOven : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 1;
    static constexpr int kPlaceMax = 4;
    static constexpr float kTick = 0.2f;
    // RoastState of a place; kHeld is added while the piece is under the finger.
    enum { kEmpty = -1, kCooking = 0, kRipe = 1, kBurnt = 2, kHeld = 10 };

    static BarbecueGoodsOven* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void CreateGoodsInit();
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // pile 0 makes kind 4, pile 1 kind 5.
    void CreateRoastMain(int pile);
    // True when a burnt piece was picked up; a ripe one goes to a plate (false).
    bool IfTouchGoodsMain(const engine::Vec2& point);
    bool IfGoodsRipe() const;
    // Removes the held piece; nothing when no piece is held.
    void DeleteRoast();
    // After a fly-back: the held piece is back on its place.
    void RecoverRoastState();
    void RoastStateChange(float dt);
    // A ripe piece's warning: it tints for ever between pink and white.
    void RoastChangeColor(int place);
    // The place's countdown stands still where it is.
    void StopProBecue(int place);
    // The place's countdown goes, its background too.
    void DeleteProBecue(int place);
    // The smoke over the place's piece goes.
    void DeleteSmokAct(int place);

    // Seconds to ripen: shorter while a cooking tutorial runs.
    float CookTime() const;
    int GetNum() const { return m_num; }
    int GetRoastState(int place) const;
    int GetPlaceKind(int place) const;
    engine::Sprite* GetItemSprite(int place) const;
    // The place's cook or burn countdown, null when it shows none.
    engine::ProgressTimer* GetProgress(int place) const;
    engine::Node* GetSmoke(int place) const;
    int GetHeldPlace() const { return m_moveRoast; }
    bool IsTickRunning() const;

protected:
    BarbecueGoodsOven() = default;

private:
    struct Place
    {
        int state = kEmpty;
        float timer = 0;
        bool inUse = false;
        int kind = -1;
        engine::Sprite* item = nullptr;          // child of bg_2
        engine::Sprite* touch = nullptr;         // child of item
        engine::Node* smoke = nullptr;           // child of touch
        engine::Sprite* proBg = nullptr;         // child of bg_2
        engine::ProgressTimer* pro = nullptr;    // child of proBg
    };

    // Tutorials 1, 2 and 6 teach cooking: quick and nothing burns.
    bool InCookingTeach() const;
    void SetSmoke(Place& place, bool burnt);
    void RemovePieceNodes(Place& place);
    bool ValidPlace(int place) const { return place >= 0 && place < kPlaceMax; }

    std::array<Place, kPlaceMax> m_places{};
    std::array<engine::Sprite*, 2> m_pileTouch{};   // null while that pile is locked
    int m_num = 0;
    int m_moveRoast = -1;
    bool m_trashTeachPending = false;
};

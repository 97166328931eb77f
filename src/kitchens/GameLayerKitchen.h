#pragma once

#include <array>
#include <functional>
#include <string>

#include "kitchens/KitchenLayer.h"

namespace engine {
class Node;
class Sprite;
}

class TeachLayer;

// What every map's kitchen does alike: the held-item ("drag") flags and the
// busy flag, the trash can with its lid and its charge, the fly-back of a
// released item and the order of the three touch steps. A map's kitchen
// builds its scenery and stations and answers the hooks below for the kind
// it holds.
class GameLayerKitchen : public KitchenLayer
{
public:
    static constexpr int kMaxDragKinds = 20;
    static constexpr const char* kTrashActFile = "GameAct/Communal/TrashAct.csb";
    static constexpr const char* kTrashMoneyFont = "NumBer/GetMoney_Num.png";
    // A fly-back covers this many layout units a second (scale: kFlyScaleSpeed).
    static constexpr float kFlySpeed = 2000.0f;
    static constexpr float kFlyScaleSpeed = 2100.0f;
    // Local z a returning item gets unless its station says otherwise.
    static constexpr int kHomeZ = 15;

    // Touch entry points of the level scene; the map's own Began decides what
    // is picked up, the rest is shared.
    bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void TouchTrashFunc(const engine::Vec2& point, bool consumed) override;

    // Drop on the stations; drop false only highlights the target under the finger.
    virtual void FoodMaterialTouch(engine::Vec2 point, bool drop) = 0;
    // Whatever is still held flies back to its home.
    void TouchEndFoodBreak(const engine::Vec2& point);
    // Charges half the summed price of the held item's parts (truncating);
    // a map whose trash is free does nothing here.
    virtual void TrashRecycleMoney();
    // 0 idle loop, 1 opening once, 2 closing then idle.
    void SetTrashAct(int kind);

    // A picture drawn twice on parent, scrolling right for ever without a
    // seam: one screen width every secondsPerScreen (the house belt, the
    // ocean's water).
    static void RunSeamlessStrips(engine::Node* parent, const std::string& picture, int z, float y,
                                  float secondsPerScreen, uint8_t opacity = 255);

    // A tutorial that keeps the trash can shut is running: it neither opens
    // nor takes items. On most maps that is every tutorial.
    virtual bool GetTeachBool() const;

    // The tutorial hooks, passed to the map's tutorial layer (KitchenTeach).
    int GetTeachId() const override;
    int GetTeachStep() const override;
    void TeachAddTouchStep() override;
    void TeachShowInfoBg(bool lifted) override;
    void TeachTrashCreate() override;

    // The candles of maps 1 and 2: pure decoration that a touch puts out or lights.
    static constexpr int kCandles = 2;
    static constexpr const char* kCandleActFile = "GameAct/Communal/LazhuAct.csb";
    // 1 lit, 0 out, 2 changing.
    int GetCandleState(int candle) const;
    engine::Sprite* GetCandleSprite(int candle) const;
    void PlayCandleAct(int candle);

    bool GetDragFlag(int kind) const;
    // The kind whose flag is set, -1 when none.
    int HeldDragKind() const;
    // An item is held (a drag flag or an extra flag such as the candy).
    virtual bool HoldsItem() const;
    bool IsTrashLidOpen() const { return m_trashLidOpen; }
    const engine::Size& GetVisibleSize() const { return m_visibleSize; }

    // Where a released item returns and what it gets back there.
    struct FlyBack
    {
        engine::Node* node = nullptr;
        engine::Vec2 home;             // layout point (LayoutPointTable row)
        int z = kHomeZ;
        float scale = 1.0f;
        bool keepScale = false;        // a mirrored item keeps its scale on the way
        std::function<void()> done;    // the station's own restore, after ours
    };

protected:
    GameLayerKitchen() = default;

    // Layer init, the pointers, the visible size, the map's goods, flags cleared.
    bool InitGameKitchen(int map, GameStatus* status, int levelInMap, SceneGame* scene);

    // The map's tutorial layer, null when it has none.
    virtual TeachLayer* KitchenTeach() const { return nullptr; }
    // A station of this gate may react now: always without a tutorial.
    bool TeachGate(int gate) const;

    // The map's pick-up test in its fixed station order; true when an item is
    // now held (busy and the kind's flag set by the map through SetHeld).
    virtual bool KitchenPickUp(const engine::Vec2& point) = 0;
    // Moves the held node with the finger.
    virtual void MoveHeldItem(const engine::Vec2& point) = 0;
    // The finger point a held item follows and the lid is tested with (the
    // city's fire and ice balls hang a little lower).
    virtual engine::Vec2 HeldTouchPoint(const engine::Vec2& point) const { return point; }
    // The held kind may go into the trash (house: not the ball).
    virtual bool HeldMayBeTrashed() const { return true; }
    // A kind that may not be trashed is still weighed by the can: its sound
    // plays and a charge of 0 shows, and it flies home (ocean: the knife).
    virtual bool HeldWeighedByTrash() const { return false; }
    // Sum of the "GamePrice" of the held item's parts.
    virtual int HeldPartsPrice() const = 0;
    // Removes the held item at its station (trash or consumed).
    virtual void DeleteHeldItem() = 0;
    // Flags outside the drag array (candy, ball), cleared on every release.
    virtual void ClearExtraFlags() { m_candyHeld = false; }
    // Fills where the held item returns; false when nothing can fly back.
    virtual bool HeldFlyBack(FlyBack& fly) = 0;

    // Hangs the map's tutorial layer on parent and lets it decide whether a
    // scripted tutorial runs; before the stations, which ask it in their init.
    void AddTeachLayer(TeachLayer* teach, engine::Node* parent, int z);

    // Candle i: its hit box on parent and its flame, lit.
    void CreateCandle(int candle, engine::Node* parent, const std::string& touchPicture, const engine::Vec2& touchAt,
                      const engine::Vec2& flameAt);
    // A touch on a candle that is not changing toggles it; true when one did.
    bool CandleTaps(const engine::Vec2& point);

    // Sets busy and the kind's flag (or nothing for kind -1: an extra flag).
    void SetHeld(int kind);
    void ClearDragFlags();

    // The trash sprite and its animation node on parent, then the idle animation.
    void CreateTrash(engine::Node* parent, int z, const std::string& picture, const engine::Vec2& at,
                     const engine::Vec2& actAt);
    // The charge label's z on the trash's parent and its colour (red or the
    // font's own); the house's is z 22 in the font's colour.
    void SetTrashMoneyLook(int z, bool red);

    int m_map = 0;
    engine::Size m_visibleSize;
    std::array<bool, kMaxDragKinds> m_dragFlags{};
    engine::Sprite* m_trashSprite = nullptr;   // on a background sprite
    engine::Node* m_trashAct = nullptr;        // on a background sprite
    bool m_trashLidOpen = false;

private:
    // The floating charge beside the trash can.
    void ShowTrashCharge(int charge);

    int m_trashMoneyZ = 22;
    bool m_trashMoneyRed = false;
    std::array<engine::Node*, kCandles> m_candleFlames{};     // on a background sprite
    std::array<engine::Sprite*, kCandles> m_candleSprites{};  // on a background sprite
    std::array<int, kCandles> m_candleStates{};
};

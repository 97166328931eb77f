#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {
class Sprite;
}

// How one shelf of charges looks; every point is a point of the parent the
// kitchen gives (the 1280 x 720 layout on a kitchen's foreground sprite).
struct ChargeLook
{
    static constexpr int kSlots = 5;

    const char* touchPicture;     // plain image: the hit box of the whole shelf
    engine::Vec2 touchAt;
    const char* actFile;          // the studio node the player drags
    const char* picture;          // a charge at rest
    const char* glow;             // its glow while it appears
    engine::Vec2 glowAt;          // on the charge
    std::array<engine::Vec2, kSlots> points;
    std::array<float, kSlots> rotations;
    float scale;                  // of a charge at rest
    float liftScale;              // of the dragged node; 0 leaves its scale
};

// A shelf of charges that refill by themselves, one at a time: of its five
// slots the first num are used; while one of them is empty a wait of the
// refill time runs and then fills the lowest empty slot. The highest charge
// is picked up first; it keeps its slot, hidden, until it is used (the slot
// empties and the refill starts) or flies back (it shows again). One charge
// is held at a time.
//
// The ocean's flame and frost shelves and the snowfield's fireballs are each
// one stock. The stock is a child of its station, so its waits end with it;
// its pictures hang on the parent given at creation.
class KitchenChargeStock : public engine::Node
{
public:
    static constexpr int kMaxCharges = ChargeLook::kSlots;
    static constexpr int kAddSound = 41;
    static constexpr int kPickSound = 18;

    // num is kept within 0 to 5; the stock starts empty and starts its
    // refill at once. A firstWait of 0 or more makes the first refill that
    // short (a tutorial's quick first charge); the later ones take
    // refillSeconds.
    static KitchenChargeStock* create(const ChargeLook& look, engine::Node* parent, int num, int refillSeconds,
                                      float firstWait = -1.0f);
    bool init(const ChargeLook& look, engine::Node* parent, int num, int refillSeconds, float firstWait);

    // Starts a refill wait unless the stock is full, empty of slots or waiting.
    void RunProTime();
    // A touch on the shelf with a charge present: the highest one is held,
    // its picture hidden and the dragged node lifted. False otherwise.
    bool TouchMove(const engine::Vec2& point);
    // The held charge flew home unused: it shows again.
    void ChangeBreak();
    // The held charge is used up: its slot empties and the refill starts.
    void Delete();
    // Shows and loops the dragged node, or stops and hides it.
    void PlayAct(bool show);

    int GetNum() const { return m_num; }
    int GetRefillSeconds() const { return m_refillSeconds; }
    // -1 while none is held.
    int GetHeld() const { return m_held; }
    bool IsPresent(int slot) const;
    int PresentCount() const;
    bool IsRefillRunning() const { return m_refillRunning; }
    engine::Sprite* GetChargeSprite(int slot) const;
    engine::Node* GetActNode() const { return m_act; }
    engine::Sprite* GetTouchArea() const { return m_touch; }
    // Where the held charge goes home to, and the z it gets back.
    engine::Vec2 HomeOf(int slot) const;
    static int ChargeZ(int slot) { return 15 + slot; }

protected:
    KitchenChargeStock() = default;

private:
    bool ValidSlot(int slot) const { return slot >= 0 && slot < m_num; }
    void AutoAddTime();

    ChargeLook m_look{};
    engine::Node* m_parent = nullptr;             // borrowed: a kitchen sprite
    engine::Sprite* m_touch = nullptr;            // child of the parent
    engine::Node* m_act = nullptr;                // child of the parent
    std::array<engine::Sprite*, kMaxCharges> m_charges{};   // children of the parent
    std::array<bool, kMaxCharges> m_present{};
    int m_num = 0;
    int m_refillSeconds = 0;
    float m_firstWait = -1.0f;                    // seconds of the next wait; -1 none
    bool m_refillRunning = false;
    int m_held = -1;
};

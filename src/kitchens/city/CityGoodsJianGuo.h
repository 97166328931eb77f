#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

class GameLayerCity;

// The roaster of map 6 (goods 1): a tap on its pile puts an apple on the
// first free spot; it ripens after "MakeTime" whole seconds and burns
// "BadTime" seconds after that. A ripe apple (goods 11) is a main for a
// plate; a burnt one can only be thrown away. An apple in the hand neither
// ripens nor burns.
class CityGoodsJianGuo : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 1;
    static constexpr int kSlots = 3;
    // RoastState; 10 is added while the apple is held.
    enum RoastState { kEmpty = -1, kCooking = 0, kRipe = 1, kBurnt = 2, kHeld = 10 };

    static CityGoodsJianGuo* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void CreateGoodsInit();
    // A tap on the pile; true for any hit, also with every spot taken.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // Lifts a ripe or burnt apple (DragKind 1).
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held apple is ripe, so a plate may take it.
    bool IfGoodsRipe() const;
    // The held apple is back on its spot.
    void RecoverRoastState();
    // The held apple was used or thrown away.
    void DeleteGoods();

    void CreateTableApple();
    void CreateSmokAct(int slot, bool burnt);
    void RoastStateChange(float dt);
    // Shows and loops a spot's fire, or hides it.
    void PlayBoilAct(int slot, bool on);
    // Starts or stops the ripe glow of a spot's apple.
    void RoastChangeColor(int slot, bool on);

    int GetNum() const { return m_num; }
    int GetSlotState(int slot) const;
    int GetSlotCounter(int slot) const;
    engine::Sprite* GetItem(int slot) const;
    engine::Sprite* GetSlotTouch(int slot) const;
    engine::Node* GetFire(int slot) const;
    static float SlotScale(int slot);
    int GetSelected() const { return m_selected; }
    bool IsTicking() const { return m_ticking; }
    engine::Sprite* GetPileTouch() const { return m_pileTouch; }

protected:
    CityGoodsJianGuo() = default;

private:
    struct Slot
    {
        bool occupied = false;
        int state = kEmpty;
        int counter = 0;
        engine::Sprite* touch = nullptr;   // on the top sheet
        engine::Node* fire = nullptr;      // on the first counter part
        engine::Sprite* item = nullptr;    // on the top sheet
    };

    bool ValidSlot(int slot) const { return slot >= 0 && slot < m_num; }

    std::array<Slot, kSlots> m_slots{};
    engine::Sprite* m_pileTouch = nullptr;   // null while the roaster is locked
    int m_num = 0;
    int m_selected = -1;
    bool m_ticking = false;
};

#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Button;
class Ref;
class Sprite;
}

class GameLayerOcean;

// The ocean's fishing station: one rod over the water, the fish rod (goods 0)
// or the octopus rod (goods 1), swapped by the rod-change button when both
// are open. A tap casts it; after the rod's MakeTime something bites; a tap
// during the bite lands the catch in its trough (goods 2 fish, goods 3
// octopus, up to six each), a bite left BadTime + 1 seconds gets away.
class OceanGoodsYuGan : public KitchenGoodsLayer
{
public:
    static constexpr int kFishRod = 0;
    static constexpr int kOctopusRod = 1;
    static constexpr int kFishTrough = 2;
    static constexpr int kOctopusTrough = 3;
    static constexpr int kTroughSlots = 6;
    // The rod's state.
    enum { kIdle = 0, kCast = 1, kBite = 2 };

    static OceanGoodsYuGan* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    // The rod tap: cast, reel in or land the catch. False when refused.
    bool TouchClickYuGan(const engine::Vec2& point);
    // Picks up the lowest fish (octopus) of its trough.
    bool TouchYuCaoMove(const engine::Vec2& point);
    bool TouchZhangCaoMove(const engine::Vec2& point);
    // The picked fish (octopus) is used up.
    void DeleteMoveYu();
    void DeleteMoveZhang();
    // The picked catch flew home.
    void ReleasePicked() { m_picked = -1; }
    void TabYuGanButton(engine::Ref* sender, int touchEventKind);

    void SetStateYuGan(int state);
    void SetFishiState(int state);
    void AutoFishing(float dt);
    void AddYuCaoFishi();
    void AddZhangYuCaoFishi();
    void PlayShuiWenAct(bool show);
    void PlayShuiPiaoAct(int kind);

    int GetRodState() const { return m_rodState; }
    bool IsFishRodActive() const { return m_fishRodActive; }
    bool IsRodInputEnabled() const { return m_rodInputEnabled; }
    int GetFishNum() const { return m_fishNum; }
    int GetOctopusNum() const { return m_octopusNum; }
    bool IsFishInSlot(int slot) const;
    bool IsOctopusInSlot(int slot) const;
    int FishCount() const;
    int OctopusCount() const;
    int GetPicked() const { return m_picked; }
    engine::Sprite* GetFishSprite(int slot) const;
    engine::Sprite* GetOctopusSprite(int slot) const;
    engine::Button* GetTabButton() const { return m_tabButton; }
    engine::Sprite* GetRodTouch() const { return m_rodTouch; }
    // Points and looks of the trough slots.
    static engine::Vec2 FishPoint(int slot);
    static engine::Vec2 OctopusPoint(int slot);

protected:
    OceanGoodsYuGan() = default;

private:
    // A catch of this kind lands in its trough, or is lost when it is full.
    void AddCatch(bool fish);
    bool PickFrom(bool fish, const engine::Vec2& point);
    void DeletePicked(bool fish);
    // Stops the rod, the line and the schedule; state idle, nothing in the water.
    void StopFishing();
    const GoodsLevelRecord& RodRecord() const;

    GameLayerOcean* m_ocean = nullptr;          // borrowed: our parent
    engine::Sprite* m_rodTouch = nullptr;       // on the foreground; null while the fish rod is locked
    engine::Sprite* m_fishTroughTouch = nullptr;     // on the foreground
    engine::Sprite* m_octopusTroughTouch = nullptr;  // on the foreground
    engine::Sprite* m_rod = nullptr;            // on the counter
    engine::Sprite* m_line = nullptr;           // on the foreground
    engine::Node* m_waterRing = nullptr;        // on the foreground
    engine::Node* m_float = nullptr;            // on the foreground
    // Fish slots 0 to 5, then octopus slots 0 to 5.
    std::array<bool, 2 * kTroughSlots> m_occupied{};
    std::array<engine::Sprite*, 2 * kTroughSlots> m_troughSprites{};   // on the foreground
    int m_rodState = kIdle;
    int m_ticks = -1;
    bool m_fishRodActive = false;
    engine::Button* m_tabButton = nullptr;      // on the counter
    bool m_teach8Pending = true;
    bool m_rodInputEnabled = true;
    int m_picked = -1;
    int m_fishNum = 0;
    int m_octopusNum = 0;
};

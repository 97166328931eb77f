#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

// The snowfield ovens (goods 1): a filled crust goes in raw, a fireball lights
// the oven, the pie bakes for "MakeTime" seconds and burns "BadTime" seconds
// after it is done unless it is taken out. A done pie goes to the cutting
// board; a raw or burnt one can only go back or into the trash.
class SnowfieldGoodsOven : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 1;
    static constexpr int kOvenMax = 2;
    static constexpr const char* kDoorFile = "GameAct/Scene_4_Act/OvenMenNode.csb";
    static constexpr const char* kBoomFile = "GameAct/Communal/FireBoomAct.csb";
    enum State { kEmpty = 0, kRaw = 1, kBaking = 2, kDone = 3, kBurnt = 4, kDoneHeld = 5 };

    static SnowfieldGoodsOven* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    // A crust of pieKind (-1: not filled yet) over an empty oven: the door
    // opens; dropped, the raw pie is in.
    bool IfTouchOven(const engine::Vec2& point, bool drop, int pieKind);
    // A fireball over an oven holding a raw pie: dropped, it lights it.
    bool IfTouchOvenFireball(const engine::Vec2& point, bool drop);
    // Takes a raw, done or burnt pie out (not one that bakes).
    bool IfTouchOvenMovePai(const engine::Vec2& point);
    // The held pie is a done one.
    bool GetPaiToTableIF() const;
    // After a fly-back the pie is back in its oven.
    void BreakPaiOven();
    // The held pie was used up (onto the board or into the trash).
    void DeleteOvenPai();

    void AutoCookingBad(float dt);
    void OvenCookingFunc(int oven);
    void ChangeOvenOnPai(int oven);
    engine::Sprite* CreatPaiSprite(int oven, int kind);
    void CreatOvenPai(int oven, int kind);
    void CreateSmokAct(int oven, bool burnt);
    void DeleteSmokAct(int oven);
    void PlayFireBoomAct(int oven);

    // Tutorial 12 keeps a done pie from burning until it reaches the cutting.
    void LiftNoBurnGuard() { m_noBurn = false; }
    bool IsNoBurnGuard() const { return m_noBurn; }

    int GetNum() const { return m_num; }
    int GetState(int oven) const;
    int GetBurnCounter(int oven) const;
    int GetPieKind(int oven) const;
    bool IsDoorOpen(int oven) const;
    int GetHeldOven() const { return m_held; }
    int GetHeldPieKind() const { return GetPieKind(m_held); }
    engine::Sprite* GetPieSprite(int oven) const;
    engine::Sprite* GetFireSprite(int oven) const;
    engine::Node* GetSmoke(int oven) const;
    engine::Sprite* GetTouchSprite(int oven) const;
    // The copy of the held pie that follows the finger.
    engine::Sprite* GetMovePie() const { return m_movePie; }

protected:
    SnowfieldGoodsOven() = default;

private:
    bool Valid(int oven) const { return oven >= 0 && oven < m_num; }
    void PlayDoor(int oven, const char* animation);
    // Sound 48 and the door's animation; the flag follows.
    void OpenDoor(int oven, const char* animation);
    void CloseDoor(int oven, const char* animation);
    // The fire's glow fades out; its flicker stops first so it stays out.
    void PutOutFire(int oven);

    std::array<int, kOvenMax> m_state{};
    std::array<int, kOvenMax> m_burn{{-1, -1}};
    std::array<engine::Sprite*, kOvenMax> m_touch{};   // on the back-top sprite
    std::array<engine::Sprite*, kOvenMax> m_pie{};     // on the table-top sprite
    std::array<engine::Sprite*, kOvenMax> m_fire{};    // on the table-top sprite
    std::array<bool, kOvenMax> m_doorOpen{};
    std::array<engine::Node*, kOvenMax> m_door{};      // on the table-top sprite
    std::array<engine::Node*, kOvenMax> m_smoke{};     // on the back-top sprite
    int m_held = -1;
    std::array<int, kOvenMax> m_kind{{-1, -1}};
    engine::Sprite* m_movePie = nullptr;               // on the back-top sprite
    bool m_noBurn = false;
    int m_num = 0;
};

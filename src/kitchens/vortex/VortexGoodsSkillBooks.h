#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Button;
class Node;
class Ref;
class Sprite;
}

class GameLayerVortex;
class SceneGame;

// The skill book of map 5 (goods 5): its button opens a menu of three
// skills: stop the level clock, give every customer back part of its
// patience, or let every served dish pay 30 % more for a while. After a
// skill the book rests for its "MakeTime". "Skill" raises the three by that
// many percent.
class VortexGoodsSkillBooks : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 5;
    static constexpr int kSkills = 3;
    enum Skill { kStopClock = 0, kPatience = 1, kMoney = 2 };
    enum MenuState { kClosed = 0, kMoving = 1, kOpen = 2 };
    // The book answers taps only this long after the level was built.
    static constexpr float kArmDelay = 3.5f;

    static VortexGoodsSkillBooks* create(GameLayerVortex* layer, SceneGame* scene);
    bool init(GameLayerVortex* layer, SceneGame* scene);

    void CreateGoodsInit();
    void SkillButton(engine::Ref* sender, int touchEventKind, engine::Node* logo);
    void CreateTouchSkill();
    void SkillRunShow(engine::Ref* sender, int touchEventKind);
    void RunSkillFuncID(int skill);
    void AutoMoneyEnd(float dt);
    void SkillCdComplete(float dt);
    void PlaySkillEndAct(int skill);
    // Any touch of the kitchen closes an open menu; the touch goes on (false).
    bool IfTouchSkillGoods(const engine::Vec2& point);
    void ShowSkillGuang(bool shown);
    void RunSkillEnd();

    // The skills' strength: (Skill + 100) / 100.
    static float SkillFactor(int skill);
    // Seconds of the clock stop and of the money buff.
    static float SkillSeconds(int skill);
    // The patience given back, in percent, without float rounding: Skill 10 gives 33.
    static int SkillPercent(int skill);

    bool IsBuilt() const { return m_button != nullptr; }
    bool IsReady() const { return m_ready; }
    bool IsArmed() const { return m_armed; }
    int GetMenuState() const { return m_menu; }
    engine::Button* GetButton() const { return m_button; }
    engine::Button* GetOption(int skill) const;

protected:
    VortexGoodsSkillBooks() = default;

private:
    void CreateOption(int skill);
    // No option takes a tap any more (one was chosen, or the menu closes).
    void LockOptions();
    void RemoveOptions();

    SceneGame* m_scene = nullptr;           // borrowed: the level scene
    engine::Button* m_button = nullptr;     // on the top sheet
    engine::Sprite* m_logo = nullptr;       // on the top sheet
    engine::Node* m_book = nullptr;         // child of the logo
    std::array<engine::Button*, kSkills> m_options{};   // on the top sheet while the menu exists
    bool m_ready = true;
    bool m_armed = false;
    int m_menu = kClosed;
};

#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

class ChooseDecotate;

// The tutorial of the decorations tab, over the level list on the status bar.
// 11 (map 1): an intro, then the player selects the house's seventh
// decoration and buys its first level through the panel's own operations,
// and a last text. 26 (maps 6 and 7, once map 6's level 10 is cleared): one
// text while the panel's day/night toggle is drawn above the dimming. It takes
// every touch while it runs; its panel removes it when the panel leaves.
class DecotateTeachLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr int kStepDone = 500;


    static DecotateTeachLayer* create(ChooseDecotate* panel, int teachId);
    using TouchParentLayer::init;
    virtual bool init(ChooseDecotate* panel, int teachId);

    void CreateTeachInfo();
    void CreateTeachAct();
    void CreateTeachTouchFunc();
    void CreateShowInfoBg();
    void SetShowTeachInfoWindos(bool show, int textId);
    // Shows the finger at (visible width / 2 + x, y).
    void SetShouzhiPost(const engine::Vec2& point);
    void touchDispatcher();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The panel is going: nothing may reach it any more.
    void ForgetPanel() { m_panel = nullptr; }

    int GetTeachId() const { return m_teachId; }
    int GetStep() const { return m_step; }
    engine::Sprite* GetIntroBubble() const { return m_introBubble; }
    engine::Label* GetIntroText() const { return m_introText; }
    engine::Node* GetFinger() const { return m_finger; }
    engine::Sprite* GetGoodsTarget() const { return m_goodsTarget; }
    engine::Sprite* GetUpgradeTarget() const { return m_upgradeTarget; }
    engine::Sprite* GetStepBubble() const { return m_stepBubble; }
    engine::Label* GetStepText() const { return m_stepText; }

protected:
    DecotateTeachLayer() = default;

private:
    void ShowStepBubble(int textId);

    ChooseDecotate* m_panel = nullptr;   // borrowed: it removes us before it goes
    int m_teachId = 0;
    int m_step = 1;
    engine::Sprite* m_introBubble = nullptr;
    engine::Label* m_introText = nullptr;
    engine::Node* m_finger = nullptr;
    engine::Sprite* m_goodsTarget = nullptr;
    engine::Sprite* m_upgradeTarget = nullptr;
    engine::Sprite* m_stepBubble = nullptr;
    engine::Label* m_stepText = nullptr;
};

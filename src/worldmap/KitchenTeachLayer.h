#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

class ChooseKitchen;
class ChooseLevelLayer;

// Tutorial 10, over map 1's kitchen panel: a welcome bubble, then a finger on
// three targets in turn (the upgrade button, the second station, the levels
// tab). Only a tap inside the current target counts, and it does the real
// thing: two paid upgrades, a change of station, the way back to the levels.
// Every other touch is swallowed.
class KitchenTeachLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr int kTeachId = 10;
    static constexpr const char* kFingerStudio = "GameAct/Communal/TeachShouzhiAct.csb";
    static constexpr const char* kElfStudio = "GameAct/Communal/ElfinAct.csb";
    static constexpr const char* kHomeTexts = "GameFonts/GameTeachHome.xml";
    static constexpr const char* kLevelTexts = "GameFonts/GameTeach.xml";
    enum { kTargetUpgrade = 0, kTargetGoods = 1, kTargetLevels = 2, kTargetCount = 3 };
    // The steps; after the last the layer is gone.
    enum { kStepWelcome = 1, kStepFirstUpgrade, kStepSecondGoods, kStepSecondUpgrade, kStepLevels, kStepDone };

    static KitchenTeachLayer* create(ChooseKitchen* panel, ChooseLevelLayer* levelList);
    using TouchParentLayer::init;
    virtual bool init(ChooseKitchen* panel, ChooseLevelLayer* levelList);

    void CreateTeachTouchFunc();
    void CreateTeachInfo();
    void CreateShowInfoBg();
    // Shows or hides the second bubble with text 0 or 1.
    void SetShowTeachInfoWindos(bool show, int textId);
    void CreateGoLevelFunc();
    // The finger at (visible width / 2 + offset.x, offset.y), shown.
    void SetShouzhiPost(const engine::Vec2& offset);
    // Builds the finger anew, hidden.
    void CreateTeachAct();

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Where a target stands on a screen of that visible width.
    static engine::Vec2 TargetPoint(int target, float visibleWidth);

    int GetTeachStep() const { return m_teachStep; }
    engine::Sprite* GetTarget(int target) const;
    engine::Sprite* GetFirstBubble() const { return m_firstBubble; }
    engine::Sprite* GetSecondBubble() const { return m_secondBubble; }
    engine::Label* GetFirstText() const { return m_firstText; }
    engine::Label* GetSecondText() const { return m_secondText; }
    engine::Label* GetLevelHint() const { return m_levelHint; }
    engine::Node* GetFinger() const { return m_finger; }

protected:
    KitchenTeachLayer() = default;
    ~KitchenTeachLayer() override;

private:
    bool Hits(int target, const engine::Vec2& point) const;
    void PlaceFinger(float dx, float y);
    engine::Node* AddElf(engine::Node* parent, const engine::Vec2& at, float scaleX, float scaleY);

    // Held with references: a tap is acted on only through them.
    ChooseKitchen* m_panel = nullptr;
    ChooseLevelLayer* m_levelList = nullptr;
    int m_teachStep = 0;
    std::array<engine::Sprite*, kTargetCount> m_targets{};
    engine::Sprite* m_firstBubble = nullptr;
    engine::Label* m_firstText = nullptr;
    engine::Sprite* m_secondBubble = nullptr;
    engine::Label* m_secondText = nullptr;
    engine::Label* m_levelHint = nullptr;
    engine::Node* m_finger = nullptr;
};

#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Node;
class Ref;
class Sprite;
}

class HomeStatusBar;

// A small modal pop-up of the home map. Mode 0 asks the player to rate the
// game: OK opens the store's page through the host, the cross closes it;
// nothing is granted. Mode 1 shows a watched video's gift and grants it
// through the status bar as it opens (gift kinds 0 coins, 1 clothing
// fragments, 2 diamonds); a tap after 2/3 s closes it.
class OtherButtonLayer : public TouchParentLayer, public DataReadGame
{
public:
    enum { kModeRate = 0, kModeAward = 1 };
    static constexpr float kCloseReadyDelay = 2.0f / 3;
    static constexpr int kAwardSound = 3;

    static OtherButtonLayer* create(int mode, HomeStatusBar* statusBar, int kind, int amount);
    using TouchParentLayer::init;
    virtual bool init(int mode, HomeStatusBar* statusBar, int kind, int amount);

    void GoodClearButton(engine::Ref* sender);
    void ClearButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Sprite* caption);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetMode() const { return m_mode; }
    bool IsAwardCloseReady() const { return m_awardCloseReady; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Node* GetAwardNode() const { return m_awardNode; }
    engine::Node* GetAwardLight() const { return m_awardLight; }
    engine::Label* GetAwardLabel() const { return m_awardLabel; }
    engine::Button* GetCloseButton() const { return m_closeButton; }
    engine::Button* GetOkButton() const { return m_okButton; }
    engine::Sprite* GetOkCaption() const { return m_okCaption; }

protected:
    OtherButtonLayer() = default;

private:
    void CreateGoodsGame();
    void CreateAward(int kind, int amount);
    void CloseWindow();

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    engine::Sprite* m_window = nullptr;     // our children, or the window's
    int m_mode = kModeRate;
    bool m_awardCloseReady = false;
    engine::Node* m_awardNode = nullptr;
    engine::Node* m_awardLight = nullptr;
    engine::Label* m_awardLabel = nullptr;
    engine::Button* m_closeButton = nullptr;
    engine::Button* m_okButton = nullptr;
    engine::Sprite* m_okCaption = nullptr;
};

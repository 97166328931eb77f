#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Sprite;
}

class HomeStatusBar;
class SceneSelectLevel;

// Buying a locked map: a hero level to have, diamonds and coins to pay, from
// "Data/SceneData/UnLock_Scene_Level.csv". A purchase spends the diamonds and
// coins through the status bar, opens the map at level 1 and redraws it.
class BuyUnLockLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr const char* kDataFile = "Data/SceneData/UnLock_Scene_Level.csv";
    enum { kNeedLevel = 0, kNeedDiamonds = 1, kNeedCoins = 2, kNeedCount = 3 };

    static BuyUnLockLayer* create(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot);
    using TouchParentLayer::init;
    virtual bool init(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot);

    // Whether all three are met; otherwise the hint of the first one missing shows.
    bool IfUnlockCondition();
    void ConsumptionPrice();

    int GetSlot() const { return m_slot; }
    int GetNeed(int which) const;
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetBuyButton() const { return m_buyButton; }
    engine::Button* GetCloseButton() const { return m_closeButton; }
    engine::Label* GetBuyLabel() const { return m_buyLabel; }

protected:
    BuyUnLockLayer() = default;

private:
    using TouchType = engine::Widget::TouchEventType;

    void ReadNeeds();
    void CreateWindow();
    void BuyButton(TouchType type);
    void Buy();
    void Close();

    int m_slot = 0;   // the map is slot + 1
    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    SceneSelectLevel* m_homeScene = nullptr;
    engine::Sprite* m_window = nullptr;   // our child
    std::array<int, kNeedCount> m_needs{};   // hero level, diamonds, coins
    engine::Button* m_buyButton = nullptr;
    engine::Button* m_closeButton = nullptr;
    engine::Label* m_buyLabel = nullptr;
};

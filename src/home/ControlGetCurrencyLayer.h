#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

class HomeStatusBar;

// What the player has just received on the home map, and the banner of a
// newly opened home feature. The caller adds the layer, then makes one of
// the four calls. Awards are granted through the status bar the moment they
// open, so closing early loses nothing.
class ControlGetCurrencyLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr int kSlots = 2;
    static constexpr float kCloseDelay = 2.0f / 3;
    static constexpr float kBannerDelay = 5.0f / 6;
    static constexpr float kItemFadeOut = 1.0f / 3;
    static constexpr float kBannerFadeOut = 0.25f;
    static constexpr float kRemoveDelay = 0.5f;
    // CreateAward's kinds.
    enum { kAwardCoins = 0, kAwardDiamonds = 1, kAwardBoth = 2 };
    // The banners' kinds, as the home map's entry kinds.
    enum { kBannerEarnings = 5, kBannerTasks = 6, kBannerWardrobe = 7 };

    static ControlGetCurrencyLayer* create(HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    void CreateAward(int kind, int coins, int diamonds);
    // An amount of 0 is not awarded; at most two kinds are.
    void CreateAwardTask(int diamonds, int exp, int coins, int fragments);
    // A bag's contents over the pop-up beneath, granting nothing; taps pass through.
    void ShowAwardInfo(int coins, int diamonds);
    void TimeUnlockTaskTouch(int kind);
    void ShowTaskNowClear(int kind);
    void ClearInfoLayer();

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetShownCount() const { return m_shownCount; }
    bool IsAwardCloseReady() const { return m_awardCloseReady; }
    bool IsInfoShown() const { return m_infoShown; }
    // The banner asked for, 0 while none.
    int GetBannerKind() const { return m_bannerKind; }
    engine::Node* GetAwardNode(int slot) const;
    engine::Node* GetAwardLight(int slot) const;
    engine::Label* GetAwardLabel(int slot) const;
    engine::Node* GetBannerNode() const { return m_bannerNode; }
    engine::Sprite* GetInfoBox() const { return m_infoBox; }

protected:
    ControlGetCurrencyLayer() = default;

private:
    void OpenAward();
    // One item of an award kind (AwardItem::Kind) about base x; false when both slots are taken.
    bool AddAwardItem(int kind, float baseX, int amount);
    void Grant(int kind, int amount);
    void CloseAward();
    void CloseBanner();

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    bool m_awardCloseReady = false;
    bool m_infoShown = false;
    bool m_bannerCloseReady = false;
    int m_shownCount = 0;
    std::array<engine::Node*, kSlots> m_awardNodes{};     // our children
    std::array<engine::Node*, kSlots> m_awardLights{};
    std::array<engine::Label*, kSlots> m_awardLabels{};
    engine::Node* m_bannerNode = nullptr;
    engine::Sprite* m_infoBox = nullptr;
    int m_bannerKind = 0;
};

#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The timed earnings of the home map's area: every open map pays coins by
// its stars once every 22 hours, and four star bags pay diamonds and coins
// when its stars reach 30, 60, 90 and 120.
class HomeEarnings : public TouchParentLayer, public DataGame
{
public:
    static constexpr int kCards = 5;
    static constexpr int kBags = 4;
    static constexpr int kPeriod = 79200;
    // A clock further than this behind the stored time restarts the wait.
    static constexpr int kSetBackTolerance = 10;
    static constexpr int kFullStars = 120;
    static constexpr int kBagStars[kBags] = {30, 60, 90, 120};
    static constexpr const char* kStartedKey = "Save_Time_Earnings_Init_Scene_%d";
    static constexpr const char* kTimeKey = "Save_Time_Earnings_Scene_%d";
    static constexpr const char* kBagKey = "Save_Earnings_Awrd_Level_Scene_%d";
    static constexpr const char* kBagFile = "GameAct/SelectLevel_Act/EarningsBox.csb";

    static HomeEarnings* create(HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    void ReadEarningsData();
    void CreateEarningsLayer();
    void CreateEarInfo();
    void CreateGetMoneyButton();
    void CreateMoneyBag();
    void IfGetMoneyInit();
    void UpTimeNumData(float dt);
    void ShowTimeNumFunc(int card);
    void GetMoneyButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Node* content);
    void ShowTimeMoneyButton(bool flag, int card);
    void IfMoneyBagFunc(int card);
    void GetMoneyBagButton(engine::Ref* sender, int card);
    void ClearButtonFunc(engine::Ref* sender);

    // A map's stars over its forty levels, each read as 0 to 3.
    static int MapStars(int map);
    // Star bags taken: below 0 reads 0, past the last reads as all taken.
    static int BagsTaken(int map);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    int GetFirstMap() const { return m_firstMap; }
    bool IsOpen(int card) const;
    int GetCoins(int card) const;
    float GetPercent(int card) const;
    bool IsCounting(int card) const;
    bool IsBagEarned(int card) const;
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Sprite* GetCard(int card) const;
    engine::Button* GetClaimButton(int card) const;
    engine::Sprite* GetCountdown(int card) const;
    engine::Label* GetCountdownLabel(int card) const;
    engine::Node* GetBagNode(int card) const;
    engine::Button* GetBagButton(int card) const;
    engine::Button* GetCloseButton() const { return m_closeButton; }

protected:
    HomeEarnings() = default;

private:
    bool IsCard(int card) const { return card >= 0 && card < kCards; }
    int MapOf(int card) const { return m_firstMap + card + 1; }

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    engine::Sprite* m_window = nullptr;     // our child; the cards and their parts are its
    std::array<int, kCards> m_coins{};      // the rate, then the coins a claim pays
    std::array<std::array<int, 2 * kBags>, kCards> m_bagTable{};   // diamonds, coins of each bag
    int m_firstMap = 0;
    std::array<float, kCards> m_percent{};
    std::array<bool, kCards> m_open{};
    std::array<engine::Node*, kCards> m_bagNodes{};
    std::array<engine::Button*, kCards> m_bagButtons{};
    std::array<bool, kCards> m_bagEarned{};
    std::array<engine::Sprite*, kCards> m_cards{};
    std::array<engine::Button*, kCards> m_claimButtons{};
    std::array<engine::Sprite*, kCards> m_countdowns{};
    std::array<engine::Label*, kCards> m_countdownLabels{};
    std::array<bool, kCards> m_counting{};
    engine::Button* m_closeButton = nullptr;
};

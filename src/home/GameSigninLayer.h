#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"

namespace engine {
class Button;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The daily sign-in of a seven-day cycle. The home map offers it on its
// plain entries and the level list when it closes; it decides itself whether
// a sign-in is due today. Due, it claims every touch at once and shows the
// seven days 1.5 s later until today's reward is taken; not due, it stays an
// empty layer that takes no touches. The cycle moves on by one day at every
// due sign-in, missed days or not, and starts again after day 7.
class GameSigninLayer : public TouchParentLayer, public DataGame
{
public:
    static constexpr int kDays = 7;
    static constexpr float kShowDelay = 1.5f;
    static constexpr float kCloseDelay = 1.5f;
    static constexpr float kButtonFade = 0.5f;
    static constexpr int kTakeSound = 8;
    static constexpr const char* kDayKey = "Save_Time_Signin_Day";
    static constexpr const char* kDateDayKey = "Save_Time_Day";
    static constexpr const char* kDateMonKey = "Save_Time_Mon";
    static constexpr const char* kDateYearKey = "Save_Time_Year";
    static constexpr const char* kAdClicksKey = "Ads_Insert_Day_Num";
    static constexpr const char* kTickFile = "GameAct/Communal/SigninTrueAct.csb";

    static GameSigninLayer* create(HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    // Whether a sign-in is due and which cycle day it is.
    void CountTimeValue();
    void CreateSigninUI();
    void SigninButton(engine::Ref* sender);
    // Saves the cycle day and today's date, as a taken reward does.
    void SetSigninData();

    // Day 1 to 7: the coins of days 1, 2, 4 and 6 or the diamonds of 3, 5 and 7.
    static int Reward(int day);
    static bool PaysDiamonds(int day);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    bool IsDue() const { return m_due; }
    int GetSigninDay() const { return m_day; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetTodayButton() const { return m_button; }

protected:
    GameSigninLayer() = default;

private:
    // A new date (or the clock set back): due, on the next cycle day.
    void SetInitData();

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_day = 0;
    std::array<int, kDays> m_rewards{};
    bool m_due = false;
    engine::Sprite* m_window = nullptr;     // our child
    engine::Button* m_button = nullptr;     // the window's child
};

#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "platform/ScreenHooks.h"

namespace engine {
class Button;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The home map's video gifts: five a day in a fixed order, one for each
// rewarded video watched to the end. It shows the five with their amounts,
// ticks those taken today and puts the play button under the next one. The
// bridge hands a finished video to GetWatchTvAward, which saves the gift as
// taken and passes it to the status bar, whose award pop-up grants it.
class HomeWatchTv : public TouchParentLayer, public DataGame, public WatchTvHook
{
public:
    static constexpr int kGifts = 5;
    static constexpr const char* kCountKey = "Watch_Tv_Get_Award_Time_Cd_Id";
    static constexpr const char* kDayKey = "Watch_Tv_Get_Award_Time_Cd_Day";
    static constexpr const char* kMonKey = "Watch_Tv_Get_Award_Time_Cd_Mon";
    static constexpr const char* kYearKey = "Watch_Tv_Get_Award_Time_Cd_Year";
    static constexpr const char* kTickFile = "GameAct/Communal/SigninTrueAct.csb";

    // A gift, its kind as the award pop-up numbers them (0 coins, 1 fragments, 2 diamonds).
    struct Gift { int kind; int amount; };
    // Gift 1 to 5; gift 0 or past 5 is none (kind -1).
    static Gift GiftOf(int gift);

    static HomeWatchTv* create(HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar);
    void onExit() override;

    // The day rule: a saved date other than today's starts the count again.
    void SetInitData();
    void GetWatchTvAward() override;
    void ClearButton(engine::Ref* sender);
    void PlayTvVideoButton();
    // Moves the play button under gift index + 1; from index 5 on it hides.
    void SelectLogoPost(int index);
    // A tick under gift index + 1.
    void GetAwardSignin(int index);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int GetGiftsTaken() const { return m_giftsTaken; }
    bool IsPlayReady() const { return m_playReady; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Sprite* GetPlayButton() const { return m_playButton; }
    engine::Button* GetCloseButton() const { return m_closeButton; }

protected:
    HomeWatchTv() = default;

private:
    void CreateWatchTvLayer();

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    engine::Sprite* m_window = nullptr;     // our child; the rest are its children
    engine::Sprite* m_playButton = nullptr;
    engine::Button* m_closeButton = nullptr;
    int m_giftsTaken = 0;
    bool m_playReady = false;
};

#pragma once

#include "common/PlaceholderLayer.h"
#include "platform/ScreenHooks.h"

class HomeStatusBar;

// The video gifts, still to come: a window that names them. A watched video
// (the bridge calls GetWatchTvAward) hands the first gift, 1000 coins, to the
// status bar, whose award pop-up grants it.
class HomeWatchTv : public PlaceholderLayer, public WatchTvHook
{
public:
    static constexpr int kFirstGiftCoins = 1000;

    static HomeWatchTv* create(HomeStatusBar* statusBar);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    void GetWatchTvAward() override;

    int GetAwardCount() const { return m_awards; }

protected:
    HomeWatchTv() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_awards = 0;
};

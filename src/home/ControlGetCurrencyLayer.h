#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The award pop-ups and feature banners, still to come. Built empty; the
// banner of a newly opened feature (kind 5 timed earnings, 6 daily tasks,
// 7 wardrobe) shows as a window that names it.
class ControlGetCurrencyLayer : public PlaceholderLayer
{
public:
    static ControlGetCurrencyLayer* create(HomeStatusBar* statusBar);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    void TimeUnlockTaskTouch(int kind);

    // The banner shown, 0 while none.
    int GetBannerKind() const { return m_bannerKind; }

protected:
    ControlGetCurrencyLayer() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_bannerKind = 0;
};

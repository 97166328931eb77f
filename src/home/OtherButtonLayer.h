#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// Mode 0 the rate prompt, mode 1 the award of a watched video; both still to
// come as windows that name them. The award is granted when it opens, through
// the status bar: gift kind 0 coins, 1 clothing fragments, 2 diamonds.
class OtherButtonLayer : public PlaceholderLayer
{
public:
    enum { kModeRate = 0, kModeAward = 1 };

    static OtherButtonLayer* create(int mode, HomeStatusBar* statusBar, int kind, int amount);
    using PlaceholderLayer::init;
    virtual bool init(int mode, HomeStatusBar* statusBar, int kind, int amount);

    int GetMode() const { return m_mode; }

protected:
    OtherButtonLayer() = default;

private:
    void GrantAward(int kind, int amount);

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_mode = kModeRate;
};

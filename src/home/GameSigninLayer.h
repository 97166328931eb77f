#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The daily sign-in, still to come. The home map offers it on entry and the
// level list when it closes; it decides itself whether a sign-in is due, and
// until the seven-day cycle exists none is: it stays an empty layer that
// takes no touches.
class GameSigninLayer : public PlaceholderLayer
{
public:
    static GameSigninLayer* create(HomeStatusBar* statusBar);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    bool IsDue() const { return false; }

protected:
    GameSigninLayer() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;
};

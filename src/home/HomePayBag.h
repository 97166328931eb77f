#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The pay bag, still to come: a window that names it. No button of the world
// map opens it; only entry kind 8 does.
class HomePayBag : public PlaceholderLayer
{
public:
    static HomePayBag* create(HomeStatusBar* statusBar, int mode);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar, int mode);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    int GetMode() const { return m_mode; }

protected:
    HomePayBag() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;
    int m_mode = 0;
};

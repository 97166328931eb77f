#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The timed earnings, still to come: a window that names them.
class HomeEarnings : public PlaceholderLayer
{
public:
    static HomeEarnings* create(HomeStatusBar* statusBar);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }

protected:
    HomeEarnings() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;
};

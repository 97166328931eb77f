#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The daily tasks, still to come: a window that names them. Built for its
// data alone (dataOnly), it shows nothing.
class HomeTask : public PlaceholderLayer
{
public:
    static HomeTask* create(HomeStatusBar* statusBar, bool dataOnly);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar, bool dataOnly);

protected:
    HomeTask() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
};

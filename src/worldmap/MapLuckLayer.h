#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;

// The lucky box, still to come: a window that names it.
class MapLuckLayer : public PlaceholderLayer
{
public:
    static MapLuckLayer* create(HomeStatusBar* statusBar);
    using PlaceholderLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }

protected:
    MapLuckLayer() = default;

private:
    HomeStatusBar* m_statusBar = nullptr;
};

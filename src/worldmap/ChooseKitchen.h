#pragma once

#include "engine/Layer.h"

class ChooseLevelLayer;
class HomeStatusBar;

// The kitchen tab of the level list, still to come: a picture on the list's
// board that names it.
class ChooseKitchen : public engine::Layer
{
public:
    static ChooseKitchen* create(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);
    using engine::Layer::init;
    virtual bool init(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);

    int GetMap() const { return m_map; }

protected:
    ChooseKitchen() = default;

private:
    int m_map = 1;
    HomeStatusBar* m_statusBar = nullptr;       // borrowed: the home map's bar
    ChooseLevelLayer* m_levelList = nullptr;    // borrowed: the list we lie in
};

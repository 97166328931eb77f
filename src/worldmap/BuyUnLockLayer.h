#pragma once

#include "common/PlaceholderLayer.h"

class HomeStatusBar;
class SceneSelectLevel;

// Buying a locked map, still to come: a window that names it. Nothing is spent.
class BuyUnLockLayer : public PlaceholderLayer
{
public:
    static BuyUnLockLayer* create(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot);
    using PlaceholderLayer::init;
    virtual bool init(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot);

    int GetSlot() const { return m_slot; }

protected:
    BuyUnLockLayer() = default;

private:
    int m_slot = 0;   // the map is slot + 1
    HomeStatusBar* m_statusBar = nullptr;
    SceneSelectLevel* m_homeScene = nullptr;
};

#pragma once

#include "common/PlaceholderLayer.h"

// The news of newly opened stations after a win, still to come: a window
// that names it.
class KitchenUnlockLayer : public PlaceholderLayer
{
public:
    // count: the stations that became unlockable on the map.
    static KitchenUnlockLayer* create(int map, int count);
    using PlaceholderLayer::init;
    virtual bool init(int map, int count);

    int GetMap() const { return m_map; }
    int GetCount() const { return m_count; }

protected:
    KitchenUnlockLayer() = default;

private:
    int m_map = 1;
    int m_count = 0;
};

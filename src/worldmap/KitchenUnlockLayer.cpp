#include "worldmap/KitchenUnlockLayer.h"

KitchenUnlockLayer* KitchenUnlockLayer::create(int map, int count)
{
    auto* layer = new KitchenUnlockLayer();
    if (!layer->init(map, count)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KitchenUnlockLayer::init(int map, int count)
{
    if (!PlaceholderLayer::init())
        return false;
    m_map = map;
    m_count = count;
    ShowWindow("KitchenUnlockLayer");
    return true;
}

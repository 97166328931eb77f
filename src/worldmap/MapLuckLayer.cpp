#include "worldmap/MapLuckLayer.h"

MapLuckLayer* MapLuckLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new MapLuckLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MapLuckLayer::init(HomeStatusBar* statusBar)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    ShowWindow("MapLuckLayer");
    return true;
}

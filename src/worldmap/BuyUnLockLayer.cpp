#include "worldmap/BuyUnLockLayer.h"

BuyUnLockLayer* BuyUnLockLayer::create(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot)
{
    auto* layer = new BuyUnLockLayer();
    if (!layer->init(homeScene, statusBar, slot)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BuyUnLockLayer::init(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot)
{
    if (!PlaceholderLayer::init())
        return false;
    m_slot = slot;
    m_statusBar = statusBar;
    m_homeScene = homeScene;
    ShowWindow("BuyUnLockLayer");
    return true;
}

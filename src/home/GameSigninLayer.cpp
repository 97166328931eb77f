#include "home/GameSigninLayer.h"

GameSigninLayer* GameSigninLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new GameSigninLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameSigninLayer::init(HomeStatusBar* statusBar)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    return true;
}

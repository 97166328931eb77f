#include "home/HomeEarnings.h"

HomeEarnings* HomeEarnings::create(HomeStatusBar* statusBar)
{
    auto* layer = new HomeEarnings();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeEarnings::init(HomeStatusBar* statusBar)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    ShowWindow("HomeEarnings");
    return true;
}

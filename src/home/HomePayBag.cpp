#include "home/HomePayBag.h"

HomePayBag* HomePayBag::create(HomeStatusBar* statusBar, int mode)
{
    auto* layer = new HomePayBag();
    if (!layer->init(statusBar, mode)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomePayBag::init(HomeStatusBar* statusBar, int mode)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    m_mode = mode;
    ShowWindow("HomePayBag");
    return true;
}

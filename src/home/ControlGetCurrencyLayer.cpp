#include "home/ControlGetCurrencyLayer.h"

#include "engine/Log.h"
#include "engine/StringUtils.h"

ControlGetCurrencyLayer* ControlGetCurrencyLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new ControlGetCurrencyLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ControlGetCurrencyLayer::init(HomeStatusBar* statusBar)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    return true;
}

void ControlGetCurrencyLayer::TimeUnlockTaskTouch(int kind)
{
    if (kind < 5 || kind > 7 || m_bannerKind != 0) {
        engine::Log("no feature banner of kind %d", kind);
        return;
    }
    m_bannerKind = kind;
    ShowWindow(engine::StringFormat("ControlGetCurrencyLayer_%d", kind));
}

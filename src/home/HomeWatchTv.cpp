#include "home/HomeWatchTv.h"

#include "home/HomeStatusBar.h"

HomeWatchTv* HomeWatchTv::create(HomeStatusBar* statusBar)
{
    auto* layer = new HomeWatchTv();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeWatchTv::init(HomeStatusBar* statusBar)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    ShowWindow("HomeWatchTv");
    return true;
}

void HomeWatchTv::GetWatchTvAward()
{
    ++m_awards;
    if (m_statusBar)
        m_statusBar->VungleSuccMsgHdlrStatus(HomeStatusBar::kGiftCoins, kFirstGiftCoins);
}

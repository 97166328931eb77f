#include "home/OtherButtonLayer.h"

#include "engine/Log.h"
#include "home/HomeStatusBar.h"

OtherButtonLayer* OtherButtonLayer::create(int mode, HomeStatusBar* statusBar, int kind, int amount)
{
    auto* layer = new OtherButtonLayer();
    if (!layer->init(mode, statusBar, kind, amount)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool OtherButtonLayer::init(int mode, HomeStatusBar* statusBar, int kind, int amount)
{
    if (!PlaceholderLayer::init())
        return false;
    m_mode = mode;
    m_statusBar = statusBar;
    if (mode == kModeAward) {
        GrantAward(kind, amount);
        ShowWindow("OtherButtonLayer_Award");
    } else {
        ShowWindow("OtherButtonLayer_Rate");
    }
    return true;
}

void OtherButtonLayer::GrantAward(int kind, int amount)
{
    if (!m_statusBar)
        return;
    switch (kind) {
    case HomeStatusBar::kGiftCoins:
        m_statusBar->UpdataGameMoney(amount);
        break;
    case HomeStatusBar::kGiftCloth:
        m_statusBar->UpdataGameCloth(amount);
        break;
    case HomeStatusBar::kGiftDiamonds:
        m_statusBar->UpdataGameDiamond(amount);
        break;
    default:
        engine::Log("video award of kind %d grants nothing", kind);
        break;
    }
}

#pragma once

#include <array>
#include <string>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The shop: coins bought with diamonds, and diamonds offered for money.
// Complete, but no screen opens it. Coins are paid through the status bar;
// the diamond offers request no purchase, as no store is connected.
class HomeShopLayer : public TouchParentLayer, public DataReadGame
{
public:
    enum { kTabCoins = 0, kTabDiamonds = 1 };
    static constexpr int kOffers = 3;
    static constexpr int kBuySound = 5;
    static constexpr int kShortSound = 6;
    static constexpr int kTabSound = 2;

    static HomeShopLayer* create(int tab, HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(int tab, HomeStatusBar* statusBar);

    void BuyShopButton(engine::Ref* sender, engine::Widget::TouchEventType type);
    void TabMoneyAndDiamondButton(engine::Ref* sender, engine::Widget::TouchEventType type);
    void ClearLayerButton(engine::Ref* sender);
    void BuyShopFunc(int offer);
    // The purchase: no store is connected, so it requests nothing.
    void buyCoins(const std::string& productId);

    int GetTab() const { return m_tab; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetOfferButton(int i) const { return i >= 0 && i < kOffers ? m_offerButtons[size_t(i)] : nullptr; }
    engine::Button* GetTabButton(int t) const { return t >= 0 && t < 2 ? m_tabButtons[size_t(t)] : nullptr; }
    engine::Sprite* GetTabIcon(int t) const { return t >= 0 && t < 2 ? m_tabIcons[size_t(t)] : nullptr; }
    engine::Sprite* GetOfferMarker() const { return m_marker; }

protected:
    HomeShopLayer() = default;

private:
    void ShowTab(int tab);
    void FillOffer(int offer);

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_tab = kTabCoins;
    engine::Sprite* m_window = nullptr;     // our child; the rest are its children
    std::array<engine::Button*, kOffers> m_offerButtons{};
    std::array<engine::Button*, 2> m_tabButtons{};
    std::array<engine::Sprite*, 2> m_tabIcons{};
    engine::Sprite* m_marker = nullptr;
};

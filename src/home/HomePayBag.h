#pragma once

#include <array>
#include <string>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The pay bag: money offers with their contents, a struck-through former
// price, the price in dollars, a "bought" stamp and a countdown. Mode 0
// holds three fixed packs, mode 1 the three flash-sale offers of the kind of
// the day, mode 2 one timed diamond offer. No screen opens it (only the home
// map's unused entry kind 8), and tapping an offer requests no purchase: no
// store is connected here, so nothing is granted and no key changes.
class HomePayBag : public TouchParentLayer, public DataGame
{
public:
    static constexpr int kOffers = 3;
    static constexpr int kBuySound = 5;
    static constexpr int kDefaultSeconds = 86300;
    static constexpr const char* kKindKey = "Save_Flash_Sale_Kind_Open_Id";
    static constexpr const char* kSaleTimeKey = "Save_Flash_Sale_Kind_Open_Then_Time";
    static constexpr const char* kSceneTimeKey = "Save_Flash_Sale_Scene_Open_Then_Time";
    static constexpr const char* kBoughtKey = "Save_Flash_Sale_Buy_True_%d";
    static constexpr const char* kSceneBoughtKey = "Save_Flash_Sale_Buy_True_Scene_Diamond";

    // An offer's numbers: up to three amounts, the former price and the price.
    struct Offer { std::array<int, 3> amounts; int formerPrice; int price; };

    static HomePayBag* create(HomeStatusBar* statusBar, int mode);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar, int mode);

    // The store product of an offer of a mode (and, for mode 1, a kind).
    static const std::string& ProductOf(int mode, int kind, int offer);
    // The three countdown fields of a number of seconds, "%02d:%02d:%02d",
    // never below zero: the clock every home countdown shows.
    static std::string CountdownText(int seconds);

    void InitDataPayBag();
    void ScBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int pack);
    void XsBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int offer);
    void SceneTimeBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int offer);
    void ClearButtonFunc(engine::Ref* sender);
    void UpTimeData(float dt);
    // The purchase: no store is connected, so it requests nothing.
    void buyCoins(const std::string& productId);
    void SetShowPostID(bool show, int offer);
    void RunBuyLogoAct(engine::Sprite* stamp);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    int GetMode() const { return m_mode; }
    int GetKind() const { return m_kind; }
    int GetSecondsLeft() const { return m_seconds; }
    const Offer& GetOffer(int i) const { return m_offers[size_t(i < 0 || i >= kOffers ? 0 : i)]; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Sprite* GetStamp(int i) const { return i >= 0 && i < kOffers ? m_stamps[size_t(i)] : nullptr; }
    engine::Button* GetOfferButton(int i) const { return i >= 0 && i < kOffers ? m_buttons[size_t(i)] : nullptr; }
    engine::Sprite* GetOfferMarker() const { return m_marker; }
    engine::Label* GetCountdown() const { return m_countdown; }

protected:
    HomePayBag() = default;

private:
    using Handler = void (HomePayBag::*)(engine::Ref*, engine::Widget::TouchEventType, int);

    void CreatePayBagWindow();
    void CreatePayBagPacks();
    void CreatePayBagSale();
    void CreatePayBagSceneTime();
    // One offer's background, stamp, button and prices at x; its content is the caller's.
    engine::Sprite* CreateOfferFrame(int slot, float x, bool bought, Handler handler);
    void AddPrices(engine::Sprite* background, const Offer& offer);
    void AddAmount(engine::Sprite* frame, int amount, const engine::Vec2& at);
    // A sale offer's content: its picture (none for ""), its one amount and the prices.
    void AddSingleOffer(engine::Sprite* background, const std::string& picture, const Offer& offer);
    void CreateCountdown();
    // What a tap of an offer does, alike in the three modes.
    void OfferTouch(engine::Ref* sender, engine::Widget::TouchEventType type, int slot);

    HomeStatusBar* m_statusBar = nullptr;   // kept, never used: nothing here pays
    int m_mode = 0;
    int m_kind = 1;
    int m_seconds = kDefaultSeconds;
    std::array<Offer, kOffers> m_offers{};
    engine::Sprite* m_window = nullptr;     // our child; the rest are its children
    std::array<engine::Sprite*, kOffers> m_stamps{};
    std::array<engine::Button*, kOffers> m_buttons{};
    engine::Sprite* m_marker = nullptr;
    engine::Label* m_countdown = nullptr;
};

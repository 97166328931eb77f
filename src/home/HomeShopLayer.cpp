/*
 * Builds a window with three offer buttons and two tabs, and redraws the same three buttons for
 * whichever tab is current. init creates the widgets once and ends in ShowTab, which stores the
 * tab and has FillOffer rebuild each button from ShopInfoRows. Touches go through
 * ButtonPress::Follow; when it returns true, the handler switches the tab or passes the offer
 * index to BuyShopFunc. That index is read together with m_tab, so the same button means another
 * offer after a switch. Coins are credited and diamonds charged through the borrowed status bar,
 * which must stay alive as long as this layer can be touched.
 */
#include "home/HomeShopLayer.h"

#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "platform/StoreProducts.h"

namespace {

constexpr const char* kFolder = "SceneHome/ShopLayer/";
constexpr const char* kNumberFont = "NumBer/Shop_Num.png";
// Places of a tab's icon on its button. The pressed place also marks the current tab, so ShowTab
// and the touch handler share both constants.
const engine::Vec2 kIconPressed(45, 91);
const engine::Vec2 kIconReleased(39, 92);

std::string Picture(const std::string& name)
{
    return kFolder + name;
}

// The buttons and the marker share this spacing, which keeps the marker over its offer: 422, 668
// and 914 for offers 0, 1 and 2.
float OfferX(int offer)
{
    return 422 + 246 * float(offer);
}

// The glyph picture starts at '.', so in character order it continues with '/' and then the
// digits. Text for this label must keep to characters from '.' upward.
engine::Label* ShopNumber(const std::string& text)
{
    engine::Label* label = engine::Label::createWithCharMap(kNumberFont, 45, 50, '.');
    label->setString(text);
    label->setAdditionalKerning(-12);
    return label;
}

} // namespace

// On success the layer is autoreleased, so the caller has to add it to a parent to keep it. A
// failed init deletes it here and gives null.
HomeShopLayer* HomeShopLayer::create(int tab, HomeStatusBar* statusBar)
{
    auto* layer = new HomeShopLayer();
    if (!layer->init(tab, statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeShopLayer::init(int tab, HomeStatusBar* statusBar)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // The rows are read before ShowTab runs at the end of init, because FillOffer takes its
    // amounts and prices from them.
    ReadShopInfo();
    CreateShadowLayer(this);
    m_window = FrameSprite::Create(Picture("shop_bg.png"));
    m_window->setName("ShopWindow");
    m_window->setPosition(m_visibleSize.width / 2 - 50, m_visibleSize.height / 2);
    addChild(m_window, 0);
    McAnimation::CreateOpenWin(m_window, true);

    if (GameControl::UsesChineseArt())
        FrameSprite::AddTo(m_window, Picture("cn_name_shop.png"), 2, engine::Vec2(614, 556));
    FrameSprite::AddTo(m_window, Picture("hand.png"), 10, engine::Vec2(390, 448));

    // One marker serves all three offers: it starts hidden over offer 0, and BuyShopButton moves
    // it. Its z of 5 puts it above the buttons at 2.
    m_marker = FrameSprite::Create(Picture("info_bg_on.png"));
    m_marker->setName("OfferMarker");
    m_marker->setPosition(OfferX(0), 256);
    m_marker->setVisible(false);
    m_window->addChild(m_marker, 5);

    for (int i = 0; i < kOffers; ++i) {
        const std::string face = Picture("info_bg.png");
        engine::Button* button = FrameSprite::CreateButton(face, face, face);
        button->setName(engine::StringFormat("ShopOffer%d", i));
        button->setPosition(OfferX(i), 256);
        // The tag is the offer index that BuyShopButton reads back, so it must stay within 0 to
        // kOffers - 1.
        button->setTag(i);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { BuyShopButton(sender, type); });
        m_window->addChild(button, 2);
        m_offerButtons[size_t(i)] = button;
    }
    for (int t = 0; t < 2; ++t) {
        engine::Button* button = FrameSprite::CreateButton(Picture("select_off.png"), Picture("select_on.png"),
                                                           Picture("select_on.png"));
        button->setName(engine::StringFormat("ShopTab%d", t));
        button->setPosition(1092, 347 - 186 * float(t));
        button->setTag(t);
        button->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
            TabMoneyAndDiamondButton(sender, type);
        });
        // A negative z draws the tabs behind the window's own picture.
        m_window->addChild(button, -1);
        const std::string icon = Picture(t == kTabCoins ? "Price_Money.png" : "Price_Drill.png");
        m_tabIcons[size_t(t)] = FrameSprite::AddTo(button, icon, 2, kIconPressed);
        m_tabButtons[size_t(t)] = button;
    }
    const std::string clear = Picture("button_clear.png");
    engine::Button* close = FrameSprite::CreateButton(clear);
    close->setName("ShopClose");
    close->setPosition(1107, 512);
    close->addClickEventListener([this](engine::Ref* sender) { ClearLayerButton(sender); });
    m_window->addChild(close, 2);

    // Anything but kTabDiamonds opens the coins, so m_tab is 0 or 1 here. ShowTab needs the offer
    // buttons, tab buttons and icons, hence its place after both loops.
    ShowTab(tab == kTabDiamonds ? kTabDiamonds : kTabCoins);
    TouchDispatcher(true);
    return true;
}

// m_tab has to be set first, since FillOffer reads it to choose the row and the pictures.
void HomeShopLayer::ShowTab(int tab)
{
    m_tab = tab;
    for (int i = 0; i < kOffers; ++i)
        FillOffer(i);
    for (int t = 0; t < 2; ++t) {
        const bool current = t == tab;
        // The current tab is disabled so that it cannot be chosen again; the other one is enabled
        // in the same pass.
        m_tabButtons[size_t(t)]->setEnabled(!current);
        m_tabIcons[size_t(t)]->setPosition(current ? kIconPressed : kIconReleased);
    }
}

void HomeShopLayer::FillOffer(int offer)
{
    engine::Button* button = m_offerButtons[size_t(offer)];
    // The buttons are reused across tabs. Without this, the last tab's logo, numbers and badge
    // would stay beneath the new ones.
    button->removeAllChildren();
    // Offer 0 carries no badge; offers 1 and 2 pick their own badge picture by number.
    if (offer > 0) {
        engine::Sprite* badge = FrameSprite::AddTo(button, Picture("dazhe.png"), 100, engine::Vec2(204, 233));
        engine::Sprite* off = FrameSprite::Create(Picture(engine::StringFormat("dazhe_%d.png", offer)));
        off->setPosition(43, 66);
        badge->addChild(off);
    }
    const bool coins = m_tab == kTabCoins;
    // Coin offers use rows 0 to 2 and diamond offers rows 3 to 5, so diamond offer 1 reads row 4.
    // In a row, first is the amount gained and second the price.
    const auto& row = ShopInfoRows[size_t(coins ? offer : 3 + offer)];
    engine::Sprite* logo = FrameSprite::Create(
        Picture(engine::StringFormat(coins ? "logo_money_%d.png" : "logo_diamond_%d.png", offer)));
    logo->setPosition(120, 203);
    button->addChild(logo, 2);

    engine::Label* amount = ShopNumber(std::to_string(row.first));
    amount->setName("Amount");
    amount->setPosition(120, 337);
    button->addChild(amount);

    // A coin offer's price is a plain count of diamonds, while a diamond price of 6 becomes
    // "/6.00". The '/' is drawn with the glyph that follows '.' in the number picture.
    engine::Label* price = ShopNumber(coins ? std::to_string(row.second) : engine::StringFormat("/%d.00", row.second));
    price->setName("Price");
    price->setScale(0.6f);
    price->setPosition(coins ? engine::Vec2(133, 56) : engine::Vec2(118, 56));
    button->addChild(price);
    if (coins) {
        engine::Sprite* icon = FrameSprite::Create(Picture("Price_Drill.png"));
        icon->setPosition(73, 57);
        icon->setScale(0.8f);
        button->addChild(icon);
    }
}

void HomeShopLayer::TabMoneyAndDiamondButton(engine::Ref* sender, engine::Widget::TouchEventType type)
{
    auto* button = static_cast<engine::Button*>(sender);
    const int tab = button->getTag() == kTabDiamonds ? kTabDiamonds : kTabCoins;
    engine::Sprite* icon = m_tabIcons[size_t(tab)];
    // Until Follow returns true only the icon moves with the finger. ShowTab then sets both icons,
    // whatever place the touch left them in.
    if (!ButtonPress::Follow(button, type,
                             [icon](bool pressed) { icon->setPosition(pressed ? kIconPressed : kIconReleased); }))
        return;
    McAudio::playEffect(kTabSound);
    ShowTab(tab);
}

void HomeShopLayer::BuyShopButton(engine::Ref* sender, engine::Widget::TouchEventType type)
{
    auto* button = static_cast<engine::Button*>(sender);
    const int offer = button->getTag();
    // The marker is moved on every touch event before Follow may show it, so it never appears over
    // the offer touched earlier.
    m_marker->setPositionX(OfferX(offer));
    if (ButtonPress::Follow(button, type, [this](bool pressed) { m_marker->setVisible(pressed); }))
        BuyShopFunc(offer);
}

void HomeShopLayer::BuyShopFunc(int offer)
{
    if (offer < 0 || offer >= kOffers)
        return;
    // On the diamond tab the index selects a product name and no balance changes; only coin offers
    // go on to the rows below.
    if (m_tab == kTabDiamonds) {
        McAudio::playEffect(kBuySound);
        buyCoins(PRODUCT_ITEM_NAMES[size_t(offer)]);
        return;
    }
    const auto& row = ShopInfoRows[size_t(offer)];
    // Without a status bar the offer counts as unaffordable: the short sound plays and nothing is
    // changed.
    if (!m_statusBar || !m_statusBar->IfUpGoodsDiamond(row.second)) {
        McAudio::playEffect(kShortSound);
        return;
    }
    McAudio::playEffect(kBuySound);
    // The batch lasts until the function returns, so the added coins and the charged diamonds are
    // written as one group.
    engine::SettingsStore::Batch batch(*engine::SettingsStore::getInstance());
    m_statusBar->UpdataGameMoney(row.first);
    m_statusBar->UpdataGameDiamond(-row.second);
}

void HomeShopLayer::buyCoins(const std::string& /*productId*/) {}

void HomeShopLayer::ClearLayerButton(engine::Ref* sender)
{
    // The button is disabled so that a second click cannot start the closing animation again.
    if (auto* button = dynamic_cast<engine::Button*>(sender))
        button->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

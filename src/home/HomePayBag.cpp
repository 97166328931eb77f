/*
 * Shows a window of priced offers with a countdown, in one of three modes that differ in their
 * data, pictures and bought keys. init() settles the mode and kind, reads the numbers into
 * m_offers, builds the window and then the mode's offers, and each of these steps relies on the
 * one before. CreateOfferFrame() stores an offer's stamp and button under its slot, and the same
 * slot number later travels through the button's listener to OfferTouch(). There the bought key
 * decides between buyCoins() and revealing the stamp. The saved settings are only read here, never
 * written.
 */
#include "home/HomePayBag.h"

#include <algorithm>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "platform/StoreProducts.h"

namespace {

constexpr const char* kPacksFile = "Data/SceneData/Shop_Info_PayBag.csv";
constexpr const char* kKindsFile = "Data/SceneData/Shop_Info_PayBag_Kind.csv";
constexpr const char* kFont = "GameFonts/fonts_ct.ttf";
constexpr const char* kTimerKey = "PayBagCountdown";
constexpr float kOfferY = 304;
constexpr float kMarkerY = 306;
// The same as OfferX(1), so the single offer of mode 2 stands in the middle place.
constexpr float kSceneOfferX = 577;
const engine::Color3B kPriceColour(254, 251, 227);

// Modes and the kinds of the flash sale.
enum { kModePacks = 0, kModeSale = 1, kModeScene = 2 };
// Kinds count from 1, unlike modes and offers, which count from 0.
enum { kKindCoins = 1, kKindDiamonds = 2, kKindFragments = 3 };

// Product places in PRODUCT_ITEM_NAMES.
constexpr int kFirstPack = 3;
// Each group holds kOffers products in a row: packs at 3 to 5, coins at 6 to 8, diamonds at 9 to
// 11, fragments at 12 to 14. Changing kOffers would make the groups overlap or leave gaps.
constexpr int kFirstCoinSale = 6;
constexpr int kFirstDiamondSale = 9;
constexpr int kFirstFragmentSale = 12;
constexpr int kSceneProduct = 15;

// Slots 0, 1 and 2 stand at 312, 577 and 842.
float OfferX(int slot)
{
    return 312 + 265 * float(slot);
}

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The stored value runs opposite to the key's name: true means still for sale and false means
// bought. A key never written reads as true, so a new player finds the offers open. Packs and sale
// offers read the same three keys.
bool NotBought(int offer)
{
    return Store().getBool(engine::StringFormat(HomePayBag::kBoughtKey, offer), true);
}

// The first row of a kind's three offers in the kind file; any other kind reads kind 1's.
int KindRow(int kind)
{
    switch (kind) {
    case kKindDiamonds:
        // Groups of three start four rows apart, at 1, 5 and 9, so rows 4 and 8 belong to no
        // offer.
        return 5;
    case kKindFragments:
        return 9;
    default:
        return 1;
    }
}

const char* KindPicture(int kind)
{
    switch (kind) {
    case kKindCoins:
        return "Paybag/logo_money_%d.png";
    case kKindDiamonds:
        return "Paybag/logo_diamond_%d.png";
    case kKindFragments:
        return "Paybag/logo_clothing_%d.png";
    default:
        // An unknown kind gets no picture, while KindRow() still gives it the numbers of kind 1.
        return nullptr;
    }
}

engine::Label* PriceLabel(const std::string& text, float size)
{
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setTextColor(engine::Color4B(kPriceColour.r, kPriceColour.g, kPriceColour.b, 255));
    return label;
}

} // namespace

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

const std::string& HomePayBag::ProductOf(int mode, int kind, int offer)
{
    // Keeps the place inside its group: offer 7 counts as 2 and offer -1 as 0.
    const int i = std::clamp(offer, 0, kOffers - 1);
    // Starts as the pack's place and is replaced for the other modes. Mode 0 with offer 1 gives 4;
    // mode 1 with kind 2 and offer 1 gives 9 + 1 = 10; mode 2 gives 15 whatever the offer. In mode
    // 1 an unknown kind counts as coins.
    int place = kFirstPack + i;
    if (mode == kModeScene)
        place = kSceneProduct;
    else if (mode == kModeSale)
        place = (kind == kKindFragments ? kFirstFragmentSale : kind == kKindDiamonds ? kFirstDiamondSale
                                                                                      : kFirstCoinSale) + i;
    return PRODUCT_ITEM_NAMES[size_t(place)];
}

std::string HomePayBag::CountdownText(int seconds)
{
    const int s = std::max(0, seconds);
    // 86300 seconds give 23:58:20. Hours are not wrapped at a day, so 360000 seconds give
    // 100:00:00.
    return engine::StringFormat("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
}

bool HomePayBag::init(HomeStatusBar* statusBar, int mode)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // A mode out of range falls back to the packs, so the later code can take m_mode to be 0, 1 or
    // 2.
    if (mode < kModePacks || mode > kModeScene) {
        engine::Log("pay bag mode %d shows the packs", mode);
        mode = kModePacks;
    }
    m_mode = mode;
    // Must be known before InitDataPayBag(), which picks the rows of a sale by it. Without a saved
    // kind the sale is of coins.
    m_kind = Store().getInt(kKindKey, kKindCoins);
    InitDataPayBag();
    CreatePayBagWindow();
    if (m_mode == kModePacks)
        CreatePayBagPacks();
    else if (m_mode == kModeSale)
        CreatePayBagSale();
    else
        CreatePayBagSceneTime();
    CreateCountdown();
    // One marker serves all offers: it is moved to the touched one and shown while that is
    // pressed. Its z of 10 puts it above the offers' backgrounds and buttons.
    m_marker = FrameSprite::Create("Paybag/option_buy.png");
    m_marker->setName("OfferMarker");
    m_marker->setPosition(OfferX(0), kMarkerY);
    m_marker->setVisible(false);
    m_window->addChild(m_marker, 10);
    // Claims every touch, so a tap beside the window closes nothing.
    TouchDispatcher(true);
    return true;
}

void HomePayBag::InitDataPayBag()
{
    // Clears old numbers first, so that slots the mode doesn't fill hold zeros; mode 2 fills only
    // slot 0.
    m_offers = {};
    CSVFile table;
    if (m_mode == kModePacks) {
        table.openFile(kPacksFile);
        // Pack g is in row 1 + g: its amounts in columns 1 to 3, the former price in 4 and the
        // price in 5.
        for (int g = 0; g < kOffers; ++g) {
            Offer& offer = m_offers[size_t(g)];
            for (int j = 0; j < 3; ++j)
                offer.amounts[size_t(j)] = table.getInt(1 + g, 1 + j);
            offer.formerPrice = table.getInt(1 + g, 4);
            offer.price = table.getInt(1 + g, 5);
        }
        return;
    }
    table.openFile(kKindsFile);
    // Mode 2 takes the second diamond offer, row 5 + 1 = 6, whatever the saved kind. That fits the
    // picture logo_diamond_1.png, whose number counts from 0.
    const int first = m_mode == kModeScene ? KindRow(kKindDiamonds) + 1 : KindRow(m_kind);
    const int count = m_mode == kModeScene ? 1 : kOffers;
    for (int i = 0; i < count; ++i) {
        // This file has a single amount per offer, in column 0, so amounts 1 and 2 stay zero.
        Offer& offer = m_offers[size_t(i)];
        offer.amounts[0] = table.getInt(first + i, 0);
        offer.formerPrice = table.getInt(first + i, 1);
        offer.price = table.getInt(first + i, 2);
    }
}

void HomePayBag::CreatePayBagWindow()
{
    CreateShadowLayer(this);
    m_window = FrameSprite::Create("Paybag/pay_bg.png");
    m_window->setName("PayBagWindow");
    m_window->setPosition(m_visibleSize.width / 2, 360);
    addChild(m_window, 2);
    McAnimation::CreateOpenWin(m_window, true);
    if (GameControl::UsesChineseArt())
        FrameSprite::AddTo(m_window, "Paybag/cn_name_text.png", 2, engine::Vec2(578, 607));
    const std::string clear = "Paybag/button_clear.png";
    // The one picture serves for each state given, so the button looks no different when pressed.
    engine::Button* close = FrameSprite::CreateButton(clear, clear, clear);
    close->setName("PayBagClose");
    close->setPosition(1045, 531);
    close->addClickEventListener([this](engine::Ref* sender) { ClearButtonFunc(sender); });
    m_window->addChild(close, 100);
}

// The button is not a child of the background but lies over it in the window, at z 3 against 2, so
// both get the same position. The slot indexes m_stamps and m_buttons unchecked and must be below
// kOffers.
engine::Sprite* HomePayBag::CreateOfferFrame(int slot, float x, bool bought, Handler handler)
{
    engine::Sprite* background = FrameSprite::Create("Paybag/option_bg.png");
    background->setName(engine::StringFormat("Offer%d", slot));
    background->setPosition(x, kOfferY);
    m_window->addChild(background, 2);

    engine::Sprite* stamp = FrameSprite::Create("Paybag/buy_logo.png");
    stamp->setName("Bought");
    stamp->setPosition(206, 78);
    // The stamp is made even for an offer still for sale, only hidden, so that OfferTouch() can
    // reveal it later.
    stamp->setVisible(bought);
    background->addChild(stamp, 50);
    m_stamps[size_t(slot)] = stamp;

    const std::string touch = "Paybag/option_button.png";
    engine::Button* button = FrameSprite::CreateButton(touch, touch, touch);
    button->setName(engine::StringFormat("OfferButton%d", slot));
    button->setPosition(x, kOfferY);
    button->addTouchEventListener([this, handler, slot](engine::Ref* sender, engine::Widget::TouchEventType type) {
        (this->*handler)(sender, type, slot);
    });
    m_window->addChild(button, 3);
    m_buttons[size_t(slot)] = button;
    return background;
}

void HomePayBag::AddAmount(engine::Sprite* frame, int amount, const engine::Vec2& at)
{
    engine::Label* label = engine::Label::createWithTTF(std::to_string(amount), kFont, 33);
    label->setName("Amount");
    GameControl::SetLablePostColorShadow(label, at, engine::Color3B(255, 255, 255), engine::Color4B(101, 68, 40, 255),
                                         2);
    frame->addChild(label, 3);
}

void HomePayBag::AddPrices(engine::Sprite* background, const Offer& offer)
{
    engine::Label* former = PriceLabel(engine::StringFormat("$%d", offer.formerPrice), 38);
    former->setName("FormerPrice");
    former->setPosition(136, 107);
    // Dims the old price to about two thirds, 173 of 255; the picture added next lies over it at z
    // 3.
    former->setOpacity(173);
    background->addChild(former, 2);
    FrameSprite::AddTo(background, "Paybag/option_or.png", 3, engine::Vec2(138, 111));

    engine::Label* price = PriceLabel(engine::StringFormat("$%d", offer.price), 45);
    price->setName("Price");
    price->setPosition(136, 68);
    price->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -2));
    background->addChild(price, 2);
}

void HomePayBag::CreatePayBagPacks()
{
    for (int g = 0; g < kOffers; ++g) {
        const Offer& offer = m_offers[size_t(g)];
        engine::Sprite* background =
            CreateOfferFrame(g, OfferX(g), !NotBought(g), &HomePayBag::ScBuyButton);
        // The three frames stand 55.5 apart, at heights 283, 227.5 and 172; j picks the amount and
        // its icon alike.
        for (int j = 0; j < 3; ++j) {
            engine::Sprite* frame = FrameSprite::AddTo(background, "Paybag/option_kuang.png", 6,
                                                       engine::Vec2(134, 283 - 55.5f * float(j)));
            engine::Sprite* icon = FrameSprite::Create(engine::StringFormat("Paybag/price_%d.png", j));
            icon->setPosition(20, 22);
            icon->setScale(0.9f);
            frame->addChild(icon, 2);
            AddAmount(frame, offer.amounts[size_t(j)], engine::Vec2(101, 17));
        }
        AddPrices(background, offer);
    }
}

void HomePayBag::AddSingleOffer(engine::Sprite* background, const std::string& picture, const Offer& offer)
{
    if (!picture.empty()) {
        FrameSprite::AddTo(background, picture, 5, engine::Vec2(135, 237));
    }
    engine::Sprite* frame = FrameSprite::AddTo(background, "Paybag/option_kuang.png", 6, engine::Vec2(134, 161));
    AddAmount(frame, offer.amounts[0], engine::Vec2(83, 17));
    AddPrices(background, offer);
}

void HomePayBag::CreatePayBagSale()
{
    const char* picture = KindPicture(m_kind);
    for (int i = 0; i < kOffers; ++i) {
        engine::Sprite* background = CreateOfferFrame(i, OfferX(i), !NotBought(i), &HomePayBag::XsBuyButton);
        // The offer's number fills the %d: kind 3 with offer 2 shows Paybag/logo_clothing_2.png. A
        // null picture is turned into an empty string, which AddSingleOffer() skips.
        AddSingleOffer(background, picture ? engine::StringFormat(picture, i) : std::string(), m_offers[size_t(i)]);
    }
}

void HomePayBag::CreatePayBagSceneTime()
{
    // This offer has a key of its own, again with false for bought. It uses slot 0 though it
    // stands in the middle, so slots 1 and 2 have no stamp or button in this mode.
    const bool bought = !Store().getBool(kSceneBoughtKey, true);
    engine::Sprite* background = CreateOfferFrame(0, kSceneOfferX, bought, &HomePayBag::SceneTimeBuyButton);
    AddSingleOffer(background, "Paybag/logo_diamond_1.png", m_offers[0]);
}

void HomePayBag::CreateCountdown()
{
    const int saved = Store().getInt(m_mode == kModeScene ? kSceneTimeKey : kSaleTimeKey, kDefaultSeconds);
    // A negative saved time counts as zero. From here the countdown lives in m_seconds alone and
    // is not saved back.
    m_seconds = std::max(0, saved);
    m_countdown = engine::Label::createWithTTF(CountdownText(m_seconds), kFont, 33);
    m_countdown->setName("Countdown");
    // Anchored at the left edge, so the text doesn't shift sideways when its width changes from
    // second to second.
    m_countdown->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_countdown->setPosition(505, 85);
    m_countdown->setTextColor(engine::Color4B(250, 167, 106, 255));
    m_window->addChild(m_countdown, 2);
    schedule([this](float dt) { UpTimeData(dt); }, 1.0f, kTimerKey);
}

void HomePayBag::UpTimeData(float /*dt*/)
{
    // Started at 0, the countdown stays at 0 and stops itself on its first tick; started at 1, it
    // shows 00:00:00 and stops likewise.
    m_seconds = std::max(0, m_seconds - 1);
    m_countdown->setString(CountdownText(m_seconds));
    if (m_seconds < 1)
        unschedule(kTimerKey);
}

void HomePayBag::OfferTouch(engine::Ref* sender, engine::Widget::TouchEventType type, int slot)
{
    if (slot < 0 || slot >= kOffers)
        return;
    auto* button = static_cast<engine::Button*>(sender);
    const bool scene = m_mode == kModeScene;
    // Moved before Follow(), whose callback may show the marker at once; otherwise it would appear
    // at the offer touched before.
    m_marker->setPositionX(scene ? kSceneOfferX : OfferX(slot));
    if (!ButtonPress::Follow(button, type, [this](bool pressed) { m_marker->setVisible(pressed); }))
        return;
    McAudio::playEffect(kBuySound);
    // Read at the tap: a key turned false while the bag is open shows its stamp now.
    if (scene ? Store().getBool(kSceneBoughtKey, true) : NotBought(slot)) {
        buyCoins(ProductOf(m_mode, m_kind, slot));
        return;
    }
    // A stamp already showing is left as it is, so further taps do not replay the animation.
    engine::Sprite* stamp = m_stamps[size_t(slot)];
    if (stamp && !stamp->isVisible())
        RunBuyLogoAct(stamp);
}

// Each mode's builder passes its own handler, but all three only forward; OfferTouch() tells the
// modes apart by m_mode.
void HomePayBag::ScBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int pack)
{
    OfferTouch(sender, type, pack);
}

void HomePayBag::XsBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int offer)
{
    OfferTouch(sender, type, offer);
}

void HomePayBag::SceneTimeBuyButton(engine::Ref* sender, engine::Widget::TouchEventType type, int offer)
{
    OfferTouch(sender, type, offer);
}

void HomePayBag::buyCoins(const std::string& /*productId*/) {}

void HomePayBag::SetShowPostID(bool show, int offer)
{
    // The offer is brought into 0 to 2, so the marker can't land outside the window's three
    // places. Mode 2 ignores the number.
    m_marker->setPositionX(m_mode == kModeScene ? kSceneOfferX : OfferX(std::clamp(offer, 0, kOffers - 1)));
    m_marker->setVisible(show);
}

void HomePayBag::RunBuyLogoAct(engine::Sprite* stamp)
{
    if (!stamp)
        return;
    // Visible from the start, with zero opacity hiding it, so a tap during the animation finds the
    // stamp shown and doesn't start it again.
    stamp->setVisible(true);
    stamp->setOpacity(0);
    stamp->setScale(1.4f);
    const float step = 1.0f / 12;
    // Two actions run side by side. The fade takes the first twelfth of a second; the scaling
    // waits for it, shrinks from 1.4 to 0.95 in the next twelfth and settles at 1.0 in 0.15 more,
    // about 0.32 seconds in all.
    stamp->runAction(engine::FadeIn::create(step));
    stamp->runAction(engine::Sequence::create(engine::DelayTime::create(step), engine::ScaleTo::create(step, 0.95f),
                                              engine::ScaleTo::create(0.15f, 1.0f)));
}

void HomePayBag::ClearButtonFunc(engine::Ref* sender)
{
    // The cast gives null for a null sender or one that isn't a button, and the window closes all
    // the same. A real button is disabled against a second tap.
    if (auto* button = dynamic_cast<engine::Button*>(sender))
        button->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

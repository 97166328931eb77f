/*
 * Builds a window of five map cards, each with a star bar, and for open maps a timed coin claim
 * and a star bag. init() reads the tables and saved stars into per-card arrays first, then builds
 * the cards from them and adds the bags last. A card's index runs through those arrays, while
 * MapOf() turns it into the map number used for table rows and saved keys. A one-second timer
 * compares saved times with the clock and swaps each open card between countdown and claim button.
 * Claims and bags pay through a ControlGetCurrencyLayer bound to the status bar, then save the new
 * time or bag count and redraw that card from it.
 */
#include "home/HomeEarnings.h"

#include <algorithm>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "data/CSVFile.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/EarningsTeachLayer.h"
#include "home/HomePayBag.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "level/LevelMath.h"
#include "loading/SpriteSheet.h"
#include "worldmap/ChooseLevelLayer.h"

namespace {

constexpr const char* kFolder = "SceneHome/Earnings/";
constexpr const char* kUpdateKey = "UpTimeNumData";
// Positions inside the window: cards 0 to 2 form the upper row, 3 and 4 sit centred below it.
const engine::Vec2 kCardPlaces[HomeEarnings::kCards] = {{155, 380}, {415, 380}, {675, 380}, {286, 136}, {546, 136}};
// Three ticks serve four numbers: the fourth number, 120, belongs to the full end of the bar,
// where no tick is drawn.
const engine::Vec2 kMarkPlaces[] = {{68, 71.5f}, {118, 71.5f}, {169, 71.5f}};
const engine::Vec2 kMarkNumberPlaces[] = {{68, 87}, {118, 87}, {169, 87}, {218, 87}};
// Indexed directly by the current language id, so the order must follow the ids and a new language
// needs an entry here.
constexpr const char* kClaimFonts[DataGame::kLanguageCount] = {
    "GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
    "GameFonts/fonts_jp.ttf",   "GameFonts/fonts_ko.ttf", "GameFonts/fonts_en_t.ttf",
};
// Offset of a claim button's content while it is held, so that coin, amount and text sink with the
// pressed picture; 0 is the resting place.
constexpr float kPressedY = -2;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

std::string TimeKey(int map)
{
    return engine::StringFormat(HomeEarnings::kTimeKey, map);
}

} // namespace

// Returns null when init fails. On success the layer is autoreleased, so the caller has to add it
// to a parent to keep it.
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

// Sums the saved stars of levels 1 to 40 afresh on each call. With at most 3 a level the sum tops
// out at 120, which is what kFullStars relies on.
int HomeEarnings::MapStars(int map)
{
    int stars = 0;
    for (int level = 1; level <= 40; ++level)
        stars += ChooseLevelLayer::SavedStars(map, level);
    return stars;
}

// The clamp keeps a damaged save usable: -2 reads as 0 and 9 reads as 4, with a log line in both
// cases. The result can be kBags itself, so callers must compare it with kBags before using it as
// an index into kBagStars or the bag table.
int HomeEarnings::BagsTaken(int map)
{
    const int taken = GameControl::GetIntDataInfoValue(kBagKey, 0, map);
    if (taken < 0 || taken > kBags)
        engine::Log("star bags taken on map %d: %d read as %d", map, taken, std::clamp(taken, 0, kBags));
    return std::clamp(taken, 0, kBags);
}

// The order matters: the cards are drawn from the arrays ReadEarningsData fills, and
// CreateMoneyBag hangs its nodes on cards that CreateEarningsLayer has made.
bool HomeEarnings::init(HomeStatusBar* statusBar)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // A stored area of 1 shows maps 6 to 10; any other value, or none, shows maps 1 to 5. It must
    // be set before the first MapOf() call, which adds card + 1 to it.
    m_firstMap = Store().getInt(SpriteSheet::kAreaKey, 0) == 1 ? 5 : 0;
    ReadEarningsData();
    CreateEarningsLayer();
    CreateMoneyBag();
    CreateShadowLayer(this);
    TouchDispatcher(true);
    // Over the whole screen, where its dimming and centred bubble fit.
    if (HomeTeachLayer::IsPending(EarningsTeachLayer::kTeachId))
        if (EarningsTeachLayer* teach = EarningsTeachLayer::create())
            addChild(teach, HomeTeachLayer::kZOnPopup);
    return true;
}

// Fills the per-card arrays from the table row of each map: column 1 is the full coin rate,
// columns 3 to 10 are four pairs of diamonds and coins. It also starts the first wait of a newly
// opened map.
void HomeEarnings::ReadEarningsData()
{
    CSVFile csv;
    csv.openFile("Data/SceneData/Scene_Earnings.csv");
    engine::SettingsStore::Batch batch;
    for (int i = 0; i < kCards; ++i) {
        const int row = MapOf(i);
        m_coins[size_t(i)] = csv.getInt(row, 1);
        for (int c = 0; c < 2 * kBags; ++c)
            m_bagTable[size_t(i)][size_t(c)] = csv.getInt(row, 3 + c);
        // Stars read 0 to 3 a level, so a claim never pays past the map's full rate.
        const float share = float(MapStars(MapOf(i))) / float(kFullStars);
        // The full rate is replaced by what this map pays. With a rate of 500 and 90 stars the
        // share is 90 / 120 = 0.75, so the claim pays 375 and the bar stands at 75 percent.
        m_coins[size_t(i)] = LevelMath::Trunc(share * float(m_coins[size_t(i)]));
        m_percent[size_t(i)] = share * 100.0f;
        m_open[size_t(i)] = HomeTask::IsMapOpen(MapOf(i));
        const std::string started = engine::StringFormat(kStartedKey, MapOf(i));
        // The flag is saved per map, so showing the window again leaves a running wait alone.
        if (m_open[size_t(i)] && !Store().getBool(started, false)) {
            // The first claim is due 22 h after the window first showed this map open.
            Store().setBool(started, true);
            Store().setInt(TimeKey(MapOf(i)), GameControl::GetNowTimeStamp());
        }
    }
}

bool HomeEarnings::IsOpen(int card) const
{
    return IsCard(card) && m_open[size_t(card)];
}

int HomeEarnings::GetCoins(int card) const
{
    return IsCard(card) ? m_coins[size_t(card)] : 0;
}

float HomeEarnings::GetPercent(int card) const
{
    return IsCard(card) ? m_percent[size_t(card)] : 0.0f;
}

bool HomeEarnings::IsCounting(int card) const
{
    return IsCard(card) && m_counting[size_t(card)];
}

bool HomeEarnings::IsBagEarned(int card) const
{
    return IsCard(card) && m_bagEarned[size_t(card)];
}

engine::Sprite* HomeEarnings::GetCard(int card) const
{
    return IsCard(card) ? m_cards[size_t(card)] : nullptr;
}

engine::Button* HomeEarnings::GetClaimButton(int card) const
{
    return IsCard(card) ? m_claimButtons[size_t(card)] : nullptr;
}

engine::Sprite* HomeEarnings::GetCountdown(int card) const
{
    return IsCard(card) ? m_countdowns[size_t(card)] : nullptr;
}

engine::Label* HomeEarnings::GetCountdownLabel(int card) const
{
    return IsCard(card) ? m_countdownLabels[size_t(card)] : nullptr;
}

// Can be null for a valid card too: closed maps and maps whose bags were all taken when the window
// was built get no bag node or button.
engine::Node* HomeEarnings::GetBagNode(int card) const
{
    return IsCard(card) ? m_bagNodes[size_t(card)] : nullptr;
}

engine::Button* HomeEarnings::GetBagButton(int card) const
{
    return IsCard(card) ? m_bagButtons[size_t(card)] : nullptr;
}

// The cards come before the claim buttons, which are their children, and both come before
// IfGetMoneyInit, which shows or hides the buttons and countdowns without null checks.
void HomeEarnings::CreateEarningsLayer()
{
    m_window = FrameSprite::AddTo(this, Picture("ear_bg.png"), 1, {m_visibleSize.width / 2, 326});
    m_window->setName("EarningsWindow");
    McAnimation::CreateOpenWin(m_window, true);
    m_closeButton = FrameSprite::CreateButton(Picture("button_clear.png"));
    m_closeButton->setName("EarningsClose");
    m_closeButton->setPosition(833, 516);
    m_closeButton->addClickEventListener([this](engine::Ref* sender) { ClearButtonFunc(sender); });
    m_window->addChild(m_closeButton, 100);
    engine::Sprite* top = FrameSprite::AddTo(m_window, Picture("ear_bg_top.png"), 90, {415, 533});
    const int language = GameControl::CurrentLanguageId();
    FrameSprite::AddTo(top, Picture(language == 1 || language == 2 ? "text_name_cn.png" : "text_name.png"), 2, {428, 107});
    FrameSprite::AddTo(m_window, Picture("ear_bg_base.png"), 90, {415, 22});
    CreateEarInfo();
    CreateGetMoneyButton();
    IfGetMoneyInit();
    // Runs UpTimeNumData once a second. The first state was already set by IfGetMoneyInit, so
    // nothing waits for the first tick.
    schedule([this](float dt) { UpTimeNumData(dt); }, 1.0f, kUpdateKey);
}

void HomeEarnings::CreateEarInfo()
{
    for (int i = 0; i < kCards; ++i) {
        engine::Sprite* card = FrameSprite::AddTo(m_window, Picture("logo_bg.png"), 2, kCardPlaces[i]);
        card->setName(engine::StringFormat("EarningsCard%d", i));
        m_cards[size_t(i)] = card;
        const bool open = m_open[size_t(i)];
        // The pictures count from 0 and the maps from 1, so map 6 shows logo_5.png.
        FrameSprite::AddTo(card, open ? Picture(engine::StringFormat("logo_%d.png", MapOf(i) - 1).c_str()) : Picture("logo_716.png"),
                   2, {120, 161})
            ->setName("EarningsMap");
        FrameSprite::AddTo(card, Picture("logo_bar_bg.png"), 2, {119, 71});
        FrameSprite::AddTo(card, Picture("star_logo.png"), 10, {17, 73});
        for (const engine::Vec2& at : kMarkPlaces)
            FrameSprite::AddTo(card, Picture("star_gang.png"), 10, at);
        for (int b = 0; b < kBags; ++b) {
            engine::Label* mark = engine::Label::createWithCharMap("NumBer/Ear_Tag_Num.png", 16, 14, '0');
            mark->setString(std::to_string(kBagStars[b]));
            mark->setAdditionalKerning(-8);
            mark->setPosition(kMarkNumberPlaces[b]);
            card->addChild(mark, 11);
        }
        if (!open)
            continue;
        engine::ProgressTimer* bar = engine::ProgressTimer::create(FrameSprite::Create(Picture("logo_bar_pro.png")));
        bar->setName("EarningsStars");
        bar->setType(engine::ProgressTimer::Type::Bar);
        // Midpoint at the left edge and a change rate along x only make the bar fill from left to
        // right.
        bar->setMidpoint(engine::Vec2(0, 0));
        bar->setBarChangeRate(engine::Vec2(1, 0));
        bar->setPosition(118, 71);
        bar->setPercentage(m_percent[size_t(i)]);
        card->addChild(bar, 3);
    }
}

// Makes a claim button and a countdown at the same place on each card, both hidden; IfGetMoneyInit
// then decides which one shows. Closed maps get them too, so the later code can index these arrays
// for any card.
void HomeEarnings::CreateGetMoneyButton()
{
    const int language = GameControl::CurrentLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameEarnings.xml");
    const auto it = texts.find(engine::StringFormat("Lang_%d_Earning_CLAIM", language));
    // A language without this entry gets an empty label instead of a failure.
    const std::string claimText = it == texts.end() ? std::string() : it->second;
    for (int i = 0; i < kCards; ++i) {
        engine::Sprite* card = m_cards[size_t(i)];
        engine::Button* button =
            FrameSprite::CreateButton(Picture("get_button_0.png"), Picture("get_button_1.png"));
        button->setName("EarningsClaim");
        // The tag carries the card index back to GetMoneyButton, which receives only the sender.
        button->setTag(i);
        button->setPosition(119, 32);
        button->setVisible(false);
        card->addChild(button, 20);
        m_claimButtons[size_t(i)] = button;
        engine::Node* content = engine::Node::create();
        button->addChild(content, 2);
        engine::Sprite* coin = FrameSprite::AddTo(content, Picture("Price_Gold.png"), 3, {53, 39});
        coin->setScale(0.56f);
        // The character map starts at '/', the character just before '0', so the digits begin at
        // the second cell of the picture.
        engine::Label* amount = engine::Label::createWithCharMap("NumBer/lv_num.png", 27, 30, '/');
        amount->setName("EarningsCoins");
        amount->setString(std::to_string(m_coins[size_t(i)]));
        amount->setScale(0.7f);
        amount->setAnchorPoint(engine::Vec2(0, 0.5f));
        amount->setPosition(70, 38);
        amount->setAdditionalKerning(-8);
        content->addChild(amount, 3);
        engine::Label* claim = engine::Label::createWithTTF(claimText, kClaimFonts[language], 16);
        claim->setTextColor(engine::Color4B(130, 69, 40, 255));
        claim->setPosition(80, 19);
        content->addChild(claim, 2);
        // The captured content node is the button's own child, so it lives as long as the button
        // that calls back with it.
        button->addTouchEventListener(
            [this, content](engine::Ref* sender, engine::Widget::TouchEventType type) { GetMoneyButton(sender, type, content); });

        engine::Sprite* countdown = FrameSprite::AddTo(card, Picture("get_time_bg.png"), 20, {119, 32});
        countdown->setName("EarningsWait");
        countdown->setVisible(false);
        m_countdowns[size_t(i)] = countdown;
        engine::Label* label = engine::Label::createWithTTF("22:00:00", "GameFonts/fonts_ct.ttf", 32);
        label->setName("EarningsClock");
        label->setTextColor(engine::Color4B(255, 232, 216, 255));
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(14, 27);
        countdown->addChild(label, 2);
        m_countdownLabels[size_t(i)] = label;
    }
}

// Adds a bag node and its tap button to open maps that still have a bag to take. Skipped cards
// keep null pointers, which IfMoneyBagFunc and GetMoneyBagButton test for.
void HomeEarnings::CreateMoneyBag()
{
    for (int i = 0; i < kCards; ++i) {
        if (!m_open[size_t(i)] || BagsTaken(MapOf(i)) >= kBags)
            continue;
        engine::Sprite* card = m_cards[size_t(i)];
        engine::Node* bag = GameControl::ReturnStudioNode(kBagFile, {200, 100});
        bag->setName("EarningsBag");
        card->addChild(bag, 20);
        if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kBagFile, bag, false))
            timeline->gotoFrameAndPause(0);
        m_bagNodes[size_t(i)] = bag;
        engine::Button* button = FrameSprite::CreateButton(Picture("star_award_shadow.png"));
        button->setName("EarningsBagButton");
        button->setPosition(193, 128);
        button->addClickEventListener([this, i](engine::Ref* sender) { GetMoneyBagButton(sender, i); });
        card->addChild(button, 22);
        m_bagButtons[size_t(i)] = button;
        // Called only once both the node and the button are stored, because it reads the node from
        // its array and may hide both.
        IfMoneyBagFunc(i);
    }
}

// Chooses between claim button and countdown for each card from the saved time, and keeps
// m_counting in step with what is shown. It is safe to repeat, and the timer does so every second.
void HomeEarnings::IfGetMoneyInit()
{
    for (int i = 0; i < kCards; ++i) {
        if (!m_open[size_t(i)]) {
            m_claimButtons[size_t(i)]->setVisible(false);
            m_countdowns[size_t(i)]->setVisible(false);
            m_counting[size_t(i)] = false;
            continue;
        }
        // At 79199 seconds the countdown still shows; at 79200 the claim button replaces it. A
        // clock 5 seconds behind the saved time gives -5, which is within the tolerance and just
        // leaves 79205 seconds to wait.
        const int elapsed = GameControl::GetSaveNameTimeDiffTime(TimeKey(MapOf(i)));
        if (elapsed >= kPeriod) {
            m_countdowns[size_t(i)]->setVisible(false);
            m_claimButtons[size_t(i)]->setVisible(true);
            m_counting[size_t(i)] = false;
            continue;
        }
        // A clock set back more than a little starts the wait again from now.
        if (elapsed < -kSetBackTolerance)
            Store().setInt(TimeKey(MapOf(i)), GameControl::GetNowTimeStamp());
        m_countdowns[size_t(i)]->setVisible(true);
        m_claimButtons[size_t(i)]->setVisible(false);
        m_counting[size_t(i)] = true;
        ShowTimeNumFunc(i);
    }
}

// Works from the saved time rather than a running counter, so missed ticks do no harm: 3600
// seconds after the stamp, 75600 are left, which is 21 hours.
void HomeEarnings::ShowTimeNumFunc(int card)
{
    if (!IsCard(card))
        return;
    const int left = kPeriod - GameControl::GetSaveNameTimeDiffTime(TimeKey(MapOf(card)));
    m_countdownLabels[size_t(card)]->setString(HomePayBag::CountdownText(left));
}

void HomeEarnings::UpTimeNumData(float /*dt*/)
{
    for (int i = 0; i < kCards; ++i)
        if (m_open[size_t(i)] && m_counting[size_t(i)])
            ShowTimeNumFunc(i);
    // Switches a card to its claim button in the same tick in which its wait runs out.
    IfGetMoneyInit();
}

// Moves the content with the finger: down while the touch is on the button, back up when it slides
// off or is cancelled. Only a finished tap leaves the switch and goes on to the claim.
void HomeEarnings::GetMoneyButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Node* content)
{
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button)
        return;
    switch (type) {
    case engine::Widget::TouchEventType::BEGAN:
        content->setPositionY(kPressedY);
        return;
    case engine::Widget::TouchEventType::MOVED:
        content->setPositionY(GameControl::IfRectTouch(button, button->getTouchMovePosition()) ? kPressedY : 0);
        return;
    case engine::Widget::TouchEventType::CANCELED:
        content->setPositionY(0);
        return;
    case engine::Widget::TouchEventType::ENDED:
        break;
    }
    content->setPositionY(0);
    ShowTimeMoneyButton(false, button->getTag());
}

// Pays the coins worked out when the window was built and starts the next wait. The flag argument
// is not used.
void HomeEarnings::ShowTimeMoneyButton(bool /*flag*/, int card)
{
    // Only a due claim pays: a second tap finds the wait begun again.
    if (!IsCard(card) || !m_open[size_t(card)] || m_counting[size_t(card)])
        return;
    m_claimButtons[size_t(card)]->setVisible(false);
    m_countdowns[size_t(card)]->setVisible(true);
    // Set before the award is made, so the check above turns away a further call for this card.
    m_counting[size_t(card)] = true;
    engine::SettingsStore::Batch batch;
    if (ControlGetCurrencyLayer* award = ControlGetCurrencyLayer::create(m_statusBar)) {
        addChild(award, 100);
        award->CreateAward(ControlGetCurrencyLayer::kAwardCoins, m_coins[size_t(card)], 0);
    }
    // The new time has to be stored before ShowTimeNumFunc, which reads it back; with the old one
    // the countdown would show no time left.
    Store().setInt(TimeKey(MapOf(card)), GameControl::GetNowTimeStamp());
    ShowTimeNumFunc(card);
}

// Works out whether the next bag in order is earned and shows it so. With 65 stars and one bag
// taken the next mark is 60, so it is earned; once that is taken the mark is 90 and the bag rests
// again.
void HomeEarnings::IfMoneyBagFunc(int card)
{
    if (!IsCard(card) || !m_bagNodes[size_t(card)])
        return;
    engine::Node* bag = m_bagNodes[size_t(card)];
    const int stars = MapStars(MapOf(card));
    const int taken = BagsTaken(MapOf(card));
    // Ends the animation from the previous state before a new one is chosen.
    bag->stopAllActions();
    if (taken >= kBags) {
        bag->setVisible(false);
        m_bagButtons[size_t(card)]->setVisible(false);
        m_bagEarned[size_t(card)] = false;
        return;
    }
    // The index is in range because the case of all bags taken has returned above.
    m_bagEarned[size_t(card)] = stars >= kBagStars[taken];
    engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kBagFile, bag, m_bagEarned[size_t(card)]);
    if (timeline && !m_bagEarned[size_t(card)])
        timeline->gotoFrameAndPause(0);
}

// A tap on an unearned bag only shows its contents; on an earned one it pays, counts the bag as
// taken and moves on to the next. Bags are therefore taken strictly in order, one per tap, even
// when the stars cover several.
void HomeEarnings::GetMoneyBagButton(engine::Ref* /*sender*/, int card)
{
    if (!IsCard(card) || !m_bagNodes[size_t(card)])
        return;
    const int taken = BagsTaken(MapOf(card));
    if (taken >= kBags)
        return;
    // Each bag has two neighbouring entries, diamonds first. With two bags taken the third is
    // next: entries 4 and 5, read from table columns 7 and 8. The award calls below take coins
    // first.
    const int diamonds = m_bagTable[size_t(card)][size_t(2 * taken)];
    const int coins = m_bagTable[size_t(card)][size_t(2 * taken + 1)];
    ControlGetCurrencyLayer* award = ControlGetCurrencyLayer::create(m_statusBar);
    if (!award)
        return;
    if (!m_bagEarned[size_t(card)]) {
        // Its contents only, over the card; taps still reach the window.
        m_cards[size_t(card)]->addChild(award, 100);
        award->ShowAwardInfo(coins, diamonds);
        return;
    }
    engine::SettingsStore::Batch batch;
    addChild(award, 100);
    award->CreateAward(ControlGetCurrencyLayer::kAwardBoth, coins, diamonds);
    // Saved before IfMoneyBagFunc, which reads the count again to judge the following bag or to
    // hide the node after the last.
    GameControl::SetIntDataInfoValue(kBagKey, taken + 1, MapOf(card));
    IfMoneyBagFunc(card);
}

void HomeEarnings::ClearButtonFunc(engine::Ref* /*sender*/)
{
    // Disabled first, so a second tap during the closing animation cannot start it again.
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

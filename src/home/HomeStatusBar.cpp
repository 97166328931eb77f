/*
 * Shows the hero level, experience, coins and diamonds, and changes their saved values. init
 * registers the bar in the global GAME_HOME_STATUS_THIS, loads the balances and the current
 * HeroLevelRow, then builds the widgets from them. Each Updata method writes the new total to the
 * settings store at once, while labels and the experience bar catch up through timed actions. So
 * during an animation the store is ahead of the screen. A level-up runs through the same coin and
 * diamond methods for its reward, inside one store batch.
 */
#include "home/HomeStatusBar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/AwardItem.h"
#include "home/HeroUpLayer.h"
#include "home/NumberRoll.h"
#include "home/OtherButtonLayer.h"
#include "level/LevelMath.h"

namespace {

// Size of one digit's cell in the number picture; both must match that picture.
constexpr int kGlyphWidth = 25;
constexpr int kGlyphHeight = 30;
constexpr int kLevelKerning = -4;
constexpr int kCountKerning = -8;
constexpr float kBarY = 683;
constexpr float kCurrencyY = 684;
// Horizontal offsets from the middle of the visible area. On a width of 1280 the badge, coins and
// diamonds stand at x 378, 596 and 862.
constexpr float kBadgeDx = -262;
constexpr float kCoinDx = -44;
constexpr float kDiamondDx = 222;
constexpr int kLevelUpSound = 3;

// Indexed by the header's kNeedLevel to kNeedTime, so the order here must follow that enum. The
// "%d" takes the language id.
constexpr const char* kHintKeys[] = {"Lang_%d_need_Level", "Lang_%d_need_diamond", "Lang_%d_need_money",
                                     "Lang_%d_need_Time"};
constexpr const char* kHintTexts = "GameFonts/GameLevelInfo.xml";
const engine::Color3B kHintColour(231, 58, 24);

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Language ids 1 and 2 share the Chinese badge picture.
bool UsesChineseArt(int language)
{
    return language == 1 || language == 2;
}

// The glyph picture begins at '0', so these labels are meant for digits alone.
engine::Label* NumberLabel(int kerning)
{
    engine::Label* label = engine::Label::createWithCharMap(HomeStatusBar::kNumberFont, kGlyphWidth, kGlyphHeight, '0');
    label->setAdditionalKerning(float(kerning));
    return label;
}

} // namespace

HomeStatusBar* HomeStatusBar::create(engine::Node* home)
{
    auto* bar = new HomeStatusBar();
    if (!bar->init(home)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// Covers a bar destroyed without onExit having run. The comparison leaves the global alone when
// another bar has registered since.
HomeStatusBar::~HomeStatusBar()
{
    if (GAME_HOME_STATUS_THIS == this)
        GAME_HOME_STATUS_THIS = nullptr;
}

// Unregisters as soon as the bar leaves the stage, since the object itself may live on while
// someone still holds a reference.
void HomeStatusBar::onExit()
{
    if (GAME_HOME_STATUS_THIS == this)
        GAME_HOME_STATUS_THIS = nullptr;
    engine::Layer::onExit();
}

int HomeStatusBar::SavedHeroLevel()
{
    const int level = Store().getInt(kHeroLevelKey, 1);
    if (level < 1) {
        engine::Log("hero level %d read as 1", level);
        return 1;
    }
    return level;
}

// Computed in double, so the multiplication by 100 cannot overflow an int. Experience 30 of 120
// gives 25; negative experience gives 0, and more than needed gives 100.
float HomeStatusBar::ExpPercent(long long exp, int need)
{
    if (need <= 0)
        return 100.0f;
    return float(std::clamp(double(exp) * 100.0 / double(need), 0.0, 100.0));
}

bool HomeStatusBar::init(engine::Node* home)
{
    if (!engine::Layer::init())
        return false;
    GAME_HOME_STATUS_THIS = this;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    m_home = home;
    m_coins = Store().getInt(kCoinKey, 0);
    m_diamonds = Store().getInt(kDiamondKey, 0);
    m_heroLevel = SavedHeroLevel();
    // CreateHeroParts takes the needed experience from HeroLevelRow, so the row for this level has
    // to be loaded before it.
    ReadHeroLevelExp(m_heroLevel);

    CreateHeroParts();
    CreateCurrency("SelectLevel/StatusBar/Gold.png", kCoinDx, &m_coinLabel, &m_coinButton, 0);
    m_coinLabel->setString(std::to_string(m_coins));
    CreateCurrency("SelectLevel/StatusBar/Diamond.png", kDiamondDx, &m_diamondLabel, &m_diamondButton, 1);
    m_diamondLabel->setString(std::to_string(m_diamonds));
    return true;
}

void HomeStatusBar::CreateHeroParts()
{
    m_badge = FrameSprite::Create("SelectLevel/StatusBar/LV_1.png");
    m_badge->setName("HeroBadge");
    m_badge->setPosition(m_visibleSize.width / 2 + kBadgeDx, kBarY);
    addChild(m_badge, 0);
    // Must follow the creation of m_badge, as the method returns without effect while that is
    // null.
    SetLanguageLevelLogo();

    m_levelLabel = NumberLabel(kLevelKerning);
    m_levelLabel->setName("HeroLevel");
    m_levelLabel->setPosition(98, 25);
    m_levelLabel->setString(std::to_string(m_heroLevel));
    m_badge->addChild(m_levelLabel, 2);

    engine::Sprite* frame = FrameSprite::Create("SelectLevel/StatusBar/LV_2.png");
    frame->setPosition(66, -1);
    m_badge->addChild(frame, -1);
    m_expBar = engine::ProgressTimer::create(FrameSprite::Create("SelectLevel/StatusBar/LV_3.png"));
    m_expBar->setName("HeroExp");
    m_expBar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at the left edge and a change rate along x alone make the bar grow from left to
    // right.
    m_expBar->setMidpoint(engine::Vec2(0, 0));
    m_expBar->setBarChangeRate(engine::Vec2(1, 0));
    m_expBar->setPosition(60, 10);
    m_expBar->setPercentage(ExpPercent(Store().getInt(kHeroExpKey, 0), HeroLevelRow[kHeroNextExp]));
    frame->addChild(m_expBar, 2);
}

// Hands the label and the plus button back through the two pointers, which must not be null. All
// three parts belong to the node tree: the icon to this bar, the others to the icon.
engine::Sprite* HomeStatusBar::CreateCurrency(const char* icon, float dx, engine::Label** label,
                                              engine::Button** plus, int shopKind)
{
    engine::Sprite* holder = FrameSprite::Create(icon);
    holder->setPosition(m_visibleSize.width / 2 + dx, kCurrencyY);
    addChild(holder, 0);

    *label = NumberLabel(kCountKerning);
    (*label)->setPosition(122, 31);
    holder->addChild(*label, 2);

    *plus = FrameSprite::CreateButton("SelectLevel/StatusBar/Button_1.png", "SelectLevel/StatusBar/Button_2.png");
    (*plus)->setPosition(127, 32.5f);
    (*plus)->addClickEventListener([this, shopKind](engine::Ref* sender) { GoShopLayer(sender, shopKind); });
    holder->addChild(*plus, 2);
    return holder;
}

void HomeStatusBar::SetLanguageLevelLogo()
{
    if (!m_badge)
        return;
    FrameSprite::Change(m_badge, UsesChineseArt(GameControl::CurrentLanguageId()) ? "SelectLevel/StatusBar/LV_1_cn.png"
                                                                                  : "SelectLevel/StatusBar/LV_1.png");
}

// m_coins can be trusted to be current here, because UpdataGameMoney sets it to the full total
// before the label starts rolling.
bool HomeStatusBar::IfUpGoodsMoney(int price) const
{
    return m_coins >= price;
}

bool HomeStatusBar::IfUpGoodsDiamond(int price) const
{
    return Store().getInt(kDiamondKey, 0) >= price;
}

void HomeStatusBar::UpdataGameMoney(int delta)
{
    const int old = m_coins;
    m_coins = LevelMath::Add(old, delta);
    Store().setInt(kCoinKey, m_coins);
    // A delta of 0 redraws the label without a roll, which also brings it up to date after
    // InitData.
    if (delta == 0) {
        m_coinLabel->setString(std::to_string(m_coins));
        return;
    }
    RollCoinLabel(old, delta, m_coins);
}

void HomeStatusBar::RollCoinLabel(long long oldTotal, long long delta, long long total)
{
    NumberRoll::Run(this, m_coinLabel, oldTotal, delta, total);
}

void HomeStatusBar::UpdataGameDiamond(int delta)
{
    if (delta == 0)
        return;
    // A new count starts again from the store, so the label never ends on a stale total.
    m_diamondLabel->stopAllActions();
    const int old = Store().getInt(kDiamondKey, 0);
    const int total = LevelMath::Add(old, delta);
    // The total is saved before any step is shown, so a count that is cut short loses nothing.
    Store().setInt(kDiamondKey, total);

    // Each action sets m_diamonds along with the label, so GetShownDiamonds follows the count on
    // screen rather than the stored total.
    auto show = [this](int value) {
        return engine::CallFunc::create([this, value] {
            m_diamonds = value;
            m_diamondLabel->setString(std::to_string(value));
        });
    };
    // Widened first, because the lowest int has no positive counterpart in int.
    const long long size = std::llabs((long long)delta);
    // Changes above 10 take ten steps over 0.45 seconds. Going from 100 by 25, each step adds 2.5
    // and is truncated before the next, giving 102, 104 and so on to 118; the last step then shows
    // the exact 125.
    if (size > 10) {
        float value = float(old);
        for (int i = 0; i < kDiamondSteps; ++i) {
            const int shown = i == kDiamondSteps - 1 ? total : LevelMath::Trunc(value + float(delta) / 10.0f);
            value = float(shown);
            m_diamondLabel->runAction(
                engine::Sequence::create(engine::DelayTime::create(float(i) * kDiamondStep), show(shown)));
        }
        return;
    }
    const int step = delta > 0 ? 1 : -1;
    // Changes up to 10 count by ones within half a second: from 7 by 3, the label shows 8, 9 and
    // 10 at about 0, 0.17 and 0.33 seconds.
    for (int i = 0; i < int(size); ++i) {
        m_diamondLabel->runAction(engine::Sequence::create(engine::DelayTime::create(float(i) * (0.5f / float(size))),
                                                           show(LevelMath::Add(old, (long long)step * (i + 1)))));
    }
}

void HomeStatusBar::UpdataGameCloth(int delta)
{
    AddSavedCloth(delta);
}

int HomeStatusBar::AddSavedCloth(int delta)
{
    const int total = LevelMath::Add(Store().getInt(kClothKey, 0), delta);
    Store().setInt(kClothKey, total);
    return total;
}

// Takes AwardItem's kinds, not the kGift numbers used for the video award. Each branch saves
// through its own method, so callers must not save the award again.
void HomeStatusBar::GrantAward(int kind, int amount)
{
    switch (kind) {
    case AwardItem::kDiamonds:
        UpdataGameDiamond(amount);
        break;
    case AwardItem::kExperience:
        AddHeroUpLevelEep(amount);
        break;
    case AwardItem::kCoins:
        UpdataGameMoney(amount);
        break;
    case AwardItem::kFragments:
        UpdataGameCloth(amount);
        break;
    default:
        engine::Log("award of kind %d (%d) grants nothing", kind, amount);
        break;
    }
}

// With 90 saved and 100 needed, adding 30 raises the level and leaves 20. If the remainder also
// covers the next level, it is kept, the bar refills to 100, and the next call raises the level
// again.
void HomeStatusBar::AddHeroUpLevelEep(int exp)
{
    ReadHeroLevelExp(m_heroLevel);
    const int total = LevelMath::Add(Store().getInt(kHeroExpKey, 0), exp);
    m_expBar->stopAllActions();
    // Copied out now because HeroLevelRow is loaded again for the new level further down.
    const int need = HeroLevelRow[kHeroNextExp];
    if (need <= 0 || total < need) {
        // A row that needs nothing is the top level: the experience is kept, the bar stays full.
        m_expBar->runAction(engine::ProgressTo::create(kBarTime, ExpPercent(total, need)));
        Store().setInt(kHeroExpKey, total);
        return;
    }

    // The new level, its left-over experience and its reward are saved together.
    engine::SettingsStore::Batch batch(Store());
    m_heroLevel = LevelMath::Add(m_heroLevel, 1);
    m_expBar->runAction(engine::ProgressTo::create(kBarTime, 100.0f));
    const int leftover = total - need;
    Store().setInt(kHeroExpKey, leftover);
    Store().setInt(kHeroLevelKey, m_heroLevel);
    // From here the row is the new level's, so the reward and the refill percentage come from the
    // level just reached.
    ReadHeroLevelExp(m_heroLevel);
    UpdataGameMoney(HeroLevelRow[kHeroCoinReward]);
    UpdataGameDiamond(HeroLevelRow[kHeroDiamondReward]);
    if (m_home)
        if (HeroUpLayer* popup = HeroUpLayer::create(m_heroLevel))
            m_home->addChild(popup, kPopupZ);

    // Copies for the delayed step. Until it runs, the label still shows the old level although
    // m_heroLevel and the store already hold the new one.
    const int level = m_heroLevel;
    const float refill = ExpPercent(leftover, HeroLevelRow[kHeroNextExp]);
    // Waits exactly as long as the bar needs to fill, then empties it, shows the level and fills
    // it to the remainder. With 20 left of 200 needed, it stops at 10.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBarTime), engine::CallFunc::create([=] {
        McAudio::playEffect(kLevelUpSound);
        m_expBar->setPercentage(0);
        m_levelLabel->setString(std::to_string(level));
        m_expBar->runAction(engine::ProgressTo::create(kBarTime, refill));
    })));
}

void HomeStatusBar::ShowNeedMoreCoinOrDiamond(int kind)
{
    // A kind outside the table shows no hint.
    if (kind < 0 || kind >= int(std::size(kHintKeys)))
        return;
    ShowHintText(m_home, kHintKeys[kind], engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2 + 100));
}

// Static, so a screen without a status bar can use it too. keyPattern must hold exactly one "%d":
// "Lang_%d_need_money" in language 2 looks up "Lang_2_need_money".
void HomeStatusBar::ShowHintText(engine::Node* parent, const char* keyPattern, const engine::Vec2& at)
{
    if (!parent)
        return;
    const int language = GameControl::CurrentLanguageId();
    // Languages 0 and 5 use the larger size.
    const float size = (language == 0 || language == 5) ? 56.0f : 35.0f;
    engine::Label* hint = engine::Label::createWithTTF(
        GameControl::DictionaryText(kHintTexts, engine::StringFormat(keyPattern, language)), FontPathTable[language],
        size);
    hint->setName("ShortageHint");
    GameControl::SetLablePostColorShadow(hint, at, kHintColour, engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
    parent->addChild(hint, kHintZ);
    GameControl::LabelMoveHintTextVanish(hint);
}

// init wires the coin button with kind 0 and the diamond button with kind 1.
void HomeStatusBar::GoShopLayer(engine::Ref* /*sender*/, int kind)
{
    engine::Log("no shop to open for kind %d", kind);
}

void HomeStatusBar::VungleSuccMsgHdlrStatus(int kind, int amount)
{
    // The delay runs as an action of this bar, and m_home is tested when it ends rather than when
    // the gift arrives. kind and amount are captured by value for that reason.
    runAction(engine::Sequence::create(engine::DelayTime::create(kVideoAwardDelay), engine::CallFunc::create([=] {
        if (!m_home)
            return;
        if (OtherButtonLayer* award = OtherButtonLayer::create(1, this, kind, amount))
            m_home->addChild(award, kPopupZ);
    })));
}

// Afterwards the labels may differ from the members. UpdataGameMoney(0) redraws the coins, but
// UpdataGameDiamond(0) returns early and redraws nothing.
void HomeStatusBar::InitData()
{
    m_coins = Store().getInt(kCoinKey, 0);
    m_diamonds = Store().getInt(kDiamondKey, 0);
    m_heroLevel = SavedHeroLevel();
    ReadHeroLevelExp(m_heroLevel);
}

void HomeStatusBar::ComputeMoney(int delta)
{
    // With 50 coins and a delta of -80 the result is 0. IfUpGoodsMoney and the next
    // UpdataGameMoney both work from this unsaved m_coins; InitData brings back the stored count.
    m_coins = std::max(0, LevelMath::Add(m_coins, delta));
    m_coinLabel->setString(std::to_string(m_coins));
}

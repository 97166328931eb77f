/*
 * Decides from the saved cycle day and date whether a sign-in is due, then shows the week and pays
 * today's reward. init runs the check and, only when due, claims touches and schedules the window.
 * The window draws each day by comparing it with m_day, and its button pays that day and saves it
 * with today's date. Nothing is saved before the reward is taken, so a sign-in left untaken is
 * offered again for the same cycle day.
 */
#include "home/GameSigninLayer.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"

namespace {

// Index 0 is day 1. PaysDiamonds decides the currency separately, so reordering the amounts means
// changing it too: the 6, 8 and 10 are diamonds only because they sit on days 3, 5 and 7.
constexpr int kRewards[GameSigninLayer::kDays] = {200, 1500, 6, 2000, 8, 3000, 10};

// Where each day's parts stand on the window.
struct DayPlace { engine::Vec2 locked; engine::Vec2 button; engine::Vec2 done; engine::Vec2 label; };
// Indexed by day - 1, in the window's own coordinates: days 1 to 4 form the upper row, days 5 to 7
// the lower one.
const DayPlace kPlaces[GameSigninLayer::kDays] = {
    {{144, 319}, {145, 320}, {190, 280}, {144, 275}}, {{316, 322}, {316, 323}, {365, 284}, {316, 276}},
    {{487, 318}, {488, 320}, {537, 282}, {487, 275}}, {{660, 323}, {659, 324}, {709, 288}, {660, 276}},
    {{209, 131}, {210, 133}, {265, 86}, {209, 82}},   {{402, 136}, {402, 136}, {457, 92}, {403, 84}},
    {{594, 131}, {594, 133}, {651, 87}, {594, 84}},
};
constexpr int kFirstBigDay = 5;   // days 5 to 7 have the big pictures

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Holds the raw tm fields, so months count from 0 and years from 1900. That does no harm as they
// are saved and compared in the same form and never shown.
struct Date { int day; int mon; int year; };

Date Today()
{
    const std::tm now = engine::Services::localtime(engine::Services::time());
    return {now.tm_mday, now.tm_mon, now.tm_year};
}

int NextDay(int day)
{
    // Day 3 leads to 4, and day 7 back to 1.
    return day >= GameSigninLayer::kDays ? 1 : day + 1;
}

} // namespace

int GameSigninLayer::Reward(int day)
{
    return day >= 1 && day <= kDays ? kRewards[day - 1] : 0;
}

bool GameSigninLayer::PaysDiamonds(int day)
{
    return day == 3 || day == 5 || day == 7;
}

GameSigninLayer* GameSigninLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new GameSigninLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameSigninLayer::init(HomeStatusBar* statusBar)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // The window's labels read this copy, while the payment goes through Reward; both come from
    // kRewards and so agree.
    std::copy(std::begin(kRewards), std::end(kRewards), m_rewards.begin());
    CountTimeValue();
    // When nothing is due, neither the window nor the touch claim is set up.
    if (m_due) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                           engine::CallFunc::create([this] { CreateSigninUI(); })));
        TouchDispatcher(true);
    }
    return true;
}

void GameSigninLayer::CountTimeValue()
{
    m_due = false;
    const int saved = Store().getInt(kDayKey, 0);
    // A damaged save: a day past the cycle reads as its last day, below it as never signed.
    m_day = std::clamp(saved, 0, kDays);
    if (m_day != saved)
        engine::Log("sign-in day %d read as %d", saved, m_day);
    // A first sign-in is due whatever the saved date says, so the date is not read.
    if (m_day == 0) {
        m_due = true;
        m_day = 1;
        return;
    }
    SetInitData();
}

void GameSigninLayer::SetInitData()
{
    // Equal dates fail both tests below, leaving the sign-in not due and m_day at the day last
    // taken.
    const Date today = Today();
    const Date saved = {Store().getInt(kDateDayKey, 0), Store().getInt(kDateMonKey, 0),
                        Store().getInt(kDateYearKey, 0)};
    // Field by field: any field further on is a new day.
    if (today.day > saved.day || today.mon > saved.mon || today.year > saved.year) {
        Store().setInt(kAdClicksKey, 0);
        GameComData[kComAdClicksRun] = 0;
        GameComData[kComAdClicksDay] = 0;
        m_due = true;
        // Moved on in memory only; SetSigninData stores it once the reward is taken.
        m_day = NextDay(m_day);
    } else if (today.day < saved.day || today.mon < saved.mon || today.year < saved.year) {
        // The clock was set back: due again, the advert counters kept.
        m_due = true;
        m_day = NextDay(m_day);
    }
}

void GameSigninLayer::CreateSigninUI()
{
    CreateShadowLayer(this);
    m_window = FrameSprite::Create(GameControl::UsesChineseArt() ? "SceneHome/SigninLayer/sig_bg_cn.png"
                                                                 : "SceneHome/SigninLayer/sig_bg.png");
    m_window->setName("SigninWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 0);

    // With m_day at 3, days 1 and 2 get a tick, day 3 the button, and days 4 to 7 the locked
    // picture.
    for (int d = 1; d <= kDays; ++d) {
        const DayPlace& place = kPlaces[d - 1];
        const int big = d >= kFirstBigDay ? 1 : 0;
        if (d > m_day) {
            FrameSprite::AddTo(m_window, engine::StringFormat("SceneHome/SigninLayer/unlock_%d.png", big), 10,
                               place.locked);
        } else if (d == m_day) {
            const std::string light = engine::StringFormat("SceneHome/SigninLayer/light_%d.png", big);
            m_button = FrameSprite::CreateButton(light, light, light);
            m_button->setName("SigninToday");
            m_button->setPosition(place.button);
            // Pulses without end between opacity 155 and 255, one second each way, until
            // SigninButton stops it.
            m_button->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(1.0f, 155), engine::FadeTo::create(1.0f, 255))));
            m_button->addClickEventListener([this](engine::Ref* sender) { SigninButton(sender); });
            m_window->addChild(m_button, 9);
        } else {
            FrameSprite::AddTo(m_window, "SceneHome/SigninLayer/true_logo.png", 10, place.done);
        }
        // Every day shows its amount, at depth 2 and so beneath the tick, lock or button.
        engine::Label* amount = engine::Label::createWithCharMap("NumBer/lv_num.png", 27, 30, '/');
        amount->setString(std::to_string(m_rewards[size_t(d - 1)]));
        amount->setAdditionalKerning(-8);
        amount->setPosition(place.label);
        m_window->addChild(amount, 2);
    }
    McAnimation::CreateOpenWin(m_window, true);
}

void GameSigninLayer::SigninButton(engine::Ref* /*sender*/)
{
    // The button is disabled on the first tap, so a repeated call cannot pay the same day twice.
    if (!m_button || !m_button->isEnabled())
        return;
    McAudio::playEffect(kTakeSound);
    m_button->setEnabled(false);
    // The endless pulse also drives the opacity and would work against the fade-out if left
    // running.
    m_button->stopAllActions();
    m_button->runAction(engine::FadeOut::create(kButtonFade));

    const engine::Vec2 done = kPlaces[m_day - 1].done;
    engine::Node* tick = GameControl::ReturnStudioNode(kTickFile, done);
    m_window->addChild(tick, 10);
    GameControl::StudioNodePlay(kTickFile, tick, false);

    {
        // The reward and the sign-in day are written within one batch, so that the two belong
        // together. SetSigninData opens a batch of its own because it can also be called alone.
        engine::SettingsStore::Batch batch(Store());
        if (m_statusBar) {
            if (PaysDiamonds(m_day))
                m_statusBar->UpdataGameDiamond(Reward(m_day));
            else
                m_statusBar->UpdataGameMoney(Reward(m_day));
        } else {
            // Only the payment is skipped; the day is still saved as taken below.
            engine::Log("sign-in day %d taken without a status bar", m_day);
        }
        SetSigninData();
    }
    // The wait leaves time for the half-second button fade and the tick before the window closes.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay), engine::CallFunc::create([this] {
        McAnimation::CreateExitWin(m_window, this, false);
        DeleteShadowLayer();
    })));
}

void GameSigninLayer::SetSigninData()
{
    const Date today = Today();
    engine::SettingsStore::Batch batch(Store());
    // Day and date must be saved together: the next check uses the date to see whether a sign-in
    // is due and the day to know which one follows.
    Store().setInt(kDayKey, m_day);
    Store().setInt(kDateDayKey, today.day);
    Store().setInt(kDateMonKey, today.mon);
    Store().setInt(kDateYearKey, today.year);
}

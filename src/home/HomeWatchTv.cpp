/*
 * Offers five video gifts a day and keeps the number taken, with the date it belongs to, in the
 * settings store. Init settles the count by date, then draws the window from it. A touch on the
 * play sprite only starts a video; the gift follows in a separate call to GetWatchTvAward, which
 * picks the row by the saved count, passes the gift on, updates the window and saves the new
 * count. That count is also the index of the next gift's row, so 0 means the first gift and 5
 * means none is left.
 */
#include "home/HomeWatchTv.h"

#include <algorithm>
#include <ctime>

#include "common/FrameSprite.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "home/HomeStatusBar.h"
#include "platform/AdAndAnalysis.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Each gift with its logo and where its parts stand on the window.
struct GiftRow
{
    HomeWatchTv::Gift gift;
    const char* logo;
    engine::Vec2 logoAt;
    engine::Vec2 amountAt;
    engine::Vec2 tickAt;
    engine::Vec2 playAt;
};
// The row order is the order of giving: with n gifts taken, row n is next. Reordering the rows
// changes what a player halfway through the day gets.
const GiftRow kGiftRows[HomeWatchTv::kGifts] = {
    {{0, 1000}, "Tv_logo_0", {203, 174}, {199, 225}, {240, 132}, {195, 64}},
    {{1, 5}, "Tv_logo_1", {383, 174}, {379, 225}, {420, 132}, {377, 64}},
    {{0, 1200}, "Tv_logo_0", {567, 174}, {560, 225}, {602, 132}, {558, 64}},
    {{1, 8}, "Tv_logo_1", {747, 174}, {741, 225}, {784, 132}, {739, 64}},
    {{2, 6}, "Tv_logo_2", {928, 174}, {924, 225}, {966, 132}, {921, 64}},
};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The saved count of today's gifts, 0 to 5 whatever a damaged save holds.
int SavedCount()
{
    const int saved = Store().getInt(HomeWatchTv::kCountKey, 0);
    // The stored value itself stays as it is: 9 reads as 5 and -2 as 0, until a later award or a
    // new day writes a count.
    const int count = std::clamp(saved, 0, HomeWatchTv::kGifts);
    if (count != saved)
        engine::Log("video gifts taken %d read as %d", saved, count);
    return count;
}

} // namespace

HomeWatchTv::Gift HomeWatchTv::GiftOf(int gift)
{
    // Gift numbers start at 1 and rows at 0: gift 2 is row 1, {1, 5}. SelectLogoPost and
    // GetAwardSignin take the row index instead.
    if (gift < 1 || gift > kGifts)
        return {-1, 0};
    return kGiftRows[gift - 1].gift;
}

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
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // The order matters: the window is drawn from m_giftsTaken, which SetInitData sets.
    SetInitData();
    CreateWatchTvLayer();
    TouchDispatcher(true);
    return true;
}

void HomeWatchTv::onExit()
{
    // Closed or gone with the scene: a video answered later must not reach us.
    if (auto* home = dynamic_cast<SceneSelectLevel*>(getParent()))
        home->ForgetWatchTvLayer(this);
    TouchParentLayer::onExit();
}

void HomeWatchTv::SetInitData()
{
    const std::tm now = engine::Services::localtime(engine::Services::time());
    // The raw tm fields are compared, so months count from 0 and years from 1900. A missing day
    // reads as 0, which lies outside tm_mday's range of 1 to 31, so the first run falls through to
    // the reset.
    if (Store().getInt(kDayKey, 0) == now.tm_mday && Store().getInt(kMonKey, 0) == now.tm_mon &&
        Store().getInt(kYearKey, 0) == now.tm_year) {
        m_giftsTaken = SavedCount();
        GameComData[kComVideosToday] = std::max(0, Store().getInt(AdAndAnalysis::kVideosTodayKey, 0));
        return;
    }
    // Any other date, earlier too, is a new day.
    GameComData[kComVideosToday] = 0;
    m_giftsTaken = 0;
    engine::SettingsStore::Batch batch(Store());
    Store().setInt(AdAndAnalysis::kVideosTodayKey, 0);
    Store().setInt(kCountKey, 0);
    Store().setInt(kDayKey, now.tm_mday);
    Store().setInt(kMonKey, now.tm_mon);
    Store().setInt(kYearKey, now.tm_year);
}

void HomeWatchTv::CreateWatchTvLayer()
{
    m_window = FrameSprite::Create("SceneHome/WatchTv/WatchTv_Bg.png");
    m_window->setName("WatchTvWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 + 50);
    addChild(m_window, 0);
    CreateShadowLayer(this);
    McAnimation::CreateOpenWin(m_window, true);

    const std::string close = "SceneHome/WatchTv/button_clear.png";
    m_closeButton = FrameSprite::CreateButton(close, close, close);
    m_closeButton->setName("WatchTvClose");
    m_closeButton->setPosition(1055, 297);
    m_closeButton->addClickEventListener([this](engine::Ref* sender) { ClearButton(sender); });
    m_window->addChild(m_closeButton, 2);

    FrameSprite::AddTo(m_window,
                       GameControl::UsesChineseArt() ? "SceneHome/WatchTv/watch_text_cn.png"
                                                     : "SceneHome/WatchTv/watch_text_en.png",
                       2, engine::Vec2(565, 335));

    for (int i = 0; i < kGifts; ++i) {
        const GiftRow& row = kGiftRows[i];
        FrameSprite::AddTo(m_window, engine::StringFormat("SceneHome/WatchTv/%s.png", row.logo), 2, row.logoAt);
        engine::Label* amount =
            engine::Label::createWithTTF(std::to_string(row.gift.amount), "GameFonts/fonts_ct.ttf", 36);
        amount->setName(engine::StringFormat("GiftAmount%d", i + 1));
        GameControl::SetLablePostColorShadow(amount, row.amountAt, engine::Color3B(255, 247, 228),
                                             engine::Color4B(82, 32, 0, 255), 2);
        m_window->addChild(amount, 2);
    }

    m_playButton = FrameSprite::Create("SceneHome/WatchTv/button_null.png");
    m_playButton->setName("WatchTvPlay");
    m_playButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.05f), engine::ScaleTo::create(1.0f, 1.0f))));
    m_window->addChild(m_playButton, 10);
    // The button must exist by now, since SelectLogoPost does nothing without it. With 3 gifts
    // taken it goes under row 3 at (739, 64) and rows 0 to 2 get ticks; with 5 it is hidden.
    SelectLogoPost(m_giftsTaken);
    for (int i = 0; i < m_giftsTaken; ++i)
        GetAwardSignin(i);
    FrameSprite::Change(m_playButton, "SceneHome/WatchTv/button_play.png");
    m_playReady = true;
}

void HomeWatchTv::SelectLogoPost(int index)
{
    if (!m_playButton)
        return;
    // After the fifth gift the index is 5, which has no row. Hiding the button also stops its
    // touches, since onTouchBegan checks that it is visible.
    if (index < 0 || index >= kGifts) {
        m_playButton->setVisible(false);
        return;
    }
    m_playButton->setPosition(kGiftRows[index].playAt);
}

void HomeWatchTv::GetAwardSignin(int index)
{
    if (!m_window || index < 0 || index >= kGifts)
        return;
    engine::Node* tick = GameControl::ReturnStudioNode(kTickFile, kGiftRows[index].tickAt);
    tick->setName(engine::StringFormat("GiftTick%d", index + 1));
    m_window->addChild(tick, 10);
    GameControl::StudioNodePlay(kTickFile, tick, false);
}

bool HomeWatchTv::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // The play button is a plain sprite, so its touch is tested by hand and the video starts on
    // touch down. The touch is claimed whether it hits the button or not.
    if (m_playReady && m_playButton && m_playButton->isVisible() &&
        GameControl::IfRectTouch(m_playButton, touch->getLocation()))
        PlayTvVideoButton();
    return true;
}

void HomeWatchTv::PlayTvVideoButton()
{
    AdAndAnalysis::PlayAdsVideo(kAdsVideoWatchTv);
}

void HomeWatchTv::GetWatchTvAward()
{
    // The row comes from the saved count, not from the member. With 2 saved, row 2 gives 1200 of
    // kind 0, the tick goes on row 2, the button moves to row 3 and 3 is saved. With 5 saved,
    // nothing is given or changed.
    const int n = SavedCount();
    if (n >= kGifts)
        return;
    m_giftsTaken = n;
    const Gift gift = kGiftRows[n].gift;
    if (m_statusBar)
        m_statusBar->VungleSuccMsgHdlrStatus(gift.kind, gift.amount);
    else
        engine::Log("video gift %d without a status bar", n + 1);
    GetAwardSignin(n);
    m_giftsTaken = n + 1;
    SelectLogoPost(m_giftsTaken);
    Store().setInt(kCountKey, m_giftsTaken);
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetShowHintRed();
}

void HomeWatchTv::ClearButton(engine::Ref* /*sender*/)
{
    // Disabled first, so a second click during the exit animation cannot close the window again.
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

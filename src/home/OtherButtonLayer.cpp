/*
 * Builds one of two modal pop-ups, chosen by the mode given to init: a window with two buttons
 * that asks for a rating, or an award without a window that closes on a tap. Both buttons of the
 * rating window end in CloseWindow. The award passes its gift to the status bar while it is being
 * built, so closing it only fades it out. m_awardCloseReady keeps the two apart for touches: only
 * the award sets it, after a delay.
 */
#include "home/OtherButtonLayer.h"

#include <iterator>
#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/AwardItem.h"
#include "home/HomeStatusBar.h"
#include "platform/AdAndAnalysis.h"

namespace {

constexpr const char* kTexts = "GameFonts/GameLevelInfo.xml";
constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
constexpr float kCaptionUp = 28;
constexpr float kCaptionDown = 25;
// One size per language id, in the order of FontPathTable.
constexpr float kMessageSizes[DataGame::kLanguageCount] = {38, 30, 30, 22, 22, 38};

// The video gifts' prizes by gift kind (coins, fragments, diamonds): the
// coins' bag stands a little right of and above the other two.
struct GiftPrize { AwardItem::Kind kind; float dx; float y; };
// The index is the gift kind. dx is counted from the middle of the screen while y is absolute:
// kind 1 stands at (cx - 35, 380).
constexpr GiftPrize kGiftPrizes[] = {
    {AwardItem::kCoins, 0, 385}, {AwardItem::kFragments, -35, 380}, {AwardItem::kDiamonds, -35, 380}};
static_assert(HomeStatusBar::kGiftCoins == 0 && HomeStatusBar::kGiftCloth == 1 && HomeStatusBar::kGiftDiamonds == 2,
              "kGiftPrizes follows the gift kinds");

} // namespace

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
    if (!TouchParentLayer::init())
        return false;
    m_mode = mode;
    m_statusBar = statusBar;
    m_awardCloseReady = false;
    CreateShadowLayer(this);
    // Any mode but kModeAward builds the rating window, which leaves kind and amount unused.
    if (mode == kModeAward)
        CreateAward(kind, amount);
    else
        CreateGoodsGame();
    TouchDispatcher(true);
    return true;
}

void OtherButtonLayer::CreateGoodsGame()
{
    m_window = FrameSprite::Create("SelectLevel/UnLockLayer/unlock_bg.png");
    m_window->setName("RateWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 0);
    McAnimation::CreateOpenWin(m_window, true);

    engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, engine::Vec2(5, 165));
    // A horizontal scale of -1 mirrors the figure left to right.
    elfin->setScaleX(-1);
    m_window->addChild(elfin, 10);
    GameControl::StudioNodePlay(kElfinFile, elfin, true);

    const std::string clear = "SelectLevel/UnLockLayer/button_clear.png";
    m_closeButton = FrameSprite::CreateButton(clear, clear, clear);
    m_closeButton->setName("RateClose");
    m_closeButton->setPosition(388, 240);
    m_closeButton->setScale(0.8f);
    m_closeButton->addClickEventListener([this](engine::Ref* sender) { GoodClearButton(sender); });
    m_window->addChild(m_closeButton, 2);

    const int language = GameControl::CurrentLanguageId();
    m_okButton = FrameSprite::CreateButton("SelectLevel/UnLockLayer/button_true_1.png",
                                           "SelectLevel/UnLockLayer/button_true_2.png",
                                           "SelectLevel/UnLockLayer/button_true_2.png");
    m_okButton->setName("RateOk");
    m_okButton->setPosition(200, 60);
    m_window->addChild(m_okButton, 2);
    m_okCaption = engine::Sprite::create(engine::StringFormat("SceneHome/SettingLayer/true_%d.png", language));
    m_okCaption->setPosition(81, kCaptionUp);
    m_okCaption->setScale(0.6f);
    m_okButton->addChild(m_okCaption, 2);
    // The caption is a child sprite, not part of the button's images, so the handler is given it
    // to move it along with the press.
    m_okButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { ClearButton(sender, type, m_okCaption); });

    engine::Label* message = engine::Label::createWithTTF(
        GameControl::DictionaryText(kTexts, engine::StringFormat("Lang_%d_GoodGame", language)),
        FontPathTable[language], kMessageSizes[language]);
    message->setName("RateMessage");
    message->setLineHeight(45);
    GameControl::SetLablePostColorShadow(message, engine::Vec2(200, 160), engine::Color3B(200, 79, 14),
                                         engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
    m_window->addChild(message, 2);
}

void OtherButtonLayer::CloseWindow()
{
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

void OtherButtonLayer::GoodClearButton(engine::Ref* /*sender*/)
{
    // Both buttons go off before the exit animation, so neither can start a second close or open
    // the store while the window leaves.
    m_closeButton->setEnabled(false);
    m_okButton->setEnabled(false);
    CloseWindow();
}

void OtherButtonLayer::ClearButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Sprite* caption)
{
    auto* button = static_cast<engine::Button*>(sender);
    // The callback lowers the caption from 28 to 25 while the button is pressed and puts it back
    // afterwards. The rest of the handler runs only when Follow reports a tap.
    const bool tapped = ButtonPress::Follow(
        button, type, [caption](bool pressed) { caption->setPositionY(pressed ? kCaptionDown : kCaptionUp); });
    if (!tapped)
        return;
    AdAndAnalysis::viewCurAppInStore();
    button->setEnabled(false);
    m_closeButton->setEnabled(false);
    CloseWindow();
}

void OtherButtonLayer::CreateAward(int kind, int amount)
{
    McAudio::playEffect(kAwardSound);
    const float cx = m_visibleSize.width / 2;
    // kGiftPrizes is indexed by kind, so kinds outside 0 to 2 must not get in here. They show no
    // prize and grant nothing, but the light and the amount still appear.
    if (kind >= 0 && kind < int(std::size(kGiftPrizes))) {
        const GiftPrize& gift = kGiftPrizes[kind];
        m_awardNode = AwardItem::AddPrize(this, gift.kind, engine::Vec2(cx + gift.dx, gift.y), 2);
        // Granted at opening, not at the closing tap, so the gift does not depend on how the
        // pop-up ends. Without a status bar the prize is only shown.
        if (m_statusBar)
            m_statusBar->GrantAward(gift.kind, amount);
    } else {
        engine::Log("video award of kind %d grants nothing", kind);
    }
    if (!m_statusBar)
        engine::Log("video award of kind %d (%d) without a status bar", kind, amount);
    if (m_awardNode)
        m_awardNode->setName("AwardPrize");
    m_awardLight = AwardItem::AddLight(this, engine::Vec2(cx, 385), 1);
    m_awardLabel = AwardItem::AddAmount(this, engine::Vec2(cx, 325), amount, 3);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseReadyDelay),
                                       engine::CallFunc::create([this] { m_awardCloseReady = true; })));
}

void OtherButtonLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // In the rating mode the flag stays false, so taps beside the buttons do nothing here.
    if (!m_awardCloseReady)
        return;
    // Cleared first, so a second tap during the fade-out does not start another one.
    m_awardCloseReady = false;
    AwardItem::FadeOutAndLeave(this, {m_awardNode, m_awardLight, m_awardLabel});
}

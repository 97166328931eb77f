/*
 * Shows one of three things: an award, a bag's contents or the banner of a new feature. An award
 * opens through OpenAward, fills up to two slots, grants each item and becomes closable after a
 * delay. A banner is requested first, appears after its own delay and becomes closable after
 * another. Three flags record what may be closed, and onTouchEnded reads them to choose the
 * closing routine. Closing an award or a banner also removes the layer.
 */
#include "home/ControlGetCurrencyLayer.h"

#include <functional>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneInspector.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/AwardItem.h"
#include "home/HomeStatusBar.h"

namespace {

constexpr int kAwardSound = 3;
constexpr int kBannerSound = 9;
constexpr float kLightY = 385;
constexpr float kAmountY = 325;
constexpr float kPairOffset = 140;

// Where an item of each kind stands about its slot's x: its animation's
// offset and height, and the offset of its light and amount.
struct ItemPlace { float nodeDx; float nodeY; float lightDx; };
// Indexed by AwardItem::Kind. With a base x of 400, diamonds stand at (400, 380) with their light
// at (435, 385) and amount at (435, 325), while experience stands at (390, 345) with light and
// amount at x 400.
const ItemPlace kItemPlaces[AwardItem::kKindCount] = {
    {0, 380, 35}, {-10, 345, 0}, {0, 385, 0}, {0, 380, 35},
};

constexpr const char* kBannerFile = "GameAct/Communal/KitchenUnlocAct.csb";
constexpr int kBannerLoopFrom = 50;
constexpr int kBannerLoopTo = 565;
constexpr int kBannerPictureTag = 4;

constexpr const char* kInfoBox = "SceneHome/Earnings/info_bg.png";
const engine::Vec2 kInfoAt(198, 186);
const engine::Color4B kInfoColour(255, 232, 216, 255);

// A one-shot timer. The callbacks used here capture the layer, so the layer itself must run the
// action; on another node it could fire after the layer is gone.
engine::Action* After(float seconds, const std::function<void()>& callback)
{
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(callback));
}

} // namespace

ControlGetCurrencyLayer* ControlGetCurrencyLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new ControlGetCurrencyLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A null status bar is accepted: awards are then still shown, but Grant only logs them.
bool ControlGetCurrencyLayer::init(HomeStatusBar* statusBar)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    m_awardCloseReady = false;
    m_infoShown = false;
    m_bannerCloseReady = false;
    m_shownCount = 0;
    return true;
}

engine::Node* ControlGetCurrencyLayer::GetAwardNode(int slot) const
{
    // Null for a slot outside 0 to 1 and also for one that has not been filled; the two accessors
    // below behave alike.
    return slot >= 0 && slot < kSlots ? m_awardNodes[size_t(slot)] : nullptr;
}

engine::Node* ControlGetCurrencyLayer::GetAwardLight(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_awardLights[size_t(slot)] : nullptr;
}

engine::Label* ControlGetCurrencyLayer::GetAwardLabel(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_awardLabels[size_t(slot)] : nullptr;
}

// Must run before AddAwardItem, because resetting the count makes the slots fill from 0 again.
void ControlGetCurrencyLayer::OpenAward()
{
    McAudio::playEffect(kAwardSound);
    TouchDispatcher(true);
    CreateShadowLayer(this);
    m_shownCount = 0;
}

bool ControlGetCurrencyLayer::AddAwardItem(int kind, float baseX, int amount)
{
    if (m_shownCount >= kSlots)
        return false;
    // The kind indexes the table directly, so callers must pass a valid AwardItem::Kind.
    const ItemPlace& place = kItemPlaces[kind];
    // The count doubles as the index of the next free slot: the first item takes slot 0 and leaves
    // the count at 1.
    const size_t slot = size_t(m_shownCount++);
    const float lightX = baseX + place.lightDx;
    // Depths stack the item: light at 1, prize at 2, amount at 3.
    m_awardNodes[slot] =
        AwardItem::AddPrize(this, AwardItem::Kind(kind), engine::Vec2(baseX + place.nodeDx, place.nodeY), 2);
    m_awardLights[slot] = AwardItem::AddLight(this, engine::Vec2(lightX, kLightY), 1);
    m_awardLabels[slot] = AwardItem::AddAmount(this, engine::Vec2(lightX, kAmountY), amount, 3);
    return true;
}

void ControlGetCurrencyLayer::Grant(int kind, int amount)
{
    if (!m_statusBar) {
        engine::Log("award of kind %d (%d) without a status bar", kind, amount);
        return;
    }
    m_statusBar->GrantAward(kind, amount);
}

// The kind here is one of the kAward values, not an AwardItem::Kind: 0 means coins here but
// diamonds there. For example, kind 2 with 100 coins and 5 diamonds puts the diamonds 140 left of
// the centre and the coins 140 right of it. Unlike CreateAwardTask, it shows an item even when its
// amount is 0.
void ControlGetCurrencyLayer::CreateAward(int kind, int coins, int diamonds)
{
    OpenAward();
    const float cx = m_visibleSize.width / 2;
    switch (kind) {
    case kAwardCoins:
        AddAwardItem(AwardItem::kCoins, cx, coins);
        Grant(AwardItem::kCoins, coins);
        break;
    case kAwardDiamonds:
        AddAwardItem(AwardItem::kDiamonds, cx, diamonds);
        Grant(AwardItem::kDiamonds, diamonds);
        break;
    case kAwardBoth:
        AddAwardItem(AwardItem::kDiamonds, cx - kPairOffset, diamonds);
        Grant(AwardItem::kDiamonds, diamonds);
        AddAwardItem(AwardItem::kCoins, cx + kPairOffset, coins);
        Grant(AwardItem::kCoins, coins);
        break;
    default:
        // Nothing is shown or granted, but the timer below still runs, so a tap can close the
        // empty layer.
        engine::Log("award of kind %d grants nothing", kind);
        break;
    }
    runAction(After(kCloseDelay, [this] { m_awardCloseReady = true; }));
}

void ControlGetCurrencyLayer::CreateAwardTask(int diamonds, int exp, int coins, int fragments)
{
    OpenAward();
    // In the order of AwardItem::Kind, as the loop below uses the index as the kind.
    const int amounts[AwardItem::kKindCount] = {diamonds, exp, coins, fragments};
    int given = 0;
    // Counted before anything is placed, because the first item's position depends on whether a
    // second follows.
    for (int amount : amounts)
        given += amount != 0;
    const float cx = m_visibleSize.width / 2;
    for (int kind = 0; kind < AwardItem::kKindCount; ++kind) {
        const int amount = amounts[kind];
        if (amount == 0)
            continue;
        // A damaged save may give more kinds than the two places.
        if (m_shownCount >= kSlots) {
            // Skipping comes before Grant, so a kind that finds no place is not credited either.
            engine::Log("task award of kind %d (%d) past its two places is skipped", kind, amount);
            continue;
        }
        // A single item stands in the centre. Otherwise the shown count picks the side: 0 gives cx
        // - 140, and 1 gives cx - 140 + 280 = cx + 140. With 5 diamonds and 100 coins, the
        // diamonds go left and the coins right, whatever empty kinds lie between them.
        const float baseX = given == 1 ? cx : cx - kPairOffset + 2 * kPairOffset * float(m_shownCount);
        AddAwardItem(kind, baseX, amount);
        Grant(kind, amount);
    }
    runAction(After(kCloseDelay, [this] { m_awardCloseReady = true; }));
}

void ControlGetCurrencyLayer::ShowAwardInfo(int coins, int diamonds)
{
    TouchDispatcher(false);
    m_infoShown = true;
    m_infoBox = FrameSprite::Create(kInfoBox);
    m_infoBox->setName("BagInfo");
    m_infoBox->setPosition(kInfoAt);
    addChild(m_infoBox, 100);
    McAnimation::CreateOpenWin(m_infoBox, false);

    struct Line { const char* icon; float y; float labelY; int amount; const char* name; };
    // Positions are relative to the box, diamonds in the upper row and coins in the lower.
    const Line lines[] = {
        {"SceneHome/Earnings/Price_Drill.png", 65, 64, diamonds, "BagDiamonds"},
        {"SceneHome/Earnings/Price_Gold.png", 36, 34, coins, "BagCoins"},
    };
    for (const Line& line : lines) {
        engine::Sprite* icon = FrameSprite::Create(line.icon);
        icon->setPosition(18, line.y);
        icon->setScale(0.7f);
        m_infoBox->addChild(icon, 10);
        engine::Label* label = engine::Label::createWithTTF(std::to_string(line.amount), "GameFonts/fonts_ct.ttf", 22);
        label->setName(line.name);
        label->setTextColor(kInfoColour);
        label->setPosition(65, line.labelY);
        m_infoBox->addChild(label, 2);
    }
}

void ControlGetCurrencyLayer::ClearInfoLayer()
{
    // The flag lets the exit animation start only once per opened box, and makes a call without a
    // box harmless.
    if (!m_infoShown)
        return;
    m_infoShown = false;
    McAnimation::CreateExitWin(m_infoBox, this, false);
}

void ControlGetCurrencyLayer::TimeUnlockTaskTouch(int kind)
{
    // One banner per layer: m_bannerKind is never set back to 0, so a second request is logged and
    // dropped just like a kind outside 5 to 7.
    if (kind < kBannerEarnings || kind > kBannerWardrobe || m_bannerKind != 0) {
        engine::Log("no feature banner of kind %d", kind);
        return;
    }
    m_bannerKind = kind;
    m_bannerCloseReady = false;
    // Touches are claimed before the delay, so taps made while waiting for the banner do not reach
    // the map; with no flag set they do nothing.
    TouchDispatcher(true);
    runAction(After(kBannerDelay, [this, kind] { ShowTaskNowClear(kind); }));
}

void ControlGetCurrencyLayer::ShowTaskNowClear(int kind)
{
    McAudio::playEffect(kBannerSound);
    CreateShadowLayer(this);
    m_shownCount = 1;
    m_bannerNode = GameControl::ReturnStudioNode(kBannerFile, engine::Vec2(m_visibleSize.width / 2,
                                                                           m_visibleSize.height / 2));
    m_bannerNode->setName("FeatureBanner");
    addChild(m_bannerNode, 0);
    // The lookup result needs no check here, since PlayLightOn logs a null holder and returns.
    AwardItem::PlayLightOn(engine::SceneInspector::Find(m_bannerNode, "#30/#35"), "the feature banner");
    if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kBannerFile, m_bannerNode, false))
        timeline->gotoFrameAndPlay(kBannerLoopFrom, kBannerLoopTo, 0, true);
    // The cast gives null both for a missing child and for one that is not a sprite; the banner
    // then keeps the picture of its file. Kind 6, for example, loads task_unlock_1.png.
    auto* picture = dynamic_cast<engine::Sprite*>(m_bannerNode->getChildByTag(kBannerPictureTag));
    if (picture)
        FrameSprite::Change(picture, engine::StringFormat("SceneHome/task_unlock_%d.png", kind - kBannerEarnings));
    else
        engine::Log("the feature banner has no picture %d", kBannerPictureTag);
    runAction(After(kCloseDelay, [this] { m_bannerCloseReady = true; }));
}

void ControlGetCurrencyLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // A tap closes one thing only, an award before the info box and that before a banner. Taps
    // before the closing delay has passed find no flag set and are ignored.
    if (m_awardCloseReady)
        CloseAward();
    else if (m_infoShown)
        ClearInfoLayer();
    else if (m_bannerCloseReady)
        CloseBanner();
}

void ControlGetCurrencyLayer::CloseAward()
{
    // Cleared first, so further taps during the fade do not start the closing again.
    m_awardCloseReady = false;
    AwardItem::FadeOutAndLeave(this, {m_awardNodes[0], m_awardLights[0], m_awardLabels[0], m_awardNodes[1],
                                      m_awardLights[1], m_awardLabels[1]});
}

void ControlGetCurrencyLayer::CloseBanner()
{
    m_bannerCloseReady = false;
    DeleteShadowLayer();
    if (m_bannerNode) {
        // The direct children are faded along with the node, so the effect does not depend on
        // opacity passing from parent to child. The fade ends at 0.25 s, well before the layer is
        // removed at 0.5 s.
        for (engine::Node* child : m_bannerNode->getChildren())
            child->runAction(engine::FadeTo::create(kBannerFadeOut, 0));
        m_bannerNode->runAction(engine::FadeTo::create(kBannerFadeOut, 0));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}

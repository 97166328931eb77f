/*
 * Runs the lucky box as a chain of timed steps on one layer, with m_luckState deciding what a
 * background tap does. init goes on with the stored set or draws a new one, whose totals panel
 * leads by timer and tap to the box view. A paid box tap clears that view, hands over the prize at
 * m_openCount and plays its animation. The next tap returns to the boxes, or to a new totals panel
 * after the ninth. m_slots and m_openCount mirror the settings store and have to change along with
 * it, because a reopened layer goes on from the store alone.
 */
#include "worldmap/MapLuckLayer.h"

#include <iterator>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/SceneInspector.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/AwardItem.h"
#include "home/HomeStatusBar.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr const char* kBeginFile = "GameAct/MapBoxNode/LuckBoxBeginNode.csb";
constexpr const char* kPlayFile = "GameAct/MapBoxNode/LuckBoxPlay.csb";
constexpr const char* kNullFile = "GameAct/MapBoxNode/MapBoxNull.csb";
constexpr const char* kDiamondPicture = "GameAct/MapBoxNode/MapBoxRes/diamond.png";
constexpr const char* kFragmentPicture = "GameAct/MapBoxNode/MapBoxRes/suipian_throw.png";

// The begin panel's three totals (diamonds, coins, fragments): the panel,
// its number and its light holder.
struct TotalPlace { int panel; int number; int light; };
// The rows must stay in the order of the totals array in CreateBoxLuckBegin, which is read with
// the same index. The numbers are joined to search paths: #35/#110 is the diamond number and
// #35/#32 its light.
constexpr TotalPlace kTotals[] = {{35, 110, 32}, {43, 111, 40}, {39, 112, 36}};

// The twelve item pictures of the opening (child of child); the first six
// show a diamond or fragment prize, the others hide for it.
struct ItemTags { int outer; int inner; };
constexpr ItemTags kShownItems[] = {{58, 56}, {59, 60}, {65, 66}, {77, 78}, {83, 84}, {85, 86}};
constexpr ItemTags kHiddenItems[] = {{63, 64}, {69, 70}, {71, 72}, {73, 74}, {75, 76}, {79, 80}};
constexpr int kReplayTag = 12;

constexpr float kBeginShow = 0.3667f;
// Used in both directions: the wait before the open panel takes a tap, and the wait before its
// fade-out when it leaves.
constexpr float kBeginStep = 1.3333f;
// Covers the leaving step and the fade after it, 1.3333 + 0.5 s, so the panel is removed just as
// its fade ends.
constexpr float kBeginLeave = 1.8333f;
constexpr float kFade = 0.25f;
// Must outlast the slowest box's pop-in: up to 0.4 s from RandomDelay plus 0.25 + 0.25 + 1/12 s of
// scaling, about 0.98 s.
constexpr float kArmDelay = 1.0f;
// Equals the time after which ClearNoTouchAll removes the old box view. The slowest box is gone by
// 0.9 s (0.4 s of delay, 0.5 s of shrinking), so what comes next does not overlap it.
constexpr float kOpenDelay = 1.0f;
constexpr float kPrizeShowDelay = 0.8f;
// Must stay above kPrizeShowDelay. The timer in ShowPrize draws on the prize layer it captured,
// and a tap can remove that layer only after this time.
constexpr float kPrizeReady = 2.7f;
constexpr float kNullReady = 1.2667f;
constexpr float kPrizeMoveTime = 0.2333f;

constexpr int kOpenSound = 1;
constexpr int kShortSound = 6;
constexpr int kPrizeSound = 51;
constexpr int kNullSound = 52;
constexpr int kBeginShowSound = 61;
constexpr int kBeginLeaveSound = 60;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Fills the slot number into one of the key patterns, so kKindKey with slot 4 gives
// Luckydraw_Box_Kind_4.
std::string Key(const char* pattern, int slot)
{
    return engine::StringFormat(pattern, slot);
}

// Transparent from now, then fading in over kFade after delay, every node of the tree.
void FadeInTree(engine::Node* node, float delay)
{
    // Opacity drops at once and not when the delay ends; otherwise the node would be seen in full
    // until its fade begins.
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kFade)));
    for (engine::Node* child : node->getChildren())
        FadeInTree(child, delay);
}

// The boxes and buttons pop in from nothing.
void Appear(engine::Node* node, float delay)
{
    FadeInTree(node, delay);
    // The node stays at scale 0 until the delay ends, then overshoots to 1.1, dips to 0.95 and
    // settles at 1.0. A scale it had before is lost, so pass only nodes that are meant to rest at
    // 1.
    node->setScale(0);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 0.95f),
                                 engine::ScaleTo::create(1.0f / 12, 1.0f))));
}

void FadeOutTree(engine::Node* node, float delay)
{
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFade)));
    for (engine::Node* child : node->getChildren())
        FadeOutTree(child, delay);
}

// ... and shrink away: fading from 0.25 s while they pop and shrink to nothing.
void Vanish(engine::Node* node, float delay)
{
    // The scaling takes 1/12 + 1/6 + 1/4 = 0.5 s and the fade fills its second half, from 0.25 to
    // 0.5 s, so both end together.
    FadeOutTree(node, delay + 0.25f);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Sequence::create(engine::ScaleTo::create(1.0f / 12, 0.95f), engine::ScaleTo::create(1.0f / 6, 1.1f),
                                 engine::ScaleTo::create(0.25f, 0.0f))));
}

float RandomDelay()
{
    // Gives 0, 0.1, 0.2, 0.3 or 0.4 s, so the boxes do not all move in step. kArmDelay and the
    // removal of the view rely on the 0.4 s limit.
    return float(engine::Services::rand() % 5) * 0.1f;
}

} // namespace

// Returns null when init fails, for example without a status bar. Otherwise the layer is
// autoreleased, so the caller has to add it to a parent to keep it.
MapLuckLayer* MapLuckLayer::create(HomeStatusBar* statusBar)
{
    auto* layer = new MapLuckLayer();
    if (!layer->init(statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Shared by the draw in InitBoxData and the check in InitDataIfReset, as is MostAmount. Narrowing
// a range therefore also voids prizes already stored: with diamonds cut to at most 8, a saved 9
// would load as an empty prize.
int MapLuckLayer::LeastAmount(int kind)
{
    switch (kind) {
    case kPrizeDiamonds: return 5;
    case kPrizeCoins: return 1000;
    case kPrizeFragments: return 5;
    // kPrizeNothing and unknown kinds get the range 0 to 0, so only an amount of 0 fits them.
    default: return 0;
    }
}

int MapLuckLayer::MostAmount(int kind)
{
    switch (kind) {
    case kPrizeDiamonds: return 10;
    case kPrizeCoins: return 1999;
    case kPrizeFragments: return 7;
    default: return 0;
    }
}

bool MapLuckLayer::init(HomeStatusBar* statusBar)
{
    if (!TouchParentLayer::init())
        return false;
    // Balances are checked and prizes paid through the bar, so the layer does not build without
    // one.
    if (!statusBar) {
        engine::Log("lucky box without a status bar");
        return false;
    }
    m_statusBar = statusBar;
    m_luckState = kStateBoxes;
    CreateShadowLayer(this);
    TouchDispatcher(true);
    // With no set to go on with, the draw has to come before the panel, because the panel sums up
    // the slots just drawn.
    if (InitDataIfReset()) {
        InitBoxData();
        CreateBoxLuckBegin();
    } else {
        McAudio::playEffect(kOpenSound);
        CreateClickBoxLayer();
    }
    return true;
}

const MapLuckLayer::Slot& MapLuckLayer::GetSlot(int slot) const
{
    // The answer for a slot out of range: kind kPrizeNothing, amount 0, not opened. It is static
    // because a reference to it is returned.
    static const Slot kNone;
    return slot >= 0 && slot < kBoxCount ? m_slots[size_t(slot)] : kNone;
}

engine::Button* MapLuckLayer::GetBoxButton(int slot) const
{
    return slot >= 0 && slot < kBoxCount ? m_boxButtons[size_t(slot)] : nullptr;
}

engine::Node* MapLuckLayer::GetBoxNode(int slot) const
{
    return slot >= 0 && slot < kBoxCount ? m_boxNodes[size_t(slot)] : nullptr;
}

// The delay runs as an action of this layer and not of a child, so a step still comes when the
// nodes of the step before have been removed.
void MapLuckLayer::After(float seconds, const std::function<void()>& callback)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(callback)));
}

bool MapLuckLayer::AllOpened() const
{
    for (const Slot& slot : m_slots)
        if (!slot.opened)
            return false;
    return true;
}

// Adds up opened and closed slots alike. The panel shows the sum right after a draw, when nothing
// is opened yet; two coin slots of 1200 and 1500 give 2700.
int MapLuckLayer::SetTotal(int kind) const
{
    int total = 0;
    for (const Slot& slot : m_slots)
        if (slot.kind == kind)
            total += slot.amount;
    return total;
}

bool MapLuckLayer::InitDataIfReset()
{
    m_openCount = Store().getInt(kOpenCountKey, 0);
    // A count of 9 is also what the store holds when the game closes after the ninth prize and
    // before the tap that draws a new set. Reading it as 0 fits the new set that follows.
    if (m_openCount < 0 || m_openCount >= kBoxCount) {
        engine::Log("lucky box count %d read as 0", m_openCount);
        m_openCount = 0;
        Store().setInt(kOpenCountKey, 0);
    }
    bool stored = false;
    for (int i = 0; i < kBoxCount; ++i) {
        Slot& slot = m_slots[size_t(i)];
        slot.kind = Store().getInt(Key(kKindKey, i), 0);
        slot.amount = Store().getInt(Key(kAmountKey, i), 0);
        slot.opened = Store().getBool(Key(kOpenedKey, i), false);
        // Kind 0 means diamonds but is also the default of a missing key, so a single slot cannot
        // tell whether a set exists. A whole set can, since it also holds kinds 1 to 3. Nine zeros
        // mean no set, which is how CreateBoxOpenFunc marks a finished one.
        stored = stored || slot.kind != 0;
    }
    if (!stored)
        return true;
    int opened = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        Slot& slot = m_slots[size_t(i)];
        opened += slot.opened;
        // A damaged amount pays nothing: never currency taken away, never more than a set holds.
        if (slot.kind < kPrizeDiamonds || slot.kind > kPrizeNothing || slot.amount < LeastAmount(slot.kind) ||
            slot.amount > MostAmount(slot.kind)) {
            // An empty slot with a stray amount is put right without a log line, because it pays
            // nothing either way.
            if (slot.kind != kPrizeNothing)
                engine::Log("lucky box slot %d: prize %d of kind %d counts as none", i, slot.amount, slot.kind);
            // The slot is put right in m_slots only; the stored values stay as they are and go
            // through the same check at the next load.
            slot.kind = kPrizeNothing;
            slot.amount = 0;
        }
    }
    if (opened == kBoxCount) {
        engine::Log("lucky box set is all opened: a new one is drawn");
        return true;
    }
    // The next prize is the one at the count: it must be the first unpaid.
    if (opened != m_openCount) {
        engine::Log("lucky box count %d read as its %d opened boxes", m_openCount, opened);
        // The opened flags win over the count. With four boxes flagged and a stored count of 6,
        // dealing goes on at slot 4, so the prizes of slots 4 and 5 are not skipped.
        m_openCount = opened;
        Store().setInt(kOpenCountKey, opened);
    }
    return false;
}

// Draws a set of fixed make-up: two empty slots, four of fragments, one of diamonds and two of
// coins. Chance decides only the amounts and the order. The result is stored at once and replaces
// the old set.
void MapLuckLayer::InitBoxData()
{
    m_openCount = 0;
    Slot entries[kBoxCount];
    entries[0] = {kPrizeNothing, 0, false};
    entries[1] = {kPrizeNothing, 0, false};
    const auto draw = [](int kind) {
        // The + 1 makes the largest amount reachable. Coins come out as 1000 + rand % 1000, so
        // 1000 to 1999; fragments as 5 + rand % 3, so 5 to 7.
        return Slot{kind, LeastAmount(kind) + engine::Services::rand() % (MostAmount(kind) - LeastAmount(kind) + 1),
                    false};
    };
    for (int i = 2; i <= 5; ++i)
        entries[i] = draw(kPrizeFragments);
    entries[6] = draw(kPrizeDiamonds);
    for (int i = 7; i <= 8; ++i)
        entries[i] = draw(kPrizeCoins);
    bool taken[kBoxCount] = {};
    for (Slot& slot : m_slots) {
        // Shuffles by drawing until an unused entry comes up, so each entry lands in exactly one
        // slot. If entry 3 is already placed and 3 is drawn again, the loop draws once more.
        int r = engine::Services::rand() % kBoxCount;
        while (taken[r])
            r = engine::Services::rand() % kBoxCount;
        taken[r] = true;
        slot = entries[r];
    }
    StoreSet();
}

// InitDataIfReset reads the same keys back, so a field added to Slot has to be written here and
// read there.
void MapLuckLayer::StoreSet() const
{
    engine::SettingsStore::Batch batch;
    Store().setInt(kOpenCountKey, m_openCount);
    for (int i = 0; i < kBoxCount; ++i) {
        const Slot& slot = m_slots[size_t(i)];
        Store().setBool(Key(kOpenedKey, i), slot.opened);
        Store().setInt(Key(kAmountKey, i), slot.amount);
        Store().setInt(Key(kKindKey, i), slot.kind);
    }
}

void MapLuckLayer::CreateBoxLuckBegin()
{
    m_beginPanel = GameControl::ReturnStudioNode(kBeginFile, engine::Vec2(m_visibleSize.width / 2,
                                                                          m_visibleSize.height / 2));
    m_beginPanel->setName("LuckBegin");
    addChild(m_beginPanel, 2);
    McAnimation::CreateOpenWin(m_beginPanel, false);
    const int totals[] = {SetTotal(kPrizeDiamonds), SetTotal(kPrizeCoins), SetTotal(kPrizeFragments)};
    for (size_t i = 0; i < std::size(kTotals); ++i) {
        const std::string path = engine::StringFormat("#%d/#%d", kTotals[i].panel, kTotals[i].number);
        // A missing label is logged and skipped; the other totals still appear.
        if (auto* number = dynamic_cast<engine::Label*>(engine::SceneInspector::Find(m_beginPanel, path)))
            number->setString(std::to_string(totals[i]));
        else
            engine::Log("the lucky box's begin panel has no number at %s", path.c_str());
    }
    // Taps do nothing until step 0 has run and set kStateBeginWaiting, 0.3667 + 1.3333 = 1.7 s
    // after the panel was added.
    m_luckState = kStateBusy;
    After(kBeginShow, [this] { BoxLuckStepID(0); });
}

// Called by a timer with step 0 and by onTouchEnded with m_luckState. No state has the value 0, so
// a tap cannot replay the first step. kStateBoxes and kStateBusy reach the default, which is why
// taps during animations have no effect.
void MapLuckLayer::BoxLuckStepID(int step)
{
    switch (step) {
    case 0:
        if (!m_beginPanel)
            return;
        McAudio::playEffect(kBeginShowSound);
        GameControl::StudioNodePlay(kBeginFile, m_beginPanel, "xianshi");
        for (const TotalPlace& total : kTotals)
            AwardItem::PlayLightOn(
                engine::SceneInspector::Find(m_beginPanel, engine::StringFormat("#%d/#%d", total.panel, total.light)),
                "the lucky box's begin panel");
        After(kBeginStep, [this] { m_luckState = kStateBeginWaiting; });
        return;
    case kStateBeginWaiting: {
        McAudio::playEffect(kBeginLeaveSound);
        // Set before the timers start, so a second tap cannot start the leaving again and remove
        // the panel twice.
        m_luckState = kStateBusy;
        engine::Node* panel = m_beginPanel;
        GameControl::StudioNodePlay(kBeginFile, panel, "shouhui");
        After(kBeginStep, [this, panel] {
            m_luckState = kStateBoxes;
            panel->runAction(engine::FadeOut::create(0.5f));
        });
        After(kBeginLeave, [this, panel] {
            panel->removeFromParent();
            // The member is cleared only while it still names the panel that left, so a newer
            // panel would not be forgotten.
            if (m_beginPanel == panel)
                m_beginPanel = nullptr;
            CreateClickBoxLayer();
        });
        return;
    }
    case kStatePrizeShown:
        ShowBoxLayer();
        return;
    default:
        return;
    }
}

void MapLuckLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    BoxLuckStepID(m_luckState);
}

void MapLuckLayer::CreateClickBoxLayer()
{
    const float w = m_visibleSize.width;
    m_boxView = engine::Node::create();
    m_boxView->setName("LuckBoxes");
    addChild(m_boxView, 1);
    for (int i = 0; i < kBoxCount; ++i) {
        const Slot& slot = m_slots[size_t(i)];
        // Three columns 200 apart around the middle of the screen, with rows going down by 192
        // from 527. Slot 5 has column 5 % 3 = 2 and row 5 / 3 = 1, so it sits at w / 2 + 200, 335.
        const engine::Vec2 at(w / 2 - 200 + 200.0f * float(i % 3), 527 - 192.0f * float(i / 3));
        // The button takes the touches and stays still. The press, pop and shrink animations run
        // on the box node laid over it at the same point.
        engine::Button* button = FrameSprite::CreateButton("LuckyBox/box_button_s.png");
        button->setName(engine::StringFormat("LuckBox%d", i));
        button->setPosition(at);
        m_boxView->addChild(button, 2);
        m_boxButtons[size_t(i)] = button;

        engine::Node* box = engine::Node::create();
        box->setPosition(at);
        m_boxView->addChild(box, 2);
        m_boxNodes[size_t(i)] = box;
        engine::Sprite* picture =
            FrameSprite::AddTo(box, slot.opened ? "LuckyBox/box_button_null.png" : "LuckyBox/box_button.png", 2, {0, 0});
        picture->setName("Box");
        engine::Sprite* plate = FrameSprite::AddTo(box, "LuckyBox/price_bg.png", 1, {-34, 56});
        plate->setName("Price");
        engine::Sprite* coin = FrameSprite::AddTo(plate, "LuckyBox/Info_logo_0.png", 2, {23, 78});
        coin->setRotation(-21.09f);
        coin->setScale(0.7f);
        engine::Label* price = engine::Label::createWithTTF(std::to_string(kBoxPrice), "GameFonts/fonts_ct.ttf", 22);
        GameControl::SetLablePostColorShadow(price, {61, 89}, engine::Color3B(246, 232, 213),
                                             engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        price->setRotation(-19.29f);
        plate->addChild(price, 3);
        // An opened box loses its price through visibility and not opacity, because Appear fades
        // the opacity of the whole tree back in.
        plate->setVisible(!slot.opened);
        Appear(box, RandomDelay());
    }

    m_closeButton = FrameSprite::CreateButton("LuckyBox/button_break.png");
    m_closeButton->setName("LuckClose");
    m_closeButton->setPosition(w / 2 - 393, 625);
    m_boxView->addChild(m_closeButton, 2);
    Appear(m_closeButton, 0);

    m_resetButton = FrameSprite::CreateButton("LuckyBox/reset_button_s.png");
    m_resetButton->setName("LuckReset");
    m_resetButton->setPosition(w / 2 + 410, 110);
    m_boxView->addChild(m_resetButton, 2);
    m_resetPlate = FrameSprite::AddTo(m_resetButton, "LuckyBox/Reset_bg.png", 2, {98, 62});
    FrameSprite::AddTo(m_resetPlate, "LuckyBox/Reset_price.png", 5, {52, 56});
    engine::Sprite* ring = FrameSprite::AddTo(m_resetPlate, "LuckyBox/Reset_sx.png", 4, {52, 53});
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.5f, -360)));
    engine::Label* cost = engine::Label::createWithTTF(std::to_string(kResetPrice), "GameFonts/fonts_ct.ttf", 40);
    cost->setTextColor(engine::Color4B(255, 249, 192, 255));
    cost->setPosition(120, 48);
    m_resetPlate->addChild(cost, 3);
    // Only the plate pops in and out; the reset button under it stays still and passes its press
    // animation on to the plate.
    Appear(m_resetPlate, 0);

    // The buttons have no listeners until the pop-in is over, so an early tap opens nothing.
    After(kArmDelay, [this] { ArmBoxView(); });
}

void MapLuckLayer::ArmBoxView()
{
    for (int i = 0; i < kBoxCount; ++i) {
        engine::Button* button = m_boxButtons[size_t(i)];
        // Opened boxes stay in view but get no listener, so they cannot be paid for a second time.
        if (button && !m_slots[size_t(i)].opened)
            button->addTouchEventListener(
                [this, i](engine::Ref* sender, TouchType type) { OpenBoxButton(sender, type, i); });
    }
    if (m_closeButton)
        m_closeButton->addClickEventListener([this](engine::Ref* sender) { ClearBoxLayer(sender); });
    if (m_resetButton) {
        // Copied into the listener because ClearNoTouchAll sets m_resetPlate to null, while the
        // handler still needs the plate it was armed with.
        engine::Node* plate = m_resetPlate;
        m_resetButton->addTouchEventListener(
            [this, plate](engine::Ref* sender, TouchType type) { ResetBoxButton(sender, type, plate); });
    }
}

void MapLuckLayer::OpenBoxButton(engine::Ref* /*sender*/, TouchType type, int slot)
{
    engine::Node* box = GetBoxNode(slot);
    // The box is null once ClearNoTouchAll has emptied the arrays; an event that comes late is
    // dropped here.
    if (!box)
        return;
    switch (type) {
    case TouchType::BEGAN:
        box->runAction(McAnimation::getBtnDownSeq());
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        box->runAction(McAnimation::getBtnUpSeq());
        return;
    case TouchType::ENDED:
        break;
    }
    // Only the balance is checked here; the coins are taken in CreateBoxOpenFunc a second later.
    // ClearNoTouchAll turns the buttons off in between, so no other box or reset of this layer can
    // be bought during the wait.
    if (!m_statusBar->IfUpGoodsMoney(kBoxPrice)) {
        box->runAction(McAnimation::getBtnUpSeq());
        McAudio::playEffect(kShortSound);
        return;
    }
    ClearNoTouchAll(false);
    After(kOpenDelay, [this, slot] { CreateBoxOpenFunc(slot); });
}

void MapLuckLayer::ResetBoxButton(engine::Ref* /*sender*/, TouchType type, engine::Node* plate)
{
    switch (type) {
    case TouchType::BEGAN:
        plate->runAction(McAnimation::getBtnDownSeq());
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        plate->runAction(McAnimation::getBtnUpSeq());
        return;
    case TouchType::ENDED:
        break;
    }
    // As with a box, the diamonds are checked on release and taken in the timer, in one batch with
    // the writing of the new set.
    if (!m_statusBar->IfUpGoodsDiamond(kResetPrice)) {
        plate->runAction(McAnimation::getBtnUpSeq());
        McAudio::playEffect(kShortSound);
        return;
    }
    McAudio::playEffect(kOpenSound);
    ClearNoTouchAll(false);
    After(kOpenDelay, [this] {
        engine::SettingsStore::Batch batch;
        m_statusBar->UpdataGameDiamond(-kResetPrice);
        // The unopened prizes of the old set are lost.
        InitBoxData();
        CreateBoxLuckBegin();
    });
}

void MapLuckLayer::ClearBoxLayer(engine::Ref* /*sender*/)
{
    McAudio::playEffect(kOpenSound);
    ClearNoTouchAll(true);
}

// Turns touch off, starts the shrinking and drops the member pointers at once, while the nodes
// themselves live on until a timer removes them. The empty m_boxView makes a second call return at
// the top.
void MapLuckLayer::ClearNoTouchAll(bool close)
{
    if (!m_boxView)
        return;
    for (engine::Button* button : m_boxButtons)
        if (button)
            button->setTouchEnabled(false);
    m_closeButton->setTouchEnabled(false);
    m_resetButton->setTouchEnabled(false);
    Vanish(m_closeButton, 0);
    Vanish(m_resetPlate, 0);
    for (engine::Node* box : m_boxNodes)
        if (box)
            Vanish(box, RandomDelay());

    // The member is cleared before the removal is due, so the timer needs a pointer of its own.
    engine::Node* view = m_boxView;
    m_boxView = nullptr;
    m_boxButtons.fill(nullptr);
    m_boxNodes.fill(nullptr);
    m_closeButton = nullptr;
    m_resetButton = nullptr;
    m_resetPlate = nullptr;
    if (close) {
        // The close button and the reset plate are gone after 0.5 s and the last box after 0.9 s
        // at most. The shadow goes at 0.6 s, and at 1.0 s the layer removes itself with the view
        // still inside.
        After(0.6f, [this] { DeleteShadowLayer(); });
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
    } else {
        After(1.0f, [view] { view->removeFromParent(); });
    }
}

void MapLuckLayer::CreateBoxOpenFunc(int slot)
{
    // Checked again after the delay and before anything is paid, so a slot that is already open
    // costs nothing.
    if (slot < 0 || slot >= kBoxCount || m_slots[size_t(slot)].opened)
        return;
    engine::SettingsStore::Batch batch;
    m_slots[size_t(slot)].opened = true;
    Store().setBool(Key(kOpenedKey, slot), true);
    m_statusBar->UpdataGameMoney(-kBoxPrice);
    m_prizeLayer = engine::Layer::create();
    m_prizeLayer->setName("LuckPrize");
    addChild(m_prizeLayer, 10);

    // Dealt in slot order: the count names the prize, not the box tapped.
    const Slot prize = m_slots[size_t(m_openCount)];
    // If box 7 is the first one tapped in a set, slot 7 is marked opened but slot 0 pays. The
    // count is a valid index here: it equals the number of boxes opened before this one, which is
    // 8 at most.
    switch (prize.kind) {
    case kPrizeDiamonds:
        OpenBoxDiamond(prize.amount);
        break;
    case kPrizeCoins:
        OpenBoxMoney(prize.amount);
        break;
    case kPrizeFragments:
        OpenBoxClothing(prize.amount);
        break;
    default:
        OpenBoxNull();
        break;
    }
    // Marks the set as finished for the next load by storing nine kinds of 0. m_slots keeps its
    // opened flags, and ShowBoxLayer uses them to see that a new set is due.
    if (AllOpened())
        for (int i = 0; i < kBoxCount; ++i)
            Store().setInt(Key(kKindKey, i), 0);
}

// Runs for an empty prize too. The count is the index of the next prize, so a slot that was not
// counted would be dealt again.
void MapLuckLayer::CountOpened()
{
    ++m_openCount;
    Store().setInt(kOpenCountKey, m_openCount);
}

void MapLuckLayer::PlayPrizeBox(const char* file, const char* picture)
{
    // Starts at w / 2 - 17, 457 and is moved by -20, -100 while the animation plays, so it comes
    // to rest at w / 2 - 37, 357.
    m_prizeNode = GameControl::ReturnStudioNode(file, engine::Vec2(m_visibleSize.width / 2 - 17, 457));
    m_prizeNode->setName("LuckOpening");
    m_prizeLayer->addChild(m_prizeNode, 4);
    GameControl::StudioNodePlay(file, m_prizeNode, false);
    if (engine::Node* replay = m_prizeNode->getChildByTag(kReplayTag))
        GameControl::StudioNodePlay(file, replay, false);
    m_prizeNode->runAction(engine::MoveBy::create(kPrizeMoveTime, engine::Vec2(-20, -100)));
    // Coins and empty boxes pass null and keep the pictures of their studio file.
    if (!picture)
        return;
    auto item = [this](const ItemTags& tags) {
        engine::Node* outer = m_prizeNode->getChildByTag(tags.outer);
        // Either node may be missing, or the inner one may not be a sprite; the result is then
        // null and both loops pass over it.
        return dynamic_cast<engine::Sprite*>(outer ? outer->getChildByTag(tags.inner) : nullptr);
    };
    for (const ItemTags& tags : kShownItems)
        if (engine::Sprite* sprite = item(tags))
            FrameSprite::Change(sprite, picture);
    for (const ItemTags& tags : kHiddenItems)
        if (engine::Sprite* sprite = item(tags))
            sprite->setVisible(false);
}

void MapLuckLayer::ShowPrize(int kind, int amount)
{
    McAudio::playEffect(kPrizeSound);
    CountOpened();
    const AwardItem::Kind award = kind == kPrizeDiamonds ? AwardItem::kDiamonds
                                  : kind == kPrizeCoins  ? AwardItem::kCoins
                                                         : AwardItem::kFragments;
    PlayPrizeBox(kPlayFile, kind == kPrizeDiamonds ? kDiamondPicture : kind == kPrizeFragments ? kFragmentPicture
                                                                                              : nullptr);
    engine::Layer* overlay = m_prizeLayer;
    const float cx = m_visibleSize.width / 2;
    After(kPrizeShowDelay, [overlay, award, amount, cx] {
        AwardItem::AddPrize(overlay, award, engine::Vec2(award == AwardItem::kCoins ? cx : cx - 35, 390), 6);
        AwardItem::AddLight(overlay, engine::Vec2(cx, 390), 5);
        AwardItem::AddAmount(overlay, engine::Vec2(cx, 330), amount, 10)->setName("LuckAmount");
    });
    After(kPrizeReady, [this] { m_luckState = kStatePrizeShown; });
}

// The bar is credited before the show starts, so the prize depends neither on the animation nor on
// the tap that ends it. The coin and fragment versions keep the same order.
void MapLuckLayer::OpenBoxDiamond(int amount)
{
    m_statusBar->UpdataGameDiamond(amount);
    ShowPrize(kPrizeDiamonds, amount);
}

void MapLuckLayer::OpenBoxMoney(int amount)
{
    m_statusBar->UpdataGameMoney(amount);
    ShowPrize(kPrizeCoins, amount);
}

void MapLuckLayer::OpenBoxClothing(int amount)
{
    m_statusBar->UpdataGameCloth(amount);
    ShowPrize(kPrizeFragments, amount);
}

void MapLuckLayer::OpenBoxNull()
{
    McAudio::playEffect(kNullSound);
    CountOpened();
    PlayPrizeBox(kNullFile, nullptr);
    After(kNullReady, [this] { m_luckState = kStatePrizeShown; });
}

void MapLuckLayer::ShowBoxLayer()
{
    // Leaves kStatePrizeShown at once, so a second tap cannot build another box view or draw
    // another set.
    m_luckState = kStateBusy;
    if (AllOpened()) {
        InitBoxData();
        CreateBoxLuckBegin();
    } else {
        CreateClickBoxLayer();
    }
    if (m_prizeLayer) {
        // The prize node is a child of this layer and goes with it, so both pointers are cleared
        // together.
        m_prizeLayer->removeFromParent();
        m_prizeLayer = nullptr;
        m_prizeNode = nullptr;
    }
}

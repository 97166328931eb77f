/*
 * Runs the wardrobe: a ring of customer portraits picks the kind, a side panel picks the outfit
 * slot, and a scrolling strip picks the costume for that slot. Each choice feeds the next, so a
 * change of kind or slot rebuilds the strip, and the preview figure, the bonus rows and the buy
 * button then follow SelectedCostume. Owned costumes are worn and saved at once on a tap, others
 * only after BuyClothingButton has taken the fragments. m_currentKind, m_selectedSlot,
 * m_equipSlots and m_selectedStripIndex are the shared state; they must be up to date before the
 * Create and Show methods that read them are called. A kind of -1 means that nothing is offered,
 * and the layer then shows empty cells.
 */
#include "home/HomeClothingLayer.h"

#include <algorithm>
#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ClothingTeachLayer.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTeachLayer.h"
#include "home/NumberRoll.h"
#include "level/PeopleClothing.h"
#include "loading/ClothLoading.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr const char* kUi = "ClothingLayer/ClothingUi/";
constexpr const char* kCellFace = "ClothingLayer/touch_below_logo.png";
constexpr const char* kStar = "ClothingLayer/ColothingLogo/logo_star.png";
constexpr const char* kBuyActFile = "GameAct/ClothSceneAct/BuyClothAct.csb";
constexpr const char* kTexts = "GameFonts/GameLevelInfo.xml";

// Ring places in the background's space, the hidden places beside the two
// ends, and the curve points a portrait passes between places.
const engine::Vec2 kPlaces[HomeClothingLayer::kRingPlaces] = {{267, 249}, {345, 454}, {550, 532}, {755, 454},
                                                              {833, 249}};
const engine::Vec2 kHiddenRight(755, 44);
const engine::Vec2 kHiddenLeft(345, 44);
// Entry i lies between places i and i + 1, so a move in either direction uses the lower of its two
// place numbers.
const engine::Vec2 kMidpoints[HomeClothingLayer::kRingPlaces - 1] = {{287, 359}, {440, 515}, {660, 515},
                                                                     {813, 359}};
const engine::Vec2 kBelowRight(813, 139);
const engine::Vec2 kBelowLeft(287, 139);
constexpr float kPortraitScale = 0.9f;
constexpr float kFadeHalf = 0.25f;

constexpr float kCellX0 = 100;
constexpr float kCellStep = 170;
constexpr float kCellY = 98;
constexpr float kSlotX = 94;
constexpr float kSlotY0 = 424;
constexpr float kSlotStep = 160;
const engine::Vec2 kStarAt(76, 42);
constexpr int kStarCostume = 6;
constexpr int kHighlightOpacity = 200;

const engine::Color3B kBonusColour(237, 222, 205);
const engine::Vec2 kBonusIconAt(165, 306);
const engine::Vec2 kBonusPlusAt(193, 303);
const engine::Vec2 kBonusValueAt(214, 303);
// The coin and the patience rows stand one over the other, so both show.
constexpr float kBonusRowStep = 40;

constexpr int kTurnSound = 1;
constexpr int kSlotSound = 2;
constexpr int kBoughtSound = 4;
constexpr int kShortSound = 6;
constexpr int kBuyMilestone = 7;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Ui(const char* name)
{
    return std::string(kUi) + name;
}

std::string LogoOf(int kind, int costume)
{
    return engine::StringFormat("ClothingLayer/ColothingLogo/logo_%d_%d.png", kind, costume);
}

// Cells run to the right from x 100 in steps of 170, so cell 3 stands at x 610. The strip
// highlight uses the same function and therefore lands exactly on its cell.
engine::Vec2 CellAt(int index)
{
    return engine::Vec2(kCellX0 + kCellStep * float(index), kCellY);
}

// Slots run downwards, because y grows upwards: slot 0 is at y 424, slot 1 at 264 and slot 2 at
// 104.
engine::Vec2 SlotAt(int slot)
{
    return engine::Vec2(kSlotX, kSlotY0 - kSlotStep * float(slot));
}

// Gives the centre in the node's own space, before its scale, which is the space its children are
// placed in.
engine::Vec2 CentreOf(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// Blinks forever between 155 and its opacity of 200.
void Blink(engine::Node* node)
{
    node->setOpacity(kHighlightOpacity);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(1.0f, 155), engine::FadeTo::create(1.0f, kHighlightOpacity))));
}

// Swings between scale and base, taking the given seconds for each way. The node should already
// stand at base, or the first swing starts from another size.
engine::Action* Pulse(float scale, float seconds, float base)
{
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(seconds, scale), engine::ScaleTo::create(seconds, base)));
}

// The curve passes through b on its way from a to c, which bends the portraits along the ring
// instead of sending them straight across it.
engine::Action* Along(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c)
{
    return engine::CardinalSplineTo::create(HomeClothingLayer::kTurnTime, {a, b, c}, 0);
}

engine::Action* After(float seconds, engine::FiniteTimeAction* then)
{
    return engine::Sequence::create(engine::DelayTime::create(seconds), then);
}

// Reads the store on each call instead of keeping a copy, so a price check sees the balance as it
// is at that moment.
int FragmentsSaved()
{
    return Store().getInt(HomeStatusBar::kClothKey, 0);
}

} // namespace

engine::Scene* HomeClothingLayer::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (HomeClothingLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

HomeClothingLayer* HomeClothingLayer::create()
{
    auto* layer = new HomeClothingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Costumes 1 to kOwnedCostumes belong to the player without any stored flag. Every other number, 0
// and -1 included, is looked up in the store and counts as not owned when no flag is there.
// Callers that may hold an empty selection must therefore check the number themselves.
bool HomeClothingLayer::IsOwned(int kind, int costume)
{
    if (costume >= 1 && costume <= kOwnedCostumes)
        return true;
    return Store().getBool(engine::StringFormat(kBoughtKey, kind, costume), false);
}

// Numbers outside the table cost 0, and so does costume 0, which ReadClothTables leaves unfilled.
// A price of 0 alone is thus no proof that a costume exists.
int HomeClothingLayer::ClothPrice(int kind, int costume) const
{
    if (kind < 0 || kind >= kKinds || costume < 0 || costume >= kCostumeIds)
        return 0;
    return m_clothPriceTable[size_t(kind)][size_t(costume)];
}

std::pair<int, int> HomeClothingLayer::ClothBonus(int kind, int costume) const
{
    if (kind < 0 || kind >= kKinds || costume < 0 || costume >= kCostumeIds)
        return {0, 0};
    return m_clothBonusTable[size_t(kind)][size_t(costume)];
}

// Gives -1 both outside the list and for positions beyond the offered kinds. TurnRing relies on
// that to notice that it has run past the end.
int HomeClothingLayer::GetRingKind(int position) const
{
    return position >= 0 && position < kRingSize ? m_ringList[size_t(position)] : -1;
}

// The places change at the start of a turn, not at its end, so this already gives the new kind
// while the portraits are still moving.
int HomeClothingLayer::GetKindAtPlace(int place) const
{
    for (const Portrait& portrait : m_portraits)
        if (portrait.place == place)
            return portrait.kind;
    return -1;
}

int HomeClothingLayer::GetStripCostume(int index) const
{
    return index >= 0 && index < kListSize ? m_stripCostumes[size_t(index)] : -1;
}

engine::Button* HomeClothingLayer::GetArrow(int direction) const
{
    return direction == kArrowLeft || direction == kArrowRight ? m_arrows[size_t(direction)] : nullptr;
}

engine::Button* HomeClothingLayer::GetSlotButton(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[size_t(slot)].button : nullptr;
}

engine::Sprite* HomeClothingLayer::GetSlotLogo(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[size_t(slot)].logo : nullptr;
}

engine::Button* HomeClothingLayer::GetStripButton(int index) const
{
    return index >= 0 && index < kStripCells ? m_stripButtons[size_t(index)] : nullptr;
}

// Gives -1 when the strip is empty, since the index then points at an unfilled entry.
int HomeClothingLayer::SelectedCostume() const
{
    return GetStripCostume(m_selectedStripIndex);
}

// The order of the steps matters. The offered kinds decide the ring, the ring decides
// m_currentKind, and the outfit read for that kind decides what the strip leaves out. The preview
// and bonus panels must exist before CreatePreview dresses a figure, and the price label before
// SetBuyButtonShow writes to it. CreateArrows comes after them because it opens the ring for
// turning.
bool HomeClothingLayer::init()
{
    if (!ShadowLayer::init())
        return false;
    // The black layer and the curtain lie above everything built below them, which hides the
    // set-up. The black fades to clear while the curtain plays its own animation.
    m_black = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBlackOpacity));
    m_black->runAction(engine::FadeTo::create(kBlackFade, 0));
    addChild(m_black, 998);
    m_curtain = GameControl::ReturnStudioNode(ClothLoading::kClothFile,
                                              engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    m_curtain->setName(kCurtainName);
    addChild(m_curtain, 999);
    GameControl::StudioNodePlay(ClothLoading::kClothFile, m_curtain, "2", false);

    ReadOfferedKinds();
    ReadClothTables();

    m_background = FrameSprite::Create(Ui("bg.png"));
    m_background->setName("WardrobeBackground");
    m_background->setPosition(m_visibleSize.width / 2, 413);
    addChild(m_background, 0);
    FrameSprite::AddTo(m_background, Ui("lan_below.png"), 10, engine::Vec2(640, 2));
    m_slotPanel = FrameSprite::Create(Ui("lan_right.png"));
    m_slotPanel->setName("SlotPanel");
    m_slotPanel->setPosition(1140, 355);
    m_background->addChild(m_slotPanel, 5);

    CreateRing();
    ReadEquips();
    CreateStrip();
    CreateSlotPanel();
    ShowStripCostume();

    const std::string back = Ui("button_break.png");
    m_backButton = FrameSprite::CreateButton(back, back, back);
    m_backButton->setName("WardrobeBack");
    // On screens wider than 1280 the button moves right by half the extra width: at 1560 it stands
    // at x 90 + 140 = 230. The max keeps it at x 90 on narrower ones.
    m_backButton->setPosition(90 + std::max(0.0f, m_visibleSize.width / 2 - 640), 632);
    m_backButton->setScale(0.8f);
    m_backButton->runAction(Pulse(0.85f, 2.0f, 0.8f));
    m_backButton->addClickEventListener([this](engine::Ref* sender) { BreakChooseScene(sender); });
    addChild(m_backButton, 100);

    CreatePreviewPanel();
    CreateBuyButton();
    CreatePreview();
    SetBuyButtonShow();
    CreateArrows();
    CreateFragmentCounter();

    if (HomeTeachLayer::IsPending(ClothingTeachLayer::kTeachId))
        if (ClothingTeachLayer* teach = ClothingTeachLayer::create())
            addChild(teach, kTeachZ);
    GameControl::CreateBlackScreen(this);
    return true;
}

// Collects the kinds of every map that has an open level, then lays them out for the ring. The
// flags make a kind named by several maps count once, and reading them in order leaves
// m_offeredKinds sorted by kind.
void HomeClothingLayer::ReadOfferedKinds()
{
    CSVFile unlock;
    unlock.openFile(kUnlockFile);
    std::array<bool, kKinds> offered{};
    for (int map = 1; map <= kMapCount; ++map) {
        if (SceneSelectLevel::TopOpenLevel(map) <= 0)
            continue;
        // Columns count from 1 and kinds from 0, so column 3 stands for kind 2.
        for (int column = 1; column <= kKinds; ++column) {
            if (unlock.getInt(map, column) == 0)
                continue;
            // Only kinds with wardrobe art can be dressed; a table naming others offers them not.
            if (column - 1 >= kDressableKinds) {
                engine::Log("the wardrobe table offers kind %d, which has no wardrobe art", column - 1);
                continue;
            }
            offered[size_t(column - 1)] = true;
        }
    }
    m_offeredKinds.clear();
    for (int kind = 0; kind < kKinds; ++kind)
        if (offered[size_t(kind)])
            m_offeredKinds.push_back(kind);

    // The list is shifted by two so that the first offered kind lands on position 2. With kinds 0,
    // 1, 3 and 4 the positions hold 3, 4, 0 and 1. Adding n before the second remainder is needed
    // because -2 % 4 is -2 in C++. With no kinds the loop does not run, so nothing is divided by
    // zero and the list stays at -1.
    const int n = int(m_offeredKinds.size());
    m_ringList.fill(-1);
    for (int k = 0; k < n; ++k)
        m_ringList[size_t(k)] = m_offeredKinds[size_t(((k - 2) % n + n) % n)];
}

// The price table is laid out the other way round from the two bonus tables: it has a row for each
// costume, they have a row for each kind. For kind 2 and costume 4 the price is at (4, 3) and the
// bonuses are at (3, 4). The tables are cleared first, so the entries for costume 0 stay zero.
void HomeClothingLayer::ReadClothTables()
{
    m_clothPriceTable = {};
    m_clothBonusTable = {};
    CSVFile price;
    price.openFile(kPriceFile);
    CSVFile money;
    money.openFile(kMoneyFile);
    CSVFile mood;
    mood.openFile(kMoodFile);
    for (int kind = 0; kind < kKinds; ++kind) {
        for (int costume = 1; costume < kCostumeIds; ++costume) {
            // A negative price would pay the player for buying.
            m_clothPriceTable[size_t(kind)][size_t(costume)] = std::max(0, price.getInt(costume, kind + 1));
            m_clothBonusTable[size_t(kind)][size_t(costume)] = {money.getInt(kind + 1, costume),
                                                                mood.getInt(kind + 1, costume)};
        }
    }
}

// Loads what the current kind wears, so it must run after m_currentKind changes and before the
// strip or the slots are built. Without a kind the slots get 1, 2 and so on as placeholders, which
// ShowSlotCostume keeps hidden. A -1 in the costume list marks an unused entry that CreateStrip
// skips.
void HomeClothingLayer::ReadEquips()
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_equipSlots[size_t(slot)] = m_currentKind < 0 ? slot + 1 : PeopleClothing::SavedEquip(m_currentKind, slot);
    m_costumeList = {1, 2, 3, 4, 5, 6, -1, -1, -1, -1};
}

// A negative kind hides only the head; the frame stays in the ring. The stored kind is what
// GetKindAtPlace reports later, so it is set in both cases.
void HomeClothingLayer::ShowHead(Portrait& portrait, int kind)
{
    portrait.kind = kind;
    if (kind < 0) {
        portrait.head->setVisible(false);
        return;
    }
    portrait.head->setVisible(true);
    FrameSprite::Change(portrait.head, engine::StringFormat("ClothingLayer/TouXiang/t_logo_%02d.png", kind));
}

// Builds one portrait for each visible place, and the portraits beyond those wait transparent at
// the hidden place. TurnRing needs such a spare one to bring in the next kind. At the end the kind
// in the middle becomes the current one.
void HomeClothingLayer::CreateRing()
{
    for (int p = 0; p < kPortraits; ++p) {
        Portrait& portrait = m_portraits[size_t(p)];
        portrait.frame = FrameSprite::Create("ClothingLayer/TouXiang/t_logo_bg.png");
        portrait.frame->setName(engine::StringFormat("Portrait%d", p));
        portrait.frame->setScale(kPortraitScale);
        m_background->addChild(portrait.frame, 13);
        portrait.shade = FrameSprite::Create("ClothingLayer/TouXiang/t_logo_bg_s.png");
        portrait.shade->setPosition(CentreOf(portrait.frame));
        portrait.frame->addChild(portrait.shade, 3);
        portrait.head = FrameSprite::Create("ClothingLayer/TouXiang/t_logo_00.png");
        portrait.head->setPosition(CentreOf(portrait.frame));
        portrait.frame->addChild(portrait.head, 2);

        // When there are fewer kinds than portraits, those left over repeat the kind at position
        // 0.
        const int kind = GetRingKind(p) >= 0 ? GetRingKind(p) : GetRingKind(0);
        ShowHead(portrait, kind);
        if (p < kRingPlaces) {
            portrait.place = p;
            portrait.frame->setPosition(kPlaces[p]);
        } else {
            portrait.place = kHiddenPlace;
            portrait.frame->setPosition(kHiddenRight);
            for (engine::Sprite* part : {portrait.frame, portrait.shade, portrait.head})
                part->setOpacity(0);
        }
        // The portrait in the middle is the chosen one: full size and without its shade.
        if (portrait.place == kMiddlePlace) {
            portrait.frame->setScale(1.0f);
            portrait.shade->setOpacity(0);
        }
    }
    // These are the list positions at the two ends of the ring. The left end starts at position 0
    // but is stored as the number of kinds, so the first turn to the left steps straight to the
    // last kind.
    m_ringRight = kRingPlaces - 1;
    m_ringLeft = int(m_offeredKinds.size());
    m_currentKind = GetKindAtPlace(kMiddlePlace);
}

void HomeClothingLayer::CreateArrows()
{
    const engine::Vec2 places[2] = {{370, 255}, {730, 255}};
    for (int direction = kArrowLeft; direction <= kArrowRight; ++direction) {
        const std::string face = engine::StringFormat("ClothingLayer/ClothingUi/button_people_%d.png", direction);
        engine::Button* arrow = FrameSprite::CreateButton(face, face, face);
        arrow->setName(engine::StringFormat("RingArrow%d", direction));
        arrow->setPosition(places[direction]);
        arrow->runAction(Pulse(1.05f, 1.5f, 1.0f));
        arrow->addClickEventListener([this, direction](engine::Ref* sender) { MovePeopleButton(sender, direction); });
        // Without an offered kind there is nothing to turn to.
        arrow->setEnabled(!m_offeredKinds.empty());
        m_background->addChild(arrow, 20);
        m_arrows[size_t(direction)] = arrow;
    }
    // Set only here and by the timer in MovePeopleButton. Until then turns and taps on the strip
    // are ignored.
    m_ringReady = true;
}

// Turns the ring and switches everything else to the kind that arrives in the middle. The preview
// is not dressed here: the old figure leaves first, and CreatePreview dresses the new one with the
// costume selected by then.
void HomeClothingLayer::MovePeopleButton(engine::Ref* /*sender*/, int direction)
{
    if (!m_ringReady || m_offeredKinds.empty())
        return;
    McAudio::playEffect(kTurnSound);
    // Locks the ring until kTurnLock has passed, so a second turn cannot start from portraits that
    // are still on their way.
    m_ringReady = false;
    runAction(After(kTurnLock, engine::CallFunc::create([this] { m_ringReady = true; })));
    TurnRing(direction);

    m_currentKind = GetKindAtPlace(kMiddlePlace);
    ReadEquips();
    m_stripCostumes.fill(-1);
    // Must be reset before CreateStrip, which leaves out the costumes of the slots that are not
    // selected and marks the one that is worn in the selected slot.
    m_selectedSlot = 0;
    CreateStrip();
    PeopleComeAndOut(false);
    CreateSlotPanel();
    ShowStripCostume();
    SetBuyButtonShow();
}

// Moves each visible portrait one place and reuses the hidden one for the kind that comes in. The
// right arrow moves portraits to the left, from place 3 to 2 for example, and the new one enters
// at the right end. Places are updated at once, while the movement itself is left to the actions.
void HomeClothingLayer::TurnRing(int direction)
{
    const bool right = direction == kArrowRight;
    const int n = int(m_offeredKinds.size());
    // The hidden portrait is found before the loop below, which sends another one to the hidden
    // place. Searching afterwards could pick the one that is just leaving.
    Portrait* entering = nullptr;
    for (Portrait& portrait : m_portraits)
        if (portrait.place == kHiddenPlace)
            entering = &portrait;

    for (Portrait& portrait : m_portraits) {
        if (&portrait == entering)
            continue;
        const int from = portrait.place;
        const int leavingPlace = right ? 0 : kRingPlaces - 1;
        if (from == leavingPlace) {
            portrait.frame->runAction(right ? Along(kPlaces[0], kBelowLeft, kHiddenLeft)
                                            : Along(kPlaces[kRingPlaces - 1], kBelowRight, kHiddenRight));
            for (engine::Sprite* part : {portrait.frame, portrait.shade, portrait.head})
                part->runAction(engine::FadeOut::create(kFadeHalf));
            portrait.place = kHiddenPlace;
            continue;
        }
        const int to = right ? from - 1 : from + 1;
        // From place 3 to 2 and from 2 to 3 both take midpoint 2, at (660, 515).
        const engine::Vec2 mid = kMidpoints[right ? to : from];
        portrait.frame->runAction(Along(kPlaces[from], mid, kPlaces[to]));
        portrait.place = to;
        if (to == kMiddlePlace) {
            portrait.shade->runAction(engine::FadeOut::create(kTurnTime));
            portrait.frame->runAction(engine::ScaleTo::create(kTurnTime, 1.0f));
        } else {
            portrait.shade->runAction(engine::FadeIn::create(kTurnTime));
            portrait.frame->runAction(engine::ScaleTo::create(kTurnTime, kPortraitScale));
        }
    }

    if (!entering)
        return;
    // Both end positions move together, so a later turn the other way finds the right neighbour.
    // With six kinds they start at 4 on the right and 6 on the left. One turn right gives 5 and 1
    // and brings in the kind at position 5. The next reaches 6, where the list gives -1, so it
    // wraps to position 0 and the left becomes 2.
    int kind = -1;
    if (right) {
        ++m_ringRight;
        kind = GetRingKind(m_ringRight);
        if (kind < 0) {
            kind = GetRingKind(0);
            m_ringRight = 0;
        }
        m_ringLeft = m_ringLeft < n ? m_ringLeft + 1 : 1;
    } else {
        m_ringLeft = m_ringLeft < 1 ? n - 1 : m_ringLeft - 1;
        kind = GetRingKind(m_ringLeft);
        if (kind < 0)
            kind = GetRingKind(0);
        m_ringRight = m_ringRight < 1 ? n - 1 : m_ringRight - 1;
    }
    ShowHead(*entering, kind);
    // The hidden portrait may still carry actions from when it left, so they are stopped before
    // new ones start; stopping them later would also kill the movement begun below. It stays
    // transparent for the first 0.25 seconds, while the leaving one fades out, and then fades in.
    for (engine::Sprite* part : {entering->frame, entering->shade, entering->head}) {
        part->stopAllActions();
        part->setOpacity(0);
        part->runAction(After(kFadeHalf, engine::FadeIn::create(kFadeHalf)));
    }
    entering->frame->setPosition(right ? kHiddenRight : kHiddenLeft);
    entering->frame->runAction(right ? Along(kHiddenRight, kBelowRight, kPlaces[kRingPlaces - 1])
                                     : Along(kHiddenLeft, kBelowLeft, kPlaces[0]));
    entering->frame->runAction(engine::ScaleTo::create(kTurnTime, kPortraitScale));
    entering->place = right ? kRingPlaces - 1 : 0;
}

// Rebuilds the strip for the current kind and slot. Costumes worn in the other slots are left out,
// so one costume cannot be put into two slots. If the others wear 2 and 3, the cells hold 1, 4, 5
// and 6. The highlight is created anew but not placed, so ShowStripCostume has to follow.
void HomeClothingLayer::CreateStrip()
{
    if (m_stripHolder)
        m_stripHolder->removeFromParent();
    m_stripButtons.fill(nullptr);
    m_stripFrames.fill(nullptr);
    m_stripCostumes.fill(-1);
    m_stripCount = 0;

    m_stripHolder = engine::Sprite::create("design_bg.png");
    m_stripHolder->setName("Strip");
    // A 4:3 screen has a ratio of 1.33 and counts as narrow, a 16:9 one has 1.78 and does not. The
    // height is tested first to avoid a division by zero.
    const bool narrow = m_visibleSize.height > 0 && m_visibleSize.width / m_visibleSize.height < 1.64f;
    m_stripHolder->setPosition(m_visibleSize.width / 2 + (narrow ? 50 : 0), m_visibleSize.height / 2);
    addChild(m_stripHolder, 20);
    m_strip = engine::ScrollView::create();
    m_strip->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    m_strip->setTouchEnabled(true);
    m_strip->setBounceEnabled(true);
    m_strip->setScrollBarEnabled(false);
    m_strip->setInertiaScrollEnabled(true);
    m_strip->setContentSize(engine::Size(1280, 200));
    m_strip->setInnerContainerSize(engine::Size(1395, 200));
    m_strip->setPosition(engine::Vec2(0, 0));
    m_stripHolder->addChild(m_strip, 2);

    // next runs on across the cells, so each costume is offered once. A cell stays empty only when
    // the list is used up, and then all later cells are empty too. The filled cells therefore come
    // first, and a cell's number is also its index in m_stripCostumes.
    size_t next = 0;
    for (int i = 0; i < kStripCells; ++i) {
        int costume = -1;
        // No kind offered: nothing to dress, every cell stays empty.
        while (m_currentKind >= 0 && next < m_costumeList.size() && costume < 0) {
            const int c = m_costumeList[next++];
            bool elsewhere = false;
            for (int slot = 0; slot < kSlots; ++slot)
                elsewhere = elsewhere || (slot != m_selectedSlot && m_equipSlots[size_t(slot)] == c);
            if (c >= 0 && !elsewhere)
                costume = c;
        }
        if (costume < 0) {
            FrameSprite::AddTo(m_strip, Ui("button_null.png"), 2, CellAt(i));
            continue;
        }
        engine::Button* cell = FrameSprite::CreateButton(kCellFace, kCellFace, kCellFace);
        cell->setName(engine::StringFormat("StripCell%d", i));
        cell->setPosition(CellAt(i));
        cell->addTouchEventListener([this, i](engine::Ref* sender, engine::Widget::TouchEventType type) {
            AllClothLogoButton(sender, type, i);
        });
        m_strip->addChild(cell, 2);
        engine::Sprite* frame = FrameSprite::AddTo(cell, Ui("button_0.png"), 2, CentreOf(cell));
        engine::Sprite* logo = FrameSprite::AddTo(frame, LogoOf(m_currentKind, costume), 2, CentreOf(frame));
        if (costume == kStarCostume) {
            engine::Sprite* star = FrameSprite::Create(kStar);
            star->setPosition(kStarAt);
            star->setScale(0.9f);
            logo->addChild(star);
        }
        m_stripButtons[size_t(i)] = cell;
        m_stripFrames[size_t(i)] = frame;
        m_stripCostumes[size_t(m_stripCount++)] = costume;
    }
    // Selects the costume that the slot wears. In a strip of 1, 4, 5 and 6, a slot wearing 5 gives
    // index 2.
    for (int i = 0; i < m_stripCount; ++i)
        if (m_stripCostumes[size_t(i)] == m_equipSlots[size_t(m_selectedSlot)])
            m_selectedStripIndex = i;
    // A costume the strip does not hold (a damaged save) keeps the last index; stay inside the strip.
    if (m_selectedStripIndex >= m_stripCount)
        m_selectedStripIndex = 0;

    m_stripHighlight = FrameSprite::Create(Ui("button_1.png"));
    m_stripHighlight->setName("StripHighlight");
    Blink(m_stripHighlight);
    m_strip->addChild(m_stripHighlight, 3);
}

void HomeClothingLayer::ShowStripCostume()
{
    m_stripHighlight->setPosition(CellAt(m_selectedStripIndex));
    // With an empty strip there is no cell for the highlight to mark.
    m_stripHighlight->setVisible(m_stripCount > 0);
    for (int i = 0; i < kStripCells; ++i)
        if (engine::Sprite* frame = m_stripFrames[size_t(i)])
            FrameSprite::Change(frame, Ui(i == m_selectedStripIndex ? "button_2.png" : "button_0.png"));
}

// Builds the slot buttons anew from m_equipSlots. Removing the old holder takes the old buttons
// and the highlight with it, and each pointer in m_slots is replaced in the loop.
void HomeClothingLayer::CreateSlotPanel()
{
    if (m_slotHolder)
        m_slotHolder->removeFromParent();
    m_slotHolder = engine::Node::create();
    m_slotPanel->addChild(m_slotHolder, 2);
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& s = m_slots[size_t(slot)];
        s.button = FrameSprite::CreateButton(kCellFace, kCellFace, kCellFace);
        s.button->setName(engine::StringFormat("OutfitSlot%d", slot));
        s.button->setPosition(SlotAt(slot));
        s.button->addTouchEventListener([this, slot](engine::Ref* sender, engine::Widget::TouchEventType type) {
            EquipClothLogoButton(sender, type, slot);
        });
        m_slotHolder->addChild(s.button, 2);
        s.frame = FrameSprite::Create(Ui("button_0.png"));
        s.frame->setPosition(CentreOf(s.button));
        s.button->addChild(s.frame, 2);
        // Without a kind there is no logo file to name, so an empty sprite stands in and gives the
        // star a parent.
        s.logo = m_currentKind < 0 ? engine::Sprite::create()
                                   : FrameSprite::Create(LogoOf(m_currentKind, m_equipSlots[size_t(slot)]));
        s.logo->setName("Logo");
        s.logo->setPosition(CentreOf(s.frame));
        s.frame->addChild(s.logo, 2);
        s.star = FrameSprite::Create(kStar);
        s.star->setPosition(kStarAt);
        s.star->setScale(0.9f);
        s.logo->addChild(s.star);
        ShowSlotCostume(slot);
    }
    m_slotHighlight = FrameSprite::Create(Ui("button_1.png"));
    m_slotHighlight->setName("SlotHighlight");
    Blink(m_slotHighlight);
    m_slotHolder->addChild(m_slotHighlight, 3);
    ShowSelectedSlot();
}

// Updates one slot in place, without rebuilding the panel. The star is a child of the logo and is
// shown only for costume 6.
void HomeClothingLayer::ShowSlotCostume(int slot)
{
    Slot& s = m_slots[size_t(slot)];
    const int costume = m_equipSlots[size_t(slot)];
    // No kind offered: the slots stay empty.
    s.logo->setVisible(m_currentKind >= 0);
    s.star->setVisible(m_currentKind >= 0 && costume == kStarCostume);
    if (m_currentKind >= 0)
        FrameSprite::Change(s.logo, LogoOf(m_currentKind, costume));
}

void HomeClothingLayer::ShowSelectedSlot()
{
    m_slotHighlight->setPosition(SlotAt(m_selectedSlot));
    for (int slot = 0; slot < kSlots; ++slot)
        FrameSprite::Change(m_slots[size_t(slot)].frame, Ui(slot == m_selectedSlot ? "button_2.png" : "button_0.png"));
}

// Selects another slot. The strip has to be rebuilt and not just marked again, since the costume
// of the old slot drops out of it and that of the new slot comes in. The preview and the buy
// button then follow the costume that CreateStrip has selected.
void HomeClothingLayer::EquipClothLogoButton(engine::Ref* /*sender*/, engine::Widget::TouchEventType type, int slot)
{
    if (type != engine::Widget::TouchEventType::ENDED || slot == m_selectedSlot || slot < 0 || slot >= kSlots ||
        m_currentKind < 0)
        return;
    McAudio::playEffect(kSlotSound);
    m_selectedSlot = slot;
    ShowSelectedSlot();
    CreateStrip();
    ShowStripCostume();
    DressPreview(SelectedCostume());
    SetBuyButtonShow();
}

// Tries a costume on. The preview shows it whether or not it is owned, but only an owned one is
// worn and saved here; for the others SetBuyButtonShow offers the purchase. Taps are ignored while
// the ring is turning.
void HomeClothingLayer::AllClothLogoButton(engine::Ref* /*sender*/, engine::Widget::TouchEventType type,
                                           int stripIndex)
{
    if (type != engine::Widget::TouchEventType::ENDED || stripIndex == m_selectedStripIndex || !m_ringReady ||
        stripIndex < 0 || stripIndex >= m_stripCount)
        return;
    McAudio::playEffect(kTurnSound);
    m_selectedStripIndex = stripIndex;
    SetBuyButtonShow();
    ShowStripCostume();
    const int costume = SelectedCostume();
    DressPreview(costume);
    if (IsOwned(m_currentKind, costume))
        EquipCostume(costume);
}

// Saves the costume and keeps m_equipSlots in step with the save. The strip needs no rebuild,
// because it leaves out only what the other slots wear and those have not changed.
void HomeClothingLayer::EquipCostume(int costume)
{
    PeopleClothing::SaveEquip(m_currentKind, m_selectedSlot, costume);
    m_equipSlots[size_t(m_selectedSlot)] = costume;
    ShowSlotCostume(m_selectedSlot);
}

void HomeClothingLayer::CreatePreviewPanel()
{
    m_previewPanel = FrameSprite::Create(Ui("people_bg.png"));
    m_previewPanel->setName("PreviewPanel");
    m_previewPanel->setPosition(550, 300);
    m_background->addChild(m_previewPanel, 2);
    // In the panel's place, but on the background over the customer (z 5),
    // so that the customer's figure never hides its bonuses.
    m_bonusPanel = engine::Node::create();
    m_bonusPanel->setName("BonusPanel");
    // Subtracting half the panel's size from its centre gives its lower left corner, so the bonus
    // positions can be written as if they lay inside the panel.
    m_bonusPanel->setPosition(m_previewPanel->getPosition() - CentreOf(m_previewPanel));
    m_background->addChild(m_bonusPanel, 6);
    engine::Sprite* light = FrameSprite::Create(Ui("people_light.png"));
    light->setPosition(186, 150);
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.8333f, 204), engine::FadeTo::create(0.8f, 255), engine::FadeTo::create(1.3f, 230),
        engine::FadeTo::create(0.9f, 255))));
    m_previewPanel->addChild(light, 2);
}

// Replaces the preview with a figure of the current kind and dresses it. m_previewKind must be set
// before DressPreview, which dresses nothing while it differs from m_currentKind. Without a kind
// no figure is made.
void HomeClothingLayer::CreatePreview()
{
    // Two swaps in flight would leave a figure behind.
    if (m_preview)
        m_preview->removeFromParent();
    m_preview = nullptr;
    m_previewKind = -1;
    if (m_currentKind < 0)
        return;
    const std::string file = engine::StringFormat("GameAct/PeopleAct/PeopleAct_%02d.csb", m_currentKind);
    m_preview = GameControl::ReturnStudioNode(file, engine::Vec2(m_currentKind == 2 ? 527 : 547, -217));
    m_preview->setName("PreviewCustomer");
    m_previewKind = m_currentKind;
    m_background->addChild(m_preview, 5);
    GameControl::StudioNodePlay(file, m_preview, "zc", true);
    McAnimation::CreatePeopleCome(m_preview);
    DressPreview(SelectedCostume());
}

// With come set, only the entrance is played again. Otherwise the present figure goes out, and
// after kPreviewSwap it is removed and CreatePreview puts up the one for the kind that is current
// by then.
void HomeClothingLayer::PeopleComeAndOut(bool come)
{
    if (come) {
        if (m_preview)
            McAnimation::CreatePeopleCome(m_preview);
        return;
    }
    // The callback keeps its own pointer to the old figure. As m_preview is cleared below,
    // CreatePreview does not remove the same figure again.
    engine::Node* leaving = m_preview;
    // Until the next kind's figure stands, nothing dresses the one that goes.
    m_preview = nullptr;
    m_previewKind = -1;
    if (leaving)
        McAnimation::CreatePeopleOut(leaving);
    runAction(After(kPreviewSwap, engine::CallFunc::create([this, leaving] {
        if (leaving)
            leaving->removeFromParent();
        CreatePreview();
    })));
}

// The figure is dressed only if it stands and belongs to the current kind, which is not so during
// a swap. The bonuses are shown in any case, since they depend on the costume and not on the
// figure.
void HomeClothingLayer::DressPreview(int costume)
{
    if (m_preview && m_previewKind == m_currentKind && PeopleClothing::IsValidCloth(costume))
        PeopleClothing::Dress(m_preview, m_currentKind, costume);
    ShowBonus(costume);
}

// Shows a row for each bonus that is not zero. The first row shown takes the base height,
// whichever it is, and a second one stands 40 above it. Bonuses of 3 and 5 put the icons at y 306
// and 346; 0 and 5 give a single row at 306.
void HomeClothingLayer::ShowBonus(int costume)
{
    m_bonusPanel->removeAllChildren();
    if (m_currentKind < 0)
        return;
    const std::pair<int, int> bonus = ClothBonus(m_currentKind, costume);
    const int values[2] = {bonus.first, bonus.second};
    float dy = 0;
    for (int row = 0; row < 2; ++row) {
        if (values[row] == 0)
            continue;
        engine::Sprite* icon =
            FrameSprite::Create(engine::StringFormat("ClothingLayer/ClothingUi/Info_logo_%d.png", row));
        icon->setPosition(kBonusIconAt + engine::Vec2(0, dy));
        icon->setScale(0.9f);
        m_bonusPanel->addChild(icon, 2);
        engine::Label* plus = engine::Label::createWithTTF("+", "GameFonts/fonts_cn.ttf", 35);
        GameControl::SetLablePostColorShadow(plus, kBonusPlusAt + engine::Vec2(0, dy), kBonusColour,
                                             engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        m_bonusPanel->addChild(plus, 3);
        engine::Label* value = engine::Label::createWithTTF(std::to_string(values[row]), "GameFonts/fonts_ct.ttf", 35);
        value->setName(row == 0 ? "CoinBonus" : "PatienceBonus");
        GameControl::SetLablePostColorShadow(value, kBonusValueAt + engine::Vec2(0, dy), kBonusColour,
                                             engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        m_bonusPanel->addChild(value, 3);
        dy += kBonusRowStep;
    }
    // dy grows with each row, so it is still 0 only when no row was shown, and the text for no
    // bonus is then needed.
    if (dy > 0)
        return;
    engine::Label* none = engine::Label::createWithTTF(GameControl::DictionaryText(kTexts, "Clothing_Null_Info_Logo"),
                                                       "GameFonts/fonts_ct.ttf", 70);
    none->setName("NoBonus");
    GameControl::SetLablePostColorShadow(none, engine::Vec2(185, 312), kBonusColour, engine::Color4B(0, 0, 0, 255),
                                         engine::Size(1, -1));
    m_bonusPanel->addChild(none, 3);
}

// Builds the button hidden, with the price in a node of its own so that icon and number can move
// together while the button is pressed. m_buyButtonShown starts false to match, and
// SetBuyButtonShow brings the button in.
void HomeClothingLayer::CreateBuyButton()
{
    engine::Sprite* ribbon = FrameSprite::AddTo(m_background, Ui("people_caidai.png"), 15, engine::Vec2(548, 132));
    m_buyButton = FrameSprite::CreateButton(Ui("get_button_0.png"), Ui("get_button_1.png"), Ui("get_button_1.png"));
    m_buyButton->setName("BuyCostume");
    m_buyButton->setPosition(390, 35);
    m_buyButton->setVisible(false);
    ribbon->addChild(m_buyButton, 2);
    m_priceNode = engine::Node::create();
    m_buyButton->addChild(m_priceNode, 2);
    engine::Sprite* icon = FrameSprite::Create(Ui("price_button.png"));
    icon->setPosition(54, 29);
    icon->setScale(0.85f);
    m_priceNode->addChild(icon);
    m_priceLabel = engine::Label::createWithCharMap("NumBer/Kitchen_Price.png", 38, 40, '0');
    m_priceLabel->setName("CostumePrice");
    m_priceLabel->setPosition(101, 28);
    m_priceLabel->setScale(0.7f);
    m_priceLabel->setAdditionalKerning(-7);
    m_priceNode->addChild(m_priceLabel);
    m_buyButton->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
        BuyClothingButton(sender, type, m_priceNode);
    });
    m_buyButtonShown = false;
}

// Call this after each change of kind, slot, costume or ownership. The price and its colour are
// refreshed on every call, while the opening and closing animations run only when m_buyButtonShown
// changes, so stepping between two unowned costumes does not replay them. The test against
// kOwnedCostumes also keeps out -1, the empty selection.
void HomeClothingLayer::SetBuyButtonShow()
{
    const int costume = SelectedCostume();
    if (m_currentKind >= 0 && costume > kOwnedCostumes && !IsOwned(m_currentKind, costume)) {
        const int price = ClothPrice(m_currentKind, costume);
        m_priceLabel->setString(std::to_string(price));
        m_priceLabel->setColor(FragmentsSaved() < price ? engine::Color3B(180, 0, 0) : engine::Color3B(255, 255, 255));
        if (!m_buyButtonShown) {
            m_buyButtonShown = true;
            McAnimation::CreateInitOpacity(m_buyButton);
            McAnimation::CreateOpenWin(m_buyButton, false);
        }
        return;
    }
    if (m_buyButtonShown) {
        m_buyButtonShown = false;
        McAnimation::CreateExitWin(m_buyButton, false);
    }
}

void HomeClothingLayer::BuyClothingButton(engine::Ref* sender, engine::Widget::TouchEventType type,
                                          engine::Node* priceNode)
{
    auto* button = static_cast<engine::Button*>(sender);
    // The price node sinks by 2 along with the pressed button. Nothing is bought until Follow
    // returns true.
    if (!ButtonPress::Follow(button, type, [priceNode](bool pressed) { priceNode->setPositionY(pressed ? -2 : 0); }))
        return;
    const int costume = SelectedCostume();
    // Tested again at the tap, because the button may still be closing after a purchase. Without
    // the test a second tap could charge for a costume already owned.
    if (m_currentKind < 0 || costume <= kOwnedCostumes || IsOwned(m_currentKind, costume))
        return;
    const int price = ClothPrice(m_currentKind, costume);
    // Having exactly the price is enough: 20 fragments buy a costume that costs 20.
    if (FragmentsSaved() < price) {
        McAudio::playEffect(kShortSound);
        ShowNeedMoreClothingNum();
        return;
    }
    GameControl::SetFirebaseFirstId(kBuyMilestone);
    McAudio::playEffect(kBoughtSound);
    {
        // The charge, the ownership flag and the outfit are all written within this one batch,
        // which ends before the burst is played.
        engine::SettingsStore::Batch batch(Store());
        SetBuyEndPriceUpdata(-price);
        // The flag must be set before SetBuyButtonShow, which asks IsOwned and would otherwise
        // leave the button open.
        Store().setBool(engine::StringFormat(kBoughtKey, m_currentKind, costume), true);
        SetBuyButtonShow();
        EquipCostume(costume);
    }
    BuyClothActFunc();
}

void HomeClothingLayer::BuyClothActFunc()
{
    // The burst is attached to the frame of the selected slot, where the costume has just been put
    // on, and lies above the logo.
    engine::Sprite* frame = m_slots[size_t(m_selectedSlot)].frame;
    if (!frame)
        return;
    engine::Node* burst = GameControl::ReturnStudioNode(kBuyActFile, engine::Vec2(76, 76));
    frame->addChild(burst, 100);
    GameControl::StudioNodePlay(kBuyActFile, burst, false);
}

void HomeClothingLayer::CreateFragmentCounter()
{
    engine::Sprite* holder = FrameSprite::AddTo(m_background, Ui("price_bg.png"), 2, engine::Vec2(953, 570));
    FrameSprite::AddTo(holder, Ui("price_logo.png"), 10, engine::Vec2(7, 26));
    m_fragmentLabel = engine::Label::createWithCharMap(HomeStatusBar::kNumberFont, 25, 30, '0');
    m_fragmentLabel->setName("Fragments");
    m_fragmentLabel->setPosition(84, 24);
    m_fragmentLabel->setAdditionalKerning(-5);
    m_fragmentLabel->setString(std::to_string(FragmentsSaved()));
    holder->addChild(m_fragmentLabel, 2);
}

// Changes the saved fragments and lets the counter follow. A purchase passes the price as a
// negative number: 30 saved and a delta of -12 roll the counter from 30 towards 18.
void HomeClothingLayer::SetBuyEndPriceUpdata(int delta)
{
    // Read before AddSavedCloth changes the store, since the roll needs the number it starts from.
    const int old = FragmentsSaved();
    const int total = HomeStatusBar::AddSavedCloth(delta);
    // A costume with a price of 0 comes through here, and its number is set directly because there
    // is nothing to roll.
    if (delta == 0) {
        m_fragmentLabel->setString(std::to_string(total));
        return;
    }
    NumberRoll::Run(this, m_fragmentLabel, old, delta, total);
}

void HomeClothingLayer::ShowNeedMoreClothingNum()
{
    HomeStatusBar::ShowHintText(this, "Lang_%d_need_ClothingNum",
                                engine::Vec2(m_visibleSize.width / 2 - 80, m_visibleSize.height / 2 + 80));
}

// Rebuilds the outfit view from the save while keeping the current kind and the selected slot. The
// order is that of the dependencies: the outfit first, then the strip and the slots made from it,
// then the marks and the buy button.
void HomeClothingLayer::InitClothingListViewFunc()
{
    ReadEquips();
    CreateStrip();
    CreateSlotPanel();
    ShowStripCostume();
    SetBuyButtonShow();
}

void HomeClothingLayer::BreakChooseScene(engine::Ref* /*sender*/)
{
    McAudio::playEffect(kTurnSound);
    // Nothing under the curtain reacts, a second tap of this button neither.
    GameControl::PauseNodeFunc(this);
    // Added after the pause, so that the loading curtain is not among the nodes being paused and
    // can play.
    addChild(ClothLoading::create(0), 999);
}

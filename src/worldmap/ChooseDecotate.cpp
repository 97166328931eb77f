/*
 * Builds and runs the decoration panel of one map: a board with its decorations, an info window
 * with bonus bars, and an upgrade button. A touch on a decoration selects it through
 * ShowDecorationPost, which fills the bars and the price; the button leads to UpGoodsEndData,
 * which pays, saves the new level and refreshes what is shown. Levels are read back from the saved
 * data whenever they are needed. m_night picks the day or night set, so the level key, the data
 * tables and the board must be renewed together when it changes.
 */
#include "worldmap/ChooseDecotate.h"

#include <algorithm>
#include <string>

#include "common/ButtonPress.h"
#include "common/DecorationMotion.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "home/HomeStatusBar.h"
#include "level/GamePeopleInfo.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/DecorationBoardTable.h"
#include "worldmap/DecotateTeachLayer.h"

namespace {

constexpr const char* kFolder = "SceneHome/ChooseLevels/DecorationS/";
constexpr const char* kTextFile = "GameFonts/GameDecotate.xml";
constexpr const char* kFreeTextFile = "GameFonts/GameTeachHome.xml";
constexpr const char* kUpgradeAct = "GameAct/SelectLevel_Act/DecotateUpGoodsAct.csb";
constexpr const char* kBubbleFile = "GameAct/Scene_5_Act/BubbleNode.csb";
constexpr const char* kDayuFile = "GameAct/Scene_5_Act/DayuNode.csb";

constexpr int kSelectSound = 7;
constexpr int kBuySound = 4;
constexpr int kFailSound = 6;
constexpr int kToggleSound = 1;
// Levels run from 0, not bought, up to kMaxLevel, so there are kMaxLevel upgrade steps and the
// last step starts at kMaxLevel - 1.
constexpr int kMaxLevel = DataReadGame::kGoodsLevels - 1;
constexpr int kPipCount = 3;
const engine::Vec2 kPipAt[kPipCount] = {{14, 12}, {41, 12}, {66.5f, 12}};

// The info window: one row per bonus, 43 apart from the top.
constexpr float kRowGap = 43;
const engine::Color3B kNameColour(125, 95, 59);
const char* const kNameFonts[DataGame::kLanguageCount] = {
    "GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
    "GameFonts/fonts_jp.ttf", "GameFonts/fonts_ko.ttf", "GameFonts/fonts_en.ttf",
};
constexpr float kNameSizes[DataGame::kLanguageCount] = {15, 16, 16, 16, 15, 20};
constexpr uint8_t kPreviewLow = 60;
constexpr uint8_t kPreviewHigh = 200;
constexpr float kBarTime = 0.5f;
constexpr float kCountTime = 0.5f;

constexpr float kPressedDrop = -5;

// The house board's extras.
constexpr int kGlowTag = 94;
const engine::Vec2 kGlowAt(511, -13);
constexpr float kDayFade = 120;

// The city's night extras of slots 0 and 1, shown whatever their level.
struct NightExtra { const char* picture; int z; engine::Vec2 at; };
const NightExtra kNightExtras[] = {
    {"GameScene6/Decorate/n_goods_0_d.png", 15, {321, 187}},
    {"GameScene6/Decorate/n_goods_1_d.png", 14, {903, 185}},
};
// Pieces of one city set that show on the other set's board once bought.
constexpr int kDayThroughNight[] = {2, 3};
constexpr int kNightThroughDay[] = {0, 1, 4};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

// The midpoint at x = 0 and a change rate along x alone make the bar grow from its left end to the
// right. It starts empty, so the first ProgressTo fills it from nothing.
engine::ProgressTimer* AddBar(engine::Node* parent, const char* picture, int z, const engine::Vec2& at)
{
    engine::ProgressTimer* bar = engine::ProgressTimer::create(FrameSprite::Create(Picture(picture)));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPosition(at);
    bar->setPercentage(0);
    parent->addChild(bar, z);
    return bar;
}

std::string NumberText(int value)
{
    return engine::StringFormat("%d/", value);
}

} // namespace

ChooseDecotate* ChooseDecotate::create(engine::Sprite* window, int map, HomeStatusBar* statusBar,
                                       ChooseLevelLayer* levelList)
{
    auto* panel = new ChooseDecotate();
    // init fails before it creates a child or a tutorial, so deleting the panel here leaves
    // nothing behind on the window or the status bar.
    if (!panel->init(window, map, statusBar, levelList)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The retain in StartTeach keeps the tutorial layer valid up to this point, whether or not the
// status bar still holds it. It is told to forget the panel first, then detached, and released
// last, because the release may be what destroys it.
ChooseDecotate::~ChooseDecotate()
{
    if (!m_teach)
        return;
    m_teach->ForgetPanel();
    if (m_teach->getParent())
        m_teach->removeFromParent();
    m_teach->release();
}

bool ChooseDecotate::init(engine::Sprite* window, int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    if (!engine::Layer::init() || !window)
        return false;
    m_window = window;
    m_map = map;
    m_statusBar = statusBar;
    m_levelList = levelList;
    const DecorationBoardLook* board = DecorationBoardTable::BoardOf(map);
    // The slot arrays have kSlotMax places, so a longer board is cut to fit. A map without a board
    // gets 0 slots, and then the loops over the slots do nothing and no selection or upgrade gets
    // past its range test.
    m_slotCount = board ? int(std::min(board->slotCount, size_t(kSlotMax))) : 0;

    m_night = Store().getBool(engine::StringFormat(kShowNightKey, map), false);
    const bool nightTeach = Store().getBool(engine::StringFormat("Save_Teach_Data_%d", int(kTeachNight)), true);
    const bool decorateTeach = Store().getBool(engine::StringFormat("Save_Teach_Data_%d", int(kTeachDecorate)), true);
    // This is the top level of the night map, not of the map being opened: progress there decides
    // both the toggle and the night tutorial.
    const int nightMapTop = GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, kNightMap);

    m_toggleEnabled = map == kNightMap && nightMapTop >= kNightFromLevel;
    // The toggle has to exist before the tutorial branch below, because SetDayNightRaised does
    // nothing while m_toggle is null.
    CreateDecorationDayNight();

    if (nightTeach && nightMapTop >= kNightFromLevel && (map == kNightMap || map == kNightMap + 1)) {
        StartTeach(kTeachNight);
        // Set before InitDecotateData and CreateSceneDecotateID run, because they choose the level
        // key, the data and the board from it. It is saved as well, so the next opening of this
        // map starts with night.
        m_night = true;
        Store().setBool(engine::StringFormat(kShowNightKey, map), true);
        SetDayNightRaised(true);
    } else if (map == 1 && decorateTeach) {
        StartTeach(kTeachDecorate);
    }

    InitDecotateData();
    CreateSceneDecotateID();
    touchDispatcher();
    return true;
}

// The pointer and its retain stay in place, so the destructor still does the release. Both places
// test for a parent, because the layer may already have left the status bar.
void ChooseDecotate::onExit()
{
    // Its steps drive this panel: it must not outlive it on the status bar.
    if (m_teach && m_teach->getParent())
        m_teach->removeFromParent();
    engine::Layer::onExit();
}

// Without a status bar, or when the layer cannot be created, m_teach stays null and the panel
// opens without a tutorial. init does not look at the outcome.
void ChooseDecotate::StartTeach(int teachId)
{
    if (!m_statusBar) {
        engine::Log("decoration tutorial %d has no status bar to lie on", teachId);
        return;
    }
    DecotateTeachLayer* teach = DecotateTeachLayer::create(this, teachId);
    if (!teach)
        return;
    m_statusBar->addChild(teach, kTeachZ);
    m_teach = teach;
    // The panel's own reference, beside the status bar's: the tutorial may be removed from its
    // parent at a time the panel does not learn of, and the pointer must still be usable in onExit
    // and the destructor.
    m_teach->retain();
}

// Keeps the key that UpGoodsEndData saves under in step with the set on show. SlotLevel asks
// NightPattern afresh, so without this call after a change of m_night an upgrade would be written
// to one set and read from the other.
void ChooseDecotate::InitDecotateData()
{
    m_levelKey = NightPattern() ? kNightKey : kDayKey;
}

void ChooseDecotate::SetDayNightRaised(bool raised)
{
    if (m_toggle)
        m_toggle->setGlobalZOrder(raised ? 1.0f : 0.0f);
}

void ChooseDecotate::CreateDecorationDayNight()
{
    m_toggle = FrameSprite::AddTo(m_window, Picture("Weather_Day.png"), 199, engine::Vec2(47, 344));
    m_toggle->setName("DayNightToggle");
    m_toggle->setTag(kToggleTag);
    m_toggle->setScale(0.9f);
    m_toggle->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.3f, 0.95f), engine::ScaleTo::create(1.3f, 0.9f))));
    // The toggle is created for all maps and merely hidden where it cannot be used, so m_toggle is
    // there for TabDayNightGoods to change. Hiding does not stop the touch test, which is why
    // onTouchBegan checks m_toggleEnabled too.
    m_toggle->setVisible(m_toggleEnabled);
}

void ChooseDecotate::CreateSceneDecotateID()
{
    FrameSprite::AddTo(this, Picture("deco_bg.png"), 10, engine::Vec2(472, 231))->setName("DecorationFrame");
    CreateDecorationInfo();
    CreateBuyUpButton();
    switch (m_map) {
    case 1:
        CreateDecorationHouse();
        break;
    case 2:
        CreateDecorationForest();
        break;
    case 3:
        CreateDecorationOcean();
        break;
    case 4:
        CreateDecorationSnowfield();
        break;
    case 5:
        CreateDecorationVortex();
        break;
    case 6:
        CreateDecorationCity();
        break;
    // Other maps get the frame, the info window and the upgrade base but no board, so m_background
    // stays null.
    default:
        break;
    }
}

void ChooseDecotate::CreateDecorationInfo()
{
    // The data is read here, before a decoration can be selected, because the bars and prices
    // index its tables. ChangeDayNight reads it again for the other set.
    ReadDecotateData(m_map, m_night);
    // The info window hangs on m_window, as the toggle and the upgrade base do, not on this panel.
    // The tag lets it be found among the window's children.
    m_infoWindow = FrameSprite::AddTo(m_window, Picture("info_bg.png"), 200, engine::Vec2(0, 0));
    m_infoWindow->setName("DecorationInfo");
    m_infoWindow->setTag(kInfoTag);
    m_infoWindow->setVisible(false);
    m_infoShown = false;
    const std::string close = Picture("clear_info.png");
    engine::Button* closeButton = FrameSprite::CreateButton(close, close);
    closeButton->setName("CloseInfo");
    closeButton->setPosition(281, 181);
    closeButton->addClickEventListener([this](engine::Ref* sender) { ClearInfoLayerButton(sender); });
    m_infoWindow->addChild(closeButton, 20);

    const int language = GameControl::CurrentLanguageId();
    const auto names = engine::PropertyList::readStringDictionary(kTextFile);
    for (int i = 0; i < kBonusCount; ++i) {
        // Everything in a row is placed down from the first one: the icons stand at y 162, 119, 76
        // and so on.
        const float dy = kRowGap * float(i);
        FrameSprite::AddTo(m_infoWindow, Picture(engine::StringFormat("Info_logo_%d.png", i).c_str()), 2,
                  engine::Vec2(31, 162 - dy));
        FrameSprite::AddTo(m_infoWindow, Picture("prop_bg.png"), 2, engine::Vec2(163, 152 - dy));

        const auto it = names.find(engine::StringFormat("Lang_%d_info_name_%d", language, i));
        engine::Label* name = engine::Label::createWithTTF(it == names.end() ? std::string() : it->second,
                                                           kNameFonts[language], kNameSizes[language]);
        if (language == 5)
            name->setAdditionalKerning(-0.5f);
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(59, 171 - dy);
        name->setColor(kNameColour);
        m_infoWindow->addChild(name);

        // The character map starts at '/', which comes right before '0' in ASCII, so one picture
        // covers the digits and the slash that NumberText puts after them.
        engine::Label* number = engine::Label::createWithCharMap("NumBer/Schedule_Num.png", 25, 30, '/');
        number->setName(engine::StringFormat("BonusNumber%d", i));
        number->setString(NumberText(0));
        number->setScale(0.6f);
        number->setAdditionalKerning(-8);
        number->setPosition(248, 172 - dy);
        m_infoWindow->addChild(number);
        m_bonusNumbers[size_t(i)] = number;

        // Both bars lie at the same spot, with the preview one z lower. The solid bar covers the
        // common part, and what sticks out of the preview is the gain of the next level.
        m_bonusBars[size_t(i)] = AddBar(m_infoWindow, "prop_info.png", 5, engine::Vec2(162.5f, 152 - dy));
        m_previewBars[size_t(i)] = AddBar(m_infoWindow, "prop_add.png", 4, engine::Vec2(162.5f, 152 - dy));
    }
}

void ChooseDecotate::CreateBuyUpButton()
{
    // Above the list's tab bar (z 100), which lies over the foot of the board
    // where the base stands and would hide and take the button's lower half.
    m_upgradeBase = FrameSprite::AddTo(m_window, "SceneHome/ChooseLevels/Floor2.png", 101, engine::Vec2(471, 65));
    m_upgradeBase->setName("DecorationUpgrade");
    m_upgradeBase->setTag(kUpgradeTag);
    m_upgradeBase->setVisible(false);
    m_upgradeShown = false;

    m_upgradeButton =
        FrameSprite::CreateButton("SceneHome/ChooseLevels/Button_1.png", "SceneHome/ChooseLevels/Button_2.png");
    m_upgradeButton->setName("UpgradeButton");
    m_upgradeButton->setPosition(116, 39);
    m_upgradeBase->addChild(m_upgradeButton, 2);

    m_price = UpgradePrice::AddTo(m_upgradeButton, 2);

    const int language = GameControl::TextLanguageId();
    m_freeLabel = engine::Label::createWithTTF(
        GameControl::DictionaryText(kFreeTextFile, engine::StringFormat("decorate_teach_free_langue_%d", language)),
        kNameFonts[language], 36);
    m_freeLabel->setName("Free");
    GameControl::SetLablePostColorShadow(m_freeLabel, engine::Vec2(108, 36), engine::Color3B(255, 254, 195),
                                         engine::Color4B(229, 97, 7, 255), engine::Size(-1, 2));
    // The free text is a child of the price node, so it moves with the price when the button is
    // pressed.
    m_price.node->addChild(m_freeLabel, 2);
    // Makes the first selection count the bonus numbers up from 0 in UpPropData.
    m_numbersShown = false;

    engine::Node* price = m_price.node;
    m_upgradeButton->addTouchEventListener(
        [this, price](engine::Ref* sender, TouchType type) { UpDecorationButton(sender, type, price); });
}

// Moves the price 5 down while the button is held, since it is a node of its own on top of the
// button picture. The upgrade starts once Follow returns true for the touch event.
void ChooseDecotate::UpDecorationButton(engine::Ref* sender, TouchType type, engine::Node* priceNode)
{
    auto* button = dynamic_cast<engine::Widget*>(sender);
    if (!priceNode || !button)
        return;
    const auto sink = [priceNode](bool pressed) { priceNode->setPositionY(pressed ? kPressedDrop : 0); };
    if (ButtonPress::Follow(button, type, sink))
        UpGoodsEndData();
}

// Sets m_background, so it must run before CreateSlots and the motion helpers that add to the
// board. Pieces and decorations are its children and are placed in its unscaled coordinates;
// position and scale of the whole board are applied once, here.
engine::Sprite* ChooseDecotate::CreateBoard(const DecorationBoardLook& board)
{
    // The view only clips: it neither scrolls nor takes touches.
    engine::ScrollView* view = engine::ScrollView::create();
    view->setName("DecorationView");
    view->setDirection(engine::ScrollView::Direction::NONE);
    view->setTouchEnabled(false);
    view->setBounceEnabled(false);
    view->setInertiaScrollEnabled(false);
    view->setScrollBarEnabled(false);
    view->setContentSize(engine::Size(DecorationBoardTable::kViewWidth, DecorationBoardTable::kViewHeight));
    view->setPosition(DecorationBoardTable::kViewAt);
    addChild(view, 2);

    m_background = FrameSprite::Create(board.background);
    m_background->setName("DecorationBoard");
    m_background->setPosition(board.at);
    m_background->setScale(board.scale);
    view->addChild(m_background, 2);
    for (size_t i = 0; i < board.pieceCount; ++i)
        FrameSprite::AddTo(m_background, board.pieces[i].picture, board.pieces[i].z, board.pieces[i].at);
    return m_background;
}

// A decoration has two parts in different places: the picture and its badge are children of the
// board, while the touch sprite is a child of the panel with a position of its own. Moving one
// does not move the other, and a hidden picture can still be touched.
void ChooseDecotate::CreateSlot(int slot, const DecorationSlotLook& look, int level)
{
    const size_t s = size_t(slot);
    engine::Sprite* picture = FrameSprite::AddTo(m_background, look.picture, look.z, look.at);
    picture->setName(engine::StringFormat("Decoration%d", slot));
    m_slotPictures[s] = picture;

    engine::Sprite* badge = FrameSprite::AddTo(m_background, Picture("level_bg.png"), kBadgeZ, look.badge);
    badge->setName(engine::StringFormat("Badge%d", slot));
    m_slotBadges[s] = badge;
    for (int k = 0; k < kPipCount; ++k)
        m_slotPips[s][size_t(k)] = FrameSprite::AddTo(badge, Picture("level_bg_logo.png"), 2, kPipAt[k]);
    ShowPips(slot, level);
    // A decoration not yet bought is shown faintly. UpGoodsEndData fades it to full opacity at the
    // first purchase.
    if (level == 0)
        picture->setOpacity(kUnboughtOpacity);

    engine::Sprite* touch =
        engine::Sprite::create(std::string(DecorationBoardTable::kTouchFolder) + look.touch);
    touch->setName(engine::StringFormat("Touch%d", slot));
    touch->setPosition(look.touchAt);
    addChild(touch, kTouchZ);
    m_slotTouches[s] = touch;
}

void ChooseDecotate::CreateSlots(const DecorationSlotLook* looks, size_t count)
{
    // Stops at the smaller of the two counts. m_slotCount comes from the map's board entry, so the
    // night set of the city is held to that number as well.
    for (int slot = 0; slot < int(count) && slot < m_slotCount; ++slot) {
        const int level = SlotLevel(slot);
        CreateSlot(slot, looks[slot], level);
        if (m_map == 1 && slot == 0) {
            engine::Sprite* glow = FrameSprite::AddTo(m_slotPictures[0], "GameScene/Decotate/id_0_0.png", 101, kGlowAt);
            glow->setName("Glow");
            glow->setTag(kGlowTag);
            DecorationMotion::Flicker(glow);
            // The glow is made even when the decoration is not bought yet, and just hidden; the
            // first purchase finds it by its tag and shows it without rebuilding the slot.
            glow->setVisible(level > 0);
        }
        if (m_map == 5 && level >= 1)
            VortexShowGoods(slot);
    }
}

// Pips are counted from 1, so level 2 shows pips 1 and 2 and hides pip 3. Slots without pips are
// passed over, because GetSlotPip returns null for them.
void ChooseDecotate::ShowPips(int slot, int level)
{
    for (int k = 0; k < kPipCount; ++k)
        if (engine::Sprite* pip = GetSlotPip(slot, k + 1))
            pip->setVisible(level >= k + 1);
}

void ChooseDecotate::CreateDecorationHouse()
{
    // Relies on the table holding a board for map 1, as the other board methods do for their own
    // maps.
    const DecorationBoardLook& board = *DecorationBoardTable::BoardOf(1);
    engine::Sprite* background = CreateBoard(board);
    CreateSlots(board.slots, board.slotCount);
    engine::Sprite* fire = FrameSprite::AddTo(background, "GameScene/Decotate/d_huo.png", 2, engine::Vec2(750, 158));
    DecorationMotion::Flicker(fire);
    // The window turns from day to night while the tab is open.
    engine::Sprite* day = FrameSprite::AddTo(background, "GameScene/Decotate/d_ri.png", 41, engine::Vec2(480, 160));
    day->setName("DayWindow");
    // The day picture lies one z above the night picture, so fading it out uncovers the night. The
    // fade takes 120 seconds, so after 60 the two are mixed half and half.
    day->runAction(engine::FadeOut::create(kDayFade));
    FrameSprite::AddTo(background, "GameScene/Decotate/d_ye.png", 40, engine::Vec2(480, 160))->setName("NightWindow");
}

void ChooseDecotate::CreateDecorationForest()
{
    const DecorationBoardLook& board = *DecorationBoardTable::BoardOf(2);
    CreateBoard(board);
    CreateSlots(board.slots, board.slotCount);
}

void ChooseDecotate::CreateDecorationOcean()
{
    const DecorationBoardLook& board = *DecorationBoardTable::BoardOf(3);
    engine::Sprite* background = CreateBoard(board);
    CreateSlots(board.slots, board.slotCount);
    DecorationMotion::SeamlessStrips(background, "GameScene3/Decorate/water_0.png", 2, 640, 81, 20);
    DecorationMotion::SeamlessStrips(background, "GameScene3/Decorate/water_1.png", 3, 640, 93, 25);
}

void ChooseDecotate::CreateDecorationSnowfield()
{
    const DecorationBoardLook& board = *DecorationBoardTable::BoardOf(4);
    engine::Sprite* background = CreateBoard(board);
    DecorationMotion::AddSnow(background, engine::Vec2(640, 404), 3);
    CreateSlots(board.slots, board.slotCount);
}

void ChooseDecotate::CreateDecorationVortex()
{
    const DecorationBoardLook& board = *DecorationBoardTable::BoardOf(5);
    engine::Sprite* background = CreateBoard(board);
    DecorationMotion::Glow(FrameSprite::AddTo(background, "GameScene5/Decorate/bg_3.png", 20, engine::Vec2(625, 191)));
    // The callback gives each bubble to VortexDecoratePop, which passes itself on as the callback
    // of the next pop, so a bubble goes on popping without a timer here.
    DecorationMotion::AddBubbles(background, kBubbleFile, 248,
                                 [this](engine::Node* bubble, int i) { VortexDecoratePop(bubble, i); });
    CreateSlots(board.slots, board.slotCount);
}

void ChooseDecotate::CreateDecorationCity()
{
    CreateBoard(*DecorationBoardTable::BoardOf(kNightMap));
    // The decorations are not created straight from the board as on the other maps: the same
    // method fills the city board now and at each later change between day and night.
    TabDayNightGoods();
}

// Returns the looks of the set on show, or null for a map without a board. The night count is not
// passed on, so callers must keep their index below m_slotCount.
const DecorationSlotLook* ChooseDecotate::SlotLooks() const
{
    if (NightPattern()) {
        size_t count = 0;
        return DecorationBoardTable::NightSlots(&count);
    }
    const DecorationBoardLook* board = DecorationBoardTable::BoardOf(m_map);
    return board ? board->slots : nullptr;
}

void ChooseDecotate::TabDayNightGoods()
{
    if (!m_background)
        return;
    // Removes the old set with its badges and pips in one go, and also whatever CreateBoard put on
    // the background. The touch sprites are children of the panel, so they are removed one by one
    // below.
    m_background->removeAllChildren();
    for (engine::Sprite*& touch : m_slotTouches) {
        if (touch)
            touch->removeFromParent();
        touch = nullptr;
    }
    // The sprites behind these pointers left the board with the children above. The arrays are
    // emptied before CreateSlots, so a slot that the new set does not fill reads as null and not
    // as a removed sprite.
    m_slotPictures.fill(nullptr);
    m_slotBadges.fill(nullptr);
    for (auto& pips : m_slotPips)
        pips.fill(nullptr);

    size_t nightCount = 0;
    const DecorationSlotLook* night = DecorationBoardTable::NightSlots(&nightCount);
    const DecorationBoardLook& day = *DecorationBoardTable::BoardOf(kNightMap);
    // Asks for a named set and not for the one on show, because the loops below need the levels of
    // the opposite set.
    auto bought = [](int slot, bool nightSet) {
        return GamePeopleInfo::SavedDecorationLevel(kNightMap, slot, nightSet) > 0;
    };
    if (m_night) {
        FrameSprite::Change(m_toggle, Picture("Weather_Night.png"));
        // The board's own background sprite stays; the night sky is laid over it as a child and
        // goes away with the other children at the next change.
        FrameSprite::AddTo(m_background, "GameScene6/Decorate/bg_n.png", 10, engine::Vec2(640, 198))->setName("NightSky");
        CreateSlots(night, nightCount);
        for (const NightExtra& extra : kNightExtras)
            FrameSprite::AddTo(m_background, extra.picture, extra.z, extra.at);
        // Bought pieces of the other set are added as plain pictures, without badge, pips or touch
        // sprite. They can be seen here but not selected; that takes a switch to their own set.
        for (int slot : kDayThroughNight)
            if (bought(slot, false))
                FrameSprite::AddTo(m_background, day.slots[slot].picture, day.slots[slot].z, day.slots[slot].at);
    } else {
        FrameSprite::Change(m_toggle, Picture("Weather_Day.png"));
        CreateSlots(day.slots, day.slotCount);
        for (int slot : kNightThroughDay)
            if (bought(slot, true))
                FrameSprite::AddTo(m_background, night[slot].picture, night[slot].z, night[slot].at);
    }
}

// Replaces the still picture of slots 0, 1 and 6 with moving fish or plants once they are bought;
// other slots keep their picture. It adds new nodes at each call, so it must run once per slot:
// CreateSlots calls it for decorations already bought, UpGoodsEndData for the step from level 0 to
// 1.
void ChooseDecotate::VortexShowGoods(int slot)
{
    engine::Sprite* picture = GetSlotPicture(slot);
    if (!m_background || !picture)
        return;
    switch (slot) {
    case 0:
        picture->setVisible(false);
        DecorationMotion::AddSmallFish(m_background, "GameScene5/Decorate/goods_0.png",
                                       [this](engine::Sprite* fish, int i) { VortexDecorateXiaoyu(fish, i); });
        break;
    case 1:
        picture->setVisible(false);
        DecorationMotion::AddBigFish(m_background, kDayuFile,
                                     [this](engine::Node* fish, int i) { VortexDecorateDayu(fish, i); });
        break;
    case 6:
        picture->setVisible(false);
        DecorationMotion::AddPlants(m_background, "GameScene5/Decorate/goods_6.png");
        break;
    default:
        break;
    }
}

void ChooseDecotate::VortexDecorateXiaoyu(engine::Sprite* fish, int index)
{
    // Passes itself on as the callback with the same fish and index, which keeps the fish swimming
    // in rounds. VortexDecorateDayu does the same for the big fish.
    DecorationMotion::SwimSmallFish(fish, index, [this, fish, index] { VortexDecorateXiaoyu(fish, index); });
}

void ChooseDecotate::VortexDecoratePop(engine::Node* bubble, int index)
{
    DecorationMotion::PopBubble(bubble, kBubbleFile, 0.7f, [this, bubble, index] { VortexDecoratePop(bubble, index); });
}

void ChooseDecotate::VortexDecorateDayu(engine::Node* fish, int index)
{
    DecorationMotion::SwimBigFish(fish, index, kDayuFile, [this, fish, index] { VortexDecorateDayu(fish, index); });
}

void ChooseDecotate::touchDispatcher()
{
    TouchBlock::Install(this);
}

// Returning false gives the touch up. An open info window comes first, because it may lie over
// decorations that would otherwise be selected through it. With it open the toggle is out of
// reach, so the set cannot change under a selected decoration. The toggle acts at once on touch
// down, while a decoration waits for the release.
bool ChooseDecotate::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = touch->getLocation();
    if (m_infoShown) {
        // Its close button has the touch; the toggle waits while it is open.
        if (GameControl::IfRectTouch(m_infoWindow, point))
            return false;
    } else if (m_toggleEnabled && GameControl::IfRectTouch(m_toggle, point)) {
        ChangeDayNight();
        return false;
    }
    // Where touch sprites overlap, the lowest slot number wins. The slot is armed here and judged
    // again at the release.
    for (int i = 0; i < m_slotCount; ++i) {
        if (GameControl::IfRectTouch(m_slotTouches[size_t(i)], point)) {
            m_armed[size_t(i)] = true;
            return true;
        }
    }
    return false;
}

void ChooseDecotate::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ChooseDecotate::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = touch->getLocation();
    for (int i = 0; i < m_slotCount; ++i) {
        // The finger must be lifted over the slot it went down on; sliding off it, or onto another
        // decoration, selects nothing.
        if (m_armed[size_t(i)] && GameControl::IfRectTouch(m_slotTouches[size_t(i)], point)) {
            ShowDecorationPost(i);
            break;
        }
    }
    // Cleared whether or not a slot was selected, so a touch that slid away cannot arm its slot
    // for a later one.
    m_armed.fill(false);
}

void ChooseDecotate::ChangeDayNight()
{
    McAudio::playEffect(kToggleSound);
    m_night = !m_night;
    Store().setBool(engine::StringFormat(kShowNightKey, m_map), m_night);
    // The order matters from here: the flag is already flipped, then the save key and the tables
    // follow it, and the board is rebuilt last from the levels of the new set.
    InitDecotateData();
    ReadDecotateData(m_map, m_night);
    // The bonus sums now belong to another set, so the next selection counts the numbers up from 0
    // again.
    m_numbersShown = false;
    TabDayNightGoods();
}

void ChooseDecotate::ShowDecorationPost(int slot)
{
    const DecorationSlotLook* looks = SlotLooks();
    if (slot < 0 || slot >= m_slotCount || !looks) {
        engine::Log("map %d has no decoration %d to select", m_map, slot);
        return;
    }
    McAudio::playEffect(kSelectSound);
    m_selected = slot;
    m_infoWindow->setPosition(looks[slot].info);
    // When the window is already open it just moves to the new decoration. When it opens anew, a
    // closing animation from ClearInfoLayerButton may still be running on it and its children, and
    // is stopped first so that it cannot hide the reopened window.
    if (!m_infoShown) {
        m_infoWindow->stopAllActions();
        for (engine::Node* child : m_infoWindow->getChildren())
            child->stopAllActions();
        m_infoWindow->setVisible(true);
        McAnimation::CreateInitOpacity(m_infoWindow);
        McAnimation::CreateOpenWin(m_infoWindow, false);
    }
    const int level = SlotLevel(slot);
    // Three cases: below the top level with the button hidden, it opens; at the top level it
    // closes, as there is nothing left to buy; below the top level with the button already open,
    // it stays and just gets a new price below.
    if (level <= kMaxLevel - 1 && !m_upgradeShown) {
        m_upgradeShown = true;
        m_upgradeBase->stopAllActions();
        m_upgradeBase->setVisible(true);
        McAnimation::CreateInitOpacity(m_upgradeBase);
        McAnimation::CreateOpenWin(m_upgradeBase, false);
    } else if (level == kMaxLevel) {
        McAnimation::CreateExitWin(m_upgradeBase, false);
        m_upgradeShown = false;
    }
    UpPropData();
    if (level <= kMaxLevel - 1)
        UpGoodsPrice();
    // Set last because the test above still needs the old value to know whether to play the
    // opening.
    m_infoShown = true;
}

void ChooseDecotate::ClearInfoLayerButton(engine::Ref* /*sender*/)
{
    McAnimation::CreateExitWin(m_infoWindow, false);
    McAnimation::CreateExitWin(m_upgradeBase, false);
    m_infoShown = false;
    m_upgradeShown = false;
}

int ChooseDecotate::SlotLevel(int slot) const
{
    // A negative saved level counts as 0, so the result can serve as an index into the price
    // table.
    return std::max(0, GamePeopleInfo::SavedDecorationLevel(m_map, slot, NightPattern()));
}

// The table holds what each level adds, so a level's worth is the sum of rows 0 up to that level.
// With rows of 0, 5 and 7 for one bonus, level 1 gives 5 and level 2 gives 12. A negative level
// runs the loop zero times and gives nothing, and a level above the top counts as the top.
ChooseDecotate::Bonuses ChooseDecotate::SlotBonuses(int slot, int level) const
{
    Bonuses sum{};
    if (slot < 0 || slot >= kDecorateMax)
        return sum;
    for (int j = 0; j <= std::min(level, kMaxLevel); ++j)
        for (int b = 0; b < kBonusCount; ++b)
            sum[size_t(b)] += DecorateBonusTable[size_t(slot)][size_t(j)][size_t(b)];
    return sum;
}

ChooseDecotate::Bonuses ChooseDecotate::BonusSums() const
{
    Bonuses sum{};
    for (int slot = 0; slot < m_slotCount; ++slot) {
        // The saved level goes in as it is, without the lower limit of SlotLevel: a negative one
        // then adds nothing to the sums, not even row 0.
        const Bonuses own = SlotBonuses(slot, GamePeopleInfo::SavedDecorationLevel(m_map, slot, NightPattern()));
        for (int b = 0; b < kBonusCount; ++b)
            sum[size_t(b)] += own[size_t(b)];
    }
    return sum;
}

float ChooseDecotate::BarPercent(int value, int total)
{
    // A bonus no decoration of the map gives has no scale: its bar stays empty.
    if (total <= 0)
        return 0;
    // 30 out of 120 gives 25. The division is done in float, since whole numbers would give 0 for
    // anything below the total.
    return float(value) / float(total) * 100.0f;
}

// sums covers all decorations, own is the selected one's share and next its share one level
// higher. With sums 30, own 12, next 20 and a total of 100, the solid bar goes to 30 and the
// preview to 20 - 12 + 30 = 38.
void ChooseDecotate::ShowBars(const Bonuses& sums, const Bonuses& own, const Bonuses& next)
{
    for (size_t b = 0; b < size_t(kBonusCount); ++b) {
        const int total = DecorateBonusTotal[b];
        engine::ProgressTimer* bar = m_bonusBars[b];
        // ProgressTo starts from where the bar stands, so an unfinished run is stopped first; two
        // at once would pull the bar to different ends.
        bar->stopAllActions();
        bar->runAction(engine::ProgressTo::create(kBarTime, BarPercent(sums[b], total)));
        engine::ProgressTimer* preview = m_previewBars[b];
        preview->stopAllActions();
        preview->setPercentage(BarPercent(next[b] - own[b] + sums[b], total));
        preview->setOpacity(kPreviewLow);
        preview->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(1.0f, kPreviewHigh), engine::FadeTo::create(1.0f, kPreviewLow))));
        // No preview where the next level adds nothing, which includes a decoration at the top
        // level, since own and next are then equal, and none for a bonus without a scale.
        preview->setVisible(next[b] != own[b] && total > 0);
    }
}

void ChooseDecotate::UpPropData()
{
    const Bonuses sums = BonusSums();
    const int level = std::min(SlotLevel(m_selected), kMaxLevel);
    ShowBars(sums, SlotBonuses(m_selected, level), SlotBonuses(m_selected, std::min(level + 1, kMaxLevel)));
    // Selecting another decoration does not change the sums, so the count from 0 plays once for a
    // set. Later changes come from an upgrade, which counts from the old sums itself.
    if (!m_numbersShown) {
        m_numbersShown = true;
        ChangeNowNumShow(Bonuses{}, sums);
    }
}

void ChooseDecotate::ChangeNowNumShow(const Bonuses& from, const Bonuses& to)
{
    for (size_t b = 0; b < size_t(kBonusCount); ++b) {
        engine::Label* number = m_bonusNumbers[b];
        // The steps below are separate delayed actions on the label. Those left from an earlier
        // count must go, or they would write old values over the new ones.
        number->stopAllActions();
        number->setString(NumberText(from[b]));
        if (to[b] == from[b])
            continue;
        // One step per unit over 0.5 s, the last landing on the new value.
        const float step = kCountTime / float(to[b] - from[b]);
        // Dividing gives the difference back, and the added half rounds off float error so that 4
        // does not become 3. From 10 to 14 a step is 0.125 s and the label shows 10, 11 and 12 at
        // 0, 0.125 and 0.25 s, then 14 at 0.375 s.
        const int steps = int(kCountTime / step + 0.5f);
        for (int j = 0; j < steps; ++j) {
            const int value = j == steps - 1 ? to[b] : from[b] + j;
            number->runAction(engine::Sequence::create(
                engine::DelayTime::create(step * float(j)),
                engine::CallFunc::create([number, value] { number->setString(NumberText(value)); })));
        }
    }
}

// The price row is the current level: row 0 is what the step from 0 to 1 costs. The clamp keeps
// the index on the last step for a decoration at the top. m_selected must be a valid slot, which
// ShowDecorationPost and UpGoodsEndData check before they call this.
void ChooseDecotate::UpGoodsPrice()
{
    const int level = std::clamp(SlotLevel(m_selected), 0, kMaxLevel - 1);
    const auto& price = DecorateUpCostTable[size_t(m_selected)][size_t(level)];
    const int coins = price.first;
    const int diamonds = price.second;
    // The two flags tell the price display whether coins and diamonds suffice. Without a status
    // bar both count as enough, as they do in UpGoodsEndData.
    m_price.Show(coins, diamonds, !m_statusBar || m_statusBar->IfUpGoodsMoney(coins),
                 !m_statusBar || m_statusBar->IfUpGoodsDiamond(diamonds));
    m_freeLabel->setVisible(coins == 0 && diamonds == 0);
}

// Coin and diamond failures share one counter. Starting from 0, the first two calls show the hint
// and raise it to 1 and 2; the third opens the shop, on page 0 for coins or 1 for diamonds, and
// sets it back to 0. Without a status bar there is just the sound and no counting.
void ChooseDecotate::CountFailure(int kind)
{
    McAudio::playEffect(kFailSound);
    if (!m_statusBar)
        return;
    // Every third failure in a row offers the shop instead of the hint.
    if (m_failCount >= 2) {
        m_failCount = 0;
        m_statusBar->GoShopLayer(nullptr, kind == HomeStatusBar::kNeedMoney ? 0 : 1);
        return;
    }
    ++m_failCount;
    m_statusBar->ShowNeedMoreCoinOrDiamond(kind);
}

// Takes one upgrade step in a fixed order: test, pay, save, then refresh the display. The methods
// that refresh read the saved level, so they must come after the save to show the new state.
void ChooseDecotate::UpGoodsEndData()
{
    if (m_selected < 0 || m_selected >= m_slotCount)
        return;
    const int slot = m_selected;
    const int level = SlotLevel(slot);
    // At the top level there is no further price row to read.
    if (level > kMaxLevel - 1)
        return;
    const auto& price = DecorateUpCostTable[size_t(slot)][size_t(level)];
    // Coins are tested before diamonds, so when both are short the player is told about the coins.
    const bool coinsOk = !m_statusBar || m_statusBar->IfUpGoodsMoney(price.first);
    if (!coinsOk) {
        CountFailure(HomeStatusBar::kNeedMoney);
        return;
    }
    if (m_statusBar && !m_statusBar->IfUpGoodsDiamond(price.second)) {
        CountFailure(HomeStatusBar::kNeedDiamond);
        return;
    }

    // Has to be taken before the level is saved: BonusSums reads the saved levels, and the numbers
    // later count from this old state to the new one.
    const Bonuses before = BonusSums();
    {
        engine::SettingsStore::Batch batch;
        McAudio::playEffect(kBuySound);
        // Payment and experience both go through the status bar. Without one the level still
        // rises, but nothing is paid and no experience is given.
        if (m_statusBar) {
            m_statusBar->UpdataGameMoney(-price.first);
            m_statusBar->UpdataGameDiamond(-price.second);
            m_statusBar->AddHeroUpLevelEep(DecorateUpExpTable[size_t(slot)][size_t(level)]);
        }
        // Saves under the key that InitDecotateData chose for the set on show, by map and slot.
        // From here on SlotLevel returns level + 1.
        GameControl::SetIntDataInfoValue(m_levelKey, level + 1, m_map, slot);
    }
    // Just the first purchase changes the look: the faint picture becomes solid, the glow of map 1
    // appears and the pieces of map 5 start to move. Higher levels add pips and bonuses.
    if (level == 0) {
        m_slotPictures[size_t(slot)]->runAction(engine::FadeTo::create(0.5f, 255));
        if (m_map == 1 && slot == 0)
            if (engine::Node* glow = m_slotPictures[0]->getChildByTag(kGlowTag))
                glow->setVisible(true);
        if (m_map == 5)
            VortexShowGoods(slot);
    }
    // level is still the old value. If another step remains, the price is renewed from the saved
    // level; after the last step the button goes away.
    if (level + 1 < kMaxLevel) {
        UpGoodsPrice();
    } else {
        McAnimation::CreateExitWin(m_upgradeBase, false);
        m_upgradeShown = false;
    }
    ShowPips(slot, level + 1);

    const Bonuses after = BonusSums();
    // The new level is level + 1, so the preview looks at level + 2. After the last step both
    // arguments are the top level, which hides the previews.
    ShowBars(after, SlotBonuses(slot, level + 1), SlotBonuses(slot, std::min(level + 2, kMaxLevel)));
    ChangeNowNumShow(before, after);

    engine::Sprite* badge = m_slotBadges[size_t(slot)];
    // The badge lies on the scaled board, so its corner is turned into world coordinates before
    // the burst is placed from it.
    const engine::Vec2 corner = badge->convertToWorldSpace(engine::Vec2(0, 0));
    engine::Node* burst = GameControl::ReturnStudioNode(kUpgradeAct, engine::Vec2(corner.x - 140, corner.y));
    burst->setName("UpgradeBurst");
    m_window->addChild(burst, 200);
    GameControl::StudioNodePlay(kUpgradeAct, burst, false);
    // The burst removes itself after one second, so repeated upgrades do not pile up nodes on the
    // window.
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));

    // Lets the level list look again at which upgrades are open, now that money and a level have
    // changed. The panel also works without a list.
    if (m_levelList)
        m_levelList->IfHaveGoodsUpLevel();
}

// The getters from here on return null for an index out of range. An index within the arrays can
// give null too, when the map has fewer decorations than kSlotMax.
engine::Sprite* ChooseDecotate::GetSlotPicture(int slot) const
{
    return slot >= 0 && slot < kSlotMax ? m_slotPictures[size_t(slot)] : nullptr;
}

engine::Sprite* ChooseDecotate::GetSlotBadge(int slot) const
{
    return slot >= 0 && slot < kSlotMax ? m_slotBadges[size_t(slot)] : nullptr;
}

// Pips count from 1, to match the level they stand for, while slots count from 0: pip 1 is stored
// at place 0.
engine::Sprite* ChooseDecotate::GetSlotPip(int slot, int pip) const
{
    if (slot < 0 || slot >= kSlotMax || pip < 1 || pip > kPipCount)
        return nullptr;
    return m_slotPips[size_t(slot)][size_t(pip - 1)];
}

engine::Sprite* ChooseDecotate::GetSlotTouch(int slot) const
{
    return slot >= 0 && slot < kSlotMax ? m_slotTouches[size_t(slot)] : nullptr;
}

engine::Label* ChooseDecotate::GetBonusNumber(int bonus) const
{
    return bonus >= 0 && bonus < kBonusCount ? m_bonusNumbers[size_t(bonus)] : nullptr;
}

engine::ProgressTimer* ChooseDecotate::GetBonusBar(int bonus) const
{
    return bonus >= 0 && bonus < kBonusCount ? m_bonusBars[size_t(bonus)] : nullptr;
}

engine::ProgressTimer* ChooseDecotate::GetPreviewBar(int bonus) const
{
    return bonus >= 0 && bonus < kBonusCount ? m_previewBars[size_t(bonus)] : nullptr;
}

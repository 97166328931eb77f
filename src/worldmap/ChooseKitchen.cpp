/*
 * Shows a map's kitchen stations as a scrolling grid beside a board that describes the selected
 * one, and sells the next upgrade for it. The set-up loads the station tables, builds the board
 * and the upgrade button, then the grid, whose first cell fills the board if it is open. A tap on
 * an open cell leads to ChangeKitchenInfo, which rebuilds the board and stores the selection in
 * m_selected. The upgrade button works on that selection: it checks both prices, pays through the
 * status bar, saves the new level and redraws by the same path. The redraw reads the level back
 * from the settings, so saving has to come first.
 */
#include "worldmap/ChooseKitchen.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenEventLayer.h"
#include "worldmap/KitchenTeachLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Cell count and inner scroll height of one map. The height has to fit the rows: 13 cells make 5
// rows of three, and the lowest row's centre then lies at 790 - 95 - 4 * 147 = 107 above the
// bottom. A larger count that adds a row needs about 147 more height.
struct GridLook
{
    int count;
    float height;
};
// Maps 1 to 6; map 7 sets its own stations and has no grid.
constexpr GridLook kGrids[] = {{13, 790}, {15, 790}, {15, 790}, {20, 1085}, {14, 790}, {17, 940}};

constexpr int kCellSound = 7;
constexpr int kUpgradeSound = 4;
constexpr int kShortSound = 6;
constexpr int kStatusPopupZ = 151;
constexpr float kCellDx = 144;
constexpr float kCellDy = 147;
constexpr float kPressDepth = -5;
constexpr float kUpgradeAnimTime = 50.0f / 60;
constexpr float kMaxFadeIn = 0.5f;
const engine::Vec2 kBoardPicture(137, 227);
// Filled with the map first and the goods second. UpKitchenEndData writes this key and
// SetHotPostId reads it, so both must keep that order.
constexpr const char* kLevelKey = "Game_Big%d_Goods%d_Save_Level";

std::string Picture(const char* name)
{
    return std::string(ChooseKitchen::kFolder) + name;
}

// Builds a label from a picture of equally sized glyphs. first names the character of the first
// glyph and the others follow in character order, so with '/' as first the digit '0' is the second
// glyph. The text must not use characters before first.
engine::Label* Number(const char* font, int glyphWidth, int glyphHeight, char first, const std::string& text)
{
    engine::Label* label = engine::Label::createWithCharMap(font, glyphWidth, glyphHeight, first);
    label->setString(text);
    return label;
}

// This font starts at '0', so the text has to be plain digits; a minus sign or a slash comes
// before its first glyph.
engine::Label* Price(const std::string& text)
{
    return Number(ChooseKitchen::kPriceFont, 38, 40, '0', text);
}

} // namespace

std::string ChooseKitchen::GoodsPicture(int map, int goods)
{
    return engine::StringFormat("SceneHome/ChooseLevels/KitchenS/Goods_Scene_%d/goods_%d.png", map, goods);
}

// Maps count from 1 and the table from 0, hence map - 1. Map 7 gives 0, which makes CreateGrid
// build no cells.
int ChooseKitchen::GridCount(int map)
{
    return map >= 1 && map <= int(std::size(kGrids)) ? kGrids[map - 1].count : 0;
}

float ChooseKitchen::GridHeight(int map)
{
    return map >= 1 && map <= int(std::size(kGrids)) ? kGrids[map - 1].height : 0;
}

// Places run left to right, three to a row, and y shrinks downwards from the top of the content.
// Place 4 in a height of 790 is row 1, column 1: x = 80 + 144 = 224, y = 790 - 95 - 147 = 548.
engine::Vec2 ChooseKitchen::CellPoint(int place, float gridHeight)
{
    return engine::Vec2(80 + kCellDx * float(place % 3), gridHeight - 95 - kCellDy * float(place / 3));
}

// The position also picks the Paper picture in ShowValues, so the order of the cases and the
// numbering of those pictures belong together. A result of 0 means that the station has nothing to
// show here.
int ChooseKitchen::ShownValue(const GoodsLevelRecord& record, int position)
{
    switch (position) {
    case 0: return record.GamePrice;
    case 1: return record.Num;
    case 2: return record.MakeTime;
    case 3: return record.Sell;
    case 4: return record.Skill;
    default: return 0;
    }
}

// Two-step creation: a panel whose init fails is deleted at once, otherwise it goes to the
// autorelease pool. The caller has to add it to a parent to keep it alive.
ChooseKitchen* ChooseKitchen::create(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    auto* panel = new ChooseKitchen();
    if (!panel->init(map, statusBar, levelList)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ChooseKitchen::init(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    if (!engine::Layer::init())
        return false;
    m_map = map;
    m_statusBar = statusBar;
    m_levelList = levelList;
    // Place 0 is a real cell, so "no place" must be -1. This has to happen before
    // CreateKitchenLayer, which enters the places of the goods it meets.
    m_gridPlace.fill(-1);
    CreateKitchenLayer();
    const std::string teachKey = engine::StringFormat(SceneSelectLevel::kTeachKey, kTeachId);
    // A store without this key counts as pending, so the tutorial opens for a new player. It is
    // created after the grid because it receives this panel, and it hangs on the status bar,
    // without which it is left out.
    const bool teachPending = engine::SettingsStore::getInstance()->getBool(teachKey, true);
    if (m_map == 1 && teachPending && m_statusBar)
        if (KitchenTeachLayer* teach = KitchenTeachLayer::create(this, levelList))
            m_statusBar->addChild(teach, kStatusPopupZ);
    return true;
}

// The order matters. The tables and the height come first because cell positions and contents need
// them, the board comes before the grid because the first cell writes to it, and the hot badge
// comes last because it looks up the places the grid has filled in.
void ChooseKitchen::CreateKitchenLayer()
{
    ReadGoodsLevelData(m_map);
    m_gridHeight = GridHeight(m_map);

    m_scroll = engine::ScrollView::create();
    m_scroll->setName("KitchenScroll");
    m_scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    m_scroll->setTouchEnabled(true);
    m_scroll->setBounceEnabled(true);
    m_scroll->setScrollBarEnabled(false);
    m_scroll->setInertiaScrollEnabled(true);
    m_scroll->setContentSize(engine::Size(450, 380));
    m_scroll->setInnerContainerSize(engine::Size(450, m_gridHeight));
    m_scroll->setPosition(23, 12);
    addChild(m_scroll, 2);

    m_selectFrame = FrameSprite::AddTo(m_scroll, Picture("good_select.png"), 3, CellPoint(0, m_gridHeight));
    m_selectFrame->setName("SelectFrame");

    CreateKitchenInit();
    CreateGrid();
    CreateHotUpFunc(m_scroll);
}

void ChooseKitchen::CreateGrid()
{
    const int top = SceneSelectLevel::TopOpenLevel(m_map);
    // The smallest of three limits wins: the cells the map's layout has, the goods its data lists,
    // and the size of the per-goods arrays. With 20 cells but 18 goods, 18 places are filled.
    const int count = std::min(GridCount(m_map), std::min(GoodsCountByMap(m_map), kGridMax));
    for (int p = 0; p < count; ++p) {
        // The place says where a cell lies, the goods index says what it shows. GoodsOrder
        // translates one to the other, and the arrays of this class are indexed by goods, not by
        // place.
        const int g = GoodsOrder[size_t(p)];
        // The index comes from data and is used on fixed arrays below, so a bad one is skipped.
        // The following goods keep their own places and do not move up.
        if (g < 0 || g >= kGridMax) {
            engine::Log("map %d grid place %d names goods %d: left empty", m_map, p, g);
            continue;
        }
        CreateCell(p, g, top);
    }
}

// Builds one cell, locked or open. A locked cell shows the level that unlocks it and gets no
// listener, no tag and no entry in m_cells, which is why GetCell returns null for it.
void ChooseKitchen::CreateCell(int place, int goods, int topLevel)
{
    // Recorded before the lock test, so a locked goods has a place too. SetHotPostId therefore
    // asks IsGoodsOpen as well as looking at the place.
    m_gridPlace[size_t(goods)] = place;
    const int row = place / 3;
    const int column = place % 3;
    const std::string open = Picture("good_bg.png");
    engine::Button* button = FrameSprite::CreateButton(open, open);
    button->setName(engine::StringFormat("Goods%d", goods));
    button->setPosition(CellPoint(place, m_gridHeight));
    m_scroll->addChild(button, 2);

    const GoodsLevelRecord& first = GoodsLevelTable[size_t(goods)][0];
    // The unlocking level itself is enough: with ClearLevel 8, a top level of 7 leaves the cell
    // locked and 8 opens it.
    if (topLevel < first.ClearLevel) {
        const std::string locked = Picture(GameControl::UsesChineseArt() ? "good_bg_un_cn.png" : "good_bg_un.png");
        button->loadTextures(locked, locked, "");
        engine::Label* level = Price(std::to_string(first.ClearLevel));
        level->setName("UnlockLevel");
        level->setPosition(66, 90);
        level->setScale(0.8f);
        level->setOpacity(165);
        level->setAdditionalKerning(-10);
        button->addChild(level, 2);
        return;
    }

    m_cells[size_t(goods)] = button;
    // GoodsInfoButton reads the goods index back from this tag.
    button->setTag(goods);
    button->addTouchEventListener(
        [this, button, row, column](engine::Ref*, TouchType type) { GoodsInfoButton(button, type, row, column); });
    engine::Sprite* picture = FrameSprite::AddTo(button, GoodsPicture(m_map, goods), 2, {69, 71});
    picture->setScale(0.6f);

    const int level = SavedGoodsLevel(m_map, goods);
    // The plate sits 26 to the right of the cell's centre and 23 below it (106 - 80 and 118 - 95).
    // It is a child of the scroll view, not of the button, so that z 5 puts it above the cells and
    // the selection frame.
    const engine::Vec2 platePoint(106 + kCellDx * float(column), m_gridHeight - 118 - kCellDy * float(row));
    engine::Sprite* plate = FrameSprite::AddTo(m_scroll, Picture("level_bg.png"), 5, platePoint);
    engine::Label* label = Number(kCellLevelFont, 27, 30, '/', std::to_string(level));
    label->setPosition(61, 22);
    plate->addChild(label, 1);
    m_cellLevels[size_t(goods)] = label;

    // The badge is created for lower levels too, but hidden, so that ChangeKitchenInfo can fade it
    // in when an upgrade reaches the top.
    engine::Sprite* badge = FrameSprite::AddTo(button, Picture("max_bg.png"), 1, {69, 70});
    badge->setVisible(level >= kTopLevel);
    m_maxBadges[size_t(goods)] = badge;

    // Done last, when the label and the badge of this goods are registered. The frame already
    // stands on place 0. If that cell is locked, no station is shown until the player taps one.
    if (place == 0)
        ChangeKitchenInfo(goods, false);
}

void ChooseKitchen::CreateKitchenInit()
{
    m_board = FrameSprite::AddTo(this, Picture("good_info_bg.png"), 2, {692, 203});
    m_board->setName("InfoBoard");
    m_upBase = FrameSprite::AddTo(this, "SceneHome/ChooseLevels/Floor2.png", 3, {693, 91});
    m_upBase->setName("UpgradeBase");

    m_upButton =
        FrameSprite::CreateButton("SceneHome/ChooseLevels/Button_1.png", "SceneHome/ChooseLevels/Button_2.png");
    m_upButton->setName("UpgradeButton");
    m_upButton->setPosition(116, 39);
    m_upBase->addChild(m_upButton, 1);

    // The price labels live under the button and outlast changes of the board; ShowPrices only
    // refills them.
    m_price = UpgradePrice::AddTo(m_upButton, 1);
    engine::Node* price = m_price.node;
    m_upButton->addTouchEventListener(
        [this, price](engine::Ref*, TouchType type) { UpKitchenButton(m_upButton, type, price); });
    m_firstShow = true;
}

// The price node moves down by 5 while the button is pressed and back to 0 on release, so it
// follows the pressed picture. The upgrade runs when Follow returns true.
void ChooseKitchen::UpKitchenButton(engine::Button* button, TouchType type, engine::Node* priceNode)
{
    const auto sink = [priceNode](bool pressed) { priceNode->setPositionY(pressed ? kPressDepth : 0); };
    if (ButtonPress::Follow(button, type, sink))
        UpKitchenEndData();
}

// Only a finished tap selects. The frame is placed from row and column, for example row 1 and
// column 2 give place 5, while the board is filled from the button's tag.
void ChooseKitchen::GoodsInfoButton(engine::Button* button, TouchType type, int row, int column)
{
    if (type != TouchType::ENDED)
        return;
    McAudio::playEffect(kCellSound);
    ChangeKitchenInfo(button->getTag(), false);
    m_selectFrame->setVisible(true);
    m_selectFrame->setPosition(CellPoint(3 * row + column, m_gridHeight));
}

// The caller names both the goods and its cell, and the two must agree: goods at place 5 are
// accepted with row 1 and column 2 only. The check also rejects locked goods, so GoodsInfoButton
// gets a real button.
void ChooseKitchen::ChooseKitchenGoodsId(int goods, int row, int column)
{
    if (!GetCell(goods) || GridPlaceOf(goods) != 3 * row + column) {
        engine::Log("map %d has no open cell of goods %d at (%d, %d)", m_map, goods, row, column);
        return;
    }
    GoodsInfoButton(GetCell(goods), TouchType::ENDED, row, column);
}

// Rebuilds the board from nothing for one station and brings its cell, the prices and the upgrade
// base in line with the saved level. It serves both a new selection and the redraw after an
// upgrade.
void ChooseKitchen::ChangeKitchenInfo(int goods, bool afterUpgrade)
{
    if (goods < 0 || goods >= kGridMax) {
        engine::Log("map %d has no station %d to show", m_map, goods);
        return;
    }
    // This also removes the explain button, the old station picture and a running upgrade burst.
    // The button and the picture are created again below, and m_boardPicture must be replaced
    // because its old sprite is gone.
    m_board->removeAllChildren();
    m_selected = goods;
    m_stationShown = true;
    CreateExplainLayer();
    if (GameControl::UsesChineseArt())
        FrameSprite::AddTo(m_board, Picture("kitchen_level.png"), 1, {304, 271});
    m_boardPicture = FrameSprite::AddTo(m_board, GoodsPicture(m_map, goods), 2, kBoardPicture);
    m_boardPicture->setName("StationPicture");

    const int level = SavedGoodsLevel(m_map, goods);
    engine::Label* levelLabel = Price(std::to_string(level));
    levelLabel->setName("Level");
    levelLabel->setPosition(359, 270);
    m_board->addChild(levelLabel, 2);
    ShowValues(goods, level);

    // The label is null for a goods that is locked or has no cell.
    if (engine::Label* cellLevel = m_cellLevels[size_t(goods)])
        cellLevel->setString(std::to_string(level));
    // At the top level there is no next step to price, and FollowLevelWithBase closes the base
    // that carries the price.
    if (level < kTopLevel)
        ShowPrices(goods, level);
    FollowLevelWithBase(level);

    engine::Sprite* badge = m_maxBadges[size_t(goods)];
    // FadeIn raises the opacity, so the badge is made visible at opacity 0 first. Selecting a
    // station already at the top skips this, as its badge was made visible with the cell.
    if (level == kTopLevel && afterUpgrade && badge) {
        badge->setVisible(true);
        badge->setOpacity(0);
        badge->runAction(engine::FadeIn::create(kMaxFadeIn));
    }
}

// Fills at most two rows with the first non-zero values of the station. If GamePrice is 10, Num is
// 0 and MakeTime is 5, the rows show GamePrice at y 210 and MakeTime at y 138; later values are
// dropped. level indexes the table, so it must lie between 0 and kTopLevel.
void ChooseKitchen::ShowValues(int goods, int level)
{
    const GoodsLevelRecord& now = GoodsLevelTable[size_t(goods)][size_t(level)];
    int row = 0;
    for (int position = 0; position < kShownValues && row < 2; ++position) {
        const int value = ShownValue(now, position);
        if (value == 0)
            continue;
        const float y = 210.0f - 72 * float(row);
        FrameSprite::AddTo(m_board, engine::StringFormat("SceneHome/ChooseLevels/KitchenS/Paper_%d.png", position), 2,
                   {272, 212.0f - 72 * float(row)});
        engine::Label* label = Price(std::to_string(value));
        label->setName(engine::StringFormat("Value%d", row));
        label->setScale(0.75f);
        label->setAdditionalKerning(-12);
        m_board->addChild(label, 3);
        // The top level has no record after it, so the value stands alone. Below it, the current
        // value is right-aligned and the next one left-aligned at nearly the same x, so the pair
        // stays together whatever the number of digits.
        if (level >= kTopLevel) {
            label->setPosition(360, y);
        } else {
            label->setAnchorPoint(engine::Vec2(1, 0.5f));
            label->setPosition(341, y);
            const int next = ShownValue(GoodsLevelTable[size_t(goods)][size_t(level + 1)], position);
            // The slash is the first glyph of this font and separates the current value from the
            // next.
            engine::Label* after = Number(kNextValueFont, 37, 40, '/', "/" + std::to_string(next));
            after->setName(engine::StringFormat("Next%d", row));
            after->setAnchorPoint(engine::Vec2(0, 0.5f));
            after->setPosition(340, y);
            after->setScale(0.75f);
            after->setAdditionalKerning(-12);
            m_board->addChild(after, 3);
        }
        ++row;
    }
}

// The record of the current level holds the price of leaving it: at level 1 the step to level 2 is
// read from entry 1. Without a status bar both prices are marked as not affordable.
void ChooseKitchen::ShowPrices(int goods, int level)
{
    const GoodsLevelRecord& step = GoodsLevelTable[size_t(goods)][size_t(level)];
    // A negative price in a damaged file would pay the player: it reads as free.
    const int coins = std::max(0, step.UpMoney);
    const int diamonds = std::max(0, step.UpDiamond);
    const bool coinsOk = m_statusBar && m_statusBar->IfUpGoodsMoney(coins);
    const bool diamondsOk = m_statusBar && m_statusBar->IfUpGoodsDiamond(diamonds);
    m_price.Show(coins, diamonds, coinsOk, diamondsOk);
}

// Keeps the upgrade base open below the top level and closed at it, with m_upgradeShown as the
// remembered state. Moving between two stations below the top changes nothing, so the base does
// not animate again.
void ChooseKitchen::FollowLevelWithBase(int level)
{
    // The first station sets the state directly, without the opening animation.
    if (m_firstShow) {
        m_firstShow = false;
        m_upgradeShown = level < kTopLevel;
        m_upBase->setVisible(m_upgradeShown);
        if (!m_upgradeShown)
            McAnimation::CreateExitWin(m_upBase, false);
        return;
    }
    if (level >= kTopLevel) {
        // Also when it was closed already: a second top-level station closes it again.
        m_upgradeShown = false;
        m_upBase->setVisible(true);
        McAnimation::CreateExitWin(m_upBase, false);
        return;
    }
    if (m_upgradeShown)
        return;
    m_upgradeShown = true;
    McAnimation::CreateInitOpacity(m_upBase);
    m_upBase->setVisible(true);
    McAnimation::CreateOpenWin(m_upBase, false);
}

// Tests everything before it takes anything: a shortage of either currency opens the matching shop
// and leaves the savings and the level as they were.
void ChooseKitchen::UpKitchenEndData()
{
    if (!m_stationShown || !m_statusBar) {
        engine::Log("map %d: no station shown, no upgrade", m_map);
        return;
    }
    const int level = SavedGoodsLevel(m_map, m_selected);
    if (level >= kTopLevel)
        return;
    const GoodsLevelRecord& step = GoodsLevelTable[size_t(m_selected)][size_t(level)];
    // Limited to 0 as in ShowPrices, so the amount taken is the amount shown.
    const int coins = std::max(0, step.UpMoney);
    const int diamonds = std::max(0, step.UpDiamond);
    // Coins first: with both short the player hears of the coins.
    if (!m_statusBar->IfUpGoodsMoney(coins)) {
        McAudio::playEffect(kShortSound);
        m_statusBar->GoShopLayer(nullptr, kShopCoins);
        return;
    }
    if (!m_statusBar->IfUpGoodsDiamond(diamonds)) {
        McAudio::playEffect(kShortSound);
        m_statusBar->GoShopLayer(nullptr, kShopDiamonds);
        return;
    }
    McAudio::playEffect(kUpgradeSound);
    {
        // Payment, experience and the new level are written within one batch. Its scope ends
        // before the redraw, which reads the new level.
        engine::SettingsStore::Batch batch;
        m_statusBar->UpdataGameMoney(-coins);
        m_statusBar->UpdataGameDiamond(-diamonds);
        m_statusBar->AddHeroUpLevelEep(std::max(0, step.UpExperice));
        GameControl::SetIntDataInfoValue(kLevelKey, level + 1, m_map, m_selected);
    }
    // The redraw has to precede the animation: it clears the board, which would remove the burst,
    // and it creates the picture that is to bounce. Going from level 2 to 3, it also closes the
    // upgrade base and fades in the badge.
    ChangeKitchenInfo(m_selected, true);
    PlayUpgradeAnimation(m_boardPicture);
    if (m_levelList)
        m_levelList->IfHaveGoodsUpLevel();
    // The raised level may exceed the limit of the current recommendation, so the badge is placed
    // anew.
    SetHotPostId();
}

void ChooseKitchen::PlayUpgradeAnimation(engine::Sprite* picture)
{
    engine::Node* burst = GameControl::ReturnStudioNode(kUpgradeStudio, kBoardPicture);
    if (burst) {
        burst->setName("UpgradeBurst");
        m_board->addChild(burst, 20);
        GameControl::StudioNodePlay(kUpgradeStudio, burst, false);
        // The burst removes itself after 50/60 of a second. Choosing another station sooner
        // removes it together with the board's other children.
        burst->runAction(
            engine::Sequence::create(engine::DelayTime::create(kUpgradeAnimTime), engine::RemoveSelf::create()));
    }
    // Grows to 1.25, dips to 0.9 and settles at 1.0, a third of a second in total.
    if (picture)
        picture->runAction(engine::Sequence::create(engine::ScaleTo::create(1.0f / 6, 1.25f),
                                                    engine::ScaleTo::create(1.0f / 12, 0.9f),
                                                    engine::ScaleTo::create(1.0f / 12, 1.0f)));
}

void ChooseKitchen::CreateExplainLayer()
{
    const std::string normal = Picture("but_explain_0.png");
    engine::Button* button = FrameSprite::CreateButton(normal, Picture("but_explain_1.png"), normal);
    button->setName("ExplainButton");
    button->setPosition(419, 47);
    button->addClickEventListener([this](engine::Ref* sender) { ButtonShowExplainLayer(sender); });
    m_board->addChild(button, 2);
}

void ChooseKitchen::ButtonShowExplainLayer(engine::Ref* /*sender*/)
{
    if (!m_statusBar)
        return;
    if (KitchenEventLayer* explain = KitchenEventLayer::create())
        m_statusBar->addChild(explain, kStatusPopupZ);
}

// Loads the table of recommended upgrades and creates the badge, on map 1 only. On other maps
// m_hotBadge stays null, which turns SetHotPostId into a no-op.
void ChooseKitchen::CreateHotUpFunc(engine::ScrollView* scroll)
{
    if (m_map != 1 || !scroll)
        return;
    CSVFile table(",");
    table.openFile(kHotListFile);
    for (int pass = 0; pass < kHotPasses; ++pass)
        for (int row = 0; row < kHotRows; ++row)
            m_hotList[size_t(pass)][size_t(row)] = {std::atoi(table.getData(row + 1, 1 + 2 * pass).c_str()),
                                                    std::atoi(table.getData(row + 1, 2 + 2 * pass).c_str())};
    m_hotBadge = FrameSprite::AddTo(scroll, "GameTeach/hot_bg.png", 10, {0, 0});
    m_hotBadge->setName("HotBadge");
    const char* wordPicture = GameControl::UsesChineseArt() ? "GameTeach/hot_txt_cn.png" : "GameTeach/hot_txt_en.png";
    engine::Sprite* word = FrameSprite::Create(wordPicture);
    word->setAnchorPoint(engine::Vec2(0, 0));
    m_hotBadge->addChild(word, 2);
    m_hotBadge->setVisible(false);
    SetHotPostId();
}

// Searches pass by pass and row by row, and the first entry that still applies gets the badge.
// Earlier passes therefore come before later ones, even for goods further down the list.
void ChooseKitchen::SetHotPostId()
{
    if (!m_hotBadge)
        return;
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    for (const auto& pass : m_hotList) {
        for (const auto& [limit, goods] : pass) {
            // -1 is an empty entry; a goods the grid does not show cannot carry the badge.
            if (goods < 0 || goods >= kGridMax || m_gridPlace[size_t(goods)] < 0 || !IsGoodsOpen(m_map, goods))
                continue;
            const int level =
                std::clamp(store->getInt(engine::StringFormat(kLevelKey, m_map, goods), 0), 0, kTopLevel);
            // The limit is the highest level at which the advice holds. An entry with limit 1 fits
            // levels 0 and 1; once the station is at level 2 the search moves on.
            if (level > limit)
                continue;
            const int p = m_gridPlace[size_t(goods)];
            // The badge sits 55 above the centre of its cell, since 95 - 40 = 55. For place 4 in a
            // height of 790 that is (224, 603).
            m_hotBadge->setPosition(float(p % 3) * kCellDx + 80, m_gridHeight - float(p / 3) * kCellDy - 40);
            m_hotBadge->setVisible(true);
            m_hotGoods = goods;
            return;
        }
    }
    // Reached when no entry applies, for instance when the listed stations are locked or have
    // passed their limits.
    m_hotBadge->setVisible(false);
    m_hotGoods = -1;
}

int ChooseKitchen::GridPlaceOf(int goods) const
{
    return goods >= 0 && goods < kGridMax ? m_gridPlace[size_t(goods)] : -1;
}

engine::Button* ChooseKitchen::GetCell(int goods) const
{
    return goods >= 0 && goods < kGridMax ? m_cells[size_t(goods)] : nullptr;
}

engine::Label* ChooseKitchen::GetCellLevel(int goods) const
{
    return goods >= 0 && goods < kGridMax ? m_cellLevels[size_t(goods)] : nullptr;
}

engine::Sprite* ChooseKitchen::GetMaxBadge(int goods) const
{
    return goods >= 0 && goods < kGridMax ? m_maxBadges[size_t(goods)] : nullptr;
}

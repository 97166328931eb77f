/*
 * Builds the window in which the player picks a level of a map, with tabs for the levels, the
 * kitchen and the decorations. One tab's content exists at a time: a switch removes the old
 * content from the board, builds the new one and then updates m_currentTab, the title and the
 * hints. Tapping an open level saves the scroll position and puts the loading curtain on the
 * status bar. Two hints on the levels tab tell the player that a kitchen or decoration upgrade is
 * affordable; they are worked out from the saved coins, diamonds and levels whenever
 * IfHaveGoodsUpLevel is called.
 */
#include "worldmap/ChooseLevelLayer.h"

#include <algorithm>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "common/TouchBlock.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/GameSigninLayer.h"
#include "home/HomeStatusBar.h"
#include "level/GamePeopleInfo.h"
#include "loading/SlimeLoading.h"
#include "worldmap/ChooseDecotate.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/SceneSelectLevel.h"

const engine::Vec2 ChooseLevelLayer::kPanelCentre(475, 215);

namespace {

constexpr const char* kFolder = "SceneHome/ChooseLevels/";
constexpr float kTabScale = 0.8f;
constexpr uint8_t kTabDim = 128;
constexpr float kTabTime = 0.1f;
constexpr int kTabSound = 2;
constexpr int kLevelSound = 10;
// Board children the decoration panel puts on the board itself.
constexpr int kDecorationBoardTags[] = {7, 16, 5};
const engine::Vec2 kStarPoints[] = {{35, 130}, {75.5f, 129}, {117, 130.5f}};
const engine::Vec2 kHintPoints[] = {{258, 52}, {385, 52}};
constexpr const char* kNightKey = "Game_Save_Scene_%d_Decotate_Day_Night";

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

} // namespace

// The layer is deleted when init fails and is otherwise autoreleased, so the caller must add it to
// a parent to keep it.
ChooseLevelLayer* ChooseLevelLayer::create(int map, int tab, bool flag, HomeStatusBar* statusBar)
{
    auto* layer = new ChooseLevelLayer();
    if (!layer->init(map, tab, flag, statusBar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Tabs appear with progress on map 1: level 0 gives none, level 1 the levels, levels 2 to 4 also
// the kitchen, and from level 5 the decorations too.
int ChooseLevelLayer::TabCountFor(int mapOneTopLevel)
{
    if (mapOneTopLevel <= 0)
        return 0;
    if (mapOneTopLevel == 1)
        return 1;
    return mapOneTopLevel <= 4 ? 2 : 3;
}

// Nothing saved means the top of the list. The clamp keeps a stored value from another range
// inside the scrollable part.
float ChooseLevelLayer::SavedScrollY(int map)
{
    const int y = GameControl::GetIntDataInfoValue(kScrollKey, int(kScrollTop), map);
    return std::clamp(float(y), kScrollTop, kScrollBottom);
}

// CreateChooseLevel uses the count to index the three star points, so a saved 5 has to become 3
// and a negative number 0.
int ChooseLevelLayer::SavedStars(int map, int level)
{
    return std::clamp(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 0, map, level), 0, 3);
}

// Rows count downwards from the top of the 1600 high content. Row 2, column 3 lies at x = 94 + 528
// = 622 and y = 1471 - 380 = 1091.
engine::Vec2 ChooseLevelLayer::LevelPoint(int row, int column)
{
    return engine::Vec2(94 + 176.0f * column, 1471 - 190.0f * row);
}

// The steps build on one another: the tab bar, the contents and the hints hang on the board,
// TabOptionInfo sets the scale of the tab buttons, and IfHaveGoodsUpLevel needs both the hints and
// the current tab.
bool ChooseLevelLayer::init(int map, int tab, bool /*flag*/, HomeStatusBar* statusBar)
{
    if (!ShadowLayer::init())
        return false;
    m_visibleSize = GetVisibleSize();
    m_map = map;
    m_statusBar = statusBar;
    // Progress on map 1 decides the tabs, whichever map this window shows.
    m_tabCount = TabCountFor(SceneSelectLevel::TopOpenLevel(1));
    // A tab that is not offered opens the levels instead.
    m_startTab = tab;
    // The levels are accepted even when there are no tab buttons, hence the minimum of 1. With two
    // tabs, a request for tab 2 falls back to the levels.
    if (tab < 0 || tab >= std::max(m_tabCount, 1)) {
        engine::Log("level list tab %d of %d tabs opens the levels", tab, m_tabCount);
        m_startTab = kTabLevels;
    }

    CreateBoard();
    CreateTabBar();
    TabOptionInfo(m_startTab);
    CreateHints();
    IfHaveGoodsUpLevel();
    TouchBlock::Install(this);
    return true;
}

void ChooseLevelLayer::CreateBoard()
{
    CreateShadowLayer(this);
    m_board = FrameSprite::Create(Picture("board_bg.png"));
    m_board->setName("LevelBoard");
    m_board->setPosition(m_visibleSize.width / 2, 360);
    addChild(m_board, 1);
    McAnimation::CreateOpenWin(m_board, true);
    FrameSprite::AddTo(m_board, Picture("board_t.png"), 100, {474, 408});

    m_closeButton = FrameSprite::CreateButton(Picture("Close_1.png"), Picture("Close_2.png"));
    m_closeButton->setName("CloseButton");
    m_closeButton->setPosition(912, 453);
    m_closeButton->addClickEventListener([this](engine::Ref*) { ClearLayerButton(); });
    // One above the frame picture at z 100, so the button is drawn over it.
    m_board->addChild(m_closeButton, 101);

    m_titleSprite = FrameSprite::AddTo(
        m_board, engine::StringFormat("SceneHome/ChooseLevels/Name_level_%d.png", m_map), 2, {475, 448});
    m_titleSprite->setName("Title");
}

void ChooseLevelLayer::CreateTabBar()
{
    engine::Sprite* bar = FrameSprite::AddTo(m_board, Picture("board_d.png"), 100, {470, 26});
    // The bar lies over the list's lowest row: a tap on it, on a disabled tab
    // too, must not start a level hidden beneath.
    engine::Widget* cover = engine::Widget::create();
    cover->setAnchorPoint(engine::Vec2(0, 0));
    cover->setContentSize(bar->getContentSize());
    cover->setTouchEnabled(true);
    bar->addChild(cover, 0);
    for (int i = 0; i < m_tabCount; ++i) {
        const std::string picture = engine::StringFormat("SceneHome/ChooseLevels/logo_%d.png", i);
        engine::Button* button = FrameSprite::CreateButton(picture, picture, picture);
        button->setName(engine::StringFormat("Tab%d", i));
        // TabOptionButton takes the tab index from this tag.
        button->setTag(i);
        button->setPosition(110 + 107.0f * i, 45);
        button->addTouchEventListener([this, button](engine::Ref*, TouchType type) { TabOptionButton(button, type); });
        bar->addChild(button, 2);
        m_tabButtons[size_t(i)] = button;
    }
}

// Creates both hints hidden, the kitchen's at index 0 and the decorations' at index 1. ShowHint
// and IfHaveGoodsUpLevel rely on these indices.
void ChooseLevelLayer::CreateHints()
{
    const std::string text = GameControl::UsesChineseArt() ? "GameTeach/hint_text_1.png" : "GameTeach/hint_text_0.png";
    for (size_t i = 0; i < m_upgradeHints.size(); ++i) {
        engine::Sprite* hint = FrameSprite::AddTo(m_board, "GameTeach/hint_bg.png", 101, kHintPoints[i]);
        hint->setName(i == 0 ? "KitchenHint" : "DecorationHint");
        hint->setVisible(false);
        FrameSprite::AddTo(hint, text, -1, {50, 45});
        m_upgradeHints[i] = hint;
        m_hintShown[i] = false;
    }
}

// Returning true claims the touch for this layer; the empty handlers below then let it pass
// without effect.
bool ChooseLevelLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void ChooseLevelLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ChooseLevelLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

// Sets the first tab without sound or animation. Nothing has to be removed yet, which is the
// difference from TabOptionGoLayer.
void ChooseLevelLayer::TabOptionInfo(int tab)
{
    for (int i = 0; i < m_tabCount; ++i) {
        engine::Button* button = m_tabButtons[size_t(i)];
        if (i == tab) {
            button->setScale(1.0f);
        } else {
            button->setScale(kTabScale);
            button->setOpacity(kTabDim);
        }
    }
    BuildTab(tab);
    SetLayerName(tab);
    m_currentTab = tab;
}

// The button grows as soon as it is pressed and shrinks again if the touch is cancelled. The
// switch itself waits for the end of the tap.
void ChooseLevelLayer::TabOptionButton(engine::Button* button, TouchType type)
{
    switch (type) {
    case TouchType::BEGAN:
        button->runAction(engine::ScaleTo::create(kTabTime, 1.0f));
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        button->runAction(engine::ScaleTo::create(kTabTime, kTabScale));
        return;
    case TouchType::ENDED:
        break;
    }
    button->runAction(engine::ScaleTo::create(kTabTime, 1.0f));
    TabOptionGoId(button->getTag());
}

// Entry for a switch by tab index, used by the tab buttons. An index outside the known tabs is
// logged and leaves the current content in place.
void ChooseLevelLayer::TabOptionGoId(int tab)
{
    if (tab < 0 || tab >= kTabMax) {
        engine::Log("no level list tab %d", tab);
        return;
    }
    TabOptionGoLayer(tab);
    SetLayerName(tab);
}

// Replaces the content of the board. The buttons are adjusted first, then the old content goes,
// then the new one is built.
void ChooseLevelLayer::TabOptionGoLayer(int tab)
{
    McAudio::playEffect(kTabSound);
    for (int i = 0; i < m_tabCount; ++i) {
        engine::Button* button = m_tabButtons[size_t(i)];
        if (i == tab) {
            button->runAction(engine::FadeIn::create(kTabTime));
            // The open tab cannot be tapped again, which would rebuild its content for nothing.
            // The other branch enables the tab that was left.
            button->setEnabled(false);
        } else {
            button->runAction(engine::Spawn::create(engine::ScaleTo::create(kTabTime, kTabScale),
                                                    engine::FadeTo::create(kTabTime, kTabDim)));
            button->setEnabled(true);
        }
    }
    // Remembered before m_currentTab changes, because leaving the decorations needs extra
    // cleaning: that panel also puts children on the board, which do not vanish with the panel.
    const int left = m_currentTab;
    RemoveContent();
    if (left == kTabDecorations)
        for (int tag : kDecorationBoardTags)
            m_board->removeChildByTag(tag);
    BuildTab(tab);
    m_currentTab = tab;
    // Must follow the assignment above, since the hints depend on the current tab.
    IfHaveGoodsUpLevel();
}

// Removes whatever content exists and forgets every pointer into it. The press marker and the
// level buttons are children of the level scroll view and go with it, so their pointers must be
// cleared too.
void ChooseLevelLayer::RemoveContent()
{
    if (m_levelScroll)
        m_levelScroll->removeFromParent();
    if (m_kitchenPanel)
        m_kitchenPanel->removeFromParent();
    if (m_decorationPanel)
        m_decorationPanel->removeFromParent();
    m_levelScroll = nullptr;
    m_kitchenPanel = nullptr;
    m_decorationPanel = nullptr;
    m_pressMarker = nullptr;
    m_levelButtons.fill(nullptr);
}

void ChooseLevelLayer::BuildTab(int tab)
{
    switch (tab) {
    case kTabLevels:
        CreateChooseLevel();
        break;
    case kTabKitchen:
        CreateKitchenLayer();
        break;
    case kTabDecorations:
        CreateDecorationLayer();
        break;
    default:
        break;
    }
}

void ChooseLevelLayer::SetLayerName(int tab)
{
    std::string title;
    switch (tab) {
    case kTabLevels:
        title = engine::StringFormat("SceneHome/ChooseLevels/Name_level_%d.png", m_map);
        break;
    case kTabKitchen:
        title = Picture(GameControl::UsesChineseArt() ? "Name_kitchen_cn.png" : "Name_kitchen.png");
        break;
    case kTabDecorations:
        title = Picture(GameControl::UsesChineseArt() ? "Name_decoration_cn.png" : "Name_decoration.png");
        break;
    default:
        return;
    }
    // Changes the picture of the existing sprite, so the title keeps its place on the board.
    FrameSprite::Change(m_titleSprite, title);
}

// The panel receives this layer so that it can call IfHaveGoodsUpLevel after an upgrade. If it
// cannot be created, the tab stays empty and the pointer null.
void ChooseLevelLayer::CreateKitchenLayer()
{
    m_kitchenPanel = ChooseKitchen::create(m_map, m_statusBar, this);
    if (m_kitchenPanel)
        m_board->addChild(m_kitchenPanel, 2);
}

void ChooseLevelLayer::CreateDecorationLayer()
{
    // This panel also receives the board, where it places children of its own;
    // kDecorationBoardTags lists their tags.
    m_decorationPanel = ChooseDecotate::create(m_board, m_map, m_statusBar, this);
    if (m_decorationPanel)
        m_board->addChild(m_decorationPanel, 2);
}

// Builds a button for each level of the map, locked ones included, and restores the saved scroll
// position. Open levels get a number and a listener; locked ones show another picture and do not
// react to taps.
void ChooseLevelLayer::CreateChooseLevel()
{
    m_levelScroll = engine::ScrollView::create();
    m_levelScroll->setName("LevelScroll");
    m_levelScroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    m_levelScroll->setTouchEnabled(true);
    m_levelScroll->setBounceEnabled(true);
    m_levelScroll->setInertiaScrollEnabled(true);
    m_levelScroll->setScrollBarEnabled(false);
    // The view shows 400 of the 1600 units of height, so the list can travel 1200.
    m_levelScroll->setContentSize(engine::Size(900, 400));
    m_levelScroll->setInnerContainerSize(engine::Size(900, 1600));
    m_levelScroll->setPosition(25, 0);
    m_board->addChild(m_levelScroll, 2);

    m_pressMarker = FrameSprite::Create(Picture("level_c.png"));
    m_pressMarker->setName("PressMarker");
    m_pressMarker->setVisible(false);
    m_levelScroll->addChild(m_pressMarker, 3);

    const int top = SceneSelectLevel::TopOpenLevel(m_map);
    const std::string open = Picture("level_bg.png");
    const std::string locked = Picture(GameControl::UsesChineseArt() ? "level_u_cn.png" : "level_u.png");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Levels count from 1, row by row: the first row starts at 1 and the second at
            // kColumns + 1. LevelButton repeats this formula, so both have to change together.
            const int level = kColumns * r + c + 1;
            const bool isOpen = level <= top;
            engine::Button* button = isOpen ? FrameSprite::CreateButton(open, open, open)
                                            : FrameSprite::CreateButton(locked, locked, open);
            button->setName(engine::StringFormat("Level%d", level));
            button->setPosition(LevelPoint(r, c));
            m_levelScroll->addChild(button, 2);
            m_levelButtons[size_t(level - 1)] = button;

            FrameSprite::AddTo(button, Picture("star_bg.png"), 2, {76, 130});
            // Read for locked levels too, so stars already saved stay visible on them.
            const int stars = SavedStars(m_map, level);
            for (int j = 0; j < stars; ++j)
                FrameSprite::AddTo(button, Picture("star_level.png"), 3, kStarPoints[j])->setName("Star");
            if (!isOpen)
                continue;
            // The glyph picture starts at '/', one character before '0'.
            engine::Label* number = engine::Label::createWithCharMap("NumBer/Kitchen_Unlevel.png", 46, 50, '/');
            number->setName("Number");
            number->setString(std::to_string(level));
            number->setAdditionalKerning(-8);
            number->setPosition(76, 63);
            button->addChild(number, 3);
            button->addTouchEventListener(
                [this, r, c, button](engine::Ref*, TouchType type) { LevelButton(r, c, button, type); });
        }
    }
    // Comes after the inner size is set, because the position refers to that size.
    m_levelScroll->setInnerContainerPosition(engine::Vec2(0, SavedScrollY(m_map)));
}

// Shows the marker under the pressed level and starts the level when the tap ends on it.
void ChooseLevelLayer::LevelButton(int row, int column, engine::Button* button, TouchType type)
{
    switch (type) {
    case TouchType::BEGAN:
        m_pressMarker->setPosition(LevelPoint(row, column));
        m_pressMarker->setVisible(true);
        return;
    case TouchType::MOVED:
        // The marker disappears while the finger is off the button and returns when it slides
        // back.
        m_pressMarker->setVisible(GameControl::IfRectTouch(button, button->getTouchMovePosition()));
        return;
    case TouchType::CANCELED:
        m_pressMarker->setVisible(false);
        return;
    case TouchType::ENDED:
        break;
    }
    m_pressMarker->setVisible(false);
    McAudio::playEffect(kLevelSound);
    // The list can bounce past its ends, so the position is limited before it is saved. The next
    // opening of this map's list reads it through SavedScrollY.
    const float y = std::clamp(m_levelScroll->getInnerContainerPosition().y, kScrollTop, kScrollBottom);
    GameControl::SetIntDataInfoValue(kScrollKey, int(y), m_map);
    GameControl::PauseNodeFunc(this);
    if (m_statusBar)
        m_statusBar->addChild(SlimeLoading::create(4, m_map, kColumns * row + column + 1), kCurtainZ);
    // A second tap on this level would add a second curtain.
    button->setEnabled(false);
}

void ChooseLevelLayer::ClearLayerButton()
{
    // One close: a second tap during the closing would offer a second sign-in.
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_board, this, true);
    DeleteShadowLayer();
    // The sign-in window goes to the status bar's parent, so it does not depend on this layer,
    // which is closing. It is skipped when the bar has no parent or the window cannot be created.
    if (m_statusBar && m_statusBar->getParent())
        if (GameSigninLayer* signin = GameSigninLayer::create(m_statusBar))
            m_statusBar->getParent()->addChild(signin, kPopupZ);
}

// Called after the window is built, after a tab switch and by the kitchen panel after an upgrade.
// Away from the levels tab both hints are off, and the && then spares the reading of the tables.
void ChooseLevelLayer::IfHaveGoodsUpLevel()
{
    const int coins = Store().getInt(HomeStatusBar::kCoinKey, 0);
    const int diamonds = Store().getInt(HomeStatusBar::kDiamondKey, 0);
    const bool onLevels = m_currentTab == kTabLevels;
    ShowHint(0, onLevels && KitchenUpgradeAffordable(coins, diamonds));
    // The decorations are considered only once their tab is offered, that is, with the full number
    // of tabs.
    ShowHint(1, onLevels && m_tabCount == kTabMax && DecorationUpgradeAffordable(coins, diamonds));
}

// Looks for one open station below the top level whose next step both currencies cover, and stops
// at the first. With 350 coins and 1 diamond, a step of 300 coins and 2 diamonds does not count.
bool ChooseLevelLayer::KitchenUpgradeAffordable(int coins, int diamonds)
{
    ReadKitchenData(m_map);
    const int count = std::min(GoodsCountByMap(m_map), int(kGoodsMax));
    for (int j = 0; j < count; ++j) {
        const int g = GoodsOrder[size_t(j)];
        // The order table comes from data, so its entries are checked before they index the level
        // table.
        if (g < 0 || g >= kGoodsMax || !IsGoodsOpen(m_map, g))
            continue;
        const int level = SavedGoodsLevel(m_map, g);
        const GoodsLevelRecord& step = GoodsLevelTable[size_t(g)][size_t(level)];
        // Levels 0 to 2 have a next step; level 3 is the top, so its record does not count as an
        // offer.
        if (level <= 2 && coins >= step.UpMoney && diamonds >= step.UpDiamond)
            return true;
    }
    return false;
}

// Day and night decorations have separate tables and saved levels, so the map's saved setting
// decides which set is examined.
bool ChooseLevelLayer::DecorationUpgradeAffordable(int coins, int diamonds)
{
    const bool night = Store().getBool(engine::StringFormat(kNightKey, m_map), false);
    ReadDecotateData(m_map, night);
    const int count = std::min(DecorateCountByMap(m_map), int(kDecorateMax));
    for (int d = 0; d < count; ++d) {
        // A negative saved level is counted as 0, because the level is used as an index on the
        // next line.
        const int level = std::max(0, GamePeopleInfo::SavedDecorationLevel(m_map, d, night));
        // The pair holds the coins first and the diamonds second.
        const auto& price = DecorateUpCostTable[size_t(d)][size_t(level)];
        if (level <= 2 && coins >= price.first && diamonds >= price.second)
            return true;
    }
    return false;
}

// Animates on a change only, so repeated calls with the same result leave the hint alone. The
// wanted state is kept in m_hintShown, because a hint that is closing may still be visible.
void ChooseLevelLayer::ShowHint(int index, bool show)
{
    engine::Sprite* hint = m_upgradeHints[size_t(index)];
    if (!hint || m_hintShown[size_t(index)] == show)
        return;
    m_hintShown[size_t(index)] = show;
    // A change can arrive during the previous animation; stopping it keeps an opening and a
    // closing from running together.
    hint->stopAllActions();
    if (show) {
        McAnimation::CreateInitOpacity(hint);
        hint->setVisible(true);
        McAnimation::CreateOpenWin(hint, false);
    } else {
        McAnimation::CreateExitWin(hint, false);
    }
}

engine::Button* ChooseLevelLayer::GetTabButton(int tab) const
{
    return tab >= 0 && tab < kTabMax ? m_tabButtons[size_t(tab)] : nullptr;
}

engine::Button* ChooseLevelLayer::GetLevelButton(int level) const
{
    // Levels start at 1 and the array at 0. Null is also returned while another tab is open, since
    // RemoveContent clears the array.
    return level >= 1 && level <= kLevelCount ? m_levelButtons[size_t(level - 1)] : nullptr;
}

engine::Sprite* ChooseLevelLayer::GetUpgradeHint(int index) const
{
    return index >= 0 && index < 2 ? m_upgradeHints[size_t(index)] : nullptr;
}

bool ChooseLevelLayer::IsHintShown(int index) const
{
    // An index outside the two hints counts as not shown.
    return index >= 0 && index < 2 && m_hintShown[size_t(index)];
}

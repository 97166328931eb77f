#pragma once

#include <array>

#include "common/ShadowLayer.h"
#include "data/DataReadGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Event;
class ScrollView;
class Sprite;
class Touch;
}

class ChooseDecotate;
class ChooseKitchen;
class HomeStatusBar;

// The board over the world map for one map: its 40 levels with stars and
// locks in a scroll list whose place is kept, a level start through the
// level curtain, and up to three tabs (levels, kitchen, decorations) with the
// hints that an upgrade is affordable. Closing it offers the daily sign-in.
class ChooseLevelLayer : public ShadowLayer, public DataReadGame
{
public:
    enum { kTabLevels = 0, kTabKitchen = 1, kTabDecorations = 2, kTabMax = 3 };
    static constexpr int kLevelCount = 40;
    static constexpr int kColumns = 5;
    static constexpr int kRows = kLevelCount / kColumns;
    // The list's inner container runs from its top rows (-1200) to its bottom (0).
    static constexpr float kScrollTop = -1200;
    static constexpr float kScrollBottom = 0;
    static constexpr const char* kScrollKey = "Game_Scene%d_Choose_level_Scrollview_Y";
    static constexpr int kPopupZ = 200;
    static constexpr int kCurtainZ = 999;
    // Where the kitchen and decoration panels show their content on the board.
    static const engine::Vec2 kPanelCentre;

    // tab 0 levels, 1 kitchen, 2 decorations; flag has no effect.
    static ChooseLevelLayer* create(int map, int tab, bool flag, HomeStatusBar* statusBar);
    using ShadowLayer::init;
    virtual bool init(int map, int tab, bool flag, HomeStatusBar* statusBar);

    // Claims every touch: nothing under the board reacts.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // As a tap on the tab's button.
    void TabOptionGoId(int tab);
    // Recomputes the two upgrade hints; the panels call it after an upgrade.
    void IfHaveGoodsUpLevel();
    void CreateKitchenLayer();
    void CreateDecorationLayer();

    // Tabs offered for map 1's top open level: none, levels, + kitchen (2 to 4), + decorations (from 5).
    static int TabCountFor(int mapOneTopLevel);
    // The saved place of a map's list, clamped to the list.
    static float SavedScrollY(int map);
    // Best stars of a level, 0 to 3.
    static int SavedStars(int map, int level);
    // The point of a level's button in the list (row 0 the top).
    static engine::Vec2 LevelPoint(int row, int column);

    int GetMap() const { return m_map; }
    int GetTabCount() const { return m_tabCount; }
    int GetCurrentTab() const { return m_currentTab; }
    engine::Sprite* GetBoard() const { return m_board; }
    engine::Sprite* GetTitle() const { return m_titleSprite; }
    engine::Sprite* GetPressMarker() const { return m_pressMarker; }
    engine::Button* GetTabButton(int tab) const;
    engine::Button* GetCloseButton() const { return m_closeButton; }
    engine::ScrollView* GetLevelScroll() const { return m_levelScroll; }
    ChooseKitchen* GetKitchenPanel() const { return m_kitchenPanel; }
    ChooseDecotate* GetDecorationPanel() const { return m_decorationPanel; }
    // The button of level 1 to 40 while the levels tab shows.
    engine::Button* GetLevelButton(int level) const;
    engine::Sprite* GetUpgradeHint(int index) const;
    bool IsHintShown(int index) const;

protected:
    ChooseLevelLayer() = default;

private:
    using TouchType = engine::Widget::TouchEventType;

    void CreateBoard();
    void CreateTabBar();
    void CreateHints();
    void TabOptionInfo(int tab);
    void TabOptionButton(engine::Button* button, TouchType type);
    void TabOptionGoLayer(int tab);
    void SetLayerName(int tab);
    void BuildTab(int tab);
    void RemoveContent();
    void CreateChooseLevel();
    void LevelButton(int row, int column, engine::Button* button, TouchType type);
    void ClearLayerButton();
    bool KitchenUpgradeAffordable(int coins, int diamonds);
    bool DecorationUpgradeAffordable(int coins, int diamonds);
    void ShowHint(int index, bool show);

    engine::Size m_visibleSize;
    int m_tabCount = 0;
    int m_map = 1;
    int m_currentTab = kTabLevels;
    int m_startTab = kTabLevels;
    engine::Sprite* m_board = nullptr;
    engine::Sprite* m_pressMarker = nullptr;
    engine::Sprite* m_titleSprite = nullptr;
    std::array<engine::Button*, kTabMax> m_tabButtons{};
    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    engine::ScrollView* m_levelScroll = nullptr;
    ChooseKitchen* m_kitchenPanel = nullptr;
    ChooseDecotate* m_decorationPanel = nullptr;
    std::array<engine::Sprite*, 2> m_upgradeHints{};
    std::array<bool, 2> m_hintShown{};
    engine::Button* m_closeButton = nullptr;
    std::array<engine::Button*, kLevelCount> m_levelButtons{};
};

#pragma once

#include <array>
#include <utility>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Widget.h"
#include "worldmap/UpgradePrice.h"

namespace engine {
class Button;
class Label;
class Node;
class Ref;
class ScrollView;
class Sprite;
}

class ChooseLevelLayer;
class HomeStatusBar;

// The kitchen tab of the level list: the map's stations as a grid in unlock
// order, a board with the selected station's level and values (now and after
// the next upgrade), and the upgrade button with its coin and diamond price.
// An upgrade pays, hands its experience to the hero and raises the station's
// saved level, which every later level of the map cooks with. On map 1 a
// "hot" badge marks the upgrade a designer table recommends, and the kitchen
// tutorial opens over the panel while it is pending.
class ChooseKitchen : public engine::Layer, public DataReadGame
{
public:
    static constexpr int kGridMax = 30;   // goods indices a grid can place
    static constexpr int kShownValues = 5;
    static constexpr int kTopLevel = 3;
    static constexpr int kTeachId = 10;
    static constexpr const char* kFolder = "SceneHome/ChooseLevels/KitchenS/";
    static constexpr const char* kHotListFile = "Data/Level_1_House/Kitchen_1_UpGoods.csv";
    static constexpr const char* kUpgradeStudio = "GameAct/SelectLevel_Act/KitchenUpGoodsAct.csb";
    static constexpr const char* kPriceFont = "NumBer/Kitchen_Price.png";
    static constexpr const char* kCellLevelFont = "NumBer/lv_num.png";
    static constexpr const char* kNextValueFont = "NumBer/Kitchen_AddInfo.png";
    // The shop requests of a shortage.
    enum { kShopCoins = 0, kShopDiamonds = 1 };

    // The station picture of a map's goods, on the grid, the board and the unlock show.
    static std::string GoodsPicture(int map, int goods);
    // The grid's cell count, rows and inner height of a map; 0 outside 1 to 6.
    static int GridCount(int map);
    static float GridHeight(int map);
    // The centre of grid place p in the scroll view's content.
    static engine::Vec2 CellPoint(int place, float gridHeight);
    // The column of the station values shown at position i (0 GamePrice ... 4 Skill).
    static int ShownValue(const GoodsLevelRecord& record, int position);

    static ChooseKitchen* create(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);
    using engine::Layer::init;
    virtual bool init(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);

    void CreateKitchenLayer();
    void CreateKitchenInit();
    // Shows a station on the board; afterUpgrade lets a new top level's badge fade in.
    void ChangeKitchenInfo(int goods, bool afterUpgrade);
    // Upgrades the shown station, paid through the status bar.
    void UpKitchenEndData();
    void CreateExplainLayer();
    void ButtonShowExplainLayer(engine::Ref* sender);
    void CreateHotUpFunc(engine::ScrollView* scroll);
    // Moves the hot badge to the first recommended upgrade still open to the player.
    void SetHotPostId();
    // Selects a station as a tap on its cell does.
    void ChooseKitchenGoodsId(int goods, int row, int column);

    int GetMap() const { return m_map; }
    int GetSelectedGoods() const { return m_selected; }
    bool IsStationShown() const { return m_stationShown; }
    bool IsUpgradeShown() const { return m_upgradeShown; }
    // The grid place of a goods, -1 when it has none.
    int GridPlaceOf(int goods) const;
    float GetGridHeight() const { return m_gridHeight; }
    engine::ScrollView* GetScroll() const { return m_scroll; }
    engine::Sprite* GetSelectFrame() const { return m_selectFrame; }
    engine::Sprite* GetBoard() const { return m_board; }
    engine::Sprite* GetUpgradeBase() const { return m_upBase; }
    engine::Button* GetUpgradeButton() const { return m_upButton; }
    engine::Node* GetPriceNode() const { return m_price.node; }
    engine::Label* GetCoinPrice() const { return m_price.coinLabel; }
    engine::Label* GetDiamondPrice() const { return m_price.diamondLabel; }
    engine::Sprite* GetCoinIcon() const { return m_price.coinIcon; }
    engine::Sprite* GetDiamondIcon() const { return m_price.diamondIcon; }
    // The cell's button of a goods (null when locked or not in the grid).
    engine::Button* GetCell(int goods) const;
    engine::Label* GetCellLevel(int goods) const;
    engine::Sprite* GetMaxBadge(int goods) const;
    engine::Sprite* GetHotBadge() const { return m_hotBadge; }
    // The goods the hot badge points at, -1 when hidden.
    int GetHotGoods() const { return m_hotGoods; }

protected:
    ChooseKitchen() = default;

private:
    using TouchType = engine::Widget::TouchEventType;
    static constexpr int kHotPasses = 3;
    static constexpr int kHotRows = 13;

    void CreateGrid();
    void CreateCell(int place, int goods, int topLevel);
    void GoodsInfoButton(engine::Button* button, TouchType type, int row, int column);
    void UpKitchenButton(engine::Button* button, TouchType type, engine::Node* priceNode);
    void ShowValues(int goods, int level);
    void ShowPrices(int goods, int level);
    void FollowLevelWithBase(int level);
    void PlayUpgradeAnimation(engine::Sprite* picture);

    int m_map = 1;
    int m_selected = 0;
    bool m_stationShown = false;   // a station is on the board: the upgrade has something to raise
    bool m_firstShow = true;
    bool m_upgradeShown = false;
    float m_gridHeight = 0;
    HomeStatusBar* m_statusBar = nullptr;       // borrowed: the home map's bar
    ChooseLevelLayer* m_levelList = nullptr;    // borrowed: the list we lie in
    std::array<int, kGridMax> m_gridPlace{};
    std::array<engine::Button*, kGridMax> m_cells{};
    std::array<engine::Label*, kGridMax> m_cellLevels{};
    std::array<engine::Sprite*, kGridMax> m_maxBadges{};
    engine::ScrollView* m_scroll = nullptr;
    engine::Sprite* m_selectFrame = nullptr;
    engine::Sprite* m_board = nullptr;
    engine::Sprite* m_boardPicture = nullptr;
    engine::Sprite* m_upBase = nullptr;
    engine::Button* m_upButton = nullptr;
    UpgradePrice m_price;
    // (level limit, goods) of rows 1 to 13, pass by pass.
    std::array<std::array<std::pair<int, int>, kHotRows>, kHotPasses> m_hotList{};
    engine::Sprite* m_hotBadge = nullptr;
    int m_hotGoods = -1;
};

#pragma once

#include <array>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Widget.h"
#include "worldmap/UpgradePrice.h"

namespace engine {
class Button;
class Event;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
class Touch;
}

class ChooseLevelLayer;
class DecotateTeachLayer;
class HomeStatusBar;
struct DecorationBoardLook;
struct DecorationSlotLook;

// The decorations tab of a map's level list: the map's restaurant as a board
// of decorations to tap, an info window with the four bonuses all of the
// map's decorations give together, and an upgrade window with the price of
// the selected decoration's next level. Levels 0 to 3 live in the settings
// store, where level play reads them. Map 6 has a day set and a night set,
// changed by a toggle once its level 10 is cleared; map 7 shows no board.
// The info window, the upgrade window and the toggle lie on the level list's
// window (tags 7, 16, 5), which removes them with the tab.
class ChooseDecotate : public engine::Layer, public DataReadGame
{
public:
    static constexpr int kSlotMax = 10;
    static constexpr int kBonusCount = 4;
    static constexpr int kInfoTag = 7;
    static constexpr int kUpgradeTag = 16;
    static constexpr int kToggleTag = 5;
    static constexpr int kTeachZ = 151;
    static constexpr int kTouchZ = 150;
    static constexpr int kBadgeZ = 200;
    static constexpr uint8_t kUnboughtOpacity = 125;
    static constexpr const char* kDayKey = "Game_Big%d_Decotate_ID_%d_Level";
    static constexpr const char* kNightKey = "Game_Big%d_Decotate_Night_ID_%d_Level";
    static constexpr const char* kShowNightKey = "Game_Save_Scene_%d_Decotate_Day_Night";
    // The map whose night set the toggle shows, and the level it needs cleared.
    static constexpr int kNightMap = 6;
    static constexpr int kNightFromLevel = 11;
    enum { kTeachDecorate = 11, kTeachNight = 26 };

    using Bonuses = std::array<int, kBonusCount>;
    using TouchType = engine::Widget::TouchEventType;

    static ChooseDecotate* create(engine::Sprite* window, int map, HomeStatusBar* statusBar,
                                  ChooseLevelLayer* levelList);
    using engine::Layer::init;
    virtual bool init(engine::Sprite* window, int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);
    // A tutorial of ours goes with us.
    void onExit() override;

    void CreateDecorationDayNight();
    void CreateSceneDecotateID();
    void CreateDecorationInfo();
    void CreateBuyUpButton();
    void CreateDecorationHouse();
    void CreateDecorationForest();
    void CreateDecorationOcean();
    void CreateDecorationSnowfield();
    void CreateDecorationVortex();
    void CreateDecorationCity();
    // Rebuilds the city board for the set shown, with the other set's bought
    // pieces that show through.
    void TabDayNightGoods();
    // The moving pieces of a bought vortex decoration (slots 0, 1 and 6).
    void VortexShowGoods(int slot);
    void VortexDecorateXiaoyu(engine::Sprite* fish, int index);
    void VortexDecoratePop(engine::Node* bubble, int index);
    void VortexDecorateDayu(engine::Node* fish, int index);

    // Selects a slot and opens the windows.
    void ShowDecorationPost(int slot);
    // Buys the selected slot's next level, or tells what is missing.
    void UpGoodsEndData();
    void UpPropData();
    void UpGoodsPrice();
    // The four numbers count from one set of values to another in 0.5 s.
    void ChangeNowNumShow(const Bonuses& from, const Bonuses& to);
    void ClearInfoLayerButton(engine::Ref* sender);
    void UpDecorationButton(engine::Ref* sender, TouchType type, engine::Node* priceNode);
    void touchDispatcher();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void InitDecotateData();

    // The toggle drawn above everything at 0 (the night tutorial's dimming), or back.
    void SetDayNightRaised(bool raised);

    // A bar's percentage: 0 when the map's bonus has no total.
    static float BarPercent(int value, int total);
    // The map's bonus sums at the saved levels of the set shown.
    Bonuses BonusSums() const;
    // A slot's rows 0 to level summed; nothing for a negative level.
    Bonuses SlotBonuses(int slot, int level) const;
    // The saved level of a slot of the set shown, 0 to 3 (a damaged one is bounded).
    int SlotLevel(int slot) const;

    int GetMap() const { return m_map; }
    int SlotCount() const { return m_slotCount; }
    bool IsNight() const { return m_night; }
    bool IsToggleEnabled() const { return m_toggleEnabled; }
    const char* GetLevelKey() const { return m_levelKey; }
    int GetSelectedSlot() const { return m_selected; }
    int GetFailCount() const { return m_failCount; }
    bool AreNumbersShown() const { return m_numbersShown; }
    bool IsInfoShown() const { return m_infoShown; }
    bool IsUpgradeShown() const { return m_upgradeShown; }
    engine::Sprite* GetSlotPicture(int slot) const;
    engine::Sprite* GetSlotBadge(int slot) const;
    engine::Sprite* GetSlotPip(int slot, int pip) const;   // pip 1 to 3
    engine::Sprite* GetSlotTouch(int slot) const;
    engine::Sprite* GetBoardBackground() const { return m_background; }
    engine::Sprite* GetInfoWindow() const { return m_infoWindow; }
    engine::Label* GetBonusNumber(int bonus) const;
    engine::ProgressTimer* GetBonusBar(int bonus) const;
    engine::ProgressTimer* GetPreviewBar(int bonus) const;
    engine::Sprite* GetUpgradeBase() const { return m_upgradeBase; }
    engine::Button* GetUpgradeButton() const { return m_upgradeButton; }
    engine::Node* GetPriceNode() const { return m_price.node; }
    engine::Label* GetCoinPrice() const { return m_price.coinLabel; }
    engine::Label* GetDiamondPrice() const { return m_price.diamondLabel; }
    engine::Sprite* GetCoinIcon() const { return m_price.coinIcon; }
    engine::Sprite* GetDiamondIcon() const { return m_price.diamondIcon; }
    engine::Label* GetFreeLabel() const { return m_freeLabel; }
    engine::Sprite* GetDayNightToggle() const { return m_toggle; }
    DecotateTeachLayer* GetTeach() const { return m_teach; }

protected:
    ChooseDecotate() = default;
    ~ChooseDecotate() override;

private:
    engine::Sprite* CreateBoard(const DecorationBoardLook& board);
    void CreateSlot(int slot, const DecorationSlotLook& look, int level);
    void CreateSlots(const DecorationSlotLook* looks, size_t count);
    void ShowPips(int slot, int level);
    void ShowBars(const Bonuses& sums, const Bonuses& own, const Bonuses& next);
    void CountFailure(int kind);
    void ChangeDayNight();
    void StartTeach(int teachId);
    const DecorationSlotLook* SlotLooks() const;
    bool NightPattern() const { return m_map == kNightMap && m_night; }

    engine::Sprite* m_window = nullptr;         // borrowed: the list's board
    int m_map = 1;
    HomeStatusBar* m_statusBar = nullptr;       // borrowed: the home map's bar
    ChooseLevelLayer* m_levelList = nullptr;    // borrowed: the list we lie in
    bool m_night = false;
    bool m_toggleEnabled = false;
    const char* m_levelKey = kDayKey;
    int m_slotCount = 0;
    int m_selected = 0;
    int m_failCount = 0;
    bool m_numbersShown = false;
    bool m_infoShown = false;
    bool m_upgradeShown = false;
    std::array<bool, kSlotMax> m_armed{};

    // Per slot, on the board background (pictures, badges, pips) or on us (touch areas).
    std::array<engine::Sprite*, kSlotMax> m_slotPictures{};
    std::array<engine::Sprite*, kSlotMax> m_slotBadges{};
    std::array<std::array<engine::Sprite*, 3>, kSlotMax> m_slotPips{};
    std::array<engine::Sprite*, kSlotMax> m_slotTouches{};
    engine::Sprite* m_background = nullptr;

    // On the list's window.
    engine::Sprite* m_infoWindow = nullptr;
    std::array<engine::Label*, kBonusCount> m_bonusNumbers{};
    std::array<engine::ProgressTimer*, kBonusCount> m_bonusBars{};
    std::array<engine::ProgressTimer*, kBonusCount> m_previewBars{};
    engine::Sprite* m_upgradeBase = nullptr;
    engine::Button* m_upgradeButton = nullptr;
    UpgradePrice m_price;
    engine::Label* m_freeLabel = nullptr;
    engine::Sprite* m_toggle = nullptr;

    // Retained: it lies on the status bar, and leaves when we do.
    DecotateTeachLayer* m_teach = nullptr;
};

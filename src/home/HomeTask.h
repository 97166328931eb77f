#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Layer;
class ProgressTimer;
class Sprite;
}

class HomeStatusBar;

// The daily tasks: three for every open map of maps 1 to 6, drawn anew with
// their rewards on each new day of the month, counted by level play and the
// kitchens. Built for its data alone it draws today's tasks and shows
// nothing; as the board it shows the tasks of the home map's area, one tab a
// map, pays a finished task once and renews everything at midnight.
class HomeTask : public TouchParentLayer, public DataGame
{
public:
    static constexpr int kTaskMaps = 6;
    static constexpr int kSlots = 3;
    static constexpr int kTabs = 5;
    static constexpr int kTargetRows = 50;
    static constexpr int kSecondsADay = 86400;
    enum { kSlotLevel = 0, kSlotCustomer = 1, kSlotMap = 2 };
    // A reward's four amounts, in the order they show.
    enum { kDiamonds = 0, kExperience = 1, kCoins = 2, kFragments = 3, kAmounts = 4 };
    // A map's bonus kind: what its best task adds.
    enum { kBonusNone = -1, kBonusDiamonds = 0, kBonusFragments = 3 };

    static constexpr const char* kDayKey = "Save_Task_Time_Day";
    static constexpr const char* kKindKey = "Save_Task_Scene_%d_%d_Kind";
    static constexpr const char* kPlanKey = "Sava_Task_Scene_Plan_%d_%d";
    static constexpr const char* kFinishKey = "Save_Task_Scene_Finish_%d_%d";
    static constexpr const char* kBonusKey = "Save_Task_Scene_ID_Award_Cloth_Diamond_%d";
    static constexpr const char* kTabKey = "Save_Task_Chapter_Tag_%d";
    static const char* const kAwardKeys[kAmounts];

    static constexpr int kDiamondQuota[kTaskMaps] = {1, 2, 2, 3, 3, 4};
    static constexpr int kCustomerKindCount[kTaskMaps] = {7, 8, 9, 9, 9, 8};
    static constexpr int kCustomerKinds[kTaskMaps][11] = {
        {0, 1, 2, 3, 4, 5, 6},          {0, 1, 2, 3, 4, 5, 6, 7},       {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},    {0, 3, 4, 5, 6, 7, 8, 9, 10},   {0, 3, 4, 6, 7, 8, 11, 12},
    };
    static constexpr int kMapTaskKindCount[kTaskMaps] = {5, 4, 5, 6, 6, 3};
    static constexpr int kTierOrders[6][kSlots] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};

    using Reward = std::array<int, kAmounts>;

    static HomeTask* create(HomeStatusBar* statusBar, bool dataOnly);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar, bool dataOnly);

    void ReadTaskInfoData();
    void InitTaskTimeData();
    void UnlockSceneInitDataTask();
    void SetTaskDataIdTaskKind(int mapIndex);
    void SetTaskDataIdTaskAward(int mapIndex, int bonusKind);
    void CreateTaskLayer();
    void SelectSceneButton(engine::Ref* sender, engine::Widget::TouchEventType type, int tab);
    void SetInitSelectButton(int tab);
    void InitTaskKind();
    void InitTaskAward();
    void InitTaskAwardButton();
    void ButtonTaskAward(engine::Ref* sender, int tab, int row);
    void AutoTimeUpdata(float dt);
    void ClearButtonFunc(engine::Ref* sender);

    // Whether a map (1 to 7) is open: its top open level is above 0.
    static bool IsMapOpen(int map);
    // The local day of the month now, 1 to 31.
    static int Today();
    // A task's target: its kind's row of the map's list; 0 where the list has none.
    int Target(int mapIndex, int slot, int kind) const;

    int GetFirstMap() const { return m_firstMap; }
    int GetKind(int mapIndex, int slot) const;
    int GetProgress(int mapIndex, int slot) const;
    const Reward& GetReward(int mapIndex, int slot) const;
    int GetCountdown() const { return m_countdown; }
    int GetSelectedTab() const { return m_selectedTab; }
    bool IsTabOpen(int tab) const;
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetTabButton(int tab) const;
    engine::Layer* GetPanel(int tab) const;
    engine::Label* GetProgressText(int tab, int row) const;
    engine::ProgressTimer* GetProgressBar(int tab, int row) const;
    engine::Label* GetDescription(int tab, int row) const;
    engine::Sprite* GetIcon(int tab, int row) const;
    engine::Label* GetLevelLabel(int tab) const;
    engine::Layer* GetRewardLayer(int tab, int row) const;
    // The claim button of a row while it shows, else null.
    engine::Button* GetClaimButton(int tab, int row) const;
    engine::Label* GetCountdownLabel() const { return m_countdownLabel; }
    engine::Button* GetCloseButton() const { return m_closeButton; }

protected:
    HomeTask() = default;

private:
    using TouchType = engine::Widget::TouchEventType;

    bool IsTaskMap(int mapIndex) const { return mapIndex >= 0 && mapIndex < kTaskMaps; }
    // The map index of a tab, -1 for a tab whose map has no tasks.
    int TabMap(int tab) const;
    int ReadKind(int mapIndex, int slot) const;
    void CreateTab(int tab);
    void CreatePanel(int tab);
    void ShowCountdown();

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_firstMap = 0;
    engine::Sprite* m_window = nullptr;   // our child; the board's parts below are its
    std::array<bool, kTabs> m_tabOpen{};
    std::array<engine::Button*, kTabs> m_tabButtons{};
    std::array<engine::Sprite*, kTabs> m_tabTitles{};
    std::array<engine::Layer*, kTabs> m_panels{};
    std::array<std::array<engine::Sprite*, kSlots>, kTabs> m_icons{};
    std::array<std::array<engine::Label*, kSlots>, kTabs> m_progressTexts{};
    std::array<engine::Label*, kTabs> m_levelLabels{};
    std::array<std::array<engine::Layer*, kSlots>, kTabs> m_rewardLayers{};
    std::array<std::array<engine::Label*, kSlots>, kTabs> m_descriptions{};
    std::array<std::array<engine::ProgressTimer*, kSlots>, kTabs> m_progressBars{};
    std::array<std::array<std::array<int, kTargetRows>, kSlots>, kTaskMaps> m_targets{};
    std::array<std::array<Reward, kSlots>, kTaskMaps> m_rewards{};
    std::array<std::array<Reward, kSlots>, kTaskMaps> m_rewardTable{};
    std::array<std::array<int, kSlots>, kTaskMaps> m_progress{};
    std::array<std::array<int, kSlots>, kTaskMaps> m_kinds{};
    engine::Label* m_countdownLabel = nullptr;
    int m_countdown = 0;
    engine::Button* m_closeButton = nullptr;
    int m_selectedTab = -1;
};

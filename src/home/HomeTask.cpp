/*
 * Draws three daily tasks for each open map, keeps them and their rewards in the settings under
 * keys made from map number and slot, and, when asked for more than data, builds the board that
 * shows and pays them. Control starts in init: the CSV tables are read first, then today's tasks
 * are reloaded or drawn, then maps opened since the draw are filled in, and last the widgets are
 * built. The m_kinds, m_rewards and m_progress arrays mirror the stored keys, and the InitTask
 * functions copy them into the widgets of open tabs. A one-second timer compares the stored day
 * with the clock and runs the same draw and refresh when they differ. Map indexes in the arrays
 * start at 0, while map numbers in the keys start at 1.
 */
#include "home/HomeTask.h"

#include <ctime>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/HomePayBag.h"
#include "home/HomeStatusBar.h"
#include "home/TaskTeachLayer.h"
#include "loading/SpriteSheet.h"

// The order must match the enum from kDiamonds to kFragments, because loops over the amounts use
// the same index for the key and for the Reward entry. The two numbers filled in are the map from
// 1 and the slot from 0.
const char* const HomeTask::kAwardKeys[kAmounts] = {
    "Save_Task_Scene_ID_Award_Diamond_%d_%d", "Save_Task_Scene_ID_Award_EXP_%d_%d",
    "Save_Task_Scene_ID_Award_Money_%d_%d", "Save_Task_Scene_ID_Award_Cloth_%d_%d"};

namespace {

constexpr const char* kFolder = "SceneHome/Task/";
constexpr const char* kTexts = "GameFonts/GameTask.xml";
constexpr const char* kDoneFile = "GameAct/Communal/SigninTrueAct.csb";
constexpr const char* kCountdownKey = "AutoTimeUpdata";
constexpr int kTabSound = 2;
constexpr float kBarTime = 1.5f;
constexpr float kPulse = 0.7f;
const engine::Color3B kGrey(191, 191, 191);
const engine::Color3B kWhite(255, 255, 255);
// A title stands 23 units higher while its tab is selected or pressed; both positions are relative
// to the tab button.
const engine::Vec2 kTitleUp(72, 87);
const engine::Vec2 kTitleDown(72, 64);

// The description's look per language: size, top and extra kerning.
struct DescriptionStyle { float size; float y; float kerning; };
// Indexed directly by the current language id, so there must be an entry for each language below
// kLanguageCount; a missing one would be zero-filled and give text of size 0.
const DescriptionStyle kDescriptionStyles[DataGame::kLanguageCount] = {
    {30, 125, 0}, {24, 116, 1}, {24, 116, 1}, {22, 116, 3}, {24, 116, 0}, {30, 125, 0},
};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

} // namespace

// The layer comes back autoreleased: a caller that wants to keep it has to add it to a parent or
// retain it. A failed init deletes it here and gives null.
HomeTask* HomeTask::create(HomeStatusBar* statusBar, bool dataOnly)
{
    auto* layer = new HomeTask();
    if (!layer->init(statusBar, dataOnly)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Takes the map number, not the index, so code that loops over indexes passes i + 1.
bool HomeTask::IsMapOpen(int map)
{
    return GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, map) > 0;
}

int HomeTask::Today()
{
    return engine::Services::localtime(engine::Services::time()).tm_mday;
}

// The order matters throughout: drawing rewards reads m_rewardTable, and the board reads the drawn
// tasks. With dataOnly no widget is made, so m_tabOpen stays false and the row getters return
// null.
bool HomeTask::init(HomeStatusBar* statusBar, bool dataOnly)
{
    if (!TouchParentLayer::init())
        return false;
    m_statusBar = statusBar;
    // Area 1 starts at map index 5 and any other value at 0. Tabs 0 to 4 then stand for maps 1 to
    // 5, or for map 6 followed by four tabs without tasks.
    m_firstMap = Store().getInt(SpriteSheet::kAreaKey, 0) == 1 ? 5 : 0;
    // Must come before the draw, since SetTaskDataIdTaskAward copies amounts out of the table
    // filled here and would otherwise store rewards of 0.
    ReadTaskInfoData();
    {
        // The inner block ends the batch before the board is built. Both draws belong in it, the
        // second one relying on the bonus kinds the first has stored.
        engine::SettingsStore::Batch batch;
        InitTaskTimeData();
        UnlockSceneInitDataTask();
    }
    if (dataOnly)
        return true;
    CreateTaskLayer();
    TouchDispatcher(true);
    if (HomeTeachLayer::IsPending(TaskTeachLayer::kTeachId))
        if (TaskTeachLayer* teach = TaskTeachLayer::create())
            addChild(teach, HomeTeachLayer::kZOnPopup);
    return true;
}

// Fills the two tables that the draw and the board look things up in. Both are plain copies of the
// CSV cells, with no check on the amounts.
void HomeTask::ReadTaskInfoData()
{
    CSVFile targets;
    targets.openFile("Data/SceneData/Task_Info.csv");
    for (int m = 0; m < kTaskMaps; ++m) {
        // The first two slots share their columns among all maps, while the map slot has its own:
        // column 5 for map index 0, 7 for index 1, up to 15 for index 5.
        const int columns[kSlots] = {1, 3, 5 + 2 * m};
        for (int t = 0; t < kSlots; ++t) {
            auto& list = m_targets[size_t(m)][size_t(t)];
            list.fill(0);
            // A list ends at its first 0.
            for (int row = 1; row <= kTargetRows; ++row) {
                const int target = targets.getInt(row, columns[t]);
                if (target == 0)
                    break;
                // CSV row 1 becomes entry 0, so a task's kind is the index of its target. Entries
                // behind the end of a list keep the 0 from fill, which Target hands on as "no
                // target".
                list[size_t(row - 1)] = target;
            }
        }
    }
    CSVFile rewards;
    rewards.openFile("Data/SceneData/Task_Scene_Info.csv");
    // Each map takes a group of four rows of which the first three, one a tier, are read. Map
    // index 1 with tier 2 reads row 4 * 1 + 2 + 1 = 7, and amount a sits in column a + 1.
    for (int m = 0; m < kTaskMaps; ++m)
        for (int tier = 0; tier < kSlots; ++tier)
            for (int a = 0; a < kAmounts; ++a)
                m_rewardTable[size_t(m)][size_t(tier)][size_t(a)] = rewards.getInt(4 * m + tier + 1, a + 1);
}

// Out-of-range arguments give 0 as well, so callers need to test one value only before they divide
// by it.
int HomeTask::Target(int mapIndex, int slot, int kind) const
{
    if (!IsTaskMap(mapIndex) || slot < 0 || slot >= kSlots || kind < 0 || kind >= kTargetRows)
        return 0;
    return m_targets[size_t(mapIndex)][size_t(slot)][size_t(kind)];
}

// Checks a stored kind against the map's own list before it is used as an index or in a picture
// name. The map index itself is not checked: InitTaskTimeData passes 0 to 5.
int HomeTask::ReadKind(int mapIndex, int slot) const
{
    const int kind = GameControl::GetIntDataInfoValue(kKindKey, 0, mapIndex + 1, slot);
    bool listed = false;
    switch (slot) {
    case kSlotLevel:
        listed = kind >= 0 && kind < 20;
        break;
    case kSlotCustomer:
        // The customer kinds have gaps, so a range test would not do: map index 4 has nine kinds,
        // among them 10, but neither 1 nor 2. Kind 0 is in the list of every map, which makes it a
        // valid fallback.
        for (int i = 0; i < kCustomerKindCount[mapIndex]; ++i)
            listed = listed || kCustomerKinds[mapIndex][i] == kind;
        break;
    default:
        listed = kind >= 0 && kind < kMapTaskKindCount[mapIndex];
        break;
    }
    if (!listed) {
        engine::Log("task %d of map %d: stored kind %d is none of its kinds, read as 0", slot, mapIndex + 1, kind);
        return 0;
    }
    return kind;
}

// Brings the arrays in line with the day: the same day reloads what is stored, another day draws
// for all open maps. The arrays are cleared first, so maps that are not open end up with zeros.
void HomeTask::InitTaskTimeData()
{
    for (auto& map : m_rewards)
        for (Reward& reward : map)
            reward.fill(0);
    for (auto& map : m_kinds)
        map.fill(0);
    const int today = Today();
    // Days run from 1 to 31, so the default of -1 matches none of them and a first start goes to
    // the draw.
    if (today == Store().getInt(kDayKey, -1)) {
        for (int i = 0; i < kTaskMaps; ++i) {
            if (!IsMapOpen(i + 1))
                continue;
            for (int t = 0; t < kSlots; ++t) {
                m_kinds[size_t(i)][size_t(t)] = ReadKind(i, t);
                for (int a = 0; a < kAmounts; ++a)
                    m_rewards[size_t(i)][size_t(t)][size_t(a)] =
                        GameControl::GetIntDataInfoValue(kAwardKeys[a], 0, i + 1, t);
            }
        }
    } else {
        int open = 0;
        for (int i = 0; i < kTaskMaps; ++i)
            open += IsMapOpen(i + 1);
        // No open map draws nothing (and never takes a random number modulo 0).
        if (open > 0) {
            // The number of open maps picks the quota, and the first entries of bonus get the
            // diamonds. With three open maps the quota is 2, which gives diamonds, diamonds,
            // fragments.
            const int quota = kDiamondQuota[open - 1];
            int bonus[kTaskMaps];
            for (int k = 0; k < open; ++k)
                bonus[k] = k < quota ? kBonusDiamonds : kBonusFragments;
            int shuffled[kTaskMaps];
            bool taken[kTaskMaps] = {};
            // Shuffles by drawing positions until each has come up once; n moves on only for a new
            // one. For three maps the draws 2, 2, 0, 1 skip the second 2 and give fragments,
            // diamonds, diamonds.
            for (int n = 0; n < open;) {
                const int r = engine::Services::rand() % open;
                if (taken[r])
                    continue;
                taken[r] = true;
                shuffled[n++] = bonus[r];
            }
            for (int i = 0; i < kTaskMaps; ++i)
                if (IsMapOpen(i + 1))
                    SetTaskDataIdTaskKind(i);
            // Counts open maps only, because shuffled has one entry for each of them; using the
            // map index would run past the filled part when a map in between is closed.
            int next = 0;
            for (int i = 0; i < kTaskMaps; ++i) {
                if (!IsMapOpen(i + 1))
                    continue;
                const int kind = shuffled[next++];
                GameControl::SetIntDataInfoValue(kBonusKey, kind, i + 1);
                SetTaskDataIdTaskAward(i, kind);
            }
        }
        // Stored even if no map is open. A map that opens later the same day then gets its tasks
        // from UnlockSceneInitDataTask, which looks for a missing bonus kind rather than at the
        // day.
        Store().setInt(kDayKey, today);
    }
    // Progress is read after the draw, as SetTaskDataIdTaskKind sets the keys of newly drawn tasks
    // back to 0.
    for (auto& map : m_progress)
        map.fill(0);
    for (int i = 0; i < kTaskMaps; ++i)
        if (IsMapOpen(i + 1))
            for (int t = 0; t < kSlots; ++t)
                m_progress[size_t(i)][size_t(t)] = GameControl::GetIntDataInfoValue(kPlanKey, 0, i + 1, t);
}

// Gives tasks to open maps that have no bonus kind yet, without touching maps already drawn. After
// a draw for a new day each open map has one, so nothing is waiting and this returns early.
void HomeTask::UnlockSceneInitDataTask()
{
    int drawn = 0;
    int diamonds = 0;
    int waiting = 0;
    for (int i = 0; i < kTaskMaps; ++i) {
        const int bonus = GameControl::GetIntDataInfoValue(kBonusKey, kBonusNone, i + 1);
        drawn += bonus != kBonusNone;
        diamonds += bonus == kBonusDiamonds;
        waiting += bonus == kBonusNone && IsMapOpen(i + 1);
    }
    if (waiting == 0)
        return;
    for (int i = 0; i < kTaskMaps; ++i) {
        if (!IsMapOpen(i + 1) || GameControl::GetIntDataInfoValue(kBonusKey, kBonusNone, i + 1) != kBonusNone)
            continue;
        SetTaskDataIdTaskKind(i);
        // Keeps the diamond count within the quota for one map more than were drawn. With two maps
        // drawn, both with diamonds, the third gets fragments (2 < 2 fails) and a fourth gets
        // diamonds (2 < 3). The index stays at 5 or below, since the waiting map is not among
        // those drawn.
        const bool diamond = diamonds < kDiamondQuota[drawn];
        diamonds += diamond;
        const int bonus = diamond ? kBonusDiamonds : kBonusFragments;
        SetTaskDataIdTaskAward(i, bonus);
        GameControl::SetIntDataInfoValue(kBonusKey, bonus, i + 1);
        ++drawn;
    }
}

// Draws one kind a slot and resets all that hangs on the old task: its stored progress and its
// finished flag. Without clearing the flag, the new task would show as already claimed.
void HomeTask::SetTaskDataIdTaskKind(int mapIndex)
{
    if (!IsTaskMap(mapIndex))
        return;
    auto& kinds = m_kinds[size_t(mapIndex)];
    kinds[kSlotLevel] = engine::Services::rand() % 20;
    // The random number picks a place in the map's list, not the kind itself. At map index 4,
    // place 1 means kind 3.
    kinds[kSlotCustomer] =
        kCustomerKinds[mapIndex][engine::Services::rand() % kCustomerKindCount[mapIndex]];
    kinds[kSlotMap] = engine::Services::rand() % kMapTaskKindCount[mapIndex];
    for (int t = 0; t < kSlots; ++t) {
        GameControl::SetIntDataInfoValue(kKindKey, kinds[size_t(t)], mapIndex + 1, t);
        GameControl::SetIntDataInfoValue(kPlanKey, 0, mapIndex + 1, t);
        Store().setBool(engine::StringFormat(kFinishKey, mapIndex + 1, t), false);
        // The progress shown goes back to 0 with its key.
        m_progress[size_t(mapIndex)][size_t(t)] = 0;
    }
}

// Hands the map's three reward tiers to its three slots in random order, each tier used once. The
// order {0, 2, 1} gives slot 1 the best tier and slot 2 the middle one.
void HomeTask::SetTaskDataIdTaskAward(int mapIndex, int bonusKind)
{
    if (!IsTaskMap(mapIndex))
        return;
    const auto& table = m_rewardTable[size_t(mapIndex)];
    const int* order = kTierOrders[engine::Services::rand() % 6];
    for (int t = 0; t < kSlots; ++t) {
        Reward& reward = m_rewards[size_t(mapIndex)][size_t(t)];
        // Cleared before the chosen amounts are set, so that nothing of an earlier reward stays
        // behind.
        reward.fill(0);
        const auto& row = table[size_t(order[t])];
        switch (order[t]) {
        case 0:
            reward[kCoins] = row[kCoins];
            break;
        case 1:
            reward[kCoins] = row[kCoins];
            reward[kExperience] = row[kExperience];
            break;
        default:
            // The best tier pays one of coins and experience, by an even chance, plus the map's
            // bonus. No tier sets more than two amounts, which fits the two places the board has
            // in a row.
            if (engine::Services::rand() % 2 == 0)
                reward[kCoins] = row[kCoins];
            else
                reward[kExperience] = row[kExperience];
            if (bonusKind == kBonusDiamonds)
                reward[kDiamonds] = row[kDiamonds];
            else
                reward[kFragments] = row[kFragments];
            break;
        }
        // The zeros are stored too; otherwise a key left from an earlier draw would come back at
        // the next reload.
        for (int a = 0; a < kAmounts; ++a)
            GameControl::SetIntDataInfoValue(kAwardKeys[a], reward[size_t(a)], mapIndex + 1, t);
    }
}

int HomeTask::GetKind(int mapIndex, int slot) const
{
    return IsTaskMap(mapIndex) && slot >= 0 && slot < kSlots ? m_kinds[size_t(mapIndex)][size_t(slot)] : 0;
}

int HomeTask::GetProgress(int mapIndex, int slot) const
{
    return IsTaskMap(mapIndex) && slot >= 0 && slot < kSlots ? m_progress[size_t(mapIndex)][size_t(slot)] : 0;
}

// Returns a reference into m_rewards, whose content changes with the next draw, so copy it to keep
// it. Bad indexes get a static all-zero reward that outlives the call.
const HomeTask::Reward& HomeTask::GetReward(int mapIndex, int slot) const
{
    static const Reward kNone{};
    return IsTaskMap(mapIndex) && slot >= 0 && slot < kSlots ? m_rewards[size_t(mapIndex)][size_t(slot)] : kNone;
}

// Besides the range of tabs this checks the map: with m_firstMap at 5, tab 0 gives index 5, and
// tab 1 would give 6, which has no tasks and so returns -1.
int HomeTask::TabMap(int tab) const
{
    const int mapIndex = m_firstMap + tab;
    return tab >= 0 && tab < kTabs && IsTaskMap(mapIndex) ? mapIndex : -1;
}

bool HomeTask::IsTabOpen(int tab) const
{
    return tab >= 0 && tab < kTabs && m_tabOpen[size_t(tab)];
}

engine::Button* HomeTask::GetTabButton(int tab) const
{
    return tab >= 0 && tab < kTabs ? m_tabButtons[size_t(tab)] : nullptr;
}

engine::Layer* HomeTask::GetPanel(int tab) const
{
    return tab >= 0 && tab < kTabs ? m_panels[size_t(tab)] : nullptr;
}

// Asks IsTabOpen rather than only checking the range, because the row widgets exist for open tabs
// alone. The getters below follow the same pattern.
engine::Label* HomeTask::GetProgressText(int tab, int row) const
{
    return IsTabOpen(tab) && row >= 0 && row < kSlots ? m_progressTexts[size_t(tab)][size_t(row)] : nullptr;
}

engine::ProgressTimer* HomeTask::GetProgressBar(int tab, int row) const
{
    return IsTabOpen(tab) && row >= 0 && row < kSlots ? m_progressBars[size_t(tab)][size_t(row)] : nullptr;
}

engine::Label* HomeTask::GetDescription(int tab, int row) const
{
    return IsTabOpen(tab) && row >= 0 && row < kSlots ? m_descriptions[size_t(tab)][size_t(row)] : nullptr;
}

engine::Sprite* HomeTask::GetIcon(int tab, int row) const
{
    return IsTabOpen(tab) && row >= 0 && row < kSlots ? m_icons[size_t(tab)][size_t(row)] : nullptr;
}

engine::Label* HomeTask::GetLevelLabel(int tab) const
{
    return IsTabOpen(tab) ? m_levelLabels[size_t(tab)] : nullptr;
}

engine::Layer* HomeTask::GetRewardLayer(int tab, int row) const
{
    return IsTabOpen(tab) && row >= 0 && row < kSlots ? m_rewardLayers[size_t(tab)][size_t(row)] : nullptr;
}

// Finds the button by the name InitTaskAwardButton gives it, so the two names have to stay equal.
engine::Button* HomeTask::GetClaimButton(int tab, int row) const
{
    engine::Layer* layer = GetRewardLayer(tab, row);
    return layer ? dynamic_cast<engine::Button*>(layer->getChildByName("ClaimButton")) : nullptr;
}

// Builds the fixed parts first and fills them last: SetInitSelectButton and the InitTask functions
// write straight to the widgets of open tabs and need CreateTab and CreatePanel to have run.
void HomeTask::CreateTaskLayer()
{
    const float w = m_visibleSize.width;
    m_window = FrameSprite::AddTo(this, Picture("task_bg.png"), 1, {w / 2, 325});
    m_window->setName("TaskBoard");
    CreateShadowLayer(this);
    McAnimation::CreateOpenWin(m_window, true);

    engine::Sprite* top = FrameSprite::AddTo(m_window, Picture("task_top.png"), 100, {391, 450});
    FrameSprite::AddTo(m_window, Picture("task_base.png"), 100, {391, 31});
    const std::tm now = engine::Services::localtime(engine::Services::time());
    // Seconds left until local midnight: 23:59:50 gives 86400 - 86390 = 10, and midnight itself
    // gives the full day.
    m_countdown = kSecondsADay - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    m_countdownLabel =
        engine::Label::createWithTTF(HomePayBag::CountdownText(m_countdown), "GameFonts/fonts_ct.ttf", 28);
    m_countdownLabel->setName("TaskCountdown");
    m_countdownLabel->setTextColor(engine::Color4B(250, 167, 106, 255));
    m_countdownLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_countdownLabel->setPosition(347, 82);
    top->addChild(m_countdownLabel, 2);
    schedule([this](float dt) { AutoTimeUpdata(dt); }, 1.0f, kCountdownKey);

    m_closeButton = FrameSprite::CreateButton(Picture("button_clear.png"));
    m_closeButton->setName("TaskClose");
    m_closeButton->setPosition(785, 485);
    m_closeButton->addClickEventListener([this](engine::Ref* sender) { ClearButtonFunc(sender); });
    m_window->addChild(m_closeButton, 150);

    bool anyOpen = false;
    for (int tab = 0; tab < kTabs; ++tab) {
        CreateTab(tab);
        if (m_tabOpen[size_t(tab)]) {
            CreatePanel(tab);
            anyOpen = true;
        }
    }
    if (!anyOpen)
        FrameSprite::AddTo(m_window, Picture("task_null.png"), 2, {390, 245})->setName("TaskNone");

    // The tab is remembered separately for the two areas, under number 0 or 1. A stored value
    // outside 0 to 4 must not go further, as it is written back on selection.
    int saved = GameControl::GetIntDataInfoValue(kTabKey, 0, m_firstMap == 0 ? 0 : 1);
    if (saved < 0 || saved >= kTabs) {
        engine::Log("stored task tab %d read as 0", saved);
        saved = 0;
    }
    SetInitSelectButton(saved);
    InitTaskKind();
    InitTaskAward();
    InitTaskAwardButton();
}

void HomeTask::CreateTab(int tab)
{
    const int map = m_firstMap + tab + 1;
    const bool open = TabMap(tab) >= 0 && IsMapOpen(map);
    // The one place that settles whether a tab counts as open. Later code trusts this entry before
    // it uses the tab's panel and row pointers, which stay null for a closed tab.
    m_tabOpen[size_t(tab)] = open;
    // A locked tab stays on the plain picture; an open one shows the top picture while selected.
    engine::Button* button = FrameSprite::CreateButton(Picture("button_base.png"), Picture("button_top.png"),
                                                       Picture(open ? "button_top.png" : "button_base.png"));
    button->setName(engine::StringFormat("TaskTab%d", tab));
    button->setPosition(86 + 149.0f * float(tab), 538);
    m_window->addChild(button, -1);
    m_tabButtons[size_t(tab)] = button;
    engine::Sprite* title =
        FrameSprite::AddTo(button, engine::StringFormat("SceneHome/ChooseLevels/Name_level_%d.png", map), 2, kTitleDown);
    title->setScale(0.8f);
    m_tabTitles[size_t(tab)] = title;
    if (!open) {
        title->setColor(kGrey);
        title->setOpacity(64);
        button->setEnabled(false);
        // Leaves before the touch listener is added, so a locked tab can never reach
        // SelectSceneButton.
        return;
    }
    button->addTouchEventListener(
        [this, tab](engine::Ref* sender, TouchType type) { SelectSceneButton(sender, type, tab); });
}

void HomeTask::CreatePanel(int tab)
{
    engine::Layer* panel = engine::Layer::create();
    panel->setName(engine::StringFormat("TaskPanel%d", tab));
    m_window->addChild(panel, 2);
    m_panels[size_t(tab)] = panel;
    const int language = GameControl::CurrentLanguageId();
    const DescriptionStyle& style = kDescriptionStyles[language];
    for (int j = 0; j < kSlots; ++j) {
        engine::Sprite* row = FrameSprite::AddTo(panel, Picture("info_bg.png"), 2, {390, 397 - 152.0f * float(j)});
        row->setName(engine::StringFormat("TaskRow%d", j));
        m_icons[size_t(tab)][size_t(j)] = FrameSprite::AddTo(row, Picture("Task_Kind_1/P_Task_0.png"), 2, {80.5f, 76});
        // Only the first row, the level task, carries a number on its icon, hence one level label
        // a tab instead of one a row.
        if (j == 0) {
            engine::Label* level = engine::Label::createWithCharMap("NumBer/lv_num.png", 27, 30, '/');
            level->setName("TaskLevel");
            level->setPosition(110, 41);
            level->setAdditionalKerning(-8);
            row->addChild(level, 3);
            m_levelLabels[size_t(tab)] = level;
        }
        engine::Label* progress = engine::Label::createWithTTF("", "GameFonts/fonts_ct.ttf", 26);
        progress->setName("TaskProgress");
        progress->setPosition(323, 42);
        row->addChild(progress, 10);
        m_progressTexts[size_t(tab)][size_t(j)] = progress;

        engine::ProgressTimer* bar = engine::ProgressTimer::create(FrameSprite::Create(Picture("info_pro.png")));
        bar->setName("TaskBar");
        bar->setType(engine::ProgressTimer::Type::Bar);
        // Midpoint and change rate together make the bar grow from its left end, in width only.
        bar->setMidpoint(engine::Vec2(0, 0));
        bar->setBarChangeRate(engine::Vec2(1, 0));
        bar->setColor(engine::Color3B(255, 219, 189));
        bar->setPosition(323, 43);
        bar->setPercentage(0);
        row->addChild(bar, 5);
        m_progressBars[size_t(tab)][size_t(j)] = bar;

        // Rewards, claim button and finished mark get a layer of their own, so that InitTaskAward
        // can empty it without removing the row's other widgets.
        engine::Layer* rewards = engine::Layer::create();
        rewards->setName("TaskRewards");
        row->addChild(rewards, 2);
        m_rewardLayers[size_t(tab)][size_t(j)] = rewards;

        engine::Label* description = engine::Label::createWithTTF("", FontPathTable[language], style.size);
        description->setName("TaskText");
        description->setAnchorPoint(engine::Vec2(0, 1));
        description->setPosition(148.5f, style.y);
        description->setTextColor(engine::Color4B(166, 80, 0, 255));
        description->setMaxLineWidth(355);
        description->setLineHeight(26);
        description->setAdditionalKerning(style.kerning);
        row->addChild(description, 2);
        m_descriptions[size_t(tab)][size_t(j)] = description;
    }
}

// Shows one panel and hides those of the other open tabs. The selected button is disabled, which
// also keeps it from being pressed again. If the given tab is not open, m_selectedTab becomes -1
// and no panel shows.
void HomeTask::SetInitSelectButton(int tab)
{
    GameControl::SetIntDataInfoValue(kTabKey, tab, m_firstMap == 0 ? 0 : 1);
    m_selectedTab = IsTabOpen(tab) ? tab : -1;
    for (int i = 0; i < kTabs; ++i) {
        if (!m_tabOpen[size_t(i)])
            continue;
        const bool selected = i == tab;
        m_panels[size_t(i)]->setVisible(selected);
        m_tabButtons[size_t(i)]->setEnabled(!selected);
        m_tabTitles[size_t(i)]->setPosition(selected ? kTitleUp : kTitleDown);
        m_tabTitles[size_t(i)]->setColor(selected ? kWhite : kGrey);
    }
}

// The title follows the finger: raised on press, lowered when the finger slides off the button,
// raised again when it returns. Only a finished touch falls out of the switch and changes the tab.
void HomeTask::SelectSceneButton(engine::Ref* /*sender*/, TouchType type, int tab)
{
    engine::Sprite* title = m_tabTitles[size_t(tab)];
    auto lift = [title](bool up) {
        title->setPosition(up ? kTitleUp : kTitleDown);
        title->setColor(up ? kWhite : kGrey);
    };
    switch (type) {
    case TouchType::BEGAN:
        lift(true);
        return;
    case TouchType::MOVED: {
        engine::Button* button = m_tabButtons[size_t(tab)];
        lift(GameControl::IfRectTouch(button, button->getTouchMovePosition()));
        return;
    }
    case TouchType::CANCELED:
        lift(false);
        return;
    case TouchType::ENDED:
        break;
    }
    McAudio::playEffect(kTabSound);
    SetInitSelectButton(tab);
}

// Writes kinds and progress into the rows of open tabs. It can run repeatedly, at creation and
// after each renewal, because it changes existing widgets and adds none.
void HomeTask::InitTaskKind()
{
    const int language = GameControl::CurrentLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary(kTexts);
    // A key missing from the dictionary yields an empty description.
    auto text = [&texts](const std::string& key) {
        const auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    };
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!m_tabOpen[size_t(tab)])
            continue;
        const int i = TabMap(tab);
        for (int t = 0; t < kSlots; ++t) {
            const int kind = m_kinds[size_t(i)][size_t(t)];
            const int target = Target(i, t, kind);
            const int progress = m_progress[size_t(i)][size_t(t)];
            // A list without this kind has no target: shown as such, never full.
            const float ratio = target > 0 ? float(progress) / float(target) * 100.0f : 0.0f;
            // Surplus progress is hidden: 45 of 40 is 112.5 percent and shows as "40 / 40" with a
            // full bar, while 30 of 40 shows as it is, with the bar at 75.
            const bool full = target > 0 && ratio >= 100.0f;
            m_progressTexts[size_t(tab)][size_t(t)]->setString(
                engine::StringFormat("%d / %d", full ? target : progress, target));
            engine::ProgressTimer* bar = m_progressBars[size_t(tab)][size_t(t)];
            // Stops a fill still under way, since two actions would otherwise both set the
            // percentage.
            bar->stopAllActions();
            bar->runAction(engine::ProgressTo::create(kBarTime, full ? 100.0f : ratio));

            std::string icon;
            std::string key;
            switch (t) {
            case kSlotLevel:
                icon = engine::StringFormat(i == 5 && kind >= 10 ? "Task_Kind_0/S_Task_%d_N.png" : "Task_Kind_0/S_Task_%d.png", i);
                key = engine::StringFormat("Lang_%d_Task_Level_0", language);
                // The twenty level kinds 0 to 19 show as 21 to 40.
                m_levelLabels[size_t(tab)]->setString(std::to_string(kind + 21));
                break;
            case kSlotCustomer:
                icon = engine::StringFormat("Task_Kind_1/P_Task_%d.png", kind);
                key = engine::StringFormat(kind == 0 ? "Lang_%d_Task_People_0" : "Lang_%d_Task_People_1", language);
                break;
            default:
                icon = engine::StringFormat("Task_Kind_2/Task_Scene_%d/task_s_%d.png", i, kind);
                key = engine::StringFormat("Lang_%d_Task_Scene_%d_%d", language, i, kind);
                break;
            }
            FrameSprite::Change(m_icons[size_t(tab)][size_t(t)], Picture(icon.c_str()));
            m_descriptions[size_t(tab)][size_t(t)]->setString(text(key));
        }
    }
}

void HomeTask::InitTaskAward()
{
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!m_tabOpen[size_t(tab)])
            continue;
        const int i = TabMap(tab);
        for (int t = 0; t < kSlots; ++t) {
            engine::Layer* layer = m_rewardLayers[size_t(tab)][size_t(t)];
            // Also removes claim buttons and finished marks, so InitTaskAwardButton has to run
            // after this and not before.
            layer->removeAllChildren();
            const Reward& reward = m_rewards[size_t(i)][size_t(t)];
            int count = 0;
            // Counts the amounts beforehand, because the position of the first one depends on
            // whether a second follows: a single icon is centred at 103 - 25 = 78, two stand at
            // 103 and 54.
            for (int amount : reward)
                count += amount != 0;
            int shown = 0;
            for (int a = 0; a < kAmounts && shown < 2; ++a) {
                if (reward[size_t(a)] == 0)
                    continue;
                // The pop-up pays two kinds at most: the board shows no more than it pays.
                const float dy = count == 1 ? -25.0f : -49.0f * float(shown);
                FrameSprite::AddTo(layer, Picture(engine::StringFormat("price_%d.png", a).c_str()), 3 + a, {551, 103 + dy});
                FrameSprite::AddTo(layer, Picture("price_bg.png"), 2, {618, 97 + dy});
                engine::Label* amount =
                    engine::Label::createWithTTF(std::to_string(reward[size_t(a)]), "GameFonts/fonts_ct.ttf", 32);
                amount->setName(engine::StringFormat("TaskReward%d", a));
                amount->setPosition(624, 95 + dy);
                layer->addChild(amount, 10);
                ++shown;
            }
        }
    }
}

// Adds to each row a finished mark, a claim button or nothing. It removes nothing itself and
// relies on InitTaskAward having just emptied the layers; run twice in a row it would stack its
// nodes.
void HomeTask::InitTaskAwardButton()
{
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!m_tabOpen[size_t(tab)])
            continue;
        const int i = TabMap(tab);
        for (int t = 0; t < kSlots; ++t) {
            engine::Layer* layer = m_rewardLayers[size_t(tab)][size_t(t)];
            const bool claimed = Store().getBool(engine::StringFormat(kFinishKey, i + 1, t), false);
            const int target = Target(i, t, m_kinds[size_t(i)][size_t(t)]);
            // The stored flag goes first: a claimed task still has its full progress and would
            // otherwise get a new claim button.
            if (claimed) {
                engine::Node* done = GameControl::ReturnStudioNode(kDoneFile, {685, 43});
                done->setName("TaskDone");
                layer->addChild(done, 101);
                GameControl::StudioNodePlay(kDoneFile, done, false);
                continue;
            }
            // A task without a target is never claimable.
            if (target <= 0 || float(m_progress[size_t(i)][size_t(t)]) / float(target) < 1.0f)
                continue;
            engine::Button* claim = FrameSprite::CreateButton(Picture("info_finish.png"));
            claim->setName("ClaimButton");
            claim->setPosition(354, 74);
            claim->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(kPulse, 155), engine::FadeTo::create(kPulse, 255))));
            // The listener keeps only tab and row. The reward is looked up at the click, so it is
            // the one m_rewards holds at that time.
            claim->addClickEventListener([this, tab, t](engine::Ref* sender) { ButtonTaskAward(sender, tab, t); });
            layer->addChild(claim, 100);
        }
    }
}

// Pays one finished task. It does not check the progress again: that a button exists is the sign
// that the target was reached. The tab has to be an open one, as its reward layer is used
// directly.
void HomeTask::ButtonTaskAward(engine::Ref* sender, int tab, int row)
{
    const int i = TabMap(tab);
    if (i < 0 || row < 0 || row >= kSlots)
        return;
    const std::string finished = engine::StringFormat(kFinishKey, i + 1, row);
    // Stops a second payment for the same task, whatever the state of the button.
    if (Store().getBool(finished, false))
        return;
    if (auto* button = dynamic_cast<engine::Button*>(sender)) {
        button->setEnabled(false);
        button->stopAllActions();
        button->runAction(engine::FadeOut::create(0.5f));
    }
    engine::Layer* layer = m_rewardLayers[size_t(tab)][size_t(row)];
    engine::Node* done = GameControl::ReturnStudioNode(kDoneFile, {685, 43});
    done->setName("TaskDone");
    layer->addChild(done, 101);
    GameControl::StudioNodePlay(kDoneFile, done, false);

    engine::SettingsStore::Batch batch;
    // The flag is set before the payout begins, so any further call for this row already ends at
    // the check above.
    Store().setBool(finished, true);
    const Reward& reward = m_rewards[size_t(i)][size_t(row)];
    if (ControlGetCurrencyLayer* award = ControlGetCurrencyLayer::create(m_statusBar)) {
        addChild(award, 100);
        award->CreateAwardTask(reward[kDiamonds], reward[kExperience], reward[kCoins], reward[kFragments]);
    }
}

// Runs once a second while the board is scheduled. The stored day, not the countdown reaching 0,
// decides on the renewal, so a countdown that has drifted from the clock cannot renew the tasks
// early; it merely waits at 0.
void HomeTask::AutoTimeUpdata(float /*dt*/)
{
    m_countdown = m_countdown > 0 ? m_countdown - 1 : 0;
    ShowCountdown();
    if (Today() == Store().getInt(kDayKey, -1))
        return;
    m_countdown = kSecondsADay;
    m_countdownLabel->setString(HomePayBag::CountdownText(24 * 3600));
    {
        engine::SettingsStore::Batch batch;
        // Sees a day other than the stored one, so it draws for all open maps and stores today,
        // which makes the next tick return early again.
        InitTaskTimeData();
    }
    // The same order as at creation: the rewards are rebuilt first and the buttons follow, which
    // also takes away yesterday's finished marks.
    InitTaskKind();
    InitTaskAward();
    InitTaskAwardButton();
}

void HomeTask::ShowCountdown()
{
    // The label exists only once the board has been built.
    if (m_countdownLabel)
        m_countdownLabel->setString(HomePayBag::CountdownText(m_countdown));
}

void HomeTask::ClearButtonFunc(engine::Ref* /*sender*/)
{
    // Disabled first, so that a second tap cannot start the closing animation again while it runs.
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

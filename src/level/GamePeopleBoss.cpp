/*
 * Runs the boss of a boss level as a loop of phases. Three customers are seated, three
 * AddMonsterSum calls bring the boss on, it places two orders on one shared patience count,
 * leaves, and SummonMonster either seats the next three customers or ends the level. A phase may
 * add a rhythm bar before each order, falling asleep while an order is open, or rage. Money earned
 * goes to the scene's bossMoneyPool and reaches the level's money only when the table piles are
 * collected. Delays run as actions on this layer or as keyed timers, and since stopAllActions
 * drops every pending action, the order of those calls matters.
 */
#include "level/GamePeopleBoss.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "kitchens/KitchenLayer.h"
#include "level/GamePeople.h"
#include "level/GamePeopleInfo.h"
#include "level/GameStatus.h"
#include "level/LevelMath.h"
#include "level/OrderBox.h"
#include "level/PatienceStages.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "level/TableMoney.h"

namespace {

// Keys of the scheduled timers. stopAllActions does not reach these, so a leaving boss has to
// unschedule each by its key.
constexpr const char* kTickKey = "BossMoonTime";
constexpr const char* kMenuBoxKey = "CreateMenuBoxBoss";
constexpr const char* kSleepKey = "AutoBossSkillSleep";
constexpr int kBossKind = 12;

constexpr const char* kFigureFile = "GameAct/PeopleBossAct/PeopleBoss_0.csb";
constexpr const char* kShowFile = "GameAct/PeopleBossAct/BossShowCS.csb";
constexpr const char* kZzzFile = "GameAct/PeopleBossAct/BossInfoZzzz.csb";
constexpr const char* kAttackFile = "GameAct/PeopleBossAct/BossInfoAttack.csb";
constexpr const char* kRageFile = "GameAct/PeopleBossAct/BossInfoRage.csb";
constexpr const char* kPiaFile = "GameAct/PeopleBossAct/BossInfoPia.csb";
constexpr const char* kRhythmFile = "GameAct/PeopleBossAct/BossInfoRhythm.csb";
constexpr const char* kBars[3] = {"Act_Guest/Schedule_1.png", "Act_Guest/Schedule_2.png", "Act_Guest/Schedule_3.png"};

// Indexed by phase on level 20 and by phase + 6 on level 40.
constexpr bool kRhythmTable[12] = {0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1};
// BossShowFunc raises the phase before the lookup, so phases count from 1 here. Level 40 in phase
// 2 reads index 8: sleep is on, rhythm and rage are off.
constexpr bool kSleepTable[12] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1};
constexpr bool kRageTable[12] = {0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1};

bool PhaseSwitch(const bool (&table)[12], int level, int phase)
{
    // Any level other than 40 reads from the start of the table. An index outside the 12 entries
    // counts as switched off.
    const int i = phase + (level == 40 ? 6 : 0);
    return i >= 0 && i < int(std::size(table)) && table[i];
}

// Places of the money piles on the table node with their draw order, one list for each result of
// PileCount.
struct Pile { float x; float y; int z; };
constexpr Pile kOnePile[] = {{656, 432, 2}};
constexpr Pile kThreePiles[] = {{582, 438, 5}, {657, 451, 3}, {722, 439, 4}};
constexpr Pile kFivePiles[] = {{542, 432, 4}, {635, 429, 5}, {704, 431, 6}, {582, 450, 2}, {665, 463, 3}};

engine::FiniteTimeAction* Call(std::function<void()> f)
{
    return engine::CallFunc::create(std::move(f));
}

engine::FiniteTimeAction* Wait(float seconds)
{
    return engine::DelayTime::create(seconds);
}

// Restarts the animation from a clean state: old actions are stopped first so that two loops never
// run on one node. Null is accepted because the boss's overlay nodes exist only while it is on
// screen.
void ShowLooping(const char* file, engine::Node* node)
{
    if (!node)
        return;
    node->setVisible(true);
    node->stopAllActions();
    GameControl::StudioNodePlay(file, node, true);
}

// Stops the loop as well as hiding the node, so nothing keeps running unseen until ShowLooping
// starts it again.
void HideNode(engine::Node* node)
{
    if (!node)
        return;
    node->stopAllActions();
    node->setVisible(false);
}

} // namespace

// Returns null when init fails. Otherwise the object is autoreleased, so the caller has to add it
// to a parent or retain it.
GamePeopleBoss* GamePeopleBoss::create(SceneGame* scene)
{
    auto* boss = new GamePeopleBoss();
    if (!boss->init(scene)) {
        delete boss;
        return nullptr;
    }
    boss->autorelease();
    return boss;
}

bool GamePeopleBoss::init(SceneGame* scene)
{
    if (!engine::Layer::init() || !scene)
        return false;
    // Must be set before CountDecorateVuale, which reads the map and the night flag through it.
    m_scene = scene;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    m_phase = 0;
    m_progressStep = 0;
    m_moneyBuff.Reset();
    CountDecorateVuale();
    InitDataPeople();

    // The three progress icons belong to the kitchen layer, not to this one; m_icons only points
    // at them. Each holds a hidden child named "Mark", the name by which UpdateProgressIcons finds
    // it.
    if (engine::Node* kitchen = m_scene->GetKitchenLayer()) {
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* icon = FrameSprite::Create("Act_Guest/boss_pro/k.png");
            icon->setPosition(m_visibleSize.width * 0.5f - 571 + 54 * i, 630);
            icon->setName("BossProgress" + std::to_string(i));
            engine::Sprite* mark = FrameSprite::Create("Act_Guest/boss_pro/zt1.png");
            mark->setPosition(19, 19);
            mark->setVisible(false);
            mark->setName("Mark");
            icon->addChild(mark, 2);
            kitchen->addChild(icon, 1);
            m_icons[size_t(i)] = icon;
        }
    }

    // Opening scene: after 3 seconds three customers are seated, and 4 seconds later the scene is
    // told to send them out. This first wave does not move the progress icons.
    runAction(engine::Sequence::create(Wait(3.0f), Call([this] { AddCreatePeopleNum(); }), Wait(4.0f),
                                       Call([this] { ScareAwayPeople(); })));

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are watched but not swallowed, so the same tap still reaches the other listeners.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onBossTouchBegan(t, e); };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void GamePeopleBoss::CountDecorateVuale()
{
    m_info = GamePeopleInfo::create();
    addChild(m_info);
    m_info->CountDecorateVuale(m_scene->GetMap(), m_scene->IsNight());
    m_tipWindow = m_info->GetTipWindow();
    m_tipMoney = m_info->GetTipMoney();
}

// Resets what belongs to one appearance of the boss. It runs both when a phase starts and when the
// boss has gone, so the wave count also starts from 0 for the next three customers.
void GamePeopleBoss::InitDataPeople()
{
    m_firstOrder = true;
    m_waveCount = 0;
    m_sleepTaps = 0;
    m_asleep = false;
    m_orderChanged = false;
}

bool GamePeopleBoss::PhaseHasRhythm(int level, int phase)
{
    return PhaseSwitch(kRhythmTable, level, phase);
}

bool GamePeopleBoss::PhaseHasSleep(int level, int phase)
{
    return PhaseSwitch(kSleepTable, level, phase);
}

bool GamePeopleBoss::PhaseHasRage(int level, int phase)
{
    return PhaseSwitch(kRageTable, level, phase);
}

bool GamePeopleBoss::IsLevelOver() const
{
    return m_scene->IsLevelOver();
}

engine::Sprite* GamePeopleBoss::GetProgressIcon(int i) const
{
    return i >= 0 && i < 3 ? m_icons[size_t(i)] : nullptr;
}

// Seats customers 0 to 2 without the arrival wait. An object whose last customer is still there,
// or whose money still lies on the table, is logged and skipped, not queued.
void GamePeopleBoss::AddCreatePeopleNum()
{
    for (int i = 0; i < 3; ++i) {
        GamePeople* people = m_scene->GetPeople(i);
        if (!people || !people->IsFree() || !people->IsReady()) {
            engine::Log("boss wave: customer object %d is busy", i);
            continue;
        }
        people->CreatePeople(i, true);
    }
}

void GamePeopleBoss::ScareAwayPeople()
{
    m_scene->CreateGuestAllOut();
}

// Counts towards the boss's next appearance. The first two calls only count; the third sets the
// count back to 0 and brings the boss 2 seconds later, unless the level is over.
void GamePeopleBoss::AddMonsterSum()
{
    const int before = m_waveCount;
    m_waveCount += 1;
    if (before < 2 || IsLevelOver())
        return;
    m_waveCount = 0;
    runAction(engine::Sequence::create(Wait(2.0f), Call([this] { BossShowFunc(); })));
}

// Each icon stands for three steps, and each step has its own mark picture. Step 5 gives icon (5 -
// 1) / 3 = 1 and picture zt1. Both the boss's appearance and the wave after it take one step.
void GamePeopleBoss::UpdateProgressIcons()
{
    const int s = m_progressStep;
    if (s < 1 || s > 9)
        return;
    engine::Sprite* icon = m_icons[size_t((s - 1) / 3)];
    auto* mark = icon ? dynamic_cast<engine::Sprite*>(icon->getChildByName("Mark")) : nullptr;
    if (!mark)
        return;
    FrameSprite::Change(mark, engine::StringFormat("Act_Guest/boss_pro/zt%d.png", (s - 1) % 3));
    mark->stopAllActions();
    mark->setVisible(true);
    // The mark is reset to half opacity and normal scale because an earlier step's animation may
    // have been stopped midway.
    mark->setOpacity(128);
    mark->setScale(1.0f);
    mark->runAction(engine::FadeIn::create(0.25f));
    mark->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.6f), engine::ScaleTo::create(0.25f, 1.0f)));
}

void GamePeopleBoss::SetBossState()
{
    const int level = m_scene->GetLevel();
    m_rhythm = PhaseHasRhythm(level, m_phase);
    m_sleep = PhaseHasSleep(level, m_phase);
    m_rage = PhaseHasRage(level, m_phase);
}

// Must follow SetBossState, since the rage switch goes into the patience lookup. Patience is
// filled here once per phase; the second order goes on with what the first one left.
void GamePeopleBoss::SetBossStateSkill()
{
    m_info->ReadPeopleWaitTime(m_scene->GetMap(), kBossKind, 0, m_rage);
    m_maxPatience = m_info->GetMaxPatience();
    m_leftPatience = m_maxPatience;
}

// Starts the next phase. Two orders per phase fix the data rows: phase 3 starts with m_orderRow at
// 4, and CreateMenuBoxBoss raises it before use, giving rows 5 and 6.
void GamePeopleBoss::BossShowFunc()
{
    if (m_phase >= kPhases || IsLevelOver()) {
        engine::Log("boss shows no phase after %d", m_phase);
        return;
    }
    InitDataPeople();
    const int old = m_phase;
    m_phase += 1;
    m_orderRow = old * 2;
    m_rhythmMisses = 0;
    // Allows PeopleLeaveBoss to act again. The flag stays up from the last exit until this point.
    m_leaving = false;
    SetBossState();
    m_progressStep += 1;
    UpdateProgressIcons();
    SetBossStateSkill();

    // Root of everything shown for this phase: the figure and its overlays hang below it, so
    // removing it in PeopleLeaveInitState clears them all.
    m_hitArea = FrameSprite::Create("Act_Guest/People_Boss_Rect.png");
    m_hitArea->setPosition(m_visibleSize.width * 0.5f, 570);
    m_hitArea->setName("BossRect");
    addChild(m_hitArea, 2);
    BossShowAct();

    m_figure = GameControl::ReturnStudioNode(kFigureFile, engine::Vec2(345, -10));
    m_figure->setName("BossFigure");
    m_hitArea->addChild(m_figure, 2);
    if (m_rage)
        McAudio::playBossPeopleEffect(false);
    else
        GameControl::StudioNodePlay(kFigureFile, m_figure, "zhengchang", true);
    m_zzzNode = GameControl::ReturnStudioNode(kZzzFile, engine::Vec2(-171, 186));
    m_attackNode = GameControl::ReturnStudioNode(kAttackFile, engine::Vec2(188, 259));
    m_rageNode = GameControl::ReturnStudioNode(kRageFile, engine::Vec2(10, 220));
    m_figure->addChild(m_zzzNode, 2);
    m_figure->addChild(m_attackNode, 3);
    m_figure->addChild(m_rageNode, 3);
    m_zzzNode->setVisible(false);
    m_attackNode->setVisible(false);
    m_rageNode->setVisible(false);
    // Set directly, not through SetPoopleMoodFace. The later call with the calm face then changes
    // nothing in a normal phase, but in a rage phase it turns into kFaceRage and starts the angry
    // animation.
    m_face = kFaceCalm;

    m_figure->setOpacity(0);
    m_figure->runAction(engine::FadeIn::create(1.0f));
    // Waits until the one-second fade-in is done. The level may have ended meanwhile, so that is
    // checked again before a rhythm bar or an order box is put up.
    runAction(engine::Sequence::create(Wait(1.1f), Call([this] {
        SetPoopleMoodFace(kFaceCalm);
        if (IsLevelOver())
            SetPoopleMoodFace(kFaceLeave);
        else if (m_rhythm)
            CreateRhythmFunc();
        else
            scheduleOnce([this](float dt) { CreateMenuBoxBoss(dt); }, 0.5f, kMenuBoxKey);
    })));
}

void GamePeopleBoss::BossShowAct()
{
    if (!m_hitArea)
        return;
    McAudio::playEffect(59);
    engine::Node* show = GameControl::ReturnStudioNode(kShowFile, engine::Vec2(345, -10));
    m_hitArea->addChild(show, 3);
    GameControl::StudioNodePlay(kShowFile, show, false);
    // The effect removes itself when its time is up, so no pointer to it is kept.
    show->runAction(engine::Sequence::create(Wait(0.8333f), engine::RemoveSelf::create()));
}

// Puts up the order box for the first or second order of the phase. It may be called after a
// delay, so it checks again that the boss is still there and the level still running.
void GamePeopleBoss::CreateMenuBoxBoss(float)
{
    if (!m_figure)
        return;
    if (IsLevelOver()) {
        SetPoopleMoodFace(kFaceLeave);
        return;
    }
    McAudio::playEffect(26);
    // Has to come before BossSkillSleep, which starts no timer while the box is down.
    m_boxUp = true;
    BossSkillSleep();

    m_box = OrderBox::Create(m_figure, 3, engine::Vec2(-222, 12), 1.0f);
    m_box->setName("BossBox");
    constexpr int kBarZ[3] = {6, 5, 4};
    for (int i = 0; i < 3; ++i) {
        m_bars[size_t(i)] = OrderBox::AddBar(m_box, kBars[i], kBarZ[i]);
        // All three bars lie on top of each other and run together; SetProTexture only chooses
        // which one is seen.
        m_bars[size_t(i)]->setVisible(i == 0);
    }

    SkillAddMoneyAct();
    SetPeopleProBar(0.2f);

    m_orderRow += 1;
    m_order = PeopleNeedFood::create(m_scene);
    m_box->addChild(m_order, 2);
    m_order->CreateMenuFoodBoss(m_orderRow, m_box);
}

// Moves the bars to the current patience over t seconds and then restarts the countdown. The old
// tick and countdown must go first or patience would be counted twice. Patience stands still
// during t. With 30 of 60 left the bars go to 50 percent.
void GamePeopleBoss::SetPeopleProBar(float t)
{
    unschedule(kTickKey);
    // Drops every action pending on this layer, not just the countdown. A caller that wants its
    // own delayed step has to start it after this call.
    stopAllActions();
    const float percent =
        m_maxPatience > 0 ? float(std::max(m_leftPatience, 0)) / float(m_maxPatience) * 100.0f : 0.0f;
    for (engine::ProgressTimer* bar : m_bars) {
        if (!bar)
            continue;
        bar->stopAllActions();
        bar->runAction(engine::ProgressTo::create(t, percent));
    }
    runAction(engine::Sequence::create(Wait(t), Call([this] { TimePeoplePro(); })));
}

// Starts the countdown from the present patience. Three things run side by side: the bars drain, a
// tick lowers the count once a second, and the stage actions change colour and face.
void GamePeopleBoss::TimePeoplePro()
{
    if (!m_boxUp)
        return;
    // The boss keeps its look through yellow and turns at red.
    constexpr int kStageFaces[3] = {kFaceCalm, kFaceCalm, kFaceRageChange};
    const int left = m_leftPatience;
    const PatienceStages stages = PatienceStages::Split(left, m_maxPatience);
    if (const int stage = stages.Current()) {
        SetProTexture(stage);
        SetPoopleMoodFace(kStageFaces[stage - 1]);
    }
    // One point of patience lasts one second, so the points left are also the seconds the bars
    // need to reach zero.
    for (engine::ProgressTimer* bar : m_bars)
        if (bar)
            bar->runAction(engine::ProgressTo::create(float(std::max(left, 0)), 0.0f));
    schedule([this](float dt) { AutoMoonTime(dt); }, 1.0f, kRepeatForever, 0.0f, kTickKey);
    runAction(stages.Countdown([this] { SetProTexture(2); },
                               [this] {
                                   SetProTexture(3);
                                   SetPoopleMoodFace(kFaceRageChange);
                               },
                               [this] { SetPoopleMoodFace(kFaceLeave); }));
}

void GamePeopleBoss::SetProTexture(int n)
{
    if (n < 1 || n > 3)
        return;
    for (int i = 0; i < 3; ++i)
        if (m_bars[size_t(i)])
            m_bars[size_t(i)]->setVisible(i == n - 1);
}

// Only keeps the number used for tips and refills. Nothing tests for zero here; the leave comes
// from the last callback of the countdown in TimePeoplePro.
void GamePeopleBoss::AutoMoonTime(float)
{
    m_leftPatience -= 1;
}

// Swaps the foods of the open order for those in columns 15 to 17 of its data row. Phase 3 uses
// row 5 for its first order and row 6 for its second. The flag is cleared only by InitDataPeople,
// so this happens at most once per phase, whichever order is open.
void GamePeopleBoss::ChangeOrderInRage()
{
    m_orderChanged = true;
    const int row = m_firstOrder ? 2 * m_phase - 1 : 2 * m_phase;
    CSVFile csv;
    csv.openFile(engine::StringFormat("Data/Level_5_Vortex/Vortex_Level/F_Level_%d.csv", m_scene->GetLevel()));
    for (int k = 0; k < 3; ++k)
        m_newIds[size_t(k)] = csv.getInt(row, 15 + k);
    if (m_order)
        m_order->BossAngerChangeFood(m_newIds, false);
}

// Central switch for the boss's mood; some faces also change state. The red stage can swap the
// order, and kFaceLeave makes the boss leave angry, which ends the level.
void GamePeopleBoss::SetPoopleMoodFace(int face)
{
    // A rage phase has no calm look, so callers can ask for calm without knowing the kind of
    // phase.
    if (m_rage && face == kFaceCalm)
        face = kFaceRage;
    if (face == m_face)
        return;
    // Stored before the switch because ShowSleepLook calls back into this method. With the face
    // already set, that inner call returns at once.
    m_face = face;
    switch (face) {
    case kFaceCalm:
        HideNode(m_rageNode);
        if (m_figure) {
            m_figure->stopAllActions();
            GameControl::StudioNodePlay(kFigureFile, m_figure, "zhengchang", true);
        }
        break;
    case kFaceRageChange:
        ShowLooping(kRageFile, m_rageNode);
        // Running low on patience wakes the boss without taps. ShowSleepLook then brings the box
        // back and does the order swap itself.
        if (m_asleep)
            ShowSleepLook(true, kFaceRageChange);
        else if (!m_orderChanged)
            ChangeOrderInRage();
        break;
    case kFaceAsleep:
        HideNode(m_rageNode);
        if (m_figure) {
            m_figure->stopAllActions();
            GameControl::StudioNodePlay(kFigureFile, m_figure, "shuijiao", true);
        }
        break;
    case kFaceRage:
        ShowLooping(kRageFile, m_rageNode);
        if (m_figure) {
            m_figure->stopAllActions();
            GameControl::StudioNodePlay(kFigureFile, m_figure, "shengqi", true);
        }
        break;
    case kFaceLeave:
        PeopleLeaveBoss(true);
        break;
    default:
        break;
    }
}

void GamePeopleBoss::StartSleepTimer()
{
    m_sleepPending = true;
    scheduleOnce([this](float dt) { AutoBossSkillSleep(dt); }, kSleepDelay, kSleepKey);
}

void GamePeopleBoss::CancelSleepTimer()
{
    m_sleepPending = false;
    unschedule(kSleepKey);
}

// Starts the sleep timer if the phase has sleep, a box is up and the boss is in its calm or rage
// look. The pending flag keeps repeated calls from starting a second timer. At the red stage the
// boss no longer falls asleep.
void GamePeopleBoss::BossSkillSleep()
{
    if (m_sleep && m_boxUp && (m_face == kFaceCalm || m_face == kFaceRage) && !m_asleep && !m_sleepPending)
        StartSleepTimer();
}

void GamePeopleBoss::AutoBossSkillSleep(float)
{
    m_sleepPending = false;
    // The state may have changed during the delay, so the conditions are tested again before the
    // boss falls asleep.
    if (!m_boxUp || (m_face != kFaceCalm && m_face != kFaceRage) || m_asleep)
        return;
    m_sleepTaps = 0;
    ShowSleepLook(false, kFaceCalm);
}

// Switches between asleep and awake. The face argument counts only on waking. Sleep hides the box
// by scaling it to 0 but does not take it down: m_boxUp stays true and patience goes on falling
// while no dish can be served.
void GamePeopleBoss::ShowSleepLook(bool wake, int face)
{
    if (!wake) {
        m_asleep = true;
        ShowLooping(kZzzFile, m_zzzNode);
        ShowLooping(kAttackFile, m_attackNode);
        if (m_box) {
            m_box->stopAllActions();
            m_box->runAction(engine::Sequence::create(engine::RotateTo::create(0.1167f, 4.84f),
                                                      engine::RotateTo::create(0.1167f, -9.97f),
                                                      engine::RotateTo::create(0.2f, 90.0f)));
            m_box->runAction(engine::Sequence::create(Wait(0.1167f), engine::ScaleTo::create(0.1167f, 1.2f),
                                                      engine::ScaleTo::create(0.2f, 0.0f)));
        }
        SetPoopleMoodFace(kFaceAsleep);
        return;
    }
    m_asleep = false;
    HideNode(m_zzzNode);
    HideNode(m_attackNode);
    // Done here because when the red stage does the waking, m_face already is kFaceRageChange and
    // the call below returns without swapping the order.
    if (face == kFaceRageChange && !m_orderChanged)
        ChangeOrderInRage();
    SetPoopleMoodFace(face);
    if (m_box) {
        m_box->stopAllActions();
        // Starts from the end pose of the sleep animation, in case that one was stopped before it
        // finished.
        m_box->setScale(0.0f);
        m_box->setRotation(90.0f);
        m_box->runAction(engine::Sequence::create(engine::RotateTo::create(0.2f, -9.97f),
                                                  engine::RotateTo::create(0.1167f, 4.48f),
                                                  engine::RotateTo::create(0.1167f, 0.0f)));
        m_box->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f),
                                                  engine::ScaleTo::create(0.1167f, 1.0f)));
    }
}

// One tap on the sleeping boss. Taps are counted from the moment it fell asleep; taps while it is
// awake do nothing here.
void GamePeopleBoss::AttackSleepBossFunc()
{
    if (!m_asleep || !m_figure)
        return;
    McAudio::playEffect(58);
    m_sleepTaps += 1;
    // Two statements: the x draw comes before the y draw.
    const int x = 176 - engine::Services::rand() % 272;
    const int y = engine::Services::rand() % 238 + 55;
    engine::Node* pia = GameControl::ReturnStudioNode(kPiaFile, engine::Vec2(float(x), float(y)));
    m_figure->addChild(pia, 2);
    GameControl::StudioNodePlay(kPiaFile, pia, false);
    pia->runAction(engine::Sequence::create(Wait(0.4167f), engine::RemoveSelf::create()));
    if (m_sleepTaps < kWakeTaps)
        return;
    ShowSleepLook(true, kFaceCalm);
    // The timer is started again, so the boss can fall asleep more than once during the same
    // order.
    BossSkillSleep();
}

// Builds the rhythm bar that the player must pass before an order box appears. Target and cursor
// are children of the bar and go away with it.
void GamePeopleBoss::CreateRhythmFunc()
{
    if (!m_figure)
        return;
    m_rhythmNode = GameControl::ReturnStudioNode(kRhythmFile, engine::Vec2(-132, 67));
    m_figure->addChild(m_rhythmNode, 2);
    GameControl::StudioNodePlay(kRhythmFile, m_rhythmNode, true);
    m_rhythmBar = FrameSprite::Create("Act_Guest/boss_rhythm/k_base.png");
    m_rhythmBar->setName("RhythmBar");
    m_rhythmBar->setPosition(-272, 157);
    m_figure->addChild(m_rhythmBar, 2);
    engine::Sprite* top = FrameSprite::Create("Act_Guest/boss_rhythm/k_top.png");
    top->setPosition(14.5f, 133);
    m_rhythmBar->addChild(top, 10);
    m_rhythmTarget = FrameSprite::Create("Act_Guest/boss_rhythm/k_tag.png");
    m_rhythmTarget->setName("RhythmTarget");
    m_rhythmBar->addChild(m_rhythmTarget, 11);
    m_rhythmCursor = FrameSprite::Create("Act_Guest/boss_rhythm/k.png");
    m_rhythmCursor->setName("RhythmCursor");
    m_rhythmBar->addChild(m_rhythmCursor, 12);
    AgainRhythmBegin();
}

void GamePeopleBoss::AgainRhythmBegin()
{
    if (!m_rhythmTarget || !m_rhythmCursor)
        return;
    m_rhythmTarget->stopAllActions();
    // The target lands between 60 and 199, well inside the cursor's path from 260 down to 7 and
    // back.
    m_rhythmTarget->setPosition(14.5f, float(engine::Services::rand() % 140 + 60));
    m_rhythmTarget->setOpacity(255);
    m_rhythmTarget->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.8f, 150), engine::FadeTo::create(0.8f, 255))));
    m_rhythmCursor->stopAllActions();
    m_rhythmCursor->setPosition(14.5f, 260);
    m_rhythmCursor->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(14.5f, 7)), engine::MoveTo::create(1.0f, engine::Vec2(14.5f, 260)))));
}

void GamePeopleBoss::DeleteRhytmFunc()
{
    if (m_rhythmBar)
        m_rhythmBar->removeFromParent();
    if (m_rhythmNode)
        m_rhythmNode->removeFromParent();
    // All four pointers are cleared together, since target and cursor went with the bar. The
    // rhythm methods take null as a sign that no bar is up.
    m_rhythmBar = nullptr;
    m_rhythmNode = nullptr;
    m_rhythmTarget = nullptr;
    m_rhythmCursor = nullptr;
}

// Judges one tap by the height difference between cursor and target; a gap equal to kRhythmWindow
// still counts as a hit. A hit leads to the order box. A miss places a new target, until the count
// reaches kRhythmMisses and the boss leaves angry.
void GamePeopleBoss::IfRhythmTrue()
{
    if (!m_rhythmTarget || !m_rhythmCursor)
        return;
    const float gap = std::abs(m_rhythmCursor->getPositionY() - m_rhythmTarget->getPositionY());
    if (gap <= float(kRhythmWindow)) {
        McAudio::playEffect(56);
        m_rhythmMisses = 0;
        DeleteRhytmFunc();
        runAction(engine::Sequence::create(Wait(0.1f), Call([this] {
            scheduleOnce([this](float dt) { CreateMenuBoxBoss(dt); }, 0.5f, kMenuBoxKey);
        })));
        return;
    }
    McAudio::playEffect(57);
    m_rhythmMisses += 1;
    if (m_rhythmMisses < kRhythmMisses) {
        AgainRhythmBegin();
        return;
    }
    DeleteRhytmFunc();
    SetPoopleMoodFace(kFaceLeave);
}

bool GamePeopleBoss::TouchPeople(engine::Vec2 point) const
{
    return m_hitArea && GameControl::IfRectTouch(m_hitArea, point);
}

// A dish over the boss is tried as a serving. Anywhere else the order is still told about it, but
// the answer is false, so the dish does not count as taken.
bool GamePeopleBoss::IfFoodNeed(bool drop, engine::Vec2 point, int food)
{
    if (TouchPeople(point))
        return PeopleOrAddMoonLeave(drop, food);
    if (m_order)
        m_order->IfFoodMenuTrue(drop, food, false, 0.0f);
    return false;
}

// Pays a tip only while more than two thirds of the patience is left. For an order of 100, 55 of
// 60 left and both multipliers 1: a third is 20, d is 55 - 40 = 15, the window is 20, and the tip
// is 100 * 0.4 * 15 / 20 = 30. At 40 left or fewer it is 0.
int GamePeopleBoss::BossTip(int orderTotal, int left, int maximum, float tipWindow, float tipMoney)
{
    const int third = maximum / 3;
    const long long d = (long long)left - (long long)third * 2;
    const int window = LevelMath::Trunc(double(tipWindow) * double(third));
    // An empty window (no patience, or a zero multiplier from the data) pays no tip.
    if (d < 1 || window <= 0)
        return 0;
    return LevelMath::Trunc(((double(orderTotal) * 0.4) * double(tipMoney)) * (double(d) / double(window)));
}

int GamePeopleBoss::CountTipMoneySum() const
{
    return BossTip(m_order ? m_order->GetOrderTotal() : 0, m_leftPatience, m_maxPatience, m_tipWindow, m_tipMoney);
}

void GamePeopleBoss::AddToPool(int amount)
{
    m_scene->bossMoneyPool = LevelMath::Add(m_scene->bossMoneyPool, amount);
}

// The order sits inside the box and goes with it, so these pointers are cleared together. Anything
// read from m_order, such as its total or the tip, must be taken before this call.
void GamePeopleBoss::RemoveBox()
{
    m_boxUp = false;
    if (m_box)
        m_box->removeFromParent();
    m_box = nullptr;
    m_order = nullptr;
    m_bars = {};
}

// Serves a dish: result 1 is one dish of an open order, 2 completes the order, and anything else
// is refused. A sleeping boss takes nothing.
bool GamePeopleBoss::PeopleOrAddMoonLeave(bool drop, int food)
{
    if (!m_order || !m_boxUp || m_asleep)
        return false;
    const int result = m_order->IfFoodMenuTrue(drop, food, true, m_moneyBuff.GetRate());
    if (result == 1) {
        m_leftPatience = std::min(m_leftPatience + 8, m_maxPatience);
        SetPeopleProBar(0.2f);
        return true;
    }
    if (result != 2)
        return false;
    m_scene->heroExpEarned += 8;
    // Stops the countdown at once, so the boss cannot run out of patience in the gap before its
    // next box.
    stopAllActions();
    unschedule(kTickKey);
    // The second order is not paid here: the box is still up, so PeopleLeaveBoss adds its money.
    // Paying here as well would count it twice.
    if (!m_firstOrder) {
        PeopleLeaveBoss(false);
        return true;
    }
    m_firstOrder = false;
    // Paid before the 8 points are added, so the refill does not raise this order's tip, and
    // before RemoveBox clears m_order.
    AddToPool(LevelMath::Add(m_order->GetOrderTotal(), CountTipMoneySum()));
    m_leftPatience = std::min(m_leftPatience + 8, m_maxPatience);
    RemoveBox();
    // The timer was meant for the box just removed; CreateMenuBoxBoss starts a new one.
    CancelSleepTimer();
    if (m_rhythm) {
        CreateRhythmFunc();
    } else {
        runAction(engine::Sequence::create(Wait(0.1f), Call([this] {
            scheduleOnce([this](float dt) { CreateMenuBoxBoss(dt); }, 0.5f, kMenuBoxKey);
        })));
    }
    return true;
}

// Refills a share of the full patience, capped at the maximum. 50 percent of 60 with 20 left gives
// 50; with 40 left it would be 70 and stops at 60.
void GamePeopleBoss::SkillAddMoon(int percent)
{
    const int gained = LevelMath::Trunc(double(percent) / 100.0 * double(m_maxPatience) + double(m_leftPatience));
    m_leftPatience = std::min(gained, m_maxPatience);
    SetPeopleProBar(0.2f);
    if (m_sleep)
        runAction(engine::Sequence::create(Wait(0.4f), Call([this] { BossSkillSleep(); })));
}

void GamePeopleBoss::SkillAddMoneyAct()
{
    m_moneyBuff.Show(m_scene, this, m_hitArea, engine::Vec2(40, -150));
}

void GamePeopleBoss::SkillHideMoneyBuff()
{
    m_moneyBuff.Hide();
}

// The single way out for a phase, for a finished second order as well as for lost patience, a
// failed rhythm or the end of the level. The angry flag travels on to SummonMonster, where it ends
// the level.
void GamePeopleBoss::PeopleLeaveBoss(bool angry)
{
    // One exit per phase: a second reason to leave finds the boss gone.
    if (m_leaving || !m_figure)
        return;
    m_leaving = true;
    unschedule(kTickKey);
    unschedule(kMenuBoxKey);
    CancelSleepTimer();
    if (m_boxUp) {
        // Must run before PeopleBossMovePost, whose exit sequence is itself an action on this
        // layer.
        stopAllActions();
        AddToPool(LevelMath::Add(m_order ? m_order->GetOrderTotal() : 0, CountTipMoneySum()));
        RemoveBox();
    }
    if (IsRhythmOn())
        DeleteRhytmFunc();
    m_asleep = false;
    HideNode(m_zzzNode);
    HideNode(m_attackNode);
    PeopleBossMovePost(angry);
}

// Plays the exit over three seconds: the look starts after 1, the nodes are removed at 1.5, and
// SummonMonster decides at 3. An angry or last exit walks out; between phases the boss vanishes
// with its entrance effect.
void GamePeopleBoss::PeopleBossMovePost(bool angry)
{
    SkillHideMoneyBuff();
    runAction(engine::Sequence::create(
        Wait(1.0f), Call([this, angry] {
            if (!m_figure)
                return;
            if (angry || m_phase >= kPhases) {
                McAnimation::CreatePeopleOut(m_figure);
                McAudio::playBossPeopleEffect(!angry);
            } else {
                BossShowAct();
                m_figure->runAction(engine::FadeOut::create(1.0f));
            }
        }),
        Wait(0.5f), Call([this] { PeopleLeaveInitState(); }), Wait(1.5f),
        Call([this, angry] { SummonMonster(angry); })));
}

// Removing the hit area takes the figure, box and overlays with it, so every pointer into that
// tree has to be cleared here. Other methods use those nulls to tell that the boss is away.
void GamePeopleBoss::PeopleLeaveInitState()
{
    if (m_hitArea)
        m_hitArea->removeFromParent();
    m_hitArea = nullptr;
    m_figure = nullptr;
    m_zzzNode = nullptr;
    m_attackNode = nullptr;
    m_rageNode = nullptr;
    m_box = nullptr;
    m_bars = {};
    m_order = nullptr;
    m_rhythmNode = nullptr;
    m_rhythmBar = nullptr;
    m_rhythmTarget = nullptr;
    m_rhythmCursor = nullptr;
    m_boxUp = false;
    InitDataPeople();
}

// Runs after the boss has gone. An angry exit or the end of the last phase finishes the level;
// otherwise the next three customers come and AddMonsterSum counts towards the next phase.
void GamePeopleBoss::SummonMonster(bool angry)
{
    // The scene refuses an end once the level is over, so the boss ends it once.
    if (angry || m_phase >= kPhases) {
        m_scene->BossGameOver();
        return;
    }
    if (IsLevelOver())
        return;
    m_progressStep += 1;
    UpdateProgressIcons();
    AddCreatePeopleNum();
}

// Sends the boss away when the level ends. If neither a rhythm bar nor a box is up there is
// nothing to do here: BossShowFunc and CreateMenuBoxBoss test for the end of the level themselves.
void GamePeopleBoss::GameOverBossLeave()
{
    if (IsRhythmOn()) {
        DeleteRhytmFunc();
        SetPoopleMoodFace(kFaceLeave);
    } else if (m_boxUp) {
        SetPoopleMoodFace(kFaceLeave);
    }
}

// Both limits must be passed, not just reached. With a target of 500 and a third star at 900, a
// pool of 500 gives 1 pile, 900 gives 3 and 901 gives 5.
int GamePeopleBoss::PileCount(int pool, int target, int star3)
{
    if (pool > star3)
        return 5;
    if (pool > target)
        return 3;
    return 1;
}

// Shows the pool as piles on the table; no money is credited yet. An empty pool shows none, and a
// second call does nothing while piles are lying there.
void GamePeopleBoss::CreateMoneyTable()
{
    if (m_pilesShown || m_scene->bossMoneyPool == 0)
        return;
    engine::Node* table = m_scene->GetTableNode();
    GameStatus* status = m_scene->GetGameStatus();
    if (!table || !status)
        return;
    McAudio::playEffect(23);
    const int count = PileCount(m_scene->bossMoneyPool, status->GetTargetMoney(), status->GetStar3Money());
    const Pile* piles = count == 5 ? kFivePiles : (count == 3 ? kThreePiles : kOnePile);
    for (int i = 0; i < count; ++i) {
        engine::Node* pile = TableMoney::Create(engine::Vec2(piles[i].x, piles[i].y));
        pile->setName("BossPile");
        if (engine::Node* bag = pile->getChildByTag(TableMoney::kBagTag))
            bag->setVisible(false);
        if (engine::Node* gem = pile->getChildByTag(TableMoney::kGemTag))
            gem->setVisible(false);
        table->addChild(pile, piles[i].z);
        // The table node holds the piles; this list only remembers them for AutoMoneyGet.
        m_piles.push_back(pile);
    }
    m_pilesShown = true;
}

void GamePeopleBoss::AutoMoneyGet()
{
    if (!m_pilesShown)
        return;
    // Lowered before anything is paid, so a repeated call finds nothing to collect.
    m_pilesShown = false;
    McAudio::playEffect(24);
    const int pool = m_scene->bossMoneyPool;
    if (engine::Node* table = m_scene->GetTableNode())
        TableMoney::ShowAmount(table, engine::Vec2(696, 457), pool);
    // The whole pool is credited in one sum; the number of piles is only for show.
    if (GameStatus* status = m_scene->GetGameStatus())
        status->UpdataGameMoney(pool);
    for (engine::Node* pile : m_piles)
        TableMoney::Drop(pile);
    m_piles.clear();
}

bool GamePeopleBoss::onBossTouchBegan(engine::Touch* touch, engine::Event*)
{
    // One tap serves both games, but only one can react: the boss sleeps only with a box up, and
    // the rhythm bar is shown only while there is none.
    if (TouchPeople(touch->getLocation())) {
        AttackSleepBossFunc();
        if (IsRhythmOn())
            IfRhythmTrue();
    }
    return true;
}

// World position of the figure, or a default vector while the boss is away, so callers cannot tell
// absence from that position alone.
engine::Vec2 GamePeopleBoss::GetFigurePosition() const
{
    if (!m_figure || !m_figure->getParent())
        return engine::Vec2();
    return m_figure->getParent()->convertToWorldSpace(m_figure->getPosition());
}

#pragma once

#include <array>
#include <vector>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"
#include "level/MoneyBuff.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class ProgressTimer;
class Sprite;
class Touch;
}

class GamePeopleInfo;
class PeopleNeedFood;
class SceneGame;

// The boss of the vortex's boss levels: five phases of two orders each, with
// a rhythm game, a sleep to be tapped away and a rage look by phase, a wave
// of three customers between phases, and the level's money pool laid out as
// piles at the end.
class GamePeopleBoss : public engine::Layer, public DataReadGame
{
public:
    static constexpr int kPhases = 5;
    static constexpr int kRhythmMisses = 5;
    static constexpr int kWakeTaps = 8;
    static constexpr float kSleepDelay = 10.0f;
    static constexpr int kRhythmWindow = 30;

    enum MoodFace { kFaceCalm = 0, kFaceRageChange = 1, kFaceAsleep = 2, kFaceRage = 3, kFaceLeave = 4 };

    static GamePeopleBoss* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void CountDecorateVuale();
    void InitDataPeople();
    // Starts the next phase.
    void BossShowFunc();
    void SetBossState();
    void SetBossStateSkill();
    void BossShowAct();
    void CreateMenuBoxBoss(float dt);

    // The countdown, as a customer's with three bars.
    void SetPeopleProBar(float t);
    void TimePeoplePro();
    void SetProTexture(int bar);
    void AutoMoonTime(float dt);

    void SetPoopleMoodFace(int face);
    void ShowSleepLook(bool wake, int face);
    void AutoBossSkillSleep(float dt);
    void BossSkillSleep();
    void AttackSleepBossFunc();

    void CreateRhythmFunc();
    void AgainRhythmBegin();
    void IfRhythmTrue();
    void DeleteRhytmFunc();

    bool TouchPeople(engine::Vec2 point) const;
    bool IfFoodNeed(bool drop, engine::Vec2 point, int food);
    bool PeopleOrAddMoonLeave(bool drop, int food);
    void SkillAddMoon(int percent);
    void SkillAddMoneyAct();
    void SkillHideMoneyBuff();
    // The tip of the open order; 0 when the tip window is empty.
    int CountTipMoneySum() const;

    void PeopleLeaveBoss(bool angry);
    void PeopleBossMovePost(bool angry);
    void PeopleLeaveInitState();
    // The boss has gone: a wave, or the end of the level.
    void SummonMonster(bool angry);
    // A customer of a wave has left.
    void AddMonsterSum();
    // The level ended: a waiting boss leaves.
    void GameOverBossLeave();

    // The boss money pool as piles on the table, and their collection.
    void CreateMoneyTable();
    void AutoMoneyGet();

    // The three customer objects get a customer each.
    void AddCreatePeopleNum();
    // Every waiting customer leaves angry.
    void ScareAwayPeople();

    bool onBossTouchBegan(engine::Touch* touch, engine::Event* event);

    // The phase switches, by level (20 or 40) and phase (1 to 5).
    static bool PhaseHasRhythm(int level, int phase);
    static bool PhaseHasSleep(int level, int phase);
    static bool PhaseHasRage(int level, int phase);
    // Piles the pool is shown as: 5 above the three-star money, 3 above the target, else 1.
    static int PileCount(int pool, int target, int star3);
    // The boss tip; a tip window of no seconds gives no tip.
    static int BossTip(int orderTotal, int left, int maximum, float tipWindow, float tipMoney);

    int GetPhase() const { return m_phase; }
    int GetProgressStep() const { return m_progressStep; }
    int GetFace() const { return m_face; }
    int GetLeftPatience() const { return m_leftPatience; }
    int GetMaxPatience() const { return m_maxPatience; }
    int GetRhythmMisses() const { return m_rhythmMisses; }
    int GetSleepTaps() const { return m_sleepTaps; }
    int GetOrderRow() const { return m_orderRow; }
    bool IsFirstOrder() const { return m_firstOrder; }
    bool IsOrderChanged() const { return m_orderChanged; }
    bool IsBoxUp() const { return m_boxUp; }
    bool IsAsleep() const { return m_asleep; }
    // The rhythm bar is up between two orders.
    bool IsRhythmOn() const { return m_rhythmBar != nullptr; }
    bool ArePilesShown() const { return m_pilesShown; }
    int GetWaveCount() const { return m_waveCount; }
    int GetPileCount() const { return int(m_piles.size()); }
    engine::Vec2 GetFigurePosition() const;
    engine::Sprite* GetHitArea() const { return m_hitArea; }
    engine::Node* GetFigure() const { return m_figure; }
    engine::Sprite* GetRhythmTarget() const { return m_rhythmTarget; }
    engine::Sprite* GetRhythmCursor() const { return m_rhythmCursor; }
    PeopleNeedFood* GetOrder() const { return m_order; }
    engine::Sprite* GetProgressIcon(int i) const;

protected:
    GamePeopleBoss() = default;

    void UpdateProgressIcons();
    void ChangeOrderInRage();
    void StartSleepTimer();
    void CancelSleepTimer();
    void RemoveBox();
    void AddToPool(int amount);
    bool IsLevelOver() const;

private:
    SceneGame* m_scene = nullptr;        // borrowed
    GamePeopleInfo* m_info = nullptr;    // our child
    engine::Size m_visibleSize;
    float m_tipWindow = 1.0f;
    float m_tipMoney = 1.0f;

    int m_phase = 0;
    int m_progressStep = 0;
    int m_orderRow = 0;
    bool m_firstOrder = true;
    bool m_rhythm = false;
    bool m_sleep = false;
    bool m_rage = false;

    int m_leftPatience = 0;
    int m_maxPatience = 0;
    int m_face = -1;
    bool m_boxUp = false;
    bool m_asleep = false;
    bool m_sleepPending = false;
    int m_sleepTaps = 0;
    bool m_orderChanged = false;
    int m_rhythmMisses = 0;
    int m_waveCount = 0;
    MoneyBuff m_moneyBuff;
    bool m_pilesShown = false;
    bool m_leaving = false;      // from the leave to the next phase
    std::array<int, 3> m_newIds{};

    engine::Sprite* m_hitArea = nullptr;        // our child, holding the figure
    engine::Node* m_figure = nullptr;
    engine::Node* m_zzzNode = nullptr;
    engine::Node* m_attackNode = nullptr;
    engine::Node* m_rageNode = nullptr;
    engine::Sprite* m_box = nullptr;
    std::array<engine::ProgressTimer*, 3> m_bars{};
    engine::Node* m_rhythmNode = nullptr;
    engine::Sprite* m_rhythmBar = nullptr;
    engine::Sprite* m_rhythmTarget = nullptr;
    engine::Sprite* m_rhythmCursor = nullptr;
    std::vector<engine::Node*> m_piles;         // on the scene's table node
    std::array<engine::Sprite*, 3> m_icons{};   // on the kitchen layer
    PeopleNeedFood* m_order = nullptr;
};

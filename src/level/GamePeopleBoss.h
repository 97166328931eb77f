#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

class SceneGame;

// The boss of the vortex's boss levels, as far as the level scene drives it.
// Still to be built: its phases, waves of customers, orders, sleep, rhythm
// game and money piles; until then it stays away and the level ends by the clock.
class GamePeopleBoss : public engine::Layer, public DataReadGame
{
public:
    static GamePeopleBoss* create(SceneGame* scene);
    bool init(SceneGame* scene);

    // A customer of a wave has left.
    void AddMonsterSum();
    // The level ended: a waiting boss leaves.
    void GameOverBossLeave();
    // The boss money pool as piles on the table, and their collection.
    void CreateMoneyTable();
    void AutoMoneyGet();
    // The boss has gone; an angry exit ends the level.
    void SummonMonster(bool angry);

    bool TouchPeople(engine::Vec2 point) const;
    bool IfFoodNeed(bool drop, engine::Vec2 point, int food);
    void SkillAddMoon(int percent);
    void SkillAddMoneyAct();
    void SkillHideMoneyBuff();

    bool IsBoxUp() const { return m_boxUp; }
    bool IsAsleep() const { return m_asleep; }
    bool IsRhythmOn() const { return m_rhythmOn; }
    engine::Vec2 GetFigurePosition() const;
    int GetWaveCount() const { return m_waveCount; }

protected:
    GamePeopleBoss() = default;

private:
    SceneGame* m_scene = nullptr;   // borrowed
    engine::Node* m_figure = nullptr;
    bool m_boxUp = false;
    bool m_asleep = false;
    bool m_rhythmOn = false;
    int m_waveCount = 0;
};

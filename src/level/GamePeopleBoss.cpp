#include "level/GamePeopleBoss.h"

#include "level/SceneGame.h"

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
    if (!engine::Layer::init())
        return false;
    m_scene = scene;
    return true;
}

void GamePeopleBoss::AddMonsterSum()
{
    m_waveCount += 1;
}

void GamePeopleBoss::GameOverBossLeave()
{
    m_boxUp = false;
    m_rhythmOn = false;
}

void GamePeopleBoss::CreateMoneyTable() {}

void GamePeopleBoss::AutoMoneyGet() {}

void GamePeopleBoss::SummonMonster(bool angry)
{
    if (angry && m_scene)
        m_scene->BossGameOver();
}

bool GamePeopleBoss::TouchPeople(engine::Vec2) const
{
    return false;
}

bool GamePeopleBoss::IfFoodNeed(bool, engine::Vec2, int)
{
    return false;
}

void GamePeopleBoss::SkillAddMoon(int) {}

void GamePeopleBoss::SkillAddMoneyAct() {}

void GamePeopleBoss::SkillHideMoneyBuff() {}

engine::Vec2 GamePeopleBoss::GetFigurePosition() const
{
    return m_figure ? m_figure->getPosition() : engine::Vec2();
}

#pragma once

#include <array>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
class Button;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}

class SceneGame;

// The level's status bar: the clock, the money earned with its star bar, the
// customers still to come, the pause button, and the game-over flag that every
// end of the level tests. Kitchens, customers and skills change the money and
// the clock only through it.
class GameStatus : public engine::Layer, public DataReadGame
{
public:
    static GameStatus* create(SceneGame* scene);
    bool init(SceneGame* scene);

    // Starts the clock unless a tutorial holds it.
    void BeginGame();
    // Starts the clock whatever the tutorial (a scripted tutorial's end).
    void BeginGameTime();
    void StopGameTime();
    // The clock's 1 s tick.
    void UpdataGameTime(float dt);
    // The clock stands still for the given seconds under the time-stop overlay.
    void FashiStopGameTime(float seconds);
    void UpdataGameMoney(int delta);
    // One step of the counting money label, lighting and fading the stars.
    void ComputeMoney(int shown);
    void UpdataGamePeopleNum();
    void PauseGameButton(engine::Ref* sender);
    // Sets the flag and ends the level unless it is over already.
    void IfGameOverFunc();
    float ReturnStarPos(float x) const;

    // Where money x sits on the star bar, in percent: the target at 60, the
    // two-star money at 78, the three-star money at 100, linear between.
    // Equal, missing or disordered thresholds give a finite, rising scale.
    static float StarBarPercent(float x, int target, int star2, int star3);

    bool IsGameOver() const { return m_gameOver; }
    // Only the end-of-level paths set it; it never goes back.
    void SetGameOver() { m_gameOver = true; }
    int GetClock() const { return m_clock; }
    int GetEarnedMoney() const { return m_earnedMoney; }
    int GetCustomersShown() const { return m_customersShown; }
    bool IsStarShown(int star) const;
    bool IsClockRunning() const;
    bool IsTimeStopped() const { return m_timeStopped; }

    int GetTargetMoney() const { return m_target; }
    int GetStar2Money() const { return m_star2Money; }
    int GetStar3Money() const { return m_star3Money; }

    engine::Label* GetClockLabel() const { return m_clockLabel; }
    engine::Label* GetMoneyLabel() const { return m_moneyLabel; }
    engine::Label* GetPeopleLabel() const { return m_peopleLabel; }
    engine::ProgressTimer* GetMoneyBar() const { return m_moneyBar; }
    engine::Node* GetStarNode(int star) const;
    engine::Button* GetPauseButton() const { return m_pauseButton; }

    // The pause button takes clicks this long after the bar is built.
    static constexpr float kPauseButtonDelay = 3.8333333f;

protected:
    GameStatus() = default;

    void InitData();
    void CreateStatusUI();
    void CreateFashiStopNode();
    void CreatePauseButton();
    void EnablePauseButton();
    void HideTimeStopOverlay();
    void ScheduleClock(float firstDelay);

private:
    SceneGame* m_scene = nullptr;   // borrowed: our parent
    engine::Size m_visibleSize;

    int m_clock = 0;
    int m_customersShown = 0;
    int m_earnedMoney = 0;
    int m_target = 0;
    int m_star2Money = 0;
    int m_star3Money = 0;
    std::array<bool, 3> m_starShown{};
    bool m_gameOver = false;
    bool m_timeStopped = false;

    engine::Sprite* m_timePanel = nullptr;      // our children and theirs
    engine::Sprite* m_moneyPanel = nullptr;
    engine::Sprite* m_peoplePanel = nullptr;
    engine::Label* m_clockLabel = nullptr;
    engine::Label* m_moneyLabel = nullptr;
    engine::Label* m_peopleLabel = nullptr;
    engine::ProgressTimer* m_moneyBar = nullptr;
    std::array<engine::Node*, 3> m_starNodes{};
    engine::Node* m_timeStopNode = nullptr;
    engine::Sprite* m_timeStopGlow = nullptr;
    engine::Button* m_pauseButton = nullptr;
};

#pragma once

#include "support/LevelBot.h"

class GameLayerVortex;

// How a player works the vortex kitchen: boards of vegetables for board
// dishes, the pot filled and cooked for pot dishes (meat grilled and put in
// its bowl, bread baked, seaweed taken as it ripens), the boss's rhythm and
// sleep taps, the skill book when patience runs low, and the three
// tutorials step by step.
class VortexBotMoves : public LevelBotMoves
{
public:
    int Map() const override { return 5; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

private:
    void PotTutorial(LevelBot& bot, GameLayerVortex* kitchen);
    // Each answers whether it touched something this look.
    bool WorkBoss(LevelBot& bot);
    bool ServeReady(LevelBot& bot, GameLayerVortex* kitchen);
    bool KeepGrill(LevelBot& bot, GameLayerVortex* kitchen);
    bool UseSkill(LevelBot& bot, GameLayerVortex* kitchen);
    bool WorkBoard(LevelBot& bot, GameLayerVortex* kitchen);
    bool WorkPot(LevelBot& bot, GameLayerVortex* kitchen);
    // Hands what the point holds to whoever wants dish, customer or boss.
    bool HandDish(LevelBot& bot, const engine::Vec2& from, int dish);

    float m_unwantedSince = -1;   // a finished pot dish nobody wants, since then
    int m_candiedRow = -1;        // the boss order that had its candy
};

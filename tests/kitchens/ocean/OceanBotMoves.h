#pragma once

#include <array>

#include "support/LevelBot.h"

class GameLayerOcean;

// How a player works the ocean: plates set out for the plated dishes the
// customers want, fish and octopus caught with the rod that fits (changing
// rods when the other catch is wanted), cut on the board with the knife,
// coconut, sauce and a flame or frost on the plate; full cups served plain
// or made hot or iced first; wheat handed over; plates, cups and board foods
// nobody wants into the trash. The tutorials are followed by their open gate.
class OceanBotMoves : public LevelBotMoves
{
public:
    int Map() const override { return 3; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

private:
    bool Teach(LevelBot& bot, GameLayerOcean* ocean);
    // One step for the most urgent want that has one; false when none has.
    bool Serve(LevelBot& bot, GameLayerOcean* ocean);
    // The board and the rod, for the catches the planned plates need.
    bool Board(LevelBot& bot, GameLayerOcean* ocean);
    bool Fish(LevelBot& bot, GameLayerOcean* ocean);
    // Plates, cups and board foods nobody has wanted for a while.
    bool Clean(LevelBot& bot, GameLayerOcean* ocean);
    void Plan(LevelBot& bot, GameLayerOcean* ocean);

    // The dish each table plate is being made into, -1 none.
    std::array<int, 4> m_plateFor{{-1, -1, -1, -1}};
    // Since when each plate, cup and board food has been wanted by nobody (-1 wanted).
    std::array<float, 4> m_plateStale{{-1, -1, -1, -1}};
    std::array<float, 3> m_cupStale{{-1, -1, -1}};
    std::array<float, 3> m_boardStale{{-1, -1, -1}};
    // Catches the plans still need, by kind: fish, octopus; raw and cut.
    int m_needFish = 0;
    int m_needOctopus = 0;
    int m_needCutFish = 0;
    int m_needCutOctopus = 0;
};

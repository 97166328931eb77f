#pragma once

#include <array>
#include <map>
#include <vector>

#include "support/LevelBot.h"

class GameLayerHouse;

// How a player works the house: plates from the pile, meat and fries cooked
// for the dishes the customers want, toppings dragged on, finished plates
// onto the magic circle, drinks seasoned and carried by hand, burnt meat and
// dishes nobody wants into the trash. The tutorials are followed by their
// open gate.
class HouseBotMoves : public LevelBotMoves
{
public:
    int Map() const override { return 1; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

private:
    // A dish on its way along the belt, until it is served or must have gone.
    struct Flying
    {
        int dish;
        float until;
    };

    void TrackBelt(LevelBot& bot);
    bool Teach(LevelBot& bot, GameLayerHouse* house);
    bool Act(LevelBot& bot, GameLayerHouse* house);

    std::vector<Flying> m_flying;
    // The dishes each customer (by number) still wanted at the last look.
    std::map<int, std::array<int, 3>> m_lastDishes;
    // Since when each plate's dish has been wanted by nobody (-1 wanted).
    std::array<float, 4> m_unwantedSince{{-1, -1, -1, -1}};
    std::array<float, 3> m_bottleUnwantedSince{{-1, -1, -1}};
};

#pragma once

#include <array>
#include <vector>

#include "support/LevelBot.h"

class GameLayerCity;

// How a player works the city kitchen: every plate is meant for one wanted
// dish; it gets its main (a kneaded dough ball, a roasted apple or a
// chocolate), its condiments and its magic, and goes to the customer who
// wants it. Dough is kneaded, apples roasted and charges brewed ahead of
// the plates that need them; a chocolate ordered alone goes straight from
// the supply; burnt apples and plates nobody wants any more go into the
// trash. The six tutorials are walked step by step.
class CityBotMoves : public LevelBotMoves
{
public:
    int Map() const override { return 6; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

    // A dish's parts: its main's goods (15, 11, 16), its magic kind (0 fire,
    // 1 ice, 2 thunder) and its condiment kinds; dish 1 is the chocolate alone.
    struct Recipe
    {
        int main = -1;
        int magic = -1;
        std::array<bool, 3> condiments{};
    };

private:
    // Each answers whether it touched something this look.
    bool Tutorial(LevelBot& bot, GameLayerCity* kitchen);
    bool ServeReady(LevelBot& bot, GameLayerCity* kitchen);
    bool ClearRoaster(LevelBot& bot, GameLayerCity* kitchen);
    bool WorkPlates(LevelBot& bot, GameLayerCity* kitchen);
    bool Prepare(LevelBot& bot, GameLayerCity* kitchen);
    // The plates' dishes: kept while wanted, else given the most urgent
    // want the plate's contents still fit.
    void AssignPlates(LevelBot& bot, GameLayerCity* kitchen);
    bool Fits(const GameLayerCity* kitchen, int plate, int dish) const;
    // The next touch a plate needs for its dish, or what it waits for started.
    bool WorkPlate(LevelBot& bot, GameLayerCity* kitchen, int plate);
    bool FetchMain(LevelBot& bot, GameLayerCity* kitchen, int main, int plate);
    bool BrewMagic(LevelBot& bot, GameLayerCity* kitchen, int kind);
    // Hands what lies at from to the most urgent customer wanting dish.
    bool HandDish(LevelBot& bot, const engine::Vec2& from, int dish);

    std::vector<Recipe> m_recipes;          // by dish id, read once
    std::array<int, 4> m_target{{-1, -1, -1, -1}};
};

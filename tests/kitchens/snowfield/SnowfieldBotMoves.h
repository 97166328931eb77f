#pragma once

#include <array>
#include <map>
#include <vector>

#include "support/LevelBot.h"

class GameLayerSnowfield;

// How a player works the snowfield: pies of the fruit the wanted bowls lack,
// filled, baked with a fireball, cut and plated with strawberry and
// chocolate; potions poured for the customers who want them; ripe tree
// fruit carried over; the merchant called when a bin or the bottles run out
// (paid, or scared off by a fireball when the money is short); burnt pies
// and dishes nobody wants into the trash. The tutorials are followed by
// their open gate.
class SnowfieldBotMoves : public LevelBotMoves
{
public:
    int Map() const override { return 4; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

    // What a bowl dish holds: slices of goods 9, 10, 11, then strawberry and
    // chocolate (1 or 0).
    using Bowl = std::array<int, 5>;

private:
    bool Teach(LevelBot& bot, GameLayerSnowfield* snow);
    bool Serve(LevelBot& bot, GameLayerSnowfield* snow);
    bool Pies(LevelBot& bot, GameLayerSnowfield* snow);
    bool Bowls(LevelBot& bot, GameLayerSnowfield* snow);
    bool Potions(LevelBot& bot, GameLayerSnowfield* snow);
    bool Merchant(LevelBot& bot, GameLayerSnowfield* snow);
    // The fruit (0..2) whose slices the wanted bowls lack most, -1 none.
    int FruitNeeded(LevelBot& bot, GameLayerSnowfield* snow) const;
    bool IsBowl(int dish) const { return m_bowls.count(dish) != 0; }
    // Trashes an item nobody has wanted for a while (never in a tutorial).
    bool TrashWhenStale(LevelBot& bot, float& since, const engine::Vec2& item);

    std::map<int, Bowl> m_bowls;             // the recipe file's bowl rows
    int m_pieFruit = -1;                     // the fruit of the crust being filled
    // Goods (4..8) to buy from the merchant on this visit.
    std::vector<int> m_shopping;
    std::array<float, 4> m_bowlUnwantedSince{{-1, -1, -1, -1}};
    float m_bottleUnwantedSince = -1;
};

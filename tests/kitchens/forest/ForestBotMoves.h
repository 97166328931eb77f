#pragma once

#include <array>
#include <map>
#include <vector>

#include "support/LevelBot.h"

class GameLayerForest;

// How a player works the forest: a bowl of the ordered kind set on the
// customer's table, the soup's vegetables and powder into a free pot, the
// fire on it, the cooked soup poured into that bowl; bread plates filled
// with bread and vegetables and carried over, the cake and the egg handed
// out, spoilt soups and what nobody wants any more into the trash. The
// tutorial follows from the same moves, since only its taught station
// answers; a text step is turned by a tap on the floor.
class ForestBotMoves : public LevelBotMoves
{
public:
    ForestBotMoves();

    int Map() const override { return 2; }
    engine::Vec2 Floor() const override;
    void Begin(LevelBot& bot) override;
    void Work(LevelBot& bot) override;
    bool CandyAt(LevelBot& bot, engine::Vec2& at) override;

private:
    // A soup by its recipe: the bowl kind and the pot's four materials.
    struct Soup
    {
        int kind = -1;
        std::array<int, 4> materials{{-1, -1, -1, -1}};
    };

    bool IsSoup(int dish) const { return m_soups.count(dish) != 0; }
    bool IsBread(int dish) const { return m_breads.count(dish) != 0; }
    // The wanted soup this pot's materials are (or can still become), -1 none.
    int SoupFor(const std::array<int, 4>& materials, bool exact, const std::vector<BotWant>& wants) const;

    // The customer at the table wants a soup in a bowl of this kind.
    bool KindWantedAt(LevelBot& bot, int table, int kind) const;

    bool Serve(LevelBot& bot, GameLayerForest* forest);
    bool TidyTables(LevelBot& bot, GameLayerForest* forest);
    bool Cook(LevelBot& bot, GameLayerForest* forest, std::vector<BotWant>& wants);
    bool Bake(LevelBot& bot, GameLayerForest* forest, std::vector<BotWant>& wants);
    // Something nobody wants since a while goes into the trash (never in a
    // tutorial, whose trash takes nothing).
    bool TrashWhenStale(LevelBot& bot, float& since, const engine::Vec2& from);

    std::map<int, Soup> m_soups;
    std::map<int, std::array<int, 4>> m_breads;   // bread plate slots by dish
    std::array<float, 3> m_potUnwantedSince{};
    std::array<float, 6> m_bowlUnwantedSince{};
    std::array<float, 2> m_plateUnwantedSince{};
};

/*
 * Plays levels 1 to 40 with the ocean moves, expecting wins.
 */
#include <gtest/gtest.h>

#include "kitchens/ocean/OceanBotMoves.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map3WinsEveryLevel)
{
    OceanBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
}

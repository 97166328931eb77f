/*
 * Has the bot play forest levels 1 to 40, expecting wins.
 */
#include <gtest/gtest.h>

#include "kitchens/forest/ForestBotMoves.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map2WinsEveryLevel)
{
    ForestBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
}

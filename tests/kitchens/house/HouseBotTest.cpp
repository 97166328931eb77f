/*
 * Has the level bot play map 1 with the house moves.
 */
#include <gtest/gtest.h>

#include "support/HouseBotMoves.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map1WinsEveryLevel)
{
    HouseBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
}

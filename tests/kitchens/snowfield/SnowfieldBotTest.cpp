/*
 * Hands the snowfield moves to a bot that must win every level, 1 to 40.
 */
#include <gtest/gtest.h>

#include "kitchens/snowfield/SnowfieldBotMoves.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map4WinsEveryLevel)
{
    SnowfieldBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
}

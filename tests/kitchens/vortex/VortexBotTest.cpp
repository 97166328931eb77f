/*
 * Lets the level bot play map 5 with the moves of VortexBotMoves and expects levels 1 to 40 won.
 */
#include <gtest/gtest.h>

#include "kitchens/vortex/VortexBotMoves.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map5WinsEveryLevel)
{
    VortexBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
}


#include <gtest/gtest.h>

#include "kitchens/TeachLayer.h"
#include "kitchens/city/CityBotMoves.h"
#include "kitchens/city/TeachCityLayer.h"
#include "support/LevelBot.h"

TEST(LevelBot, Map6WinsEveryLevel)
{
    CityBotMoves moves;
    LevelBot bot(moves);
    bot.ExpectEveryLevelWon(1, 40);
    // Every tutorial of the map was walked to its end on the way.
    for (int teachId = TeachCityLayer::kPlateTeach; teachId <= TeachCityLayer::kThunderTeach; ++teachId)
        EXPECT_FALSE(TeachLayer::IsTeachPending(teachId)) << teachId;
}

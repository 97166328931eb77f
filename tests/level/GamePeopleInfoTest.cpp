/*
 * Checks how a customer's patience and the tip multipliers come out of the map, the kind, the mood
 * and the saved decorations. CountDecorateVuale reads the decorations first, and
 * ReadPeopleWaitTime then uses the wait multiplier it found, so the tests keep that order.
 */
#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "level/GamePeopleInfo.h"
#include "support/LevelFixture.h"

TEST(GamePeopleInfo, PatienceByMapKindAndBonus)
{
    struct Case { const char* name; int map; int kind; int mood; bool shortWait; int waitBonus; int patience; };
    // Every expected patience is a multiple of 3, so the bar's three stages are equal whole
    // seconds. For the impatient kind 70 % of 54 is 37.8, which comes down to 36, or three stages
    // of 12 s.
    const Case kCases[] = {
        {"ocean, nothing bought", 3, 0, 0, false, 0, 33},
        {"house with mood and wait bonus", 1, 0, 5, false, 20, 54},
        {"impatient kind: 70 % in thirds", 1, 2, 5, false, 20, 36},
        {"fixed kind ignores map and mood", 1, 12, 9, false, 0, 33},
        {"fixed kind in rage", 1, 12, 9, true, 0, 24},
        {"forest base", 2, 0, 0, false, 0, 39},
        {"map outside the game", 9, 0, 0, false, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LevelFixture fixture;
        if (c.waitBonus != 0)
            fixture.WriteDecoration(c.map, false, 0, 0, 0, c.waitBonus, 0, 0);
        GamePeopleInfo* info = GamePeopleInfo::create();
        info->CountDecorateVuale(c.map, false);
        info->ReadPeopleWaitTime(c.map, c.kind, c.mood, c.shortWait);
        EXPECT_EQ(info->GetMaxPatience(), c.patience);
        EXPECT_EQ(info->GetLeftPatience(), c.patience);
    }
}

TEST(GamePeopleInfo, MultipliersAddTheRowsUpToEachSavedLevel)
{
    LevelFixture fixture;
    // Decoration 0: rows 0 to 2 bought; decoration 1 never bought adds row 0;
    // decoration 2 saved at -1 adds nothing; decoration 3 saved past the table.
    fixture.WriteDecoration(1, false, 0, 0, 0, 10, 5, 1);
    fixture.WriteDecoration(1, false, 0, 1, 0, 10, 5, 1);
    fixture.WriteDecoration(1, false, 0, 2, 0, 10, 5, 1);
    fixture.WriteDecoration(1, false, 0, 3, 0, 90, 90, 90);
    fixture.WriteDecoration(1, false, 1, 0, 0, 4, 0, 0);
    fixture.WriteDecoration(1, false, 1, 1, 0, 90, 90, 90);
    fixture.WriteDecoration(1, false, 2, 0, 0, 90, 90, 90);
    fixture.WriteDecoration(1, false, 3, 0, 0, 1, 1, 1);
    fixture.WriteDecoration(1, false, 3, 3, 0, 1, 1, 1);
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setInt("Game_Big1_Decotate_ID_0_Level", 2);
    store->setInt("Game_Big1_Decotate_ID_2_Level", -1);
    store->setInt("Game_Big1_Decotate_ID_3_Level", 12);

    GamePeopleInfo* info = GamePeopleInfo::create();
    info->CountDecorateVuale(1, false);
    // Wait adds 3 * 10 from decoration 0, 4 from decoration 1 and 1 + 1 from decoration 3, whose
    // rows 1 and 2 do not exist: 36 %. Tips add 15 + 2 and the window 3 + 2. A row of 90 counted
    // by mistake would stand out in each sum.
    EXPECT_FLOAT_EQ(info->GetWaitTime(), 1.36f);
    EXPECT_FLOAT_EQ(info->GetTipMoney(), 1.17f);
    EXPECT_FLOAT_EQ(info->GetTipWindow(), 1.05f);
}

TEST(GamePeopleInfo, HugeBonusesDoNotOverflow)
{
    LevelFixture fixture;
    // 28 rows of the largest int add up to about 60 billion, far past 32 bits, and the mood below
    // is as large again. A sum that wrapped could turn the patience negative.
    for (int d = 0; d < 7; ++d)
        for (int level = 0; level < 4; ++level)
            fixture.WriteDecoration(1, false, d, level, 0, 2147483647, 2147483647, 2147483647);
    for (int d = 0; d < 7; ++d)
        engine::SettingsStore::getInstance()->setInt("Game_Big1_Decotate_ID_" + std::to_string(d) + "_Level", 3);
    GamePeopleInfo* info = GamePeopleInfo::create();
    info->CountDecorateVuale(1, false);
    info->ReadPeopleWaitTime(1, 0, 2147483647, false);
    EXPECT_GT(info->GetMaxPatience(), 0);
}

/*
 * Exercises the saved-integer, elapsed-time, task-progress and milestone functions of GameControl
 * against an in-memory settings store and a simulated clock. The fixture installs both before a
 * test, so a test can write through GameControl and read the raw key back from the store, or set
 * the raw key first and watch GameControl use it. Refused calls are observed through a TestLog,
 * created just ahead of the calls whose lines are counted. Store, clock and analytics hook are
 * global, so the fixture resets them afterwards.
 */
#include "common/GameControl.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "support/TestLog.h"

namespace {

class GameControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // A fixed start makes stamps exact numbers: five seconds later the clock reads 1700000005.
        engine::Services::useSimulatedClock(1700000000);
    }
    void TearDown() override
    {
        engine::Services::reset();
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // A hook may refer to a test's local variables, as the lambda in the analytics test does,
        // so it must not stay installed once the test body has ended.
        GameControl::SetAnalyticsHook({});
    }
    engine::SettingsStore& Store() { return *engine::SettingsStore::getInstance(); }
};

} // namespace

TEST_F(GameControlTest, CountsOnlyPercentD)
{
    struct Case { const char* pattern; int count; };
    // Only the exact pair %d counts. In "100%_%d" the first percent sign is followed by an
    // underscore, so the count is 1, and a lone or trailing percent sign gives 0.
    const Case cases[] = {
        {"", 0}, {"Ads_Video_Day_Play_Num", 0}, {"%d", 1}, {"%d%d", 2}, {"%s", 0}, {"Key_%s_%d", 1},
        {"Sava_Task_Scene_Plan_%d_%d", 2}, {"Scene_%d_Level_%d_step_%d", 3}, {"%d_%d_%d_%d", 4},
        {"100%_%d", 1}, {"%", 0}, {"d%", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameControl::GetSaveDataStringNumBool(c.pattern), c.count) << c.pattern;
}

TEST_F(GameControlTest, KeyNeedsOneLeadingArgumentPerPlaceholder)
{
    struct Case { const char* pattern; int a, b, c; const char* key; };   // key nullptr: mismatch
    // An argument of -1 means unused, and the used ones must come first: for one placeholder (3,
    // -1, -1) fits, but (-1, 3, -1) and (3, 4, -1) do not. Zero and other negatives such as -5 are
    // real values. Four placeholders cannot match, as there are three arguments.
    const Case cases[] = {
        {"Plain_Key", -1, -1, -1, "Plain_Key"},
        {"Plain_Key", 2, -1, -1, nullptr},
        {"Game_Scene_%d_Level", 3, -1, -1, "Game_Scene_3_Level"},
        {"Game_Scene_%d_Level", -1, 3, -1, nullptr},
        {"Game_Scene_%d_Level", 3, 4, -1, nullptr},
        {"Save_Task_Scene_%d_%d_Kind", 2, 0, -1, "Save_Task_Scene_2_0_Kind"},
        {"Save_Task_Scene_%d_%d_Kind", 2, -1, 0, nullptr},
        {"S_%d_L_%d_s_%d", 1, 22, 333, "S_1_L_22_s_333"},
        {"S_%d_L_%d_s_%d", 1, 22, -1, nullptr},
        {"N_%d", -5, -1, -1, "N_-5"},
        {"%d_%d_%d_%d", 1, 2, 3, nullptr},
        {"Key_%s_%d", 1, -1, -1, "Key_%s_1"},   // a stray conversion is left as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " " << c.a << " " << c.b << " " << c.c);
        // Clearing per row lets the dump size below show what this row alone has written.
        Store().clear();
        TestLog log;
        GameControl::SetIntDataInfoValue(c.pattern, 41, c.a, c.b, c.c);
        // The default 9 differs from the stored 41 and from the 0 of a refusal, so the three
        // outcomes cannot be confused.
        const int read = GameControl::GetIntDataInfoValue(c.pattern, 9, c.a, c.b, c.c);
        if (c.key) {
            EXPECT_TRUE(log.Lines().empty());
            EXPECT_EQ(Store().getInt(c.key, -100), 41);
            EXPECT_EQ(read, 41);
            EXPECT_EQ(Store().dump().size(), 1u);
        } else {
            const std::string line = std::string(c.pattern) + " ==== " +
                                     std::to_string(GameControl::GetSaveDataStringNumBool(c.pattern));
            // The write and the read log one line each. This has to be an assertion, because the
            // lines are indexed right after it.
            ASSERT_EQ(log.Lines().size(), 2u);
            EXPECT_EQ(log.Lines()[0], line);
            EXPECT_EQ(log.Lines()[1], line);
            EXPECT_EQ(read, 0);            // not the default
            EXPECT_TRUE(Store().dump().empty());
        }
    }
}

TEST_F(GameControlTest, ReadGivesTheDefaultForAnAbsentKey)
{
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Ads_Video_Day_Play_Num", 7, -1, -1, -1), 7);
    // Here 1 is the default and 3 fills the placeholder; the arguments left out count as unused.
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 1, 3), 1);
    TestLog log;
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Ads_Video_Day_Play_Num", 7, 2, -1, -1), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Ads_Video_Day_Play_Num ==== 0");
}

TEST_F(GameControlTest, AddAccumulatesAndRefusesMismatches)
{
    // An absent key counts from zero, so three additions of 1 give 3.
    for (int i = 0; i < 3; ++i)
        GameControl::SetAddIntDataInfoValue("Game_Insert_Ads_Game_Over_Num", 1, -1, -1);
    EXPECT_EQ(Store().getInt("Game_Insert_Ads_Game_Over_Num"), 3);

    GameControl::SetAddIntDataInfoValue("Plan_%d_%d", 5, 2, 1);
    GameControl::SetAddIntDataInfoValue("Plan_%d_%d", -2, 2, 1);
    EXPECT_EQ(Store().getInt("Plan_2_1"), 3);

    TestLog log;
    // Two placeholders with one argument, then three with two. Both are refused and logged, so the
    // store still holds just the two keys written above.
    GameControl::SetAddIntDataInfoValue("Plan_%d_%d", 5, 2, -1);
    GameControl::SetAddIntDataInfoValue("P_%d_%d_%d", 5, 1, 2);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Plan_%d_%d ==== 2", "P_%d_%d_%d ==== 3"}));
    EXPECT_EQ(Store().dump().size(), 2u);

    // The sum wraps at 32 bits: 2147483647 + 1 becomes -2147483648, written as -2147483647 - 1
    // because the literal 2147483648 does not fit an int.
    Store().setInt("Wrap", 2147483647);
    GameControl::SetAddIntDataInfoValue("Wrap", 1, -1, -1);
    EXPECT_EQ(Store().getInt("Wrap"), -2147483647 - 1);
}

TEST_F(GameControlTest, ElapsedSecondsSinceAStamp)
{
    const char* key = "Game_Time_Video_Wait_Time";
    // With no stamp yet the result is 0 and the current time is stored. The next call returns 5
    // and moves the stamp on to 1700000005.
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec(key), 0);
    engine::Services::advanceClock(5);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec(key), 5);
    engine::Services::advanceClock(3);
    // This function only reads, so asking twice gives 3 twice and the stamp stays where the last
    // call above left it.
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(key), 3);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(key), 3);
    EXPECT_EQ(Store().getInt(key), 1700000005);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_Value_Play_Insert"), 0);
    EXPECT_FALSE(Store().hasKey("Time_Value_Play_Insert"));

    // The clock stands at 1700000008, so the difference is -92; a negative result is passed on and
    // not clamped to zero.
    Store().setInt(key, 1700000100);   // the clock was set back
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(key), -92);
}

TEST_F(GameControlTest, TimeKeyWithAPlaceholderIsRefused)
{
    TestLog log;
    // A refused stamp counts as 0, so the difference is the full clock value.
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Stamp_%d"), 1700000000);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Stamp_%d_%d"), 1700000000);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Stamp_%d ==== 1", "Stamp_%d_%d ==== 2"}));
    EXPECT_TRUE(Store().dump().empty());
}

TEST_F(GameControlTest, StampsWrapAtThirtyTwoBits)
{
    const int64_t wrapAt = int64_t(1) << 31;
    engine::Services::useSimulatedClock(wrapAt - 2);
    EXPECT_EQ(GameControl::GetNowTimeStamp(), 2147483646);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("T"), 0);
    engine::Services::advanceClock(5);
    EXPECT_EQ(GameControl::GetNowTimeStamp(), -2147483647 - 1 + 3);
    // The difference wraps as the stamps do: -2147483645 - 2147483646 is -4294967291, which is 5
    // modulo 2^32. Elapsed time therefore stays right across the wrap.
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("T"), 5);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("T"), 5);
    EXPECT_EQ(Store().getInt("T"), -2147483645);

    engine::Services::useSimulatedClock((int64_t(1) << 32) + 7);
    EXPECT_EQ(GameControl::GetNowTimeStamp(), 7);
}

TEST_F(GameControlTest, TaskProgressCountsOnlyTheTarget)
{
    struct Case { int slot, map, kind, value, add, progress; };   // progress -1: key not written
    // The kind saved for the map and slot decides which value counts. In slot 0 the two differ:
    // kind 2 counts 23 and kind 0 counts 21, while value 2 is ignored. In slots 1 and 2 the value
    // must equal the kind, so kind 7 counts 7 and not 28.
    const Case cases[] = {
        {0, 2, 2, 23, 1, 1},
        {0, 2, 2, 2, 1, -1},
        {0, 1, 0, 21, 1, 1},
        {1, 3, 4, 4, 1, 1},
        {1, 3, 0, 0, 250, 250},
        {1, 3, 4, 5, 1, -1},
        {2, 6, 7, 7, 1, 1},
        {2, 6, 7, 28, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " value " << c.value);
        Store().clear();
        // Both keys put the map ahead of the slot, the reverse of the call's arguments: slot 0 on
        // map 2 gives Save_Task_Scene_2_0_Kind.
        const std::string kind = "Save_Task_Scene_" + std::to_string(c.map) + "_" + std::to_string(c.slot) + "_Kind";
        const std::string plan = "Sava_Task_Scene_Plan_" + std::to_string(c.map) + "_" + std::to_string(c.slot);
        Store().setInt(kind, c.kind);
        GameControl::ControlCountTaskData(c.slot, c.map, c.value, c.add);
        if (c.progress < 0) {
            EXPECT_FALSE(Store().hasKey(plan));
        } else {
            EXPECT_EQ(Store().getInt(plan), c.progress);
            // A repeat shows that progress is added and not overwritten: 250 becomes 500.
            GameControl::ControlCountTaskData(c.slot, c.map, c.value, c.add);
            EXPECT_EQ(Store().getInt(plan), 2 * c.progress);
        }
    }
}

TEST_F(GameControlTest, MilestonesFireOnce)
{
    GameControl::SetFirebaseFirstId(3);
    GameControl::SetFirebaseFirstId(3);
    EXPECT_TRUE(Store().getBool("Firebase_first_base_set_id_3"));
    EXPECT_FALSE(Store().hasKey("Firebase_first_base_set_id_4"));

    // The first call sets a flag and returns the event name; the repeat finds the flag and returns
    // nothing. Step 3 has a flag of its own, so it still fires.
    const std::optional<std::string> first = GameControl::SetFireTeachBaseFirstId(1, 1, 2);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, "Novice_1_1_2");
    EXPECT_FALSE(GameControl::SetFireTeachBaseFirstId(1, 1, 2).has_value());
    EXPECT_TRUE(Store().getBool("Firebase_teach_base_set_Scene_1_Level_1_step_2"));
    EXPECT_TRUE(GameControl::SetFireTeachBaseFirstId(1, 1, 3).has_value());
}

TEST_F(GameControlTest, AnalyticsEventsGoThroughTheHookWhenOneIsSet)
{
    GameControl::SendFirebaseGameNode("lost");   // no hook: nowhere, no crash
    std::vector<std::string> sent;
    GameControl::SetAnalyticsHook([&](const std::string& name) { sent.push_back(name); });
    GameControl::SendFirebaseGameNode("Novice_1_1_2");
    // The earlier "lost" is not in the list: an event sent without a hook is dropped, not kept for
    // the next hook.
    EXPECT_EQ(sent, (std::vector<std::string>{"Novice_1_1_2"}));
}

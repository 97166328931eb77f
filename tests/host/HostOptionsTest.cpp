/*
 * Checks how command line words become HostOptions and which texts are refused. Parse fills the
 * options or gives an error, and the single-value parsers for levels, dates, languages and frames
 * are also called directly with edge cases. Parsing does not look at the disk: whether the assets
 * folder is there is a separate question for CheckPaths, asked after Parse has succeeded. Error
 * texts are compared word for word in the main table, so a change of wording or of a limit has to
 * be made there too.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

#include "engine/ScratchDir.h"

namespace {

// Takes the list by value, so that a test can write the arguments as a braced list in the call.
bool ParseArgs(std::vector<std::string> args, HostOptions* options, std::string* error)
{
    return HostOptions::Parse(args, options, error);
}

} // namespace

TEST(HostOptions, NoArgumentsRunTheDemoHeadless)
{
    HostOptions o;
    std::string error;
    // An empty command line stands for the demo, which is headless. A single option such as --seed
    // turns both off. The second call reuses the same object, so Parse must also clear what the
    // first one set.
    ASSERT_TRUE(ParseArgs({}, &o, &error));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.demo);
    ASSERT_TRUE(ParseArgs({"--seed", "1"}, &o, &error));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.demo);
}

// A lone --headless is enough to leave the demo, so the other fields show their plain defaults.
TEST(HostOptions, Defaults)
{
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseArgs({"--headless"}, &o, &error));
    EXPECT_FALSE(o.demo);
    EXPECT_EQ(o.scriptPath, "");
    EXPECT_EQ(o.frame, engine::Size(1280, 720));
    EXPECT_EQ(o.language, engine::Language::English);
    EXPECT_EQ(o.storeDir, "");
    EXPECT_EQ(o.assetsDir, HostOptions::DefaultAssetsDir());
    EXPECT_FALSE(o.hasSeed);
    EXPECT_FALSE(o.hasDate);
    EXPECT_EQ(o.levelMap, 0) << "no level: the game starts as on a phone";
}

TEST(HostOptions, EveryOptionIsRead)
{
    HostOptions o;
    std::string error;
    // 4294967295 is 2^32 - 1, the largest seed. The two /tmp folders need not exist, as Parse only
    // stores the paths.
    ASSERT_TRUE(ParseArgs({"--headless", "--script", "a.txt", "--frame", "2400x1080", "--language", "zh-Hant",
                           "--store", "/tmp/s", "--assets", "/tmp/a", "--seed", "4294967295", "--date",
                           "2026-12-31T12:00:00", "--level", "3:17"},
                          &o, &error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "a.txt");
    EXPECT_EQ(o.frame, engine::Size(2400, 1080));
    EXPECT_EQ(o.language, engine::Language::TraditionalChinese);
    EXPECT_EQ(o.storeDir, "/tmp/s");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_TRUE(o.hasDate);
    // The text is read as UTC, so the number does not depend on the time zone of the machine.
    EXPECT_EQ(o.date, 1798718400);
    EXPECT_EQ(o.levelMap, 3);
    EXPECT_EQ(o.level, 17);
}

TEST(HostOptions, BadArgumentsAreNamed)
{
    // error is the full message, not a part of it.
    struct Bad { std::vector<std::string> args; const char* error; };
    // The frame has two limits. 8192x8192 keeps to the side limit but has 67108864 pixels, more
    // than the 7680 * 4320 = 33177600 allowed. The seed 4294967296 is one above the range and must
    // not wrap to 0. "0x10x720" is refused although it could be taken for a hexadecimal width.
    const Bad kBad[] = {
        {{"--headles"}, "unknown option '--headles'"},
        {{"script.txt"}, "unknown option 'script.txt'"},
        {{"--script"}, "option '--script' needs a value"},
        {{"--frame", "1280*720"}, "--frame wants WIDTHxHEIGHT in pixels (such as 1280x720), got '1280*720'"},
        {{"--frame", "0x720"}, "--frame wants WIDTHxHEIGHT in pixels (such as 1280x720), got '0x720'"},
        {{"--frame", "99999x720"},
         "--frame 99999x720 is too large: each side at most 8192 pixels and no more than an 8K screen (7680x4320) in all"},
        {{"--frame", "16384x16384"},
         "--frame 16384x16384 is too large: each side at most 8192 pixels and no more than an 8K screen (7680x4320) in all"},
        {{"--frame", "8192x8192"},
         "--frame 8192x8192 is too large: each side at most 8192 pixels and no more than an 8K screen (7680x4320) in all"},
        {{"--frame", "0x10x720"}, "--frame wants WIDTHxHEIGHT in pixels (such as 1280x720), got '0x10x720'"},
        {{"--language", "xx"}, "unknown language 'xx' (one of en, zh, zh-Hans, zh-Hant, ja, ko, de, fr, it, es, ru, pt)"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--date", "2026-02-30T00:00:00"},
         "--date wants YYYY-MM-DDTHH:MM:SS (UTC) or epoch seconds, got '2026-02-30T00:00:00'"},
        {{"--store", ""}, "--store needs a directory"},
        {{"--level", "0:2"}, "--level wants MAP:LEVEL, map 1 to 7 and level 1 to 40 (such as 1:2), got '0:2'"},
        {{"--demo", "--script", "a.txt"}, "--demo and --script cannot go together"},
    };
    for (const Bad& b : kBad) {
        SCOPED_TRACE(b.error);
        HostOptions o;
        std::string error;
        // A fresh object and error per row, so no message can be left over from the row before.
        EXPECT_FALSE(ParseArgs(b.args, &o, &error));
        EXPECT_EQ(error, b.error);
    }
}

TEST(HostOptions, Levels)
{
    // map and level matter for good texts alone; bad rows leave them at 0, and the test does not
    // use them.
    struct Case { const char* text; bool ok; int map = 0; int level = 0; };
    // The ranges include their ends, 7:40 being the last level. Leading zeros are allowed, signs
    // and spaces are not. The long row of nines fits no integer type, so it must be refused and
    // not cut down to a map in range.
    const Case kCases[] = {
        {"1:2", true, 1, 2}, {"7:40", true, 7, 40}, {"01:002", true, 1, 2},
        {"8:1", false}, {"1:41", false}, {"1:0", false}, {"0:1", false}, {"1", false}, {"1:", false},
        {":2", false}, {"1:2:3", false}, {"-1:2", false}, {"1:+2", false}, {"1 :2", false}, {"", false},
        {"99999999999999999999999:1", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // -5 is outside both ranges, so a write on failure would show.
        int map = -5, level = -5;
        EXPECT_EQ(HostOptions::ParseLevel(c.text, &map, &level), c.ok);
        EXPECT_EQ(map, c.ok ? c.map : -5) << "a bad text leaves the values alone";
        EXPECT_EQ(level, c.ok ? c.level : -5);
    }
}

TEST(HostOptions, Dates)
{
    struct Case { const char* text; bool ok; int64_t seconds; };
    // Dates are checked against the calendar: 2028 is a leap year and 2027 is not. The leap day
    // row is 2028-01-01 (1830297600) plus 60 days, less one second: 1830297600 + 5184000 - 1 =
    // 1835481599. The form is strict, without a space for the T, missing seconds or a final Z, and
    // times before 1970 are refused.
    constexpr Case kCases[] = {
        {"0", true, 0},
        {"1798718400", true, 1798718400},
        {"1970-01-01T00:00:00", true, 0},
        {"2028-02-29T23:59:59", true, 1835481599},
        {"2027-02-29T00:00:00", false, 0},
        {"2026-13-01T00:00:00", false, 0},
        {"2026-12-31 12:00:00", false, 0},
        {"2026-12-31T12:00", false, 0},
        {"2026-12-31T12:00:00Z", false, 0},
        {"1969-12-31T23:59:59", false, 0},
        {"", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        int64_t seconds = -7;
        EXPECT_EQ(HostOptions::ParseDate(c.text, &seconds), c.ok);
        // The number is compared for good texts alone; what a refused text leaves in it is not
        // tested here.
        if (c.ok) {
            EXPECT_EQ(seconds, c.seconds);
        }
    }
}

TEST(HostOptions, LanguageCodes)
{
    struct Case { const char* code; engine::Language language; };
    constexpr Case kCases[] = {
        {"en", engine::Language::English}, {"zh", engine::Language::Chinese},
        {"zh-Hant", engine::Language::TraditionalChinese}, {"ja", engine::Language::Japanese},
        {"ko", engine::Language::Korean}, {"de", engine::Language::German}, {"fr", engine::Language::French},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        // Starts at Other, which no row expects, so a parser that returned true without setting
        // the language would fail.
        engine::Language language = engine::Language::Other;
        EXPECT_TRUE(HostOptions::ParseLanguage(c.code, &language));
        EXPECT_EQ(language, c.language);
    }
    engine::Language language = engine::Language::Other;
    // Codes are case-sensitive: "en" is known, "EN" is not.
    EXPECT_FALSE(HostOptions::ParseLanguage("EN", &language));
}

TEST(HostOptions, FramesUpToAnEightKScreen)
{
    // The first row has exactly the allowed 33177600 pixels and the second the longest allowed
    // side, so both limits include their end. The last shows that a frame may be taller than wide.
    for (const char* frame : {"7680x4320", "8192x1080", "720x1280"}) {
        SCOPED_TRACE(frame);
        engine::Size size;
        EXPECT_TRUE(HostOptions::ParseFrame(frame, &size));
    }
}

TEST(HostOptions, AssetsMustBeAFolderThatIsThere)
{
    ScratchDir dir;
    const std::string file = dir.Write("assets.txt", "not a folder");
    // says is the end of the message, which follows the quoted path.
    const struct { std::string assets; bool ok; const char* says; } cases[] = {
        {dir.Path(), true, ""},
        {dir.File("missing"), false, "does not exist"},
        {file, false, "is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assets);
        HostOptions o;
        std::string error;
        // Parsing must succeed even for a missing folder; the refusal belongs to the next step.
        ASSERT_TRUE(ParseArgs({"--headless", "--assets", c.assets}, &o, &error)) << error;
        EXPECT_EQ(HostOptions::CheckPaths(o, &error), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find("the assets folder '" + c.assets + "' " + c.says), std::string::npos) << error;
        }
    }
}

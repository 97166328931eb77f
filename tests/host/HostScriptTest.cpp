/*
 * Checks the script language by itself, without starting a game. HostScript::Parse turns text into
 * a list of commands and a list of errors, both carrying line numbers, and a script is valid when
 * it has no errors. Parsing goes on after a bad line, so one pass reports the faults of the whole
 * text. The tables fix the accepted spellings, the ranges and the exact error texts, which makes
 * them the place to extend when a command is added or changed.
 */
#include "host/HostScript.h"

#include <gtest/gtest.h>

using Kind = ScriptCommand::Kind;

namespace {

// Reports a bad line through EXPECT, as ASSERT cannot be used in a function that returns a value.
// An empty command stands in when there is none, which avoids reading past an empty list.
ScriptCommand ParseOne(const std::string& line)
{
    const HostScript script = HostScript::Parse(line);
    EXPECT_TRUE(script.IsValid()) << (script.Errors().empty() ? "" : script.Errors()[0]);
    EXPECT_EQ(script.Commands().size(), 1u) << line;
    return script.Commands().empty() ? ScriptCommand{} : script.Commands()[0];
}

} // namespace

TEST(HostScript, GoodLinesBecomeCommands)
{
    struct Good { const char* line; Kind kind; };
    // Beside the plain forms: numbers may be negative or have an exponent, as in 2e2, leading tabs
    // and spaces are dropped, and so is the \r of a Windows line end. A drag may leave out its
    // seconds.
    constexpr Good kGood[] = {
        {"wait 2.5", Kind::Wait},
        {"frames 10", Kind::Frames},
        {"tap 640 360", Kind::Tap},
        {"drag 1 2 3 4", Kind::Drag},
        {"drag 1 2 3 4 1.5", Kind::Drag},
        {"down 1 2", Kind::Down},
        {"move -5 2e2", Kind::Move},
        {"up 1 2", Kind::Up},
        {"back", Kind::Back},
        {"login failure", Kind::Login},
        {"video missing", Kind::Video},
        {"pay success", Kind::Pay},
        {"method PlayZephVideoMsg missing", Kind::HostMethod},
        {"ready IsZephVideoReadyMeg 0", Kind::Ready},
        {"userid abc", Kind::UserId},
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"dump tree", Kind::DumpTree},
        {"dump store", Kind::DumpStore},
        {"dump log", Kind::DumpLog},
        {"expect-node **/#12", Kind::ExpectNode},
        {"  \twait 1\r", Kind::Wait},
        {"wait 1 # through the logo", Kind::Wait},
    };
    for (const Good& g : kGood) {
        SCOPED_TRACE(g.line);
        EXPECT_EQ(ParseOne(g.line).kind, g.kind);
    }
}

TEST(HostScript, ArgumentsAreRead)
{
    const ScriptCommand wait = ParseOne("wait 2.5");
    EXPECT_FLOAT_EQ(wait.seconds, 2.5f);
    EXPECT_EQ(ParseOne("frames 7").frames, 7);

    const ScriptCommand tap = ParseOne("tap 640 -3.5");
    EXPECT_FLOAT_EQ(tap.x1, 640.0f);
    EXPECT_FLOAT_EQ(tap.y1, -3.5f);

    // Without a fifth number the drag takes the default time; with one, as in 1.5 below, the given
    // time is kept.
    const ScriptCommand drag = ParseOne("drag 1 2 3 4");
    EXPECT_FLOAT_EQ(drag.x2, 3.0f);
    EXPECT_FLOAT_EQ(drag.y2, 4.0f);
    EXPECT_FLOAT_EQ(drag.seconds, HostScript::kDefaultDragSeconds);
    EXPECT_FLOAT_EQ(ParseOne("drag 1 2 3 4 1.5").seconds, 1.5f);

    EXPECT_EQ(ParseOne("login success").answer, DesktopHostBridge::Answer::Success);
    EXPECT_EQ(ParseOne("login none").answer, DesktopHostBridge::Answer::None);
    EXPECT_EQ(ParseOne("video failure").answer, DesktopHostBridge::Answer::Failure);
    EXPECT_EQ(ParseOne("video missing").answer, DesktopHostBridge::Answer::Missing);
    EXPECT_EQ(ParseOne("pay none").answer, DesktopHostBridge::Answer::None);

    const ScriptCommand missing = ParseOne("method CommentGoodGameMsg missing");
    EXPECT_EQ(missing.text, "CommentGoodGameMsg");
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(ParseOne("method CommentGoodGameMsg present").missing);
    // The value is a whole number and may be negative; it is kept as given, not reduced to 0 or 1.
    const ScriptCommand ready = ParseOne("ready ReadyAdmobVideo -2");
    EXPECT_EQ(ready.text, "ReadyAdmobVideo");
    EXPECT_EQ(ready.value, -2);
}

TEST(HostScript, TextArgumentsKeepTheRestOfTheLine)
{
    // A user id is data: spaces and printf signs survive, a lone '#' still ends the line.
    EXPECT_EQ(ParseOne("userid  player %s%n 7 ").text, "player %s%n 7");
    EXPECT_EQ(ParseOne("userid abc # from the channel").text, "abc");
    // Here '#' marks a tag. It follows a slash and does not stand alone, so it starts no comment.
    EXPECT_EQ(ParseOne("expect-node Layer/#105/**/#16").text, "Layer/#105/**/#16");
    EXPECT_EQ(ParseOne("expect-node start button").text, "start button");
}

TEST(HostScript, CommentsAndBlankLinesAreSkippedButCountAsLines)
{
    const HostScript script = HostScript::Parse("# a demo\n\n   \nwait 1\n  # indented\r\ntap 1 2\n");
    ASSERT_TRUE(script.IsValid());
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].line, 4);
    EXPECT_EQ(script.Commands()[1].line, 6);
}

TEST(HostScript, BadLinesNameTheirLineAndTheFault)
{
    struct Bad { const char* line; const char* error; };
    // Number words and hexadecimal forms such as nan, inf and 0x10 are refused, though the C
    // library's strtod would read them. Both limits stand for one day: 86400 seconds, and 86400 *
    // 60 = 5184000 frames. A wait may last 0 seconds, but a drag needs more than 0. Method names
    // are checked while parsing, so a misspelt one fails before the game starts.
    constexpr Bad kBad[] = {
        {"tapp 1 2", "script:1: unknown command 'tapp'"},
        {"Wait 1", "script:1: unknown command 'Wait'"},
        {"tap 1", "script:1: 'tap' takes X Y, got 'tap 1'"},
        {"tap 1 2 3", "script:1: 'tap' takes X Y, got 'tap 1 2 3'"},
        {"tap one 2", "script:1: 'tap': 'one' is not a number"},
        {"tap 1 2px", "script:1: 'tap': '2px' is not a number"},
        {"down nan 2", "script:1: 'down': 'nan' is not a number"},
        {"move inf 2", "script:1: 'move': 'inf' is not a number"},
        {"wait 0x10", "script:1: 'wait': '0x10' is not a number"},
        {"tap 0x1F 2", "script:1: 'tap': '0x1F' is not a number"},
        {"drag 1 2 3 4 0x1p-2", "script:1: 'drag': '0x1p-2' is not a number"},
        {"wait", "script:1: 'wait' takes SECONDS, got 'wait'"},
        {"wait -1", "script:1: 'wait': seconds must be from 0 to 86400, got '-1'"},
        {"wait 100000", "script:1: 'wait': seconds must be from 0 to 86400, got '100000'"},
        {"frames 1.5", "script:1: 'frames' wants a whole number from 0 to 5184000, got '1.5'"},
        {"frames -2", "script:1: 'frames' wants a whole number from 0 to 5184000, got '-2'"},
        {"frames 99999999", "script:1: 'frames' wants a whole number from 0 to 5184000, got '99999999'"},
        {"drag 1 2 3", "script:1: 'drag' takes X1 Y1 X2 Y2 [SECONDS], got 'drag 1 2 3'"},
        {"drag 1 2 3 4 0", "script:1: 'drag': seconds must be above 0 to 86400, got '0'"},
        {"back now", "script:1: 'back' takes nothing, got 'back now'"},
        {"background 1", "script:1: 'background' takes nothing, got 'background 1'"},
        {"login yes", "script:1: 'login': answer must be success, failure, none or missing, got 'yes'"},
        {"video", "script:1: 'video' takes success|failure|none|missing, got 'video'"},
        {"pay maybe", "script:1: 'pay': answer must be success, failure, none or missing, got 'maybe'"},
        {"method PlayZephVideoMsg", "script:1: 'method' takes NAME missing|present, got 'method PlayZephVideoMsg'"},
        {"method PlayZephVideoMsg gone",
         "script:1: 'method' takes NAME missing|present, got 'method PlayZephVideoMsg gone'"},
        {"method PlayGooglePay missing", "script:1: 'method': the host has no method 'PlayGooglePay'"},
        {"ready PlayVungleMeg 1",
         "script:1: 'ready': 'PlayVungleMeg' is not a readiness method (ReadyAdmobVideo, IsZephVideoReadyMeg)"},
        {"ready ReadyAdmobVideo yes", "script:1: 'ready': 'yes' is not a number"},
        {"ready ReadyAdmobVideo 0.5", "script:1: 'ready': wants a whole number, got '0.5'"},
        {"userid", "script:1: 'userid' takes TEXT, got 'userid'"},
        {"dump", "script:1: 'dump' takes tree|store|log, got 'dump'"},
        {"dump scene", "script:1: 'dump' takes tree|store|log, got 'dump scene'"},
        {"expect-node", "script:1: 'expect-node' takes PATH, got 'expect-node'"},
    };
    for (const Bad& b : kBad) {
        SCOPED_TRACE(b.line);
        const HostScript script = HostScript::Parse(b.line);
        // One bad line gives one error, even where more than one word is wrong. The ASSERT guards
        // the index below.
        ASSERT_EQ(script.Errors().size(), 1u);
        EXPECT_EQ(script.Errors()[0], b.error);
        // A bad line must not leave a half-filled command behind.
        EXPECT_TRUE(script.Commands().empty());
    }
}

TEST(HostScript, EveryBadLineIsReportedWithItsNumber)
{
    const HostScript script = HostScript::Parse("wait 1\n# fine\ntapp 1 2\nwait 2\nframes x\n");
    EXPECT_FALSE(script.IsValid());
    ASSERT_EQ(script.Errors().size(), 2u);
    EXPECT_EQ(script.Errors()[0], "script:3: unknown command 'tapp'");
    EXPECT_EQ(script.Errors()[1], "script:5: 'frames' wants a whole number from 0 to 5184000, got 'x'");
}

/*
 * Starts the built HearthBrew program through the shell and judges it from outside, by its exit
 * code, its two output streams and the files it leaves. RunHearthbrew does the common work: it
 * feeds a script on standard input, sends both outputs to files in the test's ScratchDir and
 * returns them as a Result. Tests pass --store with a folder inside that directory, so that runs
 * do not share a save by accident. The codes tell the outcomes apart: 0 for a finished run, 1 for
 * a run that failed on the way, 2 for input that was refused.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "engine/ScratchDir.h"
#include "engine/SettingsStore.h"

// The real program, as a player or a CI job starts it.
namespace {

struct Result
{
    // Stays -1 when the program did not exit by itself, for instance after a signal, so a crash
    // cannot pass for one of the codes the tests expect.
    int code = -1;
    std::string out;
    std::string err;
};

// Standard input is the text of input, or the file or folder at inputPath when that is given.
Result RunHearthbrew(const ScratchDir& dir, const std::string& args, const std::string& input = "",
                     const std::string& inputPath = "")
{
    // Input text goes through a file, which the shell then opens as standard input. A given
    // inputPath takes its place, and may be a folder to test how the program copes with that.
    const std::string in = inputPath.empty() ? dir.Write("stdin.txt", input) : inputPath;
    // The paths added here are quoted, but args reaches the shell as it is, so callers put their
    // own quotes around paths with spaces. The output files are overwritten by the next run in the
    // same dir.
    const std::string command = std::string("'") + HB_HEARTHBREW + "' " + args + " <'" + in + "' >'"
                                + dir.File("out.txt") + "' 2>'" + dir.File("err.txt") + "'";
    // system waits for the program to end, so both files are complete when they are read.
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ScratchDir::Read(dir.File("out.txt"));
    r.err = ScratchDir::Read(dir.File("err.txt"));
    return r;
}

} // namespace

TEST(Hearthbrew, ExitCodesTellHowTheRunWent)
{
    ScratchDir dir;
    // The rows share one store. They run one after another, so the store is free again when the
    // next program starts.
    const std::string store = " --store '" + dir.File("store") + "'";
    std::filesystem::create_directories(dir.File("folder"));
    const std::string notAFolder = dir.Write("assets.txt", "");
    // inputPath has a default so that rows which feed plain text can leave it out.
    struct Case { std::string args; std::string input; int code; const char* err; std::string inputPath = ""; };
    const Case kCases[] = {
        {"--help", "", 0, ""},
        {"--headless" + store, "frames 2\n", 0, ""},
        {"--headless" + store, "frames 1\nexpect-node nothing/here\n", 1, "script:2: no node at 'nothing/here'"},
        {"--headless" + store, "frames 1\n\ntapp 3 4\n", 2, "script:3: unknown command 'tapp'"},
        {"--headless --script '" + dir.File("none.txt") + "'", "", 2, "cannot read script"},
        {"--seed 3", "", 2, "add --headless"},
        {"--headless --frame 12", "", 2, "--frame wants WIDTHxHEIGHT"},
        {"--headless --frame 16384x16384" + store, "frames 1\n", 2, "--frame 16384x16384 is too large"},
        {"--headless --script '" + dir.File("folder") + "'" + store, "", 2, "cannot read script '"},
        {"--headless" + store, "", 2, "cannot read the script on standard input: it is a folder", dir.File("folder")},
        {"--headless --assets '" + dir.File("none") + "'" + store, "frames 1\n", 2, "assets folder '"},
        {"--headless --assets '" + notAFolder + "'" + store, "frames 1\n", 2, "is not a folder"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args);
        const Result r = RunHearthbrew(dir, c.args, c.input, c.inputPath);
        // Prints the program's own messages on a mismatch, as the code alone would not tell what
        // went wrong.
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST(Hearthbrew, ASecondGameOnTheSameSaveIsRefusedAtStart)
{
    ScratchDir dir;
    std::filesystem::create_directories(dir.File("store"));
    // Has to stay open while the program runs: holding the store is what makes the second start
    // fail.
    engine::SettingsStore first(dir.File("store/settings.sqlite"));   // the game already running
    first.setInt("Game_Money_Save_Num", 900);
    const Result r = RunHearthbrew(dir, "--headless --store '" + dir.File("store") + "'", "frames 1\ndump store\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is in use by another HearthBrew"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("== store"), std::string::npos) << r.out;   // it never started
    // Read through the first holder, to show that the refused start changed nothing in the save.
    EXPECT_EQ(first.getInt("Game_Money_Save_Num"), 900);
}

TEST(Hearthbrew, TheReadmesSampleScriptReachesTheHomeMap)
{
    ScratchDir dir;
    // The sample lies in docs beside the assets folder. HB_ASSETS_DIR must not end in a slash, for
    // parent_path would then strip just the slash and stay inside the assets.
    const std::string sample = (std::filesystem::path(HB_ASSETS_DIR).parent_path() / "docs/sample-script.txt").string();
    const Result r = RunHearthbrew(dir, "--headless --script '" + sample + "' --seed 7 --date 2026-12-31T12:00:00 "
                                        "--store '" + dir.File("store") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    // The line breaks on both sides make this a match of a whole line, so 9000 or a longer key
    // would not pass. 900 is what a first start writes.
    EXPECT_NE(r.out.find("\nGame_Money_Save_Num=900\n"), std::string::npos) << r.out;
}

TEST(Hearthbrew, ScriptFromStandardInputPrintsItsDumps)
{
    ScratchDir dir;
    // The script comes from standard input because no --script is given. Dumps go to standard
    // output, while the calendar line goes to standard error and keeps the dumps easy to read by a
    // program.
    const Result r = RunHearthbrew(dir, "--headless --date 2026-12-31T12:00:00 --store '" + dir.File("store") + "'",
                         "wait 1\nuserid p1\nframes 1\ndump store\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("== store\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nString_Use_Id=p1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("calendar 2026-12-31T12:00:00 UTC"), std::string::npos) << r.err;
}

TEST(Hearthbrew, FirstStartScriptPrintsTheFirstRunDefaults)
{
    ScratchDir dir;
    // The waits and points follow the start screens: the first tap must come once the cartoon can
    // be skipped, the second once the start button is there. The notes after '#' are part of the
    // script, and its parser drops them.
    const Result r = RunHearthbrew(dir, "--headless --store '" + dir.File("store") + "'",
                                   "wait 2.5\n"
                                   "tap 1160 50   # skip the cartoon\n"
                                   "wait 8\n"
                                   "tap 660 76    # start\n"
                                   "wait 1\n"
                                   "dump store\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const char* kDefaults[] = {
        "Game_Money_Save_Num=900", "Game_Scene_1_Level=1", "Data_Play_Level=1", "Game_Sound_Volume=0.8",
        "Game_Music_Volume=0.5",   "Language_Save=true",   "Save_Game_Begin_Cg=false",
    };
    for (const char* line : kDefaults)
        EXPECT_NE(r.out.find(std::string("\n") + line + "\n"), std::string::npos) << line << "\n" << r.out;
    // The tap on start asks the host to log in, which reaches the bridge as this request.
    EXPECT_NE(r.err.find("ChannelLoginGameMsg Null 1"), std::string::npos) << r.err;
}

TEST(Hearthbrew, BareStartRunsTheDemoWithoutTouchingTheSave)
{
    ScratchDir dir;
    // Where the save would go: the demo must leave it alone.
    const std::string env = "HB_WRITABLE_DIR='" + dir.File("save") + "' ";
    // Builds its own command, since the run needs a variable set in front of the program and no
    // arguments, which RunHearthbrew does not offer for the variable. With input from /dev/null
    // the demo cannot be reading a script there.
    const std::string command = env + "'" + HB_HEARTHBREW + "' >'" + dir.File("out.txt") + "' 2>'"
                                + dir.File("err.txt") + "' </dev/null";
    const int status = std::system(command.c_str());
    // The exit code is meaningful just for a program that exited by itself, so this is checked
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ScratchDir::Read(dir.File("err.txt"));
    const std::string out = ScratchDir::Read(dir.File("out.txt"));
    EXPECT_NE(out.find("== tree"), std::string::npos) << out;
    EXPECT_NE(out.find("== store"), std::string::npos) << out;
    EXPECT_NE(ScratchDir::Read(dir.File("err.txt")).find("built-in demo"), std::string::npos);
    // This is where the save would have been made, so its absence shows that the demo kept its
    // store elsewhere.
    EXPECT_FALSE(std::filesystem::exists(dir.File("save/settings.sqlite")));
}

TEST(Hearthbrew, ScreenshotsAreWrittenWithoutADisplay)
{
    ScratchDir dir;
    // mid is written by the script after 0.5 seconds, last by the option once the script is
    // through, at 3 seconds.
    const std::string mid = dir.File("mid.png"), last = dir.File("last.png");
    // Headless, the frames are drawn in memory: no display is needed.
    const Result r = RunHearthbrew(dir,
                                   "--headless --store '" + dir.File("store") + "' --frame 1000x720 --screenshot '"
                                       + last + "'",
                                   "wait 0.5\nscreenshot " + mid + "\nwait 2.5\n");
    ASSERT_EQ(r.code, 0) << r.err;
    for (const std::string& path : {mid, last}) {
        SCOPED_TRACE(path);
        const std::string bytes = ScratchDir::Read(path);
        engine::Image image;
        ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        // A width of 1000 differs from the default 1280, so a picture that ignored --frame would
        // be caught.
        EXPECT_EQ(image.getWidth(), 1000);
        EXPECT_EQ(image.getHeight(), 720);
    }
    // Different bytes show that the second picture was drawn anew, not the first one saved twice.
    EXPECT_NE(ScratchDir::Read(mid), ScratchDir::Read(last));

    std::filesystem::create_directories(dir.File("folder"));
    const std::string notAFolder = dir.Write("assets.txt", "");
    struct Case { std::string args; std::string input; int code; const char* err; std::string inputPath = ""; };
    // A picture that cannot be written gives 1, not 2: the command line and script are valid, and
    // the failure comes during the run. The option and the script command name themselves
    // differently in the message.
    const Case kCases[] = {
        {"--headless --screenshot '" + dir.File("no/such/dir/a.png") + "'", "frames 1\n", 1, "--screenshot: cannot write"},
        {"--headless", "frames 1\nscreenshot " + dir.File("no/such/dir/b.png") + "\nframes 1\n", 1,
         "script:2: cannot write"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args);
        const Result bad = RunHearthbrew(dir, c.args + " --store '" + dir.File("store2") + "'", c.input);
        EXPECT_EQ(bad.code, c.code) << bad.err;
        EXPECT_NE(bad.err.find(c.err), std::string::npos) << bad.err;
    }
}

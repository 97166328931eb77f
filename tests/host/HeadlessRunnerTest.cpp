/*
 * Runs the game in process and checks what scripts do to frames, touches, the calendar, the store,
 * host calls and exit codes. A test hands a runner its options and two string streams, feeds it
 * parsed scripts, then reads the streams or the engine's singletons. Director, Services,
 * SettingsStore and the AdAndAnalysis host are shared by the whole process, so a run's state is
 * read while its runner lives, and ending the runner puts them back for the next test. A runner
 * takes several scripts in turn: the game carries on from the last one, and the first Run starts
 * it if Launch was not called.
 */
#include "host/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/GameControl.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/ScratchDir.h"
#include "host/DesktopHostBridge.h"
#include "host/HostScript.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoadingScene.h"
#include "platform/AdAndAnalysis.h"
#include "platform/BridgeCalls.h"

using engine::Director;
using engine::Vec2;

namespace {

constexpr int64_t kDate = 1798718400;   // 2026-12-31T12:00:00

// Pins the launch date, so two runs with the same options see the same calendar and, without a
// seed, the same random numbers. The frame, language and seed keep their defaults until a test
// changes them.
HostOptions Options(const std::string& storeDir)
{
    HostOptions options;
    options.headless = true;
    options.storeDir = storeDir;
    options.assetsDir = HostOptions::DefaultAssetsDir();
    options.hasDate = true;
    options.date = kDate;
    return options;
}

// getline drops the line breaks and adds no empty entry after a final one: "a\nb\n" gives two
// lines and an empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares whole lines, so a longer value or key that merely contains the wanted text does not
// pass, as it would with find.
bool HasLine(const std::string& text, const std::string& line)
{
    for (const std::string& l : Lines(text))
        if (l == line)
            return true;
    return false;
}

// Sees every touch first and lets it through to the game.
struct TouchProbe
{
    std::vector<std::string> events;

    // The listener's callbacks hold this, so a probe has to stay at one address for as long as
    // touches are sent. Tests make it after Launch, when the game is up, and before the script
    // that taps.
    TouchProbe()
    {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            // Returning true claims the touch; with false the dispatcher would send this listener
            // no moved or ended events.
            Record("began", t);
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { Record("moved", t); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { Record("ended", t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    }

    void Record(const char* phase, engine::Touch* t)
    {
        // A drag's step reads "moved 120,80 @1": the point in design coordinates, then the number
        // of frames finished when the event came. The count ties a touch to its frame without a
        // clock.
        std::ostringstream line;
        line << phase << " " << t->getLocation().x << "," << t->getLocation().y << " @"
             << Director::getInstance()->getTotalFrames();
        events.push_back(line.str());
    }
};

// The running scene's first child of type T, null if none.
template <class T>
T* RunningLayer()
{
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    // Looks at direct children alone and does not descend. dynamic_cast also accepts classes
    // derived from T.
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

} // namespace

TEST(HeadlessRunner, LayoutPointsAreCentredOnTheScreen)
{
    // Script points belong to a 1280 wide layout centred on the visible width, so x 640 lands at
    // 640 + (visibleWidth - 1280) / 2. A width of 1180 gives 640 - 50 = 590, and 1600 gives 640 +
    // 160 = 800.
    struct Case { engine::Size frame; float visibleWidth; float designX; };
    const Case kCases[] = {
        {{1280, 720}, 1280, 640},    // wide design, shown 1280 wide
        {{2048, 1536}, 1180, 590},   // narrow design: layout x - 50
        {{1280, 800}, 1180, 590},
        {{2400, 1080}, 1600, 800},   // wider than the layout: centred
    };
    // Declared ahead of the runner, so the folder with the store is removed after the runner has
    // ended. The streams precede the runner for the same reason: it writes to them while it lives.
    ScratchDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.frame.width);
        HostOptions options = Options(dir.Path());
        options.frame = c.frame;
        std::ostringstream out, err;
        HeadlessRunner runner(options, out, err);
        // Launch starts the game without drawing a frame, which is why the tap below is stamped
        // @0.
        ASSERT_TRUE(runner.Launch());
        EXPECT_FLOAT_EQ(Director::getInstance()->getVisibleSize().width, c.visibleWidth);

        TouchProbe probe;
        EXPECT_EQ(runner.Run(HostScript::Parse("tap 640 360\n")), HeadlessRunner::kExitDone);
        // ASSERT stops here if an event is lost, since the next lines index the vector.
        ASSERT_EQ(probe.events.size(), 2u);
        const std::string at = std::to_string(int(c.designX)) + ",360";
        EXPECT_EQ(probe.events[0], "began " + at + " @0");
        EXPECT_EQ(probe.events[1], "ended " + at + " @0");
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);   // a tap is followed by one frame
    }
}

TEST(HeadlessRunner, DragMovesOncePerFrameAndEndsOnItsTarget)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    ASSERT_TRUE(runner.Launch());
    TouchProbe probe;
    // 0.05 seconds at 60 frames a second are 3 frames, so the 60 by -60 path is cut into steps of
    // 20 by -20. A frame runs before each move, and one more follows the release: 3 + 1 = 4 in
    // total.
    ASSERT_EQ(runner.Run(HostScript::Parse("drag 100 100 160 40 0.05\n")), HeadlessRunner::kExitDone);
    const std::vector<std::string> expected = {
        "began 100,100 @0", "moved 120,80 @1", "moved 140,60 @2", "moved 160,40 @3", "ended 160,40 @3",
    };
    EXPECT_EQ(probe.events, expected);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 4u);
}

TEST(HeadlessRunner, BootWaitAndDumpTheStore)
{
    ScratchDir dir;
    std::ostringstream out, err;
    {
        // The inner scope ends the runner, and with it its hold on the store file, before the test
        // opens that file again. A store still held by one game is refused to a second.
        HeadlessRunner runner(Options(dir.Path()), out, err);
        // The id holds "%s" to show that it passes through the script, the game and the dump as
        // data and not as a format. The wait of 0.5 seconds gives 30 frames and the single frame
        // makes 31, the number in the tree's heading.
        const HostScript script = HostScript::Parse(
            "# boot and look\n"
            "wait 0.5\n"
            "userid player %s 7\n"
            "frames 1\n"
            "dump store\n"
            "dump tree\n");
        ASSERT_TRUE(script.IsValid());
        EXPECT_EQ(runner.Run(script), HeadlessRunner::kExitDone) << err.str();
    }
    const std::string text = out.str();
    // at() throws on an empty output and fails the test, where operator[] would be undefined.
    EXPECT_EQ(Lines(text).at(0), "== store");
    EXPECT_TRUE(HasLine(text, std::string(AdAndAnalysis::kUserIdKey) + "=player %s 7")) << text;
    EXPECT_TRUE(HasLine(text, "== tree (frame 31)")) << text;
    EXPECT_NE(text.find("\nScene "), std::string::npos) << text;   // the running scene heads the tree

    // The store is a real file in the given directory, and it outlives the run.
    engine::SettingsStore reopened(dir.File(HeadlessRunner::kStoreFile));
    EXPECT_EQ(reopened.getString(AdAndAnalysis::kUserIdKey), "player %s 7");
}

TEST(HeadlessRunner, FailedExpectationStopsTheScriptWithItsLine)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    // The first script starts the game, so that there is a running scene to hang the test's own
    // node on.
    ASSERT_EQ(runner.Run(HostScript::Parse("frames 1\n")), HeadlessRunner::kExitDone);
    ASSERT_NE(Director::getInstance()->getRunningScene(), nullptr);
    // Can be found in two ways: by the name given to addChild, and by its tag, written #42 in a
    // path.
    auto* probe = engine::Node::create();
    probe->setTag(42);
    Director::getInstance()->getRunningScene()->addChild(probe, 0, "probe");

    // "probe" is looked up directly below the scene, while "**" lets the tag match at a greater
    // depth too. The log dump is the proof that both expectations passed.
    EXPECT_EQ(runner.Run(HostScript::Parse("expect-node probe\nexpect-node **/#42\ndump log\n")),
              HeadlessRunner::kExitDone);
    EXPECT_TRUE(HasLine(out.str(), "== log"));

    // Clears the heading left by the good script, so an empty stream below can only mean that the
    // second dump did not run.
    out.str("");
    EXPECT_EQ(runner.Run(HostScript::Parse("expect-node probe\nexpect-node probe/missing\ndump log\n")),
              HeadlessRunner::kExitExpectFailed);
    EXPECT_EQ(out.str(), "");   // nothing after the failed line ran
    // Line numbers start again at 1 with each parsed script, so the second line is named although
    // this runner has run other scripts before.
    EXPECT_NE(err.str().find("script:2: no node at 'probe/missing'"), std::string::npos) << err.str();
}

TEST(HeadlessRunner, BadScriptRunsNothing)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    // The first line is valid, yet it does not run either: a script with one bad line is turned
    // down as a whole before the game starts, hence no dump and no running scene.
    EXPECT_EQ(runner.Run(HostScript::Parse("dump store\ntapp 1 2\n")), HeadlessRunner::kExitBadInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "script:2: unknown command 'tapp'\n");
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

TEST(HeadlessRunner, BackgroundHoldsTheFramesWhileTheCalendarGoesOn)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    // wait 1 draws 60 frames. In the background, wait 10 and frames 60 draw none but still move
    // the calendar by 10 + 1 seconds, so the totals are 60 frames and 12 seconds.
    ASSERT_EQ(runner.Run(HostScript::Parse("wait 1\nbackground\nwait 10\nframes 60\n")), HeadlessRunner::kExitDone);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 60u);
    EXPECT_EQ(engine::Services::time(), kDate + 12);
    // Back in the foreground both counters move together again: 60 + 60 frames and 12 + 1 seconds.
    // The time spent in the background is not made up with extra frames.
    ASSERT_EQ(runner.Run(HostScript::Parse("foreground\nwait 1\n")), HeadlessRunner::kExitDone);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 120u);
    EXPECT_EQ(engine::Services::time(), kDate + 13);
}

TEST(HeadlessRunner, FixedSeedWinsOverTheLaunchDate)
{
    // Starts a separate game in a fresh folder and returns the first random number drawn after
    // launch. The number is drawn before the runner's destructor resets the services. EXPECT is
    // used since ASSERT cannot leave a lambda that returns a value.
    auto firstDraw = [](int64_t date, bool seeded) {
        ScratchDir dir;
        HostOptions options = Options(dir.Path());
        options.date = date;
        options.hasSeed = seeded;
        options.seed = 1234;
        std::ostringstream out, err;
        HeadlessRunner runner(options, out, err);
        EXPECT_TRUE(runner.Launch());
        return engine::Services::rand();
    };
    // 86400 seconds move the launch by one day. With the seed the draw stays the same; without it
    // the date decides, so the draws differ.
    EXPECT_EQ(firstDraw(kDate, true), firstDraw(kDate + 86400, true));
    EXPECT_NE(firstDraw(kDate, false), firstDraw(kDate + 86400, false));
    // Without a seed the same date still gives the same run: the calendar is simulated.
    EXPECT_EQ(firstDraw(kDate, false), firstDraw(kDate, false));
}

TEST(HeadlessRunner, HostAnswersAreTakenInScriptOrder)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    // The two answers queue up: the first login request takes "missing", the second takes "none".
    // The frame starts the game, without which there is no bridge to ask.
    ASSERT_EQ(runner.Run(HostScript::Parse("login missing\nlogin none\nframes 1\n")), HeadlessRunner::kExitDone);
    ASSERT_NE(runner.Bridge(), nullptr);

    AdAndAnalysis::ChanneLoginGame(1, "Null");   // the host lacks the method: nothing is sent
    EXPECT_TRUE(runner.Bridge()->Requests().empty());
    AdAndAnalysis::ChanneLoginGame(2, "abc");    // taken, never answered
    ASSERT_EQ(runner.Bridge()->Requests().size(), 1u);
    // The request is logged as the method's name, then the text, then the number, although the
    // call passes the number first.
    EXPECT_EQ(runner.Bridge()->Requests()[0], "ChannelLoginGameMsg abc 2");

    // The bridge's list is filled at once; the same request is looked for in err after one more
    // frame has run.
    ASSERT_EQ(runner.Run(HostScript::Parse("frames 1\n")), HeadlessRunner::kExitDone);
    EXPECT_NE(err.str().find("host: ChannelLoginGameMsg abc 2\n"), std::string::npos) << err.str();
}

TEST(HeadlessRunner, ScriptLinesSetTheHostsMethodsReadinessAndPayments)
{
    ScratchDir dir;
    std::ostringstream out, err;
    HeadlessRunner runner(Options(dir.Path()), out, err);
    // A missing method stays missing until a later line makes it present, and readiness is set per
    // method: the Zeph video is made unready while ReadyAdmobVideo keeps its default of ready.
    const char* script = "method CommentGoodGameMsg missing\nready IsZephVideoReadyMeg 0\npay success\nframes 1\n";
    ASSERT_EQ(runner.Run(HostScript::Parse(script)), HeadlessRunner::kExitDone);
    ASSERT_NE(runner.Bridge(), nullptr);

    AdAndAnalysis::viewCurAppInStore();
    EXPECT_FALSE(IsZephVideoReadyC());
    EXPECT_TRUE(isAndroidVungleReady());
    EXPECT_EQ(PlayChannelPayC("order"), HostCall::Sent);
    // Readiness questions are logged like other requests, in call order. The store call made first
    // is absent because its method was missing.
    EXPECT_EQ(runner.Bridge()->Requests(),
              (std::vector<std::string>{"IsZephVideoReadyMeg", "ReadyAdmobVideo", "PlayChannelPayMeg order"}));
    ASSERT_EQ(runner.Run(HostScript::Parse("method CommentGoodGameMsg present\nframes 1\n")), HeadlessRunner::kExitDone);
    AdAndAnalysis::viewCurAppInStore();
    EXPECT_EQ(runner.Bridge()->Requests().back(), "CommentGoodGameMsg");
}

TEST(HeadlessRunner, EndingTheRunRestoresTheProcess)
{
    ScratchDir dir;
    {
        // The frame and language differ from the defaults, so the checks after the scope would
        // notice a value that was left behind.
        HostOptions options = Options(dir.Path());
        options.frame = engine::Size(2400, 1080);
        options.language = engine::Language::Korean;
        std::ostringstream out, err;
        HeadlessRunner runner(options, out, err);
        ASSERT_EQ(runner.Run(HostScript::Parse("wait 1\n")), HeadlessRunner::kExitDone);
        EXPECT_EQ(engine::Services::deviceLanguage(), engine::Language::Korean);
    }
    // From here the runner is gone, and the process must look as if no game had run: no scene, a
    // real clock, the default language and frame, and no host.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_FALSE(engine::Services::clockIsSimulated());
    EXPECT_EQ(engine::Services::deviceLanguage(), engine::Language::English);
    EXPECT_EQ(engine::Services::frameSize(), engine::Size(1280, 720));
    EXPECT_EQ(AdAndAnalysis::Host(), nullptr);
    EXPECT_EQ(engine::SettingsStore::getInstance()->path(), "");
}

TEST(HeadlessRunner, LevelOptionOpensTheLevelThroughTheCurtain)
{
    // openLevel and coins are what the store must hold afterwards. Opening level 4 on a fresh
    // store leaves the saved level at 1 and the coins at the starting 900, so the option unlocks
    // nothing.
    struct Case { bool playedBefore; int level; int openLevel; int coins; };
    // A fresh store gets the defaults a start writes before any level; a
    // player's own store keeps what it holds.
    const Case kCases[] = {{false, 4, 1, 900}, {true, 2, 2, 35}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        ScratchDir dir;
        // Writes a player's save before launch. Kitchen_Save_One goes with a store that has been
        // started before, and the block closes the store so that the runner can open it.
        if (c.playedBefore) {
            engine::SettingsStore store(dir.File(HeadlessRunner::kStoreFile));
            store.setBool("Kitchen_Save_One", true);
            store.setInt("Game_Scene_1_Level", 2);
            store.setInt("Game_Money_Save_Num", 35);
        }
        HostOptions options = Options(dir.Path());
        options.levelMap = 1;
        options.level = c.level;
        std::ostringstream out, err;
        HeadlessRunner runner(options, out, err);
        // One frame is enough to show the loading layer but not to get past it, so the level
        // itself must still be absent.
        ASSERT_EQ(runner.Run(HostScript::Parse("frames 1\n")), HeadlessRunner::kExitDone) << err.str();
        EXPECT_NE(RunningLayer<SlimeLoadingScene>(), nullptr) << "the level list's curtain comes first";
        EXPECT_EQ(RunningLayer<SceneGame>(), nullptr);

        // Lets the curtain finish. The level is looked up afresh, as it did not exist before this
        // script.
        ASSERT_EQ(runner.Run(HostScript::Parse("wait 8\n")), HeadlessRunner::kExitDone) << err.str();
        SceneGame* level = RunningLayer<SceneGame>();
        ASSERT_NE(level, nullptr) << "the curtain did not open the level";
        EXPECT_EQ(level->GetMap(), 1);
        EXPECT_EQ(level->GetLevel(), c.level);
        EXPECT_NE(level->GetKitchenLayer(), nullptr);
        const engine::SettingsStore& store = *engine::SettingsStore::getInstance();
        EXPECT_TRUE(store.getBool("Kitchen_Save_One", false));
        EXPECT_EQ(store.getInt("Game_Scene_1_Level", 0), c.openLevel);
        EXPECT_EQ(store.getInt("Game_Money_Save_Num", 0), c.coins);
        // Stamped at launch as a start's loading stage does: a video is
        // ready once the cool-down has passed since then.
        const int sinceStamp = GameControl::GetNowTimeStamp() - store.getInt(AdAndAnalysis::kVideoWaitKey, -1);
        // One frame and 8 seconds have run since launch. Stamps are whole seconds, so the
        // difference may be 8 or 9.
        EXPECT_GE(sinceStamp, 8);
        EXPECT_LE(sinceStamp, 9);
        EXPECT_NE(err.str().find(", level 1:" + std::to_string(c.level) + ","), std::string::npos) << err.str();
    }
}

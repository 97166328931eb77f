/*
 * Runs the game from launch to teardown without a display, led by a list of script commands.
 * Launch resets the process-wide services, installs the settings store and the host bridge, and
 * only then starts the application. Run hands each command to Execute, which turns it into
 * touches, keys, lifecycle calls, host answers, dumps or checks, and StepFrames moves the game's
 * time on. After each command Run prints the host requests that are new since the last one. The
 * destructor takes the same shared state down again, in an order that matters.
 */
#include "host/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SceneInspector.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "host/DesktopHostBridge.h"
#include "host/FrameCapture.h"
#include "host/HostScript.h"
#include "loading/SceneLoadingData.h"
#include "loading/SlimeLoadingScene.h"
#include "platform/AdAndAnalysis.h"
#include "platform/HostCallbacks.h"
#include "platform/ScreenHooks.h"

using engine::Director;
using engine::Vec2;
using Kind = ScriptCommand::Kind;

namespace {

// One finger for the whole script: a touch opened by one command is moved and ended by later ones
// under the same id.
constexpr int kTouchId = 0;

engine::EventDispatcher* Dispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

// Rounds to the nearest frame: 0.25 s gives 15, while 0.005 s gives 0, so a very short wait steps
// nothing.
int FramesFor(double seconds)
{
    return int(std::lround(seconds * 60.0));
}

std::string FormatDate(int64_t seconds)
{
    const std::tm tm = engine::Services::localtime(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}

} // namespace

HeadlessRunner::HeadlessRunner(const HostOptions& options, std::ostream& out, std::ostream& err)
    : m_options(options), m_out(out), m_err(err)
{
}

HeadlessRunner::~HeadlessRunner()
{
    // Launch sets the flag before it can fail, so a launch that stopped at the store is undone
    // here too; without any launch the shared state is left alone.
    if (!m_launched)
        return;
    // The scenes go before the application object: they may still use its audio.
    Director::getInstance()->end();
    m_app.reset();
    HostCallbacks::DropPending();
    AdAndAnalysis::SetHost(nullptr);
    // Only a borrowed pointer: the bridge itself was handed to AdAndAnalysis, which has just been
    // told to let it go.
    m_bridge = nullptr;
    Director::getInstance()->reset();
    engine::SettingsStore::setInstance(nullptr);
    engine::FileUtils::getInstance()->setResourceRoot(m_savedResourceRoot);
    engine::FileUtils::getInstance()->setWritablePath("");
    engine::Services::reset();
}

// With a visible width of 1560, x 100 becomes 240; with 960 it becomes -60, off the left edge. The
// width is read on each call, so the result follows the current screen.
Vec2 HeadlessRunner::LayoutToDesign(const Vec2& layout)
{
    const float visibleWidth = Director::getInstance()->getVisibleSize().width;
    return Vec2(layout.x + (visibleWidth - 1280.0f) / 2, layout.y);
}

bool HeadlessRunner::OpenStore()
{
    // The demo is a look around: it leaves the player's own save alone.
    if (m_options.demo && m_options.storeDir.empty()) {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(""));
        m_err << "hearthbrew: settings store in memory\n";
        return true;
    }
    // Without a named directory the writable path is used as it stands; a named one is created
    // when missing and then becomes the writable path itself.
    std::string dir = m_options.storeDir;
    if (dir.empty()) {
        dir = engine::FileUtils::getInstance()->getWritablePath();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // Creating a directory that already exists is no error, so what is there now is checked as
        // well. The system's reason is added only when there is one.
        if (ec || !std::filesystem::is_directory(dir, ec)) {
            m_err << "hearthbrew: cannot use store directory '" << dir << "'"
                  << (ec ? ": " + ec.message() : std::string()) << "\n";
            return false;
        }
        engine::FileUtils::getInstance()->setWritablePath(dir);
    }
    const std::string path = (std::filesystem::path(dir) / kStoreFile).string();
    // Held locally until the check below has passed: a refused store is closed on return and never
    // becomes the shared instance.
    auto store = std::make_unique<engine::SettingsStore>(path);
    if (store->inUseElsewhere()) {
        // Two games on one save would each wait on the other's every write.
        m_err << "hearthbrew: the settings store " << path
              << " is in use by another HearthBrew; close that one first, or pick another folder with --store\n";
        return false;
    }
    engine::SettingsStore::setInstance(std::move(store));
    m_err << "hearthbrew: settings store " << path << "\n";
    return true;
}

bool HeadlessRunner::Launch()
{
    if (m_launched)
        return true;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Kept before anything is changed, so the destructor can put the old root back.
    m_savedResourceRoot = files->getResourceRoot();

    // Read the real clock once, before the simulated calendar takes over.
    engine::Services::reset();
    const int64_t start = m_options.hasDate ? m_options.date : engine::Services::time();
    engine::Services::useSimulatedClock(start);
    engine::Services::setDeviceLanguage(m_options.language);
    engine::Services::setFrameSize(m_options.frame);
    Director::getInstance()->reset();   // takes the frame size from the services
    engine::AudioEngine::end();
    // The log is process-wide; cleared here, a later log dump starts with this launch's calls.
    engine::AudioEngine::clearCallLog();
    HostCallbacks::DropPending();

    files->setResourceRoot(m_options.assetsDir);
    m_launched = true;   // from here on the destructor puts everything back
    if (!OpenStore())
        return false;

    auto bridge = std::make_unique<DesktopHostBridge>();
    // Taken before the move below, which empties the unique_ptr; the script commands need this
    // pointer to set the host's answers.
    m_bridge = bridge.get();
    AdAndAnalysis::SetHost(std::move(bridge));
    // This counts into the new bridge's own request list, so it starts over with it.
    m_requestsSeen = 0;

    // The application starts last, so that its launch code finds the clock, language, frame size,
    // store and host already set.
    m_app = std::make_unique<GameApplication>();
    const bool launched = m_app->applicationDidFinishLaunching();
    // The game has just seeded itself from the clock; a fixed seed wins before the first frame.
    if (m_options.hasSeed)
        engine::Services::srand(m_options.seed);
    // A shortcut past the world map: the curtain the level list closes, over
    // the first loading scene.
    if (launched && m_options.levelMap > 0) {
        // A start writes the first-run defaults before any level opens; skipped,
        // the next start would write them over what this run saves.
        if (auto* loading = dynamic_cast<SceneLoadingData*>(GAME_SCENE_LOADING_THIS))
            loading->CreateGameData();
        SceneLoadingData::StampVideoWait();
        Director::getInstance()->replaceScene(SlimeLoadingScene::scene(4, m_options.levelMap, m_options.level));
    }

    const engine::Size frame = Director::getInstance()->getFrameSize();
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    m_err << "hearthbrew: " << (m_options.headless ? "headless" : "window") << ", frame " << frame.width << "x" << frame.height << ", visible "
          << visible.width << "x" << visible.height << ", calendar " << FormatDate(start) << " UTC";
    if (m_options.hasSeed)
        m_err << ", seed " << m_options.seed;
    // ParseLevel accepts maps from 1 up, so a map above 0 tells that a level was asked for.
    if (m_options.levelMap > 0)
        m_err << ", level " << m_options.levelMap << ":" << m_options.level;
    m_err << ", assets " << m_options.assetsDir << "\n";
    // The settings are printed before this, so a failed launch still shows what it was started
    // with.
    if (!launched)
        m_err << "hearthbrew: the game did not launch\n";
    return launched;
}

int HeadlessRunner::Run(const HostScript& script)
{
    // A bad script is refused before Launch, with all its errors printed and no shared state
    // touched.
    if (!script.IsValid()) {
        for (const std::string& error : script.Errors())
            m_err << error << "\n";
        return kExitBadInput;
    }
    if (!Launch())
        return kExitBadInput;
    for (const ScriptCommand& command : script.Commands()) {
        const bool ok = Execute(command);
        // Reported and flushed before the result is looked at, so a failing command's output still
        // comes out. The first pass also prints the requests made during launch.
        ReportHostRequests();
        m_out.flush();
        if (!ok)
            return kExitExpectFailed;
        // A game that ends early is not a failure: the loop stops, but a screenshot asked for by
        // option is still taken, and without an error the exit code is kExitDone.
        if (Director::getInstance()->hasEnded()) {
            m_err << "hearthbrew: the game ended at script:" << command.line << "; the rest is skipped\n";
            break;
        }
    }
    if (!m_options.screenshotPath.empty() && !SaveScreenshot(m_options.screenshotPath, "--screenshot"))
        return kExitExpectFailed;
    return kExitDone;
}

bool HeadlessRunner::SaveScreenshot(const std::string& path, const std::string& where)
{
    std::string error;
    // Waiting before the draw keeps the picture from depending on how far texture loading has got.
    engine::TextureCache::getInstance()->waitForPixels();
    if (FrameCapture::SavePng(nullptr, path, &error))
        return true;
    m_err << where << ": " << error << "\n";
    return false;
}

void HeadlessRunner::StepFrames(int frames)
{
    Director* director = Director::getInstance();
    // In the background no frame runs, but the calendar goes on, as on a phone.
    if (!director->isAnimating()) {
        // The clock moves by the same span the frames would have taken: 90 frames are 1.5 s.
        engine::Services::advanceClock(frames * double(kFrame));
        return;
    }
    // Checked before each frame, since a frame can itself stop the animation; the frames left over
    // are then dropped, without moving the calendar for them.
    for (int i = 0; i < frames && director->isAnimating(); ++i)
        director->stepFrame(kFrame);
}

void HeadlessRunner::ReportHostRequests()
{
    if (!m_bridge)
        return;
    const auto& requests = m_bridge->Requests();
    // An index, not an iterator, marks the place, so the list may grow between calls and each
    // request is printed once.
    for (; m_requestsSeen < requests.size(); ++m_requestsSeen)
        m_err << "host: " << requests[m_requestsSeen] << "\n";
}

// Returns false only for a node that is not found or a screenshot that cannot be written; Run
// turns that into the exit code.
bool HeadlessRunner::Execute(const ScriptCommand& c)
{
    Director* director = Director::getInstance();
    // Both points are converted for any command, but only the touch commands use them, and `to`
    // only the drag. The single-point commands read x1 and y1.
    const Vec2 from = LayoutToDesign(Vec2(c.x1, c.y1));
    const Vec2 to = LayoutToDesign(Vec2(c.x2, c.y2));

    switch (c.kind) {
    case Kind::Wait:
        StepFrames(FramesFor(c.seconds));
        break;
    case Kind::Frames:
        StepFrames(c.frames);
        break;
    case Kind::Tap:
        // Down and up arrive with no frame between them; the one frame after lets the game act on
        // the tap before the next command.
        Dispatcher()->touchBegan(kTouchId, from);
        Dispatcher()->touchEnded(kTouchId, from);
        StepFrames(1);
        break;
    case Kind::Drag: {
        // At least one step, or a drag of zero seconds would lift the finger without ever moving
        // it.
        const int frames = std::max(1, FramesFor(c.seconds));
        Dispatcher()->touchBegan(kTouchId, from);
        for (int i = 1; i <= frames; ++i) {
            // The frame comes before the move, so the game sees the finger resting at the start
            // first. In a drag of 15 frames the third move is a fifth of the way, and the last
            // lands exactly on `to`.
            StepFrames(1);
            Dispatcher()->touchMoved(kTouchId, from + (to - from) * (float(i) / float(frames)));
        }
        Dispatcher()->touchEnded(kTouchId, to);
        StepFrames(1);
        break;
    }
    case Kind::Down:
        // No frame is stepped for the raw phases, so a script can hold the finger down across its
        // own waits.
        Dispatcher()->touchBegan(kTouchId, from);
        break;
    case Kind::Move:
        Dispatcher()->touchMoved(kTouchId, from);
        break;
    case Kind::Up:
        Dispatcher()->touchEnded(kTouchId, from);
        break;
    case Kind::Back:
        Dispatcher()->keyPressed(engine::KeyCode::Back);
        Dispatcher()->keyReleased(engine::KeyCode::Back);
        StepFrames(1);
        break;
    case Kind::Login:
        // Run has launched by now, so the bridge exists. The answer is set ahead: this command has
        // to stand before the one that makes the game ask.
        m_bridge->QueueLoginAnswer(c.answer);
        break;
    case Kind::Video:
        m_bridge->QueueVideoAnswer(c.answer);
        break;
    case Kind::Pay:
        m_bridge->QueuePayAnswer(c.answer);
        break;
    case Kind::HostMethod:
        m_bridge->SetMethodMissing(c.text, c.missing);
        break;
    case Kind::Ready:
        m_bridge->SetReadyAnswer(c.text, c.value);
        break;
    case Kind::UserId:
        m_bridge->ReportUserId(c.text);
        break;
    case Kind::Background:
        m_app->applicationDidEnterBackground();
        break;
    case Kind::Foreground:
        m_app->applicationWillEnterForeground();
        break;
    case Kind::DumpTree: {
        m_out << "== tree (frame " << director->getTotalFrames() << ")\n";
        if (engine::Scene* scene = director->getRunningScene())
            m_out << engine::SceneInspector::Tree(scene);
        else
            m_out << "(no running scene)\n";
        break;
    }
    case Kind::DumpStore:
        m_out << "== store\n";
        for (const auto& entry : engine::SettingsStore::getInstance()->dump())
            m_out << entry.first << "=" << entry.second << "\n";
        break;
    case Kind::DumpLog:
        m_out << "== log\n";
        for (const std::string& line : engine::AudioEngine::callLog())
            m_out << line << "\n";
        break;
    case Kind::ExpectNode:
        if (!engine::SceneInspector::Find(director->getRunningScene(), c.text)) {
            m_err << "script:" << c.line << ": no node at '" << c.text << "'\n";
            // The tree goes to the diagnostics rather than to m_out, which stays limited to the
            // dumps the script asked for.
            if (engine::Scene* scene = director->getRunningScene())
                m_err << "the running scene:\n" << engine::SceneInspector::Tree(scene);
            return false;
        }
        break;
    case Kind::Screenshot:
        if (!SaveScreenshot(c.text, "script:" + std::to_string(c.line)))
            return false;
        break;
    }
    return true;
}

#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/Types.h"
#include "host/HostOptions.h"

class DesktopHostBridge;
class GameApplication;
class HostScript;
struct ScriptCommand;

// Runs the game from launch without a window and plays a script on it:
// frames of 1/60 s on a simulated calendar, touches given in the 1280 x 720
// layout, the host's answers to logins and videos. Dumps go to `out`,
// diagnostics to `err`. One runner at a time: it owns the process-wide
// director, services, settings store and host while it lives.
class HeadlessRunner
{
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kStoreFile = "settings.sqlite";
    enum ExitCode { kExitDone = 0, kExitExpectFailed = 1, kExitBadInput = 2 };

    HeadlessRunner(const HostOptions& options, std::ostream& out, std::ostream& err);
    // Ends the game and puts the services, store, files and host back to their defaults.
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Sets up the platform and launches the game; false (told on err) when
    // the store's directory cannot be made.
    bool Launch();
    // The commands in order. Stops at a failed expectation (kExitExpectFailed)
    // or when the game has ended (kExitDone).
    int Run(const HostScript& script);

    // The host the game talks to; owned by the game's bridge, null before Launch.
    DesktopHostBridge* Bridge() const { return m_bridge; }
    // The launched game, for a window's lifecycle calls; null before Launch.
    GameApplication* App() const { return m_app.get(); }
    // A point of the 1280 x 720 layout on the running screen: the layout is
    // centred, so x moves by half of what the visible width differs from 1280.
    static engine::Vec2 LayoutToDesign(const engine::Vec2& layout);

private:
    // False when the script must stop with a failed expectation.
    bool Execute(const ScriptCommand& command);
    void StepFrames(int frames);
    // The running scene as a PNG; false (told on err) when it cannot be written.
    bool SaveScreenshot(const std::string& path, const std::string& where);
    void ReportHostRequests();
    bool OpenStore();

    HostOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<GameApplication> m_app;
    DesktopHostBridge* m_bridge = nullptr;
    size_t m_requestsSeen = 0;
    std::string m_savedResourceRoot;
    bool m_launched = false;
};

/*
 * Parses the command line and then either opens the desktop window or runs a script headless,
 * returning the exit code of whichever ran. Options are checked before anything starts, and each
 * failure prints its reason to stderr and ends with kExitBadInput.
 */
#include <iostream>
#include <string>

#include "host/DesktopWindow.h"
#include "host/HeadlessRunner.h"
#include "host/HostOptions.h"
#include "host/HostScript.h"

namespace {

// The demo wins when a script path is given as well; on false, the reason is in error.
bool ReadScript(const HostOptions& options, std::string* text, std::string* error)
{
    if (options.demo) {
        *text = HostScript::DemoText();
        return true;
    }
    return HostScript::ReadText(options.scriptPath, text, error);
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!HostOptions::Parse(argc, argv, &options, &error)) {
        std::cerr << "hearthbrew: " << error << "\n(see hearthbrew --help)\n";
        return HeadlessRunner::kExitBadInput;
    }
    // Answered before the paths are checked, so a bad path does not keep the usage text from
    // showing.
    if (options.help) {
        std::cout << HostOptions::Usage();
        return HeadlessRunner::kExitDone;
    }
    if (!HostOptions::CheckPaths(options, &error)) {
        std::cerr << "hearthbrew: " << error << "\n";
        return HeadlessRunner::kExitBadInput;
    }
    // Only a start without arguments may fall back to running headless when no window opens; with
    // arguments, the same failure ends the program.
    const bool bare = argc == 1;
    if (!options.headless && (options.demo || !options.scriptPath.empty())) {
        std::cerr << "hearthbrew: scripts run without a window; add --headless\n";
        return HeadlessRunner::kExitBadInput;
    }
    if (bare || !options.headless) {
        DesktopWindow window(options, std::cout, std::cerr);
        if (window.Open(&error))
            return window.Run();
        if (!bare) {
            std::cerr << "hearthbrew: cannot open a window: " << error << "; add --headless to run a script\n";
            return HeadlessRunner::kExitBadInput;
        }
        std::cerr << "hearthbrew: no window here (" << error << "), running the built-in demo headless (see --help)\n";
    }

    std::string text;
    if (!ReadScript(options, &text, &error)) {
        std::cerr << "hearthbrew: " << error << "\n";
        return HeadlessRunner::kExitBadInput;
    }
    // Run checks the script whole first: a bad line stops it before the game starts.
    HeadlessRunner runner(options, std::cout, std::cerr);
    return runner.Run(HostScript::Parse(text));
}

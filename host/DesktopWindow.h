#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "host/HostOptions.h"

struct SDL_Renderer;
struct SDL_Window;
class SdlRenderer;

// The game in a desktop window: real time at 60 frames a second, the mouse
// as a finger, Escape as the back key. The window resizes freely: the screen
// the game chose at launch is fitted whole into every new size; minimising sends
// the game to the background, restoring brings it back, closing ends it.
class DesktopWindow
{
public:
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 320;

    DesktopWindow(const HostOptions& options, std::ostream& out, std::ostream& err);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False, with the reason in *error, where no window can be opened.
    bool Open(std::string* error);
    // Launches the game and runs it until the window closes or the game ends.
    int Run();

private:
    void Close();

    HostOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_sdlStarted = false;
};

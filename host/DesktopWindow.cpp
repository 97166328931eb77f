#include "host/DesktopWindow.h"

#include <SDL.h>

#include <cmath>
#include <ostream>
#include <string>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/TextureCache.h"
#include "host/HeadlessRunner.h"
#include "host/ScreenFit.h"
#include "host/SdlAudioBackend.h"
#include "host/SdlInput.h"
#include "host/SdlRenderer.h"

namespace {

double Now()
{
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

} // namespace

DesktopWindow::DesktopWindow(const HostOptions& options, std::ostream& out, std::ostream& err)
    : m_options(options), m_out(out), m_err(err)
{
}

DesktopWindow::~DesktopWindow()
{
    Close();
}

void DesktopWindow::Close()
{
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
    if (m_sdlStarted)
        SDL_Quit();
    m_sdlStarted = false;
}

bool DesktopWindow::Open(std::string* error)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    // Without a display SDL falls back to drivers that draw nowhere; a window there
    // would run unseen forever, so it counts as no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        *error = "no display (video driver '" + name + "')";
        Close();
        return false;
    }
    const int w = int(std::lround(m_options.frame.width)), h = int(std::lround(m_options.frame.height));
    m_window = SDL_CreateWindow("HearthBrew", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_renderer)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        *error = SDL_GetError();
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kMinWidth, kMinHeight);
    return true;
}

int DesktopWindow::Run()
{
    if (!m_renderer)
        return HeadlessRunner::kExitBadInput;
    engine::Director* director = engine::Director::getInstance();
    SdlInput input;
    auto fitWindow = [&]() {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(m_renderer, &pw, &ph);
        SDL_GetWindowSize(m_window, &ww, &wh);
        input.SetPixelRatio(ww > 0 ? float(pw) / float(ww) : 1.0f, wh > 0 ? float(ph) / float(wh) : 1.0f);
        return engine::Size(float(std::max(1, pw)), float(std::max(1, ph)));
    };

    // The game starts on the window's real pixels, which a dense screen has more of.
    HostOptions options = m_options;
    options.frame = fitWindow();
    // A window is the real game: the player's own save, not the demo's.
    options.headless = false;
    options.demo = false;
    // Pictures keep their pixels, so each is read once and sent to the screen.
    engine::TextureCache::getInstance()->setKeepPixelData(true);
    int code = HeadlessRunner::kExitDone;
    {
        HeadlessRunner game(options, m_out, m_err);
        const bool launched = game.Launch();
        // A window runs on the wall clock, also while minimised, unless a date was fixed.
        if (!options.hasDate)
            engine::Services::useSystemClock();
        std::string audioError;
        if (std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open(&audioError))
            engine::AudioEngine::setBackend(std::move(audio));
        else
            m_err << "hearthbrew: no sound: " << audioError << "\n";

        SdlRenderer renderer(m_renderer);
        auto draw = [&](engine::Scene* scene) {
            renderer.Render(scene);
            SDL_RenderPresent(m_renderer);
        };
        director->setRenderer(draw);
        if (!launched)
            code = HeadlessRunner::kExitBadInput;

        bool background = false;
        bool quit = !launched;
        while (!quit && !director->hasEnded()) {
            SDL_Event event;
            // In the background nothing runs: sleep until the window has news.
            bool has = background ? SDL_WaitEventTimeout(&event, 200) != 0 : SDL_PollEvent(&event) != 0;
            for (; has && !quit; has = SDL_PollEvent(&event) != 0) {
                switch (input.Handle(event)) {
                case SdlInput::Request::Quit:
                    quit = true;
                    break;
                case SdlInput::Request::Resize:
                    ScreenFit::Refit(fitWindow());
                    break;
                case SdlInput::Request::Minimise:
                    if (!background && game.App())
                        game.App()->applicationDidEnterBackground();
                    background = true;
                    break;
                case SdlInput::Request::Restore:
                    if (background && game.App())
                        game.App()->applicationWillEnterForeground();
                    background = false;
                    break;
                case SdlInput::Request::None:
                    break;
                }
            }
            if (quit || background)
                continue;
            const double start = Now();
            director->mainLoop(start);
            if (!director->getRunningScene())
                draw(nullptr);
            // Vsync may already have waited; a faster screen still gets 60 frames a second.
            const double left = start + director->getAnimationInterval() - Now();
            if (left > 0.001)
                SDL_Delay(Uint32(left * 1000));
        }
        director->setRenderer(nullptr);
        // The scenes end before the window's textures and the sound go.
        director->end();
        engine::AudioEngine::end();
        engine::AudioEngine::setBackend(nullptr);
    }
    engine::TextureCache::getInstance()->setKeepPixelData(false);
    Close();
    return code;
}

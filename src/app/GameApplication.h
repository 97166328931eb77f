#pragma once

#include "engine/Director.h"
#include "engine/Types.h"

// What the host asks for when it makes the drawing surface.
struct GLContextAttrs
{
    int redBits;
    int greenBits;
    int blueBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
    int multisamplingCount;
};

// The one application object of the process: the host calls it at launch and
// when the game goes to the background and comes back.
class GameApplication
{
public:
    GameApplication() = default;
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    static GLContextAttrs initGLContextAttrs();
    bool applicationDidFinishLaunching();
    // The design resolution chosen from the frame's ratio; sets M_VisibleSize.
    static void ApplyDesignResolution();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Screens narrower than this width-to-height ratio get the narrow design.
    static constexpr float kWideRatio = 1.64f;
    static constexpr engine::Size kNarrowDesign{1180, 720};
    static constexpr engine::Size kWideDesign{1560, 720};
    // The policy of the wide design.
    static constexpr engine::ResolutionPolicy resolutionPolicy = engine::ResolutionPolicy::FixedHeight;

    // Visible size in design units, fixed at launch.
    static engine::Size M_VisibleSize;
    // Both stay off until the loading scene turns them on.
    static bool enableBGM;
    static bool enableSoundEffectt;
};

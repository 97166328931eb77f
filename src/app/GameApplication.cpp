/*
 * Starts the game and carries it through pauses: launch sets the frame interval, fits the design
 * resolution to the screen, and runs the loading scene. Going to the background stops the
 * animation and pauses sound, and coming back undoes both.
 */
#include "app/GameApplication.h"

#include "common/Utils.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "loading/SceneLoadingData.h"
#include "platform/HostCallbacks.h"

engine::Size GameApplication::M_VisibleSize;
bool GameApplication::enableBGM = false;
bool GameApplication::enableSoundEffectt = false;

GameApplication::~GameApplication()
{
    engine::AudioEngine::end();
}

GLContextAttrs GameApplication::initGLContextAttrs()
{
    return GLContextAttrs{8, 8, 8, 8, 24, 8, 0};
}

// A 1280 x 720 frame has ratio 1.78 and gets the wide design; 1024 x 768 has 1.33 and gets the
// narrow one, shown whole.
void GameApplication::ApplyDesignResolution()
{
    engine::Director* director = engine::Director::getInstance();
    // The frame's pixels serve for the ratio only.
    const engine::Size frame = director->getFrameSize();
    const float ratio = frame.width / frame.height;
    if (ratio < kWideRatio)
        director->setDesignResolutionSize(kNarrowDesign.width, kNarrowDesign.height,
                                          engine::ResolutionPolicy::ShowAll);
    else   // a ratio that is no number lands here too
        director->setDesignResolutionSize(kWideDesign.width, kWideDesign.height, resolutionPolicy);
    // Read last, because the visible size follows from the design resolution just set.
    M_VisibleSize = director->getVisibleSize();
}

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);

    // Comes before the first scene is made, so that the scene can already lay itself out by
    // M_VisibleSize.
    ApplyDesignResolution();

    Utils::initRandomSeed();
    // The host's answers reach the game inside a frame, never in between.
    HostCallbacks::Install();
    director->runWithScene(SceneLoadingData::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseBackgroundMusic();
    engine::AudioEngine::pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeBackgroundMusic();
    engine::AudioEngine::resumeAllEffects();
}

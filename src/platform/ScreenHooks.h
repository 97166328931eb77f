#pragma once

// What the host's answers need of the live screens. Each screen implements
// its hook and keeps its global pointer: set in init, cleared when the screen
// leaves the scene graph (onExit or destructor, whichever comes first). The
// bridge tests a pointer every time before it uses it.

// The first loading scene.
struct LoadingSceneHook
{
    virtual ~LoadingSceneHook() = default;
    // The login succeeded: leave for the home map.
    virtual void GoBeginGameScene() = 0;
};

// The result screen of a level.
struct GameOverHook
{
    virtual ~GameOverHook() = default;
    // The double-money video was watched to the end.
    virtual void PlayVideoEnd() = 0;
};

// The watch-video pop-up of the home map.
struct WatchTvHook
{
    virtual ~WatchTvHook() = default;
    // A video of the home gift kind was watched to the end.
    virtual void GetWatchTvAward() = 0;
};

// The home map.
struct HomeSceneHook
{
    virtual ~HomeSceneHook() = default;
    virtual void ShowBuyLayer(bool show) = 0;
    // The open watch-video pop-up, null while none is open.
    virtual WatchTvHook* GetWatchTvLayer() = 0;
};

// The home map's status bar.
struct HomeStatusHook
{
    virtual ~HomeStatusHook() = default;
    virtual void UpdataGameDiamond(int delta) = 0;
    virtual void SetLanguageLevelLogo() = 0;
};

extern LoadingSceneHook* GAME_SCENE_LOADING_THIS;
extern GameOverHook* GAME_SCENE_OVER_THIS;
extern HomeSceneHook* GAME_HOME_SCENE_THIS;
extern HomeStatusHook* GAME_HOME_STATUS_THIS;

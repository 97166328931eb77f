/*
 * Defines the screens' global pointers, null until a screen sets its own.
 */
#include "platform/ScreenHooks.h"

LoadingSceneHook* GAME_SCENE_LOADING_THIS = nullptr;
GameOverHook* GAME_SCENE_OVER_THIS = nullptr;
HomeSceneHook* GAME_HOME_SCENE_THIS = nullptr;
HomeStatusHook* GAME_HOME_STATUS_THIS = nullptr;

/*
 * Test doubles for the screen hooks, which turn each recorded request into a counter or a list
 * entry that a test reads afterwards.
 */
#pragma once

#include <vector>

#include "platform/ScreenHooks.h"

// Screens that count what the bridge asked of them.
struct FakeLoadingScene : LoadingSceneHook
{
    int begun = 0;
    void GoBeginGameScene() override { ++begun; }
};

struct FakeGameOver : GameOverHook
{
    int paid = 0;
    void PlayVideoEnd() override { ++paid; }
};

struct FakeWatchTv : WatchTvHook
{
    int awards = 0;
    void GetWatchTvAward() override { ++awards; }
};

struct FakeHomeScene : HomeSceneHook
{
    // Borrowed, never deleted here; until a test sets it, GetWatchTvLayer returns null.
    WatchTvHook* watchTv = nullptr;
    std::vector<bool> buyLayer;
    void ShowBuyLayer(bool show) override { buyLayer.push_back(show); }
    WatchTvHook* GetWatchTvLayer() override { return watchTv; }
};

struct FakeHomeStatus : HomeStatusHook
{
    std::vector<int> diamonds;   // each change asked for
    void UpdataGameDiamond(int delta) override { diamonds.push_back(delta); }
    void SetLanguageLevelLogo() override {}
};

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "BenchWorld.h"
#include "FrameTimes.h"
#include "data/DataReadGame.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "loading/SlimeLoading.h"
#include "loading/SpriteSheet.h"
#include "support/TestDriver.h"

// What the benchmarks of whole screens share.

// The slime is closed on its 40th frame (8/12 s) after it is added.
constexpr int kCurtainCloseFrames = 39;

// A house level open to play, the home map's sheets on view, and the slime
// curtain just added to close the home map into it.
inline void CloseHomeIntoHouseLevel(BenchWorld& world, int level)
{
    DataReadGame().ClearGoodsLock(1, level, false);
    world.Store().setInt("Game_Scene_1_Level", level);
    for (const auto* list : {&SpriteSheet::HomeSheetList, &SpriteSheet::AreaSheetList(0)})
        for (const std::string& base : *list)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                SpriteSheet::FrameFile(base), engine::TextureCache::getInstance()->addImage(SpriteSheet::ImageFile(base)));
    world.game.RunScene(engine::Scene::create());
    world.game.Scene()->addChild(SlimeLoading::create(4, 1, level), 999);
}

// One frame's main-thread work. While sheets load, frames come 1/60 s apart as
// on a screen, so the worker gets its real time; otherwise they follow at once.
inline StepTime Frame(TestDriver& game)
{
    const auto start = std::chrono::steady_clock::now();
    const bool loading = engine::TextureCache::getInstance()->getPendingAsyncCount() > 0;
    const StepTime time = StepTime::Of([&] { game.Step(); });
    if (loading)
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return time;
}

// Wall and processor time of the same frames.
struct Frames
{
    FrameTimes wall, cpu;
    void Add(const StepTime& t)
    {
        wall.Add(t.wallMs);
        cpu.Add(t.cpuMs);
    }
};

inline void Report(benchmark::State& state, const Frames& frames, const std::string& p)
{
    state.counters[p + "worst_ms"] = frames.wall.Worst();
    state.counters[p + "p99_ms"] = frames.wall.Percentile(99);
    state.counters[p + "over4ms"] = double(frames.wall.Over(4.0));
    state.counters[p + "cpu_worst_ms"] = frames.cpu.Worst();
    state.counters[p + "cpu_p99_ms"] = frames.cpu.Percentile(99);
    state.counters[p + "cpu_over4ms"] = double(frames.cpu.Over(4.0));
    state.counters[p + "frames"] = double(frames.wall.Count());
}


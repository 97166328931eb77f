#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "ArtPictures.h"
#include "BenchWorld.h"
#include "FrameTimes.h"
#include "GameFrames.h"
#include "SyncCountingVfs.h"
#include "data/DataReadGame.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "loading/SceneLoadingData.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeLoadingScene.h"
#include "support/ChildOfType.h"
#include "support/PackageRoot.h"

// Frames of the real game over the package with real-size pictures (every
// sheet 1024 x 1024): the main thread's time per frame (wall and processor),
// as a window spends it before drawing. One run per repetition; the figures
// are the counters.

namespace {

constexpr int kAllSheets = 25;

} // namespace

// The first loading scene from its progress bar to the last of its 25 sheets.
static void BM_LoadingSceneSheetFrames(benchmark::State& state)
{
    RealSizeArt::Folder();   // made before the clock runs
    for (auto _ : state) {
        RealSizeArt art;
        BenchWorld world(false, state.range(0) != 0);
        world.Store().setBool("Save_Game_Begin_Cg", false);   // straight from the logo to loading
        world.game.RunScene(SceneLoadingData::scene());
        Frames frames;
        bool loading = false;
        auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60; ++i) {
            auto* scene = FirstChildOf<SceneLoadingData>(world.game.Scene());
            if (scene && scene->GetLoadedCount() >= kAllSheets)
                break;
            const auto start = std::chrono::steady_clock::now();
            const StepTime t = Frame(world.game);
            // The frame that built the bar opens the window.
            if (!loading && world.game.Find("**/" + std::string(SceneLoadingData::kProgressBarName))) {
                loading = true;
                began = start;
            }
            if (loading)
                frames.Add(t);
        }
        Report(state, frames, "");
        state.counters["load_wall_s"] = MsSince(began) / 1000.0;
    }
}
// Argument 0: every picture decoded on the main thread, as before the worker; 1: the worker.
BENCHMARK(BM_LoadingSceneSheetFrames)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Level 6 of map 1 (no tutorial, nobody served) from the closing curtain on
// the home map to 4 s into its result screen, with its save on disk.
static void BM_HouseLevelCurtainToResultFrames(benchmark::State& state)
{
    constexpr int kLevel = 6;
    RealSizeArt::Folder();
    for (auto _ : state) {
        RealSizeArt art;
        BenchWorld world(true, state.range(0) != 0);
        CloseHomeIntoHouseLevel(world, kLevel);

        Frames open, closed;
        FrameTimes openBesideSyncs;
        int resultFrames = -1;
        for (int i = 0; i < 60 * 300 && resultFrames < 4 * 60; ++i) {
            // Closed from the end of the closing animation to the frame the
            // level starts running, whose opening curtain starts closed.
            SceneGame* level = FirstChildOf<SceneGame>(world.game.Scene());
            const bool curtain = i >= kCurtainCloseFrames && !level;
            const double syncedBefore = SyncCountingVfs::SyncMs();
            const StepTime t = Frame(world.game);
            const double synced = SyncCountingVfs::SyncMs() - syncedBefore;
            (curtain ? closed : open).Add(t);
            if (!curtain)
                openBesideSyncs.Add(t.wallMs - synced);
            // HB_BENCH_VERBOSE=1 names the slow frames.
            if (getenv("HB_BENCH_VERBOSE") && t.wallMs > 4.0)
                fprintf(stderr, "frame %d %.2f ms (cpu %.2f, fsync %.2f) %s result %d\n", i, t.wallMs, t.cpuMs,
                        synced, curtain ? "closed" : "open", resultFrames);
            level = FirstChildOf<SceneGame>(world.game.Scene());
            if (resultFrames >= 0 || (level && FirstChildOf<GameOver>(level)))
                ++resultFrames;
        }
        Report(state, open, "open_");
        state.counters["open_worst_ms_beside_fsync"] = openBesideSyncs.Worst();
        state.counters["closed_worst_ms"] = closed.wall.Worst();
        state.counters["reached_result"] = resultFrames >= 0 ? 1 : 0;
    }
}
BENCHMARK(BM_HouseLevelCurtainToResultFrames)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Building a level scene of map 1 headless, with the packaged placeholders.
static void BM_HouseLevelBuild(benchmark::State& state)
{
    BenchWorld world(false);
    engine::TextureCache::getInstance()->setKeepPixelData(false);
    PackageRoot root;
    DataReadGame().ClearGoodsLock(1, 6, false);
    world.Store().setInt("Game_Scene_1_Level", 6);
    for (auto _ : state) {
        engine::Scene* scene = SceneGame::scene(1, 6, 5);
        benchmark::DoNotOptimize(scene);
        world.game.Step();   // drains the pool
    }
}
BENCHMARK(BM_HouseLevelBuild)->Unit(benchmark::kMillisecond);

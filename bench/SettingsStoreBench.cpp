/*
 * Measures the settings store against a real file: single writes and reads, the same writes
 * through SQLite alone, and two bursts of saving in the game. The counting file system is
 * installed during static initialization, before a benchmark opens a database. The game benchmarks
 * set their own iteration time, so building the world stays out of the result, and they report
 * syncs as averages per run.
 */
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "StoreBench.h"
#include "SyncCountingVfs.h"
#include "data/DataReadGame.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "loading/SceneLoadingData.h"
#include "engine/Scene.h"
#include "support/ChildOfType.h"

namespace {

// Every store and raw database below opens through the counting file system.
const bool g_counting = (SyncCountingVfs::Install(), true);

void ReportSyncs(benchmark::State& state, int64_t syncs, double syncMs, int runs)
{
    state.counters["fsyncs"] = double(syncs) / runs;
    state.counters["fsync_ms"] = syncMs / runs;
}

} // namespace

static void BM_SettingsStoreWrite(benchmark::State& state)
{
    TempStore temp;
    const std::vector<std::string> keys = Keys(kKeys);
    int i = 0;
    for (auto _ : state) {
        // The index wraps after kKeys writes (i = 280 is key 0 again), so later rounds replace
        // existing values and the table stops growing.
        temp.Store().setInt(keys[size_t(i % kKeys)], i);   // each one durable before it returns
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time, since a durable write mostly waits for the disk and that wait hardly shows in
// processor time.
BENCHMARK(BM_SettingsStoreWrite)->UseRealTime();

// The same durable writes with SQLite alone, in the same run.
static void BM_RawSqliteDurableWrite(benchmark::State& state)
{
    TempDir dir;
    RawSqlite raw(dir.Path() + "/raw.sqlite");
    const std::vector<std::string> keys = Keys(kKeys);
    int i = 0;
    for (auto _ : state) {
        raw.SetInt(keys[size_t(i % kKeys)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteDurableWrite)->UseRealTime();

static void BM_SettingsStoreRead(benchmark::State& state)
{
    TempStore temp;
    const std::vector<std::string> keys = Keys(kKeys);
    // Every key gets a value first, so the timed reads find stored entries rather than falling
    // back to -1.
    for (int i = 0; i < kKeys; ++i)
        temp.Store().setInt(keys[size_t(i)], i);
    int i = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        sum += temp.Store().getInt(keys[size_t(i % kKeys)], -1);
        ++i;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsStoreRead)->UseRealTime();

// The first-run defaults of the loading scene on a fresh save file.
static void BM_StoreFirstRunDefaults(benchmark::State& state)
{
    int64_t syncs = 0;
    double syncMs = 0;
    int runs = 0;
    for (auto _ : state) {
        BenchWorld world(true);
        world.game.RunScene(SceneLoadingData::scene());
        auto* loading = FirstChildOf<SceneLoadingData>(world.game.Scene());
        // Reset only now, so syncs from opening the store and running the scene don't count
        // towards the defaults.
        SyncCountingVfs::Reset();
        const auto start = std::chrono::steady_clock::now();
        loading->CreateGameData();
        // Manual time is in seconds while MsSince gives milliseconds.
        state.SetIterationTime(MsSince(start) / 1000.0);
        syncs += SyncCountingVfs::Syncs();
        syncMs += SyncCountingVfs::SyncMs();
        ++runs;
    }
    ReportSyncs(state, syncs, syncMs, runs);
}
BENCHMARK(BM_StoreFirstRunDefaults)->UseManualTime()->Iterations(20)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A won level's end on disk: the result screen opens (stars, next level,
// coins, task counts) and then books the hero's experience with a level-up.
static void BM_StoreLevelEnd(benchmark::State& state)
{
    constexpr int kLevel = 6;
    int64_t syncs = 0;
    double syncMs = 0;
    double bookMs = 0;
    int runs = 0;
    for (auto _ : state) {
        BenchWorld world(true);
        DataReadGame().ClearGoodsLock(1, kLevel, false);
        world.Store().setInt("Game_Scene_1_Level", kLevel);
        world.game.RunScene(SceneGame::scene(1, kLevel, 5));
        SceneGame* level = FirstChildOf<SceneGame>(world.game.Scene());
        level->heroExpEarned = 100000;
        // The counters start with the result screen; the syncs of unlocking and building the level
        // are left out.
        SyncCountingVfs::Reset();
        const auto start = std::chrono::steady_clock::now();
        level->addChild(GameOver::create(level, 1000), SceneGame::kResultZ);
        const double openMs = MsSince(start);
        // The experience is booked 1.75 s later; only the frames that write count.
        double writing = 0;
        // At 60 steps a second, 150 steps cover 2.5 s, enough to pass the booking at 1.75 s.
        for (int i = 0; i < 150; ++i) {
            const int64_t before = SyncCountingVfs::Syncs();
            const auto frame = std::chrono::steady_clock::now();
            world.game.Step();
            // A changed sync count marks a frame that wrote to disk. Its whole time is added, game
            // work included, while frames without a sync add nothing.
            if (SyncCountingVfs::Syncs() != before)
                writing += MsSince(frame);
        }
        // The run's time is the opening plus the writing frames: 12 ms and 8 ms would be reported
        // as 0.020 s. The idle frames between them would otherwise swamp the result.
        state.SetIterationTime((openMs + writing) / 1000.0);
        bookMs += writing;
        // Read after the loop, so it covers both the opening and the booking since the reset.
        syncs += SyncCountingVfs::Syncs();
        syncMs += SyncCountingVfs::SyncMs();
        ++runs;
    }
    ReportSyncs(state, syncs, syncMs, runs);
    state.counters["booking_frame_ms"] = bookMs / runs;
}
BENCHMARK(BM_StoreLevelEnd)->UseManualTime()->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

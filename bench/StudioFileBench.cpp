#include <benchmark/benchmark.h>

#include "engine/StudioFile.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

// The result screen's window file: read and parsed again, as every
// createNode and createTimeline did, against the parse kept for the run.

static void BM_StudioFileReadAndParse(benchmark::State& state)
{
    TestDriver game;
    PackageRoot root;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::StudioFile::read("GameAct/GameOver/VictoryLayer.csb"));
}
BENCHMARK(BM_StudioFileReadAndParse)->Unit(benchmark::kMicrosecond);

static void BM_StudioFileParsedOnce(benchmark::State& state)
{
    TestDriver game;
    PackageRoot root;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::StudioFile::load("GameAct/GameOver/VictoryLayer.csb"));
}
BENCHMARK(BM_StudioFileParsedOnce)->Unit(benchmark::kMicrosecond);

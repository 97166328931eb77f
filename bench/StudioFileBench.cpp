#include <benchmark/benchmark.h>

#include "engine/StudioFile.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

// The result screen's window file. Argument 0: read and parsed again, as
// every createNode and createTimeline did; 1: the parse kept for the run.
static void BM_StudioFileRead(benchmark::State& state)
{
    TestDriver game;
    PackageRoot root;
    const char* file = "GameAct/GameOver/VictoryLayer.csb";
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(engine::StudioFile::read(file));
        else
            benchmark::DoNotOptimize(engine::StudioFile::load(file));
    }
}
BENCHMARK(BM_StudioFileRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

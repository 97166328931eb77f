/*
 * Measures the cost of one director step over a flat scene whose nodes all have an endless action
 * and a repeating timer. Items are nodes stepped, so the rate is nodes per second.
 */
#include <benchmark/benchmark.h>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

// A frame of a big tree: every node runs a looping sequence and a 1 s timer.
static void BM_StepTenThousandNodes(benchmark::State& state)
{
    TestDriver game;
    game.RunScene(Scene::create());
    const int count = int(state.range(0));
    long ticks = 0;
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        // Seven z orders repeat in turn, so the children aren't added in drawing order.
        game.Scene()->addChild(node, i % 7);
        // The two moves cancel out, so a node ends each 1.25 s cycle (0.5 + 0.25 + 0.5) where it
        // began.
        node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                               DelayTime::create(0.25f),
                                                               MoveBy::create(0.5f, Vec2(-10, 0)),
                                                               CallFunc::create([&ticks] { ++ticks; }), nullptr)));
        node->schedule([&ticks](float) { ++ticks; }, 1.0f, "tick");
    }
    // One step outside the clock keeps first-frame work out of the figures.
    game.Step();
    for (auto _ : state)
        Director::getInstance()->stepFrame(TestDriver::kFrame);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepTenThousandNodes)->Arg(10000)->Unit(benchmark::kMillisecond);

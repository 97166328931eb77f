#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/CSLoader.h"
#include "engine/ActionTimeline.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// A running scene of n nodes that each own a touch listener, replaced by an
// empty one: the frame that ends the old scene.
static void BM_TeardownListenerTree(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        TestDriver game;
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < count; ++i) {
            Node* node = Node::create();
            layer->addChild(node, i * 5 / count);   // five z groups, each added in order
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](Touch*, Event*) { return false; };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        }
        game.RunScene(scene);
        Director::getInstance()->replaceScene(Scene::create());
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        state.SetIterationTime(SecondsSince(start));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TeardownListenerTree)
    ->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)
    ->UseManualTime()->Iterations(3)->Complexity()->Unit(benchmark::kMillisecond);

// n children added one by one to a running layer, then removed one by one,
// oldest first, as a screen clears its pieces.
static void BM_ChildrenAddRemoveOneByOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    TestDriver game;
    game.RunScene(Scene::create());
    Layer* layer = Layer::create();
    game.Scene()->addChild(layer);
    std::vector<Node*> nodes;
    for (auto _ : state) {
        nodes.clear();
        for (int i = 0; i < count; ++i) {
            Node* node = Node::create();
            layer->addChild(node, i % 3);
            nodes.push_back(node);
        }
        for (Node* node : nodes)
            node->removeFromParent();
        game.Step();   // drains the pool
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_ChildrenAddRemoveOneByOne)
    ->Arg(1000)->Arg(10000)->Arg(30000)->Complexity()->Unit(benchmark::kMillisecond);

// A studio node with its timeline, as GameControl::ReturnStudioNode and
// StudioNodePlay build the result screen's window.
static void BM_StudioNodeAndTimeline(benchmark::State& state)
{
    TestDriver game;
    PackageRoot root;
    for (auto _ : state) {
        Node* node = CSLoader::createNode("GameAct/GameOver/VictoryLayer.csb");
        ActionTimeline* timeline = CSLoader::createTimeline("GameAct/GameOver/VictoryLayer.csb");
        benchmark::DoNotOptimize(node);
        benchmark::DoNotOptimize(timeline);
        game.Step();   // drains the pool
    }
}
BENCHMARK(BM_StudioNodeAndTimeline)->Unit(benchmark::kMicrosecond);

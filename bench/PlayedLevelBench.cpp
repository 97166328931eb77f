#include <benchmark/benchmark.h>

#include <string>

#include "ArtPictures.h"
#include "BenchWorld.h"
#include "GameFrames.h"
#include "data/DataReadGame.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoading.h"
#include "support/ChildOfType.h"
#include "support/HouseBotMoves.h"
#include "support/LevelBot.h"

namespace {

// Times the frames the bot steps: the director calls its renderer at the end
// of every frame, so each call closes one frame's time, the bot's touches
// before it included.
class RendererClock
{
public:
    explicit RendererClock(Frames& frames) : m_frames(frames)
    {
        m_wall = std::chrono::steady_clock::now();
        m_cpu = StepTime::ThreadCpuMs();
        engine::Director::getInstance()->setRenderer([this](engine::Scene*) {
            const auto wall = std::chrono::steady_clock::now();
            const double cpu = StepTime::ThreadCpuMs();
            m_frames.Add({std::chrono::duration<double, std::milli>(wall - m_wall).count(), cpu - m_cpu});
            m_wall = wall;
            m_cpu = cpu;
        });
    }
    ~RendererClock() { engine::Director::getInstance()->setRenderer(nullptr); }
    RendererClock(const RendererClock&) = delete;
    RendererClock& operator=(const RendererClock&) = delete;

private:
    Frames& m_frames;
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu = 0;
};

} // namespace

// Level 6 of map 1 played by the house's bot, from the closing curtain on the
// home map to 4 s into its result screen, with real-size pictures and the save
// on disk. Argument 0: pictures decoded on the main thread; 1: the worker.
static void BM_HouseLevelPlayedFrames(benchmark::State& state)
{
    constexpr int kLevel = 6;
    RealSizeArt::Folder();
    for (auto _ : state) {
        HouseBotMoves moves;
        LevelBot bot(moves);
        RealSizeArt art;
        BenchWorld world(true, state.range(0) != 0);
        CloseHomeIntoHouseLevel(world, kLevel);

        Frames open, closed;
        for (int i = 0; i < 60 * 60 && !FirstChildOf<SceneGame>(world.game.Scene()); ++i)
            (i >= kCurtainCloseFrames ? closed : open).Add(Frame(world.game));
        LevelBot::Result result;
        {
            RendererClock clock(open);
            result = bot.PlayRunning();
            world.game.StepSeconds(4.0f);
        }
        Report(state, open, "open_");
        state.counters["closed_worst_ms"] = closed.wall.Worst();
        state.counters["won"] = result.won ? 1 : 0;
        state.counters["stars"] = result.stars;
    }
}
BENCHMARK(BM_HouseLevelPlayedFrames)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

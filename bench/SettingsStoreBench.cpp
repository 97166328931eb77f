#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"

namespace {

// A store file in a fresh temp directory, gone when the benchmark ends.
class TempStore
{
public:
    TempStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
        const char* dir = mkdtemp(pattern.data());
        m_dir = dir ? dir : std::filesystem::temp_directory_path().string();
        m_store = std::make_unique<engine::SettingsStore>(m_dir + "/save.sqlite");
    }
    ~TempStore()
    {
        m_store.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    engine::SettingsStore& Store() { return *m_store; }
private:
    std::string m_dir;
    std::unique_ptr<engine::SettingsStore> m_store;
};

// Keys shaped like the game's own families.
std::vector<std::string> Keys(int count)
{
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Game_Scene_" + std::to_string(i % 7 + 1) + "_Level_" + std::to_string(i));
    return keys;
}

constexpr int kKeys = 280;   // about one key per level of every map

void BM_SettingsStoreWrite(benchmark::State& state)
{
    TempStore temp;
    const std::vector<std::string> keys = Keys(kKeys);
    int i = 0;
    for (auto _ : state) {
        temp.Store().setInt(keys[size_t(i % kKeys)], i);   // each one durable before it returns
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsStoreWrite)->UseRealTime();

void BM_SettingsStoreRead(benchmark::State& state)
{
    TempStore temp;
    const std::vector<std::string> keys = Keys(kKeys);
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

} // namespace

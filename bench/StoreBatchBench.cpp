#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "StoreBench.h"

// Writes grouped as one player action groups them: n keys in one batch of the
// store, against SQLite alone doing the same in one transaction (WAL, full
// sync on commit), in the same run. Items are single key writes.

static void BM_SettingsStoreBatchWrite(benchmark::State& state)
{
    TempStore temp;
    const std::vector<std::string> keys = Keys(kKeys);
    const int n = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        engine::SettingsStore::Batch batch(temp.Store());
        for (int k = 0; k < n; ++k, ++i)
            temp.Store().setInt(keys[size_t(i % kKeys)], i);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SettingsStoreBatchWrite)->Arg(8)->Arg(16)->UseRealTime();

static void BM_RawSqliteTransaction(benchmark::State& state)
{
    TempDir dir;
    RawSqlite raw(dir.Path() + "/raw.sqlite");
    const std::vector<std::string> keys = Keys(kKeys);
    const int n = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        raw.Exec("BEGIN");
        for (int k = 0; k < n; ++k, ++i)
            raw.SetInt(keys[size_t(i % kKeys)], i);
        raw.Exec("COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RawSqliteTransaction)->Arg(8)->Arg(16)->UseRealTime();

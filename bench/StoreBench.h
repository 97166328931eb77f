#pragma once

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "FrameTimes.h"
#include "engine/SettingsStore.h"

// What the store benchmarks share.

// A store file in a fresh temp directory, gone when the benchmark ends.
class TempStore
{
public:
    TempStore() : m_store(std::make_unique<engine::SettingsStore>(m_dir.Path() + "/save.sqlite")) {}
    engine::SettingsStore& Store() { return *m_store; }
    const std::string& Dir() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    std::unique_ptr<engine::SettingsStore> m_store;
};

// The same table as the store's, written with SQLite alone: WAL, a full sync
// on every commit, one prepared statement.
class RawSqlite
{
public:
    explicit RawSqlite(const std::string& path)
    {
        sqlite3_open(path.c_str(), &m_db);
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 'int', ?2)", -1, &m_set,
                           nullptr);
    }
    ~RawSqlite()
    {
        sqlite3_finalize(m_set);
        sqlite3_close(m_db);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    void SetInt(const std::string& key, int value)
    {
        sqlite3_bind_text(m_set, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(m_set, 2, value);
        sqlite3_step(m_set);
        sqlite3_reset(m_set);
    }
    void Exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_set = nullptr;
};

// Keys shaped like the game's own families.
inline std::vector<std::string> Keys(int count)
{
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Game_Scene_" + std::to_string(i % 7 + 1) + "_Level_" + std::to_string(i));
    return keys;
}

constexpr int kKeys = 280;   // about one key per level of every map

#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "loading/LoadingWorld.h"

// A fresh directory for a store file, gone with the object.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
        const char* dir = mkdtemp(pattern.data());
        m_path = dir ? dir : std::filesystem::temp_directory_path().string();
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Turns the picture worker on or off where the engine has one, so the same
// benchmarks build on an engine from before it, for figures side by side.
template <typename Cache>
auto DecodeOnWorker(Cache* cache, bool on, int) -> decltype(cache->setDecodeOnWorker(on), void())
{
    cache->setDecodeOnWorker(on);
}
template <typename Cache>
void DecodeOnWorker(Cache*, bool, long)
{
}

// The game as a window runs it: the packaged content, pictures that keep
// their pixels (decoded on the worker), the store a file on disk (or in
// memory), a host that answers nothing, silent sound and no log lines.
class BenchWorld
{
public:
    explicit BenchWorld(bool storeOnDisk, bool worker = true)
    {
        DecodeOnWorker(engine::TextureCache::getInstance(), worker, 0);
        if (storeOnDisk)
            PutStoreOnDisk();
        GameApplication::enableBGM = true;
        GameApplication::enableSoundEffectt = true;
        engine::TextureCache::getInstance()->setKeepPixelData(true);
        engine::SetLogSink([](const std::string&) {});
    }
    ~BenchWorld()
    {
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->setKeepPixelData(false);
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        engine::SetLogSink(nullptr);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    static engine::SettingsStore& Store() { return *engine::SettingsStore::getInstance(); }
    // The save in a file of this world's folder (the same file each time).
    void PutStoreOnDisk()
    {
        engine::SettingsStore::setInstance(nullptr);   // one store on the file at a time
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(m_dir.Path() + "/save.sqlite"));
    }

private:
    TempDir m_dir;        // outlives the world, whose scenes may still write
    LoadingWorld m_world;

public:
    TestDriver& game = m_world.m_game;
};

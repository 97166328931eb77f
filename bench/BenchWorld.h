#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "common/GameComData.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "loading/SpriteSheet.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "platform/ScreenHooks.h"
#include "support/TestDriver.h"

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

// The game as a window runs it: pictures keep their pixels, the store is a
// file on disk (or in memory), the host answers nothing and sound is silent.
class BenchWorld
{
public:
    explicit BenchWorld(bool storeOnDisk)
    {
        engine::SettingsStore::setInstance(
            std::make_unique<engine::SettingsStore>(storeOnDisk ? m_dir.Path() + "/save.sqlite" : ":memory:"));
        engine::AudioEngine::end();
        engine::AudioEngine::clearCallLog();
        GameComData = {0, 0, 0, 3, 0, 0, 0};
        GameApplication::enableBGM = true;
        GameApplication::enableSoundEffectt = true;
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());
        SpriteSheet::InstallDecodeHook();
        engine::TextureCache::getInstance()->setKeepPixelData(true);
        engine::SetLogSink([](const std::string&) {});
    }
    ~BenchWorld()
    {
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->setKeepPixelData(false);
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
        GAME_SCENE_LOADING_THIS = nullptr;
        GAME_HOME_SCENE_THIS = nullptr;
        engine::AudioEngine::end();
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        engine::SetLogSink(nullptr);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    static engine::SettingsStore& Store() { return *engine::SettingsStore::getInstance(); }

    TestDriver game;

private:
    TempDir m_dir;
};

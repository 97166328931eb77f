/*
 * Sets up and tears down the global state that the loading tests share, and offers helpers to look
 * into caches, logs and the node tree. The constructor replaces the settings store, the host and
 * the audio state, so each test starts from the same point whatever ran before. The destructor
 * resets the director first and then clears the host, the callbacks and the global scene pointers.
 * Tests step the game through m_game and read the results through the helpers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "common/GameComData.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "loading/SlimeLoadingScene.h"
#include "loading/SpriteSheet.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "platform/ScreenHooks.h"
#include "support/ChildOfType.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

// The packaged content, a fresh store, a host that answers only when told
// and a silent audio engine: what every start and curtain runs on.
class LoadingWorld
{
public:
    LoadingWorld()
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        engine::AudioEngine::end();
        engine::AudioEngine::clearCallLog();
        GameComData = {0, 0, 0, 3, 0, 0, 0};
        // Both start as false, so a test can see that the start sequence turned them on.
        GameApplication::enableBGM = false;
        GameApplication::enableSoundEffectt = false;
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        auto host = std::make_unique<FakeHostBridge>();
        // The raw pointer has to be taken before the move, which leaves host empty. HostCalls
        // reads through it for as long as the fake host stays installed.
        m_host = host.get();
        AdAndAnalysis::SetHost(std::move(host));
        SpriteSheet::InstallDecodeHook();
    }
    ~LoadingWorld()
    {
        // Comes first so that scenes are taken down while the host is still in place; the global
        // pointers to scenes are cleared after that.
        engine::Director::getInstance()->reset();
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
        SlimeLoadingScene::SetLevelSceneFactory({});
        GAME_SCENE_LOADING_THIS = nullptr;
        GAME_HOME_SCENE_THIS = nullptr;
        engine::AudioEngine::end();
    }
    // A copy's destructor would reset the same global state a second time, under a world still in
    // use.
    LoadingWorld(const LoadingWorld&) = delete;
    LoadingWorld& operator=(const LoadingWorld&) = delete;

    // Looks the instance up on each call, so a store that a test installs later is the one
    // returned.
    static engine::SettingsStore& Store() { return *engine::SettingsStore::getInstance(); }
    const std::vector<std::string>& HostCalls() const { return m_host->calls; }

    // Puts sheets in the caches at once, as a screen that has been on view finds them.
    static void LoadNow(const SpriteSheet::SheetList& list)
    {
        for (const std::string& base : list) {
            // The image goes in first, because the frames are registered against its texture.
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(SpriteSheet::ImageFile(base));
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SpriteSheet::FrameFile(base), texture);
        }
    }
    static int CountLoaded(const SpriteSheet::SheetList& list)
    {
        int n = 0;
        for (const std::string& base : list)
            n += SpriteSheet::IsLoaded(base) ? 1 : 0;
        return n;
    }
    static int CountLog(const std::string& prefix)
    {
        int n = 0;
        for (const std::string& line : engine::AudioEngine::callLog())
            n += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return n;
    }
    // The first child of the running scene of that type, or null.
    template <class T>
    T* Top() const
    {
        return FirstChildOf<T>(m_game.Scene());
    }

    // The first node of that type below root, depth first.
    template <class T>
    static T* FindDeep(engine::Node* root)
    {
        // The root itself is never a match, and a null root gives null. Each child is tested
        // before its own subtree, and that subtree before the next child.
        if (!root)
            return nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
            if (T* below = FindDeep<T>(child))
                return below;
        }
        return nullptr;
    }
    // Some sprite below root shows that file.
    static bool ShowsPicture(engine::Node* root, const std::string& file)
    {
        if (!root)
            return false;
        for (engine::Node* child : root->getChildren()) {
            // Children that are not sprites are still searched below. The file name has to match
            // in full.
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if ((sprite && sprite->getResourceName() == file) || ShowsPicture(child, file))
                return true;
        }
        return false;
    }

    TestDriver m_game;

private:
    PackageRoot m_root;
    FakeHostBridge* m_host = nullptr;
};

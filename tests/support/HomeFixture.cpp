/*
 * Sets up and tears down the global state that home screen tests share: settings store, sound
 * switch, audio log and Director. Enter runs a map scene, then Home and Bar look the objects up
 * afresh from the running scene on each call, so they follow a scene change. The static helpers
 * write progress straight into the store and belong before Enter if the map is to see them while
 * loading.
 */
#include "support/HomeFixture.h"

#include <ctime>
#include <memory>

#include "app/GameApplication.h"
#include "common/GameControl.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "home/GameSigninLayer.h"
#include "home/HomeStatusBar.h"
#include "support/ChildOfType.h"
#include "worldmap/SceneSelectLevel.h"

HomeFixture::HomeFixture()
    : m_files("hb-home")
{
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    GameApplication::enableSoundEffectt = true;
    engine::AudioEngine::clearCallLog();
}

HomeFixture::~HomeFixture()
{
    // Scenes go before the files and the store they read.
    engine::Director::getInstance()->reset();
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    GameApplication::enableSoundEffectt = false;
}

SceneSelectLevel* HomeFixture::Enter(int map, int entryKind, int area, int loadKind)
{
    m_game.RunScene(SceneSelectLevel::scene(map, entryKind, area, loadKind));
    return Home();
}

SceneSelectLevel* HomeFixture::Home() const
{
    return LastChildOf<SceneSelectLevel>(m_game.Scene());
}

HomeStatusBar* HomeFixture::Bar() const
{
    SceneSelectLevel* home = Home();
    return home ? home->GetStatusBar() : nullptr;
}

void HomeFixture::OpenLevels(int map, int top)
{
    GameControl::SetIntDataInfoValue(SceneSelectLevel::kTopLevelKey, top, map);
}

void HomeFixture::SignInToday()
{
    // Uses the engine's clock and stores the tm fields raw, months from 0 and years from 1900: 5
    // March 2024 becomes 5, 2 and 124.
    const std::tm now = engine::Services::localtime(engine::Services::time());
    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    store.setInt(GameSigninLayer::kDayKey, 1);
    store.setInt(GameSigninLayer::kDateDayKey, now.tm_mday);
    store.setInt(GameSigninLayer::kDateMonKey, now.tm_mon);
    store.setInt(GameSigninLayer::kDateYearKey, now.tm_year);
}

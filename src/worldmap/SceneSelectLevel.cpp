#include "worldmap/SceneSelectLevel.h"

#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "loading/SlimeReleaseLoading.h"
#include "loading/SpriteSheet.h"

engine::Scene* SceneSelectLevel::scene(int map, int entryKind, int area, int loadKind)
{
    engine::Scene* scene = engine::Scene::create();
    if (SceneSelectLevel* layer = create(map, entryKind, area, loadKind))
        scene->addChild(layer);
    return scene;
}

SceneSelectLevel* SceneSelectLevel::create(int map, int entryKind, int area, int loadKind)
{
    auto* layer = new SceneSelectLevel();
    if (!layer->init(map, entryKind, area, loadKind)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SceneSelectLevel::~SceneSelectLevel()
{
    if (GAME_HOME_SCENE_THIS == this)
        GAME_HOME_SCENE_THIS = nullptr;
}

bool SceneSelectLevel::init(int map, int entryKind, int area, int loadKind)
{
    if (!engine::Layer::init())
        return false;
    GAME_HOME_SCENE_THIS = this;
    m_map = map;
    m_entryKind = entryKind;
    m_area = area;
    m_loadKind = loadKind;

    if (loadKind == 0 || loadKind == 1 || loadKind == 3 || loadKind == 4)
        addChild(SlimeReleaseLoading::create(loadKind), 999);
    if (loadKind != kNoCurtain) {
        engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBlackOpacity));
        black->runAction(engine::FadeTo::create(kBlackFade, 0));
        addChild(black, 998);
    }
    engine::SettingsStore::getInstance()->setInt(SpriteSheet::kAreaKey, area);
    return true;
}

void SceneSelectLevel::onExit()
{
    if (GAME_HOME_SCENE_THIS == this)
        GAME_HOME_SCENE_THIS = nullptr;
    engine::Layer::onExit();
}

void SceneSelectLevel::ShowBuyLayer(bool /*show*/) {}

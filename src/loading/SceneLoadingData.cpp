#include "loading/SceneLoadingData.h"

#include "engine/Layer.h"
#include "engine/Scene.h"

engine::Scene* SceneLoadingData::scene()
{
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("SceneLoadingData");
    scene->addChild(layer);
    return scene;
}

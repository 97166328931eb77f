#include "home/HomeClothingLayer.h"

#include "common/GameControl.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "loading/ClothLoading.h"

engine::Scene* HomeClothingLayer::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (HomeClothingLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

HomeClothingLayer* HomeClothingLayer::create()
{
    auto* layer = new HomeClothingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeClothingLayer::init()
{
    if (!engine::Layer::init())
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBlackOpacity));
    black->runAction(engine::FadeTo::create(kBlackFade, 0));
    addChild(black, 998);

    m_curtain = GameControl::ReturnStudioNode(ClothLoading::kClothFile,
                                              engine::Vec2(visible.width / 2, visible.height / 2));
    m_curtain->setName(kCurtainName);
    addChild(m_curtain, 999);
    GameControl::StudioNodePlay(ClothLoading::kClothFile, m_curtain, "2", false);
    return true;
}

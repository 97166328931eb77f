/*
 * Closes a curtain over the current screen and then replaces the running scene with a new one that
 * does the loading. init starts the curtain animation, picks the route by target and installs the
 * touch block; both routes end in ReplaceAfterClose, which waits for the curtain before it
 * switches.
 */
#include "loading/ClothLoading.h"

#include "common/GameControl.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "loading/ClothLoadingScene.h"

ClothLoading* ClothLoading::create(int loadTarget)
{
    auto* layer = new ClothLoading();
    // A layer that fails to initialise is deleted here, before autorelease, so it is freed once
    // and the caller gets null.
    if (!layer->init(loadTarget)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ClothLoading::init(int loadTarget)
{
    if (!ShadowLayer::init())
        return false;
    CreateShadowLayer(this);

    engine::Node* curtain = GameControl::ReturnStudioNode(
        kClothFile, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    addChild(curtain, 999);
    GameControl::StudioNodePlay(kClothFile, curtain, "1", false);

    if (loadTarget == 0)
        GoClothHomeScene(loadTarget);
    else if (loadTarget == 1)
        GoClothScene(loadTarget);
    touchDispatcher();
    return true;
}

void ClothLoading::ReplaceAfterClose(int loadTarget)
{
    // The wait is 10/12, about 0.83 s. The callback captures only the target by value, so it needs
    // nothing from this layer while the scene is being replaced.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseTime), engine::CallFunc::create([loadTarget] {
        engine::Scene* scene = engine::Scene::create();
        // If the loading layer cannot be created, the scene switch still happens, with an empty
        // scene.
        if (ClothLoadingScene* loading = ClothLoadingScene::create(loadTarget))
            scene->addChild(loading);
        engine::Director::getInstance()->replaceScene(scene);
    })));
}

void ClothLoading::GoClothHomeScene(int loadTarget)
{
    ReplaceAfterClose(loadTarget);
}

void ClothLoading::GoClothScene(int loadTarget)
{
    ReplaceAfterClose(loadTarget);
}

void ClothLoading::touchDispatcher()
{
    TouchBlock::Install(this);
}

bool ClothLoading::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void ClothLoading::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ClothLoading::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

/*
 * Lays the dimmed slime curtain over the current screen, blocks touches, and once the slime has
 * closed replaces the scene with one that holds a SlimeLoadingScene. The target picks one of three
 * entry methods, all of which end in the same delayed replacement. The values a and b are only
 * passed on to the loading layer.
 */
#include "loading/SlimeLoading.h"

#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "loading/SlimeLoadingScene.h"
#include "platform/AdAndAnalysis.h"

SlimeLoading* SlimeLoading::create(int loadTarget, int a, int b)
{
    auto* layer = new SlimeLoading();
    if (!layer->init(loadTarget, a, b)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SlimeLoading::init(int loadTarget, int a, int b)
{
    if (!ShadowLayer::init())
        return false;
    CreateShadowLayer(this);

    engine::Node* slime = GameControl::ReturnStudioNode(
        kSlimeFile, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    addChild(slime, 999);
    GameControl::StudioNodePlay(kSlimeFile, slime, "1", false);

    switch (loadTarget) {
    case 2:
        GoHomeScene(loadTarget, a, b);
        break;
    case 3:
        GoHomeMapScene(loadTarget);
        break;
    case 4:
        GoLevelScene(loadTarget, a, b);
        break;
    default:
        break;
    }
    // Reached for unknown targets too: they schedule no replacement, yet touches are blocked all
    // the same.
    touchDispatcher();
    return true;
}

// The step copies its three values, because the parameters are gone when it runs. If the loading
// layer cannot be created, the empty scene still takes over.
void SlimeLoading::ReplaceAfterClose(int loadTarget, int a, int b)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseTime), engine::CallFunc::create([=] {
        engine::Scene* scene = engine::Scene::create();
        if (SlimeLoadingScene* loading = SlimeLoadingScene::create(loadTarget, a, b))
            scene->addChild(loading);
        // Safe inside our own callback: the new scene takes over next frame.
        engine::Director::getInstance()->replaceScene(scene);
    })));
}

void SlimeLoading::GoHomeScene(int loadTarget, int a, int b)
{
    ReplaceAfterClose(loadTarget, a, b);
}

void SlimeLoading::GoHomeMapScene(int loadTarget)
{
    // Target 3 uses neither value, so zeros fill their places.
    ReplaceAfterClose(loadTarget, 0, 0);
}

void SlimeLoading::GoLevelScene(int loadTarget, int a, int b)
{
    ReplaceAfterClose(loadTarget, a, b);
}

void SlimeLoading::touchDispatcher()
{
    TouchBlock::Install(this);
}

void SlimeLoading::PlayInsertLogic()
{
    // The skip mark is used up by one call, and that call leaves the saved count alone.
    if (GameComData[kComSkipInterstitial] != 0) {
        GameComData[kComSkipInterstitial] = 0;
        return;
    }
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // A count of 2 shows nothing; 3 or more plays the advert and starts again from 0.
    if (store->getInt("Game_Insert_Ads_Game_Over_Num", 0) >= 3) {
        AdAndAnalysis::playInterstitialAds();
        store->setInt("Game_Insert_Ads_Game_Over_Num", 0);
    }
}

bool SlimeLoading::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void SlimeLoading::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void SlimeLoading::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

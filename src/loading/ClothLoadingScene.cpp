/*
 * Holds the curtain shut while the sprite sheets of the screen being left are released and those
 * of the screen being entered are loaded. init chooses both lists from the target and delays the
 * request; each sheet callback ends in SheetDone, which counts up to the total set in init and
 * then schedules the next scene once.
 */
#include "loading/ClothLoadingScene.h"

#include <utility>

#include "common/GameControl.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "home/HomeClothingLayer.h"
#include "loading/ClothLoading.h"
#include "loading/SpriteSheet.h"
#include "worldmap/SceneSelectLevel.h"

ClothLoadingScene* ClothLoadingScene::create(int loadTarget)
{
    auto* layer = new ClothLoadingScene();
    if (!layer->init(loadTarget)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* ClothLoadingScene::scene(int loadTarget)
{
    engine::Scene* scene = engine::Scene::create();
    if (ClothLoadingScene* layer = create(loadTarget))
        scene->addChild(layer);
    return scene;
}

bool ClothLoadingScene::init(int loadTarget)
{
    if (!engine::Layer::init())
        return false;
    SpriteSheet::InstallDecodeHook();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_loadTarget = loadTarget;
    // Read once and kept, so that the sheets released or loaded, their count and the area handed
    // to the map scene all agree.
    m_savedArea = SpriteSheet::SavedArea();

    engine::Node* curtain = GameControl::ReturnStudioNode(ClothLoading::kClothFile,
                                                          engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(curtain, 999);
    // Start and end are the same frame, so the curtain stands still in its shut position.
    GameControl::StudioNodePlay(ClothLoading::kClothFile, curtain, kClosedFrame, kClosedFrame);

    if (loadTarget == 1) {
        // The total is set before the request is scheduled, because SheetDone compares against it
        // from the first callback on.
        m_total = int(SpriteSheet::WardrobeSheetList.size());
        RemoveLoadHomeFunc();
        After(kRequestDelay, [this] { AddLoadingClothFunc(); });
    } else if (loadTarget == 0) {
        m_total = int(SpriteSheet::AreaSheetList(m_savedArea).size());
        RemoveLoadClothFunc();
        After(kRequestDelay, [this] { AddLoadingHomeFunc(); });
    } else {
        // No step is scheduled for such a target, so this scene stays on the shut curtain.
        engine::Log("wardrobe loading for target %d loads nothing", loadTarget);
    }

    TouchBlock::Install(this);
    return true;
}

void ClothLoadingScene::onEnter()
{
    engine::Layer::onEnter();
    // init has already released the old list by the time the layer enters, so the trim comes after
    // that release.
    SpriteSheet::TrimUnusedPictures();
}

void ClothLoadingScene::After(float delay, std::function<void()> step)
{
    // The step runs as an action of this layer, which is what lets the steps capture this: they
    // are tied to the layer's own life.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// Into the wardrobe only the area sheets go: the home sheets stay for the way back.
void ClothLoadingScene::RemoveLoadHomeFunc()
{
    SpriteSheet::ReleaseList(SpriteSheet::AreaSheetList(m_savedArea));
}

void ClothLoadingScene::RemoveLoadClothFunc()
{
    SpriteSheet::ReleaseList(SpriteSheet::WardrobeSheetList);
}

void ClothLoadingScene::AddLoadingHomeFunc()
{
    // Area 0 and the other areas report to different callbacks, but both just count the sheet, so
    // the choice does not change when loading ends.
    const bool first = m_savedArea == 0;
    SpriteSheet::LoadList(SpriteSheet::AreaSheetList(m_savedArea), m_life, [this, first](engine::Texture2D* texture) {
        if (first)
            loadingCallBackPlistMapOne(texture);
        else
            loadingCallBackPlistMapTwo(texture);
    });
}

void ClothLoadingScene::AddLoadingClothFunc()
{
    SpriteSheet::LoadList(SpriteSheet::WardrobeSheetList, m_life,
                          [this](engine::Texture2D* texture) { loadingCallBackPlist(texture); });
}

void ClothLoadingScene::loadingCallBackPlist(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void ClothLoadingScene::loadingCallBackPlistMapOne(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void ClothLoadingScene::loadingCallBackPlistMapTwo(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void ClothLoadingScene::SheetDone()
{
    ++m_loaded;
    // With a total of 3, the third callback schedules the change of scene; a fourth would still
    // pass the comparison, but the flag keeps it from scheduling a second one.
    if (m_loaded >= m_total && !m_targetScheduled) {
        m_targetScheduled = true;
        After(kStartDelay, [this] { GoTargetScene(); });
    }
}

void ClothLoadingScene::GoTargetScene()
{
    // Only targets 0 and 1 request sheets, so anything other than 1 here is the way back to the
    // map, which reopens with the saved area.
    engine::Scene* next = m_loadTarget == 1 ? HomeClothingLayer::scene() : SceneSelectLevel::scene(1, 4, m_savedArea, 4);
    engine::Director::getInstance()->replaceScene(next);
}

bool ClothLoadingScene::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void ClothLoadingScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ClothLoadingScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

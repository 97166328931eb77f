/*
 * Covers a new scene while the closed loading screen opens again. The load kind picks one of two
 * animations, each centred on the visible area and started on its opening part "2", and the slime
 * one also carries the picture for that kind. Touch blocking and the self-removal timer are set up
 * after the choice, so they apply to a kind without an animation as well.
 */
#include "loading/SlimeReleaseLoading.h"

#include "common/GameControl.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "loading/ClothLoading.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeLoadingScene.h"

namespace {

const char* PictureFor(int loadKind)
{
    switch (loadKind) {
    case 0: return "SceneLoading/Loading_Level_0.png";
    case 1: return "SceneLoading/Loading_Level_1.png";
    case 3: return "SceneLoading/Loading_chuan.png";
    default: return nullptr;
    }
}

} // namespace

SlimeReleaseLoading* SlimeReleaseLoading::create(int loadKind)
{
    auto* layer = new SlimeReleaseLoading();
    if (!layer->init(loadKind)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SlimeReleaseLoading::init(int loadKind)
{
    if (!ShadowLayer::init())
        return false;
    // A kind with a picture belongs to the slime, so PictureFor doubles as the test: 0, 1 and 3 go
    // to the slime, 4 to the wardrobe curtain, and 2 matches neither and only blocks touches.
    if (PictureFor(loadKind))
        CreateReleaseActSilime(loadKind);
    else if (loadKind == 4)
        CreateReleaseActCloth();

    TouchBlock::Install(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(kOpenTime), engine::RemoveSelf::create()));
    return true;
}

void SlimeReleaseLoading::CreateReleaseActSilime(int loadKind)
{
    // Asked again because this method is public: called directly with kind 4 it gets null here and
    // adds nothing.
    const char* picture = PictureFor(loadKind);
    if (!picture)
        return;
    const engine::Vec2 centre(m_visibleSize.width / 2, m_visibleSize.height / 2);
    engine::Node* slime = GameControl::ReturnStudioNode(SlimeLoading::kSlimeFile, centre);
    addChild(slime);
    GameControl::StudioNodePlay(SlimeLoading::kSlimeFile, slime, "2", false);
    engine::Node* holder = slime->getChildByTag(SlimeLoadingScene::kPictureHolderTag);
    // Without the tagged child the picture hangs on the slime node itself, so it still shows and
    // no null pointer is used.
    if (!holder) {
        engine::Log("%s has no child %d for the loading picture", SlimeLoading::kSlimeFile,
                    SlimeLoadingScene::kPictureHolderTag);
        holder = slime;
    }
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(640, 413);
    holder->addChild(sprite, 2);
}

void SlimeReleaseLoading::CreateReleaseActCloth()
{
    const engine::Vec2 centre(m_visibleSize.width / 2, m_visibleSize.height / 2);
    engine::Node* curtain = GameControl::ReturnStudioNode(ClothLoading::kClothFile, centre);
    addChild(curtain);
    GameControl::StudioNodePlay(ClothLoading::kClothFile, curtain, "2", false);
}

bool SlimeReleaseLoading::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void SlimeReleaseLoading::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void SlimeReleaseLoading::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

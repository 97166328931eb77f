/*
 * Holds the slime shut while one set of sprite sheets is released and another is loaded, then
 * opens the target scene. init fixes the total of the load before anything is requested, and every
 * completion runs through SheetDone, which brightens the loading picture and compares the count
 * with that total. When the count is reached, a single delayed step builds the next scene from the
 * target, the values a and b and the picture number chosen at the start.
 */
#include "loading/SlimeLoadingScene.h"

#include <cstdio>
#include <utility>

#include "common/GameControl.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoading.h"
#include "loading/SpriteSheet.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Returns a reference so that the setter can exchange the stored function. Being local, it is
// built at first use and does not depend on the order in which globals are set up.
SlimeLoadingScene::LevelSceneFactory& LevelFactory()
{
    static SlimeLoadingScene::LevelSceneFactory factory = &SceneGame::scene;
    return factory;
}

const engine::Vec2 kPicturePosition(640, 413);
const engine::Vec2 kSmallSlimePosition(1140, 80);

// Integer opacity that reaches 255 with the last sheet.
int OpacityOf(int loaded, int total)
{
    // Multiplies first, as loaded / total would stay 0 until the end. With four sheets the steps
    // are 63, 127, 191 and 255; a total of 0 gives full opacity instead of dividing by zero.
    return total > 0 ? loaded * 255 / total : 255;
}

} // namespace

// An empty function brings back the default, so GoTargetScene never calls an empty one.
void SlimeLoadingScene::SetLevelSceneFactory(LevelSceneFactory factory)
{
    if (factory)
        LevelFactory() = std::move(factory);
    else
        LevelFactory() = &SceneGame::scene;
}

SlimeLoadingScene* SlimeLoadingScene::create(int loadTarget, int a, int b)
{
    auto* layer = new SlimeLoadingScene();
    if (!layer->init(loadTarget, a, b)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* SlimeLoadingScene::scene(int loadTarget, int a, int b)
{
    engine::Scene* scene = engine::Scene::create();
    if (SlimeLoadingScene* layer = create(loadTarget, a, b))
        scene->addChild(layer);
    return scene;
}

// Order matters: m_a, m_b and m_savedArea are set before the switch because the release methods
// called there read them.
bool SlimeLoadingScene::init(int loadTarget, int a, int b)
{
    if (!engine::Layer::init())
        return false;
    SpriteSheet::InstallDecodeHook();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_loadTarget = loadTarget;

    engine::Node* slime = GameControl::ReturnStudioNode(SlimeLoading::kSlimeFile,
                                                        engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(slime, 999);
    // Starting and ending on the same frame holds the slime shut, carrying on from the picture the
    // closing curtain left.
    GameControl::StudioNodePlay(SlimeLoading::kSlimeFile, slime, kClosedFrame, kClosedFrame);
    CreateLoadingLogo(slime, loadTarget);

    engine::Node* holder = slime->getChildByTag(kPictureHolderTag);
    engine::Node* small = GameControl::ReturnStudioNode(kSmallSlimeFile, kSmallSlimePosition);
    (holder ? holder : slime)->addChild(small, 999);
    GameControl::StudioNodePlay(kSmallSlimeFile, small, true);
    small->setScale(0.6f);
    small->setOpacity(0);
    small->runAction(engine::FadeTo::create(0.5f, 255));

    m_a = a;
    m_b = b;
    // Read once: every total of this load is fixed before its first request.
    m_savedArea = SpriteSheet::SavedArea();
    switch (loadTarget) {
    case 2:
        // Counts both lists although the second is requested half a second later. With the first
        // list alone the total could be reached before the area sheets were even asked for.
        m_total = int(SpriteSheet::HomeSheetList.size() + SpriteSheet::AreaSheetList(m_savedArea).size());
        RemoveLoadGameFunc();
        AddLoadingHomeSceneFunc();
        break;
    case 3:
        m_total = int(SpriteSheet::AreaSheetList(OtherArea()).size());
        // Only the area sheets are exchanged; the home sheets serve both areas and stay.
        RemoveLoadMapFunc();
        After(kRequestDelay, [this] { AddLoadingMapFunc(); });
        break;
    case 4:
        m_total = int(SpriteSheet::LevelSheetList.size() + SpriteSheet::MapSheetList(a).size());
        RemoveLoadHomeSceneFunc();
        After(kRequestDelay, [this] { AddLoadingGameFunc(m_a); });
        break;
    default:
        engine::Log("slime loading for target %d loads nothing", loadTarget);
        break;
    }

    TouchBlock::Install(this);
    return true;
}

// Chooses the picture and keeps its number in m_nextLoadKind, which GoTargetScene later hands to a
// home map or level scene. Targets 2 and 4 draw 0 or 1 at random; target 3 has the fixed number 3.
void SlimeLoadingScene::CreateLoadingLogo(engine::Node* node, int loadTarget)
{
    m_nextLoadKind = 0;
    std::string picture = "SceneLoading/Loading_Level_0.png";
    if (loadTarget == 2 || loadTarget == 4) {
        m_nextLoadKind = engine::Services::rand() % 2;
        char name[64];
        std::snprintf(name, sizeof name, "SceneLoading/Loading_Level_%d.png", m_nextLoadKind);
        picture = name;
    } else if (loadTarget == 3) {
        m_nextLoadKind = 3;
        picture = "SceneLoading/Loading_chuan.png";
    }
    m_loadingPicture = engine::Sprite::create(picture);
    m_loadingPicture->setPosition(kPicturePosition);
    // Starts invisible; each finished sheet raises the opacity.
    m_loadingPicture->setOpacity(0);
    engine::Node* holder = node ? node->getChildByTag(kPictureHolderTag) : nullptr;
    if (!holder) {
        engine::Log("%s has no child %d for the loading picture", SlimeLoading::kSlimeFile, kPictureHolderTag);
        // Without the holder the picture hangs on the slime itself, or on this layer if there is
        // no slime either.
        holder = node ? node : this;
    }
    holder->addChild(m_loadingPicture, 2);
}

// Trimming waits for this point because init runs inside a callback of the curtain, while the
// screen being left still exists.
void SlimeLoadingScene::onEnter()
{
    engine::Layer::onEnter();
    SpriteSheet::TrimUnusedPictures();
}

void SlimeLoadingScene::After(float delay, std::function<void()> step)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

void SlimeLoadingScene::Request(const std::vector<std::string>& list, Callback callback)
{
    // A completion may outlive us when the scene was replaced from elsewhere.
    SpriteSheet::LoadList(list, m_life,
                          [this, callback](engine::Texture2D* texture) { (this->*callback)(texture); });
}

void SlimeLoadingScene::RemoveLoadHomeSceneFunc()
{
    SpriteSheet::ReleaseList(SpriteSheet::HomeSheetList);
    SpriteSheet::ReleaseList(SpriteSheet::AreaSheetList(m_savedArea));
}

void SlimeLoadingScene::RemoveLoadMapFunc()
{
    SpriteSheet::ReleaseList(SpriteSheet::AreaSheetList(m_savedArea));
}

// Uses m_a as the map of the level being left, whose sheets go together with the shared level
// sheets.
void SlimeLoadingScene::RemoveLoadGameFunc()
{
    SpriteSheet::ReleaseList(SpriteSheet::LevelSheetList);
    SpriteSheet::ReleaseList(SpriteSheet::MapSheetList(m_a));
}

// Asks for the home sheets at once and for the area sheets after the delay. Both go into the one
// count.
void SlimeLoadingScene::AddLoadingHomeSceneFunc()
{
    Request(SpriteSheet::HomeSheetList, &SlimeLoadingScene::HomeCallBackPlistMapCom);
    After(kRequestDelay, [this] {
        Request(SpriteSheet::AreaSheetList(m_savedArea), m_savedArea == 0
                                                             ? &SlimeLoadingScene::HomeCallBackPlistMapOne
                                                             : &SlimeLoadingScene::HomeCallBackPlistMapTwo);
    });
}

void SlimeLoadingScene::AddLoadingMapFunc()
{
    const int other = OtherArea();
    Request(SpriteSheet::AreaSheetList(other),
            other == 0 ? &SlimeLoadingScene::TabCallBackPlistMapOne : &SlimeLoadingScene::TabCallBackPlistMapTwo);
}

void SlimeLoadingScene::AddLoadingGameFunc(int map)
{
    Request(SpriteSheet::MapSheetList(map), &SlimeLoadingScene::TabCallBackPlistGameSceneLevel);
    Request(SpriteSheet::LevelSheetList, &SlimeLoadingScene::TabCallBackPlistGameScene);
}

// Like the sheet callbacks after it, this ignores the texture and only counts.
void SlimeLoadingScene::HomeCallBackPlistMapCom(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::HomeCallBackPlistMapOne(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::HomeCallBackPlistMapTwo(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::TabCallBackPlistMapOne(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::TabCallBackPlistMapTwo(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::TabCallBackPlistGameScene(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SlimeLoadingScene::TabCallBackPlistGameSceneLevel(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

// One count serves every target: each load waits for a single set of lists.
bool SlimeLoadingScene::IfProGoSceneHome() const
{
    // A level load is never waited on here.
    return m_loadTarget == 4 || m_loaded >= m_total;
}

bool SlimeLoadingScene::IfProGoSceneLevel() const
{
    return m_loadTarget == 4 && m_loaded >= m_total;
}

void SlimeLoadingScene::SheetDone()
{
    ++m_loaded;
    if (m_loadingPicture)
        m_loadingPicture->setOpacity(uint8_t(OpacityOf(m_loaded, m_total)));
    // The home test answers true for target 4 straight away, so a level must be asked through the
    // level test; otherwise it would open after its first sheet.
    const bool done = m_loadTarget == 4 ? IfProGoSceneLevel() : IfProGoSceneHome();
    if (done && !m_targetScheduled) {
        // Set before the delay, so a further completion cannot schedule a second change of scene.
        m_targetScheduled = true;
        After(kStartDelay, [this] { GoTargetScene(); });
    }
}

void SlimeLoadingScene::GoTargetScene()
{
    engine::Scene* next = nullptr;
    switch (m_loadTarget) {
    case 2:
        // Passes the area read in init rather than a fresh one, so the map that opens is the one
        // whose sheets were loaded.
        next = SceneSelectLevel::scene(m_a, m_b, m_savedArea, m_nextLoadKind);
        break;
    case 3:
        next = SceneSelectLevel::scene(1, 4, OtherArea(), 3);
        break;
    case 4:
        next = LevelFactory()(m_a, m_b, m_nextLoadKind);
        break;
    default:
        break;
    }
    // An unknown target leaves next null and the current scene in place.
    if (next)
        engine::Director::getInstance()->replaceScene(next);
}

// Reads the saved area anew instead of using m_savedArea. Area 0 gives 1, every other value gives
// 0.
int SlimeLoadingScene::GetTabMapSceneID()
{
    return SpriteSheet::SavedArea() == 0 ? 1 : 0;
}

bool SlimeLoadingScene::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void SlimeLoadingScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void SlimeLoadingScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

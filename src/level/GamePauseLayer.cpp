/*
 * Runs the pause pop-up over a level. init silences old effects, pauses the level, lays down the
 * shade and the window, and hooks the five buttons to PauseButtonFunc. Resume wakes the scene tree
 * again and plays the window out; restart and home leave the level for another scene; the two
 * switches flip a stored volume while the pop-up stays open. The saved volume is what decides
 * whether a switch is on, and the off mark and the audio engine are set to follow it.
 */
#include "level/GamePauseLayer.h"

#include <functional>

#include "common/GameControl.h"
#include "common/McAudio.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TransitionFade.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoading.h"

namespace {

// A null parent gives null, so lookups can be chained: a missing panel yields a null button or
// mark.
engine::Node* Child(engine::Node* parent, int tag)
{
    return parent ? parent->getChildByTag(tag) : nullptr;
}

// Walks down the whole subtree, parent first, and resumes each node it meets, whatever had paused
// it.
void ResumeTree(engine::Node* node)
{
    node->resume();
    for (engine::Node* child : node->getChildren())
        ResumeTree(child);
}

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A saved volume above 0 is "on"; switching back on restores the default, not the old value.
void SwitchVolume(const char* key, float defaultVolume, engine::Node* offMark, void (*apply)(float))
{
    // With nothing saved the default is read, so a first click switches off if that default is
    // above 0. The mark may be null; the volume is still applied and stored.
    if (Store().getFloat(key, defaultVolume) > 0) {
        if (offMark)
            offMark->setVisible(true);
        apply(0.0f);
        Store().setFloat(key, 0.0f);
    } else {
        Store().setFloat(key, defaultVolume);
        if (offMark)
            offMark->setVisible(false);
        apply(defaultVolume);
    }
}

} // namespace

GamePauseLayer* GamePauseLayer::create(SceneGame* scene)
{
    auto* layer = new GamePauseLayer();
    // Until autorelease() the layer belongs to this function, so a failed init is cleaned up by a
    // plain delete.
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GamePauseLayer::init(SceneGame* scene)
{
    if (!ShadowLayer::init())
        return false;
    // Stopping comes before the click sound, which would otherwise be cut off too.
    McAudio::stopAllEffect();
    McAudio::playEffect(10);
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    m_scene = scene;
    // Everything under the running scene stops: the clock, every patience, the stations.
    GameControl::PauseNodeFunc(this);
    CreateShadowLayer(this);
    CreatePauseLayerUI();
    touchDispatcher();
    return true;
}

void GamePauseLayer::CreatePauseLayerUI()
{
    m_window = GameControl::ReturnStudioNode(kWindowFile,
                                             engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2 + 106));
    m_window->setName("PauseWindow");
    addChild(m_window);
    // The marks are only ever hidden here; at volume 0 they keep the visibility the window file
    // gives them.
    if (Store().getFloat(McAudio::kMusicVolumeKey, McAudio::kDefaultMusicVolume) > 0)
        if (engine::Node* mark = GetMusicOffMark())
            mark->setVisible(false);
    if (Store().getFloat(McAudio::kSoundVolumeKey, McAudio::kDefaultSoundVolume) > 0)
        if (engine::Node* mark = GetSoundOffMark())
            mark->setVisible(false);
    GameControl::StudioNodePlay(kWindowFile, m_window, "begin", false);
    // The listeners are attached by an action, so a click does nothing until that action has run.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.0f),
                                       engine::CallFunc::create([this] { StopAllActScene(); })));
}

// Looks up the panel first, then the button inside it: kRestart is child 14 of panel 5. An unknown
// action gives null.
engine::Node* GamePauseLayer::GetButton(int action) const
{
    for (const ButtonTags& b : kButtons)
        if (b.action == action)
            return Child(Child(m_window, b.panel), b.button);
    return nullptr;
}

engine::Node* GamePauseLayer::GetSoundOffMark() const
{
    return Child(Child(m_window, kSoundPanel), kSoundOffMark);
}

engine::Node* GamePauseLayer::GetMusicOffMark() const
{
    return Child(Child(m_window, kMusicPanel), kMusicOffMark);
}

void GamePauseLayer::StopAllActScene()
{
    for (const ButtonTags& b : kButtons) {
        auto* button = dynamic_cast<engine::Widget*>(GetButton(b.action));
        if (!button)
            continue;
        // The listener outlives this loop, so it keeps the plain number by value.
        const int action = b.action;
        button->addClickEventListener([this, action](engine::Ref* sender) { PauseButtonFunc(sender, action); });
    }
}

void GamePauseLayer::touchDispatcher()
{
    TouchBlock::Install(this);
}

bool GamePauseLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void GamePauseLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void GamePauseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void GamePauseLayer::PauseButtonFunc(engine::Ref* sender, int action)
{
    auto* button = dynamic_cast<engine::Widget*>(sender);
    // Without a scene, map 1 and level 1 stand in.
    const int map = m_scene ? m_scene->GetMap() : 1;
    const int level = m_scene ? m_scene->GetLevel() : 1;
    switch (action) {
    case kResume:
        // The button is disabled right after this, so a second click cannot start the closing
        // sequence twice.
        ResumeNodeFunc();
        if (button)
            button->setEnabled(false);
        McAudio::playEffect(10);
        BackActFunc();
        break;
    case kRestart:
        if (button)
            button->setEnabled(false);
        McAudio::playEffect(10);
        // No resume is needed: a fresh scene of the same map and level replaces this one.
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kRestartFade, SceneGame::scene(map, level, 5)));
        break;
    case kHome:
        if (button)
            button->setEnabled(false);
        McAudio::playBGM(McAudio::kMusicHome);
        if (SlimeLoading* curtain = SlimeLoading::create(2, map, 0))
            addChild(curtain, 999);
        break;
    case kSound:
        McAudio::playEffect(10);
        SetSoundFunc();
        break;
    case kMusic:
        McAudio::playEffect(10);
        SetMusicFunc();
        break;
    default:
        break;
    }
}

void GamePauseLayer::ResumeNodeFunc()
{
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        ResumeTree(running);
}

void GamePauseLayer::BackActFunc()
{
    GameControl::StudioNodePlay(kWindowFile, m_window, "back", false);
    // The shade goes after about 0.42 s and the layer after about 0.83 s, taking its window along.
    // RemoveSelf has to stay last, because the step before it still uses the layer.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBackStep),
                                       engine::CallFunc::create([this] { DeleteShadowLayer(); }),
                                       engine::DelayTime::create(kBackStep), engine::RemoveSelf::create()));
}

void GamePauseLayer::SetSoundFunc()
{
    SwitchVolume(McAudio::kSoundVolumeKey, McAudio::kDefaultSoundVolume, GetSoundOffMark(),
                 &engine::AudioEngine::setEffectsVolume);
}

void GamePauseLayer::SetMusicFunc()
{
    SwitchVolume(McAudio::kMusicVolumeKey, McAudio::kDefaultMusicVolume, GetMusicOffMark(),
                 &engine::AudioEngine::setBackgroundMusicVolume);
}

/*
 * Presents newly unlockable stations one at a time, paced by timed actions and taps. After a first
 * delay ClearGoodsFunc shows a station, a tap fades it out, and the end of the fade calls
 * ClearGoodsFunc again. m_shownCount carries the progress; once it reaches m_unlockCount the same
 * method records the unlocks and removes the layer. m_tapReady and m_stationNode together keep a
 * tap from starting a second fade.
 */
#include "worldmap/KitchenUnlockLayer.h"

#include <algorithm>
#include <functional>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr int kShowSound = 9;
constexpr float kLastDimOut = 1.0f / 3;
// The station's entrance plays once, then frames 50 to 565 loop.
constexpr int kLoopStart = 50;
constexpr int kLoopEnd = 565;

// Each descendant gets a fade of its own, so the result does not rest on opacity passing from
// parent to child.
void FadeTree(engine::Node* node, float seconds)
{
    node->runAction(engine::FadeTo::create(seconds, 0));
    for (engine::Node* child : node->getChildren())
        FadeTree(child, seconds);
}

} // namespace

KitchenUnlockLayer* KitchenUnlockLayer::create(int map, int count)
{
    auto* layer = new KitchenUnlockLayer();
    if (!layer->init(map, count)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KitchenUnlockLayer::init(int map, int count)
{
    if (!TouchParentLayer::init())
        return false;
    m_map = map;
    const int listed = ClearGoodsLock(map, SceneSelectLevel::TopOpenLevel(map), true);
    // Stations opened since the count was taken are not shown again.
    m_unlockCount = std::clamp(count, 0, listed);
    // The clamp also bounds the later index into GoodsUnlockList: a count of 3 with 2 listed gives
    // 2, and a negative count gives 0, which shows nothing and leaves after the first delay.
    if (m_unlockCount != count)
        engine::Log("map %d: %d new stations announced, %d still to open", map, count, listed);
    TouchDispatcher(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstDelay), engine::CallFunc::create([this] {
        CreateShadowLayer(this);
        ClearGoodsFunc(m_map, m_unlockCount);
    })));
    return true;
}

void KitchenUnlockLayer::ClearGoodsFunc(int map, int count)
{
    // With a count of 2, the calls at 0 and 1 each show a station and the third, at 2, writes and
    // leaves.
    if (m_shownCount >= count) {
        // Written only now: a player who leaves earlier sees the news again.
        ClearGoodsLock(map, SceneSelectLevel::TopOpenLevel(map), false);
        removeFromParent();
        return;
    }
    McAudio::playEffect(kShowSound);
    runAction(engine::Sequence::create(engine::DelayTime::create(kTapDelay),
                                       engine::CallFunc::create([this] { m_tapReady = true; })));
    const engine::Vec2 centre = engine::Director::getInstance()->getVisibleOrigin()
                                + engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2);
    m_stationNode = GameControl::ReturnStudioNode(kStudio, centre);
    addChild(m_stationNode, 1);
    // The light is a studio file of its own, built into its place in the station's tree.
    engine::Node* holder = m_stationNode->getChildByTag(kLightHolderTag);
    // If the holder or the spot is missing from the studio tree, the station is shown without its
    // light.
    if (engine::Node* spot = holder ? holder->getChildByTag(kLightTag) : nullptr) {
        engine::Node* light = GameControl::ReturnStudioNode(kLightStudio, engine::Vec2(0, 0));
        spot->addChild(light);
        GameControl::StudioNodePlay(kLightStudio, light, true);
    }
    if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kStudio, m_stationNode, false))
        timeline->gotoFrameAndPlay(kLoopStart, kLoopEnd, 0, true);
    if (auto* picture = dynamic_cast<engine::Sprite*>(m_stationNode->getChildByTag(kPictureTag)))
        FrameSprite::Change(picture, ChooseKitchen::GoodsPicture(map, GoodsUnlockList[size_t(m_shownCount)]));
    // Raised after it has served as the index, so from here it counts the station on show too.
    ++m_shownCount;
}

bool KitchenUnlockLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void KitchenUnlockLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Drops taps during the first delay, in the second after a station appears, and while one is
    // fading.
    if (!m_tapReady || !m_stationNode)
        return;
    m_tapReady = false;
    // Equality here means the station on show is the last. Running actions on the shadow are
    // stopped first so that they do not work against the fade.
    if (m_shownCount >= m_unlockCount && GetShadowLayer()) {
        GetShadowLayer()->stopAllActions();
        GetShadowLayer()->runAction(engine::FadeTo::create(kLastDimOut, 0));
    }
    FadeTree(m_stationNode, kFadeTime);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFadeTime), engine::CallFunc::create([this] {
        m_stationNode->removeFromParent();
        // Cleared before the next call, which either sets a new station or removes the layer.
        m_stationNode = nullptr;
        ClearGoodsFunc(m_map, m_unlockCount);
    })));
}

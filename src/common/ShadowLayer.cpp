/*
 * Fades one black colour layer, as dimming or as a curtain across a scene change.
 * CreateShadowLayer and SceneShadowInit hand a new layer to SetShadowLayer, and the other fades
 * work on that held layer, so one of the two must run first. DeleteShadowLayer and
 * SceneReplaceTime stop running actions before starting their own.
 */
#include "common/ShadowLayer.h"

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

namespace {

// Wider than the widest design, so a curtain covers every screen shape.
constexpr float kCurtainWidth = 1560;
constexpr float kCurtainHeight = 720;
constexpr float kCurtainFade = 0.5f;

} // namespace

ShadowLayer* ShadowLayer::create()
{
    auto* layer = new ShadowLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ShadowLayer::~ShadowLayer()
{
    SetShadowLayer(nullptr);
}

bool ShadowLayer::init()
{
    if (!engine::Layer::init())
        return false;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    return true;
}

void ShadowLayer::SetShadowLayer(engine::LayerColor* layer)
{
    // Retained before the old one is released, so setting the layer already held cannot free it in
    // between.
    if (layer)
        layer->retain();
    if (m_shadowLayer)
        m_shadowLayer->release();
    m_shadowLayer = layer;
}

void ShadowLayer::CreateShadowLayer(engine::Node* parent)
{
    if (!parent) {
        engine::Log("shadow layer without a parent");
        return;
    }
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    SetShadowLayer(shade);
    shade->runAction(engine::FadeTo::create(kDimIn, kDimOpacity));
    parent->addChild(shade, -10);
}

void ShadowLayer::DeleteShadowLayer()
{
    if (!m_shadowLayer)
        return;
    // A dimming still fading in would fight the fade out.
    m_shadowLayer->stopAllActions();
    m_shadowLayer->runAction(engine::FadeTo::create(kDimOut, 0));
}

void ShadowLayer::SceneShadowInit()
{
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    // A view 1280 wide gets a curtain of 1560 x 720; one 1600 wide gets its own size.
    const engine::Size size = m_visibleSize.width >= kCurtainWidth ? m_visibleSize
                                                                  : engine::Size(kCurtainWidth, kCurtainHeight);
    engine::LayerColor* curtain = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    SetShadowLayer(curtain);
    addChild(curtain, 100);
}

void ShadowLayer::SceneReplaceTime(float t)
{
    if (!m_shadowLayer) {
        engine::Log("scene curtain used before SceneShadowInit");
        return;
    }
    // With t = 2 the wait is 1.5 s, black is full at 2 s and gone at 2.5 s. A t below 0.5 gives no
    // wait, so full black still comes at 0.5 s.
    const float wait = t > kCurtainFade ? t - kCurtainFade : 0.0f;
    m_shadowLayer->stopAllActions();
    m_shadowLayer->setOpacity(0);
    m_shadowLayer->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                      engine::FadeIn::create(kCurtainFade),
                                                      engine::FadeOut::create(kCurtainFade)));
}

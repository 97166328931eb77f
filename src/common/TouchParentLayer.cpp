/*
 * Routes touches from one listener to the layer's virtual handlers, so a subclass changes the
 * behaviour by overriding them. No touch arrives until TouchDispatcher has registered the
 * listener; SetTouchSwallow then changes that same listener in place. The layer holds its own
 * reference, so the pointer stays valid until it is replaced or the layer dies.
 */
#include "common/TouchParentLayer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"

TouchParentLayer* TouchParentLayer::create()
{
    auto* layer = new TouchParentLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TouchParentLayer::~TouchParentLayer()
{
    if (m_touchListener)
        m_touchListener->release();
}

bool TouchParentLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // With false the one-by-one listener would get no move, end or cancel for this touch.
    return true;
}

void TouchParentLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
}

void TouchParentLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
}

void TouchParentLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A virtual call: a subclass that acts in onTouchEnded acts on a cancelled touch too, unless
    // it overrides this as well.
    onTouchEnded(touch, event);
}

void TouchParentLayer::TouchDispatcher(bool swallow)
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (m_touchListener) {
        // Two listeners would run every handler twice.
        dispatcher->removeEventListener(m_touchListener);
        // Balances the retain of the earlier call, after the dispatcher has let the listener go.
        m_touchListener->release();
    }
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(swallow);
    // The listener goes with this layer, so capturing this is safe.
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void TouchParentLayer::SetTouchSwallow(bool swallow)
{
    if (!m_touchListener) {
        engine::Log("touch swallow set before TouchDispatcher");
        return;
    }
    m_touchListener->setSwallowTouches(swallow);
}

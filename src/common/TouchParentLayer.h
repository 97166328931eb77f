#pragma once

#include "common/ShadowLayer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}

// A modal layer whose one-by-one touch listener calls the handlers below.
class TouchParentLayer : public ShadowLayer
{
public:
    static TouchParentLayer* create();

    // Claims every touch.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A lost touch ends like a lifted one.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Registers the listener with this layer's place in the scene graph, so
    // it goes with the layer. A second call replaces the first listener.
    void TouchDispatcher(bool swallow);
    void SetTouchSwallow(bool swallow);
    engine::EventListenerTouchOneByOne* GetTouchListener() const { return m_touchListener; }

protected:
    TouchParentLayer() = default;
    ~TouchParentLayer() override;

private:
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;   // retained
};

#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;

// Base of the touchable controls. A widget with touch enabled has its own
// one-by-one listener at scene-graph priority, swallowing by default, and
// claims a touch only while it is enabled, it and all its ancestors are
// visible, the point lies in its box (world space, so scale and rotation
// count) and no clipping ancestor (a scroll view) cuts the point off.
// It tracks one finger at a time. Touch events also go up to the nearest
// ancestor widget (propagation, on by default), which is how a scroll view
// learns of drags that start on a button inside it.
class Widget : public Node
{
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Pictures by file, or by sprite-frame name.
    enum class TextureResType { LOCAL, PLIST };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Off by default for a plain widget; buttons, scroll views and sliders turn it on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // Pressed: a finger is down on it and inside its box.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallow; }
    void setPropagateTouchEvents(bool propagate) { m_propagate = propagate; }
    bool isPropagateTouchEvents() const { return m_propagate; }
    // When on, no descendant can be touched outside this widget's box.
    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }

    // BEGAN, MOVED, then ENDED when released inside the box, else CANCELED.
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchCallback = callback; }
    // Only after ENDED.
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickCallback = callback; }

    // The world point lies in the content box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // It and every ancestor are visible.
    bool isShownInTree() const;

    // A finger is on it and no ancestor has taken the touch over.
    bool isTouchCaptured() const { return m_touchActive; }
    const Vec2& getTouchBeganPosition() const { return m_touchBegan; }
    const Vec2& getTouchMovePosition() const { return m_touchMove; }
    const Vec2& getTouchEndPosition() const { return m_touchEnd; }

    // An ancestor takes the touch over (a scroll view starting a drag): this
    // widget gets CANCELED now and no more events of that touch.
    void cancelTouch();
    // A descendant's touch event on its way up; by default passed on further.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    std::string getDescription() const override { return "Widget"; }

protected:
    Widget() = default;
    ~Widget() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Enabled, bright or highlighted changed: pick the look.
    virtual void onLookChanged() {}

    bool acceptsTouchAt(const Vec2& worldPoint) const;
    // The touch is the one this widget claimed and has not seen end.
    bool ownsTouch(const Touch* touch) const;
    bool isInsideAt(const Vec2& worldPoint) const { return hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint); }
    void sendTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    Widget* findWidgetParent() const;
    // A picture from a file or a sheet frame; an empty name shows nothing.
    static void loadRenderer(Sprite* renderer, const std::string& name, TextureResType type);

private:
    void registerListener();
    void unregisterListener();
    void forgetTouch();

    EventListenerTouchOneByOne* m_listener = nullptr;   // retained
    ccWidgetTouchCallback m_touchCallback;
    ccWidgetClickCallback m_clickCallback;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallow = true;
    bool m_propagate = true;
    bool m_clipping = false;

    bool m_touchHeld = false;     // claimed and not yet ended, even after a take-over
    bool m_touchActive = false;   // held and still ours
    int m_touchId = 0;
    Vec2 m_touchBegan;
    Vec2 m_touchMove;
    Vec2 m_touchEnd;
};

} // namespace engine

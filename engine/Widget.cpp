/*
 * Turns the touches of one finger into press, move, release and click callbacks for a widget. The
 * listener is registered while the widget runs with touch enabled, and its handlers drop touches
 * whose id is not the claimed one. Each handler updates the touch state, offers the event to the
 * ancestor widgets and only then, if m_touchActive still holds, to the widget's own callbacks.
 * That order lets an ancestor call cancelTouch before the widget reacts.
 */
#include "engine/Widget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// Holds a reference for one scope: a touch callback may remove its own widget.
class Hold
{
public:
    explicit Hold(Ref* ref) : m_ref(ref)
    {
        if (m_ref)
            m_ref->retain();
    }
    // The release may delete the object, so a function that holds `this` must not use it after
    // this scope ends.
    ~Hold()
    {
        if (m_ref)
            m_ref->release();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Ref* m_ref;
};

} // namespace

// The caller gets an autoreleased widget and has to retain it, directly or through a parent, to
// keep it.
Widget* Widget::create()
{
    auto* widget = new Widget();
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Widget::init()
{
    if (!Node::init())
        return false;
    // Fading a control fades what sits on it (captions, icons).
    setCascadeOpacityEnabled(true);
    return true;
}

Widget::~Widget()
{
    if (m_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
}

void Widget::onEnter()
{
    Node::onEnter();
    if (m_touchEnabled)
        registerListener();
}

void Widget::onExit()
{
    // The listener goes first, so no touch can be claimed while the state is cleared.
    unregisterListener();
    forgetTouch();
    Node::onExit();
}

void Widget::registerListener()
{
    if (!m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        // This reference keeps the listener through unregistering, so a later registerListener
        // adds the same one again.
        m_listener->retain();
        // Our listener goes when we do (destructor, exit, touch off), so `this` stays valid.
        m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    m_listener->setSwallowTouches(m_swallow);
    if (!m_listener->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Widget::unregisterListener()
{
    if (m_listener && m_listener->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

// Drops the touch without telling the callbacks, unlike cancelTouch, which sends CANCELED. Later
// events of that touch fail the m_touchHeld test.
void Widget::forgetTouch()
{
    m_touchHeld = false;
    m_touchActive = false;
    if (m_highlighted)
        setHighlighted(false);
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    // On a widget that isn't running only the flag changes; onEnter registers the listener later.
    m_touchEnabled = enabled;
    if (!enabled) {
        unregisterListener();
        forgetTouch();
    } else if (isRunning()) {
        registerListener();
    }
}

void Widget::setEnabled(bool enabled)
{
    // Brightness follows, so an earlier setBright(false) is lost on setEnabled(true). A touch
    // already claimed goes on, as acceptsTouchAt reads m_enabled only at the start.
    m_enabled = enabled;
    m_bright = enabled;
    onLookChanged();
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    // There is no test for an unchanged value: onLookChanged runs on every active move, so
    // overrides should be cheap.
    m_highlighted = highlighted;
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallow = swallow;
    if (m_listener)
        m_listener->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    const Size& s = getContentSize();
    // Edges count as inside, so a widget without a picture would take a tap on its very origin.
    if (s.width <= 0 || s.height <= 0)
        return false;
    // Node space undoes the scale: for a box 100 wide at scale 2, a world point 150 from its left
    // edge becomes 75, which is inside.
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    // Starts at the parent, since a widget's own clipping limits only its descendants. Ancestors
    // that aren't widgets are passed over.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->m_clipping && !w->hitTest(worldPoint))
            return false;
    }
    return true;
}

bool Widget::isShownInTree() const
{
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

bool Widget::acceptsTouchAt(const Vec2& worldPoint) const
{
    return m_enabled && m_touchEnabled && isShownInTree() && isInsideAt(worldPoint);
}

bool Widget::ownsTouch(const Touch* touch) const
{
    // Stays true after cancelTouch, which leaves m_touchHeld set until the finger lifts.
    return m_touchHeld && touch && touch->getId() == m_touchId;
}

Widget* Widget::findWidgetParent() const
{
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n))
            return w;
    return nullptr;
}

void Widget::sendTouchEvent(TouchEventType type)
{
    Hold hold(this);
    // Copies: the callback may replace itself.
    if (ccWidgetTouchCallback touch = m_touchCallback)
        touch(this, type);
    // The click callback is read after the touch callback has run, so a change made there already
    // counts for this click.
    if (type == TouchEventType::ENDED)
        if (ccWidgetClickCallback click = m_clickCallback)
            click(this);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch)
{
    // Switching propagation off here also stops events from descendants, because
    // interceptTouchEvent tests the same flag.
    if (!m_propagate)
        return;
    if (Widget* parent = findWidgetParent()) {
        Hold hold(parent);
        parent->interceptTouchEvent(type, this, touch);
    }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (!m_propagate)
        return;
    if (Widget* parent = findWidgetParent()) {
        Hold hold(parent);
        // The sender stays the widget where the touch began, so an ancestor at any height knows
        // whose touch to cancel.
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::cancelTouch()
{
    if (!m_touchActive)
        return;
    // Cleared before the callback, so a nested cancelTouch does nothing and CANCELED goes out
    // once. m_touchHeld stays set: moves still reach the ancestors, and another finger is refused
    // until this one ends.
    m_touchActive = false;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::CANCELED);
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // A touch whose end never reached us (we were paused meanwhile) is over.
    if (m_touchHeld && !Director::getInstance()->getEventDispatcher()->hasActiveTouch(m_touchId))
        forgetTouch();
    if (m_touchHeld)
        return false;
    const Vec2 point = touch->getLocation();
    if (!acceptsTouchAt(point))
        return false;
    Hold hold(this);
    // The state is complete before the ancestors hear of the touch, as one of them may cancel it
    // at once. CANCELED has then been sent and BEGAN is skipped.
    m_touchHeld = true;
    m_touchActive = true;
    m_touchId = touch->getId();
    m_touchBegan = m_touchMove = point;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    if (m_touchActive)
        sendTouchEvent(TouchEventType::BEGAN);
    // Claimed even when an ancestor took over, so that the later moves and the end still arrive
    // here and are passed up.
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    if (!m_touchHeld || touch->getId() != m_touchId)
        return;
    Hold hold(this);
    m_touchMove = touch->getLocation();
    propagateTouchEvent(TouchEventType::MOVED, touch);
    if (!m_touchActive)
        return;
    // Sliding out of the box drops the highlight and sliding back restores it; MOVED is sent in
    // both cases.
    setHighlighted(isInsideAt(m_touchMove));
    sendTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    if (!m_touchHeld || touch->getId() != m_touchId)
        return;
    Hold hold(this);
    m_touchHeld = false;
    m_touchEnd = touch->getLocation();
    // An ancestor can still cancel here, which turns the release into CANCELED without a click.
    propagateTouchEvent(TouchEventType::ENDED, touch);
    if (!m_touchActive)
        return;
    m_touchActive = false;
    // Tested before the highlight changes, since onLookChanged in a subclass could alter the box.
    const bool inside = isInsideAt(m_touchEnd);
    setHighlighted(false);
    sendTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    if (!m_touchHeld || touch->getId() != m_touchId)
        return;
    Hold hold(this);
    // Same order as in onTouchEnded, but the position isn't tested: a cancelled touch never
    // clicks, even inside the box.
    m_touchHeld = false;
    m_touchEnd = touch->getLocation();
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    if (!m_touchActive)
        return;
    m_touchActive = false;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::CANCELED);
}

void Widget::loadRenderer(Sprite* renderer, const std::string& name, TextureResType type)
{
    // The cast picks the pointer overload; a bare nullptr could also convert to the string one.
    if (name.empty())
        renderer->setTexture(static_cast<Texture2D*>(nullptr));
    else if (type == TextureResType::PLIST)
        renderer->setSpriteFrame(name);
    else
        renderer->setTexture(name);
}

} // namespace engine

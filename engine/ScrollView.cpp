/*
 * Scrolls an inner container widget behind a clipped window by drags, inertia and timed glides.
 * Children added to the view land in the container, so scrolling only means changing the
 * container's position, which in bounds lies between minOffset and 0 on each axis. Touches on the
 * view and those that child widgets report through interceptTouchEvent share dragBegin, dragMove
 * and dragEnd. A release may start inertia or a spring back, which stepMotion plays from a
 * scheduled callback, one motion at a time. Jumps, glides and new drags stop the running motion
 * first.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"

namespace engine {

namespace {

const char* const kMotionKey = "ScrollView.motion";
constexpr double kVelocityWindow = 0.1;    // seconds of finger movement that set the release speed
constexpr float kMaxSpeed = 5000.0f;       // points per second
constexpr float kMinSpeed = 10.0f;         // inertia ends below this
constexpr float kInertiaKeep = 0.95f;      // speed kept per 1/60 s
constexpr float kOvershootKeep = 0.5f;     // speed kept per 1/60 s past an edge
constexpr float kEdgeResistance = 0.5f;    // share of a drag that moves the content past an edge
constexpr float kSpringBackTime = 0.3f;

float Clamp(float v, float lo, float hi)
{
    return std::min(std::max(v, lo), hi);
}

// One axis of a drag: the part past the edges moves at half speed, so the
// content lags behind the finger there.
float Resisted(float p, float d, float lo, float hi)
{
    // inside is the part of d that stays within the edges. With lo -100, hi 0, p -10 and d 30 it
    // is 10, and the other 20 count half: the result is 10. A move back from past an edge runs at
    // full speed.
    float inside = 0;
    if (d > 0 && p < hi)
        inside = std::min(d, hi - p);
    else if (d < 0 && p > lo)
        inside = std::max(d, lo - p);
    return p + inside + (d - inside) * kEdgeResistance;
}

} // namespace

ScrollView* ScrollView::create()
{
    auto* view = new ScrollView();
    if (!view->init()) {
        // Not in the autorelease pool yet, so it is deleted directly.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init()
{
    if (!Widget::init())
        return false;
    m_inner = Widget::create();
    if (!m_inner)
        return false;
    // With this anchor the container's position is the scroll offset that minOffset and
    // clampOffset work with.
    m_inner->setAnchorPoint(Vec2(0, 0));
    // The two-argument form: the one-argument one would come back to our override.
    Node::addChild(m_inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter()
{
    // The motion fields outlive the timer, so a glide goes on from m_glideElapsed instead of
    // starting over.
    Widget::onEnter();
    // Cleanup on an earlier exit dropped the timer of a motion still under way.
    if (m_motion != Motion::None)
        startMotion(m_motion);
}

void ScrollView::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // Passing the container its own size again makes it grow if the window is now larger, and
    // clamps its offset.
    if (m_inner)
        setInnerContainerSize(m_inner->getContentSize());
}

// The container is kept at least as large as the window. For a window 100 tall and a container
// growing from 100 to 300 at y 0, y becomes -200, the top position for the new size.
void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    // A copy, because the resize below changes the size behind the reference.
    const Size old = m_inner->getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    m_inner->setContentSize(grown);
    Vec2 p = m_inner->getPosition();
    p.y -= grown.height - old.height;   // the top edge stays where it was
    if (isOutOfBounds(p))
        p = clampOffset(p);
    m_inner->setPosition(p);
}

const Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

// Takes the position as given: no clamping, and a running motion is not stopped, unlike in the
// jumps.
void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    m_inner->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return m_inner->getPosition();
}

// --- children go to the container ---

void ScrollView::addChild(Node* child)
{
    m_inner->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    m_inner->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    m_inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    m_inner->addChild(child, localZOrder, name);
}

// The container itself is never removed here, since the other methods use m_inner without a check.
void ScrollView::removeChild(Node* child, bool cleanup)
{
    if (child && child->getParent() == m_inner)
        m_inner->removeChild(child, cleanup);
    else if (child != m_inner)
        Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    m_inner->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByTag(int tag) const
{
    return m_inner->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return m_inner->getChildByName(name);
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    return m_inner->getChildren();
}

size_t ScrollView::getChildrenCount() const
{
    return m_inner->getChildrenCount();
}

// --- geometry ---

Vec2 ScrollView::alongDirection(const Vec2& v) const
{
    switch (m_direction) {
    case Direction::VERTICAL: return Vec2(0, v.y);
    case Direction::HORIZONTAL: return Vec2(v.x, 0);
    case Direction::BOTH: return v;
    case Direction::NONE: break;
    }
    return Vec2();
}

// The lowest offset on each axis. A window 300 tall over a container 1000 tall gives y -700, which
// shows the top; y 0 shows the bottom. A container that fits gives 0, so it can't scroll.
Vec2 ScrollView::minOffset() const
{
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampOffset(const Vec2& p) const
{
    const Vec2 lo = minOffset();
    return Vec2(Clamp(p.x, lo.x, 0), Clamp(p.y, lo.y, 0));
}

// The tolerance keeps rounding errors from counting as overshoot and starting a spring back.
bool ScrollView::isOutOfBounds(const Vec2& p) const
{
    return !clampOffset(p).equals(p, 1e-3f);
}

void ScrollView::moveBy(const Vec2& delta)
{
    const Vec2 d = alongDirection(delta);
    Vec2 p = m_inner->getPosition();
    if (m_bounce) {
        const Vec2 lo = minOffset();
        const Size& view = getContentSize();
        // Past an edge by at most half the window.
        p.x = Clamp(Resisted(p.x, d.x, lo.x, 0), lo.x - view.width / 2, view.width / 2);
        p.y = Clamp(Resisted(p.y, d.y, lo.y, 0), lo.y - view.height / 2, view.height / 2);
    } else {
        p = clampOffset(p + d);
    }
    m_inner->setPosition(p);
}

// --- jumps and glides ---

void ScrollView::stopAutoScroll()
{
    m_motion = Motion::None;
    m_velocity = Vec2();
    unschedule(kMotionKey);
}

void ScrollView::jumpToTop()
{
    jumpToPercentVertical(0);
}

void ScrollView::jumpToBottom()
{
    jumpToPercentVertical(100);
}

void ScrollView::jumpToLeft()
{
    jumpToPercentHorizontal(0);
}

void ScrollView::jumpToRight()
{
    jumpToPercentHorizontal(100);
}

void ScrollView::jumpToPercentVertical(float percent)
{
    stopAutoScroll();
    const float p = Clamp(percent, 0, 100) / 100;
    // Percent counts from the top while y grows upwards, so the scale is turned round: with
    // minOffset y -700, 0 percent gives -700, 25 gives -525 and 100 gives 0.
    m_inner->setPositionY(minOffset().y * (1 - p));
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    stopAutoScroll();
    const float p = Clamp(percent, 0, 100) / 100;
    m_inner->setPositionX(minOffset().x * p);
}

void ScrollView::scrollToTop(float timeInSec, bool attenuated)
{
    scrollToPercentVertical(0, timeInSec, attenuated);
}

void ScrollView::scrollToBottom(float timeInSec, bool attenuated)
{
    scrollToPercentVertical(100, timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated)
{
    scrollToPercentHorizontal(0, timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated)
{
    scrollToPercentHorizontal(100, timeInSec, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated)
{
    const float p = Clamp(percent, 0, 100) / 100;
    glideTo(Vec2(m_inner->getPositionX(), minOffset().y * (1 - p)), timeInSec, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated)
{
    const float p = Clamp(percent, 0, 100) / 100;
    glideTo(Vec2(minOffset().x * p, m_inner->getPositionY()), timeInSec, attenuated);
}

void ScrollView::glideTo(const Vec2& target, float seconds, bool attenuated)
{
    stopAutoScroll();
    // Jumping here also keeps stepMotion from dividing by a zero glide time.
    if (seconds <= 0) {
        m_inner->setPosition(target);
        return;
    }
    m_glideFrom = m_inner->getPosition();
    m_glideTo = target;
    m_glideTime = seconds;
    m_glideElapsed = 0;
    m_glideAttenuated = attenuated;
    startMotion(Motion::Glide);
}

void ScrollView::startMotion(Motion motion)
{
    m_motion = motion;
    // Glide and inertia share one key and one callback; m_motion tells stepMotion which of them to
    // play.
    schedule([this](float dt) { stepMotion(dt); }, kMotionKey);
}

void ScrollView::springBackIfNeeded()
{
    const Vec2 p = m_inner->getPosition();
    if (isOutOfBounds(p))
        glideTo(clampOffset(p), kSpringBackTime, true);
}

void ScrollView::stepMotion(float dt)
{
    if (m_motion == Motion::Glide) {
        m_glideElapsed += dt;
        const bool done = m_glideElapsed + Action::kEpsilon >= m_glideTime;
        float t = done ? 1.0f : float(m_glideElapsed / m_glideTime);
        if (m_glideAttenuated)
            t = 1 - (1 - t) * (1 - t) * (1 - t);
        m_inner->setPosition(done ? m_glideTo : m_glideFrom + (m_glideTo - m_glideFrom) * t);
        if (done)
            stopAutoScroll();
        return;
    }
    if (m_motion != Motion::Inertia) {
        stopAutoScroll();
        return;
    }
    // Decay is given per 1/60 s, so raising it to this power makes it independent of the frame
    // rate: a dt of 1/30 is two frames and keeps 0.95 squared, 0.9025.
    const float frames = dt * 60;
    Vec2 p = m_inner->getPosition() + m_velocity * dt;
    m_velocity = m_velocity * std::pow(kInertiaKeep, frames);
    if (isOutOfBounds(p)) {
        if (m_bounce) {
            m_velocity = m_velocity * std::pow(kOvershootKeep, frames);
        } else {
            p = clampOffset(p);
            // Zero speed falls below kMinSpeed, so the motion ends in this same step.
            m_velocity = Vec2();
        }
    }
    m_inner->setPosition(p);
    if (m_velocity.length() < kMinSpeed) {
        // Stop first: the spring back starts a new glide, which a later stop would cancel.
        stopAutoScroll();
        springBackIfNeeded();
    }
}

// --- touches ---

bool ScrollView::isTrackingLive()
{
    // The end of a tracked touch may not have reached us. Without asking the dispatcher, a stale
    // m_tracking would make the view refuse every later finger.
    if (m_tracking && !Director::getInstance()->getEventDispatcher()->hasActiveTouch(m_trackId))
        m_tracking = m_dragging = false;
    return m_tracking;
}

void ScrollView::dragBegin(const Touch* touch)
{
    if (isTrackingLive())
        return;   // one finger drags at a time
    const Vec2 point = touch->getLocation();
    m_trackId = touch->getId();
    stopAutoScroll();   // a finger catches the moving content
    m_tracking = true;
    m_dragging = false;
    m_dragStart = m_dragLast = point;
    // Start the samples afresh, so an earlier drag can't affect the release speed.
    m_samples.assign(1, {Director::getInstance()->getTotalTime(), point});
}

void ScrollView::dragMove(const Touch* touch, Widget* sender)
{
    if (!m_tracking || touch->getId() != m_trackId)
        return;
    const Vec2 point = touch->getLocation();
    m_samples.push_back({Director::getInstance()->getTotalTime(), point});
    if (m_samples.size() > 32)
        m_samples.erase(m_samples.begin());
    if (!m_dragging) {
        // Only movement along the scroll direction counts, so a sideways move over a vertical view
        // leaves the child's touch alone.
        if (alongDirection(point - m_dragStart).length() <= kDragThreshold)
            return;
        m_dragging = true;
        if (sender && sender != this)
            sender->cancelTouch();
        // The first step covers the whole way from the start point, so the distance spent on the
        // threshold is not lost.
        moveBy(point - m_dragStart);
    } else {
        moveBy(point - m_dragLast);
    }
    m_dragLast = point;
}

void ScrollView::dragEnd(const Touch* touch)
{
    if (!m_tracking || touch->getId() != m_trackId)
        return;
    m_tracking = false;
    const bool dragged = m_dragging;
    m_dragging = false;
    if (!dragged)
        return;
    // Past an edge the spring back takes the place of inertia.
    if (isOutOfBounds(m_inner->getPosition())) {
        springBackIfNeeded();
        return;
    }
    if (!m_inertia || m_samples.empty())
        return;
    // Speed over the last moments of the drag; a finger that rested gives none.
    const double now = Director::getInstance()->getTotalTime();
    const Sample& last = m_samples.back();
    if (now - last.time > kVelocityWindow)
        return;
    // Finds the oldest sample within the window before the last one. With samples at 0, 0.05, 0.12
    // and 0.18 s it is the one at 0.12; 30 points moved since then make 500 points per second.
    const Sample* first = &last;
    for (const Sample& s : m_samples)
        if (last.time - s.time <= kVelocityWindow + 1e-9) {
            first = &s;
            break;
        }
    const double span = last.time - first->time;
    // A single sample, or several taken at the same time, would divide by zero.
    if (span < 1e-6)
        return;
    Vec2 v = alongDirection((last.point - first->point) / float(span));
    const float speed = v.length();
    // Scales both axes alike, so the direction of the throw is kept.
    if (speed > kMaxSpeed)
        v = v * (kMaxSpeed / speed);
    if (v.length() < kMinSpeed)
        return;
    m_velocity = v;
    startMotion(Motion::Inertia);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    if (isTrackingLive())
        return false;   // one finger drags at a time
    if (!Widget::onTouchBegan(touch, event))
        return false;
    dragBegin(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    // Ownership is read before the base handler runs, so a change made there can't hide the touch
    // from the drag.
    const bool mine = ownsTouch(touch);
    Widget::onTouchMoved(touch, event);
    if (mine)
        dragMove(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    const bool mine = ownsTouch(touch);
    Widget::onTouchEnded(touch, event);
    if (mine)
        dragEnd(touch);
}

// A cancelled touch ends the drag like a release, so spring back or inertia can still follow.
void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    const bool mine = ownsTouch(touch);
    Widget::onTouchCancelled(touch, event);
    if (mine)
        dragEnd(touch);
}

// Feeds a child widget's touch into the same drag. The sender goes along to dragMove, which
// cancels its touch once the finger scrolls; our own touches pass null there.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    switch (event) {
    case TouchEventType::BEGAN:
        dragBegin(touch);
        break;
    case TouchEventType::MOVED:
        dragMove(touch, sender);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        dragEnd(touch);
        break;
    }
}

} // namespace engine

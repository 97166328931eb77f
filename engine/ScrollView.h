#pragma once

#include <string>
#include <vector>

#include "engine/Widget.h"

namespace engine {

// A window (its content size, anchored bottom-left) onto a larger inner
// container that a finger drags along the scroll direction. addChild puts
// children into the container. The container's position runs from
// (view - inner) to 0 on each axis: a vertical list shows its top at the
// lowest y. Touches outside the window reach none of its children.
//
// A drag starts once the finger has gone more than kDragThreshold points along
// the direction; then the button under the finger gets CANCELED and the
// container follows the finger. Released, the container keeps its speed and
// slows down frame by frame (inertia); past an edge it springs back (bounce)
// or, with bounce off, never goes past it.
class ScrollView : public Widget
{
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    static constexpr float kDragThreshold = 10.0f;

    static ScrollView* create();
    bool init() override;
    void onEnter() override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    Widget* getInnerContainer() const { return m_inner; }
    // Never smaller than the view. Keeps the top-left of the content in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Placed as given, not clamped.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void setContentSize(const Size& size) override;

    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }
    void setScrollBarEnabled(bool enabled) { m_scrollBar = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBar; }

    // A finger is dragging the content.
    bool isScrolling() const { return m_dragging; }
    // Inertia, a bounce back or a scrollTo... is moving the content.
    bool isAutoScrolling() const { return m_motion != Motion::None; }
    void stopAutoScroll();

    // Vertical percent: 0 the top, 100 the bottom; horizontal: 0 left, 100 right.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Over timeInSec; attenuated slows down towards the end.
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);

    // Children live in the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    std::string getDescription() const override { return "ScrollView"; }

protected:
    ScrollView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    enum class Motion { None, Inertia, Glide };
    struct Sample { double time; Vec2 point; };

    // A drag from a touch that ended while we were paused is over.
    bool isTrackingLive();
    void dragBegin(const Touch* touch);
    void dragMove(const Touch* touch, Widget* sender);
    void dragEnd(const Touch* touch);
    Vec2 alongDirection(const Vec2& v) const;
    Vec2 minOffset() const;
    Vec2 clampOffset(const Vec2& p) const;
    bool isOutOfBounds(const Vec2& p) const;
    void moveBy(const Vec2& delta);
    void glideTo(const Vec2& target, float seconds, bool attenuated);
    void startMotion(Motion motion);
    void stepMotion(float dt);
    void springBackIfNeeded();

    Widget* m_inner = nullptr;   // our only real child
    Direction m_direction = Direction::VERTICAL;
    bool m_bounce = false;
    bool m_inertia = true;
    bool m_scrollBar = true;

    bool m_tracking = false;     // a finger is down on us or on a child
    bool m_dragging = false;     // past the threshold
    int m_trackId = 0;
    Vec2 m_dragStart;
    Vec2 m_dragLast;
    std::vector<Sample> m_samples;

    Motion m_motion = Motion::None;
    Vec2 m_velocity;             // points per second
    Vec2 m_glideFrom;
    Vec2 m_glideTo;
    float m_glideTime = 0;
    double m_glideElapsed = 0;
    bool m_glideAttenuated = false;
};

} // namespace engine

/*
 * Keeps one integer percent and lays out three sprites from it. Setters and touches both end in
 * layout(), which works out the positions from the content size, m_percent and m_maxPercent. A
 * touch reaches the percent through setPercentFromTouch(), the one place that sends
 * ON_PERCENTAGE_CHANGED; the touch handlers send the press, release and cancel events around
 * Widget's own handling.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {

Slider* Slider::create()
{
    auto* slider = new Slider();
    if (!slider->init()) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type)
{
    Slider* slider = create();
    if (slider) {
        slider->loadBarTexture(bar, type);
        slider->loadSlidBallTextures(ball, "", "", type);
    }
    return slider;
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    m_bar = Sprite::create();
    m_progress = Sprite::create();
    m_ball = Sprite::create();
    if (!m_bar || !m_progress || !m_ball)
        return false;
    // Sprite::create() returns autoreleased sprites, so the raw member pointers need references of
    // their own, which the destructor gives back.
    m_bar->retain();
    m_progress->retain();
    m_ball->retain();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

Slider::~Slider()
{
    for (Sprite* s : {m_bar, m_progress, m_ball})
        if (s)
            s->release();
}

void Slider::loadBarTexture(const std::string& name, TextureResType type)
{
    loadRenderer(m_bar, name, type);
    setContentSize(m_bar->getContentSize());
    layout();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type)
{
    loadRenderer(m_progress, name, type);
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type)
{
    m_ballNormal = normal;
    m_ballPressed = pressed;
    m_ballDisabled = disabled;
    m_ballType = type;
    onLookChanged();
}

void Slider::setMaxPercent(int maxPercent)
{
    // A maximum of at least 1 keeps the division in layout() off zero. The percent is then clamped
    // again: 80 under a new maximum of 50 becomes 50.
    m_maxPercent = std::max(1, maxPercent);
    setPercent(m_percent);
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, m_maxPercent);
    layout();
}

void Slider::layout()
{
    if (!m_bar)
        return;   // still in init
    const Size& s = getContentSize();
    // At 25 of 100 on a bar 200 wide the share is 0.25: the knob's centre goes to x = 50 and the
    // progress picture is scaled to a quarter.
    const float share = float(m_percent) / float(m_maxPercent);
    m_bar->setPosition(Vec2(s.width / 2, s.height / 2));
    // Anchored at its left edge, so scaling shortens the picture from the right instead of towards
    // its middle.
    m_progress->setAnchorPoint(Vec2(0, 0.5f));
    m_progress->setPosition(Vec2(0, s.height / 2));
    m_progress->setScaleX(share);
    m_ball->setPosition(Vec2(s.width * share, s.height / 2));
}

void Slider::onLookChanged()
{
    if (!m_ball)
        return;
    const std::string* name = &m_ballNormal;
    if (!isBright() && !m_ballDisabled.empty())
        name = &m_ballDisabled;
    else if (isBright() && isHighlighted() && !m_ballPressed.empty())
        name = &m_ballPressed;
    if (m_ball->getResourceName() != *name)
        loadRenderer(m_ball, *name, m_ballType);
}

void Slider::send(EventType type)
{
    // A copy: the callback may replace itself or remove the slider.
    if (ccSliderCallback callback = m_callback) {
        // The callback may drop the last outside reference; this one keeps the slider alive until
        // the call returns.
        retain();
        callback(this, type);
        release();
    }
}

void Slider::setPercentFromTouch(const Vec2& worldPoint)
{
    const float width = getContentSize().width;
    if (width <= 0)
        return;
    const float x = convertToNodeSpace(worldPoint).x;
    const float share = std::clamp(x / width, 0.0f, 1.0f);
    // With width 200 and maximum 3, a touch at x = 130 gives 0.65 * 3 = 1.95 and rounds to 2.
    // Moves that round to the current percent send nothing.
    const int percent = int(std::lround(share * float(m_maxPercent)));
    if (percent == m_percent)
        return;
    setPercent(percent);
    send(EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    retain();
    send(EventType::ON_SLIDEBALL_DOWN);
    // Asked again because the callback just run may have changed who owns the touch; the retain
    // above keeps the members readable.
    if (ownsTouch(touch))
        setPercentFromTouch(touch->getLocation());
    release();
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event)
{
    const bool mine = ownsTouch(touch) && isTouchCaptured();
    Widget::onTouchMoved(touch, event);
    // The knob follows the finger along the bar even outside the bar's box.
    if (mine)
        setPercentFromTouch(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event)
{
    // Read before Widget's handler, so the release event does not depend on the touch state that
    // handler leaves behind.
    const bool mine = ownsTouch(touch) && isTouchCaptured();
    Widget::onTouchEnded(touch, event);
    if (mine)
        send(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event)
{
    const bool mine = ownsTouch(touch) && isTouchCaptured();
    Widget::onTouchCancelled(touch, event);
    if (mine)
        send(EventType::ON_SLIDEBALL_CANCEL);
}

} // namespace engine

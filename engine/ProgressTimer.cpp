/*
 * Holds a percentage and a retained sprite, and takes the sprite's size as its own.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer()
{
    if (m_sprite)
        m_sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (sprite == m_sprite)
        return;
    // Retain comes before release, in case the old sprite is what keeps the new one alive.
    if (sprite)
        sprite->retain();
    if (m_sprite)
        m_sprite->release();
    m_sprite = sprite;
    // The size is taken once; resizing the sprite later leaves this node as it is, and a null
    // sprite gives the default size.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

std::string ProgressTimer::getDescription() const
{
    if (!m_sprite || m_sprite->getResourceName().empty())
        return "ProgressTimer";
    return "ProgressTimer " + m_sprite->getResourceName();
}

void ProgressTimer::setPercentage(float percent)
{
    m_percentage = std::clamp(percent, 0.0f, 100.0f);
}

} // namespace engine

#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

// Shows part of a picture: a bar filling along barChangeRate from midpoint, or
// a radial sweep around midpoint. Headless it keeps its state.
class ProgressTimer : public Node
{
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setPercentage(float percent);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    // Our content size is the sprite's.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    std::string getDescription() const override;

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override;

    Sprite* m_sprite = nullptr;   // drawn through us, not a child
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
};

} // namespace engine

#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Value.h"

namespace engine {

// A particle emitter described by a property list. Headless it keeps the
// emitter's state and its running time; it simulates no particles.
class ParticleSystem : public Node
{
public:
    static constexpr float kDurationInfinity = -1;
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };

    // A missing or damaged file (one log line) gives an emitter with the defaults.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);
    bool init() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dict);

    // Emitting begins at creation; a finite duration ends it by a timer that
    // runs while the emitter is in a running scene.
    void start();          // when not emitting: begin again
    void resetSystem();    // begin again from the start of the duration
    void stopSystem();
    void stop() { stopSystem(); }
    bool isActive() const { return m_active; }
    // An emitter that stops (its duration over, or stopped) leaves its parent.
    void setAutoRemoveOnFinish(bool autoRemove);
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setTotalParticles(int count) { m_totalParticles = count; }
    int getTotalParticles() const { return m_totalParticles; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    float getLifeVar() const { return m_lifeVar; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float speed) { m_speedVar = speed; }
    float getSpeedVar() const { return m_speedVar; }
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setGravity(const Vec2& gravity) { m_gravity = gravity; }
    const Vec2& getGravity() const { return m_gravity; }
    void setPosVar(const Vec2& variance) { m_posVar = variance; }
    const Vec2& getPosVar() const { return m_posVar; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setStartColor(const Color4B& color) { m_startColor = color; }
    const Color4B& getStartColor() const { return m_startColor; }
    void setEndColor(const Color4B& color) { m_endColor = color; }
    const Color4B& getEndColor() const { return m_endColor; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setEmitterMode(Mode mode) { m_mode = mode; }
    Mode getEmitterMode() const { return m_mode; }
    // The particle picture, beside the property list.
    void setTextureFile(const std::string& file) { m_textureFile = file; }
    const std::string& getTextureFile() const { return m_textureFile; }

    const std::string& getPlistFile() const { return m_plistFile; }
    // Every key of the property list, for a renderer.
    const ValueMap& getProperties() const { return m_properties; }
    std::string getDescription() const override;

protected:
    ParticleSystem() = default;

    void scheduleRemoval();

    std::string m_plistFile;
    ValueMap m_properties;
    bool m_active = false;
    bool m_autoRemove = false;

    float m_duration = kDurationInfinity;
    int m_totalParticles = 0;
    float m_emissionRate = 0;
    float m_life = 0;
    float m_lifeVar = 0;
    float m_speed = 0;
    float m_speedVar = 0;
    float m_angle = 0;
    float m_angleVar = 0;
    Vec2 m_gravity;
    Vec2 m_posVar;
    float m_startSize = 0;
    float m_endSize = 0;
    Color4B m_startColor;
    Color4B m_endColor;
    PositionType m_positionType = PositionType::FREE;
    Mode m_mode = Mode::GRAVITY;
    std::string m_textureFile;
};

} // namespace engine

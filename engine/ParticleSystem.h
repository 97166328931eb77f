#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Value.h"

namespace engine {

class Texture2D;

// A particle emitter described by a property list. Its particles live on the
// frame clock (every frame's update moves them), headless as in a window;
// their variances draw from the effects' own random sequence
// (Services::effectRandom), so a run repeats exactly and the game's sequence
// is never touched. A renderer draws them from getParticles().
class ParticleSystem : public Node
{
public:
    static constexpr float kDurationInfinity = -1;
    // An end size or end radius of this value keeps the start one.
    static constexpr float kStartEqualsEnd = -1;

    struct Color
    {
        float r = 0, g = 0, b = 0, a = 0;   // 0 to 1
    };
    struct Particle
    {
        Vec2 pos;          // from where it was born, see localPosition
        Vec2 startPos;     // the emitter's place at the birth (world or parent space by type)
        Color color;
        Color deltaColor;  // per second
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;        // degrees, clockwise
        float deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;                  // gravity mode: velocity
        float radialAccel = 0;
        float tangentialAccel = 0;
        float angle = 0;           // radius mode: radians around the emitter
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };

    // A missing or damaged file (one log line) gives an emitter with the defaults.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);
    bool init() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dict);

    // Emitting begins at creation; a finite duration ends it by a timer that
    // runs while the emitter is in a running scene. Particles already born
    // live their lives out after the emitting stops.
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

    void setStartSizeVar(float size) { m_startSizeVar = size; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    void setStartColorVar(const Color& color) { m_startColorVar = color; }
    void setEndColorVar(const Color& color) { m_endColorVar = color; }
    void setSourcePosition(const Vec2& at) { m_sourcePosition = at; }
    // Radius mode: particles turn around the emitter from a start to an end radius.
    void setStartRadius(float radius) { m_startRadius = radius; }
    void setEndRadius(float radius) { m_endRadius = radius; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    // Drawn adding light (source alpha, one) rather than over what is below.
    bool isBlendAdditive() const { return m_additive; }
    void setBlendAdditive(bool additive) { m_additive = additive; }

    // The particles alive now, and where one stands in the emitter's own space.
    const std::vector<Particle>& getParticles() const { return m_particles; }
    int getParticleCount() const { return int(m_particles.size()); }
    Vec2 localPosition(const Particle& particle) const;
    // The emitter's place now, in the space its particles' startPos uses
    // (world for free, parent for relative ones): one call serves every
    // particle of a frame through the two-argument localPosition.
    Vec2 emitterPlace() const;
    Vec2 localPosition(const Particle& particle, const Vec2& emitterPlaceNow) const;
    // The particle picture (null when none could be loaded: plain squares).
    Texture2D* getTexture() const { return m_texture; }

    void update(float dt) override;

    const std::string& getPlistFile() const { return m_plistFile; }
    // Every key of the property list, for a renderer.
    const ValueMap& getProperties() const { return m_properties; }
    std::string getDescription() const override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    void scheduleRemoval();
    void addParticle(const Vec2& emitterPlace);
    void loadTexture();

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

    float m_startSizeVar = 0;
    float m_endSizeVar = 0;
    Color m_startColorVar;
    Color m_endColorVar;
    float m_startSpin = 0;
    float m_startSpinVar = 0;
    float m_endSpin = 0;
    float m_endSpinVar = 0;
    Vec2 m_sourcePosition;
    float m_radialAccel = 0;
    float m_radialAccelVar = 0;
    float m_tangentialAccel = 0;
    float m_tangentialAccelVar = 0;
    float m_startRadius = 0;
    float m_startRadiusVar = 0;
    float m_endRadius = 0;
    float m_endRadiusVar = 0;
    float m_rotatePerSecond = 0;
    float m_rotatePerSecondVar = 0;
    bool m_additive = false;

    std::vector<Particle> m_particles;
    float m_emitCounter = 0;
    Texture2D* m_texture = nullptr;   // retained
};

} // namespace engine

/*
 * Turns a property list, or settings made one by one, into an emitter and runs its particles frame
 * by frame. init calls resetSystem, which begins emitting, and then asks for update. update first
 * lets addParticle fill the pool at the emission rate, then ages, moves or drops what is in it.
 * Sizes, colours, speeds and life are rolled at birth, so changing them affects later particles,
 * while gravity and the mode are read on each step. localPosition gives the place to draw.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Services.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Shared by the duration timer and the deferred removal, so at most one of them is pending and a
// single unschedule cancels either.
const char* const kFinishKey = "ParticleSystem.finish";

const Value& Field(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

float Number(const ValueMap& map, const char* key, float fallback)
{
    const Value& v = Field(map, key);
    return v.isNull() ? fallback : v.asFloat();
}

// The list holds channels as 0 to 1, and clamping before the cast keeps 1.2 at 255 instead of
// wrapping. 0.5 becomes 127.5 and rounds to 128.
uint8_t Channel(const ValueMap& map, const char* key, uint8_t fallback)
{
    const Value& v = Field(map, key);
    if (v.isNull())
        return fallback;
    return uint8_t(std::lround(std::clamp(v.asFloat(), 0.0f, 1.0f) * 255));
}

Color4B ColorOf(const ValueMap& map, const std::string& prefix, const Color4B& fallback)
{
    return Color4B(Channel(map, (prefix + "Red").c_str(), fallback.r),
                   Channel(map, (prefix + "Green").c_str(), fallback.g),
                   Channel(map, (prefix + "Blue").c_str(), fallback.b),
                   Channel(map, (prefix + "Alpha").c_str(), fallback.a));
}

ParticleSystem::Color ColorFOf(const ValueMap& map, const std::string& prefix)
{
    return ParticleSystem::Color{Number(map, (prefix + "Red").c_str(), 0), Number(map, (prefix + "Green").c_str(), 0),
                                 Number(map, (prefix + "Blue").c_str(), 0),
                                 Number(map, (prefix + "Alpha").c_str(), 0)};
}

// Each call uses up one number of the shared effects sequence. Adding, dropping or reordering
// calls shifts the numbers later particles get and so changes how a run replays.
float Random11()
{
    return Services::effectRandom();
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Braces evaluate left to right, so the draws go red, green, blue, alpha. A base of 255 with
// variance 0.2 and a draw of 0.5 gives 1.1, held to 1.
ParticleSystem::Color Varied(const Color4B& base, const ParticleSystem::Color& var)
{
    return ParticleSystem::Color{Clamp01(float(base.r) / 255 + var.r * Random11()),
                                 Clamp01(float(base.g) / 255 + var.g * Random11()),
                                 Clamp01(float(base.b) / 255 + var.b * Random11()),
                                 Clamp01(float(base.a) / 255 + var.a * Random11())};
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// The blend factor of a property list meaning "one" (adding light).
constexpr int kBlendOne = 1;

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count)
{
    auto* system = new ParticleSystem();
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    system->m_totalParticles = std::max(0, count);
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem()
{
    if (m_texture)
        m_texture->release();
}

bool ParticleSystem::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    resetSystem();
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    m_plistFile = plistFile;
    // The reader logs a missing or damaged file; the defaults stand in.
    initWithDictionary(PropertyList::readDictionary(plistFile));
    return true;
}

// Order matters in places: the end size, end colour and end spin fall back to their start values,
// and the emission rate to pool and life, so those must be read first. With 100 particles and a
// life of 4 seconds the default rate is 25 a second.
bool ParticleSystem::initWithDictionary(const ValueMap& dict)
{
    m_properties = dict;
    m_duration = Number(dict, "duration", kDurationInfinity);
    m_totalParticles = std::max(0, int(Number(dict, "maxParticles", 0)));
    m_life = Number(dict, "particleLifespan", 0);
    m_lifeVar = Number(dict, "particleLifespanVariance", 0);
    // Enough particles are born to keep the pool full over one life.
    m_emissionRate = Number(dict, "emissionRate", m_life > 0 ? float(m_totalParticles) / m_life : 0);
    m_angle = Number(dict, "angle", 0);
    m_angleVar = Number(dict, "angleVariance", 0);
    m_speed = Number(dict, "speed", 0);
    m_speedVar = Number(dict, "speedVariance", 0);
    m_gravity = Vec2(Number(dict, "gravityx", 0), Number(dict, "gravityy", 0));
    m_posVar = Vec2(Number(dict, "sourcePositionVariancex", 0), Number(dict, "sourcePositionVariancey", 0));
    m_startSize = Number(dict, "startParticleSize", 0);
    m_endSize = Number(dict, "finishParticleSize", m_startSize);
    m_startColor = ColorOf(dict, "startColor", Color4B());
    m_endColor = ColorOf(dict, "finishColor", m_startColor);
    const int positionType = int(Number(dict, "positionType", 0));
    m_positionType = positionType == 1 ? PositionType::RELATIVE
                     : positionType == 2 ? PositionType::GROUPED
                                         : PositionType::FREE;
    m_mode = int(Number(dict, "emitterType", 0)) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    m_startSizeVar = Number(dict, "startParticleSizeVariance", 0);
    m_endSizeVar = Number(dict, "finishParticleSizeVariance", 0);
    m_startColorVar = ColorFOf(dict, "startColorVariance");
    m_endColorVar = ColorFOf(dict, "finishColorVariance");
    m_startSpin = Number(dict, "rotationStart", 0);
    m_startSpinVar = Number(dict, "rotationStartVariance", 0);
    m_endSpin = Number(dict, "rotationEnd", m_startSpin);
    m_endSpinVar = Number(dict, "rotationEndVariance", 0);
    m_sourcePosition = Vec2(Number(dict, "sourcePositionx", 0), Number(dict, "sourcePositiony", 0));
    m_radialAccel = Number(dict, "radialAcceleration", 0);
    m_radialAccelVar = Number(dict, "radialAccelVariance", 0);
    m_tangentialAccel = Number(dict, "tangentialAcceleration", 0);
    m_tangentialAccelVar = Number(dict, "tangentialAccelVariance", 0);
    m_startRadius = Number(dict, "maxRadius", 0);
    m_startRadiusVar = Number(dict, "maxRadiusVariance", 0);
    m_endRadius = Number(dict, "minRadius", 0);
    m_endRadiusVar = Number(dict, "minRadiusVariance", 0);
    m_rotatePerSecond = Number(dict, "rotatePerSecond", 0);
    m_rotatePerSecondVar = Number(dict, "rotatePerSecondVariance", 0);
    m_additive = int(Number(dict, "blendFuncDestination", 771)) == kBlendOne;
    const std::string texture = Field(dict, "textureFileName").asString();
    m_textureFile = texture.empty() || texture.front() == '/' ? texture : DirectoryOf(m_plistFile) + texture;
    loadTexture();
    // init comes last because resetSystem sets the finish timer from the duration read above.
    return init();
}

void ParticleSystem::loadTexture()
{
    if (m_textureFile.empty())
        return;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(m_textureFile);
    if (!texture) {
        Log("particles %s: no picture %s, plain squares instead", m_plistFile.c_str(), m_textureFile.c_str());
        return;
    }
    // Retained before the old one is released, since both may be the same texture and letting go
    // first could free it.
    texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

void ParticleSystem::addParticle(const Vec2& emitterPlace)
{
    Particle p;
    p.timeToLive = std::max(0.0f, m_life + m_lifeVar * Random11());
    // A life of 0 or less gives no particle, and this early return also keeps the divisions by
    // life below from dividing by zero. update charges the interval for it all the same.
    if (p.timeToLive <= 0)
        return;
    p.pos = Vec2(m_sourcePosition.x + m_posVar.x * Random11(), m_sourcePosition.y + m_posVar.y * Random11());
    p.color = Varied(m_startColor, m_startColorVar);
    const Color end = Varied(m_endColor, m_endColorVar);
    const float life = p.timeToLive;
    p.deltaColor = Color{(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                         (end.a - p.color.a) / life};
    p.size = std::max(0.0f, m_startSize + m_startSizeVar * Random11());
    if (m_endSize == kStartEqualsEnd) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, m_endSize + m_endSizeVar * Random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    const float startSpin = m_startSpin + m_startSpinVar * Random11();
    const float endSpin = m_endSpin + m_endSpinVar * Random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    p.startPos = emitterPlace;

    const float angle = (m_angle + m_angleVar * Random11()) * kDegToRad;
    if (m_mode == Mode::GRAVITY) {
        const float speed = m_speed + m_speedVar * Random11();
        p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = m_radialAccel + m_radialAccelVar * Random11();
        p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * Random11();
    } else {
        const float startRadius = m_startRadius + m_startRadiusVar * Random11();
        const float endRadius = m_endRadius + m_endRadiusVar * Random11();
        p.radius = startRadius;
        p.deltaRadius = m_endRadius == kStartEqualsEnd ? 0 : (endRadius - startRadius) / life;
        p.angle = angle;
        // Despite the field's name this is radians per second, the unit update adds to the angle.
        p.degreesPerSecond = (m_rotatePerSecond + m_rotatePerSecondVar * Random11()) * kDegToRad;
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt)
{
    if (m_active && m_emissionRate > 0) {
        const float every = 1.0f / m_emissionRate;
        // Time is banked only while the pool has room, so a pool that has been full for long does
        // not burst when places free up.
        if (int(m_particles.size()) < m_totalParticles)
            m_emitCounter += dt;
        if (int(m_particles.size()) < m_totalParticles && m_emitCounter > every) {
            const Vec2 place = emitterPlace();
            // At 10 births a second, a dt of 0.25 on an empty counter gives two births and leaves
            // 0.05 for the next frame. The place is worked out once, so all births of a frame
            // share it.
            while (int(m_particles.size()) < m_totalParticles && m_emitCounter > every) {
                addParticle(place);
                m_emitCounter -= every;
            }
        }
    }
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter: swap the last one in.
            p = m_particles.back();
            m_particles.pop_back();
            // i stays where it is, because the particle moved into this slot has not had its step
            // yet.
            continue;
        }
        if (m_mode == Mode::GRAVITY) {
            Vec2 radial;
            const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (length > 0)
                radial = Vec2(p.pos.x / length, p.pos.y / length);
            // Radial turned a quarter counterclockwise: outward (1, 0) gives (0, 1) times the
            // acceleration. At the emitter itself there is no outward direction, and the length
            // test avoids dividing by zero.
            const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            const Vec2 accel = radial * p.radialAccel + tangential + m_gravity;
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is rebuilt from angle and radius, which replaces the one drawn at
            // birth. The minus signs put angle 0 to the left of the emitter, at (-radius, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r = Clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = Clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = Clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = Clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

Vec2 ParticleSystem::emitterPlace() const
{
    return m_positionType == PositionType::FREE ? convertToWorldSpace(Vec2(0, 0)) : getPosition();
}

Vec2 ParticleSystem::localPosition(const Particle& particle) const
{
    return localPosition(particle, emitterPlace());
}

Vec2 ParticleSystem::localPosition(const Particle& particle, const Vec2& emitterPlaceNow) const
{
    // Free particles stay where they were born in the world, relative ones
    // in the parent; grouped ones move with the emitter.
    if (m_positionType == PositionType::GROUPED)
        return particle.pos;
    // Takes back the distance the emitter has moved since the birth. Born with the emitter at x
    // 100 and pos.x 5, a particle stands at -25 once the emitter is at 130, which is still 105
    // outside.
    return particle.pos - (emitterPlaceNow - particle.startPos);
}

// While emitting this does nothing, so the duration is not restarted. Otherwise the reset also
// drops particles still living out their lives.
void ParticleSystem::start()
{
    if (!m_active)
        resetSystem();
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    m_emitCounter = 0;
    m_particles.clear();
    if (m_duration < 0) {
        unschedule(kFinishKey);
        return;
    }
    // m_autoRemove is read when the timer fires, so a change made during the run counts. Leaving
    // does not wait for live particles.
    scheduleOnce(
        [this](float) {
            m_active = false;
            // The scheduler keeps us alive until this callback returns.
            if (m_autoRemove)
                removeFromParent();
        },
        m_duration, kFinishKey);
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    // Dropping the timer first matters: scheduling an existing key keeps its phase, and the
    // removal would inherit the time already run by the duration.
    unschedule(kFinishKey);
    scheduleRemoval();
}

void ParticleSystem::setAutoRemoveOnFinish(bool autoRemove)
{
    m_autoRemove = autoRemove;
    // During emission the key belongs to the duration timer, and scheduleRemoval would overwrite
    // or cancel it.
    if (!m_active)
        scheduleRemoval();
}

// Without the flag this cancels a removal still pending, so turning auto-remove off before the
// next pass keeps the node in place.
void ParticleSystem::scheduleRemoval()
{
    // Not at once: the caller may still hold us. Leave on the next timer pass.
    if (m_autoRemove)
        scheduleOnce([this](float) { removeFromParent(); }, 0, kFinishKey);
    else
        unschedule(kFinishKey);
}

std::string ParticleSystem::getDescription() const
{
    return m_plistFile.empty() ? "ParticleSystem" : "ParticleSystem " + m_plistFile;
}

} // namespace engine

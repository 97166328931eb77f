#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/PropertyList.h"

namespace engine {

namespace {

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

bool ParticleSystem::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    resetSystem();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    m_plistFile = plistFile;
    // The reader logs a missing or damaged file; the defaults stand in.
    initWithDictionary(PropertyList::readDictionary(plistFile));
    return true;
}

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
    const std::string texture = Field(dict, "textureFileName").asString();
    m_textureFile = texture.empty() || texture.front() == '/' ? texture : DirectoryOf(m_plistFile) + texture;
    return init();
}

void ParticleSystem::start()
{
    if (!m_active)
        resetSystem();
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    if (m_duration < 0) {
        unschedule(kFinishKey);
        return;
    }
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
    unschedule(kFinishKey);
    scheduleRemoval();
}

void ParticleSystem::setAutoRemoveOnFinish(bool autoRemove)
{
    m_autoRemove = autoRemove;
    if (!m_active)
        scheduleRemoval();
}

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

/*
 * Builds a snow emitter by letting init start a plain particle system and then giving it fixed
 * settings, with births along a strip just above the screen.
 */
#include "engine/ParticleSnow.h"

#include "engine/Director.h"

namespace engine {

ParticleSnow* ParticleSnow::create()
{
    auto* snow = new ParticleSnow();
    if (!snow->init()) {
        delete snow;
        return nullptr;
    }
    const Size win = Director::getInstance()->getWinSize();
    snow->m_totalParticles = 700;
    snow->m_duration = kDurationInfinity;
    snow->m_gravity = Vec2(0, -1);
    snow->m_speed = 5;
    snow->m_speedVar = 1;
    snow->m_angle = -90;
    snow->m_angleVar = 5;
    snow->m_life = 45;
    snow->m_lifeVar = 15;
    // Ten births a second at a life of 45 seconds keep about 450 flakes alive, under the cap of
    // 700.
    snow->m_emissionRate = 10;
    snow->m_startSize = 10;
    snow->m_endSize = 10;
    snow->m_startColor = Color4B(255, 255, 255, 255);
    snow->m_endColor = Color4B(255, 255, 255, 0);
    snow->m_posVar = Vec2(win.width / 2, 0);
    snow->setPosition(win.width / 2, win.height + 10);
    snow->autorelease();
    return snow;
}

} // namespace engine

#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

// The stock falling-snow emitter: slow flakes drifting down across the screen.
class ParticleSnow : public ParticleSystem
{
public:
    static ParticleSnow* create();
    std::string getDescription() const override { return "ParticleSnow"; }

protected:
    ParticleSnow() = default;
};

} // namespace engine

#include "common/Utils.h"

#include <cstdint>

#include "engine/Services.h"

void Utils::initRandomSeed()
{
    int64_t seconds = 0;
    int64_t microseconds = 0;
    engine::Services::gettimeofday(&seconds, &microseconds);
    const unsigned drawn = unsigned(engine::Services::rand());
    // Unsigned arithmetic wraps at 32 bits where the signed sum would overflow;
    // the seed keeps the bits of the signed 32-bit result.
    const uint32_t seed = uint32_t(uint64_t(seconds)) * 1000u + uint32_t(microseconds / 1000) + drawn;
    engine::Services::srand(seed);
}

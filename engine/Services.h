#pragma once

#include <cstdint>
#include <ctime>

#include "engine/Types.h"

namespace engine {

enum class Language { English, Chinese, TraditionalChinese, Japanese, Korean, German, French,
                      Italian, Spanish, Russian, Portuguese, Other };

// The platform's clock, calendar, random generator, device language and screen.
// The game calls these instead of time(), localtime(), gettimeofday(), rand()
// and srand(), so tests and the headless host can fix every one of them.
class Services
{
public:
    static constexpr int kRandMax = 2147483647;

    // Calendar clock: seconds since the epoch, and its broken-down local time.
    static int64_t time();
    static std::tm localtime(int64_t seconds);
    static void gettimeofday(int64_t* seconds, int64_t* microseconds);

    // C-style generator: rand() in [0, kRandMax]; srand(seed) restarts the sequence.
    static int rand();
    static void srand(unsigned seed);
    // A second sequence for what only shows (particles), so that how much an
    // effect draws never moves the game's own sequence; srand restarts it too.
    // A number in [-1, 1].
    static float effectRandom();

    static Language deviceLanguage();
    static Size frameSize();

    // Simulated calendar: starts at the given epoch seconds and moves only when
    // advanceClock is called (the director does so on every frame).
    static void useSimulatedClock(int64_t epochSeconds, int64_t microseconds = 0);
    static void useSystemClock();
    static bool clockIsSimulated();
    static void advanceClock(double seconds);
    // Local-time offset from UTC in seconds for the simulated calendar (default 0).
    static void setUtcOffset(int seconds);

    static void setDeviceLanguage(Language language);
    static void setFrameSize(const Size& size);

    // Restores every service to its default (system clock, seed 1, English, 1280 x 720).
    static void reset();
};

} // namespace engine

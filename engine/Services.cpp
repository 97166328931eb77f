/*
 * Serves clock, calendar, random numbers, language and screen size from one shared State. Both
 * time() and gettimeofday() read NowMicros(), which picks the simulated or the real clock, so they
 * switch together. The two random sequences keep separate states, and srand() restarts both.
 */
#include "engine/Services.h"

#include <sys/time.h>

namespace engine {

namespace {

struct State
{
    bool simulated = false;
    int64_t simMicros = 0;
    int utcOffset = 0;
    uint64_t randState = 1;
    uint64_t effectState = 0x9e3779b97f4a7c15ULL;
    Language language = Language::English;
    Size frame{1280, 720};
};

State& S()
{
    static State state;
    return state;
}

int64_t SystemMicros()
{
    struct timeval tv;
    ::gettimeofday(&tv, nullptr);   // the one place the real clock is read
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int64_t NowMicros()
{
    return S().simulated ? S().simMicros : SystemMicros();
}

} // namespace

int64_t Services::time()
{
    const int64_t us = NowMicros();
    // Rounds down before the epoch too, matching gettimeofday(): -1 µs gives -(1000000 / 1000000)
    // = -1, where plain division would give 0.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

std::tm Services::localtime(int64_t seconds)
{
    std::tm out{};
    if (S().simulated) {
        // Shifting first and then splitting as UTC keeps the host's time zone out: with offset
        // 3600, second 0 reads 01:00.
        const time_t t = time_t(seconds + S().utcOffset);
        gmtime_r(&t, &out);
    } else {
        const time_t t = time_t(seconds);
        localtime_r(&t, &out);
    }
    return out;
}

void Services::gettimeofday(int64_t* seconds, int64_t* microseconds)
{
    const int64_t us = NowMicros();
    int64_t sec = us / 1000000;
    int64_t rem = us % 1000000;
    // C++ remainders take the dividend's sign: -1 µs becomes second -1 plus 999999.
    if (rem < 0) { rem += 1000000; --sec; }
    if (seconds) *seconds = sec;
    if (microseconds) *microseconds = rem;
}

int Services::rand()
{
    // 64-bit LCG (Knuth's MMIX constants); the high 31 bits are well mixed.
    S().randState = S().randState * 6364136223846793005ULL + 1442695040888963407ULL;
    return int((S().randState >> 33) & uint64_t(kRandMax));
}

void Services::srand(unsigned seed)
{
    S().randState = seed;
    // A 32-bit seed leaves the upper half of the constant intact, so the state is never zero,
    // where xorshift would stick.
    S().effectState = 0x9e3779b97f4a7c15ULL ^ seed;
}

float Services::effectRandom()
{
    // xorshift64*: its own state, never the game's.
    uint64_t& x = S().effectState;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    const uint64_t mixed = x * 2685821657736338717ULL;
    // The top 53 bits fill a double exactly; narrowing to float can round the largest values up to
    // 1.
    return float(double(mixed >> 11) / double(1ULL << 53) * 2.0 - 1.0);
}

Language Services::deviceLanguage() { return S().language; }
Size Services::frameSize() { return S().frame; }

void Services::useSimulatedClock(int64_t epochSeconds, int64_t microseconds)
{
    S().simulated = true;
    S().simMicros = epochSeconds * 1000000 + microseconds;
}

void Services::useSystemClock() { S().simulated = false; }
bool Services::clockIsSimulated() { return S().simulated; }

void Services::advanceClock(double seconds)
{
    // Zero, negative and NaN steps are ignored; others round to the nearest microsecond, so 1/60 s
    // adds 16667.
    if (S().simulated && seconds > 0)
        S().simMicros += int64_t(seconds * 1e6 + 0.5);
}

void Services::setUtcOffset(int seconds) { S().utcOffset = seconds; }
void Services::setDeviceLanguage(Language language) { S().language = language; }
void Services::setFrameSize(const Size& size) { S().frame = size; }

void Services::reset()
{
    S() = State{};
}

} // namespace engine

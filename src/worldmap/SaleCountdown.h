#pragma once

#include <string>

// A 24-hour sale countdown kept in the settings store: a stamp of when it was
// last written, the seconds left then and the kind of pack on sale (1 to 3,
// in turn). Every full day that ends moves the sale on to the next pack.
class SaleCountdown
{
public:
    static constexpr int kDay = 86400;
    static constexpr int kKinds = 3;

    struct Keys
    {
        const char* stamp;      // int: epoch seconds of the last write
        const char* left;       // int: seconds left at that stamp
        const char* kind;       // int: the pack on sale, 1 to 3
    };

    explicit SaleCountdown(const Keys& keys)
        : m_keys(keys)
    {
    }

    // Catches up with the time the game was closed: a countdown that ran out
    // meanwhile moves the pack on by 1 + the whole days past its end (modulo
    // 3) and goes on with the rest of the day; a clock set back starts a full
    // day. Saves; true when the pack changed.
    bool Resume();
    // One second on; at 0 the next pack comes and a full day starts. True
    // when the pack changed.
    bool Tick();

    int SecondsLeft() const { return m_left; }
    int Kind() const;
    // "hh:mm:ss" of the seconds left.
    std::string Text() const;
    // The pack after kind, steps ahead: 1 -> 2 -> 3 -> 1; a kind outside 1..3 counts as 3.
    static int NextKind(int kind, int steps);

private:
    void Save() const;
    // False when the steps come round to the same pack.
    bool Advance(int steps) const;

    Keys m_keys;
    int m_left = kDay;
};

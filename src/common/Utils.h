#pragma once

// General helpers. Only the launch-time seeding is used by the game.
class Utils
{
public:
    // Seeds the random generator from the wall clock in milliseconds plus one
    // value drawn from the generator before seeding.
    static void initRandomSeed();
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/PackageOverlay.h"
#include "support/TestDriver.h"

class GamePeople;
class SceneGame;

namespace engine {
class Scene;
}

struct FixtureCustomer
{
    int dish1 = 0;
    int dish2 = 0;
    int dish3 = 0;
    int arrival = 0;   // seconds after the schedule starts
    int kind = 0;
};

// A headless game over the real package, with the level data of each test
// written to a throw-away folder searched first, a fresh settings store,
// sound effects on and the audio call log cleared. Maps the test does not
// describe read empty tables, never the package's.
class LevelFixture
{
public:
    LevelFixture();
    ~LevelFixture();
    LevelFixture(const LevelFixture&) = delete;
    LevelFixture& operator=(const LevelFixture&) = delete;

    void Write(const std::string& name, const std::string& content) const;
    // A file of the package copied into the folder searched first.
    void CopyFromPackage(const std::string& name) const;
    // Level row of Scene_<map>_Data.csv (rows 1 to level alike) and the level file.
    void WriteLevel(int map, int level, int seconds, int target, int star2, int star3,
                    const std::vector<FixtureCustomer>& customers) const;
    // Decoration d at level j adds these percentages: time, wait, tip money, tip window.
    void WriteDecoration(int map, bool night, int decoration, int level, int time, int wait, int tipMoney,
                         int tipWindow) const;
    // Every station of the map at this price and open from level 0.
    void WriteKitchen(int map, int price) const;
    // Every clothing of a customer kind gives these coins and seconds of patience.
    void WriteClothing(int kind, int money, int mood) const;

    TestDriver& Game() { return m_game; }
    // Steps until this many seconds after the level was built (its first frame).
    void StepTo(float seconds);
    static SceneGame* LevelOf(engine::Scene* scene);
    // The pool object seating customer number n now, or null.
    static GamePeople* Customer(const SceneGame* level, int n);
    // The waiting customer whose order starts with this dish, or null.
    static GamePeople* WaitingFor(const SceneGame* level, int dish);
    // Taps the money the customer leaves once it lies there (3 s at most)
    // and returns what the level earned by it.
    int CollectMoney(const SceneGame* level, GamePeople* people);
    // Steps until customer number n is seated and shows its order; null if
    // it did not within the seconds.
    GamePeople* WaitForCustomer(const SceneGame* level, int n, float seconds);
    // Effects played so far with this file name ("star" for sfx/01_GameScene/star.mp3).
    static int EffectCount(const std::string& name);

private:
    TestDriver m_game;
    PackageOverlay m_files;   // outlives the scenes (~LevelFixture ends them), not m_game
    // Decoration rows written so far, by file and row, so several calls fill one file.
    mutable std::map<std::string, std::map<int, std::string>> m_decorationRows;
    mutable std::map<int, std::pair<int, int>> m_clothing;   // kind -> money, mood
};

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

class GamePeople;
class KitchenLayer;
class LevelBot;
class SceneGame;
class TeachLayer;

// One seated customer as the scene shows it: its order box and patience bar.
struct BotCustomer
{
    GamePeople* people = nullptr;
    int seat = -1;
    int kind = 0;
    // The dishes still wanted, by order slot; -1 for a served or empty slot.
    std::array<int, 3> dishes{{-1, -1, -1}};
    int patienceLeft = 0;
    int patienceMax = 0;
    // Where an item must land to reach this customer (a world point).
    engine::Vec2 at;

    bool Wants(int dish) const;
};

// One wanted dish of a waiting customer; the bot lists them most urgent first.
struct BotWant
{
    int dish = -1;
    int seat = -1;
    int patienceLeft = 0;
};

// The part of the bot that knows one map's kitchen: how its stations make and
// serve the dishes the customers want. A map's moves are the only code a new
// kitchen needs; the driver (LevelBot) boots the level, collects the money,
// hands out candies, steps the clock and judges the result.
//
// Work() is called every few frames while the level runs, tutorials included.
// It looks at the kitchen and the customers and does what a player would do
// now, by real touches only (bot.Tap, bot.Drop, bot.HandTo). It must not step
// frames itself: the driver does, between calls. While a tutorial runs, the
// stations it does not teach ignore touches (TeachLayer::TeachShowStep), so
// the moves either follow the taught step or tap the open floor to turn a
// text-only bubble (bot.TapFloor).
//
// A sketch of a map's moves:
//
//     class PondBotMoves : public LevelBotMoves
//     {
//     public:
//         int Map() const override { return 8; }
//         engine::Vec2 Floor() const override { return {640, 640}; }
//         void Work(LevelBot& bot) override
//         {
//             auto* pond = bot.KitchenAs<GameLayerPond>();
//             if (bot.TeachId() != -1 && !bot.TeachGateOpenIn(0, 3))
//                 return bot.TapFloor();              // a text step
//             for (const BotWant& want : bot.Wants())  // most urgent first
//                 if (pond->GetRod()->IsFishReady(want.dish)) {
//                     bot.HandTo(kRodPoint, bot.CustomerAt(want.seat));
//                     return;
//                 }
//             if (!pond->GetRod()->IsFishing())
//                 bot.Tap(kRodPoint);
//         }
//         bool CandyAt(LevelBot&, engine::Vec2& at) override { at = {1085, 66}; return true; }
//     };
//
//     TEST(LevelBot, Map8WinsEveryLevel)
//     {
//         PondBotMoves moves;
//         LevelBot bot(moves);
//         bot.ExpectEveryLevelWon(1, 40);
//     }
class LevelBotMoves
{
public:
    virtual ~LevelBotMoves() = default;

    virtual int Map() const = 0;
    // A point of the kitchen where a tap reaches no station, customer or button.
    virtual engine::Vec2 Floor() const = 0;
    // The level scene runs; once per level, before the first Work.
    virtual void Begin(LevelBot& bot) { (void)bot; }
    // One look at the kitchen and the touches it calls for (no frames).
    virtual void Work(LevelBot& bot) = 0;
    // Where a candy is picked up; false while the map's jar is not there.
    virtual bool CandyAt(LevelBot& bot, engine::Vec2& at)
    {
        (void)bot;
        (void)at;
        return false;
    }
};

// Plays levels of a map as a player would: the real level scene on the
// package's own files and one settings store for the whole run (progress,
// tutorials done, candies left carry from level to level), every action a
// touch. No frame is drawn; the clock steps in short ticks. Any screen width
// the director is given before Play works: the moves speak layout points.
class LevelBot
{
public:
    // Frames between two looks at the kitchen.
    static constexpr int kTickFrames = 4;

    struct Result
    {
        int level = 0;
        bool ended = false;        // the result screen came up
        bool won = false;          // as the result screen judged it
        int stars = 0;
        int earned = 0;
        int target = 0;
        int customers = 0;         // arrivals of the level
        int leftAngry = 0;         // customers who walked out unserved or part served
        float seconds = 0;         // game time from the start to the result screen
        std::string Describe() const;
    };

    explicit LevelBot(LevelBotMoves& moves);
    ~LevelBot();
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    // Plays one level to its result screen.
    Result Play(int level);
    // Plays the level scene that runs now, opened by the game itself (the
    // level list's curtain, say), to its result screen.
    Result PlayRunning();
    // Plays levels first to last in order, each after the one before, and
    // expects every one won (gtest failures name the level and its figures).
    void ExpectEveryLevelWon(int first, int last);

    // What the moves see and use.
    TestDriver& Game() { return m_game; }
    SceneGame* Level() const { return m_level; }
    KitchenLayer* Kitchen() const;
    template <class T>
    T* KitchenAs() const
    {
        return dynamic_cast<T*>(Kitchen());
    }
    TeachLayer* Teach() const;
    int TeachId() const;
    int TeachStep() const;
    // The running tutorial lets this station gate react (always without one).
    bool TeachGateOpen(int gate) const;
    // Some gate from first to last is open in the running tutorial.
    bool TeachGateOpenIn(int first, int last) const;
    // Game seconds since the level scene was built.
    float Now() const;

    // The waiting customers, as the order boxes show them.
    const std::vector<BotCustomer>& Customers() const { return m_customers; }
    // The customer on a seat, or null when none waits there.
    const BotCustomer* CustomerAt(int seat) const;
    // Every dish still wanted, most urgent (least patience) first.
    const std::vector<BotWant>& Wants() const { return m_wants; }
    // A drag is in progress or flying back: nothing can be picked up now.
    bool KitchenBusy() const;

    // Touches at points of the 1280 x 720 kitchen layout, wherever the
    // screen's width puts them.
    void Tap(const engine::Vec2& at);
    void TapFloor();
    // Picks up at from and lets go where the held item lands on to (the
    // item rides above the finger).
    void Drop(const engine::Vec2& from, const engine::Vec2& to);
    // Picks up at from and lets go on the customer.
    void HandTo(const engine::Vec2& from, const BotCustomer& customer);
    // The screen point of a layout point.
    static engine::Vec2 ToWorld(const engine::Vec2& layout);

    // Called after every look at the kitchen and while an item is held, for
    // a test that checks what the screen shows along the way.
    void Watch(std::function<void()> look) { m_watch = std::move(look); }

private:
    void Boot(int level);
    // Takes the running level scene as the one played from now on.
    void Attach();
    Result PlayAttached(int level);
    void Look();
    void CollectMoney();
    void GiveCandy();
    void Finish(Result& result);
    void DragWorld(const engine::Vec2& from, const engine::Vec2& to);

    LevelBotMoves& m_moves;
    PackageRoot m_package;
    TestDriver m_game;
    SceneGame* m_level = nullptr;          // child of the running scene
    unsigned long long m_startFrame = 0;
    std::vector<BotCustomer> m_customers;
    std::vector<BotWant> m_wants;
    // Customers (by number) a candy went to this level: one each.
    std::vector<int> m_candied;
    std::function<void()> m_watch;
};

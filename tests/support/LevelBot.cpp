/*
 * Plays a level as a loop of looks and touches. Each pass reads the seats into m_customers and
 * m_wants, counts the customers who walked out since the last look, taps money, hands out at most
 * one candy, lets the map's moves act if the kitchen is free, and then steps the clock. Everything
 * the moves see is therefore a snapshot that stays the same until the next Look(). Attach() has to
 * run on the scene first, because it sets the level pointer and the start frame that the rest
 * reads.
 */
#include "support/LevelBot.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenLayer.h"
#include "kitchens/TeachLayer.h"
#include "level/GameOver.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/LevelFixture.h"

namespace {

// An item rides this far above the finger (the kitchens' pick-up lift).
const engine::Vec2 kLift{0, 50};
// Longer than any level's clock, its last customers and the result's delay.
constexpr float kLevelLimit = 900;
// The end of a level: money gathered after 1 s, the result screen 2 s later.
constexpr float kResultDelay = 4;
// A customer this close to leaving gets a candy, once.
constexpr int kCandyPatience = 8;

} // namespace

// Served and empty slots hold -1, so asking for -1 matches those; pass a real dish id.
bool BotCustomer::Wants(int dish) const
{
    return std::find(dishes.begin(), dishes.end(), dish) != dishes.end();
}

std::string LevelBot::Result::Describe() const
{
    std::ostringstream text;
    text << "level " << level << ": " << (ended ? (won ? "won" : "lost") : "no result screen") << ", " << stars
         << " stars, earned " << earned << " of target " << target << ", " << leftAngry << " of " << customers
         << " customers left unserved, " << seconds << " s";
    return text.str();
}

LevelBot::LevelBot(LevelBotMoves& moves)
    : m_moves(moves)
{
    // The store lives only in memory and stays for the bot's lifetime, which is how progress saved
    // in one level reaches the next.
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
}

LevelBot::~LevelBot()
{
    // Scenes go before the store they read.
    engine::Director::getInstance()->reset();
    // A fresh store keeps this bot's progress from whatever runs next in the process.
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
}

void LevelBot::Boot(int level)
{
    m_game.RunScene(SceneGame::scene(m_moves.Map(), level, 5));
    Attach();
}

void LevelBot::Attach()
{
    // Customer numbers are only compared within one level, so the candy list must not carry over.
    m_customers.clear();
    m_wants.clear();
    m_candied.clear();
    m_level = LevelFixture::LevelOf(m_game.Scene());
    // Now() counts from this frame, so the time of earlier levels is left out.
    m_startFrame = m_game.Frame();
}

LevelBot::Result LevelBot::Play(int level)
{
    Boot(level);
    return PlayAttached(level);
}

LevelBot::Result LevelBot::PlayRunning()
{
    Attach();
    return PlayAttached(m_level ? m_level->GetLevel() : 0);
}

LevelBot::Result LevelBot::PlayAttached(int level)
{
    Result result;
    result.level = level;
    // Without a level or its status the result keeps its defaults, neither ended nor won, and
    // Begin() is not called.
    if (!m_level || !m_level->GetGameStatus())
        return result;
    result.target = m_level->GetGameStatus()->GetTargetMoney();
    m_moves.Begin(*this);

    std::vector<int> waitingBefore;   // customer numbers with dishes open last look
    // The time limit ends a level that never finishes by itself; Finish() still fills in the
    // figures.
    while (!m_level->IsLevelOver() && Now() < kLevelLimit) {
        Look();
        for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
            GamePeople* people = m_level->GetPeople(i);
            if (!people || people->IsWaiting() || people->GetFace() != GamePeople::kFaceLeave)
                continue;
            // Look() has already refreshed m_customers, but waitingBefore still holds the previous
            // look. A customer who waited then and now shows the leaving face went with dishes
            // open. The list is refilled below with waiting customers only, so the same walkout is
            // not counted again at the next look.
            auto was = std::find(waitingBefore.begin(), waitingBefore.end(), people->GetCustomerNumber());
            if (was != waitingBefore.end()) {
                ++result.leftAngry;
                waitingBefore.erase(was);
            }
        }
        waitingBefore.clear();
        for (const BotCustomer& c : m_customers)
            waitingBefore.push_back(c.people->GetCustomerNumber());

        CollectMoney();
        GiveCandy();
        // Asked again after GiveCandy(), since a candy that was not taken can leave the kitchen
        // busy.
        if (!KitchenBusy())
            m_moves.Work(*this);
        if (m_watch)
            m_watch();
        m_game.Step(kTickFrames);
    }
    result.customers = m_level->customersPlaced;
    Finish(result);
    return result;
}

void LevelBot::Finish(Result& result)
{
    GameOver* over = nullptr;
    // The condition stores what it finds in over, so after a timeout over is null and ended stays
    // false, while the seconds and earnings are still reported.
    m_game.StepUntil([&] { return (over = FirstChildOf<GameOver>(m_level)) != nullptr; }, kResultDelay);
    result.seconds = Now();
    result.earned = m_level->GetGameStatus()->GetEarnedMoney();
    if (!over)
        return;
    result.ended = true;
    result.won = over->IsWon();
    result.stars = over->GetStars();
}

void LevelBot::ExpectEveryLevelWon(int first, int last)
{
    // A lost level is reported and the run goes on, because Play() opens each level directly and
    // needs no unlocking.
    for (int level = first; level <= last; ++level) {
        const Result result = Play(level);
        EXPECT_TRUE(result.won) << result.Describe();
        if (!result.won)
            continue;
        // What the result screen saved: the stars and the next level open.
        const int stars = engine::SettingsStore::getInstance()->getInt(
            engine::StringFormat("Game_Scene_%d_Level_%d_StarNum", m_moves.Map(), level), 0);
        // A missing key reads as 0 and fails here.
        EXPECT_GE(stars, 1) << result.Describe();
        const int top = engine::SettingsStore::getInstance()->getInt(
            engine::StringFormat("Game_Scene_%d_Level", m_moves.Map()), 1);
        // After level 1 the saved top must be at least 2; after level 40 it stays at 40, as there
        // is no level 41 to open.
        EXPECT_GE(top, std::min(level + 1, 40)) << result.Describe();
    }
}

KitchenLayer* LevelBot::Kitchen() const
{
    return m_level ? m_level->GetKitchenLayer() : nullptr;
}

TeachLayer* LevelBot::Teach() const
{
    // Every map's tutorial layer hangs somewhere below its kitchen.
    KitchenLayer* kitchen = Kitchen();
    if (!kitchen)
        return nullptr;
    // Searches the node tree with a stack instead of recursion and stops at the first TeachLayer
    // met.
    std::vector<engine::Node*> open{kitchen};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* teach = dynamic_cast<TeachLayer*>(node))
            return teach;
        for (engine::Node* child : node->getChildren())
            open.push_back(child);
    }
    return nullptr;
}

int LevelBot::TeachId() const
{
    // Without a kitchen this gives -1, the value TeachGateOpen() takes as no tutorial.
    return Kitchen() ? Kitchen()->GetTeachId() : -1;
}

int LevelBot::TeachStep() const
{
    return Kitchen() ? Kitchen()->GetTeachStep() : -1;
}

bool LevelBot::TeachGateOpen(int gate) const
{
    if (TeachId() == -1)
        return true;
    TeachLayer* teach = Teach();
    return !teach || teach->TeachShowStep(gate);
}

bool LevelBot::TeachGateOpenIn(int first, int last) const
{
    // Both ends count. With first above last nothing is asked and the answer is false, even
    // without a tutorial.
    for (int gate = first; gate <= last; ++gate)
        if (TeachGateOpen(gate))
            return true;
    return false;
}

float LevelBot::Now() const
{
    return float(m_game.Frame() - m_startFrame) * TestDriver::kFrame;
}

// The pointer goes into m_customers, so it is good only until the next Look(); don't keep it
// between Work() calls.
const BotCustomer* LevelBot::CustomerAt(int seat) const
{
    for (const BotCustomer& c : m_customers)
        if (c.seat == seat)
            return &c;
    return nullptr;
}

// A missing kitchen counts as busy, which lets callers use Kitchen() without a null check once
// this returns false.
bool LevelBot::KitchenBusy() const
{
    return !Kitchen() || Kitchen()->IsMoveBusy();
}

engine::Vec2 LevelBot::ToWorld(const engine::Vec2& layout)
{
    // Narrow screens cut the layout's sides, wide ones centre it.
    const float visible = engine::Director::getInstance()->getVisibleSize().width;
    // With 960 visible, x 640 becomes 640 - 160 = 480; with 1600 visible it becomes 640 + 160 =
    // 800.
    return engine::Vec2(layout.x - (1280 - visible) / 2, layout.y);
}

void LevelBot::Tap(const engine::Vec2& at)
{
    m_game.Tap(ToWorld(at));
}

void LevelBot::TapFloor()
{
    Tap(m_moves.Floor());
}

void LevelBot::Drop(const engine::Vec2& from, const engine::Vec2& to)
{
    // The finger stops 50 below the target so that the item itself lands on it: for a target at y
    // 300 the finger lets go at 250. The pick-up point needs no such shift.
    DragWorld(ToWorld(from), ToWorld(to) - kLift);
}

void LevelBot::HandTo(const engine::Vec2& from, const BotCustomer& customer)
{
    // customer.at is already a world point; passing it through ToWorld() would shift it twice on
    // screens not 1280 wide.
    DragWorld(ToWorld(from), customer.at - kLift);
}

void LevelBot::DragWorld(const engine::Vec2& from, const engine::Vec2& to)
{
    m_game.TouchDown(from);
    m_game.TouchMove(from + (to - from) * 0.5f);
    m_game.TouchMove(to);
    // Runs before the release, so the watcher sees the item still held over its target.
    if (m_watch)
        m_watch();
    m_game.TouchUp(to);
}

void LevelBot::Look()
{
    m_customers.clear();
    m_wants.clear();
    for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
        GamePeople* people = m_level->GetPeople(i);
        if (!people || !people->IsWaiting() || !people->GetOrder())
            continue;
        BotCustomer c;
        c.people = people;
        c.seat = people->GetSeat();
        c.kind = people->GetKind();
        // dishes has three entries, so kSlots must not exceed three.
        for (int slot = 0; slot < PeopleNeedFood::kSlots; ++slot)
            c.dishes[size_t(slot)] = people->GetOrder()->GetFoodId(slot);
        c.patienceLeft = people->GetLeftPatience();
        c.patienceMax = people->GetMaxPatience();
        c.at = TestDriver::WorldCenter(people->GetBody());
        m_customers.push_back(c);
        // A dish ordered twice by one customer gives two wants.
        for (int dish : c.dishes)
            if (dish != -1)
                m_wants.push_back({dish, c.seat, c.patienceLeft});
    }
    // The stable sort keeps seat order among equals: patience 12, 5, 12 on seats 0, 1, 2 gives
    // seats 1, 0, 2.
    std::stable_sort(m_wants.begin(), m_wants.end(),
                     [](const BotWant& a, const BotWant& b) { return a.patienceLeft < b.patienceLeft; });
}

void LevelBot::CollectMoney()
{
    // Goes through the seats themselves, since m_customers leaves out customers who no longer
    // wait.
    for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
        GamePeople* people = m_level->GetPeople(i);
        if (people && people->HasMoneyOnTable() && people->GetMoneyNode())
            m_game.Tap(TestDriver::WorldCenter(people->GetMoneyNode()));
    }
}

void LevelBot::GiveCandy()
{
    engine::Vec2 jar;
    if (KitchenBusy() || !m_moves.CandyAt(*this, jar))
        return;
    for (const BotCustomer& c : m_customers) {
        const int number = c.people->GetCustomerNumber();
        // A patience of 8 still qualifies, 9 does not. Customers are tried in seat order, not by
        // urgency.
        if (c.patienceLeft > kCandyPatience || c.people->IsFrozen() ||
            std::find(m_candied.begin(), m_candied.end(), number) != m_candied.end())
            continue;
        HandTo(jar, c);
        // A kitchen still busy after the release means the candy was not taken, so the customer
        // stays unmarked and can be tried again in a later pass.
        if (!Kitchen()->IsMoveBusy())
            m_candied.push_back(number);
        return;
    }
}

/*
 * Runs whole levels frame by frame and checks their timetable: banner, start of serving, arrivals,
 * seats, clock, and the single result at the end. Most tests write a level file, run the level
 * through a test class that counts placements, results and pauses, and step to moments just before
 * and just after an event is due. Times are measured from the start of the level, where the clock
 * begins too unless a tutorial holds it, while touches and arrivals wait for 3.5 s. A level can
 * end through its clock, its last customer or its boss, and several tests let these meet to show
 * that one result opens. The rest covers static rules by map and level, seat choice, values
 * outside the tables, the loading scene and the pause button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "kitchens/KitchenLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoadingScene.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// A tap here goes to the kitchen layer, whose count of begun touches shows whether the level
// accepts input yet.
const engine::Vec2 kOpenFloor{640, 300};   // no button, no customer

// Counts the seats marked as taken, independently of the level's own count of customers placed, so
// the two can be compared.
int SeatsTaken(const SceneGame& level)
{
    int taken = 0;
    for (int seat = 0; seat < level.GetSeatCount(); ++seat)
        taken += level.GetPeoplePost(seat) ? 1 : 0;
    return taken;
}

// Frames from now until the given second after the level started (frame 1).
void StepTo(TestDriver& game, float seconds)
{
    // At 60 frames a second, 3.55 s is frame 213 + 1 = 214. Rounding keeps a product such as 3.45
    // * 60 from falling one frame short through float error. The target is absolute, so a time
    // already passed steps nothing.
    const long long target = std::llround(seconds * 60.0f) + 1;
    while (static_cast<long long>(game.Frame()) < target)
        game.Step();
}

class SceneGameTest : public ::testing::Test
{
protected:
    // The tutorial id is static, so a test that sets it would otherwise turn the levels of later
    // tests into tutorials, even after a failed assertion.
    void TearDown() override { TestSceneGame::s_teachId = -1; }
    LevelFixture fixture;
};

} // namespace

TEST_F(SceneGameTest, ArrivalsSeatOnTimeTouchesWaitForServingAndOneResultOpens)
{
    // Forest: three seats, patience 39 s; the clock is long enough that the
    // last customer's leaving ends the level.
    fixture.WriteLevel(2, 1, 300, 10, 20, 30, {{3, 0, 0, 0, 0}, {3, 0, 0, 4, 0}, {3, 0, 0, 8, 0}});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    ASSERT_NE(level, nullptr);
    ScriptedKitchen* kitchen = level->Kitchen();
    ASSERT_NE(kitchen, nullptr);

    StepTo(game, 2.0f);
    game.Tap(kOpenFloor);
    EXPECT_EQ(kitchen->began, 0) << "no touch reaches the level during the banner";

    struct Due { float before; float after; int placed; };
    // Arrival seconds 0, 4 and 8 count from the start of serving at 3.5 s, which makes them due at
    // 3.5, 7.5 and 11.5 s; each is checked 0.05 s before and after.
    const Due kDue[] = {{3.45f, 3.55f, 1}, {7.45f, 7.55f, 2}, {11.45f, 11.55f, 3}};
    for (const Due& due : kDue) {
        SCOPED_TRACE(due.after);
        StepTo(game, due.before);
        EXPECT_EQ(level->customersPlaced, due.placed - 1);
        EXPECT_EQ(SeatsTaken(*level), due.placed - 1);
        StepTo(game, due.after);
        EXPECT_EQ(level->customersPlaced, due.placed);
        EXPECT_EQ(SeatsTaken(*level), due.placed);
    }
    EXPECT_TRUE(level->GetPeoplePost(1)) << "the first customer takes the middle seat";

    game.Tap(kOpenFloor);
    EXPECT_EQ(kitchen->began, 1);

    // Nobody is served: each leaves angry when its patience runs out.
    StepTo(game, 70.0f);
    EXPECT_EQ(level->customersLeft, 0);
    EXPECT_TRUE(level->GetGameStatus()->IsGameOver());
    EXPECT_EQ(level->results, 1);
    EXPECT_FALSE(level->GetGameStatus()->IsClockRunning()) << "the result screen stops the clock";
    // Goes past the 300 s of the clock, which must not open a second result after the level has
    // already ended.
    StepTo(game, 320.0f);
    EXPECT_EQ(level->results, 1);
    EXPECT_NE(game.Find("**/Result"), nullptr);
}

TEST_F(SceneGameTest, BarKitchenAndBannerComeInTheirOrder)
{
    fixture.WriteLevel(2, 1, 90, 25, 40, 60, {{3, 0, 0, 0, 0}});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameStatus()->getParent(), level);
    EXPECT_EQ(level->GetGameStatus()->getLocalZOrder(), 150);
    EXPECT_EQ(level->Kitchen()->getParent(), level);
    EXPECT_EQ(level->Kitchen()->getLocalZOrder(), 0);
    // The dim layer is found by its z order, 199: above the status bar at 150 and just below the
    // banner at 200, so it darkens everything but the banner.
    engine::Node* dim = nullptr;
    for (engine::Node* child : level->getChildren())
        if (child->getLocalZOrder() == 199)
            dim = child;
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 150);

    StepTo(game, 0.95f);
    EXPECT_EQ(game.Find("**/LevelTarget"), nullptr);
    EXPECT_EQ(LevelFixture::EffectCount("beginzhi"), 0);
    // The banner is due at 1.0 s with its sound and the bag half a second later with another;
    // until then the bag is not in the tree at all.
    StepTo(game, 1.05f);
    engine::Node* banner = game.Find("**/LevelTarget");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), 200);
    auto* target = dynamic_cast<engine::Label*>(TestDriver::Find(banner, "**/TargetMoney"));
    ASSERT_NE(target, nullptr);
    // The second number after the map and level in WriteLevel is the target money, here 25, and
    // this is what the banner shows.
    EXPECT_EQ(target->getString(), "25");
    EXPECT_EQ(LevelFixture::EffectCount("beginzhi"), 1);
    EXPECT_EQ(TestDriver::Find(banner, "**/TargetBag"), nullptr);

    StepTo(game, 1.55f);
    EXPECT_NE(TestDriver::Find(banner, "**/TargetBag"), nullptr);
    EXPECT_EQ(LevelFixture::EffectCount("beginding"), 1);
    EXPECT_EQ(level->customersPlaced, 0);
    EXPECT_EQ(dim->getOpacity(), 150);

    // Serving opens the dim layer over 5/12 s; it stays, see-through.
    StepTo(game, 3.45f);
    game.Tap(kOpenFloor);
    EXPECT_EQ(level->Kitchen()->began, 0) << "touches wait for 3.5 s";
    StepTo(game, 3.55f);
    EXPECT_EQ(level->customersPlaced, 1);
    game.Tap(kOpenFloor);
    EXPECT_EQ(level->Kitchen()->began, 1);
    // Serving opens at 3.5 s and the fade takes about 0.417 s; the 0.02 s on top is a frame of
    // margin, so the last step of the fade is done.
    StepTo(game, 3.5f + 5.0f / 12 + 0.02f);
    EXPECT_EQ(dim->getOpacity(), 0);
    // The layer is expected to stay a child of the level after the fade, so the pointer taken at
    // the start may still be used here.
    EXPECT_EQ(dim->getParent(), level);
    EXPECT_EQ(LevelFixture::EffectCount("beginzhi"), 1);
}

TEST_F(SceneGameTest, ResultOpensThreeSecondsAfterTheEnd)
{
    // No customer is listed, so the end comes from the 6 s clock. It has run out at 6.05 s, and
    // the result is due at 6 + 3 = 9 s, checked 0.05 s on either side.
    fixture.WriteLevel(3, 1, 6, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 3, 1);
    StepTo(game, 6.05f);
    ASSERT_TRUE(level->GetGameStatus()->IsGameOver());
    StepTo(game, 8.95f);
    EXPECT_EQ(level->results, 0);
    StepTo(game, 9.05f);
    EXPECT_EQ(level->results, 1);
}

TEST(SceneGameEnd, ClockAndLastCustomerInOneFrameGiveOneResult)
{
    // One customer who never comes (its arrival lies past the clock).
    struct Order { const char* name; bool customerFirst; };
    const Order kOrders[] = {{"customer first", true}, {"clock first", false}};
    for (const Order& order : kOrders) {
        SCOPED_TRACE(order.name);
        // A fixture for each order gives both runs a fresh game and clock.
        LevelFixture local;
        local.WriteLevel(4, 1, 5, 10, 20, 30, {{2, 0, 0, 900, 0}});
        TestDriver& game = local.Game();
        TestSceneGame* level = TestSceneGame::Run(game, 4, 1);
        GameStatus* status = level->GetGameStatus();
        // Stops on the frame in which the clock drops to 1, so that a delay of one second started
        // now falls due together with the last tick.
        while (status->GetClock() > 1)
            game.Step();

        // Due on the frame of the last tick: actions step before timers, so an
        // action comes before the clock and a timer scheduled now after it.
        int clockWhenLeft = -1;
        auto lastCustomerLeaves = [level, status, &clockWhenLeft] {
            clockWhenLeft = status->GetClock();
            level->PeopleNullGameOver();
        };
        if (order.customerFirst)
            level->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                      engine::CallFunc::create(lastCustomerLeaves)));
        else
            level->scheduleOnce([lastCustomerLeaves](float) { lastCustomerLeaves(); }, 1.0f, "LastCustomer");

        while (clockWhenLeft < 0)
            game.Step();
        EXPECT_EQ(status->GetClock(), 0) << "both ends came in the same frame";
        // Proves that the two orders really differ: a customer leaving through an action still
        // sees 1 on the clock, one leaving through a timer already sees 0.
        EXPECT_EQ(clockWhenLeft, order.customerFirst ? 1 : 0);
        // Covers the 3 s before a result opens, with time to spare for a second one to show
        // itself.
        game.StepSeconds(5.0f);
        EXPECT_EQ(level->results, 1);
    }
}

TEST_F(SceneGameTest, ArrivalWithoutSeatWaitsForTheNextFreeSeat)
{
    // Four customers at once for three seats.
    fixture.WriteLevel(2, 1, 300, 10, 20, 30, {{3}, {3}, {3}, {3}});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    StepTo(game, 4.0f);
    EXPECT_EQ(level->customersPlaced, 3);
    EXPECT_EQ(level->arrivalsWaiting, 1);

    GamePeople* first = nullptr;
    // The index of an object says nothing about which customer it holds, so customer 1 is looked
    // up by its number.
    for (int i = 0; i < 3; ++i)
        if (level->GetPeople(i)->GetCustomerNumber() == 1)
            first = level->GetPeople(i);
    ASSERT_NE(first, nullptr);
    StepTo(game, 8.0f);
    // The customer must have reached its table first; the delays below count from leaving a seat
    // in which it was waiting.
    ASSERT_TRUE(first->IsWaiting());
    // Sends the customer away at once instead of letting its patience run out. The seat is due
    // back 0.5 + 0.5 + 1.5 = 2.5 s later, between the two checks.
    first->SetPoopleMoodFace(GamePeople::kFaceLeave);
    // Linger 0.5 s, walk out 0.5 s, hand the seat back 1.5 s later.
    game.StepSeconds(2.4f);
    EXPECT_EQ(level->customersPlaced, 3);
    game.StepSeconds(0.2f);
    EXPECT_EQ(level->customersPlaced, 4);
    EXPECT_EQ(level->arrivalsWaiting, 0);
}

TEST_F(SceneGameTest, ScriptedTutorialSeatsItsCustomerAndHoldsTheClock)
{
    fixture.WriteLevel(2, 1, 60, 10, 20, 30, {{3, 0, 0, 0}, {3, 0, 0, 2}});
    // Has to be set before the level runs; the mode checked below is already fixed when Run
    // returns.
    TestSceneGame::s_teachId = 7;
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    EXPECT_EQ(level->GetBoolSceneTeach(), 0);
    // Without the tutorial the second customer would be due at 3.5 + 2 = 5.5 s, and the clock
    // would have lost about 20 of its 60 seconds.
    StepTo(game, 20.0f);
    EXPECT_EQ(level->customersPlaced, 1) << "the schedule waits for the tutorial";
    EXPECT_TRUE(level->GetPeoplePost(1)) << "the forest tutorial seat";
    EXPECT_EQ(level->GetGameStatus()->GetClock(), 60);

    // The tutorial ends: clock and the rest of the schedule from now.
    level->Kitchen()->teachId = -1;
    level->GetGameStatus()->BeginGameTime();
    // Resumes after the first customer, whom the tutorial has already seated. The second does not
    // wait for its arrival second of 2 again but is placed within 0.1 s.
    level->RunPushTimePeople(1);
    game.StepSeconds(0.1f);
    EXPECT_EQ(level->customersPlaced, 2);
    game.StepSeconds(1.0f);
    EXPECT_EQ(level->GetGameStatus()->GetClock(), 59);
}

TEST(SceneGameTeachMode, ModeByMapAndTutorial)
{
    struct Case { int map; int teachId; int mode; };
    // Mode 0 is the one in which the test above seats a tutorial customer and holds the clock. A
    // tutorial id counts just on its own map: 7 gives 0 on map 2 but 2 on map 7, and -1, no
    // tutorial, gives 2 as well.
    const Case kCases[] = {
        {1, 1, 0}, {1, 2, 0}, {1, 3, 2}, {1, 5, 2}, {1, 6, 1}, {2, 7, 0}, {3, 8, 0}, {4, 12, 0},
        {5, 14, 0}, {5, 15, 2}, {6, 20, 0}, {6, 22, 2}, {6, 25, 0}, {1, -1, 2}, {2, 8, 2}, {7, 7, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " teach " << c.teachId);
        EXPECT_EQ(SceneGame::TeachModeFor(c.map, c.teachId), c.mode);
    }
}

TEST(SceneGameNight, CityAndMarshNightLevels)
{
    struct Case { int map; int level; bool night; };
    // Both edges of the city's night are tested, 10 and 11 as well as 20 and 21. The rows for maps
    // 5 and 1 show that the level number alone does not make a night.
    const Case kCases[] = {{6, 1, false}, {6, 10, false}, {6, 11, true}, {6, 20, true}, {6, 21, false},
                           {7, 31, true}, {7, 40, true}, {5, 15, false}, {1, 35, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(SceneGame::IsNightLevel(c.map, c.level), c.night) << c.map << "-" << c.level;
}

TEST_F(SceneGameTest, SeatsFollowTheMiddleFirstRule)
{
    fixture.WriteLevel(1, 1, 300, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 1, 1);
    StepTo(game, 3.6f);
    ASSERT_EQ(level->GetSeatCount(), 4);

    // Takes one of the two middle seats, 1 and 2, so that seat 2 has to win every draw although 0
    // and 3 are free too.
    level->SetPeoplePost(1, true);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(level->ReturnPeoplePost(), 2);
        // Frees the seat again so that each draw starts from the same state; the repeats catch a
        // choice that is right only by chance.
        level->SetPeoplePost(2, false);
    }
    // With both middle seats taken the choice falls to the outer two, drawn at random. If both are
    // equally likely, 40 draws leave one of them out about twice in 2 to the power of 40 runs, so
    // the checks below do not fail by bad luck.
    level->SetPeoplePost(2, true);
    std::vector<int> drawn(4, 0);
    for (int i = 0; i < 40; ++i) {
        const int seat = level->ReturnPeoplePost();
        ASSERT_TRUE(seat == 0 || seat == 3) << seat;
        ++drawn[size_t(seat)];
        level->SetPeoplePost(seat, false);
    }
    EXPECT_GT(drawn[0], 0);
    EXPECT_GT(drawn[3], 0);

    // Money still on a table keeps its seat closed; with none free nothing is drawn.
    level->SetPeoplePost(0, true);
    // Seat 3 has no customer, just money, and still counts as closed. A caller of ReturnPeoplePost
    // must be ready for -1 before using the result as an index.
    level->SetPeopleMoney(3, true);
    EXPECT_FALSE(level->ReturnBoolPeoplePost());
    EXPECT_EQ(level->ReturnPeoplePost(), -1);
}

TEST_F(SceneGameTest, CustomerTablesNeverReadPastTheirEnd)
{
    // The fifth value is the kind: 42 lies above the known kinds and -3 below them, and both must
    // read as 0.
    fixture.WriteLevel(2, 1, 300, 10, 20, 30, {{3, 0, 0, 0, 42}, {3, 0, 0, 0, -3}});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    EXPECT_EQ(level->KindOfCustomer(1), 0) << "a kind without art reads as kind 0";
    EXPECT_EQ(level->KindOfCustomer(2), 0);
    // Customer numbers start at 1, so 0, 100 and -5 name nobody. They give kind 0 and an order of
    // three empty slots, not a read outside the rows.
    EXPECT_EQ(level->KindOfCustomer(0), 0);
    EXPECT_EQ(level->KindOfCustomer(100), 0);
    EXPECT_EQ(level->KindOfCustomer(-5), 0);
    EXPECT_EQ(level->OrderOfCustomer(100), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(level->OrderOfCustomer(1), (std::array<int, 3>{3, 0, 0}));

    // Clothing saved by the wardrobe beyond its table falls back to the slot's default.
    engine::SettingsStore::getInstance()->setInt("Game_Save_People_0_Equip_0", 99);
    engine::SettingsStore::getInstance()->setInt("Game_Save_People_0_Equip_1", -4);
    engine::SettingsStore::getInstance()->setInt("Game_Save_People_0_Equip_2", 16);
    StepTo(game, 4.0f);
    for (int i = 0; i < level->GetSeatCount(); ++i) {
        const GamePeople* people = level->GetPeople(i);
        // Number 0 marks an object that has not received a customer; with two customers for three
        // objects, one is left over and has no clothing to check.
        if (people->GetCustomerNumber() == 0)
            continue;
        EXPECT_EQ(people->GetKind(), 0);
        EXPECT_GE(people->GetClothingId(), 1);
        EXPECT_LE(people->GetClothingId(), 3);
    }
}

TEST(SceneGameMaps, EveryMapOpensRunsItsClockAndEnds)
{
    for (int map = 1; map <= 7; ++map) {
        SCOPED_TRACE(map);
        LevelFixture local;
        // Level 20 is the boss level of map 5, so one loop covers the boss and the ordinary maps
        // alike.
        local.WriteLevel(map, 20, 4, 10, 20, 30, {{1, 0, 0, 0, 0}});
        TestDriver& game = local.Game();
        // Opens the game's own scene rather than the counting test class, so the result is read
        // from the level's own open count.
        game.RunScene(SceneGame::scene(map, 20, 5));
        SceneGame* level = LevelFixture::LevelOf(game.Scene());
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->GetKitchenLayer(), nullptr) << "the stand-in kitchen";
        ASSERT_NE(level->GetTableNode(), nullptr);
        EXPECT_EQ(level->GetGameStatus()->GetClock(), 4);
        // The clock of 4 s is over after 4.1 s, and the next 3.1 s reach past the 3 s delay of the
        // result: 7.2 s against 7.
        game.StepSeconds(4.1f);
        EXPECT_TRUE(level->GetGameStatus()->IsGameOver());
        game.StepSeconds(3.1f);
        EXPECT_EQ(level->ResultOpenCount(), 1);
        EXPECT_EQ(level->IsBossLevel(), map == 5);
        EXPECT_EQ(level->GetSeatCount(), map == 1 ? 4 : 3);
        // The level stores its map counted from 0, so map 1 is saved as 0; the default of -1 would
        // show that nothing was written.
        EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("Game_Scene_Select_Text_Wave", -1), map - 1);
    }
}

TEST_F(SceneGameTest, MapOutsideTheGameRunsOnlyItsClock)
{
    // No level file is written, so the scene has to open without customer data as well as without
    // a kitchen.
    TestDriver& game = fixture.Game();
    game.RunScene(SceneGame::scene(9, 1, 5));
    SceneGame* level = LevelFixture::LevelOf(game.Scene());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetKitchenLayer(), nullptr);
    // Serving would have opened at 3.5 s, so by 6 s a customer would have been placed if the level
    // had any.
    game.StepSeconds(6.0f);
    EXPECT_EQ(level->customersPlaced, 0);
    // The factory answers null for an unknown map even without a level to attach to, so its
    // callers have to check the result.
    EXPECT_EQ(KitchenLayer::CreateForMap(0, nullptr, 1, nullptr), nullptr);
}

TEST_F(SceneGameTest, BossEndsTheLevelOnlyWhileItIsNotOver)
{
    fixture.WriteLevel(5, 20, 30, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 5, 20);
    // Past the start of serving at 3.5 s, by when the boss has to exist.
    game.StepSeconds(4.0f);
    ASSERT_TRUE(level->IsBossLevel());
    ASSERT_NE(level->GetBoss(), nullptr);
    level->BossGameOver();
    EXPECT_TRUE(level->GetGameStatus()->IsGameOver());
    // A second boss end, the last customer's end and the 30 s clock, which runs out during the
    // next 40 s, all come after the first end and must not open another result.
    level->BossGameOver();
    level->PeopleNullGameOver();
    game.StepSeconds(40.0f);
    EXPECT_EQ(level->results, 1);
}

TEST_F(SceneGameTest, LevelCurtainOpensTheLevelScene)
{
    fixture.WriteLevel(3, 2, 50, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    // The last two arguments are the map and the level, which the checks at the end read back from
    // the scene that replaced this one.
    game.RunScene(SlimeLoadingScene::scene(4, 3, 2));
    // Sheets load a frame each, then the level follows 0.5 s after the last.
    game.StepSeconds(3.0f);
    SceneGame* level = LevelFixture::LevelOf(game.Scene());
    // Non-null only if the loading scene has handed over by itself; nothing here opens the level
    // directly.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMap(), 3);
    EXPECT_EQ(level->GetLevel(), 2);
}

TEST_F(SceneGameTest, PauseButtonTakesClicksOnlyWhenAPauseMakesSense)
{
    fixture.WriteLevel(2, 1, 60, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    engine::Node* button = game.Find("**/PauseButton");
    ASSERT_NE(button, nullptr);

    StepTo(game, 3.7f);
    // The button already exists but is armed somewhere between 3.7 and 3.9 s, shortly after
    // serving begins.
    game.Tap(button);
    EXPECT_EQ(level->pauses, 0) << "before the button is armed";
    StepTo(game, 3.9f);
    // The button is armed by now, so the busy kitchen alone blocks this tap; the same tap counts
    // as soon as the kitchen is free again.
    level->Kitchen()->SetBusy(true);
    game.Tap(button);
    EXPECT_EQ(level->pauses, 0) << "while an item is held";
    level->Kitchen()->SetBusy(false);
    game.Tap(button);
    EXPECT_EQ(level->pauses, 1);
    // Ends the level directly instead of waiting for the 60 s clock; the count must stay at 1
    // although the button is armed and no item is held.
    level->GetGameStatus()->IfGameOverFunc();
    game.Tap(button);
    EXPECT_EQ(level->pauses, 1) << "after the level ended";
}

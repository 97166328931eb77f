/*
 * Checks what the customer kinds do to patience, the clock and money, and that each kind has its
 * clothes and face animations. Tests on the CustomerKind fixture write a small kitchen and level,
 * run them until the first customers sit, then serve a drink or call a skill and compare patience
 * before and after. Two tests build a fixture of their own for each case, because they need
 * several levels in one test. Patience is a whole number of seconds that starts at 33, so most
 * expected values follow from that and the time stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// Adds up to about 7.87 s. Times given to StepTo count from the start of the run, so kCountdown +
// t means t seconds after the first customers arrived.
constexpr float kCountdown = 3.5f + 3.5f + 2.0f / 3 + 0.2f;   // customers arriving at 0
constexpr int kDrink = 2;
constexpr int kWheat = 1;

// Three ocean customers arriving at once (33 s of patience); the first orders
// a drink, the others a drink and wheat so one drink leaves them waiting.
class CustomerKind : public ::testing::Test
{
protected:
    // Writes the kitchen and level files before the scene runs, then steps just past the arrivals.
    // The foods are fixed and only the kinds vary; a thirdArrival above 0 brings the third
    // customer that many seconds later.
    void Run(int firstKind, int secondKind, int thirdKind, int thirdArrival = 0)
    {
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, 300, 10, 20, 30,
                           {{kDrink, 0, 0, 0, firstKind},
                            {kDrink, kWheat, 0, 0, secondKind},
                            {kDrink, kWheat, 0, thirdArrival, thirdKind}});
        level = TestSceneGame::Run(fixture.Game(), 3, 1);
        fixture.StepTo(kCountdown + 0.1f);
        // Customers are numbered from 1 but stored from index 0, so people[0] is customer 1. A
        // third customer who comes later is not in the list, and a test has to fetch it once it
        // has arrived.
        for (int n = 1; n <= 2; ++n)
            people.push_back(LevelFixture::Customer(level, n));
        if (thirdArrival == 0)
            people.push_back(LevelFixture::Customer(level, 3));
    }
    // Serves a drink and nothing else. That completes the first customer's order, while the other
    // two go on waiting for their wheat.
    void Serve(GamePeople* customer) { DropOnCustomer(fixture.Game(), level->Kitchen(), customer, kDrink); }

    LevelFixture fixture;
    TestSceneGame* level = nullptr;
    std::vector<GamePeople*> people;
};

} // namespace

TEST_F(CustomerKind, KindFiveStopsTheClockForTenSeconds)
{
    Run(5, 0, 0);
    GameStatus* status = level->GetGameStatus();
    Serve(people[0]);
    ASSERT_FALSE(people[0]->IsWaiting());
    // Read after the drink is served, since that is when the clock stops. It has not moved 9.5 s
    // later, and by 11.5 s it is counting down again.
    const int clock = status->GetClock();
    EXPECT_TRUE(status->IsTimeStopped());
    fixture.Game().StepSeconds(9.5f);
    EXPECT_EQ(status->GetClock(), clock);
    fixture.Game().StepSeconds(2.0f);
    EXPECT_LT(status->GetClock(), clock);
}

TEST(CustomerKindSix, RestoresTheOthersOrOnlyKindElevenWhenBitten)
{
    struct Case { const char* name; bool sixBitten; bool plainRestored; bool elevenRestored; };
    const Case kCases[] = {{"not bitten", false, true, false}, {"bitten", true, false, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LevelFixture local;
        local.WriteKitchen(3, 10);
        local.WriteLevel(3, 1, 300, 10, 20, 30,
                         {{kDrink, 0, 0, 0, 6}, {kDrink, kWheat, 0, 0, 0}, {kDrink, kWheat, 0, 0, 11}});
        TestSceneGame* run = TestSceneGame::Run(local.Game(), 3, 1);
        // Six seconds of waiting bring patience below its maximum; at full patience a restored
        // customer would look the same as an untouched one.
        local.StepTo(kCountdown + 6.1f);
        GamePeople* six = LevelFixture::Customer(run, 1);
        GamePeople* plain = LevelFixture::Customer(run, 2);
        GamePeople* eleven = LevelFixture::Customer(run, 3);
        ASSERT_TRUE(six && plain && eleven);
        // Bites the plain customer by hand so that there is a mark to heal. Kind 6 takes the mark
        // away only if it was not bitten itself.
        plain->XxgBuffShowPeople();
        if (c.sixBitten)
            six->XxgBuffShowPeople();
        local.Game().StepSeconds(0.3f);
        // Taken right before the drink is served, so that the customers who are not restored can
        // be compared for equality.
        const int plainLeft = plain->GetLeftPatience();
        const int elevenLeft = eleven->GetLeftPatience();
        ASSERT_LT(elevenLeft, eleven->GetMaxPatience());

        DropOnCustomer(local.Game(), run->Kitchen(), six, kDrink);
        ASSERT_FALSE(six->IsWaiting());
        EXPECT_EQ(plain->GetLeftPatience(), c.plainRestored ? plain->GetMaxPatience() : plainLeft);
        EXPECT_EQ(eleven->GetLeftPatience(), c.elevenRestored ? eleven->GetMaxPatience() : elevenLeft);
        EXPECT_EQ(plain->HasBiteMark(), c.sixBitten) << "an unbitten kind 6 heals the bites";
        EXPECT_TRUE(eleven->HasBiteMark()) << "kind 11 keeps its own";
    }
}

TEST_F(CustomerKind, KindEightOrNineServedGivesTheOthersOfTheirKindsAFifth)
{
    Run(8, 9, 0);
    fixture.Game().StepSeconds(10.0f);
    const int nineLeft = people[1]->GetLeftPatience();
    const int plainLeft = people[2]->GetLeftPatience();
    Serve(people[0]);
    // A fifth of the maximum is added, cut to whole seconds and capped at the maximum. With 23 of
    // 33 left, 6.6 + 23 = 29.6 becomes 29. The kind 0 customer gains nothing.
    EXPECT_EQ(people[1]->GetLeftPatience(),
              std::min(int(0.2f * float(people[1]->GetMaxPatience()) + float(nineLeft)), people[1]->GetMaxPatience()));
    EXPECT_EQ(people[2]->GetLeftPatience(), plainLeft);
}

TEST_F(CustomerKind, KindElevenBitesWhenItsBarTurnsRedAndTheBitePassesOn)
{
    Run(11, 0, 0, 10);
    GamePeople* eleven = people[0];
    GamePeople* plain = people[1];
    ASSERT_TRUE(eleven->HasBiteMark());
    EXPECT_TRUE(eleven->IsBitePending());
    // A bar turns red with a third left, 11 of 33 s, which is 22 s after arrival. At 21.9 s kind
    // 11 must still hold its bite back.
    fixture.StepTo(kCountdown + 21.9f);
    GamePeople* late = LevelFixture::Customer(level, 3);
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(plain->HasBiteMark());
    EXPECT_FALSE(late->HasBiteMark());

    // Red at 22 s: one of the two is bitten, loses a quarter and bites the
    // other when its own bar turns red.
    fixture.StepTo(kCountdown + 24.0f);
    EXPECT_FALSE(eleven->IsBitePending());
    EXPECT_TRUE(plain->HasBiteMark());
    EXPECT_TRUE(late->HasBiteMark());
    // The late customer came at 10 s, so without a bite it would have 33 - 14 = 19 s left at this
    // point. Only the loss of a quarter, about 8 s, brings it below 13.
    EXPECT_LT(late->GetLeftPatience(), 21 - 8) << "a quarter of 33 s went at the bite";
}

TEST_F(CustomerKind, BiteOnACustomerWithLittleLeftEmptiesItsPatienceAndStops)
{
    Run(0, 0, 0);
    fixture.StepTo(kCountdown + 26.1f);   // 7 s left of 33
    GamePeople* victim = people[0];
    ASSERT_EQ(victim->GetLeftPatience(), 7);
    victim->XxgBuffShowPeople();
    // A quarter of 33 is more than the 7 s left, so patience stops at 0 instead of going negative.
    // With no bite pending either, the victim passes nothing on to the other two.
    EXPECT_EQ(victim->GetLeftPatience(), 0);
    EXPECT_FALSE(victim->IsBitePending());
    fixture.Game().StepSeconds(0.5f);
    EXPECT_FALSE(victim->IsWaiting()) << "nothing left: it leaves";
    for (GamePeople* other : {people[1], people[2]})
        EXPECT_FALSE(other->HasBiteMark());
}

TEST_F(CustomerKind, KindThreeLingersTwoSecondsWhenServed)
{
    Run(3, 0, 0);
    Serve(people[0]);
    ASSERT_TRUE(people[0]->IsLeaving());
    // Linger 2 s, walk out 0.5 s: the seat goes back then.
    fixture.Game().StepSeconds(2.4f);
    // True means that the seat is taken. The customer holds it for 2 + 0.5 = 2.5 s, so it is still
    // taken at 2.4 s and free at 2.6 s.
    EXPECT_TRUE(level->GetPeoplePost(people[0]->GetSeat()));
    fixture.Game().StepSeconds(0.2f);
    EXPECT_FALSE(level->GetPeoplePost(people[0]->GetSeat()));
}

TEST_F(CustomerKind, MoneyBuffRaisesEveryDishWhileOnAndReachesLaterArrivals)
{
    Run(0, 0, 0, 4);
    level->CreateSkillMoneyBuff(0);
    EXPECT_TRUE(people[0]->IsMoneyBuffOn());
    EXPECT_TRUE(people[1]->IsMoneyBuffOn());
    fixture.StepTo(kCountdown + 4.1f);
    GamePeople* late = LevelFixture::Customer(level, 3);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->IsMoneyBuffOn()) << "raised its box under the buff";

    Serve(people[1]);
    // A drink costs 10 and the buff at strength 0 adds 30 percent, which makes 13. The wheat has
    // not been served and adds nothing yet.
    EXPECT_EQ(people[1]->GetOrder()->GetOrderTotal(), 13);
    people[0]->FrozenPeople();
    fixture.Game().StepSeconds(0.3f);
    level->FreeMoneyBuff();
    for (GamePeople* customer : {people[0], people[1], late})
        EXPECT_FALSE(customer->IsMoneyBuffOn()) << "frozen ones lose it too";
    Serve(late);
    // Back to the plain 10, although this customer arrived under the buff: the price is settled
    // when the dish is served.
    EXPECT_EQ(late->GetOrder()->GetOrderTotal(), 10);
}

TEST_F(CustomerKind, PatienceSkillSkipsFrozenCustomers)
{
    Run(0, 0, 0);
    fixture.Game().StepSeconds(9.0f);
    people[2]->FrozenPeople();
    fixture.Game().StepSeconds(0.3f);
    // Read after the customer has been frozen for a moment, so the value can be compared exactly
    // once the skill has filled up the others.
    const int frozenLeft = people[2]->GetLeftPatience();
    level->SkillAllAddMoon(100);
    EXPECT_EQ(people[0]->GetLeftPatience(), people[0]->GetMaxPatience());
    EXPECT_EQ(people[1]->GetLeftPatience(), people[1]->GetMaxPatience());
    EXPECT_EQ(people[2]->GetLeftPatience(), frozenLeft);
}

TEST_F(CustomerKind, ThunderEitherTakesOrGivesPatience)
{
    Run(0, 0, 0);
    fixture.Game().StepSeconds(10.0f);
    GamePeople* customer = people[0];
    const int left = customer->GetLeftPatience();
    const int max = customer->GetMaxPatience();
    customer->ThunderPeople();
    fixture.Game().StepSeconds(0.2f);
    // The outcome may go either way, so both are worked out from the patience before the strike.
    // With 23 of 33 left, down is 23 - 9.9, cut to 13, and up is 34, capped at 33.
    const int down = std::max(int(float(left) - 0.3f * float(max)), 0);
    const int up = std::min(int(0.35f * float(max) + float(left)), max);
    const int now = customer->GetLeftPatience();
    EXPECT_TRUE(now == down || now == up) << now;
}

TEST(CustomerLook, EveryKindWearsItsClothesAndHasItsFaces)
{
    // Figure children that carry the clothes, by kind.
    constexpr int kTagA[] = {22, 27, 17, 25, 44, 5, 52, 38, 22, 22, 15, 97, 20};
    constexpr int kTagB[] = {20, 25, 19, 23, 46, 3, 54, 39, 19, 19, 16, 98, 20};
    for (int kind = 0; kind < GamePeople::kFigureKinds; ++kind) {
        SCOPED_TRACE(kind);
        LevelFixture fixture;
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink, 0, 0, 0, kind}});
        // All three equip entries get 7 before the level runs, so that the customer arrives
        // already wearing clothing 7.
        engine::SettingsStore::getInstance()->setInt(
            "Game_Save_People_" + std::to_string(kind) + "_Equip_0", 7);
        engine::SettingsStore::getInstance()->setInt(
            "Game_Save_People_" + std::to_string(kind) + "_Equip_1", 7);
        engine::SettingsStore::getInstance()->setInt(
            "Game_Save_People_" + std::to_string(kind) + "_Equip_2", 7);
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
        fixture.StepTo(kCountdown + 0.1f);
        GamePeople* customer = LevelFixture::Customer(level, 1);
        ASSERT_NE(customer, nullptr);
        ASSERT_EQ(customer->GetClothingId(), 7);
        engine::Node* outer = customer->GetFigure()->getChildByTag(kTagA[kind]);
        ASSERT_NE(outer, nullptr);
        // The clothes sit two levels down, found by the tag of the outer part and then by their
        // own. The cast gives null if that node is not a sprite, which the next check catches.
        auto* clothes = dynamic_cast<engine::Sprite*>(outer->getChildByTag(kTagB[kind]));
        ASSERT_NE(clothes, nullptr);
        ASSERT_NE(clothes->getTexture(), nullptr);
        EXPECT_NE(clothes->getTexture()->getPath().find("_f7.png"), std::string::npos);

        // Kinds below 10 get a leading zero, so kind 4 loads PeopleAct_04.csb and kind 12 loads
        // PeopleAct_12.csb.
        const std::string file = "GameAct/PeopleAct/PeopleAct_" + std::string(kind < 10 ? "0" : "") +
                                 std::to_string(kind) + ".csb";
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr);
        for (const char* face : {"zc", "bnf", "sq", "kx"})
            EXPECT_TRUE(timeline->IsAnimationInfoExists(face)) << face;
        // Besides the four faces shared by all kinds, the boom animation has to exist for kind 7
        // and be absent from the others.
        EXPECT_EQ(timeline->IsAnimationInfoExists("boom"), kind == 7);
    }
}

/*
 * Plays house kitchen levels through touches and stepped game time, then checks what the kitchen,
 * its goods and the customers report. A test sets goods records, saved settings and opened goods
 * on a HouseLevel first, and only then calls Start with the customers' orders. After that it taps
 * or drags at layout points and waits with StepUntil, whose time limit turns a stuck state into a
 * failure. The tests follow an item from pick-up to its customer, the trash, the belt or the
 * flight home, with IsMoveBusy telling whether the move is over. Desk decorations and the tutorial
 * finger are checked on the node tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/HouseLevel.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/BarbecueGoodsRedChili.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/EffectsPlayed.h"

namespace {

// More layout points the tests touch (hit boxes of HouseLevel's sizes).
const engine::Vec2 kRedChiliHome{696, 71};
// Where the plate pictures rest, for checks after a flight home; the points used for touching
// plates are separate constants.
const engine::Vec2 kPlate0Home{598, 164};
const engine::Vec2 kPlate1Home{799, 164};
// Indexed by ball number minus one: ball 2 is kBalls[1], at x 420.
const engine::Vec2 kBalls[3] = {{356, 46}, {420, 46}, {485, 46}};
const engine::Vec2 kCandle0{551, 315};

// Labels under node showing exactly this text.
int LabelsShowing(const engine::Node* node, const std::string& text)
{
    // Counts the node itself, then its whole subtree. The text must match in full, so "/3" does
    // not count a label showing "/30".
    int count = 0;
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        count += label->getString() == text ? 1 : 0;
    for (const engine::Node* child : node->getChildren())
        count += LabelsShowing(child, text);
    return count;
}

int BeltDishes(const GameLayerHouse& house)
{
    // Looks at the kitchen's direct children only. A dish still in the queue has no such node yet,
    // so a dish counts here or in GetQueueCount, not in both.
    int count = 0;
    for (const engine::Node* child : house.getChildren())
        count += child->getName() == "BeltDish" ? 1 : 0;
    return count;
}

void ExpectNear(const engine::Vec2& got, const engine::Vec2& want)
{
    // Positions reached by a move carry float rounding, so an exact comparison could fail on a
    // correct landing.
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

// A plate with a grilled piece on it: plates from the pile, a piece from the
// meat pile, cooked, then tapped onto the first plate.
void GrillOntoPlate(HouseLevel& house)
{
    // Needs the first grill place and the first plate free, since the checks look at index 0 of
    // both. A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // next check.
    house.Tap(kPlatePile);
    house.Tap(kMeatPile);
    BarbecueGoodsOven* oven = house.House()->GetOven();
    ASSERT_TRUE(house.StepUntil([oven] { return oven->GetRoastState(0) == BarbecueGoodsOven::kRipe; }, 8));
    house.Tap(kGrillPlace0);
    ASSERT_EQ(house.House()->GetPanzi()->GetPlateDish(0), 1);
}

} // namespace

// Follows one topping through pick-up, drag, flight home and a second pick-up. The flight is cut
// in two so that the middle of it can be probed.
TEST(GameLayerHouse, HeldItemFollowsTheFingerThenFliesHomeWhileBusyBlocksAPickUp)
{
    HouseLevel house;
    HouseLevel::Open({7});
    ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    ASSERT_NE(kitchen, nullptr);
    engine::Sprite* chili = kitchen->GetRedChili()->GetDragSprite();
    ASSERT_NE(chili, nullptr);
    TestDriver& game = house.Game();

    game.TouchDown(kRedChili);
    EXPECT_TRUE(kitchen->IsMoveBusy());
    EXPECT_TRUE(kitchen->GetDragFlag(GameLayerHouse::kDragRedChili));
    EXPECT_TRUE(chili->isVisible());
    game.TouchMove(kOpenFloor);
    ExpectNear(chili->getPosition(), kOpenFloor + engine::Vec2(0, 50));
    game.TouchUp(kOpenFloor);

    // distance / 2000 s from the release point, lifted 50, to the home row.
    const engine::Vec2 from = kOpenFloor + engine::Vec2(0, 50);
    // The flight time grows with the distance: 500 units take 0.25 s, which is 15 frames at 60 a
    // second. Rounding up keeps a partly used last frame in the count.
    const float seconds = std::hypot(from.x - kRedChiliHome.x, from.y - kRedChiliHome.y) / 2000;
    const int frames = int(std::ceil(seconds * 60));
    // Integer division: of 15 frames 7 are stepped here, which leaves the item in the air for the
    // checks below.
    game.Step(frames / 2);
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "busy until the item is home";
    // A second pick-up during the flight takes nothing; the candles still answer.
    game.Tap(kRedChili);
    // Candles do not wait for the move to end: the tap sets state 2 in mid-flight, and the state
    // is 0 once the later 0.3 s have passed.
    game.Tap(kCandle0);
    EXPECT_EQ(kitchen->GetCandleState(0), 2);
    EXPECT_TRUE(kitchen->IsMoveBusy());
    // Had the second tap picked the topping up, its picture would have jumped to 50 above the
    // finger.
    EXPECT_FALSE(chili->getPosition().equals(kRedChili + engine::Vec2(0, 50)));

    // The other half and one frame to spare: with 15 frames, 7 + 9 = 16 are stepped in all.
    game.Step(frames - frames / 2 + 1);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_FALSE(kitchen->GetDragFlag(GameLayerHouse::kDragRedChili));
    EXPECT_FALSE(chili->isVisible());
    ExpectNear(chili->getPosition(), kRedChiliHome);
    game.StepSeconds(0.3f);
    EXPECT_EQ(kitchen->GetCandleState(0), 0) << "the tapped candle went out";

    // Home again, the topping can be lifted anew; let go right over its home,
    // it is back on the next frame.
    game.TouchDown(kRedChili);
    EXPECT_TRUE(kitchen->GetDragFlag(GameLayerHouse::kDragRedChili));
    // The picture hangs 50 above the finger, so letting go 50 below its home puts it exactly
    // there. The flight then has no length, and it must still end and free the kitchen.
    game.TouchUp(kRedChiliHome - engine::Vec2(0, 50));
    game.Step();
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_FALSE(chili->isVisible());
}

TEST(GameLayerHouse, TrashTakesTheHeldItemForHalfItsPriceTruncated)
{
    struct Case { int price; int charge; };
    // Odd prices show the truncation: 7 / 2 charges 3 and 1 / 2 charges 0. Price 0 checks that a
    // free item is still taken.
    const Case kCases[] = {{7, 3}, {1, 0}, {0, 0}, {20, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.price);
        // A new level for each price, because the checks below count on no money earned and no
        // effect played before the throw.
        HouseLevel house;
        house.SetGoods(GameLayerHouse::kDragRedChili, HouseLevel::Record(5, 5, 2, c.price));
        HouseLevel::Open({7});
        ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
        GameLayerHouse* kitchen = house.House();
        GameStatus* status = house.Level()->GetGameStatus();
        // More than the largest charge, 10, so the full charge can be seen in what is left.
        status->UpdataGameMoney(20);
        TestDriver& game = house.Game();

        game.TouchDown(kRedChili);
        game.TouchMove(kTrash);
        // The lid answers to the held item hovering over the trash, before it is let go.
        EXPECT_TRUE(kitchen->IsTrashLidOpen());
        game.TouchUp(kTrash);

        EXPECT_EQ(status->GetEarnedMoney(), 20 - c.charge);
        EXPECT_EQ(EffectsPlayed(25), 1);
        EXPECT_FALSE(kitchen->IsTrashLidOpen());
        EXPECT_FALSE(kitchen->IsMoveBusy()) << "a trashed item does not fly back";
        EXPECT_FALSE(kitchen->GetRedChili()->GetDragSprite()->isVisible());
        // The charge shows even when it is nothing.
        EXPECT_EQ(LabelsShowing(kitchen->GetBg2(), "/" + std::to_string(c.charge)), 1);
    }
}

TEST(GameLayerHouse, DuringATutorialTheTrashTakesNothingAndTheItemFliesBack)
{
    HouseLevel house;
    // Worth 7: outside a tutorial the trash would charge 3.
    house.SetGoods(4, HouseLevel::Record(5, 5, 2, 7));
    HouseLevel::Open({0, 1, 4});
    ASSERT_NE(house.Start(1, {{1, 0, 0, 0, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    ASSERT_EQ(kitchen->GetTeachId(), 1);
    GameStatus* status = house.Level()->GetGameStatus();
    status->UpdataGameMoney(20);
    TestDriver& game = house.Game();

    // The first script steps: a tap, the plate pile, the grill pile, the ripe piece.
    ASSERT_TRUE(house.StepUntil([kitchen] { return kitchen->GetTeachStep() == 1; }, 4));
    // The first step asks only for a touch, so a point away from the stations turns it. The plate
    // pile, the meat pile and the ripe piece then lead from step 2 to step 5.
    house.Tap(engine::Vec2(1000, 650));
    ASSERT_EQ(kitchen->GetTeachStep(), 2);
    GrillOntoPlate(house);
    ASSERT_EQ(kitchen->GetTeachStep(), 5) << "the plate is the taught item now";

    game.TouchDown(kPlate0);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerHouse::kDragPlate));
    game.TouchMove(kTrash);
    // The trash refuses the plate already while it hovers, not only when it is dropped.
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    game.TouchUp(kTrash);

    EXPECT_EQ(status->GetEarnedMoney(), 20);
    EXPECT_EQ(EffectsPlayed(25), 0);
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "the plate flies back";
    ASSERT_TRUE(house.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 1));
    BarbecueGoodsPanzi* plates = kitchen->GetPanzi();
    EXPECT_TRUE(plates->IsPlateInUse(0));
    EXPECT_EQ(plates->GetPlateDish(0), 1);
    ExpectNear(plates->GetPlateSprite(0)->getPosition(), kPlate0Home);
    // The drawing order has to come back with the position, or the plate would lie wrongly among
    // its neighbours after a refused throw.
    EXPECT_EQ(plates->GetPlateSprite(0)->getLocalZOrder(), 15);
}

TEST(GameLayerHouse, BeltCarriesAPlateToTheCustomerWhoOrderedItNotByHand)
{
    HouseLevel house;
    // Level 2 is open: the numbered balls are out.
    engine::SettingsStore::getInstance()->setInt("Game_Scene_1_Level", 2);
    HouseLevel::Open({0, 1, 4, GameLayerHouse::kGoodsBelt});
    ASSERT_NE(house.Start(6, {{1, 0, 0, 0, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    ASSERT_TRUE(house.StepUntil([&house] { return house.Waiting(1) != nullptr; }, 5));
    GamePeople* customer = house.Waiting(1);
    GrillOntoPlate(house);

    // Dropped on the customer, a plate is not taken: it flies back.
    house.Drag(kPlate0, TestDriver::WorldCenter(customer->GetBody()) - engine::Vec2(0, 50));
    ASSERT_TRUE(house.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_TRUE(customer->IsWaiting());
    EXPECT_EQ(kitchen->GetPanzi()->GetPlateDish(0), 1);
    EXPECT_EQ(kitchen->GetPanzi()->GetHeldPlate(), -1) << "home again, the plate is no longer held";

    // A plate without a dish is refused by the magic circle.
    house.Drag(kPlate1, kMagicCircle - engine::Vec2(0, 50));
    EXPECT_EQ(kitchen->GetQueueCount(), 0);
    ASSERT_TRUE(house.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_TRUE(kitchen->GetPanzi()->IsPlateInUse(1));
    ExpectNear(kitchen->GetPanzi()->GetPlateSprite(1)->getPosition(), kPlate1Home);

    // The ball of the customer's seat goes onto the plate.
    const int seat = customer->GetSeat();
    // Seat 0 has no ball, and seat - 1 would then index before the array.
    ASSERT_GE(seat, 1) << "ball numbers are seats 1 to 3";
    house.Drag(kBalls[seat - 1], kPlate0 - engine::Vec2(0, 50));
    EXPECT_FALSE(kitchen->IsBallHeld());
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_EQ(kitchen->GetPanzi()->GetPlateBall(0), seat);

    // Dropped on the magic circle, it joins the belt's queue.
    house.Drag(kPlate0, kMagicCircle - engine::Vec2(0, 50));
    EXPECT_FALSE(kitchen->GetPanzi()->IsPlateInUse(0));
    // A plate the circle has taken does not fly home, so the kitchen is free at once.
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_EQ(kitchen->GetQueueCount(), 1);
    EXPECT_EQ(kitchen->GetQueue()[0].ball, seat);

    // The release comes on a timer, so the dish waits in the queue for a while before it shows on
    // the belt.
    ASSERT_TRUE(house.StepUntil([kitchen] { return BeltDishes(*kitchen) == 1; }, 2)) << "released onto the belt";
    EXPECT_EQ(kitchen->GetQueueCount(), 0);
    ASSERT_TRUE(house.StepUntil([customer] { return !customer->IsWaiting(); }, 12));
    EXPECT_EQ(customer->GetFace(), GamePeople::kFaceHappy);
    EXPECT_EQ(BeltDishes(*kitchen), 0) << "the dish went to the customer";
}

// Dishes are put on the circle by calling TouchConveyor directly, with no plate or grill involved.
// A last argument of -1 means no ball; otherwise it is the seat the dish is meant for.
TEST(GameLayerHouse, BeltDishGoesToOneTakerAndABallSendsItToItsSeat)
{
    HouseLevel house;
    ASSERT_NE(house.Start(6, {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    SceneGame* level = house.Level();
    auto waiting = [level] {
        int n = 0;
        // An empty place gives null and counts as nobody.
        for (int i = 0; i < SceneGame::kMaxSeats; ++i)
            n += level->GetPeople(i) && level->GetPeople(i)->IsWaiting() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(house.StepUntil([&waiting] { return waiting() == 3; }, 6));
    // The index of GetPeople is not the seat number, so the customers are first filed by seat and
    // then packed in that order. With seats 1, 2 and 3 taken, seated[0] is the customer in seat 1,
    // the first the belt reaches.
    GamePeople* bySeat[SceneGame::kMaxSeats] = {};
    for (int i = 0; i < SceneGame::kMaxSeats; ++i)
        if (GamePeople* people = level->GetPeople(i); people && people->IsWaiting())
            bySeat[people->GetSeat()] = people;
    GamePeople* seated[3] = {};
    int n = 0;
    for (GamePeople* people : bySeat)
        if (people)
            seated[n++] = people;
    ASSERT_EQ(n, 3);

    // Without a ball the first seat the dish reaches takes it, and only that one.
    ASSERT_TRUE(kitchen->TouchConveyor(kMagicCircle, true, 1, -1));
    ASSERT_TRUE(house.StepUntil([&] { return !seated[0]->IsWaiting(); }, 12));
    // As long again as the dish was allowed to travel: one that was not used up would reach the
    // others in this time.
    house.Game().StepSeconds(12);
    EXPECT_TRUE(seated[1]->IsWaiting());
    EXPECT_TRUE(seated[2]->IsWaiting());

    // A ball passes every other seat, the nearer one included.
    ASSERT_TRUE(kitchen->TouchConveyor(kMagicCircle, true, 1, seated[2]->GetSeat()));
    ASSERT_TRUE(house.StepUntil([&] { return !seated[2]->IsWaiting(); }, 12));
    EXPECT_TRUE(seated[1]->IsWaiting());
    EXPECT_EQ(BeltDishes(*kitchen), 0);
}

TEST(GameLayerHouse, FullQueueStillTakesThePlateButLosesTheDish)
{
    HouseLevel house;
    ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    // One dish more than the queue holds. The last call must return true as well, since that
    // answer is what tells the caller its plate was taken.
    for (int i = 0; i < GameLayerHouse::kQueueSize + 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(kitchen->TouchConveyor(kMagicCircle, true, 1 + i % 12, -1));
    }
    EXPECT_EQ(kitchen->GetQueueCount(), GameLayerHouse::kQueueSize);
    // The remainder is worked out first: 1 + 9 = 10, the dish of the tenth call. The eleventh call
    // brought dish 11, which is not in the queue.
    EXPECT_EQ(kitchen->GetQueue().back().dishId, 1 + 9 % 12);
    // Off the circle, or only hovering, nothing is taken.
    EXPECT_FALSE(kitchen->TouchConveyor(kOpenFloor, true, 1, -1));
    EXPECT_FALSE(kitchen->TouchConveyor(kMagicCircle, false, 1, -1));
}

TEST(GameLayerHouse, BeltTimeBelowTwoRunsAtASaneSpeed)
{
    struct Case { int makeTime; int beltTime; float interval; };
    // Make times 0, 1 and -4 fall back to 12, and 2 is the smallest one kept. The expected
    // intervals grow by 0.1 s for each step above 2: time 2 gives 0.5, 10 gives 1.3 and 12 gives
    // 1.5.
    const Case kCases[] = {{0, 12, 1.5f}, {1, 12, 1.5f}, {-4, 12, 1.5f}, {2, 2, 0.5f}, {10, 10, 1.3f}, {12, 12, 1.5f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.makeTime);
        HouseLevel house;
        house.SetGoods(GameLayerHouse::kGoodsBelt, HouseLevel::Record(c.makeTime, 0, 0, 0));
        HouseLevel::Open({GameLayerHouse::kGoodsBelt});
        ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
        GameLayerHouse* kitchen = house.House();
        EXPECT_EQ(kitchen->GetBeltTime(), c.beltTime);
        EXPECT_FLOAT_EQ(kitchen->GetReleaseInterval(), c.interval);
        // A dish set on the belt moves along it at a finite speed.
        kitchen->TouchConveyor(kMagicCircle, true, 1, -1);
        ASSERT_TRUE(house.StepUntil([kitchen] { return BeltDishes(*kitchen) == 1; }, 2));
        // Short enough that even the fastest belt here, with time 2, still has the dish on it.
        house.Game().StepSeconds(0.6f);
        engine::Node* dish = kitchen->getChildByName("BeltDish");
        ASSERT_NE(dish, nullptr);
        // A speed divided by a zero time would make the position infinite or not a number.
        EXPECT_TRUE(std::isfinite(dish->getPositionX()));
        EXPECT_GT(dish->getPositionX(), 640 - 620);
    }
}

TEST(GameLayerHouse, AnItemIsUsedUpOnceHoweverOftenItIsReportedTaken)
{
    HouseLevel house;
    engine::SettingsStore::getInstance()->setInt("Game_Scene_1_Level", 6);
    HouseLevel::Open({0});
    ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    BarbecueGoodsCandies* jar = kitchen->GetCandies();
    ASSERT_NE(jar, nullptr);
    house.Tap(kPlatePile);
    ASSERT_TRUE(kitchen->GetPanzi()->IsPlateInUse(0));

    // Nothing held: a taker's report deletes nothing.
    kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    EXPECT_TRUE(kitchen->GetPanzi()->IsPlateInUse(0));
    EXPECT_EQ(jar->GetStock(), 10);

    house.Game().TouchDown(engine::Vec2(1190, 92));
    ASSERT_TRUE(kitchen->IsCandyHeld());
    kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    // The first report ends the hold, so this repeat finds nothing to use up and the stock drops
    // from 10 to 9, not to 8.
    kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    EXPECT_EQ(jar->GetStock(), 9);
    // The default is 10, so a stock that was never saved would read as 10 and fail here.
    EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("Game_Candies_Scene_1_Num", 10), 9);
    EXPECT_FALSE(kitchen->IsCandyHeld());
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_TRUE(kitchen->GetPanzi()->IsPlateInUse(0));
    // The finger is still down after the candy is gone; lifting it must not take another one.
    house.Game().TouchUp(kOpenFloor);
    EXPECT_EQ(jar->GetStock(), 9);
}

TEST(GameLayerHouse, DecorationsShowTheirPlacedPictureOrTheStandIn)
{
    struct Case { int slot3; int slot4; int stump; int id3; int id4; };
    // The stump depends on slot 4 alone: it stands when that is 0, even with slot 3 at 2, and goes
    // when slot 4 is filled. Levels 1, 2 and 3 show the same single picture for their slot.
    const Case kCases[] = {{0, 0, 1, 0, 0}, {2, 0, 1, 1, 0}, {0, 1, 0, 0, 1}, {3, 3, 0, 1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.slot3 << " " << c.slot4);
        HouseLevel house;
        engine::SettingsStore* store = engine::SettingsStore::getInstance();
        store->setInt("Game_Big1_Decotate_ID_3_Level", c.slot3);
        store->setInt("Game_Big1_Decotate_ID_4_Level", c.slot4);
        ASSERT_NE(house.Start(6, {{1, 0, 0, 60, 0}}), nullptr);
        engine::Node* desk = house.House()->getChildByName("Desktop_Set");
        ASSERT_NE(desk, nullptr);
        // Counts the children by name, since finding one by name would not reveal a picture added
        // twice.
        auto named = [desk](const std::string& name) {
            int n = 0;
            for (const engine::Node* child : desk->getChildren())
                n += child->getName() == name ? 1 : 0;
            return n;
        };
        EXPECT_EQ(named("w_shugen_saozhu.png"), c.stump);
        EXPECT_EQ(named("id_3.png"), c.id3);
        EXPECT_EQ(named("id_4.png"), c.id4);
    }
}

TEST(GameLayerHouseFinger, AFingerPointsAtOnePlaceAtATime)
{
    HouseLevel house;
    ASSERT_NE(house.Start(4, {{1, 0, 0, 100, 0}}), nullptr);
    GameLayerHouse* kitchen = house.House();
    kitchen->AddOrRemoveFinger(true, engine::Vec2(578, 59));
    engine::Node* finger = kitchen->GetFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getParent(), kitchen->GetBg2());
    EXPECT_EQ(finger->getPosition(), engine::Vec2(578, 59));
    EXPECT_FALSE(finger->getChildren().empty()) << "the finger picture taps there";

    kitchen->AddOrRemoveFinger(true, engine::Vec2(122, 290));
    EXPECT_EQ(TestDriver::Find(kitchen->GetBg2(), "Finger") , kitchen->GetFinger());
    // Find gives back a single node, so only a count can show that the first finger was removed
    // when the second was set.
    int fingers = 0;
    for (engine::Node* child : kitchen->GetBg2()->getChildren())
        fingers += child->getName() == "Finger" ? 1 : 0;
    EXPECT_EQ(fingers, 1);
    EXPECT_EQ(kitchen->GetFinger()->getPosition(), engine::Vec2(122, 290));

    kitchen->AddOrRemoveFinger(false);
    // Both the kitchen's pointer and the node in the tree must be gone; a pointer kept after the
    // removal would dangle.
    EXPECT_EQ(kitchen->GetFinger(), nullptr);
    EXPECT_EQ(TestDriver::Find(kitchen->GetBg2(), "Finger"), nullptr);
}

/*
 * Checks how a shelf of charges fills over time, gives one up to a touch and takes it back or
 * replaces it. A small harness puts the stock into a running scene and steps frames to moments
 * counted from the stock's making, so refill times can be tested just before and just after they
 * fall due. A touch makes a charge held; Delete then uses it up and starts a refill, while
 * ChangeBreak returns it to its slot.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// A shelf of the package's pictures on a plain node at the scene's origin,
// so its layout points are world points.
const ChargeLook kLook = {
    "GameScene3/GoodsTouch/tp_panzi.png", {600, 75}, "GameAct/Communal/TrashAct.csb",
    "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png", {20, 20},
    {engine::Vec2(560, 66), engine::Vec2(602, 65), engine::Vec2(648, 67), engine::Vec2(582, 80),
     engine::Vec2(630, 80)},
    {-23.69f, -14.64f, -24.27f, -12.35f, -14.64f}, 1.0f, 1.1f,
};
// The same point as the shelf picture's position in kLook; the other point lies 225 above it and
// misses the shelf.
const engine::Vec2 kOnShelf(600, 75);
const engine::Vec2 kBesideShelf(600, 300);

// Holds one stock at a time: StepTo measures from the latest Make, so a second stock would move
// the zero point of the first.
class Shelf
{
public:
    Shelf()
    {
        m_game.RunScene(engine::Scene::create());
        m_parent = engine::Node::create();
        m_game.Scene()->addChild(m_parent);
    }

    // With the default firstWait of -1 the first charge takes the usual refill time; a positive
    // value replaces that first wait.
    KitchenChargeStock* Make(int num, int refillSeconds, float firstWait = -1.0f)
    {
        KitchenChargeStock* stock = KitchenChargeStock::create(kLook, m_parent, num, refillSeconds, firstWait);
        m_parent->addChild(stock);
        m_built = m_game.Frame();
        return stock;
    }

    // Steps until this many seconds after the stock was made.
    void StepTo(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame. Counting from the making, not from the last
        // call, keeps rounding errors from adding up over several calls. A moment already reached
        // steps nothing.
        const auto frame = m_built + (unsigned long long)(seconds / TestDriver::kFrame + 0.5f);
        if (frame > m_game.Frame())
            m_game.Step(int(frame - m_game.Frame()));
    }

private:
    // Declared before the driver, so it is set up first and outlives the driver and its scene.
    PackageRoot m_root;
    TestDriver m_game;
    engine::Node* m_parent = nullptr;   // child of the running scene
    unsigned long long m_built = 0;
};

} // namespace

TEST(KitchenChargeStock, ChargesComeOneRefillApartUntilTheShelfIsFull)
{
    Shelf shelf;
    KitchenChargeStock* stock = shelf.Make(3, 4);
    struct Due { float seconds; int present; bool waiting; };
    // Three charges at 4 seconds apart fall due at 4, 8 and 12. Samples sit 0.1 to either side of
    // the first, and the one at 30 shows that a full shelf stops refilling.
    const Due kDue[] = {{0.0f, 0, true}, {3.9f, 0, true}, {4.1f, 1, true}, {8.1f, 2, true},
                        {12.1f, 3, false}, {30.0f, 3, false}};
    for (const Due& d : kDue) {
        SCOPED_TRACE(d.seconds);
        shelf.StepTo(d.seconds);
        EXPECT_EQ(stock->PresentCount(), d.present);
        EXPECT_EQ(stock->IsRefillRunning(), d.waiting);
    }
    // Each charge at its own point, above the shelf, in its own z.
    for (int slot = 0; slot < 3; ++slot) {
        engine::Sprite* charge = stock->GetChargeSprite(slot);
        ASSERT_NE(charge, nullptr);
        EXPECT_TRUE(charge->getPosition().equals(kLook.points[size_t(slot)]));
        EXPECT_FLOAT_EQ(charge->getRotation(), kLook.rotations[size_t(slot)]);
        // Slots 0, 1 and 2 get z 15, 16 and 17, so a higher slot is drawn over a lower one.
        EXPECT_EQ(charge->getLocalZOrder(), 15 + slot);
        EXPECT_EQ(charge->getOpacity(), 255) << "faded in";
    }
}

TEST(KitchenChargeStock, HighestChargeGoesFirstAndAUsedOneComesBackInItsSlot)
{
    Shelf shelf;
    KitchenChargeStock* stock = shelf.Make(3, 4);
    shelf.StepTo(20);
    ASSERT_EQ(stock->PresentCount(), 3);

    EXPECT_FALSE(stock->TouchMove(kBesideShelf));
    ASSERT_TRUE(stock->TouchMove(kOnShelf));
    // Slots 0 to 2 are full, and the touch takes the highest, 2.
    EXPECT_EQ(stock->GetHeld(), 2);
    EXPECT_TRUE(stock->IsPresent(2)) << "a held charge keeps its slot";
    EXPECT_FALSE(stock->GetChargeSprite(2)->isVisible());
    EXPECT_TRUE(stock->GetActNode()->isVisible());
    EXPECT_FLOAT_EQ(stock->GetActNode()->getScale(), 1.1f);
    // Because the held charge still counts as present, the shelf is full and no refill starts
    // until it is used.
    EXPECT_FALSE(stock->IsRefillRunning());
    EXPECT_TRUE(stock->HomeOf(2).equals(kLook.points[2]));

    stock->Delete();
    EXPECT_EQ(stock->GetHeld(), -1);
    EXPECT_FALSE(stock->IsPresent(2));
    EXPECT_EQ(stock->GetChargeSprite(2), nullptr);
    EXPECT_FALSE(stock->GetActNode()->isVisible());
    EXPECT_TRUE(stock->IsRefillRunning());
    // No frame passes between the 20-second mark and Delete, so the refill is due at 20 + 4 = 24.
    shelf.StepTo(23.9f);
    EXPECT_FALSE(stock->IsPresent(2));
    shelf.StepTo(24.1f);
    EXPECT_TRUE(stock->IsPresent(2)) << "the first empty slot refills, 4 s after the use";

    // Taken and put back: shown again, nothing refills.
    ASSERT_TRUE(stock->TouchMove(kOnShelf));
    ASSERT_EQ(stock->GetHeld(), 2);
    stock->ChangeBreak();
    // Gives the return a second to finish before position, opacity and scale are read.
    shelf.StepTo(25);
    EXPECT_EQ(stock->GetHeld(), -1);
    EXPECT_TRUE(stock->GetChargeSprite(2)->isVisible());
    EXPECT_EQ(stock->GetChargeSprite(2)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(stock->GetChargeSprite(2)->getScale(), 1.0f);
    EXPECT_FALSE(stock->GetActNode()->isVisible());
    EXPECT_FALSE(stock->IsRefillRunning());
}

TEST(KitchenChargeStock, QuickFirstChargeThenTheUsualWait)
{
    Shelf shelf;
    // The first charge is due at 1 second and the next a full refill later, at 1 + 6 = 7.
    KitchenChargeStock* stock = shelf.Make(2, 6, 1.0f);
    shelf.StepTo(0.9f);
    EXPECT_EQ(stock->PresentCount(), 0);
    shelf.StepTo(1.1f);
    EXPECT_EQ(stock->PresentCount(), 1);
    shelf.StepTo(6.9f);
    EXPECT_EQ(stock->PresentCount(), 1);
    shelf.StepTo(7.1f);
    EXPECT_EQ(stock->PresentCount(), 2);
}

TEST(KitchenChargeStock, SlotsAreKeptToTheShelfAndAnEmptyOneTakesNoTouch)
{
    struct Case { int num; int slots; };
    // kLook has five points, so 9 is cut to 5; a negative number gives no slots, just as 0 does.
    const Case kCases[] = {{9, 5}, {5, 5}, {0, 0}, {-2, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        Shelf shelf;
        KitchenChargeStock* stock = shelf.Make(c.num, 1);
        EXPECT_EQ(stock->GetNum(), c.slots);
        EXPECT_FALSE(stock->TouchMove(kOnShelf)) << "nothing has come yet";
        // At one second per refill even five charges are in place by 5 seconds, so 10 leaves room
        // to spare.
        shelf.StepTo(10);
        EXPECT_EQ(stock->PresentCount(), c.slots);
        EXPECT_EQ(stock->IsRefillRunning(), false);
        // This touch also picks a charge up when there is one, which is why the calls with nothing
        // held are limited to the empty shelves.
        EXPECT_EQ(stock->TouchMove(kOnShelf), c.slots > 0);
        // Nothing held: a use or a return changes nothing.
        if (c.slots == 0) {
            stock->Delete();
            stock->ChangeBreak();
            EXPECT_EQ(stock->PresentCount(), 0);
        }
    }
}

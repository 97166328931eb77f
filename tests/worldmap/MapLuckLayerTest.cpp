// The lucky box over the real home map: a set dealt in slot order whatever
// the tap order, what a box and a new set cost, a set kept across visits,
// and stored sets a damaged save leaves behind.

#include "worldmap/MapLuckLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneInspector.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Looks the instance up on each call and keeps no reference, so it still points at the right store
// if the instance is replaced between tests.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Holds either a balance or a change in one: Saved gives the first, the paid column of the damaged
// sets the second. Rows fill it by position, so the order coins, diamonds, cloth must stay.
struct Purse { int coins; int diamonds; int cloth; };

// Reads the saved values and not the status bar's labels. A key that was not written counts as 0,
// as cloth does after SetUp.
Purse Saved()
{
    return {Store().getInt(HomeStatusBar::kCoinKey, 0), Store().getInt(HomeStatusBar::kDiamondKey, 0),
            Store().getInt(HomeStatusBar::kClothKey, 0)};
}

// A stored set: (kind, amount) per slot and how many are opened (the first ones).
void StoreSet(const std::vector<std::pair<int, int>>& prizes, int opened, int count)
{
    // Every slot is indexed without a check, so prizes must hold at least kBoxCount pairs.
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i) {
        Store().setInt(engine::StringFormat(MapLuckLayer::kKindKey, i), prizes[size_t(i)].first);
        Store().setInt(engine::StringFormat(MapLuckLayer::kAmountKey, i), prizes[size_t(i)].second);
        Store().setBool(engine::StringFormat(MapLuckLayer::kOpenedKey, i), i < opened);
    }
    // The count is stored as given and not worked out from opened, so a test can store the two at
    // odds, such as three opened boxes with a count of 1.
    Store().setInt(MapLuckLayer::kOpenCountKey, count);
}

// Kind 0 pays diamonds, 1 coins and 2 cloth; kind 3 holds 0 and pays nothing. The totals are 7
// diamonds, 3499 coins and 23 cloth, inside the ranges the first test demands of a drawn set.
// Tests quote single slots (slot 2 is 6 cloth, slot 3 is 7 diamonds, slot 8 is 5 cloth), so a
// change here changes their numbers.
const std::vector<std::pair<int, int>> kSet = {{1, 1500}, {3, 0}, {2, 6}, {0, 7}, {2, 5},
                                               {3, 0},    {2, 7}, {1, 1999}, {2, 5}};

// Each test either lets the layer draw its own set or stores one with StoreSet before Open, since
// the layer takes up the stored set when it opens. The helpers then move it from state to state by
// taps and game time alone.
class LuckyBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Level 20 is the lowest at which the home map has a lucky-box button; at 19 Open would
        // have nothing to tap.
        HomeFixture::OpenLevels(1, 20);
        // A fixed seed draws the same set on each run, so a failure can be repeated.
        engine::Services::srand(26);
        // Nine boxes at 3000 cost 27000, so the purse cannot run short halfway through a full set.
        Store().setInt(HomeStatusBar::kCoinKey, 100000);
        Store().setInt(HomeStatusBar::kDiamondKey, 20);
    }

    // Through the home map's lucky-box button.
    MapLuckLayer* Open()
    {
        // Entry kind 3 opens no pop-up of its own, which leaves kZPopup free for the lucky box.
        SceneSelectLevel* home = m_home.Enter(1, 3);
        m_home.Game().Tap(home->GetLuckyBoxButton());
        m_home.Game().Step();
        return HomeFixture::ChildAt<MapLuckLayer>(home, SceneSelectLevel::kZPopup);
    }
    TestDriver& Game() { return m_home.Game(); }
    void TapBackground() { Game().Tap(engine::Vec2(640, 40)); }
    // From a new set's panel to the boxes, ready for a tap.
    void PastTheBeginPanel(MapLuckLayer* layer)
    {
        // A failed ASSERT in a helper returns from the helper only; the test that called it
        // carries on.
        ASSERT_TRUE(Game().StepUntil([&] { return layer->GetLuckState() == MapLuckLayer::kStateBeginWaiting; }, 2));
        TapBackground();
        // GetBoxView stays null while the panel is up, so a view shows that the tap was taken. The
        // second after it gives the boxes time to become ready.
        ASSERT_TRUE(Game().StepUntil([&] { return layer->GetBoxView() != nullptr; }, 2));
        Game().StepSeconds(1.0f);
    }
    // One box opened and its prize left; the boxes are ready again (or a new set's panel shows).
    void OpenBox(MapLuckLayer* layer, int slot)
    {
        // The price is paid and the prize saved by the time kStatePrizeShown is reached; the tap
        // on the background only dismisses the prize. The slot must be an unopened one and the
        // purse must hold 3000 coins, or the wait runs out after 4 seconds.
        Game().Tap(layer->GetBoxButton(slot));
        ASSERT_TRUE(Game().StepUntil([&] { return layer->GetLuckState() == MapLuckLayer::kStatePrizeShown; }, 4));
        TapBackground();
        Game().StepSeconds(1.0f);
    }
    // GetBoxNode's result is used unchecked, so this is for use while the boxes are up. A child
    // that is no sprite gives "(none)", which fails the comparison with a readable text.
    static std::string BoxPicture(MapLuckLayer* layer, int slot)
    {
        auto* box = dynamic_cast<engine::Sprite*>(layer->GetBoxNode(slot)->getChildByName("Box"));
        return box ? box->getResourceName() : "(none)";
    }
    static bool PriceShown(MapLuckLayer* layer, int slot)
    {
        // A price that is missing and one that is merely hidden both count as not shown.
        engine::Node* price = layer->GetBoxNode(slot)->getChildByName("Price");
        return price && price->isVisible();
    }

    HomeFixture m_home;
};

} // namespace

// The prizes are noted in slot order before the first tap, and the k-th opening must then pay
// set[k] whichever box was tapped. With k = 0 the tap goes to slot 7 but the prize is slot 0's.
TEST_F(LuckyBoxTest, AFullSetPaysItsNinePrizesInSlotOrderWhateverTheTapOrder)
{
    MapLuckLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetBeginPanel(), nullptr) << "no set stored: a new one with its panel";
    std::vector<MapLuckLayer::Slot> set;
    int diamonds = 0, coins = 0, fragments = 0;
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i) {
        set.push_back(layer->GetSlot(i));
        // No valid kind or amount is -1, so a key the layer failed to write cannot pass as equal.
        EXPECT_EQ(Store().getInt(engine::StringFormat(MapLuckLayer::kKindKey, i), -1), set.back().kind);
        EXPECT_EQ(Store().getInt(engine::StringFormat(MapLuckLayer::kAmountKey, i), -1), set.back().amount);
        (set.back().kind == 0 ? diamonds : set.back().kind == 1 ? coins : fragments) += set.back().amount;
    }
    // Kinds other than 0 and 1 were all added to fragments, so a slot of kind 3 has to hold 0 for
    // this total to agree with the panel's.
    EXPECT_GE(diamonds, 5);
    EXPECT_LE(diamonds, 10);
    EXPECT_GE(coins, 2000);
    EXPECT_LE(coins, 3998);
    EXPECT_GE(fragments, 20);
    EXPECT_LE(fragments, 28);
    // Finds a label by the tags on its path below the panel; a wrong path gives "(none)" and not a
    // crash.
    auto panelTotal = [&](const char* path) {
        auto* label = dynamic_cast<engine::Label*>(engine::SceneInspector::Find(layer->GetBeginPanel(), path));
        return label ? label->getString() : "(none)";
    };
    EXPECT_EQ(panelTotal("#35/#110"), std::to_string(diamonds));
    EXPECT_EQ(panelTotal("#43/#111"), std::to_string(coins));
    EXPECT_EQ(panelTotal("#39/#112"), std::to_string(fragments));
    PastTheBeginPanel(layer);

    // Each slot comes once, and all but the sixth tap (slot 5 at k = 5) differ from the slot whose
    // prize is due, so paying by tapped slot would show.
    const int order[] = {7, 0, 3, 8, 1, 5, 2, 6, 4};
    for (int k = 0; k < MapLuckLayer::kBoxCount; ++k) {
        SCOPED_TRACE(k);
        // Taken anew in each round, so each opening is judged by its own change and an error does
        // not spread to the next.
        const Purse before = Saved();
        OpenBox(layer, order[k]);
        const Purse after = Saved();
        const MapLuckLayer::Slot& prize = set[size_t(k)];
        // Price and prize fall into the same change: a prize of 1500 coins leaves -1500, a prize
        // of another kind the full -3000.
        EXPECT_EQ(after.coins - before.coins, -3000 + (prize.kind == 1 ? prize.amount : 0));
        EXPECT_EQ(after.diamonds - before.diamonds, prize.kind == 0 ? prize.amount : 0);
        EXPECT_EQ(after.cloth - before.cloth, prize.kind == 2 ? prize.amount : 0);
        // One round is enough to show that the tapped box, slot 7, is the one drawn empty and
        // without a price, and not slot 0 whose prize was paid. After the ninth round a new set's
        // panel is up.
        if (k == 0) {
            ASSERT_NE(layer->GetBoxView(), nullptr);
            for (int slot = 0; slot < MapLuckLayer::kBoxCount; ++slot) {
                const bool opened = slot == order[0];
                EXPECT_EQ(BoxPicture(layer, slot), opened ? "LuckyBox/box_button_null.png" : "LuckyBox/box_button.png");
                EXPECT_EQ(PriceShown(layer, slot), !opened);
            }
        }
    }
    // By now the layer holds the next set, already stored; the local set still holds the old
    // prizes and is no use here.
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i)
        EXPECT_EQ(Store().getInt(engine::StringFormat(MapLuckLayer::kKindKey, i), -1), layer->GetSlot(i).kind);
    EXPECT_NE(layer->GetBeginPanel(), nullptr) << "the tap after the ninth prize shows a new set";
    EXPECT_EQ(Store().getInt(MapLuckLayer::kOpenCountKey, -1), 0);
}

TEST_F(LuckyBoxTest, AfterTheNinthPrizeTheSetIsGoneEvenIfTheGameStopsBeforeTheTap)
{
    StoreSet(kSet, 8, 8);
    MapLuckLayer* layer = Open();
    ASSERT_EQ(layer->GetBeginPanel(), nullptr);
    Game().StepSeconds(1.0f);
    Game().Tap(layer->GetBoxButton(8));
    // The test stops at the shown prize and leaves out the dismissing tap, as OpenBox would not.
    ASSERT_TRUE(Game().StepUntil([&] { return layer->GetLuckState() == MapLuckLayer::kStatePrizeShown; }, 4));
    EXPECT_EQ(Saved().cloth, 5) << "slot 8's prize";
    // The default of -1 tells a kind cleared to 0 from a key that is missing.
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i)
        EXPECT_EQ(Store().getInt(engine::StringFormat(MapLuckLayer::kKindKey, i), -1), 0);
    EXPECT_NE(Open()->GetBeginPanel(), nullptr) << "the next visit draws a new set";
}

// Coins and diamonds each start one short of the price, 2999 of 3000 and 2 of 3, so the exact
// limit is tested.
TEST_F(LuckyBoxTest, ABoxNeedsThreeThousandCoinsAndANewSetThreeDiamonds)
{
    StoreSet(kSet, 2, 2);
    Store().setInt(HomeStatusBar::kCoinKey, 2999);
    Store().setInt(HomeStatusBar::kDiamondKey, 2);
    MapLuckLayer* layer = Open();
    Game().StepSeconds(1.0f);
    // Each refused tap plays sound 6 once, hence two more after the box and the reset button.
    const int sounds = EffectsPlayed(6);
    Game().Tap(layer->GetBoxButton(5));
    Game().Tap(layer->GetResetButton());
    // Longer than the second a paid reset takes, so a payment that came late would still be seen.
    Game().StepSeconds(2.0f);
    EXPECT_EQ(EffectsPlayed(6), sounds + 2);
    EXPECT_EQ(layer->GetLuckState(), MapLuckLayer::kStateBoxes);
    EXPECT_NE(layer->GetBoxView(), nullptr);
    EXPECT_EQ(Saved().coins, 2999);
    EXPECT_EQ(Saved().diamonds, 2);
    EXPECT_FALSE(Store().getBool(engine::StringFormat(MapLuckLayer::kOpenedKey, 5), true));

    // Written straight to the store while the layer is open; the second tap has to go by this
    // balance and not by one read earlier.
    Store().setInt(HomeStatusBar::kDiamondKey, 10);
    Game().Tap(layer->GetResetButton());
    EXPECT_EQ(Saved().diamonds, 10) << "paid a second later";
    Game().StepSeconds(1.05f);
    EXPECT_EQ(Saved().diamonds, 7);
    EXPECT_NE(layer->GetBeginPanel(), nullptr);
    EXPECT_EQ(layer->GetOpenCount(), 0);
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i)
        EXPECT_FALSE(layer->GetSlot(i).opened) << "the old set's unopened prizes are lost";
}

// Boxes 4 and 6 are tapped, but the prizes of slots 0 and 1 are paid. The layer then closes, and
// the next visit has only the store to learn both facts from: which boxes are empty and that slot
// 2 is next.
TEST_F(LuckyBoxTest, ASetKeptAcrossVisitsShowsItsOpenedBoxesAndCountsOn)
{
    StoreSet(kSet, 0, 0);
    MapLuckLayer* layer = Open();
    Game().StepSeconds(1.0f);
    OpenBox(layer, 4);
    OpenBox(layer, 6);
    Game().Tap(layer->GetCloseButton());
    Game().StepSeconds(1.05f);
    EXPECT_EQ(HomeFixture::CountOf<MapLuckLayer>(m_home.Home()), 0);

    layer = Open();
    ASSERT_NE(layer->GetBoxView(), nullptr);
    EXPECT_EQ(layer->GetOpenCount(), 2);
    for (int slot = 0; slot < MapLuckLayer::kBoxCount; ++slot) {
        const bool opened = slot == 4 || slot == 6;
        EXPECT_EQ(BoxPicture(layer, slot), opened ? "LuckyBox/box_button_null.png" : "LuckyBox/box_button.png") << slot;
        EXPECT_EQ(PriceShown(layer, slot), !opened) << slot;
    }
    Game().StepSeconds(1.0f);
    const Purse before = Saved();
    OpenBox(layer, 0);
    EXPECT_EQ(Saved().cloth - before.cloth, 6) << "slot 2's prize comes third";
}

TEST_F(LuckyBoxTest, ADamagedStoredSetNeverPaysWhatASetCannotHold)
{
    TestLog log;
    // newSet tells whether the panel of a fresh set must show, countAfter the open count once the
    // layer is up, and paid the change in the purse after one more box.
    struct Case { const char* what; std::vector<std::pair<int, int>> set; int opened; int count; bool newSet;
                  int countAfter; Purse paid; };
    std::vector<std::pair<int, int>> negative = kSet;
    // The damage sits in slot 0 because with nothing opened that is the prize the next box pays.
    negative[0] = {0, -50};
    std::vector<std::pair<int, int>> huge = kSet;
    huge[0] = {1, 5000000};
    // The opened flags outweigh the count: three opened boxes with a count of 1 give 3, so the
    // next prize is slot 3's 7 diamonds. Counts of 12 and -3 with no box opened give 0, and slot 0
    // pays 1500. An amount of -50 or 5000000 pays nothing, though the box still costs 3000.
    const Case cases[] = {
        {"a count past the boxes", kSet, 0, 12, false, 0, {-3000 + 1500, 0, 0}},
        {"a negative count", kSet, 0, -3, false, 0, {-3000 + 1500, 0, 0}},
        {"a count behind the opened boxes", kSet, 3, 1, false, 3, {-3000, 7, 0}},
        {"all nine opened", kSet, 9, 0, true, 0, {0, 0, 0}},
        {"a negative amount", negative, 0, 0, false, 0, {-3000, 0, 0}},
        {"an amount past its kind", huge, 0, 0, false, 0, {-3000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSet(c.set, c.opened, c.count);
        MapLuckLayer* layer = Open();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetBeginPanel() != nullptr, c.newSet);
        EXPECT_EQ(layer->GetOpenCount(), c.countAfter);
        if (c.newSet)
            continue;
        // The corrected count is stored on opening already, before a box is tapped.
        EXPECT_EQ(Store().getInt(MapLuckLayer::kOpenCountKey, -1), c.countAfter);
        Game().StepSeconds(1.0f);
        const Purse before = Saved();
        // Box 8 is unopened in each case that gets here, since at most the first three are marked.
        OpenBox(layer, 8);
        const Purse after = Saved();
        EXPECT_EQ(after.coins - before.coins, c.paid.coins);
        EXPECT_EQ(after.diamonds - before.diamonds, c.paid.diamonds);
        EXPECT_EQ(after.cloth - before.cloth, c.paid.cloth);
    }
}

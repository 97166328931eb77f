// The wardrobe as the player meets it: the ring of the kinds the open maps
// offer, the strip of costumes and the three outfit slots, buying a costume
// with fragments, and that a costume put on here is worn by that kind of
// customer in the next level.

#include "home/HomeClothingLayer.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StudioNode.h"
#include "engine/Texture2D.h"
#include "home/ClothingTeachLayer.h"
#include "home/HomeStatusBar.h"
#include "home/NumberRoll.h"
#include "level/GamePeople.h"
#include "level/PeopleClothing.h"
#include "loading/ClothLoading.h"
#include "support/ChildOfType.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Asks for the current instance at each call instead of keeping a reference, so it follows a store
// that a fixture has replaced.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Runs the wardrobe scene as its curtain does and steps past its opening.
HomeClothingLayer* RunWardrobe(TestDriver& game)
{
    game.RunScene(HomeClothingLayer::scene());
    game.StepSeconds(0.7f);
    return LastChildOf<HomeClothingLayer>(game.Scene());
}

// The costume numbers in strip order. TapStrip takes an index into this list, not a costume
// number: with {1, 4, 5, 6}, index 1 is costume 4.
std::vector<int> Strip(const HomeClothingLayer* wardrobe)
{
    std::vector<int> out;
    for (int i = 0; i < wardrobe->GetStripCount(); ++i)
        out.push_back(wardrobe->GetStripCostume(i));
    return out;
}

// Reads only the places on show. The whole ring, with its unused entries, is read through
// GetRingKind.
std::vector<int> Ring(const HomeClothingLayer* wardrobe)
{
    std::vector<int> out;
    for (int place = 0; place < HomeClothingLayer::kRingPlaces; ++place)
        out.push_back(wardrobe->GetKindAtPlace(place));
    return out;
}

// The picture the figure wears, "" when it has no costume sprite.
std::string WornPicture(engine::Node* figure, int kind)
{
    // The cast gives null both for a missing holder and for one that is not a sprite, so a figure
    // without clothes ends in an empty string here.
    auto* clothes = dynamic_cast<engine::Sprite*>(PeopleClothing::ClothHolder(figure, kind));
    return clothes && clothes->getTexture() ? clothes->getTexture()->getPath() : std::string();
}

// Compares only the end of the texture's path, since the path may carry a folder in front of the
// picture's name. The length test has to come first: the sizes are unsigned, and subtracting a
// longer name from a shorter path would wrap round.
bool Wears(engine::Node* figure, int kind, int costume)
{
    const std::string worn = WornPicture(figure, kind);
    const std::string picture = PeopleClothing::ClothPicture(kind, costume);
    return worn.size() >= picture.size() && worn.compare(worn.size() - picture.size(), picture.size(), picture) == 0;
}

// Starts with map 1 open at level 1 and the wardrobe's tutorial switched off. A test that needs
// other maps, fragments or saved costumes writes them before Run, because the screen takes them up
// as it is built.
class WardrobeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        HomeFixture::OpenLevels(1, 1);
        // False means the tutorial has been seen. Left on, it would take the taps meant for the
        // strip and the buttons.
        Store().setBool("Save_Teach_Data_27", false);
    }
    HomeClothingLayer* Run() { return RunWardrobe(m_home.Game()); }
    void TapStrip(HomeClothingLayer* wardrobe, int index)
    {
        m_home.Game().Tap(wardrobe->GetStripButton(index));
    }
    void TapSlot(HomeClothingLayer* wardrobe, int slot) { m_home.Game().Tap(wardrobe->GetSlotButton(slot)); }
    void TapBuy(HomeClothingLayer* wardrobe)
    {
        // Waits here so that tests can call TapBuy right after the strip tap that brings the
        // button up.
        m_home.Game().StepSeconds(0.5f);   // the button has popped in
        m_home.Game().Tap(wardrobe->GetBuyButton());
    }

    HomeFixture m_home;
};

} // namespace

TEST_F(WardrobeTest, TheOpenMapsOfferTheirKindsRotatedToPutTheFirstInTheMiddle)
{
    // Map 1 offers kinds 0 to 5 in the package's table; map 3 kind 7.
    HomeFixture::OpenLevels(3, 1);
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->GetOfferedKinds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
    // The offered list is rotated by two: 5 and 7 move from its end to its front, which puts kind
    // 0 at index 2, the middle of the five visible places.
    const std::vector<int> ringList = {5, 7, 0, 1, 2, 3, 4};
    // The ring has more entries than the seven kinds offered; those left over hold -1.
    for (int k = 0; k < HomeClothingLayer::kRingSize; ++k)
        EXPECT_EQ(wardrobe->GetRingKind(k), k < 7 ? ringList[size_t(k)] : -1) << k;
    EXPECT_EQ(Ring(wardrobe), (std::vector<int>{5, 7, 0, 1, 2}));
    EXPECT_EQ(wardrobe->GetCurrentKind(), 0);
    ASSERT_NE(wardrobe->GetPreview(), nullptr);
    EXPECT_EQ(wardrobe->GetPreviewKind(), 0);
}

TEST_F(WardrobeTest, KindsPastTheWardrobesArtAreNotOfferedAndNoKindLeavesNothingToTurnOrBuy)
{
    // This table opens only kinds 12, 13 and 19 on map 1. The row is not empty, so the empty offer
    // below comes from the kinds being left out and not from a missing row.
    m_home.Write(HomeClothingLayer::kUnlockFile,
                 "Map,K0,K1,K2,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,K13,K14,K15,K16,K17,K18,K19\n"
                 "Map_1,0,0,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1\n");
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_TRUE(wardrobe->GetOfferedKinds().empty());
    // With nothing offered the current kind is -1, so code that looks up costumes, slots or
    // previews by kind has to stop before using it as an index.
    EXPECT_EQ(wardrobe->GetCurrentKind(), -1);
    EXPECT_EQ(wardrobe->GetPreview(), nullptr);
    EXPECT_EQ(wardrobe->GetStripCount(), 0);
    EXPECT_FALSE(wardrobe->GetArrow(HomeClothingLayer::kArrowLeft)->isEnabled());
    EXPECT_FALSE(wardrobe->GetArrow(HomeClothingLayer::kArrowRight)->isEnabled());
    EXPECT_FALSE(wardrobe->IsBuyButtonShown());
    // Called directly because a disabled arrow takes no tap. The handler itself has to cope with
    // an empty ring.
    wardrobe->MovePeopleButton(nullptr, HomeClothingLayer::kArrowRight);
    TapSlot(wardrobe, 1);
    m_home.Game().StepSeconds(1.0f);
    // The tap on slot 1 is refused as well: slot 0 stays selected and the sound counted here has
    // not played.
    EXPECT_EQ(wardrobe->GetSelectedSlot(), 0);
    EXPECT_EQ(EffectsPlayed(1), 0);
}

TEST_F(WardrobeTest, TheStripLeavesOutTheOtherSlotsCostumes)
{
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    // Nothing is saved for kind 0 yet, so slots 0, 1 and 2 fall back to costumes 1, 2 and 3.
    EXPECT_EQ(wardrobe->GetEquip(0), 1);
    EXPECT_EQ(wardrobe->GetEquip(1), 2);
    EXPECT_EQ(wardrobe->GetEquip(2), 3);
    // Of costumes 1 to 6, those in slots 1 and 2 (2 and 3) are left out, while the selected slot's
    // own costume 1 stays in so that it can be shown as selected.
    EXPECT_EQ(Strip(wardrobe), (std::vector<int>{1, 4, 5, 6}));
    EXPECT_EQ(wardrobe->GetStripButton(4), nullptr) << "four empty cells";
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 0);

    TapSlot(wardrobe, 1);
    EXPECT_EQ(wardrobe->GetSelectedSlot(), 1);
    EXPECT_EQ(EffectsPlayed(2), 1);
    // With slot 1 selected, its costume 2 comes back and slot 0's costume 1 drops out. The
    // selected index is still 0 because 2 now leads the list.
    EXPECT_EQ(Strip(wardrobe), (std::vector<int>{2, 4, 5, 6}));
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 0);
    // The selected slot again does nothing.
    TapSlot(wardrobe, 1);
    // The count is still 1, so the second tap returned before it played the sound.
    EXPECT_EQ(EffectsPlayed(2), 1);
}

TEST_F(WardrobeTest, ACostumeBoughtWithTheExactFragmentsIsPutOnAndSaved)
{
    // Exactly the price, to check that a balance equal to the cost is enough and ends at 0.
    Store().setInt(HomeStatusBar::kClothKey, 30);   // costume 4 costs 30
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_FALSE(wardrobe->IsBuyButtonShown()) << "costume 1 is owned";

    // Tapping costume 4 shows it on the customer and offers it; nothing is saved yet.
    TapStrip(wardrobe, 1);
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 1);
    EXPECT_TRUE(Wears(wardrobe->GetPreview(), 0, 4));
    EXPECT_TRUE(wardrobe->IsBuyButtonShown());
    EXPECT_EQ(wardrobe->GetPriceLabel()->getString(), "30");
    EXPECT_EQ(wardrobe->GetPriceLabel()->getColor(), engine::Color3B(255, 255, 255));
    // The default of -1 tells a key that was never written from a saved costume; trying a costume
    // on must leave the key unwritten.
    EXPECT_EQ(Store().getInt("Game_Save_People_0_Equip_0", -1), -1);

    TapBuy(wardrobe);
    EXPECT_EQ(EffectsPlayed(4), 1);
    // The count is saved at once, while the label on screen is still rolling toward it. The label
    // is therefore checked only after a further second.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kClothKey, -1), 0);
    EXPECT_TRUE(Store().getBool("Game_Save_People_0_Buy_Clothing_4", false));
    // Buying also puts the costume on: the owned flag, the saved slot and the slot's picture all
    // change in the one tap.
    EXPECT_EQ(Store().getInt("Game_Save_People_0_Equip_0", -1), 4);
    EXPECT_EQ(wardrobe->GetEquip(0), 4);
    EXPECT_EQ(wardrobe->GetSlotLogo(0)->getResourceName(), "ClothingLayer/ColothingLogo/logo_0_4.png");
    EXPECT_FALSE(wardrobe->IsBuyButtonShown());
    m_home.Game().StepSeconds(1.0f);
    EXPECT_EQ(wardrobe->GetFragmentLabel()->getString(), "0") << "the roll ends on the saved count";

    // A bought costume is put on by a tap from then on, with no buy button.
    TapSlot(wardrobe, 2);
    // The slots now hold 4, 2 and 3. With slot 2 selected, 4 and 2 are left out, and costume 1 is
    // free again.
    EXPECT_EQ(Strip(wardrobe), (std::vector<int>{1, 3, 5, 6})) << "costume 4 sits in slot 0 now, 1 in none";
    TapSlot(wardrobe, 0);
    // Back on slot 0 the strip reads {1, 4, 5, 6}, so index 0 is costume 1 and index 1, tapped
    // next, is costume 4. Both are owned, so each tap saves straight away.
    TapStrip(wardrobe, 0);   // costume 1 back into slot 0
    EXPECT_EQ(Store().getInt("Game_Save_People_0_Equip_0", -1), 1);
    TapStrip(wardrobe, 1);
    EXPECT_EQ(Store().getInt("Game_Save_People_0_Equip_0", -1), 4);
    EXPECT_FALSE(wardrobe->IsBuyButtonShown());
}

TEST_F(WardrobeTest, TooFewFragmentsBuyNothingAndSayWhy)
{
    // One fragment short of the 30 that costume 4 costs.
    Store().setInt(HomeStatusBar::kClothKey, 29);
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    TapStrip(wardrobe, 1);
    // The price turns red as soon as the costume is tried on, before any attempt to buy it.
    EXPECT_EQ(wardrobe->GetPriceLabel()->getColor(), engine::Color3B(180, 0, 0));
    TapBuy(wardrobe);
    EXPECT_EQ(EffectsPlayed(6), 1);
    // The hint is there right after the refused tap and has removed itself 1.3 s later.
    EXPECT_NE(TestDriver::Find(wardrobe, "ShortageHint"), nullptr);
    // A refusal has to leave all three saved values alone: the fragments, the owned flag and the
    // slot.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kClothKey, -1), 29);
    EXPECT_FALSE(Store().getBool("Game_Save_People_0_Buy_Clothing_4", false));
    EXPECT_EQ(Store().getInt("Game_Save_People_0_Equip_0", -1), -1) << "only shown, never put on";
    m_home.Game().StepSeconds(1.3f);
    EXPECT_EQ(TestDriver::Find(wardrobe, "ShortageHint"), nullptr);
}

TEST_F(WardrobeTest, TurningTheRingBringsTheNextKindAndATurnLocksTheArrowsBriefly)
{
    HomeFixture::OpenLevels(3, 1);   // seven kinds
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    const std::vector<int> start = Ring(wardrobe);
    // Taps an arrow and waits 0.7 s, longer than the 0.6 s lock, so that each press in the loops
    // below counts as a turn.
    auto press = [&](int direction) {
        m_home.Game().Tap(wardrobe->GetArrow(direction));
        m_home.Game().StepSeconds(0.7f);
    };

    press(HomeClothingLayer::kArrowRight);
    // A right turn moves the kinds one place to the left: 5 leaves the visible part, 3 enters it,
    // and kind 1 takes the middle place and so becomes the current kind.
    EXPECT_EQ(Ring(wardrobe), (std::vector<int>{7, 0, 1, 2, 3}));
    EXPECT_EQ(wardrobe->GetCurrentKind(), 1);
    ASSERT_NE(wardrobe->GetPreview(), nullptr);
    EXPECT_EQ(wardrobe->GetPreviewKind(), 1);
    press(HomeClothingLayer::kArrowLeft);
    EXPECT_EQ(Ring(wardrobe), start) << "right then left restores the ring";

    // Seven presses for seven kinds. A ring that also turned through its -1 entries, or only
    // through its five visible places, would not be back at the start.
    for (int i = 0; i < 7; ++i)
        press(HomeClothingLayer::kArrowRight);
    EXPECT_EQ(Ring(wardrobe), start) << "a full turn brings the first kind back";
    for (int i = 0; i < 7; ++i)
        press(HomeClothingLayer::kArrowLeft);
    EXPECT_EQ(Ring(wardrobe), start);

    // A second press within 0.6 s of a turn does nothing, nor a strip tap.
    m_home.Game().Tap(wardrobe->GetArrow(HomeClothingLayer::kArrowRight));
    EXPECT_FALSE(wardrobe->IsRingReady());
    m_home.Game().Tap(wardrobe->GetArrow(HomeClothingLayer::kArrowRight));
    // Costume 5 would be index 2 here. The selection staying at 0 shows that the lock covers the
    // strip as well as the arrows.
    TapStrip(wardrobe, 2);
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 0);
    m_home.Game().StepSeconds(0.7f);
    EXPECT_TRUE(wardrobe->IsRingReady());
    // Exactly one turn from the start, so the press made during the lock was dropped and not kept
    // for later.
    EXPECT_EQ(Ring(wardrobe), (std::vector<int>{7, 0, 1, 2, 3}));
}

TEST_F(WardrobeTest, ASlotTappedWhileTheCustomersSwapDressesOnlyTheNewKind)
{
    // Saved and owned before the screen opens, so that kind 1 has a costume in slot 1 that differs
    // from the default 2.
    Store().setInt("Game_Save_People_1_Equip_1", 5);
    Store().setBool("Game_Save_People_1_Buy_Clothing_5", true);
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    engine::Node* leaving = wardrobe->GetPreview();
    ASSERT_NE(leaving, nullptr);
    // The figure is taken out of the scene during the swap. Holding a reference keeps the pointer
    // valid for the check below, and the release balances it.
    leaving->retain();
    m_home.Game().Tap(wardrobe->GetArrow(HomeClothingLayer::kArrowRight));
    // The current kind changes as soon as the arrow is tapped, while the old customer is still on
    // its way out. A slot tap in that gap must not dress the old figure by the new kind's slots.
    ASSERT_EQ(wardrobe->GetCurrentKind(), 1);
    m_home.Game().Step(5);
    TapSlot(wardrobe, 1);   // kind 1's slot 1 holds costume 5
    EXPECT_TRUE(Wears(leaving, 0, 1)) << "the kind that goes keeps its own costume";
    leaving->release();
    // Once the swap is over, the new figure wears costume 5, the one in the slot tapped while it
    // was not yet standing there.
    m_home.Game().StepSeconds(0.7f);
    ASSERT_NE(wardrobe->GetPreview(), nullptr);
    EXPECT_EQ(wardrobe->GetPreviewKind(), 1);
    EXPECT_TRUE(Wears(wardrobe->GetPreview(), 1, 5));
}

TEST_F(WardrobeTest, ADamagedSlotReadsAsItsDefaultHereAndInLevels)
{
    // 99 and 0 lie outside the costumes, so slots 0 and 1 fall back to their own defaults, 1 and
    // 2. Costume 12 is kept although the strip does not offer it.
    Store().setInt("Game_Save_People_0_Equip_0", 99);
    Store().setInt("Game_Save_People_0_Equip_1", 0);
    Store().setInt("Game_Save_People_0_Equip_2", 12);   // a costume the tables hold, though not shown here
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->GetEquip(0), 1);
    EXPECT_EQ(wardrobe->GetEquip(1), 2);
    EXPECT_EQ(wardrobe->GetEquip(2), 12);
    // The level reads a slot through SavedEquip. Both sides must repair a damaged value the same
    // way, or customers would wear something other than what the wardrobe shows.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(PeopleClothing::SavedEquip(0, slot), wardrobe->GetEquip(slot)) << slot;
    // Costume 2 is out because slot 1 holds it. Costume 3 is back in because slot 2 holds 12
    // instead, so the strip has five entries.
    EXPECT_EQ(Strip(wardrobe), (std::vector<int>{1, 3, 4, 5, 6}));
}

TEST_F(WardrobeTest, TheTutorialShowsAtTheFirstOpeningAndClosesAfterTwoSeconds)
{
    // True means the tutorial is still to be shown; closing it sets the flag to false.
    Store().setBool("Save_Teach_Data_27", true);
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    auto* teach = HomeFixture::ChildAt<ClothingTeachLayer>(wardrobe, HomeClothingLayer::kTeachZ);
    ASSERT_NE(teach, nullptr);
    m_home.Game().Tap(wardrobe->GetStripButton(1));
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 0) << "it holds every touch";
    // Run has used only about 0.7 s, so this tap comes too early and the tutorial goes on waiting.
    // The further 1.5 s brings the total to about 2.2 s.
    m_home.Game().Tap(engine::Vec2(640, 360));
    EXPECT_EQ(teach->GetState(), HomeTeachLayer::kStateWaiting);
    m_home.Game().StepSeconds(1.5f);
    m_home.Game().Tap(engine::Vec2(640, 360));
    EXPECT_EQ(teach->GetState(), HomeTeachLayer::kStateClosed);
    EXPECT_FALSE(Store().getBool("Save_Teach_Data_27", true));
    EXPECT_TRUE(Store().getBool("Firebase_first_base_set_id_6", false));
    // The closed state is reached at the tap, but the layer leaves the screen only a little later.
    // Opening the wardrobe again then finds the flag false.
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<ClothingTeachLayer>(wardrobe), 0);
    EXPECT_EQ(HomeFixture::CountOf<ClothingTeachLayer>(Run()), 0) << "never again";
}

TEST_F(WardrobeTest, TheBackButtonLeavesThroughTheWardrobeCurtain)
{
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);
    m_home.Game().Tap(wardrobe->GetBackButton());
    EXPECT_EQ(EffectsPlayed(1), 1);
    EXPECT_NE(HomeFixture::ChildAt<ClothLoading>(wardrobe, 999), nullptr);
    // The button is still in place under the curtain. A second tap that got through would add a
    // second curtain and start the change of scene twice.
    m_home.Game().Tap(wardrobe->GetBackButton());
    EXPECT_EQ(HomeFixture::CountOf<ClothLoading>(wardrobe), 1) << "nothing under the curtain reacts";
}

TEST_F(WardrobeTest, TheOperationsNoScreenCallsRebuildTheListsPlayTheBurstAndMoveTheCustomer)
{
    HomeClothingLayer* wardrobe = Run();
    ASSERT_NE(wardrobe, nullptr);

    // The slots changed behind the screen's back: the lists are built again, the ring stays.
    Store().setInt("Game_Save_People_0_Equip_0", 5);
    const std::vector<int> ring = Ring(wardrobe);
    // Reads the slots from the store again and rebuilds the strip and the slot pictures. The ring
    // keeps its turn, so the player's current kind does not jump.
    wardrobe->InitClothingListViewFunc();
    EXPECT_EQ(wardrobe->GetEquip(0), 5);
    EXPECT_EQ(Strip(wardrobe), (std::vector<int>{1, 4, 5, 6}));
    // Costume 5 is third in the rebuilt strip, so the selection follows the saved slot and does
    // not go back to index 0.
    EXPECT_EQ(wardrobe->GetSelectedStripIndex(), 2);
    EXPECT_EQ(wardrobe->GetSlotLogo(0)->getResourceName(), "ClothingLayer/ColothingLogo/logo_0_5.png");
    EXPECT_EQ(Ring(wardrobe), ring);

    // The purchase burst plays on the selected slot.
    wardrobe->BuyClothActFunc();
    // The burst is added to the frame that holds the slot's picture, beside the picture, so it is
    // searched for among the frame's children.
    engine::Node* frame = wardrobe->GetSlotLogo(0)->getParent();
    bool burst = false;
    for (engine::Node* child : frame->getChildren())
        if (auto* studio = dynamic_cast<engine::StudioNode*>(child))
            burst = burst || studio->getSourceFile().find("BuyClothAct.csb") != std::string::npos;
    EXPECT_TRUE(burst);

    // The customer leaves and the same kind comes back; or it comes again where it stands.
    struct Case { bool come; bool swaps; };
    // With false, the preview is null while the figure leaves, and a new figure of the same kind
    // takes its place. With true, the preview is not cleared and the old figure stays in the
    // scene.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.come);
        engine::Node* before = wardrobe->GetPreview();
        ASSERT_NE(before, nullptr);
        // In the first case the scene lets go of this figure; without the extra reference, reading
        // its parent afterwards would touch freed memory.
        before->retain();
        wardrobe->PeopleComeAndOut(c.come);
        EXPECT_EQ(wardrobe->GetPreview() == nullptr, c.swaps);
        m_home.Game().StepSeconds(0.7f);
        ASSERT_NE(wardrobe->GetPreview(), nullptr);
        EXPECT_EQ(before->getParent() == nullptr, c.swaps) << "the old figure went";
        before->release();
        EXPECT_EQ(wardrobe->GetPreviewKind(), 0);
        EXPECT_TRUE(Wears(wardrobe->GetPreview(), 0, 5));
    }
}

TEST(NumberRoll, StepsStayInTheChangesSizeAndEndOnTheTotal)
{
    struct Case { long long old; long long delta; int k; int r; long long shown; };
    // A one-digit change shows 1 + r % 9 over the old tens: INT_MAX % 9 is 1, which gives
    // 2147483640 + 2. A ten-digit change shows 1000000000 + INT_MAX % 9000000000 = 3147483647,
    // more than an int can hold, so the sums have to be done in long long.
    const Case cases[] = {
        {120, -30, 1, 7, 117},                         // 100 + 10 + 7 % 90: two digits over the old hundreds
        {120, -30, 20, 7, 90},                         // the last step shows the total
        {5, 1000, 1, 0, 1000},                         // four digits where the total has four
        {1005, -1000, 1, 0, 1000},                     // four digits at first...
        {1005, -1000, 19, 3, 13},                      // ...narrowed toward the one digit of the total
        {INT_MAX, -1, 1, INT_MAX, 2147483642},         // no overflow at the top of an int
        {2000000000, 2000000000, 10, INT_MAX, 3147483647LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        // The total is worked out in long long here as well: in the last case it is 4000000000.
        EXPECT_EQ(NumberRoll::Shown(c.old, c.delta, c.old + c.delta, c.k, c.r), c.shown);
    }
}

// From the wardrobe to the next level: a customer of the kind dressed wears the costume.
TEST(WardrobeToLevel, ACostumeBoughtIsWornByThatKindInTheNextLevel)
{
    LevelFixture fixture;
    // The wardrobe needs its price table in the level fixture's files, so the table has to be
    // there before the wardrobe opens.
    fixture.CopyFromPackage(HomeClothingLayer::kPriceFile);
    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    store.setInt("Game_Scene_1_Level", 1);
    store.setBool("Save_Teach_Data_27", false);
    store.setInt(HomeStatusBar::kClothKey, 30);
    HomeClothingLayer* wardrobe = RunWardrobe(fixture.Game());
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_EQ(wardrobe->GetCurrentKind(), 0);
    fixture.Game().Tap(wardrobe->GetStripButton(1));
    // The buy button needs this half second to pop in, as in TapBuy.
    fixture.Game().StepSeconds(0.5f);
    fixture.Game().Tap(wardrobe->GetBuyButton());
    ASSERT_EQ(store.getInt(HomeStatusBar::kClothKey, -1), 0);
    // Checks the purchase through the function that levels use, so that a failure further down
    // points to the level and not to the shop.
    ASSERT_EQ(PeopleClothing::SavedEquip(0, 0), 4);

    // Kind 0 wears slot 0, 1 or 2 at random; with the fixed sequence of
    // random numbers some of these customers draw slot 0.
    fixture.WriteKitchen(3, 10);
    std::vector<FixtureCustomer> customers;
    for (int n = 0; n < 3; ++n)
        customers.push_back({2, 0, 0, n * 4, 0});
    fixture.WriteLevel(3, 1, 300, 10, 20, 30, customers);
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
    int wearing = 0;
    // WaitForCustomer counts customers from 1.
    for (int n = 1; n <= 3; ++n) {
        GamePeople* customer = fixture.WaitForCustomer(level, n, 30);
        ASSERT_NE(customer, nullptr) << n;
        const int costume = customer->GetClothingId();
        // The slots hold 4, 2 and 3 after the purchase. Costume 1 is in none of them, so seeing it
        // would mean the level had used the default for slot 0.
        EXPECT_TRUE(costume == 4 || costume == 2 || costume == 3) << costume;
        EXPECT_TRUE(Wears(customer->GetFigure(), 0, costume)) << WornPicture(customer->GetFigure(), 0);
        // The comparison adds 1 for each customer in the bought costume.
        wearing += costume == 4;
    }
    // Without this the test would also pass if all three customers had drawn slot 1 or 2 and the
    // new costume had not been seen at all.
    EXPECT_GT(wearing, 0);
}

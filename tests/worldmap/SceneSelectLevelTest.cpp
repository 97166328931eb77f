// The home map as the player meets it: its maps open and locked, the buttons
// and the pop-ups they open at their z, the entry of each kind, the back key,
// the side bands and the video gift's weak handle.

#include "worldmap/SceneSelectLevel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/GameSigninLayer.h"
#include "home/HomeEarnings.h"
#include "home/HomeExitLayer.h"
#include "home/HomePayBag.h"
#include "home/HomeSettingLayer.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "home/HomeWatchTv.h"
#include "home/OtherButtonLayer.h"
#include "loading/ClothLoading.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeReleaseLoading.h"
#include "loading/SpriteSheet.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "support/HomeFixture.h"
#include "worldmap/BuyUnLockLayer.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenUnlockLayer.h"
#include "worldmap/MapLuckLayer.h"
#include "worldmap/SaleCountdown.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Starts each test with map 1 at level 1, where the buttons that need a higher level are not
// built. Tests raise the levels before Enter, because the home map is built from the store at that
// moment.
class WorldMapTest : public testing::Test
{
protected:
    void SetUp() override { HomeFixture::OpenLevels(1, 1); }

    // Asks the fixture for its home map on each call, so after another Enter it searches the new
    // one. Pointers taken from the earlier home map must not be used any more.
    template <class T>
    T* At(int z) const
    {
        return HomeFixture::ChildAt<T>(m_home.Home(), z);
    }

    HomeFixture m_home;
};

} // namespace

TEST_F(WorldMapTest, EntryShowsTheCurtainOfItsLoadKindAndStoresTheArea)
{
    // Kind 2 comes without the curtain but with the black layer, kind 5 with neither. The area
    // passed in is loadKind % 2, so it changes at each entry and a stored area left from the last
    // round cannot pass.
    struct Case { int loadKind; bool curtain; bool black; };
    const Case cases[] = {{0, true, true}, {1, true, true}, {2, false, true}, {3, true, true},
                          {4, true, true}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadKind);
        SceneSelectLevel* home = m_home.Enter(3, 4, c.loadKind % 2, c.loadKind);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(GAME_HOME_SCENE_THIS, home);
        EXPECT_EQ(SceneSelectLevel::Current(), home);
        EXPECT_EQ(home->GetMap(), 3);
        EXPECT_EQ(Store().getInt(SpriteSheet::kAreaKey, -1), c.loadKind % 2);
        EXPECT_EQ(At<SlimeReleaseLoading>(SceneSelectLevel::kZCurtain) != nullptr, c.curtain);
        auto* black = At<engine::LayerColor>(SceneSelectLevel::kZBlack);
        EXPECT_EQ(black != nullptr, c.black);
        if (black) {
            EXPECT_EQ(black->getOpacity(), 200);
            // The black layer stays in place at opacity 0 once it has faded, so the pointer is
            // still good here.
            m_home.Game().StepSeconds(0.6f);
            EXPECT_EQ(black->getOpacity(), 0);
        }
    }
    // Replaces the home map with an empty scene. The global pointer must be null afterwards, or
    // whoever reads it would follow it to a destroyed scene.
    m_home.Game().RunScene(engine::Scene::create());
    m_home.Game().Step();
    EXPECT_EQ(GAME_HOME_SCENE_THIS, nullptr);
}

TEST_F(WorldMapTest, MapsShowOpenOrGreyAndOnlyTheFirstSixTakeTaps)
{
    // Map numbers are one above their slots: map 2 is slot 1 and map 7 is slot 6. This shuts slot
    // 1 and opens slot 6.
    HomeFixture::OpenLevels(2, 0);
    HomeFixture::OpenLevels(7, 4);
    // Area 0 holds slots 0 to 4 and area 1 slots 5 to 9. Slot 6 is the case that matters: its
    // picture is the open one, yet its name is hidden and a tap does nothing.
    struct Case { int area; int slot; bool open; bool named; };
    const Case cases[] = {{0, 0, true, true},  {0, 1, false, true}, {0, 4, false, true},
                          {1, 5, false, true}, {1, 6, true, false}, {1, 9, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        SceneSelectLevel* home = m_home.Enter(1, 3, c.area);
        const char* folder = c.area == 0 ? "Map_Area" : "Map_Area2";
        engine::Sprite* picture = home->GetLevelSprite(c.slot);
        ASSERT_NE(picture, nullptr);
        const std::string expected = "SelectLevel/" + std::string(folder) + "/level_" + std::to_string(c.slot) +
                                     (c.open ? ".png" : "_gray.png");
        EXPECT_EQ(picture->getResourceName(), expected);
        EXPECT_EQ(home->GetNameSprite(c.slot)->isVisible(), c.named);
        EXPECT_EQ(home->GetNameSprite(c.slot)->getOpacity(), c.open ? 255 : 180);
        // Slots of the other area are not built.
        EXPECT_EQ(home->GetMapButton(c.area == 0 ? 5 : 0), nullptr);

        m_home.Game().Tap(home->GetMapButton(c.slot));
        m_home.Game().Step();
        // An open slot below the limit opens its level list and a shut one the offer to unlock it.
        // Slot 6 is past the limit, so neither may appear although the map is open.
        const bool tappable = c.slot < SceneSelectLevel::kTappableSlots;
        EXPECT_EQ(At<ChooseLevelLayer>(SceneSelectLevel::kZPopup) != nullptr, tappable && c.open);
        BuyUnLockLayer* unlock = At<BuyUnLockLayer>(SceneSelectLevel::kZPopup);
        EXPECT_EQ(unlock != nullptr, tappable && !c.open);
        if (unlock) {
            EXPECT_EQ(unlock->GetSlot(), c.slot);
        }
    }
}

TEST_F(WorldMapTest, FirstTapOnMapOneTakesTheHintAwayForGood)
{
    // Entry kind 4 is the plain entry; it opens no level list, so the list found below comes from
    // the tap.
    SceneSelectLevel* home = m_home.Enter(1, 4);
    ASSERT_NE(home->GetTapHereNode(), nullptr);
    // GetTapHereNode and the search by name are both checked after the tap: the handle has to be
    // cleared and the node has to be gone from the tree.
    EXPECT_EQ(home->GetTapHereNode()->getLocalZOrder(), 200);
    m_home.Game().Tap(home->GetMapButton(0));
    m_home.Game().Step();
    EXPECT_EQ(home->GetTapHereNode(), nullptr);
    EXPECT_EQ(TestDriver::Find(home, "**/TapHere"), nullptr);
    // In these teaching keys false means done. Reading with a default of true makes a key that was
    // never written fail the check.
    EXPECT_FALSE(Store().getBool("Save_Teach_Data_29", true));
    ChooseLevelLayer* list = At<ChooseLevelLayer>(SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetMap(), 1);
    EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabLevels);

    EXPECT_EQ(m_home.Enter(1, 4)->GetTapHereNode(), nullptr);
    EXPECT_EQ(m_home.Enter(1, 4, 1)->GetTapHereNode(), nullptr) << "never in area 1";
}

TEST_F(WorldMapTest, EachEntryKindOpensItsScreenAtItsZ)
{
    // Map 1 at level 3; of its stations, not bought yet, goods 0 and 1 open by then.
    std::string kitchen = "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel\n";
    // Writes 13 stations with four rows each. ClearLevel is 1 for goods 0, 2 for goods 1 and 9 for
    // the rest, so at level 3 exactly the first two can be opened. The table must be in place
    // before the home map is entered.
    for (int g = 0; g < 13; ++g)
        for (int level = 0; level < 4; ++level)
            kitchen += "G," + std::to_string(level) + ",0,0,0," + std::to_string(g < 2 ? g + 1 : 9) + "\n";
    m_home.Write("Data/Level_1_House/Kitchen_1.csv", kitchen);
    HomeFixture::OpenLevels(1, 3);

    // The very first plain entry opens nothing; the next ones offer the sign-in.
    SceneSelectLevel* home = m_home.Enter(1, 4);
    EXPECT_EQ(At<GameSigninLayer>(SceneSelectLevel::kZTopPopup), nullptr);
    // The first entry clears this key without showing the sign-in, and the cleared key lets the
    // second entry show it.
    EXPECT_FALSE(Store().getBool(SceneSelectLevel::kSigninOnceKey, true));
    home = m_home.Enter(1, 4);
    EXPECT_NE(At<GameSigninLayer>(SceneSelectLevel::kZTopPopup), nullptr);

    struct Banner { int kind; const char* key; };
    const Banner banners[] = {{5, "Save_Earnings_Teach_Show_Act"}, {6, "Save_Task_Teach_Show_Act"},
                              {7, "Save_Clothing_Teach_Show_Act"}};
    for (const Banner& b : banners) {
        SCOPED_TRACE(b.kind);
        // Entry kinds 5, 6 and 7 each show a banner of the same number and clear their own key.
        m_home.Enter(1, b.kind);
        auto* banner = At<ControlGetCurrencyLayer>(SceneSelectLevel::kZBanner);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->GetBannerKind(), b.kind);
        EXPECT_FALSE(Store().getBool(b.key, true));
    }

    m_home.Enter(1, 8);
    HomePayBag* bag = At<HomePayBag>(SceneSelectLevel::kZHomePopup);
    ASSERT_NE(bag, nullptr);
    // No sale is set up here, so the bag opens in mode 0; the pay bag test further down reaches
    // mode 1 through a stored sale.
    EXPECT_EQ(bag->GetMode(), 0);

    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        m_home.Enter(1, tab);
        ChooseLevelLayer* list = At<ChooseLevelLayer>(SceneSelectLevel::kZPopup);
        ASSERT_NE(list, nullptr);
        // Entry kinds 0 to 2 double as the tab to open. Tab 2 is not offered at this level and
        // falls back to 0, the level tab.
        EXPECT_EQ(list->GetCurrentTab(), tab == 2 ? 0 : tab) << "map 1 at level 3 offers two tabs";
        KitchenUnlockLayer* news = At<KitchenUnlockLayer>(SceneSelectLevel::kZHomePopup);
        // The news of stations belongs to the kitchen tab alone, so tabs 0 and 2 must not bring it
        // although the same two stations are waiting.
        EXPECT_EQ(news != nullptr, tab == 1);
        if (news) {
            EXPECT_EQ(news->GetCount(), 2);
        }
    }
    // Bought stations make no news.
    Store().setBool("Game_Big1_Goods0_Save_Lock", true);
    Store().setBool("Game_Big1_Goods1_Save_Lock", true);
    m_home.Enter(1, 1);
    EXPECT_NE(At<ChooseLevelLayer>(SceneSelectLevel::kZPopup), nullptr);
    EXPECT_EQ(At<KitchenUnlockLayer>(SceneSelectLevel::kZHomePopup), nullptr);

    // Kind 3 is the entry that opens nothing, and the unknown kinds 9 and -1 must behave like it.
    for (int kind : {3, 9, -1}) {
        SCOPED_TRACE(kind);
        home = m_home.Enter(1, kind);
        EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(home), 0);
        // Asks for a plain Node, so a pop-up of whatever type at these heights would be found.
        for (int z : {SceneSelectLevel::kZPopup, SceneSelectLevel::kZHomePopup})
            EXPECT_EQ(At<engine::Node>(z), nullptr) << "a pop-up at z " << z;
    }
}

TEST_F(WorldMapTest, TheRatePromptOpensOnceWhenMapOneStandsAtLevelSix)
{
    // The levels on both sides of 6 must stay quiet: the prompt is tied to exactly 6, so a player
    // already at 7 is not asked.
    for (int top : {5, 7}) {
        HomeFixture::OpenLevels(1, top);
        m_home.Enter(1, 3);
        EXPECT_EQ(At<OtherButtonLayer>(SceneSelectLevel::kZPopup), nullptr) << top;
    }
    HomeFixture::OpenLevels(1, 6);
    // Kind 0 would open the level list by itself, which shows that the prompt does not depend on
    // the entry kind.
    m_home.Enter(1, 0);
    OtherButtonLayer* prompt = At<OtherButtonLayer>(SceneSelectLevel::kZPopup);
    ASSERT_NE(prompt, nullptr) << "whatever the entry kind";
    EXPECT_EQ(prompt->GetMode(), OtherButtonLayer::kModeRate);
    EXPECT_FALSE(Store().getBool(SceneSelectLevel::kRatePromptKey, true));
    // The level is still 6; only the cleared key keeps the prompt away the second time.
    m_home.Enter(1, 3);
    EXPECT_EQ(At<OtherButtonLayer>(SceneSelectLevel::kZPopup), nullptr);
}

TEST_F(WorldMapTest, BackKeyAsksOnceUntilTheQuestionIsAnswered)
{
    SceneSelectLevel* home = m_home.Enter(1, 3);
    // Two presses in a row with no step between them: the second must find the question already up
    // and add no other.
    m_home.Game().Back();
    m_home.Game().Back();
    EXPECT_EQ(HomeFixture::CountOf<HomeExitLayer>(home), 1);
    EXPECT_NE(At<HomeExitLayer>(SceneSelectLevel::kZOverlay), nullptr);
    EXPECT_TRUE(home->IsExitLayerShown());

    m_home.Game().Step();
    m_home.Game().Tap(At<HomeExitLayer>(SceneSelectLevel::kZOverlay)->GetNoButton());
    // The mark falls with the tap on No, while the layer itself may take up to half a second to
    // leave. The last press then shows that the back key works again.
    EXPECT_FALSE(home->IsExitLayerShown());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomeExitLayer>(home), 0);
    m_home.Game().Back();
    EXPECT_EQ(HomeFixture::CountOf<HomeExitLayer>(home), 1);
}

namespace {

// The close button of the screen at z when it is a T, else null.
template <class T>
engine::Node* CloseOf(const engine::Node* home, int z)
{
    T* screen = HomeFixture::ChildAt<T>(home, z);
    return screen ? screen->GetCloseButton() : nullptr;
}

// The settings close through GetOkButton and not GetCloseButton, so CloseOf does not fit them. The
// signature matches CloseOf's so that both go into the same table.
engine::Node* SettingsCloseOf(const engine::Node* home, int z)
{
    HomeSettingLayer* screen = HomeFixture::ChildAt<HomeSettingLayer>(home, z);
    return screen ? screen->GetOkButton() : nullptr;
}

} // namespace

TEST_F(WorldMapTest, EveryButtonOpensItsScreenWhichCloses)
{
    // Every feature shown, the lucky box out; the earnings' own tutorial seen.
    HomeFixture::OpenLevels(1, 20);
    Store().setBool("Save_Teach_Data_17", false);
    // closeOf serves twice: it gives the button to tap while the screen is open and must give null
    // once it has closed. A plain function pointer lets one loop handle screens of unrelated
    // types.
    struct Case { const char* button; int z; engine::Node* (*closeOf)(const engine::Node*, int); };
    const Case cases[] = {
        {"SettingsButton", SceneSelectLevel::kZHomePopup, SettingsCloseOf},
        {"RateButton", SceneSelectLevel::kZPopup, CloseOf<OtherButtonLayer>},
        {"FeatureButton3", SceneSelectLevel::kZHomePopup, CloseOf<HomeWatchTv>},
        {"FeatureButton0", SceneSelectLevel::kZHomePopup, CloseOf<HomeEarnings>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        engine::Node* button = TestDriver::Find(home, std::string("**/") + c.button);
        ASSERT_NE(button, nullptr);
        // The number of children is compared again after closing, which would catch a shield or
        // other helper node left behind with the screen gone.
        const int before = int(home->getChildren().size());
        m_home.Game().Tap(button);
        m_home.Game().StepSeconds(1);
        engine::Node* close = c.closeOf(home, c.z);
        ASSERT_NE(close, nullptr) << "its screen did not open";

        // Nothing under it takes a tap.
        m_home.Game().Tap(home->GetMapButton(0));
        // The rate screen stands at kZPopup too, so the check asks for the level list by type and
        // not for an empty place.
        EXPECT_EQ(At<ChooseLevelLayer>(SceneSelectLevel::kZPopup), nullptr);
        m_home.Game().Tap(close);
        m_home.Game().StepSeconds(1);
        EXPECT_EQ(c.closeOf(home, c.z), nullptr) << "its screen did not close";
        EXPECT_EQ(int(home->getChildren().size()), before);
    }
}

TEST_F(WorldMapTest, WardrobeAndAreaButtonsLeaveThroughTheirCurtains)
{
    // Level 10 is where the wardrobe button appears; at 9 there would be none to tap.
    HomeFixture::OpenLevels(1, 10);
    SceneSelectLevel* home = m_home.Enter(1, 3);
    m_home.Game().Tap(home->GetFeatureButton(SceneSelectLevel::kFeatureWardrobe));
    EXPECT_NE(At<ClothLoading>(SceneSelectLevel::kZCurtain), nullptr);
    EXPECT_TRUE(home->GetMapArt()->isPaused()) << "nothing under the curtain reacts";

    home = m_home.Enter(1, 3);
    m_home.Game().Tap(home->GetAreaButton());
    EXPECT_NE(At<SlimeLoading>(SceneSelectLevel::kZCurtain), nullptr);
    // The curtain switches the scene by itself, so the home map is asked for afresh at each step.
    // It may be null in between, hence the check before GetArea.
    ASSERT_TRUE(m_home.Game().StepUntil([&] { return m_home.Home() && m_home.Home()->GetArea() == 1; }, 10));
    // The area button leads to a home map of load kind 3 and entry kind 4, the plain entry.
    EXPECT_EQ(m_home.Home()->GetLoadKind(), 3);
    EXPECT_EQ(m_home.Home()->GetEntryKind(), 4);
}

TEST_F(WorldMapTest, LuckyBoxOnlyInAreaZeroFromLevelTwenty)
{
    struct Case { int top; int area; bool box; };
    // Level 40 in area 1 shows that the area rules the button out however high the level is.
    const Case cases[] = {{19, 0, false}, {20, 0, true}, {40, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        HomeFixture::OpenLevels(1, c.top);
        EXPECT_EQ(m_home.Enter(1, 3, c.area)->GetLuckyBoxButton() != nullptr, c.box);
    }
}

TEST_F(WorldMapTest, FeaturesShowOnceTaughtOrOnceAnyMapReachesThem)
{
    struct Case { int map; int top; bool wardrobeTaught; bool shown[4]; };
    // Columns follow the feature index: 0 is missing at level 10 and there at 12, 1 is missing at
    // 12 and there at 17, while 2 and 3 come together at 10. The last row has no map above level 1
    // and gets 2 and 3 through the teaching key alone.
    const Case cases[] = {
        {1, 9, false, {false, false, false, false}},
        // Any map counts, not only map 1; the video gift comes with the wardrobe.
        {3, 10, false, {false, false, true, true}},
        {2, 12, false, {true, false, true, true}},
        {1, 17, false, {true, true, true, true}},
        {1, 1, true, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        Store().setBool("Save_Clothing_Teach_Show_Act", true);
        // The key is stored the other way round: false stands for taught.
        Store().setBool("Save_Teach_Data_27", !c.wardrobeTaught);
        // Puts every map back first. Otherwise map 3 at level 10 from the second case would still
        // count in the last one and hide whether teaching alone is enough.
        for (int map = 1; map <= 7; ++map)
            HomeFixture::OpenLevels(map, map == 1 ? 1 : 0);
        HomeFixture::OpenLevels(c.map, c.top);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        // A feature that is not reached has no button at all; it is not built and hidden.
        for (int i = 0; i < SceneSelectLevel::kFeatureCount; ++i) {
            engine::Button* button = home->GetFeatureButton(i);
            EXPECT_EQ(button != nullptr, c.shown[i]) << "feature " << i;
            if (button) {
                EXPECT_EQ(button->getLocalZOrder(), SceneSelectLevel::kZFeature);
            }
        }
        // Reached by a level, its banner will not come any more; taught, it is left as it was.
        EXPECT_EQ(Store().getBool("Save_Clothing_Teach_Show_Act", true), !(c.shown[2] && !c.wardrobeTaught));
    }
}

TEST_F(WorldMapTest, WatchVideoDotHidesAtFiveGiftsADay)
{
    HomeFixture::OpenLevels(1, 10);
    for (int taken : {0, 4, 5}) {
        SCOPED_TRACE(taken);
        // Stored before Enter, so the first check covers how the dot is built.
        Store().setInt(SceneSelectLevel::kWatchTvCountKey, taken);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        ASSERT_NE(home->GetWatchTvHint(), nullptr);
        EXPECT_EQ(home->GetWatchTvHint()->isVisible(), taken < 5);
        // Turns the count over on the same home map: 0 becomes 5, 4 becomes 1 and 5 becomes 0.
        // SetShowHintRed must read the store again and be able both to hide the dot and to bring
        // it back.
        Store().setInt(SceneSelectLevel::kWatchTvCountKey, 5 - taken);
        home->SetShowHintRed();
        EXPECT_EQ(home->GetWatchTvHint()->isVisible(), 5 - taken < 5);
    }
}

TEST_F(WorldMapTest, SideBandsOnlyOnScreensWiderThanTheLayout)
{
    struct Case { float width; int bands; float settingsX; float featureX; };
    // At 1560 the screen is 280 wider than the 1280 layout, 140 on each side, so the settings move
    // from 1200 to 1340 and the features from 90 to 230. At 1180 there is no band and the settings
    // keep their 80 from the right edge, at 1100.
    const Case cases[] = {{1180, 0, 1100, 90}, {1280, 0, 1200, 90}, {1560, 2, 1340, 230}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Both sizes are set before Enter, since the positions checked below are those of a home
        // map built at this width.
        engine::Director::getInstance()->setFrameSize(engine::Size(c.width, 720));
        engine::Director::getInstance()->setDesignResolutionSize(c.width, 720, engine::ResolutionPolicy::FixedHeight);
        HomeFixture::OpenLevels(1, 12);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        // Bands are told by type and z. The purchase layer stands at kZOverlay as well and would
        // be counted as one if it were not left out by pointer.
        int bands = 0;
        for (engine::Node* child : home->getChildren())
            if (child->getLocalZOrder() == SceneSelectLevel::kZOverlay && dynamic_cast<engine::LayerColor*>(child) &&
                child != home->GetBuyLayer())
                ++bands;
        EXPECT_EQ(bands, c.bands);
        EXPECT_FLOAT_EQ(home->GetSettingsButton()->getPositionX(), c.settingsX);
        EXPECT_FLOAT_EQ(home->GetFeatureButton(0)->getPositionX(), c.featureX);
        EXPECT_FLOAT_EQ(home->GetMapArt()->getPositionX(), c.width / 2);
    }
}

// The overlay exists from the start, hidden, and is only switched on and off.
TEST_F(WorldMapTest, PurchaseOverlayHoldsTapsUntilTheStoreAnswers)
{
    SceneSelectLevel* home = m_home.Enter(1, 3);
    ASSERT_NE(home->GetBuyLayer(), nullptr);
    EXPECT_FALSE(home->GetBuyLayer()->isVisible());
    EXPECT_EQ(home->GetBuyLayer()->getLocalZOrder(), SceneSelectLevel::kZOverlay);
    home->ShowBuyLayer(true);
    m_home.Game().Tap(home->GetMapButton(0));
    m_home.Game().Step();
    EXPECT_EQ(At<ChooseLevelLayer>(SceneSelectLevel::kZPopup), nullptr);

    // A refused purchase must take the overlay away, or the home map would stay deaf to taps. The
    // handler is static and is given no home map.
    AdAndAnalysis::buyItemFailHandler();
    EXPECT_FALSE(home->GetBuyLayer()->isVisible());
    // The same tap that was held back now opens the list, so it was the overlay that stopped it
    // before.
    m_home.Game().Tap(home->GetMapButton(0));
    m_home.Game().Step();
    EXPECT_NE(At<ChooseLevelLayer>(SceneSelectLevel::kZPopup), nullptr);
}

TEST_F(WorldMapTest, ABoughtMapTurnsOpenWithoutARebuildAndNamesFollowTheLanguage)
{
    SceneSelectLevel* home = m_home.Enter(1, 3);
    EXPECT_EQ(home->GetLevelSprite(1)->getResourceName(), "SelectLevel/Map_Area/level_1_gray.png");
    // Map 2 is slot 1. The store is changed first and the picture second, on the home map already
    // shown; the button and name stay where they are.
    HomeFixture::OpenLevels(2, 1);
    home->ChangeLevelLogo(1, true);
    EXPECT_EQ(home->GetLevelSprite(1)->getResourceName(), "SelectLevel/Map_Area/level_1.png");
    EXPECT_EQ(home->GetNameSprite(1)->getOpacity(), 255);
    EXPECT_GT(home->GetLevelSprite(1)->getNumberOfRunningActions(), 0u) << "it bounces";
    home->ChangeLevelLogo(12, true);   // no such slot: nothing

    Store().setInt("Game_Language_String", 2);
    // The language is changed in the store alone, so the names follow only once this is called.
    // Language 2 takes the text_cn_ pictures and 3 the plain text_ ones.
    home->SetLevelNameSprite();
    EXPECT_EQ(home->GetNameSprite(3)->getResourceName(), "SelectLevel/Map_Area/text_cn_3.png");
    Store().setInt("Game_Language_String", 3);
    home->SetLevelNameSprite();
    EXPECT_EQ(home->GetNameSprite(3)->getResourceName(), "SelectLevel/Map_Area/text_3.png");
}

TEST_F(WorldMapTest, TheLastPlayedMapsNameBobsWhenItIsShown)
{
    // The key holds a slot and not a map number: 2 makes the name in slot 2 move, which is map 3.
    Store().setInt(SceneSelectLevel::kWaveKey, 2);
    SceneSelectLevel* home = m_home.Enter(1, 3);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(home->GetNameSprite(slot)->getNumberOfRunningActions() > 0, slot == 2) << slot;
    // Read before time moves on, as the rest position the offset is measured from. The narrow
    // tolerance pins the course of the movement and not just its direction.
    const float y = home->GetNameSprite(2)->getPositionY();
    m_home.Game().StepSeconds(0.5833f);
    EXPECT_NEAR(home->GetNameSprite(2)->getPositionY(), y + 12.11f, 0.01f);
}

TEST_F(WorldMapTest, AnAreaThatDoesNotExistBuildsNoMapAndDoesNotFail)
{
    // Only areas 0 and 1 have maps. With area 2 there is no map art and no button in a slot, and
    // the calls below must cope with those nulls while the status bar is built as usual.
    SceneSelectLevel* home = m_home.Enter(1, 0, 2);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetMapArt(), nullptr);
    for (int slot = 0; slot < SceneSelectLevel::kSlotCount; ++slot)
        EXPECT_EQ(home->GetMapButton(slot), nullptr);
    home->ChangeLevelLogo(0, true);
    home->SetLevelNameSprite();
    EXPECT_NE(home->GetStatusBar(), nullptr);
}

namespace {

// The home map with a host that answers only when told.
class VideoGiftTest : public WorldMapTest
{
protected:
    // The base set-up comes first because it prepares the store this one adds to. Level 10 is
    // needed for the video button, and 100 coins give a known sum to compare with.
    void SetUp() override
    {
        WorldMapTest::SetUp();
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        // The host is held statically and outlives a single test, so TearDown has to set it back
        // to null; the unique_ptr hands the fake over.
        AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());
        HomeFixture::OpenLevels(1, 10);
        Store().setInt(HomeStatusBar::kCoinKey, 100);
    }
    void TearDown() override
    {
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
    }

    // Enters anew each time, so the pop-up of an earlier call is gone with its home map.
    HomeWatchTv* OpenWatchTv()
    {
        SceneSelectLevel* home = m_home.Enter(1, 3);
        m_home.Game().Tap(home->GetFeatureButton(SceneSelectLevel::kFeatureWatchTv));
        return At<HomeWatchTv>(SceneSelectLevel::kZHomePopup);
    }
    // A video of the home gift kind that the host took; its wait shield goes after 5 s.
    static void RequestVideo()
    {
        // Moves the stored stamp a minute back before each request, so that one made shortly
        // before in the same test does not stand in the way.
        Store().setInt(AdAndAnalysis::kVideoWaitKey, GameControl::GetNowTimeStamp() - 60);
        AdAndAnalysis::PlayAdsVideo(kAdsVideoWatchTv);
        ASSERT_TRUE(AdAndAnalysis::IsVideoPending());
    }
    // The host reports it watched; the bridge hands the gift on 0.2 s later.
    static void AnswerVideo() { HostCallbacks::SucceedAdsVideoAwardJava(); }
};

} // namespace

// The plain course the next test is measured against: the pop-up is still there when the answer
// comes, so the gift is counted, the coins are added and a pop-up shows it.
TEST_F(VideoGiftTest, AGiftWatchedWhileItsPopUpIsOpenIsPaid)
{
    HomeWatchTv* tv = OpenWatchTv();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(m_home.Home()->GetWatchTvLayer(), tv);
    RequestVideo();
    AnswerVideo();
    // Covers the 0.2 s until the bridge hands the gift on and leaves time for the payment.
    m_home.Game().StepSeconds(1.5f);
    EXPECT_EQ(tv->GetGiftsTaken(), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100 + HomeWatchTv::GiftOf(1).amount);
    EXPECT_NE(At<OtherButtonLayer>(HomeStatusBar::kPopupZ), nullptr);
}

TEST_F(VideoGiftTest, AGiftAnsweredAfterItsPopUpLeftPaysNothing)
{
    // Three ways for the pop-up to go: its close button, another scene in place of the home map,
    // and the area curtain, after which there is a new home map that never had a pop-up. In each
    // the answer comes later and must find no pop-up to pay through; tv must not be used after
    // that.
    enum How { kClosed, kSceneChanged, kAreaCurtain };
    for (How how : {kClosed, kSceneChanged, kAreaCurtain}) {
        SCOPED_TRACE(how);
        Store().setInt(HomeStatusBar::kCoinKey, 100);
        HomeWatchTv* tv = OpenWatchTv();
        ASSERT_NE(tv, nullptr);
        RequestVideo();
        switch (how) {
        case kClosed:
            // Without this wait the shield would take the tap meant for the close button and the
            // pop-up would stay.
            m_home.Game().StepSeconds(5.1f);   // the wait shield goes
            m_home.Game().Tap(tv->GetCloseButton());
            m_home.Game().StepSeconds(0.5f);
            EXPECT_EQ(m_home.Home()->GetWatchTvLayer(), nullptr);
            break;
        case kSceneChanged:
            m_home.Game().RunScene(engine::Scene::create());
            break;
        case kAreaCurtain: {
            m_home.Home()->addChild(SlimeLoading::create(3, 0, 0), SceneSelectLevel::kZCurtain);
            ASSERT_TRUE(m_home.Game().StepUntil([&] { return m_home.Home() && m_home.Home()->GetArea() == 1; }, 10));
            // The new home map must start without a handle to the old one's pop-up.
            EXPECT_EQ(m_home.Home()->GetWatchTvLayer(), nullptr);
            break;
        }
        }
        AnswerVideo();
        // Well past the 0.2 s, so the answer has surely been handed on before the coins are
        // checked.
        m_home.Game().StepSeconds(2.0f);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100);
    }
}

// The operations no screen calls: the flash sales, the daily video stamp and the star count.
TEST_F(WorldMapTest, ThePayBagButtonComesOnceTaughtOrFromLevelElevenAndOpensByItsSale)
{
    struct Case { bool taught; int top; int saleKind; bool shown; int mode; };
    // The bag opens in mode 0 without a sale and in mode 1 with sale kind 2. In the last row level
    // 1 is far too low, so the teaching key alone brings the button.
    const Case cases[] = {{false, 10, 0, false, 0}, {false, 11, 0, true, 0}, {true, 1, 2, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        Store().setBool("Save_PayBag_Teach_Show_Shouchong", true);
        Store().setBool("Save_Teach_Data_28", !c.taught);
        Store().setInt("Save_Flash_Sale_Kind_Open_Id", c.saleKind);
        // Map 4 stands in for any map. Each case writes its level again, so the 11 of the second
        // does not reach the third.
        HomeFixture::OpenLevels(4, c.top);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        home->CreatePayBagLayer();
        ASSERT_EQ(home->GetPayBagButton() != nullptr, c.shown);
        // Reaching the level clears the banner key, since the button no longer needs announcing; a
        // button shown because it was taught leaves the key as it was.
        EXPECT_EQ(Store().getBool("Save_PayBag_Teach_Show_Shouchong", true), !(c.shown && !c.taught));
        if (!c.shown)
            continue;
        m_home.Game().Tap(home->GetPayBagButton());
        HomePayBag* bag = At<HomePayBag>(SceneSelectLevel::kZHomePopup);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->GetMode(), c.mode);
    }
}

TEST_F(WorldMapTest, TheDailySaleCountsDownAndOpensTheNextPack)
{
    Store().setBool("Save_Teach_Data_28", false);
    Store().setInt("Save_Flash_Sale_Kind_Open_Id", 2);
    // Stamped with the present time, so no time has passed to be taken off the 2 seconds stored
    // next.
    Store().setInt("Save_Flash_Sale_Kind_Open_Time", GameControl::GetNowTimeStamp());
    Store().setInt("Save_Flash_Sale_Kind_Open_Then_Time", 2);
    // All three packs start as no longer for sale, so the check at the end shows that the change
    // of pack put each one back.
    for (int pack = 0; pack < 3; ++pack)
        Store().setBool("Save_Flash_Sale_Buy_True_" + std::to_string(pack), false);
    SceneSelectLevel* home = m_home.Enter(1, 3);
    home->CreatePayBagLayer();
    ASSERT_NE(home->GetFlashSaleLabel(0), nullptr);
    EXPECT_EQ(home->GetFlashSaleLabel(0)->getString(), "00:00:02");
    m_home.Game().StepSeconds(1.0f);
    EXPECT_EQ(home->GetFlashSaleLabel(0)->getString(), "00:00:01");
    EXPECT_EQ(Store().getInt("Save_Flash_Sale_Kind_Open_Then_Time", 0), 1) << "written every second";
    // The second tick ends the count, and the label goes straight to the full day of the next
    // pack, from kind 2 to 3, without stopping at zero.
    m_home.Game().StepSeconds(1.0f);
    EXPECT_EQ(home->GetFlashSaleLabel(0)->getString(), "24:00:00");
    EXPECT_EQ(Store().getInt("Save_Flash_Sale_Kind_Open_Id", 0), 3);
    for (int pack = 0; pack < 3; ++pack)
        EXPECT_TRUE(Store().getBool("Save_Flash_Sale_Buy_True_" + std::to_string(pack), false)) << pack;
}

TEST_F(WorldMapTest, TheTimedPackShowsWhileItCanBeBoughtAndStartsAfreshOnAReset)
{
    SceneSelectLevel* home = m_home.Enter(1, 3);
    home->CreateTimeFalshSale();
    ASSERT_NE(home->GetTimedSaleButton(), nullptr);
    // Label 0 belongs to the daily sale and label 1 to the timed pack.
    EXPECT_NE(home->GetFlashSaleLabel(1), nullptr);
    // The button needs this time to fade in before it is tapped.
    m_home.Game().StepSeconds(0.6f);
    m_home.Game().Tap(home->GetTimedSaleButton());
    HomePayBag* bag = At<HomePayBag>(SceneSelectLevel::kZHomePopup);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetMode(), 2);

    // The flag alone does not touch the button; FlashButtonFade reads it and fades the button out,
    // here because the pack cannot be bought any more.
    Store().setBool("Save_Flash_Sale_Buy_True_Scene_Diamond", false);
    home->FlashButtonFade();
    m_home.Game().StepSeconds(0.6f);
    EXPECT_FALSE(home->GetTimedSaleButton()->isVisible());

    // A count of 5 seconds lets the check tell a true restart at a full day from a count that was
    // simply left alone.
    Store().setInt("Save_Flash_Sale_Scene_Open_Then_Time", 5);
    home->CreateFlashSaleReset();
    EXPECT_TRUE(Store().getBool("Save_Flash_Sale_Buy_True_Scene_Diamond", false));
    EXPECT_EQ(Store().getInt("Save_Flash_Sale_Scene_Open_Then_Time", 0), SaleCountdown::kDay);
    EXPECT_EQ(Store().getInt("Save_Flash_Sale_Scene_Time_Open_Id", 0), 1);
    // The same call that hid the button now brings it back, as the reset has made the pack buyable
    // again.
    home->FlashButtonFade();
    m_home.Game().StepSeconds(0.6f);
    EXPECT_TRUE(home->GetTimedSaleButton()->isVisible());
}

TEST_F(WorldMapTest, TheDailyVideoStampAndTheStarCount)
{
    SceneSelectLevel* home = m_home.Enter(1, 3);
    EXPECT_TRUE(home->AutoTimeVideoCD()) << "never stamped";
    home->SaveTimeVideoCD();
    EXPECT_FALSE(home->AutoTimeVideoCD());
    // Moves the clock on by the 86400 seconds of a whole day, so the date differs whatever the
    // hour of the stamp was.
    engine::Services::advanceClock(86400);
    EXPECT_TRUE(home->AutoTimeVideoCD()) << "the next day";

    struct Case { int levels; int stars; bool ninety; };
    // The limit is 90 stars: 30 levels of 3 reach it and 29 give only 87. The rows with 9 and -1
    // stars try values outside the usual count.
    const Case cases[] = {{30, 3, true}, {29, 3, false}, {40, 9, true}, {40, -1, false}};
    for (const Case& c : cases) {
        // Writes all 40 levels of map 2 in each case, with 0 above the count, so stars from the
        // case before are not added in.
        for (int level = 1; level <= 40; ++level)
            GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", level <= c.levels ? c.stars : 0, 2,
                                             level);
        EXPECT_EQ(home->CountScneStarNum(2), c.ninety) << c.levels << " levels of " << c.stars;
    }
}

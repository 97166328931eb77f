// The decorations tab's tutorials: 11 on map 1 walks the player through a
// first purchase with the panel's own operations, 26 shows the night set of
// maps 6 and 7 with the toggle drawn above the dimming; both take every touch
// and go with their panel.

#include "worldmap/DecotateTeachLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseDecotate.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A key nobody has written reads as true, so a tutorial counts as still to come until something
// stores false under its number.
bool Pending(int teachId)
{
    return Store().getBool("Save_Teach_Data_" + std::to_string(teachId), true);
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// HomeFixture and an empty m_list. Teach() reads the status bar of whatever home map m_home shows,
// so a test has to enter one before it asks.
class DecorationTeachTest : public testing::Test
{
protected:
    // The home map entered on a map's decorations tab after a win, with map
    // 1 at level 5 and map 6 at sixTop.
    ChooseDecotate* Open(int map, int sixTop = 0)
    {
        HomeFixture::OpenLevels(1, 5);
        HomeFixture::OpenLevels(6, sixTop);
        // Maps 1 to 5 are entered in area 0 and maps from 6 up in area 1, so Open(1) asks for area
        // 0 and Open(6, 11) for area 1.
        SceneSelectLevel* home = m_home.Enter(map, 2, map >= 6 ? 1 : 0);
        m_list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
        m_home.Game().StepSeconds(0.5f);
        // Null when no list came up, which is why the tests that use the panel assert it first.
        return m_list ? m_list->GetDecorationPanel() : nullptr;
    }

    // The tutorial hangs on the status bar, not inside the panel it belongs to. It is searched for
    // on each call, so a null answer means it has left the bar, whatever a test still holds in a
    // local pointer.
    DecotateTeachLayer* Teach() const
    {
        return HomeFixture::ChildAt<DecotateTeachLayer>(m_home.Bar(), ChooseDecotate::kTeachZ);
    }

    HomeFixture m_home;
    ChooseLevelLayer* m_list = nullptr;
};

} // namespace

TEST_F(DecorationTeachTest, TutorialElevenBuysTheTableclothAndIgnoresTapsBesideItsTargets)
{
    // With and without the 300 coins the tablecloth's first level costs.
    struct Case { int coins; int levelAfter; int coinsAfter; int hints; };
    // With 1000 coins the 300 are paid: level 1, 700 left, no hint. With 100 nothing is bought:
    // level 0, still 100, and one shortage hint.
    const Case cases[] = {{1000, 1, 700, 0}, {100, 0, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Both cases share one store, and the first leaves the tutorial done and slot 6 at level
        // 1. Without these three writes the second case would meet no tutorial and a decoration
        // already bought.
        Store().setBool("Save_Teach_Data_11", true);
        Store().setInt(HomeStatusBar::kCoinKey, c.coins);
        GameControl::SetIntDataInfoValue(ChooseDecotate::kDayKey, 0, 1, 6);
        ChooseDecotate* panel = Open(1);
        ASSERT_NE(panel, nullptr);
        DecotateTeachLayer* teach = Teach();
        ASSERT_NE(teach, nullptr);
        EXPECT_EQ(teach, panel->GetTeach());
        EXPECT_EQ(teach->GetStep(), 1);
        EXPECT_EQ(teach->GetShadowLayer()->getOpacity(), 150);
        EXPECT_TRUE(teach->GetGoodsTarget()->isVisible());
        EXPECT_FALSE(teach->GetFinger()->isVisible());
        TestDriver& game = m_home.Game();

        // Step 1 takes any tap, even one on a decoration: the panel never hears it.
        game.Tap(panel->GetSlotTouch(0));
        EXPECT_FALSE(panel->IsInfoShown());
        EXPECT_EQ(teach->GetStep(), 2);
        // The finger's x is an offset from the middle of the visible width, so the expected places
        // are worked out from the running size instead of being fixed numbers.
        const float centre = teach->GetVisibleSize().width / 2;
        EXPECT_TRUE(teach->GetFinger()->isVisible());
        EXPECT_EQ(teach->GetFinger()->getPosition(), engine::Vec2(centre - 50, 290));
        EXPECT_TRUE(teach->GetStepBubble()->isVisible());
        // The fallback is false, so reading true proves that leaving step 1 wrote the key.
        EXPECT_EQ(Store().getBool("Firebase_first_base_set_id_4", false), true);
        // The dimming fades instead of vanishing: from 150 at the start it has to reach 0 within
        // this half second.
        game.StepSeconds(0.5f);
        EXPECT_EQ(teach->GetShadowLayer()->getOpacity(), 0);

        // Steps 2 and 3 take only their targets.
        game.Tap(panel->GetSlotTouch(0));
        game.Tap(teach->GetUpgradeTarget());
        // Neither the first decoration nor the upgrade button is step 2's target. The step stays,
        // and the closed info shows that the panel did not get the taps either.
        EXPECT_EQ(teach->GetStep(), 2);
        EXPECT_FALSE(panel->IsInfoShown());
        game.Tap(teach->GetGoodsTarget());
        EXPECT_EQ(teach->GetStep(), 3);
        EXPECT_EQ(teach->GetFinger()->getPosition(), engine::Vec2(centre - 150, 168));
        // The tutorial's decoration is slot 6, the same index under which the saved level is set
        // above and read below.
        EXPECT_EQ(panel->GetSelectedSlot(), 6);
        EXPECT_TRUE(panel->IsInfoShown());
        EXPECT_FALSE(teach->GetStepBubble()->isVisible());
        game.StepSeconds(0.5f);
        // The target of step 2 is off the target in step 3: tapping it again must not move the
        // tutorial on.
        game.Tap(teach->GetGoodsTarget());
        EXPECT_EQ(teach->GetStep(), 3);
        game.Tap(teach->GetUpgradeTarget());
        EXPECT_EQ(teach->GetStep(), 4);
        EXPECT_FALSE(teach->GetFinger()->isVisible());
        EXPECT_TRUE(teach->GetStepBubble()->isVisible());
        EXPECT_FALSE(Pending(11)) << "cleared at the purchase, paid or not";
        // The fallback of -1 is no valid result here, so a lost key cannot pass for the level 0
        // that the unpaid case expects.
        EXPECT_EQ(GameControl::GetIntDataInfoValue(ChooseDecotate::kDayKey, -1, 1, 6), c.levelAfter);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), c.coinsAfter);
        int hints = 0;
        // Each comparison adds 0 or 1, so the sum is the number of hints on the home map, and a
        // second hint would fail the test as well.
        for (engine::Node* child : m_home.Home()->getChildren())
            hints += child->getName() == "ShortageHint";
        EXPECT_EQ(hints, c.hints);

        game.Tap(engine::Vec2(20, 20));
        EXPECT_EQ(Teach(), nullptr);
        EXPECT_EQ(teach->GetStep(), 5);
        // With the tutorial gone, the panel takes its taps again.
        panel->ClearInfoLayerButton(nullptr);
        game.StepSeconds(0.5f);
        game.Tap(panel->GetSlotTouch(2));
        EXPECT_TRUE(panel->IsInfoShown());
        EXPECT_EQ(panel->GetSelectedSlot(), 2);
    }
}

TEST_F(DecorationTeachTest, TutorialElevenLeftBeforeThePurchaseGoesWithItsPanelAndComesBack)
{
    Store().setBool("Save_Teach_Data_11", true);
    Open(1);
    DecotateTeachLayer* teach = Teach();
    ASSERT_NE(teach, nullptr);
    m_home.Game().Tap(engine::Vec2(20, 20));
    // Stopping at step 2 matters: the tutorial has begun, but the purchase that clears its key has
    // not happened.
    ASSERT_EQ(teach->GetStep(), 2);
    // Another tab: the panel leaves, and its tutorial with it.
    m_list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    // The tutorial is not a child of the panel, so this checks that the panel's leaving also takes
    // it off the status bar.
    EXPECT_EQ(Teach(), nullptr);
    EXPECT_TRUE(Pending(11));
    EXPECT_EQ(m_list->GetDecorationPanel(), nullptr);

    m_list->TabOptionGoId(ChooseLevelLayer::kTabDecorations);
    ASSERT_NE(Teach(), nullptr);
    // The tab brings a new panel with a new tutorial, which begins at step 1 again and does not
    // resume at step 2.
    EXPECT_EQ(Teach()->GetStep(), 1);
    EXPECT_EQ(Teach(), m_list->GetDecorationPanel()->GetTeach());
    // Closing the list takes it too.
    m_list->removeFromParent();
    EXPECT_EQ(Teach(), nullptr);
}

TEST_F(DecorationTeachTest, TutorialTwentySixShowsTheNightSetWithTheToggleAboveTheDimming)
{
    // Level 11 is the lowest that brings the tutorial; the next test opens map 6 at 10 and gets
    // none.
    ChooseDecotate* panel = Open(6, 11);
    ASSERT_NE(panel, nullptr);
    DecotateTeachLayer* teach = Teach();
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(teach->GetTeachId(), 26);
    EXPECT_TRUE(panel->IsNight());
    EXPECT_TRUE(Store().getBool("Game_Save_Scene_6_Decotate_Day_Night", false));
    EXPECT_EQ(panel->GetSlotPicture(0)->getResourceName(), "GameScene6/Decorate/n_goods_0.png");
    EXPECT_TRUE(panel->GetDayNightToggle()->isVisible());
    EXPECT_EQ(panel->GetDayNightToggle()->getGlobalZOrder(), 1);
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameTeach.xml");
    EXPECT_EQ(teach->GetIntroText()->getString(), texts.at("en_Scene_teach_night_decotate"));

    // Its one tap, on the toggle too, ends it: the toggle stays as it was.
    m_home.Game().Tap(panel->GetDayNightToggle());
    // The panel is still on its night set, so the tutorial kept the tap on the toggle for itself.
    EXPECT_TRUE(panel->IsNight());
    EXPECT_EQ(teach->GetStep(), DecotateTeachLayer::kStepDone);
    EXPECT_FALSE(Pending(26));
    // The toggle's raised order is given back at the tap, before the tutorial has left the bar.
    EXPECT_EQ(panel->GetDayNightToggle()->getGlobalZOrder(), 0);
    m_home.Game().Tap(panel->GetDayNightToggle());
    EXPECT_TRUE(panel->IsNight()) << "the closing tutorial still takes every touch";
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(Teach(), nullptr);
    m_home.Game().Tap(panel->GetDayNightToggle());
    // The same tap now switches to day, which proves that the two earlier ones were held back and
    // did not simply miss the toggle.
    EXPECT_FALSE(panel->IsNight());
}

TEST_F(DecorationTeachTest, TutorialTwentySixWaitsForMapSixsLevelTenAndOpensOnMapSevenToo)
{
    Open(6, 10);
    EXPECT_EQ(Teach(), nullptr);
    // A visit that comes too early must not use the tutorial up.
    EXPECT_TRUE(Pending(26));

    // Map 7 has no toggle and no board: only the text, and its night choice saved.
    HomeFixture::OpenLevels(1, 5);
    HomeFixture::OpenLevels(6, 11);
    SceneSelectLevel* home = m_home.Enter(6, 3, 1);
    // The home map is entered on map 6, and map 7's list is then built by hand and added at the z
    // order where Open looks for its list. It gets the same status bar, because Teach() searches
    // there.
    ChooseLevelLayer* list =
        ChooseLevelLayer::create(7, ChooseLevelLayer::kTabDecorations, false, home->GetStatusBar());
    home->addChild(list, SceneSelectLevel::kZPopup);
    m_home.Game().Step();
    ChooseDecotate* panel = list->GetDecorationPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Teach(), nullptr);
    EXPECT_FALSE(panel->GetDayNightToggle()->isVisible());
    EXPECT_TRUE(Store().getBool("Game_Save_Scene_7_Decotate_Day_Night", false));
    m_home.Game().Tap(engine::Vec2(640, 360));
    EXPECT_FALSE(Pending(26));
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(Teach(), nullptr);
}

TEST_F(DecorationTeachTest, TextsFollowTheLanguage)
{
    const auto intro = engine::PropertyList::readStringDictionary("GameFonts/GameTeach.xml");
    const auto steps = engine::PropertyList::readStringDictionary("GameFonts/GameTeachHome.xml");
    struct Case { int language; const char* introKey; int stepLanguage; float bubbleScale; };
    // Languages 1 and 2 share the intro key without a prefix and the smaller bubble, but have
    // their own step texts. The others have their own intro key and fall back to step texts 0:
    // language 3 reads jp_Scene_teach_decotate and decorate_teach_langue_0_id_0.
    const Case cases[] = {
        {0, "en_Scene_teach_decotate", 0, 1.5f}, {1, "Scene_teach_decotate", 1, 1.2f},
        {2, "Scene_teach_decotate", 2, 1.2f},     {3, "jp_Scene_teach_decotate", 0, 1.5f},
        {4, "ko_Scene_teach_decotate", 0, 1.5f},  {5, "de_Scene_teach_decotate", 0, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Store().setInt("Game_Language_String", c.language);
        Store().setBool("Save_Teach_Data_11", true);
        Open(1);
        DecotateTeachLayer* teach = Teach();
        ASSERT_NE(teach, nullptr);
        // at() throws on a missing key, so a text absent from the file fails the test instead of
        // being compared with an empty string.
        EXPECT_EQ(teach->GetIntroText()->getString(), intro.at(c.introKey));
        EXPECT_FLOAT_EQ(teach->GetIntroBubble()->getScale(), c.bubbleScale);
        const std::string step = "decorate_teach_langue_" + std::to_string(c.stepLanguage) + "_id_0";
        EXPECT_EQ(teach->GetStepText()->getString(), steps.at(step));
    }
}

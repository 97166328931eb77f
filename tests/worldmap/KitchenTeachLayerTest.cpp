// Tutorial 10 over map 1's kitchen panel: the welcome, then the finger on
// the upgrade button, the second station, the upgrade button again and the
// levels tab; taps off the current target do nothing, and the real actions
// run (paid or not) on the targeted ones.

#include "worldmap/KitchenTeachLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenUnlockLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Station 1's level, for example, is kept under Game_Big1_Goods1_Save_Level; a station never
// upgraded has no key and reads as 0.
int SavedLevel(int goods)
{
    return Store().getInt("Game_Big1_Goods" + std::to_string(goods) + "_Save_Level", 0);
}

// True while nothing is stored, so a new player gets the tutorial; only a stored false ends it.
bool Pending()
{
    return Store().getBool("Save_Teach_Data_10", true);
}

// The effect numbers EffectsPlayed counts: this one is heard when an upgrade is tapped with too
// few coins.
constexpr int kShortSound = 6;
// Heard when a station's cell takes a tap, so a count of 0 shows that the panel never got one.
constexpr int kCellSound = 7;

// ComeHome fills m_homeMap and m_list, and Teach() and Panel() read them without a null check, so
// each test calls it first. A second call replaces both, and pointers taken from the earlier visit
// should not be used after it.
class KitchenTutorialTest : public testing::Test
{
protected:
    // Home after the first win of map 1, as the result screen brings the
    // player there: level 2 open, the kitchen tab with the tutorial over it.
    KitchenTeachLayer* ComeHome(int coins)
    {
        HomeFixture::OpenLevels(1, 2);
        Store().setInt(HomeStatusBar::kCoinKey, coins);
        // Run before the home map is entered, so that no new station is left to announce and no
        // news layer opens together with the tutorial.
        DataReadGame().ClearGoodsLock(1, 1, false);
        m_homeMap = m_home.Enter(1, 1);
        m_list = HomeFixture::ChildAt<ChooseLevelLayer>(m_homeMap, SceneSelectLevel::kZPopup);
        m_home.Game().StepSeconds(0.5f);
        // Null when the visit brings no tutorial, which one test expects after the first upgrade.
        return Teach();
    }
    KitchenTeachLayer* Teach() const
    {
        return HomeFixture::ChildAt<KitchenTeachLayer>(m_homeMap->GetStatusBar(), 151);
    }
    ChooseKitchen* Panel() const { return m_list->GetKitchenPanel(); }
    // The short wait after the tap lets its effects run before the caller checks them.
    void Tap(const engine::Node* node)
    {
        m_home.Game().Tap(node);
        m_home.Game().StepSeconds(0.2f);
    }

    HomeFixture m_home;
    SceneSelectLevel* m_homeMap = nullptr;
    ChooseLevelLayer* m_list = nullptr;
};

} // namespace

TEST_F(KitchenTutorialTest, WalkedThroughWithTapsOffTheTargetIgnored)
{
    // The coins match the two prices exactly: 450 - 150 leaves 300 for the grill, and 300 - 300
    // leaves 0. A price charged twice, or a tap off the target that bought something, would show
    // in the balance.
    KitchenTeachLayer* teach = ComeHome(450);   // the plates' 150 and the grill's 300
    ASSERT_NE(teach, nullptr);
    ASSERT_NE(m_list, nullptr);
    EXPECT_EQ(m_list->GetCurrentTab(), ChooseLevelLayer::kTabKitchen);
    EXPECT_EQ(HomeFixture::CountOf<KitchenUnlockLayer>(m_homeMap), 0) << "no station waits to be announced";
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepWelcome);
    EXPECT_FALSE(teach->GetFinger()->isVisible());
    EXPECT_FALSE(teach->GetSecondBubble()->isVisible());
    EXPECT_FALSE(teach->GetFirstText()->getString().empty());
    ChooseKitchen* panel = Panel();
    engine::Button* upgrade = panel->GetUpgradeButton();

    // Any tap ends the welcome: the finger goes to the upgrade button.
    m_home.Game().Tap(engine::Vec2(100, 650));
    // Long enough for the dimming to fade out, which the opacity of 0 below depends on.
    m_home.Game().StepSeconds(0.6f);
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepFirstUpgrade);
    EXPECT_FALSE(teach->GetFirstBubble()->isVisible());
    EXPECT_EQ(teach->GetShadowLayer()->getOpacity(), 0);
    EXPECT_TRUE(teach->GetFinger()->isVisible());
    EXPECT_TRUE(teach->GetSecondBubble()->isVisible());
    EXPECT_EQ(teach->GetSecondText()->getString(), "Tap UPGRADE!");
    EXPECT_TRUE(Store().getBool("Firebase_first_base_set_id_2", false));

    // Off the target: the second station, the levels tab and the list's close do nothing.
    for (const engine::Node* off : {static_cast<const engine::Node*>(panel->GetCell(1)),
                                    static_cast<const engine::Node*>(m_list->GetTabButton(ChooseLevelLayer::kTabLevels)),
                                    static_cast<const engine::Node*>(m_list->GetCloseButton())}) {
        Tap(off);
        // The step is checked after each of the three taps, so a failure shows at the tap that
        // caused it.
        EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepFirstUpgrade);
    }
    EXPECT_EQ(panel->GetSelectedGoods(), 0);
    // The selection alone could hide a tap that was taken and undone; the silent cell sound shows
    // that the cell never reacted.
    EXPECT_EQ(EffectsPlayed(kCellSound), 0);
    EXPECT_EQ(m_list->GetCurrentTab(), ChooseLevelLayer::kTabKitchen);
    // The close button is still enabled, so it is the tutorial that holds the tap back, not a
    // button switched off.
    EXPECT_TRUE(m_list->GetCloseButton()->isEnabled());
    EXPECT_TRUE(Pending());

    // The upgrade button: the plates go up, paid, and the tutorial is done for good.
    Tap(upgrade);
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepSecondGoods);
    // The key is cleared at the first upgrade, not at the last step, so a player who leaves from
    // here on will not see the tutorial again.
    EXPECT_FALSE(Pending());
    EXPECT_EQ(SavedLevel(0), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 300);
    EXPECT_FALSE(teach->GetSecondBubble()->isVisible());
    EXPECT_TRUE(Store().getBool("Firebase_first_base_set_id_3", false));

    // The upgrade again is off the target now; the second station is on it.
    Tap(upgrade);
    // Still level 1: the button that was the target a moment ago no longer reaches the panel.
    EXPECT_EQ(SavedLevel(0), 1);
    Tap(panel->GetCell(1));
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepSecondUpgrade);
    EXPECT_EQ(panel->GetSelectedGoods(), 1);
    // The count runs over the whole test, so 1 means that this tap sounded and the earlier one on
    // the same cell did not.
    EXPECT_EQ(EffectsPlayed(kCellSound), 1);
    EXPECT_EQ(panel->GetSelectFrame()->getPosition(), engine::Vec2(224, 790 - 95));
    EXPECT_EQ(teach->GetSecondText()->getString(), "Upgrade this one too!");

    Tap(panel->GetCell(0));
    // The selection must stay on station 1, because the next upgrade buys whatever is selected.
    EXPECT_EQ(panel->GetSelectedGoods(), 1);
    Tap(upgrade);
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepLevels);
    EXPECT_EQ(SavedLevel(1), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 0);
    ASSERT_NE(teach->GetLevelHint(), nullptr);
    EXPECT_EQ(teach->GetLevelHint()->getString(), "Tap the levels tab to play on!");

    // The levels tab takes the player back to the levels; the tutorial leaves.
    Tap(upgrade);
    EXPECT_EQ(SavedLevel(1), 1);
    Tap(m_list->GetTabButton(ChooseLevelLayer::kTabLevels));
    EXPECT_EQ(m_list->GetCurrentTab(), ChooseLevelLayer::kTabLevels);
    EXPECT_EQ(Teach(), nullptr);
    // Not one purchase of the whole walk fell short, though the coins were only just enough.
    EXPECT_EQ(EffectsPlayed(kShortSound), 0);
}

TEST_F(KitchenTutorialTest, TooFewCoinsForTheFirstUpgradeStillMoveItOn)
{
    // 100 coins are less than the plates' 150, so the upgrade is refused: level and coins stay,
    // the shortage sound plays once, and the tutorial still goes on and clears its key.
    KitchenTeachLayer* teach = ComeHome(100);
    ASSERT_NE(teach, nullptr);
    m_home.Game().Tap(engine::Vec2(640, 360));
    Tap(Panel()->GetUpgradeButton());
    EXPECT_EQ(teach->GetTeachStep(), KitchenTeachLayer::kStepSecondGoods);
    EXPECT_FALSE(Pending());
    EXPECT_EQ(SavedLevel(0), 0);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 100);
    EXPECT_EQ(EffectsPlayed(kShortSound), 1);
}

TEST_F(KitchenTutorialTest, ItComesBackUntilTheFirstUpgradeAndNeverAfter)
{
    ASSERT_NE(ComeHome(1000), nullptr);
    m_home.Game().Tap(engine::Vec2(640, 360));   // the welcome only: still pending
    // ComeHome sets the coins and opens levels but leaves the tutorial's key and the saved station
    // levels alone, so each visit here meets what the one before it left.
    ASSERT_NE(ComeHome(1000), nullptr);
    EXPECT_EQ(Teach()->GetTeachStep(), KitchenTeachLayer::kStepWelcome);
    m_home.Game().Tap(engine::Vec2(640, 360));
    Tap(Panel()->GetUpgradeButton());
    EXPECT_EQ(ComeHome(1000), nullptr);
    // The panel is there, so the tutorial is missing because it is done, not because the kitchen
    // tab failed to open.
    EXPECT_NE(Panel(), nullptr);

    // Other maps' panels never bring it.
    Store().setBool("Save_Teach_Data_10", true);
    HomeFixture::OpenLevels(2, 5);
    m_homeMap = m_home.Enter(2, 1);
    // The key was set back to pending just above, so the map is what keeps the tutorial away. Only
    // m_homeMap is renewed, as the status bar is all that is looked at here.
    EXPECT_EQ(HomeFixture::ChildAt<KitchenTeachLayer>(m_homeMap->GetStatusBar(), 151), nullptr);
}

TEST_F(KitchenTutorialTest, TargetsCoverTheUpgradeButtonTheSecondStationAndTheLevelsTab)
{
    for (float width : {1180.0f, 1280.0f, 1560.0f}) {
        SCOPED_TRACE(width);
        // Both sizes are set before ComeHome, since the panel and the targets are laid out on
        // entry. With the height fixed at 720 only the visible width changes, from 1180 to 1560,
        // and the targets must move along with the buttons.
        engine::Director::getInstance()->setFrameSize(engine::Size(width, 720));
        engine::Director::getInstance()->setDesignResolutionSize(width, 720, engine::ResolutionPolicy::FixedHeight);
        KitchenTeachLayer* teach = ComeHome(0);
        ASSERT_NE(teach, nullptr);
        struct Cover { int target; const engine::Node* node; };
        const Cover covers[] = {{KitchenTeachLayer::kTargetUpgrade, Panel()->GetUpgradeButton()},
                                {KitchenTeachLayer::kTargetGoods, Panel()->GetCell(1)},
                                {KitchenTeachLayer::kTargetLevels, m_list->GetTabButton(ChooseLevelLayer::kTabLevels)}};
        for (const Cover& c : covers) {
            SCOPED_TRACE(c.target);
            // The whole of what it names, as the finger sees it.
            const engine::Size size = c.node->getContentSize();
            // Two opposite corners are enough: an upright rectangle that holds both holds the
            // whole box between them.
            for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, size.height)}) {
                const engine::Vec2 at = c.node->convertToWorldSpace(corner);
                EXPECT_TRUE(GameControl::IfRectTouch(teach->GetTarget(c.target), at)) << at.x << "," << at.y;
            }
        }
    }
}

TEST_F(KitchenTutorialTest, TheFingerCanBePlacedAndBuiltAnew)
{
    KitchenTeachLayer* teach = ComeHome(0);
    ASSERT_NE(teach, nullptr);
    const float middle = engine::Director::getInstance()->getVisibleSize().width / 2;
    // x counts from the middle of the visible width and y from the bottom: (-100, 300) puts the
    // finger at middle - 100, 300.
    teach->SetShouzhiPost(engine::Vec2(-100, 300));
    EXPECT_TRUE(teach->GetFinger()->isVisible());
    EXPECT_EQ(teach->GetFinger()->getPosition(), engine::Vec2(middle - 100, 300));
    // The tag marks the first finger, because a new one could be given the same address and a
    // pointer comparison would not tell them apart.
    teach->GetFinger()->setTag(77);   // the first finger
    teach->CreateTeachAct();
    EXPECT_NE(teach->GetFinger()->getTag(), 77);
    // The new finger starts hidden, although the old one was showing.
    EXPECT_FALSE(teach->GetFinger()->isVisible());
    EXPECT_EQ(teach->GetFinger()->getParent(), teach);
    int fingers = 0;
    for (engine::Node* child : teach->getChildren())
        fingers += child->getName() == "Finger";
    EXPECT_EQ(fingers, 1) << "the old finger goes";
}

TEST_F(KitchenTutorialTest, BubblesSpeakTheLanguageTheirTextsHave)
{
    struct Case { int language; const char* welcomeStart; const char* font; float size; float infoSize; };
    // size belongs to the welcome text and infoSize to the second bubble. Japanese, for example,
    // has its welcome in its own font at 15, but the second bubble in the English font at 30.
    const Case cases[] = {
        {0, "Welcome", "GameFonts/fonts_en.ttf", 20, 30}, {1, "欢迎", "GameFonts/fonts_cn.ttf", 22, 24},
        {3, "キッチン", "GameFonts/fonts_jp.ttf", 15, 30}, {4, "주방", "GameFonts/fonts_ko.ttf", 15, 30},
        {5, "Willkommen", "GameFonts/fonts_en.ttf", 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Store().setInt("Game_Language_String", c.language);
        Store().setBool("Save_Teach_Data_10", true);
        KitchenTeachLayer* teach = ComeHome(0);
        ASSERT_NE(teach, nullptr);
        // rfind with position 0 only looks at the start of the text, so 0 means that it begins
        // with the expected word; a match further in does not count.
        EXPECT_EQ(teach->GetFirstText()->getString().rfind(c.welcomeStart, 0), 0u) << teach->GetFirstText()->getString();
        EXPECT_EQ(teach->GetFirstText()->getFontFile(), c.font);
        EXPECT_FLOAT_EQ(teach->GetFirstText()->getFontSize(), c.size);
        // Japanese, Korean and German read the English second bubble, in its font and size.
        m_home.Game().Tap(engine::Vec2(640, 360));
        // Of the languages in the table only number 1 has a second bubble of its own.
        const bool chinese = c.language == 1;
        EXPECT_EQ(teach->GetSecondText()->getString(), chinese ? "点击升级！" : "Tap UPGRADE!");
        EXPECT_EQ(teach->GetSecondText()->getFontFile(), chinese ? "GameFonts/fonts_cn.ttf" : "GameFonts/fonts_en.ttf");
        EXPECT_FLOAT_EQ(teach->GetSecondText()->getFontSize(), c.infoSize);
    }
}

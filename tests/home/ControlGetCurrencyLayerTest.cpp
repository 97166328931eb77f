// The award pop-ups and feature banners over the real home map: what each
// shows where, that the grants reach the store through the status bar the
// moment the pop-up opens, and which taps close it.

#include "home/ControlGetCurrencyLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Holds either absolute totals or the amounts a case adds.
struct Totals { int coins; int diamonds; int exp; int cloth; };

// Reads the settings store and not the status bar, so a matching total proves that the grant was
// saved. A key that was never written counts as 0.
Totals Saved()
{
    return {Store().getInt(HomeStatusBar::kCoinKey, 0), Store().getInt(HomeStatusBar::kDiamondKey, 0),
            Store().getInt(HomeStatusBar::kHeroExpKey, 0), Store().getInt(HomeStatusBar::kClothKey, 0)};
}

class AwardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        HomeFixture::OpenLevels(1, 1);
        // The fixed starting totals behind the expected numbers: 1300 coins is 1000 plus a grant
        // of 300, and 59 diamonds is 50 plus 9. They are stored before the map is entered.
        Store().setInt(HomeStatusBar::kCoinKey, 1000);
        Store().setInt(HomeStatusBar::kDiamondKey, 50);
        m_home.Enter(1, 3);
    }

    // Only puts the layer on the map; the test then chooses its content with CreateAward,
    // CreateAwardTask or TimeUnlockTaskTouch. The layer is given the map's status bar, through
    // which grants are paid. Banners pass their own z instead of the pop-up's.
    ControlGetCurrencyLayer* Open(int z = SceneSelectLevel::kZHomePopup)
    {
        ControlGetCurrencyLayer* layer = ControlGetCurrencyLayer::create(m_home.Bar());
        if (layer)
            m_home.Home()->addChild(layer, z);
        return layer;
    }
    int Layers() const { return HomeFixture::CountOf<ControlGetCurrencyLayer>(m_home.Home()); }

    HomeFixture m_home;
};

// Where the three parts of an item stand, x relative to the screen's centre.
struct Place { float nodeX; float nodeY; float lightX; };

// Compares one slot with its place, where 640 is the screen's centre. For {-140, 380, -105} the
// node stands at x 500 and its light and label at x 535. Light and label share that x and have
// fixed heights; only the node's height depends on the kind.
void ExpectItem(ControlGetCurrencyLayer* layer, int slot, const Place& place, const std::string& amount)
{
    SCOPED_TRACE(slot);
    // A failed assertion here leaves this helper only, so the calling test still goes on to its
    // next slot.
    ASSERT_NE(layer->GetAwardNode(slot), nullptr);
    EXPECT_FLOAT_EQ(layer->GetAwardNode(slot)->getPositionX(), 640 + place.nodeX);
    EXPECT_FLOAT_EQ(layer->GetAwardNode(slot)->getPositionY(), place.nodeY);
    EXPECT_FLOAT_EQ(layer->GetAwardLight(slot)->getPositionX(), 640 + place.lightX);
    EXPECT_FLOAT_EQ(layer->GetAwardLight(slot)->getPositionY(), 385);
    EXPECT_FLOAT_EQ(layer->GetAwardLabel(slot)->getPositionX(), 640 + place.lightX);
    EXPECT_FLOAT_EQ(layer->GetAwardLabel(slot)->getPositionY(), 325);
    EXPECT_EQ(layer->GetAwardLabel(slot)->getString(), amount);
}

} // namespace

TEST_F(AwardTest, ACurrencyAwardIsGrantedWhenItOpensAndShowsWhereItsKindStands)
{
    // Each row passes the same 300 coins and 9 diamonds, so it is the kind that decides what
    // counts: a coin award leaves the diamonds at 50. When both are shown, diamonds take slot 0 on
    // the left.
    struct Case { int kind; int coins; int diamonds; std::vector<Place> places; std::vector<std::string> amounts;
                  int coinsAfter; int diamondsAfter; };
    const Case cases[] = {
        {ControlGetCurrencyLayer::kAwardCoins, 300, 9, {{0, 385, 0}}, {"300"}, 1300, 50},
        {ControlGetCurrencyLayer::kAwardDiamonds, 300, 9, {{0, 380, 35}}, {"9"}, 1000, 59},
        {ControlGetCurrencyLayer::kAwardBoth, 300, 9, {{-140, 380, -105}, {140, 385, 140}}, {"9", "300"}, 1300, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_home.Enter(1, 3);
        // Earlier cases have played the same effect, so only the increase is checked.
        const int sounds = EffectsPlayed(3);
        ControlGetCurrencyLayer* layer = Open();
        layer->CreateAward(c.kind, c.coins, c.diamonds);
        // No frame has run since CreateAward, so the grant must be made inside that call and not
        // when the pop-up closes.
        EXPECT_EQ(Saved().coins, c.coinsAfter);
        EXPECT_EQ(Saved().diamonds, c.diamondsAfter);
        EXPECT_EQ(EffectsPlayed(3), sounds + 1);
        // Stops the test before the loop asks for slots that the layer did not fill.
        ASSERT_EQ(layer->GetShownCount(), int(c.places.size()));
        for (size_t i = 0; i < c.places.size(); ++i)
            ExpectItem(layer, int(i), c.places[i], c.amounts[i]);
        EXPECT_NE(layer->GetShadowLayer(), nullptr);
        // Puts the totals back for the next case, whose expected results again count from 1000 and
        // 50.
        Store().setInt(HomeStatusBar::kCoinKey, 1000);
        Store().setInt(HomeStatusBar::kDiamondKey, 50);
    }
}

TEST_F(AwardTest, ATaskAwardCentresOneKindAndPutsTheEarlierOfTwoOnTheLeft)
{
    // Mind the two orders: the arguments run diamonds, exp, coins, cloth, but Totals starts with
    // coins. Four diamonds are therefore written {4, 0, 0, 0} on the left and {0, 4, 0, 0} as the
    // added amounts. A kind with amount 0 takes no place, so 30 exp and 5 cloth fill slots 0 and
    // 1.
    struct Case { int diamonds, exp, coins, cloth; std::vector<Place> places; std::vector<std::string> amounts;
                  Totals added; };
    const Case cases[] = {
        {4, 0, 0, 0, {{0, 380, 35}}, {"4"}, {0, 4, 0, 0}},
        {0, 20, 0, 0, {{-10, 345, 0}}, {"20"}, {0, 0, 20, 0}},
        {0, 0, 500, 0, {{0, 385, 0}}, {"500"}, {500, 0, 0, 0}},
        {0, 0, 0, 6, {{0, 380, 35}}, {"6"}, {0, 0, 0, 6}},
        {0, 30, 0, 5, {{-150, 345, -140}, {140, 380, 175}}, {"30", "5"}, {0, 0, 30, 5}},
        {3, 0, 700, 0, {{-140, 380, -105}, {140, 385, 140}}, {"3", "700"}, {700, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diamonds << "/" << c.exp << "/" << c.coins << "/" << c.cloth);
        m_home.Enter(1, 3);
        // The store is not reset between these cases, so the totals keep growing and each case is
        // judged by its difference.
        const Totals before = Saved();
        ControlGetCurrencyLayer* layer = Open();
        layer->CreateAwardTask(c.diamonds, c.exp, c.coins, c.cloth);
        const Totals after = Saved();
        EXPECT_EQ(after.coins - before.coins, c.added.coins);
        EXPECT_EQ(after.diamonds - before.diamonds, c.added.diamonds);
        EXPECT_EQ(after.exp - before.exp, c.added.exp);
        EXPECT_EQ(after.cloth - before.cloth, c.added.cloth);
        ASSERT_EQ(layer->GetShownCount(), int(c.places.size()));
        for (size_t i = 0; i < c.places.size(); ++i)
            ExpectItem(layer, int(i), c.places[i], c.amounts[i]);
    }
}

TEST_F(AwardTest, AnAwardIgnoresTapsForTwoThirdsOfASecondThenATapTakesItAway)
{
    ControlGetCurrencyLayer* layer = Open();
    // With all amounts zero there is nothing to show or pay, which leaves the dimming and the
    // timing to be tested alone.
    layer->CreateAwardTask(0, 0, 0, 0);
    EXPECT_EQ(layer->GetShownCount(), 0);
    EXPECT_EQ(Saved().coins, 1000);
    EXPECT_NE(layer->GetShadowLayer(), nullptr) << "nothing but the dimming";
    // 0.6 s is still inside the wait of two thirds of a second; the further 0.1 s below carries it
    // past the end.
    m_home.Game().StepSeconds(0.6f);
    m_home.Game().Tap(m_home.Bar()->GetCoinButton());
    m_home.Game().StepSeconds(0.1f);
    EXPECT_TRUE(layer->IsAwardCloseReady()) << "the early tap was swallowed and did nothing";
    m_home.Game().Tap(engine::Vec2(640, 360));
    // Readiness ends as soon as the tap is taken, while the layer itself stays until its closing
    // has run: still there after 0.45 s, gone after 0.55 s.
    EXPECT_FALSE(layer->IsAwardCloseReady());
    m_home.Game().StepSeconds(0.45f);
    EXPECT_EQ(Layers(), 1);
    m_home.Game().StepSeconds(0.1f);
    EXPECT_EQ(Layers(), 0);
}

TEST_F(AwardTest, AStoredTaskAwardOfMoreThanTwoKindsShowsAndGrantsOnlyTheFirstTwo)
{
    // Must exist before the award is built, since the message it looks for is written during that
    // call.
    TestLog log;
    ControlGetCurrencyLayer* layer = Open();
    // Four kinds compete for two places. Diamonds and exp win by argument order, and the 300 coins
    // and 4 cloth are neither shown nor paid, so the coins stay at 1000 and the cloth at 0.
    layer->CreateAwardTask(2, 10, 300, 4);
    EXPECT_EQ(layer->GetShownCount(), 2);
    EXPECT_EQ(layer->GetAwardLabel(0)->getString(), "2");
    EXPECT_EQ(layer->GetAwardLabel(1)->getString(), "10");
    const Totals after = Saved();
    EXPECT_EQ(after.diamonds, 52);
    EXPECT_EQ(after.exp, 10);
    EXPECT_EQ(after.coins, 1000);
    EXPECT_EQ(after.cloth, 0);
    EXPECT_TRUE(log.Contains("past its two places"));
}

TEST_F(AwardTest, ABagPreviewGrantsNothingAndLetsItsClosingTapThrough)
{
    int beneath = 0;
    auto* under = engine::Layer::create();
    m_home.Home()->addChild(under, SceneSelectLevel::kZHomePopup);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&beneath](engine::Touch*, engine::Event*) { ++beneath; return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);

    ControlGetCurrencyLayer* layer = ControlGetCurrencyLayer::create(m_home.Bar());
    // As a child of the listening layer with z 100, the preview is asked for a touch before its
    // parent. The parent's count can therefore reach 1 only if the preview lets the tap pass.
    under->addChild(layer, 100);
    layer->ShowAwardInfo(2000, 10);
    EXPECT_EQ(Saved().coins, 1000);
    EXPECT_EQ(Saved().diamonds, 50);
    ASSERT_NE(layer->GetInfoBox(), nullptr);
    EXPECT_EQ(layer->GetInfoBox()->getPosition(), engine::Vec2(198, 186));
    EXPECT_EQ(layer->GetShadowLayer(), nullptr) << "no dimming";
    // A label that is missing or of another type reads as "(none)", which gives a plain mismatch
    // instead of a null access.
    auto text = [&](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(layer->GetInfoBox()->getChildByName(name));
        return label ? label->getString() : "(none)";
    };
    EXPECT_EQ(text("BagDiamonds"), "10");
    EXPECT_EQ(text("BagCoins"), "2000");

    m_home.Game().Step();
    // One frame after opening is enough here; the preview has no waiting time like that of an
    // award.
    m_home.Game().Tap(engine::Vec2(640, 360));
    EXPECT_EQ(beneath, 1);
    EXPECT_FALSE(layer->IsInfoShown());
    m_home.Game().StepSeconds(0.5f);
    // Counted below the layer that holds the preview, because it was not added to the home map
    // itself.
    EXPECT_EQ(HomeFixture::CountOf<ControlGetCurrencyLayer>(under), 0);
}

TEST_F(AwardTest, AFeatureBannerShowsItsFeatureAfterFiveSixthsOfASecondAndClosesOnALaterTap)
{
    struct Case { int kind; const char* picture; };
    // Kinds 5, 6 and 7 show the pictures numbered 0, 1 and 2.
    const Case cases[] = {{5, "SceneHome/task_unlock_0.png"}, {6, "SceneHome/task_unlock_1.png"},
                          {7, "SceneHome/task_unlock_2.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_home.Enter(1, 3);
        const int sounds = EffectsPlayed(9);
        ControlGetCurrencyLayer* layer = Open(SceneSelectLevel::kZBanner);
        layer->TimeUnlockTaskTouch(c.kind);
        // Five sixths of a second is about 0.83 s, so the banner is absent at 0.8 s and present at
        // 0.9 s. The tap on a map button falls between the two, while the layer is open but still
        // empty.
        m_home.Game().StepSeconds(0.8f);
        EXPECT_EQ(layer->GetBannerNode(), nullptr);
        m_home.Game().Tap(m_home.Home()->GetMapButton(0));
        m_home.Game().StepSeconds(0.1f);
        ASSERT_NE(layer->GetBannerNode(), nullptr);
        EXPECT_EQ(EffectsPlayed(9), sounds + 1);
        EXPECT_EQ(layer->GetShownCount(), 1);
        // The picture is looked up by its tag; the cast gives null if that child is absent or no
        // sprite, which the next assertion catches.
        auto* picture = dynamic_cast<engine::Sprite*>(layer->GetBannerNode()->getChildByTag(4));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getResourceName(), c.picture);
        EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(m_home.Home()), 0) << "the early tap opened nothing";

        // A second wait starts with the banner: the tap after 0.3 s is ignored, and the one after
        // a further 0.5 s closes it.
        m_home.Game().StepSeconds(0.3f);
        m_home.Game().Tap(engine::Vec2(640, 360));
        EXPECT_EQ(Layers(), 1) << "not ready yet";
        m_home.Game().StepSeconds(0.5f);
        m_home.Game().Tap(engine::Vec2(640, 360));
        m_home.Game().StepSeconds(0.55f);
        EXPECT_EQ(Layers(), 0);
    }
}

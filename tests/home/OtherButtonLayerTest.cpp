// The small pop-up of the home map in its two modes: the rate prompt, whose
// OK asks the host for the store's page and grants nothing, and the award
// of a watched video, which grants its gift through the status bar as it
// opens and closes by a tap after 2/3 s.

#include "home/OtherButtonLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StudioNode.h"
#include "home/HomeHostTest.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

class OtherButtonTest : public HomeHostTest
{
protected:
    void SetUp() override
    {
        HomeHostTest::SetUp();
        // The award cases count from this balance of 100 coins, 10 diamonds and 3 cloth.
        Store().setInt(HomeStatusBar::kCoinKey, 100);
        Store().setInt(HomeStatusBar::kDiamondKey, 10);
        Store().setInt(HomeStatusBar::kClothKey, 3);
        m_home.Enter(1, 3);
    }

    // Looks at the z order of the scene's own pop-ups; the award sits at the status bar's kPopupZ
    // instead. Null when the prompt did not open.
    OtherButtonLayer* OpenRate()
    {
        m_home.Game().Tap(m_home.Home()->GetRateButton());
        m_home.Game().StepSeconds(0.5f);
        return HomeFixture::ChildAt<OtherButtonLayer>(m_home.Home(), SceneSelectLevel::kZPopup);
    }
    int StoreRequests() const { return HostCalls("CommentGoodGameMsg"); }
    // Counts the layer in either mode, and one that is still closing counts too.
    int Layers() const { return HomeFixture::CountOf<OtherButtonLayer>(m_home.Home()); }
};

} // namespace

TEST_F(OtherButtonTest, OkOpensTheStorePageAndClosesTheRatePrompt)
{
    OtherButtonLayer* prompt = OpenRate();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetMode(), OtherButtonLayer::kModeRate);
    EXPECT_FALSE(TestDriver::Find(prompt, "**/RateMessage") == nullptr);

    // A tap beside the buttons does nothing; the map under it takes none.
    m_home.Game().Tap(engine::Vec2(60, 60));
    // This button would open a ChooseLevelLayer if the touch got through the prompt, so the count
    // of those layers is what proves it did not.
    m_home.Game().Tap(m_home.Home()->GetMapButton(0));
    EXPECT_EQ(Layers(), 1);
    EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(m_home.Home()), 0);

    // Dragged off OK and released: nothing, the caption back up.
    const engine::Vec2 ok = TestDriver::WorldCenter(prompt->GetOkButton());
    m_home.Game().TouchDown(ok);
    // Pressed, the caption sits 3 lower, at 25 instead of 28, to follow the button down.
    EXPECT_FLOAT_EQ(prompt->GetOkCaption()->getPositionY(), 25);
    m_home.Game().TouchMove(ok + engine::Vec2(0, 120));
    // It rises as soon as the finger leaves the button, before the release.
    EXPECT_FLOAT_EQ(prompt->GetOkCaption()->getPositionY(), 28);
    m_home.Game().TouchUp(ok + engine::Vec2(0, 120));
    EXPECT_EQ(StoreRequests(), 0);
    EXPECT_EQ(Layers(), 1);

    // Read before the tap, so the last check compares with the balance just before rating.
    const int coins = Store().getInt(HomeStatusBar::kCoinKey, 0);
    m_home.Game().Tap(prompt->GetOkButton());
    EXPECT_EQ(StoreRequests(), 1);
    // Disabled on the first tap, so tapping again during the closing half second cannot ask for
    // the store page twice.
    EXPECT_FALSE(prompt->GetOkButton()->isEnabled());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(Layers(), 0);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), coins) << "rating grants nothing";
}

TEST_F(OtherButtonTest, TheCrossClosesTheRatePromptWithoutRating)
{
    OtherButtonLayer* prompt = OpenRate();
    ASSERT_NE(prompt, nullptr);
    m_home.Game().Tap(prompt->GetCloseButton());
    EXPECT_EQ(EffectsPlayed(0), 1);
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(Layers(), 0);
    // The cross shares the closing with OK but must not send the request.
    EXPECT_EQ(StoreRequests(), 0);
}

TEST_F(OtherButtonTest, TheVideoAwardGrantsItsGiftThroughTheBarAsItOpens)
{
    // The three balances are the full state after the grant, so a gift paid into the wrong one
    // fails as well.
    struct Case { int kind; int amount; int coins; int cloth; int diamonds; const char* prize; };
    // From 100, 3, 10: 100 + 1000 = 1100 coins, or 3 + 5 = 8 cloth, or 10 + 6 = 16 diamonds, with
    // the other two unchanged.
    const Case cases[] = {
        {HomeStatusBar::kGiftCoins, 1000, 1100, 3, 10, "GameAct/Communal/GameMoneyAct.csb"},
        {HomeStatusBar::kGiftCloth, 5, 100, 8, 10, "GameAct/MapBoxNode/LuckBoxSuipian.csb"},
        {HomeStatusBar::kGiftDiamonds, 6, 100, 3, 16, "GameAct/Communal/DiamondAct.csb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Runs again for each case to put the balance back and enter a new home map; otherwise the
        // cloth case would start from 1100 coins.
        SetUp();
        // Compared as a difference, so sounds played earlier do not matter.
        const int sounds = EffectsPlayed(OtherButtonLayer::kAwardSound);
        OtherButtonLayer* award =
            OtherButtonLayer::create(OtherButtonLayer::kModeAward, m_home.Bar(), c.kind, c.amount);
        ASSERT_NE(award, nullptr);
        // No time is stepped between this and the checks below, so the gift has to be in the store
        // at once, not after an animation.
        m_home.Home()->addChild(award, HomeStatusBar::kPopupZ);
        EXPECT_EQ(EffectsPlayed(OtherButtonLayer::kAwardSound), sounds + 1);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), c.coins);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kClothKey, 0), c.cloth);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), c.diamonds);
        auto* prize = dynamic_cast<engine::StudioNode*>(award->GetAwardNode());
        ASSERT_NE(prize, nullptr);
        // Searches within the path, so a folder in front of the resource name does not matter.
        EXPECT_NE(prize->getSourceFile().find(c.prize), std::string::npos) << prize->getSourceFile();
        EXPECT_EQ(award->GetAwardLabel()->getString(), std::to_string(c.amount));
        EXPECT_FLOAT_EQ(award->GetAwardLabel()->getPositionY(), 325);
        EXPECT_FLOAT_EQ(award->GetAwardLight()->getPositionY(), 385);

        // A tap within 2/3 s is ignored; one after closes it half a second later.
        m_home.Game().StepSeconds(0.5f);
        m_home.Game().Tap(engine::Vec2(640, 360));
        // 0.5 s is under 0.667 s, so the tap is dropped and not kept for later; the 0.2 s that
        // follow bring it to 0.7 s and the next tap counts.
        EXPECT_FALSE(award->IsAwardCloseReady());
        EXPECT_EQ(Layers(), 1);
        m_home.Game().StepSeconds(0.2f);
        EXPECT_TRUE(award->IsAwardCloseReady());
        m_home.Game().Tap(engine::Vec2(640, 360));
        m_home.Game().StepSeconds(0.4f);
        // Still there 0.4 s after the tap and gone at 0.6 s, which brackets the half-second close.
        EXPECT_EQ(Layers(), 1);
        m_home.Game().StepSeconds(0.2f);
        EXPECT_EQ(Layers(), 0);
        // Checked again after the close, since a second grant there would give 2100 coins in the
        // first case.
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), c.coins) << "granted once";
    }
}

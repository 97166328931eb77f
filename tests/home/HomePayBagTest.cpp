// The pay bag and the shop, which no screen opens: what each offer shows
// from its table, the countdown, the store products the offers carry, and
// that no tap requests a purchase or changes a key; the shop's coins are
// bought with diamonds through the status bar.

#include "home/HomePayBag.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeHostTest.h"
#include "home/HomeShopLayer.h"
#include "home/HomeStatusBar.h"
#include "platform/StoreProducts.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// The tests set up an offer by writing keys here before a bag or shop is created, and read the
// same keys afterwards to see what a tap changed.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string TextOf(engine::Node* root, const std::string& path)
{
    // A cast from null gives null, so a path that finds nothing and a node that is no label both
    // end as "(none)". The comparison then fails with readable text instead of a crash.
    auto* label = dynamic_cast<engine::Label*>(TestDriver::Find(root, path));
    return label ? label->getString() : std::string("(none)");
}

// Adds an entered map to the host fixture, plus two helpers that create a screen, hang it on the
// map and let it open.
class StoreScreensTest : public HomeHostTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it installs the recording host and opens map 1, and both must stand
        // before the map is entered.
        HomeHostTest::SetUp();
        m_home.Enter(1, 3);
    }

    HomePayBag* OpenBag(int mode)
    {
        HomePayBag* bag = HomePayBag::create(m_home.Bar(), mode);
        if (bag)
            m_home.Home()->addChild(bag, SceneSelectLevel::kZHomePopup);
        // This half second also counts towards the bag's countdown, which the countdown test
        // relies on.
        m_home.Game().StepSeconds(0.5f);
        return bag;
    }
    HomeShopLayer* OpenShop(int tab)
    {
        HomeShopLayer* shop = HomeShopLayer::create(tab, m_home.Bar());
        if (shop)
            m_home.Home()->addChild(shop, SceneSelectLevel::kZHomePopup);
        m_home.Game().StepSeconds(0.5f);
        return shop;
    }
};

} // namespace

TEST_F(StoreScreensTest, ThePacksAndTheSaleOfEachKindShowTheirRows)
{
    // One row is the first offer of a bag. The amount, former price and price are what the table
    // must give, and a null picture means that none is expected.
    struct Case { int mode; int kind; const char* picture; int amount; int former; int price; };
    const Case cases[] = {
        {0, 1, nullptr, 5000, 3, 1},
        {1, 1, "Paybag/logo_money_0.png", 21000, 3, 1},
        {1, 2, "Paybag/logo_diamond_0.png", 72, 3, 1},
        {1, 3, "Paybag/logo_clothing_0.png", 16, 3, 1},
        {1, 7, nullptr, 21000, 3, 1},   // an unknown kind reads kind 1's rows, with no picture
        {2, 1, "Paybag/logo_diamond_1.png", 144, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.kind));
        // The kind must be stored before OpenBag, as the bag reads its rows when it is created.
        Store().setInt(HomePayBag::kKindKey, c.kind);
        HomePayBag* bag = OpenBag(c.mode);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->GetOffer(0).amounts[0], c.amount);
        EXPECT_EQ(bag->GetOffer(0).formerPrice, c.former);
        EXPECT_EQ(bag->GetOffer(0).price, c.price);
        engine::Node* offer = TestDriver::Find(bag->GetWindow(), "Offer0");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(TextOf(offer, "Price"), "$" + std::to_string(c.price));
        EXPECT_EQ(TextOf(offer, "FormerPrice"), "$" + std::to_string(c.former));
        // The amount label may sit at any depth under the offer, hence the "**" in its path, while
        // the two prices are direct children.
        EXPECT_EQ(TextOf(offer, "**/Amount"), std::to_string(c.amount));
        bool pictured = false;
        // The picture is searched by resource name among the offer's own children. c.picture is
        // tested first so that no name is compared with a null pointer.
        for (engine::Node* child : offer->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                pictured = pictured || (c.picture && sprite->getResourceName() == c.picture);
        EXPECT_EQ(pictured, c.picture != nullptr);
        // Each bag goes before the next one opens, so two never lie on the map together.
        bag->removeFromParent();
    }
    // The packs hold three amounts each: coins, diamonds, fragments.
    Store().setInt(HomePayBag::kKindKey, 1);
    HomePayBag* bag = OpenBag(0);
    EXPECT_EQ(bag->GetOffer(2).amounts[0], 40000);
    EXPECT_EQ(bag->GetOffer(2).amounts[1], 150);
    EXPECT_EQ(bag->GetOffer(2).amounts[2], 80);
    EXPECT_EQ(bag->GetOffer(2).price, 6);
}

TEST_F(StoreScreensTest, TheCountdownStartsFromItsKeyAndStopsAtZero)
{
    // 86300 seconds are 23 hours (82800), 58 minutes (3480) and 20 seconds. Negative values are
    // held at zero instead of showing a minus sign.
    EXPECT_EQ(HomePayBag::CountdownText(86300), "23:58:20");
    EXPECT_EQ(HomePayBag::CountdownText(0), "00:00:00");
    EXPECT_EQ(HomePayBag::CountdownText(-5), "00:00:00");

    HomePayBag* bag = OpenBag(0);
    ASSERT_NE(bag, nullptr);
    // Neither time key has been written yet, so this is the default start of 86300 seconds.
    EXPECT_EQ(bag->GetCountdown()->getString(), "23:58:20");
    // Together with the half second in OpenBag this makes 1.1 seconds, enough for one tick but not
    // for two.
    m_home.Game().StepSeconds(0.6f);
    EXPECT_EQ(bag->GetCountdown()->getString(), "23:58:19") << "the first tick a second after opening";
    bag->removeFromParent();

    // The two keys get different values to tell the modes apart: mode 2 starts from the scene key,
    // 3700 seconds or 01:01:40, and mode 1 from the sale key.
    Store().setInt(HomePayBag::kSaleTimeKey, 2);
    Store().setInt(HomePayBag::kSceneTimeKey, 3700);
    bag = OpenBag(2);
    EXPECT_EQ(bag->GetCountdown()->getString(), "01:01:40");
    bag->removeFromParent();
    bag = OpenBag(1);
    // About 3.5 seconds pass on a countdown of 2, so it would be below zero if the ticks did not
    // stop there.
    m_home.Game().StepSeconds(3.0f);
    EXPECT_EQ(bag->GetCountdown()->getString(), "00:00:00");
    EXPECT_EQ(bag->GetSecondsLeft(), 0);
    EXPECT_EQ(Store().getInt(HomePayBag::kSaleTimeKey, 0), 2) << "nothing is written back";
}

TEST_F(StoreScreensTest, EachOfferCarriesItsStoreProduct)
{
    struct Case { int mode; int kind; int offer; int product; };
    // Mode 0 starts at product 3 and ignores the kind, so kind 3 with offer 2 gives 5. Mode 1
    // starts at 6 with three products per kind: kind 3 with offer 2 gives 6 + 6 + 2 = 14. An
    // unknown kind counts as kind 1, so kind 9 with offer 1 gives 7. Mode 2 has product 15.
    const Case cases[] = {
        {0, 1, 0, 3}, {0, 3, 2, 5}, {1, 1, 0, 6}, {1, 1, 2, 8}, {1, 2, 1, 10},
        {1, 3, 2, 14}, {1, 9, 1, 7}, {2, 1, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(HomePayBag::ProductOf(c.mode, c.kind, c.offer), PRODUCT_ITEM_NAMES[size_t(c.product)]);
    }
    // Pins one entry by its full name, since the comparisons above use the same list on one side
    // and would not notice if its entries changed places.
    EXPECT_EQ(PRODUCT_ITEM_NAMES[6], std::string(kStoreAppId) + ".flashsale.21money");
}

TEST_F(StoreScreensTest, TappingAnOfferRequestsNoPurchaseAndABoughtOneShowsItsStamp)
{
    // The number in the key is the offer's index and false means bought, so offer 1 carries the
    // stamp from the start and offer 0, with no key written, does not.
    Store().setBool("Save_Flash_Sale_Buy_True_1", false);
    HomePayBag* bag = OpenBag(0);
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(bag->GetStamp(0)->isVisible());
    EXPECT_TRUE(bag->GetStamp(1)->isVisible());
    const int coins = Store().getInt(HomeStatusBar::kCoinKey, 0);

    // Pressed, the marker stands over the offer; dragged off it hides and nothing counts.
    const engine::Vec2 first = TestDriver::WorldCenter(bag->GetOfferButton(0));
    m_home.Game().TouchDown(first);
    EXPECT_TRUE(bag->GetOfferMarker()->isVisible());
    EXPECT_FLOAT_EQ(bag->GetOfferMarker()->getPositionX(), 312);
    // The finger leaves the button before it is lifted, so the release must not count as a tap:
    // the sound count stays at 0.
    m_home.Game().TouchMove(first + engine::Vec2(0, 400));
    EXPECT_FALSE(bag->GetOfferMarker()->isVisible());
    m_home.Game().TouchUp(first + engine::Vec2(0, 400));
    EXPECT_EQ(EffectsPlayed(HomePayBag::kBuySound), 0);

    m_home.Game().Tap(bag->GetOfferButton(0));
    EXPECT_EQ(EffectsPlayed(HomePayBag::kBuySound), 1);
    EXPECT_TRUE(m_host->calls.empty()) << "no store is asked";
    EXPECT_FALSE(bag->GetStamp(0)->isVisible());
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), coins);

    // A key turned false while open shows the stamp at the next tap.
    Store().setBool("Save_Flash_Sale_Buy_True_2", false);
    // The bag was open when the key changed, so the stamp appears only once this tap makes it read
    // the key again.
    m_home.Game().Tap(bag->GetOfferButton(2));
    EXPECT_TRUE(bag->GetStamp(2)->isVisible());
    // The stamp comes in at 1.4 times its size and settles at full size and full opacity within
    // half a second.
    EXPECT_FLOAT_EQ(bag->GetStamp(2)->getScale(), 1.4f);
    m_home.Game().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bag->GetStamp(2)->getScale(), 1.0f);
    EXPECT_EQ(bag->GetStamp(2)->getOpacity(), 255);
    m_home.Game().Tap(bag->GetOfferButton(1));
    // The third sound belongs to the third full tap: offers 0, 2 and 1 gave one each, and the drag
    // gave none.
    EXPECT_EQ(EffectsPlayed(HomePayBag::kBuySound), 3) << "a bought offer only sounds";

    // A tap beside the window closes nothing; the cross does.
    m_home.Game().Tap(engine::Vec2(5, 5));
    EXPECT_EQ(HomeFixture::CountOf<HomePayBag>(m_home.Home()), 1);
    m_home.Game().Tap(TestDriver::Find(bag->GetWindow(), "PayBagClose"));
    // The closing takes a moment, so the bag is counted only after half a second.
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomePayBag>(m_home.Home()), 0);
}

TEST_F(StoreScreensTest, TheShopSellsCoinsForDiamondsAndAsksNoStoreForDiamonds)
{
    Store().setInt(HomeStatusBar::kCoinKey, 100);
    Store().setInt(HomeStatusBar::kDiamondKey, 50);   // exactly the price of 5500 coins
    // The map is entered again after the keys are written, so the status bar handed to the shop
    // belongs to a map opened with 100 coins and 50 diamonds.
    m_home.Enter(1, 3);
    HomeShopLayer* shop = OpenShop(HomeShopLayer::kTabCoins);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->GetTabButton(0)->isEnabled()) << "the shown tab cannot be tapped";
    EXPECT_TRUE(shop->GetTabButton(1)->isEnabled());
    EXPECT_EQ(TextOf(shop->GetOfferButton(1), "Amount"), "5500");
    EXPECT_EQ(TextOf(shop->GetOfferButton(1), "Price"), "50");

    // Released beside the offer: nothing bought, the marker hidden.
    const engine::Vec2 offer = TestDriver::WorldCenter(shop->GetOfferButton(2));
    m_home.Game().TouchDown(offer);
    EXPECT_TRUE(shop->GetOfferMarker()->isVisible());
    m_home.Game().TouchMove(offer + engine::Vec2(0, 300));
    m_home.Game().TouchUp(offer + engine::Vec2(0, 300));
    EXPECT_FALSE(shop->GetOfferMarker()->isVisible());
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 50);

    // Tried before the purchase that succeeds, so a refusal that took diamonds would show at once:
    // the next offer needs the full 50.
    m_home.Game().Tap(shop->GetOfferButton(2));   // 100 diamonds: too few
    EXPECT_EQ(EffectsPlayed(HomeShopLayer::kShortSound), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100);
    m_home.Game().Tap(shop->GetOfferButton(1));
    EXPECT_EQ(EffectsPlayed(HomeShopLayer::kBuySound), 1);
    // 100 + 5500 = 5600 coins and 50 - 50 = 0 diamonds, so a balance equal to the price is enough.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 5600);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 0);

    m_home.Game().Tap(shop->GetTabButton(1));
    EXPECT_EQ(shop->GetTab(), HomeShopLayer::kTabDiamonds);
    EXPECT_EQ(EffectsPlayed(HomeShopLayer::kTabSound), 1);
    EXPECT_FALSE(shop->GetTabButton(1)->isEnabled());
    // The icon of the chosen tab stands at (45, 91) and the other at (39, 92); both are checked
    // because a switch has to move both.
    EXPECT_EQ(shop->GetTabIcon(1)->getPosition(), engine::Vec2(45, 91));
    EXPECT_EQ(shop->GetTabIcon(0)->getPosition(), engine::Vec2(39, 92));
    EXPECT_EQ(TextOf(shop->GetOfferButton(0), "Amount"), "12");
    // The label's string begins with a slash here, where the pay bag's prices begin with a dollar
    // sign.
    EXPECT_EQ(TextOf(shop->GetOfferButton(0), "Price"), "/1.00");
    m_home.Game().Tap(shop->GetOfferButton(0));
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 0) << "no diamonds without a store";
    EXPECT_TRUE(m_host->calls.empty());
}

TEST_F(StoreScreensTest, TheOperationsNoScreenCallsMoveTheMarkerAndReadTheDataAgain)
{
    HomePayBag* bag = OpenBag(1);
    ASSERT_NE(bag, nullptr);
    struct Case { bool show; int offer; float x; };
    // Positions are 265 apart: 312, 577 and 842. The marker moves even when it is being hidden, as
    // the third row shows, and an index past the end, here 9, is held at the last offer.
    const Case cases[] = {{true, 0, 312}, {true, 2, 842}, {false, 1, 577}, {true, 9, 842}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        bag->SetShowPostID(c.show, c.offer);
        EXPECT_EQ(bag->GetOfferMarker()->isVisible(), c.show);
        EXPECT_FLOAT_EQ(bag->GetOfferMarker()->getPositionX(), c.x);
    }
    // The new table has a single data row. After the second reading offer 0 holds its values, and
    // offer 1 must drop the amounts it had before instead of keeping them.
    m_home.Write("Data/SceneData/Shop_Info_PayBag_Kind.csv", "Amount,FormerPrice,Price\n500,9,4\n");
    bag->InitDataPayBag();
    EXPECT_EQ(bag->GetOffer(0).amounts[0], 500);
    EXPECT_EQ(bag->GetOffer(0).price, 4);
    EXPECT_EQ(bag->GetOffer(1).amounts[0], 0) << "a missing row reads as zeros";
}

/*
 * Checks the candy jar of maps 1 to 6: when it appears, how many candies it shows, which one a
 * touch takes, and how it is refilled for diamonds. CandyJar puts up a fresh settings store and a
 * bare kitchen, and its Build makes the jar class that belongs to the map. A test writes its
 * settings after constructing CandyJar, which replaces the store, and before Build, so that the
 * jar starts from them. From there IfTouchGoodsMain takes a candy, and either DeleteCandiesFunc
 * uses it up or BreakCandiesFunc puts it back.
 */
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "data/DataGame.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/KitchenLayer.h"
#include "kitchens/VortexGoodsCandies.h"
#include "support/EffectsPlayed.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// A kitchen with only the background sprites the jars hang on.
class JarKitchen : public KitchenLayer
{
public:
    // Returns null when the kitchen fails to set up. Otherwise the kitchen is autoreleased, and
    // adding it to a scene is what keeps it alive.
    static JarKitchen* create()
    {
        auto* kitchen = new JarKitchen();
        if (!kitchen->InitKitchen(nullptr, 1, nullptr)) {
            delete kitchen;
            return nullptr;
        }
        kitchen->autorelease();
        for (const char* name : {"bg_2", "bg_top", "back_top", "tb_bg_2"}) {
            engine::Node* bg = engine::Node::create();
            bg->setName(name);
            kitchen->addChild(bg);
        }
        // The vortex jar's counter part hangs on the lower sheet.
        engine::Node* lower = engine::Node::create();
        kitchen->addChild(lower);
        engine::Node* counter = engine::Node::create();
        counter->setName("tb_bg_1");
        lower->addChild(counter);
        return kitchen;
    }
    // The tests call the jar directly, so the kitchen reacts to no touch and reports no food in
    // motion.
    bool KitchenTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void KitchenTouchMoved(engine::Touch*, engine::Event*) override {}
    void KitchenTouchEnded(engine::Touch*, engine::Event*) override {}
    int GetMoveFoodID() override { return -1; }
    void TouchTrashFunc(const engine::Vec2&, bool) override {}
    engine::Node* GetTableNode() const override { return nullptr; }
};

// The settings key of a map's candy count, such as Game_Candies_Scene_2_Num for map 2. Tests write
// it to set the starting stock and read it back to see what the jar saved.
std::string StockKey(int map)
{
    return "Game_Candies_Scene_" + std::to_string(map) + "_Num";
}

// Looked up on each call, because CandyJar replaces the store; a reference kept from before would
// point at a destroyed one.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The real package (the touch sprites have their sizes), a fresh store and a
// running scene holding the stand-in kitchen.
class CandyJar
{
public:
    CandyJar()
    {
        // Every CandyJar starts with empty settings and an empty sound log, so a loop that makes
        // one per case can expect exact stock, diamonds and sound counts.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        GameApplication::enableSoundEffectt = true;
        engine::AudioEngine::clearCallLog();
        m_game.RunScene(engine::Scene::create());
        m_kitchen = JarKitchen::create();
        m_game.Scene()->addChild(m_kitchen);
    }
    ~CandyJar()
    {
        // Leaves an empty store behind, so no stock or diamonds reach the next case or test.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    BarbecueGoodsCandies& Build(int map)
    {
        // Maps 5 and 6 have jar classes of their own; the others share one class that is told its
        // map. The single step afterwards runs a frame with the jar in the scene.
        m_jar = map == 5 ? VortexGoodsCandies::create(m_kitchen)
                         : (map == 6 ? CityGoodsCandies::create(m_kitchen) : BarbecueGoodsCandies::create(m_kitchen, map));
        m_kitchen->addChild(m_jar);
        m_game.Step();
        return *m_jar;
    }
    // A sheet of the kitchen by name, also one that hangs on another.
    engine::Node* Sheet(const std::string& name) const
    {
        // Searches two levels: each child of the kitchen, then that child's own children. The
        // second level is needed for tb_bg_1, which hangs on an unnamed node.
        for (engine::Node* child : m_kitchen->getChildren()) {
            if (child->getName() == name)
                return child;
            if (engine::Node* inner = child->getChildByName(name))
                return inner;
        }
        return nullptr;
    }
    // The middle of the jar's touch sprite.
    engine::Vec2 JarPoint(int map) const { return BarbecueGoodsCandies::LookForMap(map).touchPoint; }
    // Needs Build first. A candy that does not exist counts as not visible, so a jar that was not
    // built gives 0.
    int Visible() const
    {
        int n = 0;
        for (int i = 0; i < BarbecueGoodsCandies::kCandies; ++i)
            n += m_jar->GetCandy(i) && m_jar->GetCandy(i)->isVisible() ? 1 : 0;
        return n;
    }
    TestDriver& Game() { return m_game; }

private:
    TestDriver m_game;
    PackageRoot m_root;
    JarKitchen* m_kitchen = nullptr;        // child of the running scene
    BarbecueGoodsCandies* m_jar = nullptr;  // child of the kitchen
};

} // namespace

TEST(BarbecueGoodsCandies, HouseJarAppearsOnceLevelFiveIsOpen)
{
    struct Case { int map; int topLevel; bool shown; };
    // Only map 1 waits for a level: 4 keeps the jar away and 5 brings it. The other maps have it
    // from level 1. No stock is written here, so the 10 candies expected also show that a missing
    // count means a full jar.
    const Case kCases[] = {{1, 1, false}, {1, 4, false}, {1, 5, true}, {1, 30, true},
                           {2, 1, true}, {3, 1, true}, {4, 1, true}, {5, 1, true}, {6, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " top level " << c.topLevel);
        CandyJar jar;
        Store().setInt("Game_Scene_" + std::to_string(c.map) + "_Level", c.topLevel);
        BarbecueGoodsCandies& candies = jar.Build(c.map);
        EXPECT_EQ(candies.IsBuilt(), c.shown);
        EXPECT_EQ(jar.Visible(), c.shown ? 10 : 0);
        EXPECT_EQ(candies.IfTouchGoodsMain(jar.JarPoint(c.map)), c.shown);
    }
}

TEST(BarbecueGoodsCandies, LastCandiesShowAndTheNextTakenIsTheLowest)
{
    CandyJar jar;
    Store().setInt("Game_Scene_1_Level", 5);
    Store().setInt(StockKey(1), 3);
    BarbecueGoodsCandies& candies = jar.Build(1);
    // With 3 of 10 left, the last three places, 7 to 9, are shown. The lowest of them, 7, is taken
    // first, and once it is used 8 follows.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(candies.GetCandy(i)->isVisible(), i >= 7) << i;
    // A touch away from the jar takes nothing.
    EXPECT_FALSE(candies.IfTouchGoodsMain(engine::Vec2(20, 20)));
    ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(1)));
    EXPECT_EQ(candies.GetHeldCandy(), 7);
    EXPECT_EQ(candies.GetMoveCandy(), candies.GetCandy(7));
    EXPECT_EQ(EffectsPlayed(18), 1);

    candies.DeleteCandiesFunc();
    EXPECT_EQ(candies.GetStock(), 2);
    // The new count is saved as soon as the candy is used.
    EXPECT_EQ(Store().getInt(StockKey(1), 0), 2);
    EXPECT_EQ(candies.GetHeldCandy(), -1);
    EXPECT_FALSE(candies.GetCandy(7)->isVisible());
    candies.DeleteCandiesFunc();
    EXPECT_EQ(candies.GetStock(), 2) << "nothing held: nothing used";

    // A candy that flew back is not used.
    ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(1)));
    EXPECT_EQ(candies.GetHeldCandy(), 8);
    candies.BreakCandiesFunc();
    EXPECT_EQ(candies.GetHeldCandy(), -1);
    EXPECT_EQ(candies.GetStock(), 2);
}

TEST(BarbecueGoodsCandies, DamagedStockIsKeptWithinTheJar)
{
    struct Case { int stored; int stock; };
    // Counts above 10 come down to 10 and negative ones go up to 0: 11 gives 10 and -3 gives 0.
    // Only an empty jar shows the buy button, and an empty jar cannot be touched for a candy.
    const Case kCases[] = {{25, 10}, {11, 10}, {-3, 0}, {0, 0}, {10, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        CandyJar jar;
        Store().setInt(StockKey(2), c.stored);
        BarbecueGoodsCandies& candies = jar.Build(2);
        EXPECT_EQ(candies.GetStock(), c.stock);
        EXPECT_EQ(jar.Visible(), c.stock);
        EXPECT_EQ(candies.GetBuyButton()->isVisible(), c.stock == 0);
        EXPECT_EQ(candies.IfTouchGoodsMain(jar.JarPoint(2)), c.stock > 0);
    }
}

TEST(BarbecueGoodsCandies, EmptyJarIsRefilledForItsPrice)
{
    struct Case { int map; int diamonds; bool bought; };
    // Pairs one diamond apart pin a price: on map 1, 5 buys and 4 does not, so it costs 5; on map
    // 5, 10 buys and 9 does not, so it costs 10.
    const Case kCases[] = {{1, 5, true}, {1, 4, false}, {2, 6, true}, {3, 20, true}, {4, 9, false},
                           {5, 10, true}, {5, 9, false}, {6, 12, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " diamonds " << c.diamonds);
        CandyJar jar;
        // Map 1 has no jar before level 5; the other maps do not depend on this value.
        Store().setInt("Game_Scene_1_Level", 5);
        // One candy is left at first, so the same jar can be seen refusing a refill and then, once
        // that candy is used, accepting one.
        Store().setInt(StockKey(c.map), 1);
        Store().setInt(BarbecueGoodsCandies::kGemKey, c.diamonds);
        BarbecueGoodsCandies& candies = jar.Build(c.map);
        candies.BuyCandFunc();
        EXPECT_EQ(Store().getInt(BarbecueGoodsCandies::kGemKey, 0), c.diamonds) << "a jar with candies is not refilled";

        ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(c.map)));
        candies.DeleteCandiesFunc();
        ASSERT_EQ(candies.GetStock(), 0);
        EXPECT_TRUE(candies.GetBuyButton()->isVisible());
        EXPECT_TRUE(candies.GetBuyButton()->isEnabled());

        candies.BuyCandFunc();
        const int price = candies.GetPrice();
        if (c.bought) {
            EXPECT_EQ(candies.GetStock(), 10);
            EXPECT_EQ(Store().getInt(StockKey(c.map), 0), 10);
            // Exactly one price is taken, although BuyCandFunc was called twice.
            EXPECT_EQ(Store().getInt(BarbecueGoodsCandies::kGemKey, 0), c.diamonds - price);
            EXPECT_EQ(jar.Visible(), 10);
            EXPECT_FALSE(candies.GetBuyButton()->isEnabled());
            // Effect 5 goes with a refill and effect 6 with a refusal for lack of diamonds. The
            // count of 1 also shows that the earlier call, with a candy still in the jar, did not
            // play it.
            EXPECT_EQ(EffectsPlayed(5), 1);
            // The price colour follows the diamonds left after paying: on map 1, 5 - 5 leaves 0,
            // less than the price of 5, so the label turns red at once.
            const bool shortNow = c.diamonds - price < price;
            EXPECT_EQ(candies.GetPriceLabel()->getColor().g, shortNow ? 73 : 255);
        } else {
            EXPECT_EQ(candies.GetStock(), 0);
            EXPECT_EQ(Store().getInt(BarbecueGoodsCandies::kGemKey, 0), c.diamonds);
            EXPECT_EQ(EffectsPlayed(6), 1);
            EXPECT_EQ(candies.GetPriceLabel()->getColor().g, 73) << "the price shows red while short";
        }
    }
}

TEST(BarbecueGoodsCandies, OceanDragsASeparateCandy)
{
    CandyJar jar;
    BarbecueGoodsCandies& candies = jar.Build(3);
    ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(3)));
    engine::Node* moving = candies.GetMoveCandy();
    ASSERT_NE(moving, nullptr);
    // A full jar gives candy 0. Here the dragged picture is a node of its own: the jar's candy
    // hides while it moves, and BreakCandiesFunc swaps the two back without touching the stock.
    EXPECT_NE(moving, candies.GetCandy(0));
    EXPECT_TRUE(moving->isVisible());
    EXPECT_FALSE(candies.GetCandy(0)->isVisible());
    candies.BreakCandiesFunc();
    EXPECT_TRUE(candies.GetCandy(0)->isVisible());
    EXPECT_FALSE(moving->isVisible());
    EXPECT_EQ(candies.GetStock(), 10);
}

TEST(BarbecueGoodsCandies, VortexAndCityJarsShowTheFirstPlacesAndGiveTheTopOne)
{
    // homeRow is the layout row of candy 0, with the other candies in the rows after it; z lists
    // the drawing order of each candy by its index.
    struct Case { int map; const char* counter; int homeRow; std::array<int, 10> z; };
    const Case kCases[] = {
        {5, "tb_bg_1", 229, {5, 10, 2, 9, 7, 1, 3, 4, 8, 6}},
        {6, "tb_bg_2", 278, {8, 4, 7, 5, 1, 6, 2, 3, 9, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.map);
        CandyJar jar;
        Store().setInt(StockKey(c.map), 3);
        BarbecueGoodsCandies& candies = jar.Build(c.map);
        EXPECT_EQ(candies.GetPrice(), 10);
        for (int i = 0; i < 10; ++i) {
            // These jars empty from the other end: a stock of 3 shows places 0 to 2, and the next
            // one taken is stock - 1, here 2.
            EXPECT_EQ(candies.GetCandy(i)->isVisible(), i < 3) << i;
            EXPECT_EQ(candies.GetCandy(i)->getParent(), jar.Sheet(c.counter));
            EXPECT_EQ(candies.GetCandy(i)->getLocalZOrder(), c.z[size_t(i)]);
        }

        // The top candy goes; a picture of its own moves on the top sheet.
        ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(c.map)));
        EXPECT_EQ(candies.GetHeldCandy(), 2);
        EXPECT_FALSE(candies.GetCandy(2)->isVisible());
        engine::Node* held = candies.GetMoveCandy();
        ASSERT_NE(held, nullptr);
        EXPECT_NE(held, candies.GetCandy(2));
        EXPECT_EQ(held->getParent(), jar.Sheet("bg_top"));
        EXPECT_TRUE(held->isVisible());
        EXPECT_FLOAT_EQ(held->getScale(), 1.2f);
        // The held candy's home is the place it left: candy 2 on map 5 is row 229 + 2 = 231, and
        // on map 6 row 278 + 2 = 280.
        EXPECT_TRUE(candies.HeldHome().equals(DataGame::LayoutPointTable[c.homeRow + 2]));

        // Back in the jar it shows again; used up, the next one is the candy below.
        candies.BreakCandiesFunc();
        EXPECT_TRUE(candies.GetCandy(2)->isVisible());
        EXPECT_FALSE(held->isVisible());
        ASSERT_TRUE(candies.IfTouchGoodsMain(jar.JarPoint(c.map)));
        candies.DeleteCandiesFunc();
        EXPECT_EQ(candies.GetStock(), 2);
        EXPECT_EQ(candies.NextCandy(), 1);
        EXPECT_FALSE(candies.GetCandy(2)->isVisible());
        EXPECT_TRUE(candies.GetCandy(1)->isVisible());
    }
}

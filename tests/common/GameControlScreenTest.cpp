/*
 * Checks the GameControl helpers against a running scene: dragging and hit tests, freezing a
 * level, rising hint labels, the wait shield, studio animations and button looks. The pattern is
 * to call a helper, let TestDriver step frames, and inspect the nodes that are left. The fixture
 * supplies a new scene and an in-memory settings store for each test. Tests whose expected
 * positions depend on the screen width call UseScreen() first. Durations are checked as frame
 * counts at 60 frames a second, often one frame before the end and again on it.
 */
#include "common/GameControl.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "common/PayShieldLayer.h"
#include "data/TempAssets.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/TestDriver.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// The design the application picks for a screen of this many pixels.
void UseScreen(float width, float height)
{
    Director* director = Director::getInstance();
    director->setFrameSize(Size(width, height));
    // 1180 / 720 is about 1.639, just under the limit, so it shows all of 1180 x 720. 1280 x 720
    // is above it and keeps the height of 720, which leaves 1280 of the 1560 design units visible.
    if (width / height < 1.64f)
        director->setDesignResolutionSize(1180, 720, engine::ResolutionPolicy::ShowAll);
    else
        director->setDesignResolutionSize(1560, 720, engine::ResolutionPolicy::FixedHeight);
}

// A touch listener on node that records what reaches it.
struct TouchProbe
{
    int began = 0;
    void Attach(Node* node, bool swallow)
    {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // Returning true claims the touch, wherever it falls, as no bounds are checked. The
        // listener holds the probe's address, so the probe must outlive the touches sent to it.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++began; return true; };
        // Ties the listener to the node: it is ordered by the node's place in the scene graph and
        // is paused along with the node.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
};

// Looks at direct children only and keeps the parent's order, so among labels of equal z order
// back() is the one added last.
std::vector<engine::Label*> LabelsOf(Node* parent)
{
    std::vector<engine::Label*> labels;
    for (Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            labels.push_back(label);
    return labels;
}

class ScreenHelpers : public testing::Test
{
protected:
    void SetUp() override
    {
        // Stored values, such as the login message one test writes, must not reach another test.
        // TearDown() replaces the store once more for the tests that follow this fixture.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        m_scene = engine::Scene::create();
        game.RunScene(m_scene);
    }
    void TearDown() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    TestDriver game;
    engine::Scene* m_scene = nullptr;
};

} // namespace

TEST_F(ScreenHelpers, DraggedItemFollowsTheFingerInTheKitchenLayout)
{
    // The kitchen layout is 1280 wide and centred, so it starts at (visible width - 1280) / 2: -50
    // for 1180, 0 for 1280 and 140 for 1560. The item lands at the finger's x minus that start and
    // 50 above the finger. For a touch at (600, 300) this gives x = 650, 600 or 460 and y = 350.
    struct Case { float frameW, frameH; Size visible; Vec2 placed; int bands; float band; };
    const Case cases[] = {
        {1180, 720, {1180, 720}, {650, 350}, 0, 0},     // narrow: layout starts 50 off screen
        {2048, 1536, {1180, 720}, {650, 350}, 0, 0},
        {1280, 720, {1280, 720}, {600, 350}, 0, 0},     // the layout exactly
        {1920, 1080, {1280, 720}, {600, 350}, 0, 0},
        {1560, 720, {1560, 720}, {460, 350}, 2, 140},   // wide: centred between bands
        {2340, 1080, {1560, 720}, {460, 350}, 2, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << " x " << c.frameH);
        UseScreen(c.frameW, c.frameH);
        ASSERT_EQ(Director::getInstance()->getVisibleSize(), c.visible);

        Node* item = Node::create();
        item->setVisible(false);
        m_scene->addChild(item, 3);
        EXPECT_TRUE(GameControl::ClickFoodTouch(item, Vec2(600, 300), 1.2f));
        EXPECT_EQ(item->getPosition(), c.placed);
        EXPECT_EQ(item->getLocalZOrder(), 120);
        EXPECT_TRUE(item->isVisible());
        EXPECT_FLOAT_EQ(item->getScale(), 1.2f);

        GameControl::MoveFoodTouch(item, Vec2(610, 200));
        // The finger went 10 right and 100 down, and the item keeps the same 50 lift.
        EXPECT_EQ(item->getPosition(), c.placed + Vec2(10, -100));
        // The third argument replaces the lift of 50: 300 + 20 = 320, which is 30 below the first
        // place.
        GameControl::MoveFoodTouch(item, Vec2(600, 300), 20);
        EXPECT_EQ(item->getPosition(), c.placed + Vec2(0, -30));
        item->removeFromParent();

        // A new parent for each case, so the child count is exactly the bands made by this call.
        Node* parent = Node::create();
        m_scene->addChild(parent);
        GameControl::CreateBlackScreen(parent);
        ASSERT_EQ(int(parent->getChildrenCount()), c.bands);
        if (c.bands == 2) {
            const Node* left = parent->getChildren()[0];
            const Node* right = parent->getChildren()[1];
            EXPECT_EQ(left->getContentSize(), Size(c.band, 720));
            EXPECT_EQ(right->getContentSize(), Size(c.band, 720));
            EXPECT_EQ(left->getPosition(), Vec2(0, 0));
            // The right band starts where the layout ends, 140 + 1280 = 1420, and reaches the
            // screen edge at 1560.
            EXPECT_EQ(right->getPosition(), Vec2(c.band + 1280, 0));
            EXPECT_EQ(left->getLocalZOrder(), 1000);
            EXPECT_EQ(left->getOpacity(), 255);
            EXPECT_EQ(left->getColor(), engine::Color3B(0, 0, 0));
        }
        parent->removeFromParent();
    }
}

TEST_F(ScreenHelpers, PickUpVariantsScaleOnlyWhenAsked)
{
    UseScreen(1180, 720);
    Node* item = Node::create();
    m_scene->addChild(item);
    item->setScale(0.7f);

    EXPECT_TRUE(GameControl::ClickFoodTouch(item, Vec2(100, 100), true));   // the flag form keeps the scale
    EXPECT_FLOAT_EQ(item->getScale(), 0.7f);
    // With the flag false the scale of 2.0 is ignored and the item stays at 0.7.
    EXPECT_TRUE(GameControl::ClickFoodTouch(item, Vec2(100, 100), false, 2.0f));
    EXPECT_FLOAT_EQ(item->getScale(), 0.7f);
    EXPECT_TRUE(GameControl::ClickFoodTouch(item, Vec2(100, 100), true, 0.9f, 80));
    EXPECT_FLOAT_EQ(item->getScale(), 0.9f);
    // 100 + 50 for the layout start on a 1180 screen, and 100 + 80 because the last argument
    // replaces the usual lift of 50.
    EXPECT_EQ(item->getPosition(), Vec2(150, 180));
    EXPECT_TRUE(GameControl::ClickFoodTouch(item, Vec2(100, 100)));
    // With neither flag nor scale the item is enlarged to 1.5.
    EXPECT_FLOAT_EQ(item->getScale(), 1.5f);

    EXPECT_FALSE(GameControl::ClickFoodTouch(nullptr, Vec2(100, 100), 1.2f));
    EXPECT_FALSE(GameControl::ClickFoodTouch(nullptr, Vec2(100, 100)));
    // Nothing to compare: the call only has to return on a null item.
    GameControl::MoveFoodTouch(nullptr, Vec2(1, 1));
}

TEST_F(ScreenHelpers, RectTouchTestsTheBoxInWorldSpace)
{
    Node* station = Node::create();
    station->setPosition(200, 100);
    m_scene->addChild(station);
    Node* hitBox = Node::create();
    hitBox->setContentSize(Size(80, 40));
    hitBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    hitBox->setPosition(50, 50);   // box (10..90, 30..70) in the station
    station->addChild(hitBox);

    struct Case { Vec2 point; bool inside; };
    // With the station at (200, 100) the box covers 210..290 by 130..170 in the world, and points
    // on its edge count as inside. The point (50, 50) lies in the box only in the station's own
    // coordinates, so it must miss.
    const Case cases[] = {
        {{250, 150}, true}, {{210, 130}, true}, {{290, 170}, true},
        {{209, 150}, false}, {{250, 171}, false}, {{50, 50}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameControl::IfRectTouch(hitBox, c.point), c.inside) << c.point.x << "," << c.point.y;

    EXPECT_FALSE(GameControl::IfRectTouch(nullptr, Vec2(250, 150)));
}

TEST_F(ScreenHelpers, RectTouchOnAParentlessNodeIsFalse)
{
    Node* loose = Node::create();
    loose->setContentSize(Size(2000, 2000));
    // The point lies well within the 2000 x 2000 box, so only the missing parent can make this
    // false.
    EXPECT_FALSE(GameControl::IfRectTouch(loose, Vec2(10, 10)));

    Node* station = Node::create();
    m_scene->addChild(station);
    station->addChild(loose);
    EXPECT_TRUE(GameControl::IfRectTouch(loose, Vec2(10, 10)));
    loose->retain();   // keep it past its removal to test it detached
    loose->removeFromParent();
    EXPECT_FALSE(GameControl::IfRectTouch(loose, Vec2(10, 10)));
    // Balances the retain() above; the node must not be used after this.
    loose->release();
}

TEST_F(ScreenHelpers, PopUpFreezesTheLevelButItsOwnWorkRuns)
{
    // A level-like tree: a kitchen with a moving customer, a ticking clock and a touch listener.
    engine::Layer* level = engine::Layer::create();
    m_scene->addChild(level, 0);
    Node* customer = Node::create();
    level->addChild(customer, 5);
    customer->runAction(engine::MoveBy::create(10, Vec2(600, 0)));
    int ticks = 0;
    Node* clock = Node::create();
    level->addChild(clock, 150);
    clock->schedule([&ticks](float) { ++ticks; }, 1.0f, "clock");
    TouchProbe levelTouches;
    levelTouches.Attach(level, false);

    // The pop-up is already on the scene, with a child of its own.
    engine::Layer* popup = engine::Layer::create();
    m_scene->addChild(popup, 300);
    Node* window = Node::create();
    popup->addChild(window);
    window->runAction(engine::MoveBy::create(3, Vec2(0, 300)));
    popup->runAction(engine::FadeTo::create(2, 100));
    int popupTicks = 0;
    popup->schedule([&popupTicks](float) { ++popupTicks; }, 0.5f, "blink");

    // One second of normal running first, so that the clock has ticked once and the customer and
    // the window are caught in mid-move.
    game.StepSeconds(1.0f);
    ASSERT_EQ(ticks, 1);
    const Vec2 customerAt = customer->getPosition();
    const Vec2 windowAt = window->getPosition();

    // Everything already under the scene is held, the pop-up's own children included. Only the
    // scene and the kept pop-up stay active, and that lets nodes added to the pop-up later run.
    GameControl::PauseNodeFunc(popup);
    EXPECT_FALSE(m_scene->isPaused());
    EXPECT_TRUE(level->isPaused());
    EXPECT_TRUE(window->isPaused());
    EXPECT_FALSE(popup->isPaused());

    // What the pop-up adds afterwards runs and takes touches.
    Node* button = Node::create();
    button->setContentSize(Size(100, 100));
    popup->addChild(button, 2);
    button->runAction(engine::ScaleTo::create(0.5f, 2.0f));
    TouchProbe buttonTouches;
    buttonTouches.Attach(button, false);

    // Long enough for the clock to tick twice more and for the pop-up's 2 s fade to finish, so
    // held and running nodes clearly differ.
    game.StepSeconds(2.0f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(customer->getPosition(), customerAt);
    EXPECT_EQ(window->getPosition(), windowAt);   // its children stay held
    EXPECT_EQ(popup->getOpacity(), 100);
    // The first second gives at most two blinks at 0.5 s, so four or more show that the pop-up's
    // schedule went on.
    EXPECT_GE(popupTicks, 4);
    EXPECT_FLOAT_EQ(button->getScale(), 2.0f);

    game.Tap(Vec2(640, 360));
    // The tap is off the button, but the probe takes touches anywhere. It does not swallow them
    // either, so the level's count of 0 comes from its being paused, not from being covered.
    EXPECT_EQ(buttonTouches.began, 1);
    EXPECT_EQ(levelTouches.began, 0);
}

TEST_F(ScreenHelpers, PausingWithoutAKeptNodeFreezesEverything)
{
    Node* node = Node::create();
    m_scene->addChild(node);
    GameControl::PauseNodeFunc(nullptr);
    // With null no child is exempt from the pause.
    EXPECT_TRUE(node->isPaused());
}

TEST_F(ScreenHelpers, RunningSceneOrItsTaggedChild)
{
    Node* tagged = Node::create();
    m_scene->addChild(tagged, 0, 77);
    // -1 asks for the scene itself. Other values are looked up as child tags, and an unused tag
    // gives null.
    EXPECT_EQ(GameControl::GetNowGetRunningScene(-1), m_scene);
    EXPECT_EQ(GameControl::GetNowGetRunningScene(77), tagged);
    EXPECT_EQ(GameControl::GetNowGetRunningScene(78), nullptr);
}

TEST_F(ScreenHelpers, MoneyLabelShowsSignedAmount)
{
    // The character map starts at '.', and '.' and '/' come just before '0' in ASCII, so the signs
    // are the map's first two cells. '.' marks a positive amount, '/' a negative one or zero. The
    // magnitude of INT_MIN, 2147483648, does not fit an int, so it cannot be had by negating the
    // amount as an int.
    struct Case { int amount; const char* text; };
    const Case cases[] = {
        {40, ".40"}, {1, ".1"}, {-25, "/25"}, {0, "/0"},
        {INT_MAX, ".2147483647"}, {INT_MIN, "/2147483648"},
    };
    Node* table = Node::create();
    m_scene->addChild(table);
    for (const Case& c : cases) {
        GameControl::MoneyVanishAnimation(table, 22, "NumBer/GetMoney_Num.png", 30, 35, '.', Vec2(10, 20),
                                          c.amount, 0.7f, false);
        const std::vector<engine::Label*> labels = LabelsOf(table);
        ASSERT_FALSE(labels.empty());
        // No frame is stepped between cases, so earlier labels are still on the table and the
        // newest is the last.
        EXPECT_EQ(labels.back()->getString(), c.text) << c.amount;
    }
}

TEST_F(ScreenHelpers, MoneyLabelRisesFadesAndGoes)
{
    Node* table = Node::create();
    m_scene->addChild(table);
    GameControl::MoneyVanishAnimation(table, 22, "NumBer/GetMoney_Num.png", 30, 35, '.', Vec2(10, 20), -12,
                                      0.7f, true);
    ASSERT_EQ(LabelsOf(table).size(), 1u);
    engine::Label* label = LabelsOf(table)[0];
    EXPECT_TRUE(label->isCharMap());
    EXPECT_EQ(label->getCharMapFile(), "NumBer/GetMoney_Num.png");
    EXPECT_EQ(label->getItemWidth(), 30);
    EXPECT_EQ(label->getItemHeight(), 35);
    EXPECT_EQ(label->getStartChar(), '.');
    EXPECT_EQ(label->getLocalZOrder(), 22);
    EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
    EXPECT_EQ(label->getColor(), engine::Color3B(210, 0, 0));

    game.Step(49);   // 0.8333 s ends on frame 50
    ASSERT_EQ(LabelsOf(table).size(), 1u);
    // One frame before the end the label is more than 45 above the y of 20 it was given, and
    // almost transparent.
    EXPECT_GT(label->getPositionY(), 65.0f);
    EXPECT_LT(label->getOpacity(), 20);
    game.Step();
    EXPECT_TRUE(LabelsOf(table).empty());

    // Without a parent the call only has to return.
    GameControl::MoneyVanishAnimation(nullptr, 0, "NumBer/GetMoney_Num.png", 30, 35, '.', Vec2(), 5, 1, false);
}

TEST_F(ScreenHelpers, NetworkHintRisesOverTheCentreAndGoes)
{
    UseScreen(1560, 720);
    GameControl::NeedMoreMoneyHintText();
    ASSERT_EQ(LabelsOf(m_scene).size(), 1u);
    engine::Label* hint = LabelsOf(m_scene)[0];
    EXPECT_EQ(hint->getString(), "Network error, please try again");
    EXPECT_EQ(hint->getLocalZOrder(), 100);
    EXPECT_EQ(hint->getFontFile(), "GameFonts/fonts_cn.ttf");
    EXPECT_FLOAT_EQ(hint->getFontSize(), 40);
    EXPECT_EQ(hint->getColor(), engine::Color3B(255, 247, 247));
    EXPECT_EQ(hint->getOutlineSize(), 2);
    EXPECT_EQ(hint->getOutlineColor(), engine::Color4B(101, 56, 3, 255));
    // The centre of a 1560 x 720 screen is (780, 360), and the hint starts 100 above it.
    EXPECT_EQ(hint->getPosition(), Vec2(780, 460));

    game.Step(71);   // 1.2 s
    ASSERT_EQ(LabelsOf(m_scene).size(), 1u);
    // It rises 50 over 72 frames, so after 71 it stands at about 509.3. The next frame removes it.
    EXPECT_NEAR(hint->getPositionY(), 460 + 50 * 71 / 72.0f, 0.01f);
    game.Step();
    EXPECT_TRUE(LabelsOf(m_scene).empty());
}

TEST_F(ScreenHelpers, VideoWaitHintShowsTheSeconds)
{
    UseScreen(1180, 720);
    GameControl::AdsVedioWaitTextNode(7);
    ASSERT_EQ(LabelsOf(m_scene).size(), 1u);
    engine::Label* hint = LabelsOf(m_scene)[0];
    EXPECT_EQ(hint->getString(), "The next video is ready in 7 s");
    EXPECT_FLOAT_EQ(hint->getFontSize(), 46);
    EXPECT_EQ(hint->getColor(), engine::Color3B(255, 227, 200));
    // Unlike the network hint, this one starts exactly at the centre: 1180 / 2 and 720 / 2.
    EXPECT_EQ(hint->getPosition(), Vec2(590, 360));
}

TEST_F(ScreenHelpers, WaitTextFromTheFileIsNeverAFormat)
{
    // The text comes from a data file, and a printf-style call would read arguments that were
    // never passed for "%s" or a second "%d". So only the first "%d" becomes the number and "%%"
    // becomes "%", while the rest is shown as it stands: "%d%% %d" with 3 gives "3% %d".
    struct Case { const char* text; const char* shown; };
    const Case cases[] = {
        {"wait %d s", "wait 3 s"},
        {"%d%% %d", "3% %d"},          // one number only
        {"%s%n%x wait", "%s%n%x wait"},
        {"no number", "no number"},
        {"trailing %", "trailing %"},
    };
    for (const Case& c : cases) {
        // Lives for one round, so each case reads only the dictionary written for it.
        TempAssets assets;
        assets.Write("GameFonts/PublicInfo.xml",
                     std::string("<plist><dict><key>Ads_WaitFail_Info_Language_0</key><string>") + c.text +
                         "</string></dict></plist>");
        GameControl::AdsVedioWaitTextNode(3);
        ASSERT_FALSE(LabelsOf(m_scene).empty());
        // Hints from earlier rounds are still on the scene, as no frames are stepped; the last
        // label belongs to this case.
        EXPECT_EQ(LabelsOf(m_scene).back()->getString(), c.shown);
    }
}

TEST_F(ScreenHelpers, MissingKeysGiveEmptyHints)
{
    TempAssets assets;   // no dictionary at all
    GameControl::NeedMoreMoneyHintText();
    GameControl::AdsVedioWaitTextNode(3);
    // A missing text still makes a label, only an empty one, so neither call fails.
    ASSERT_EQ(LabelsOf(m_scene).size(), 2u);
    EXPECT_EQ(LabelsOf(m_scene)[0]->getString(), "");
    EXPECT_EQ(LabelsOf(m_scene)[1]->getString(), "");
}

TEST_F(ScreenHelpers, LoginMessageHintShowsTheStoredTextVerbatim)
{
    // The stored message holds format marks on purpose: they must come out unchanged, not be
    // filled in.
    engine::SettingsStore::getInstance()->setString("String_Login_Info", "Login failed: %s %d");
    GameControl::NeedMoreHintString();
    ASSERT_EQ(LabelsOf(m_scene).size(), 1u);
    EXPECT_EQ(LabelsOf(m_scene)[0]->getString(), "Login failed: %s %d");
    EXPECT_FLOAT_EQ(LabelsOf(m_scene)[0]->getFontSize(), 40);
}

TEST_F(ScreenHelpers, WaitShieldSwallowsTouchesUntilItsDelay)
{
    Node* levelButton = Node::create();
    levelButton->setContentSize(Size(1280, 720));
    m_scene->addChild(levelButton, 10);
    TouchProbe below;
    // Sits at z 10, below the shield's 100, and covers the tapped points, so a touch the shield
    // let through would be counted.
    below.Attach(levelButton, true);

    GameControl::AdsVedioCreateShieldLayer();
    Node* shield = m_scene->getChildByTag(GameControl::kWaitShieldTag);
    ASSERT_NE(dynamic_cast<PayShieldLayer*>(shield), nullptr);
    EXPECT_EQ(shield->getLocalZOrder(), 100);

    game.Tap(Vec2(100, 100));
    game.Drag(Vec2(300, 300), Vec2(600, 200));
    EXPECT_EQ(below.began, 0);

    // The shield lasts 5 s, which is 300 frames: still there after 299, gone on the next.
    game.Step(299);
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), shield);
    game.Step();
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);
    game.Tap(Vec2(100, 100));
    // The same tap now arrives, which proves that the probe worked and that the earlier 0 was the
    // shield's doing.
    EXPECT_EQ(below.began, 1);
}

TEST_F(ScreenHelpers, BridgeRemovesTheShieldEarlier)
{
    GameControl::AdsVedioCreateShieldLayer();
    game.StepSeconds(1.0f);
    GameControl::PayRemoveChildLayerIng(0.65f);
    // 0.65 s is 39 frames, so the shield is there after 38 and gone on the next, well before its
    // own 5 s are up.
    game.Step(38);
    EXPECT_NE(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);
    game.Step();
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);
    // The 5 s removal finds nothing left to remove.
    game.StepSeconds(5.0f);
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);
}

TEST_F(ScreenHelpers, RemovalWithoutAShieldDoesNothing)
{
    GameControl::PayRemoveChildLayerIng(0.5f);
    // With no shield on the scene, no delayed removal may be queued either, or it could hit a
    // shield created during the delay.
    EXPECT_EQ(m_scene->getNumberOfRunningActions(), 0u);
}

TEST_F(ScreenHelpers, LateRemovalLeavesTheNextShieldAlone)
{
    GameControl::AdsVedioCreateShieldLayer();      // its own removal is due at 5 s
    GameControl::PayRemoveChildLayerIng(0.2f);      // the video failed at once
    game.StepSeconds(1.0f);
    ASSERT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);

    GameControl::AdsVedioCreateShieldLayer();      // the next video at 1 s: due at 6 s
    Node* second = m_scene->getChildByTag(GameControl::kWaitShieldTag);
    game.StepSeconds(4.5f);
    // Now at 5.5 s, past the first shield's due time of 5 s. A removal that looked only for the
    // tag would have taken the second shield, so each removal has to be bound to its own shield.
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), second);
    // Reaches 6.1 s, just past the second shield's own due time.
    game.StepSeconds(0.6f);
    EXPECT_EQ(m_scene->getChildByTag(GameControl::kWaitShieldTag), nullptr);
}

TEST_F(ScreenHelpers, ShieldRemovalDiesWithItsScene)
{
    GameControl::AdsVedioCreateShieldLayer();
    engine::Scene* next = engine::Scene::create();
    Director::getInstance()->replaceScene(next);
    // The replacement takes effect on the next frame, so one step is needed before the new scene
    // is the running one.
    game.Step();
    ASSERT_EQ(game.Scene(), next);
    game.StepSeconds(6.0f);   // the old scene's removal never runs on the new one
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

namespace {

// Node 1 (tag 13) fades in over animation "1", moves over animation "2".
constexpr const char* kCurtainFile = R"(<studio fps="60" duration="60">
  <animation name="1" start="0" end="40"/>
  <animation name="2" start="41" end="60"/>
  <node name="root">
    <node kind="sprite" tag="13" z="2">
      <key frame="0" opacity="0" x="0"/>
      <key frame="40" opacity="255" x="0"/>
      <key frame="41" x="0"/>
      <key frame="60" x="190"/>
    </node>
  </node>
</studio>
)";

} // namespace

TEST_F(ScreenHelpers, StudioNodePlaysByNameFrameOrWholeTimeline)
{
    TempAssets assets;
    assets.Write("GameAct/Curtain.csb", kCurtainFile);

    Node* curtain = GameControl::ReturnStudioNode("GameAct/Curtain.csb", Vec2(640, 360));
    EXPECT_EQ(curtain->getParent(), nullptr);
    EXPECT_EQ(curtain->getPosition(), Vec2(640, 360));
    m_scene->addChild(curtain);
    Node* slime = curtain->getChildByTag(13);
    ASSERT_NE(slime, nullptr);

    // A name is never taken for the loop flag.
    engine::ActionTimeline* timeline = GameControl::StudioNodePlay("GameAct/Curtain.csb", curtain, "2");
    ASSERT_NE(timeline, nullptr);
    // Animation "2" runs from frame 41 to 60, so 19 steps reach its last key at x = 190.
    game.Step(19);
    EXPECT_FLOAT_EQ(slime->getPositionX(), 190);
    game.Step(10);   // not looping: holds the end
    EXPECT_FLOAT_EQ(slime->getPositionX(), 190);

    // Ends the earlier timeline, which would otherwise go on driving the same nodes beside the
    // next one.
    curtain->stopAllActions();
    // Equal start and end hold a single frame: frame 40 has full opacity and x = 0.
    GameControl::StudioNodePlay("GameAct/Curtain.csb", curtain, 40, 40);
    game.Step(5);
    EXPECT_EQ(slime->getOpacity(), 255);
    EXPECT_FLOAT_EQ(slime->getPositionX(), 0);

    curtain->stopAllActions();
    GameControl::StudioNodePlay("GameAct/Curtain.csb", curtain, "1", true);
    game.Step(20);
    // Frame 20 of 40 is halfway through the fade: 255 * 20 / 40 = 127.5, hence the tolerance of 1.
    EXPECT_NEAR(slime->getOpacity(), 128, 1);
    game.Step(21);   // frame 40, then the loop starts over at frame 0
    EXPECT_EQ(slime->getOpacity(), 0);

    // Without a node to play on there is no timeline, and callers get null.
    EXPECT_EQ(GameControl::StudioNodePlay("GameAct/Curtain.csb", nullptr, true), nullptr);
}

TEST_F(ScreenHelpers, StartButtonLooksAndEndedState)
{
    // The click sounds are checked through the audio call log, so effects must be on and the log
    // empty before the first call.
    GameApplication::enableSoundEffectt = true;
    engine::AudioEngine::clearCallLog();
    engine::Button* button = engine::Button::create();
    m_scene->addChild(button);
    Node* caption = Node::create();
    button->addChild(caption);
    Node* grandchild = Node::create();
    caption->addChild(grandchild);

    GameControl::ButtonChangeColourTextPost(true, button);
    EXPECT_EQ(button->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(caption->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(grandchild->getColor(), engine::Color3B::WHITE);   // direct children only
    GameControl::ButtonChangeColourTextPost(false, button);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    // Going back does not make everything white: the button does turn white, but its children get
    // a cream tint.
    EXPECT_EQ(caption->getColor(), engine::Color3B(255, 252, 219));

    GameControl::BtnEndedSetParameter(button, false, false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(engine::AudioEngine::callLog().empty());
    GameControl::BtnEndedSetParameter(button, true, true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(engine::AudioEngine::callLog(),
              std::vector<std::string>{"playEffect sfx/01_GameScene/menufold.mp3"});

    // Drops the button's click, so the entry compared below can only come from the hint.
    engine::AudioEngine::clearCallLog();
    GameControl::NeedMoreHintString();   // the login hint clicks too
    EXPECT_EQ(engine::AudioEngine::callLog(),
              std::vector<std::string>{"playEffect sfx/01_GameScene/menufold.mp3"});
    // The flag and the audio engine are shared by the whole test program, so they are put back for
    // the tests that follow.
    GameApplication::enableSoundEffectt = false;
    engine::AudioEngine::end();
    engine::AudioEngine::clearCallLog();
}

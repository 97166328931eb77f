// The forest tutorial layer alone on a running scene over the real package:
// when it starts, its script of steps, gates, bubble places and texts, and
// the two operations nothing in the game calls.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/forest/TeachForestLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// The goods open at the forest's first level.
constexpr int kFirstLevelGoods[] = {0, 1, 3, 6, 9};

// Holds what the layer needs without a kitchen: settings in memory, the package root, a running
// scene and the first level's five goods opened. A test may still change locks and the pending key
// until it calls Start, which makes the layer decide.
class TeachForest
{
public:
    TeachForest()
    {
        // The fresh store has to be set before the goods are opened, because Open writes into
        // whichever instance is current.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        for (int goods : kFirstLevelGoods)
            Open(goods);
        m_game.RunScene(engine::Scene::create());
    }
    // Another empty store replaces the used one, so that locks and tutorial keys written here do
    // not reach the next test.
    ~TeachForest() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }

    static void Open(int goods)
    {
        // The key holds true for an open goods and false for a locked one, the reverse of what its
        // name suggests.
        engine::SettingsStore::getInstance()->setBool(engine::StringFormat("Game_Big2_Goods%d_Save_Lock", goods), true);
    }

    // Must come before the other helpers are used, since they read the layer this sets. The layer
    // is added to the scene first and then asked whether the tutorial runs at this level.
    TeachForestLayer& Start(int level)
    {
        m_layer = TeachForestLayer::create(nullptr);
        m_game.Scene()->addChild(m_layer, 70);
        m_layer->IfTeachBool(level);
        return *m_layer;
    }

    // The gates open now.
    std::vector<int> Open() const
    {
        std::vector<int> open;
        // Gates -1 to 12 make 14 in all, which is the count the tests expect when no tutorial
        // holds the kitchen back.
        for (int gate = -1; gate <= 12; ++gate)
            if (m_layer->TeachShowStep(gate))
                open.push_back(gate);
        return open;
    }

    std::string Text() const
    {
        // A label that is not found comes through the cast as null and gives an empty text.
        const auto* label = dynamic_cast<const engine::Label*>(TestDriver::Find(m_layer, "**/TeachText"));
        return label ? label->getString() : std::string();
    }

    bool ArrowShown() const
    {
        const engine::Node* arrow = TestDriver::Find(m_layer, "**/TeachArrow");
        return arrow && arrow->isVisible();
    }

    TestDriver& Game() { return m_game; }

private:
    TestDriver m_game;
    PackageRoot m_root;
    TeachForestLayer* m_layer = nullptr;   // child of the running scene
};

std::string English(int text)
{
    // Text 3, for example, is looked up as en_Scene_2_Teach_ID_7_3. A missing key gives
    // "(missing)" and not an empty string, so it cannot match the empty text of a label that was
    // not found.
    const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    const auto found = texts.find("en_Scene_2_Teach_ID_7_" + std::to_string(text));
    return found == texts.end() ? std::string("(missing)") : found->second;
}

} // namespace

TEST(TeachForestLayer, OnlyTheFirstLevelStartsItWhileItCanBePlayedThrough)
{
    struct Case { int level; bool pending; int extraOpen; bool starts; };
    // An extraOpen of -1 opens nothing beyond the first level's goods. Each refused row differs
    // from the first one in a single value, so a failure points at one condition.
    const Case kCases[] = {
        {1, true, -1, true},     // a first visit
        {2, true, -1, false},    // another level never shows it
        {1, false, -1, false},   // done before
        {1, true, 7, false},     // a second powder could make a soup nobody ordered
        {1, true, 4, false},     // so could a second bowl
        {1, true, 11, false},    // or a second vegetable
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " extra " << c.extraOpen);
        TeachForest teach;
        TeachLayer::SetTeachPending(TeachForestLayer::kTeachId, c.pending);
        // The extra goods must be open before Start, where the layer decides whether to run.
        if (c.extraOpen != -1)
            TeachForest::Open(c.extraOpen);
        TeachForestLayer& layer = teach.Start(c.level);
        EXPECT_EQ(layer.GetTeachId(), c.starts ? TeachForestLayer::kTeachId : -1);
        // Starting leaves the pending key as it was; it is finishing the tutorial that clears it,
        // as the script test shows.
        EXPECT_EQ(TeachLayer::IsTeachPending(TeachForestLayer::kTeachId), c.pending) << "the key is never spent";
        if (!c.starts) {
            EXPECT_EQ(teach.Open().size(), 14u) << "no tutorial: every gate is open";
        }
    }

    // Without its bowl place 1 (goods 0 locked: no place at all) it waits too.
    TeachForest locked;
    // The fixture has already opened goods 0, so the lock is written back before the layer is
    // started.
    engine::SettingsStore::getInstance()->setBool("Game_Big2_Goods0_Save_Lock", false);
    EXPECT_EQ(locked.Start(1).GetTeachId(), -1);
}

TEST(TeachForestLayer, TheScriptOpensOneStationAtATimeAndPlacesItsBubble)
{
    TeachForest teach;
    TeachForestLayer& layer = teach.Start(1);
    ASSERT_EQ(layer.GetTeachStep(), 1);
    EXPECT_TRUE(teach.Open().empty()) << "nothing reacts before the first tap";
    // This tap comes before the show delay has passed and must be lost, or a hasty player would
    // skip the first text unseen.
    teach.Game().Tap(engine::Vec2(640, 650));
    EXPECT_EQ(layer.GetTeachStep(), 1) << "taps count once the bubble shows";
    teach.Game().StepSeconds(TeachForestLayer::kShowDelay);
    ASSERT_NE(layer.GetInfoBg(), nullptr);
    EXPECT_TRUE(layer.GetInfoBg()->isVisible());
    EXPECT_TRUE(layer.GetInfoBg()->getPosition().equals(engine::Vec2(640, 360))) << "in the middle of the screen";
    EXPECT_EQ(teach.Text(), English(0));

    // Tap is a touch on the screen, Act reports a taught move as done, and Lift and Back stand for
    // goods being picked up and put back.
    enum class Move { Tap, Act, Lift, Back };
    struct ScriptMove { Move move; int step; int gate; engine::Vec2 at; bool arrow; int text; };
    // The rows build on each other and must stay in order. The first tap leads from step 1
    // straight to 3 and opens gate 8; Lift moves the bubble to where the goods should go, Back
    // returns it, and neither changes step, gate or text. From step 3 on the text is the step less
    // 2, so step 6 shows text 4. Step 7 waits with no gate and no arrow, and a tap does not turn
    // it.
    const ScriptMove kScript[] = {
        {Move::Tap, 3, 8, {228, 317}, true, 1},
        {Move::Lift, 3, 8, {428, 478}, true, 1},
        {Move::Back, 3, 8, {228, 317}, true, 1},
        {Move::Act, 4, 9, {278, 208}, true, 2},
        {Move::Lift, 4, 9, {346, 347}, true, 2},
        {Move::Back, 4, 9, {278, 208}, true, 2},
        {Move::Act, 5, 10, {853, 333}, true, 3},
        {Move::Act, 6, 11, {690, 343}, true, 4},
        {Move::Lift, 6, 11, {346, 347}, true, 4},
        {Move::Act, 7, -1, {367, 350}, false, 5},
        {Move::Tap, 7, -1, {367, 350}, false, 5},
        {Move::Act, 8, 12, {367, 350}, true, 6},
        {Move::Lift, 8, 12, {420, 515}, true, 6},
    };
    for (const ScriptMove& m : kScript) {
        SCOPED_TRACE(testing::Message() << "to step " << m.step << " text " << m.text);
        switch (m.move) {
        case Move::Tap: teach.Game().Tap(engine::Vec2(640, 650)); break;
        case Move::Act: layer.AddTouchStep(); break;
        case Move::Lift: layer.ShowInfoBg(true); break;
        case Move::Back: layer.ShowInfoBg(false); break;
        }
        EXPECT_EQ(layer.GetTeachStep(), m.step);
        // In the script -1 stands for no open gate, although Open also asks about a gate numbered
        // -1.
        EXPECT_EQ(teach.Open(), m.gate == -1 ? std::vector<int>{} : std::vector<int>{m.gate});
        EXPECT_TRUE(layer.GetInfoBg()->getPosition().equals(m.at));
        EXPECT_EQ(teach.ArrowShown(), m.arrow);
        EXPECT_EQ(teach.Text(), English(m.text));
    }

    // The customer's payment ends it: done, the bubble gone, every gate open.
    layer.AddTouchStep();
    EXPECT_EQ(layer.GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachForestLayer::kTeachId));
    EXPECT_FALSE(layer.GetInfoBg()->isVisible());
    EXPECT_EQ(teach.Open().size(), 14u);
}

TEST(TeachForestLayer, OperationsWithoutACallerEndOrTurnTheTutorial)
{
    // TouchClickTeach turns the first text step alone, and only once its bubble shows: at step 4
    // it changes nothing. InitClearTeach ends the tutorial from any of the tried steps, shown or
    // not, and clears the pending key as a played one would.
    struct Case { const char* name; bool shown; int stepBefore; int stepAfter; int idAfter; bool pendingAfter; };
    const Case kCases[] = {
        {"TouchClickTeach", true, 1, 3, TeachForestLayer::kTeachId, true},
        {"TouchClickTeach", false, 1, 1, TeachForestLayer::kTeachId, true},
        {"TouchClickTeach", true, 4, 4, TeachForestLayer::kTeachId, true},
        {"InitClearTeach", true, 4, -1, -1, false},
        {"InitClearTeach", false, 1, -1, -1, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.name << " from step " << c.stepBefore << (c.shown ? " shown" : ""));
        TeachForest teach;
        TeachForestLayer& layer = teach.Start(1);
        if (c.shown)
            teach.Game().StepSeconds(TeachForestLayer::kShowDelay);
        // Step 4 is reached the way the script does it, with a tap from 1 to 3 and a reported move
        // from 3 to 4. The tap counts only after the delay, so rows starting at 4 need shown to be
        // true.
        if (c.stepBefore == 4) {
            teach.Game().Tap(engine::Vec2(640, 650));
            layer.AddTouchStep();
        }
        ASSERT_EQ(layer.GetTeachStep(), c.stepBefore);
        if (std::string(c.name) == "InitClearTeach")
            layer.InitClearTeach();
        else
            layer.TouchClickTeach();
        EXPECT_EQ(layer.GetTeachStep(), c.stepAfter);
        EXPECT_EQ(layer.GetTeachId(), c.idAfter);
        EXPECT_EQ(TeachLayer::IsTeachPending(TeachForestLayer::kTeachId), c.pendingAfter);
    }
}

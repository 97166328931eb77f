/*
 * Runs the house tutorial layer without a level scene and checks which gates are open, which text
 * shows and when a tutorial's key is written. TeachHouse installs an empty settings store and a
 * running scene, and its Start adds the layer and lets it choose the tutorial of a level. From
 * then on the script moves by stepped time, by taps through the driver and by direct calls to the
 * hooks that stations would call. Play replays a table of such moves and compares step, gates and
 * text after each one. The settings store is global, so the language and keys a test needs must be
 * set after the store is installed and before Start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// Open asks the gates from -1 to 7, where -1 stands for a station without a gate of its own. A
// kitchen with no tutorial therefore answers with nine open gates, kGates + 1.
constexpr int kGates = 8;

// The house tutorial layer on a running scene over the real package, with a
// fresh settings store; no level scene behind it.
class TeachHouse
{
public:
    explicit TeachHouse(int language = 0)
    {
        // The new store comes first because it drops whatever an earlier test saved. With no keys
        // in it the tutorials count as pending, which the tests rely on without setting anything.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        engine::SettingsStore::getInstance()->setInt("Game_Language_String", language);
        m_game.RunScene(engine::Scene::create());
    }
    ~TeachHouse()
    {
        // Replacing the store once more keeps this test's language and finished tutorials from
        // reaching the next one.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    // Has to run before Open or Layer, which use m_layer directly. The scene holds the layer from
    // addChild on, and the fixture keeps only a plain pointer to it.
    TeachHouseLayer& Start(int level)
    {
        m_layer = TeachHouseLayer::create(nullptr);
        m_game.Scene()->addChild(m_layer, 60);
        m_layer->IfTeachBool(level);
        return *m_layer;
    }

    // The gates open now, as a list.
    std::vector<int> Open() const
    {
        std::vector<int> open;
        for (int gate = -1; gate < kGates; ++gate)
            if (m_layer->TeachShowStep(gate))
                open.push_back(gate);
        return open;
    }

    std::string Text() const
    {
        // A missing label reads as an empty string, so a broken bubble fails the text comparison
        // instead of crashing the test.
        const auto* label = dynamic_cast<const engine::Label*>(TestDriver::Find(m_layer, "**/TeachText"));
        return label ? label->getString() : std::string();
    }

    TestDriver& Game() { return m_game; }
    TeachHouseLayer& Layer() { return *m_layer; }

private:
    TestDriver m_game;
    PackageRoot m_root;
    TeachHouseLayer* m_layer = nullptr;   // child of the running scene
};

bool Pending(int teachId)
{
    return TeachLayer::IsTeachPending(teachId);
}

// One move of a script and what follows it: the step, the only open gate
// (-1 none) and the bubble's text key.
enum class Move { Tap, Act, Lift, Back };
// The text is the end of a key: "1_2" stands for en_Scene_1_Teach_ID_1_2. A null text skips the
// comparison, for moves after which the bubble's text is of no interest.
struct ScriptMove { Move move; int step; int gate; const char* text; };

// Expects the first step to have come already, so callers step past the delay before. Only the
// English keys are looked up, which fits the fixture's default language.
void Play(TeachHouse& teach, const std::vector<ScriptMove>& script)
{
    // The expected texts come from the package's own file, so a reworded bubble does not break the
    // scripts, while a missing key does.
    const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    for (size_t i = 0; i < script.size(); ++i) {
        const ScriptMove& m = script[i];
        SCOPED_TRACE(testing::Message() << "move " << i << " to step " << m.step);
        switch (m.move) {
        // Only the tap travels through the driver as a touch. The other three call the layer as a
        // station would, and ShowInfoBg takes true for the lift and false for the return.
        case Move::Tap: teach.Game().Tap(engine::Vec2(640, 650)); break;
        case Move::Act: teach.Layer().AddTouchStep(); break;
        case Move::Lift: teach.Layer().ShowInfoBg(true); break;
        case Move::Back: teach.Layer().ShowInfoBg(false); break;
        }
        EXPECT_EQ(teach.Layer().GetTeachStep(), m.step);
        // The whole list is compared, so a second gate left open fails as surely as the right one
        // staying closed.
        const std::vector<int> expected = m.gate == -1 ? std::vector<int>{} : std::vector<int>{m.gate};
        EXPECT_EQ(teach.Open(), expected);
        if (m.text) {
            const std::string key = std::string("en_Scene_1_Teach_ID_") + m.text;
            const auto found = texts.find(key);
            // A missing key ends this script only: the assertion returns from Play, and the
            // calling test goes on with its own checks.
            ASSERT_NE(found, texts.end()) << key;
            EXPECT_EQ(teach.Text(), found->second) << key;
        }
    }
}

} // namespace

TEST(TeachHouseLayer, LevelsStartTheirTutorialOnceItsKeyIsPending)
{
    struct Case { int level; int teachId; };
    // The tutorial's id is not the level number: level 2 starts 6 and level 3 starts 2. Levels 4,
    // 40 and 0 stand for those without a tutorial.
    const Case kCases[] = {{1, 1}, {2, 6}, {3, 2}, {5, 3}, {24, 4}, {4, -1}, {40, -1}, {0, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        TeachHouse teach;
        TeachHouseLayer& layer = teach.Start(c.level);
        EXPECT_EQ(layer.GetTeachId(), c.teachId);
        // The step is -1 both while a tutorial waits for its first step and when there is none, so
        // only the id tells the two apart.
        EXPECT_EQ(layer.GetTeachStep(), -1);
        EXPECT_EQ(layer.GetTeachBool(), c.teachId != -1);
        if (c.teachId == -1) {
            EXPECT_EQ(teach.Open().size(), size_t(kGates + 1)) << "no tutorial: every gate is open";
            continue;
        }
        // Before the first step nothing reacts, not even a station of gate -1.
        EXPECT_TRUE(teach.Open().empty());
        ASSERT_NE(layer.GetInfoBg(), nullptr);
        EXPECT_TRUE(layer.GetInfoBg()->isVisible());
        EXPECT_FALSE(layer.GetShownText().empty());
    }

    TeachHouse done;
    // Must follow the construction of the fixture, whose constructor replaces the store and would
    // throw the key away.
    TeachLayer::SetTeachPending(1, false);
    EXPECT_EQ(done.Start(1).GetTeachId(), -1) << "a tutorial already shown never starts again";
}

TEST(TeachHouseLayer, FirstStepComesAfterItsDelay)
{
    struct Case { int level; float delay; int firstStep; };
    // Step numbers are not unique: levels 1 and 5 both begin at step 1 with different tutorials,
    // so a step means something only together with the id.
    const Case kCases[] = {{1, 6.0f, 1}, {2, 6.0f, 100}, {3, 4.0f, 200}, {5, 6.0f, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        TeachHouse teach;
        TeachHouseLayer& layer = teach.Start(c.level);
        layer.AddTouchStep();   // too early: not counted
        // The two steps bracket the delay: for 6 seconds the layer is asked at 5.9, when it must
        // still wait, and at 6.1, when the first step must be there.
        teach.Game().StepSeconds(c.delay - 0.1f);
        EXPECT_EQ(layer.GetTeachStep(), -1);
        teach.Game().StepSeconds(0.2f);
        EXPECT_EQ(layer.GetTeachStep(), c.firstStep);
    }
}

TEST(TeachHouseLayer, BurgerAndDrinkTutorialOpensOneGateAtATime)
{
    TeachHouse teach;
    teach.Start(1);
    teach.Game().StepSeconds(6.1f);
    // Tap and Act move the step on by one, while Back leaves it alone and only changes the bubble.
    // At step 4 it brings the text 1_4, and at step 6 the text 1_7.
    Play(teach, {
        {Move::Tap, 2, 0, "1_1"},     // plate pile
        {Move::Act, 3, 1, "1_2"},     // grill pile
        {Move::Act, 4, 2, "1_3"},     // the ripe piece
        {Move::Back, 4, 2, "1_4"},    // it turned ripe: the bubble comes back
        {Move::Act, 5, 3, "1_5"},     // the plate to the magic circle
        {Move::Lift, 5, 3, "1_5"},
        {Move::Act, 6, -1, "1_6"},    // the belt serves
        {Move::Back, 6, -1, "1_7"},   // money on the table
        {Move::Act, 7, -1, nullptr},  // money collected
        {Move::Act, 8, -1, "1_8"},    // the second customer
        {Move::Tap, 9, 4, "1_9"},     // seasoning
        {Move::Act, 10, 5, "1_10"},   // the bottle
        {Move::Back, 10, 5, nullptr}, // money on the table: bubble hidden
        {Move::Act, 11, -1, "1_11"},
    });
    EXPECT_EQ(teach.Layer().GetArrowsNode(), nullptr);
    EXPECT_TRUE(Pending(1)) << "the key stays until the last tap";

    teach.Game().Tap(engine::Vec2(100, 100));
    // Done at once: no gate stays closed while the clock runs.
    EXPECT_EQ(teach.Layer().GetTeachId(), -1);
    // The end comes in two parts. Id, step, key and gates are settled by the tap itself, while the
    // bubble with the last text stays up and is gone after 4.1 seconds.
    EXPECT_EQ(teach.Layer().GetTeachStep(), -1);
    EXPECT_FALSE(Pending(1));
    EXPECT_EQ(teach.Open().size(), size_t(kGates + 1));
    EXPECT_TRUE(teach.Layer().GetInfoBg()->isVisible());
    teach.Game().StepSeconds(4.1f);
    EXPECT_FALSE(teach.Layer().GetInfoBg()->isVisible());
    teach.Layer().AddTouchStep();
    EXPECT_EQ(teach.Layer().GetTeachStep(), -1) << "a late hook does not revive the tutorial";
}

// The two tutorials end on different hooks: the ball one when ShowInfoBg(false) arrives at step
// 106, the pepper one when AddTouchStep arrives at step 206. Neither needs a closing tap.
TEST(TeachHouseLayer, BallAndPepperTutorialsEndWithTheirKeysWritten)
{
    {
        TeachHouse teach;
        teach.Start(2);
        teach.Game().StepSeconds(6.1f);
        Play(teach, {
            {Move::Tap, 101, 0, "6_1"},   // plate pile
            {Move::Act, 102, 6, "6_2"},   // a ball onto the plate
            {Move::Lift, 102, 6, "6_2"},
            {Move::Act, 103, 1, "6_3"},   // grill pile
            {Move::Act, 104, 2, nullptr}, // the ripe piece
            {Move::Act, 105, 3, "6_5"},   // plate to the circle
            {Move::Act, 106, -1, "6_6"},
        });
        EXPECT_TRUE(Pending(6));
        teach.Layer().ShowInfoBg(false);   // the first money left on a table
        EXPECT_EQ(teach.Layer().GetTeachId(), -1);
        EXPECT_EQ(teach.Layer().GetTeachStep(), -1);
        EXPECT_FALSE(Pending(6));
        EXPECT_FALSE(teach.Layer().GetInfoBg()->isVisible());
    }
    {
        TeachHouse teach;
        teach.Start(3);
        teach.Game().StepSeconds(4.1f);
        // The pile tap and the tap that made it fall in one touch in the game;
        // here they come one by one.
        Play(teach, {
            {Move::Act, 201, -1, "2_0"},
            {Move::Tap, 202, -1, "2_0"},
            {Move::Tap, 203, 1, "1_2"},
            {Move::Act, 204, 2, "1_3"},
            {Move::Act, 205, 7, "2_1"},   // red chili onto the plate
            {Move::Lift, 205, 7, "2_1"},
            {Move::Back, 205, 7, "2_1"},
            {Move::Act, 206, 3, "1_5"},
        });
        // The arrows are checked as present first, so that their absence after the last step shows
        // they were removed and not simply missing from the start.
        EXPECT_NE(teach.Layer().GetArrowsNode(), nullptr);
        teach.Layer().AddTouchStep();   // the plate reached the circle
        EXPECT_EQ(teach.Layer().GetTeachId(), -1);
        EXPECT_EQ(teach.Layer().GetTeachStep(), -1);
        EXPECT_FALSE(Pending(2));
        EXPECT_EQ(teach.Layer().GetArrowsNode(), nullptr);
    }
}

TEST(TeachHouseLayer, OneTextTutorialsEndOnTheirFirstTap)
{
    for (int level : {5, 24}) {
        SCOPED_TRACE(level);
        TeachHouse teach;
        TeachHouseLayer& layer = teach.Start(level);
        // The id is kept now because the layer reports -1 once the tutorial is over, and the key
        // can then no longer be found through it.
        const int teachId = layer.GetTeachId();
        teach.Game().Tap(engine::Vec2(10, 10));
        EXPECT_EQ(layer.GetTeachId(), teachId) << "a tap before the first step does nothing";
        teach.Game().StepSeconds(6.1f);
        teach.Game().Tap(engine::Vec2(10, 10));
        EXPECT_EQ(layer.GetTeachId(), -1);
        EXPECT_EQ(layer.GetTeachStep(), -1);
        EXPECT_FALSE(Pending(teachId));
        EXPECT_FALSE(layer.GetInfoBg()->isVisible());
    }
}

TEST(TeachHouseLayer, LeavingMidwayKeepsTheTutorialForNextTime)
{
    TeachHouse teach;
    teach.Start(1);
    teach.Game().StepSeconds(6.1f);
    teach.Game().Tap(engine::Vec2(10, 10));
    teach.Layer().AddTouchStep();
    // Leaving the tree gives up the scene's hold on the layer, so the test does not touch it
    // afterwards and reads only the saved key. Two moves were made before, which must not count as
    // done.
    teach.Layer().removeFromParent();
    teach.Game().Step();
    EXPECT_TRUE(Pending(1));
}

TEST(TeachHouseLayer, TrashTutorialShowsOnceAndNeverOverAnotherTutorial)
{
    TeachHouse teach;
    TeachHouseLayer& layer = teach.Start(1);
    layer.TrashTeachCreate();
    EXPECT_EQ(layer.GetTeachId(), 1) << "the running tutorial keeps its gates";
    EXPECT_TRUE(Pending(TeachLayer::kTrashTeachId));

    // The second fixture installs another empty store, so the trash key is pending here whatever
    // the first half did. The first layer is not used again after this point.
    TeachHouse free;
    TeachHouseLayer& plain = free.Start(4);
    plain.TrashTeachCreate();
    EXPECT_EQ(plain.GetTeachId(), TeachLayer::kTrashTeachId);
    EXPECT_FALSE(Pending(TeachLayer::kTrashTeachId)) << "written at once, so it shows at most once";
    ASSERT_NE(plain.GetTrashInfoBg(), nullptr);
    EXPECT_TRUE(plain.GetTrashInfoBg()->isVisible());
    EXPECT_TRUE(free.Open().empty()) << "no station reacts until the bubble is tapped";
    EXPECT_FALSE(free.Text().empty());
    // A station's hook must not advance or close this bubble: the trash tutorial has no steps, and
    // only the tap below ends it.
    plain.AddTouchStep();
    EXPECT_EQ(plain.GetTeachStep(), -1);

    free.Game().Tap(engine::Vec2(900, 600));
    EXPECT_EQ(plain.GetTeachId(), -1);
    EXPECT_FALSE(plain.GetTrashInfoBg()->isVisible());
    // The key was already written at the first call, so asking again starts nothing even though no
    // other tutorial is running.
    plain.TrashTeachCreate();
    EXPECT_EQ(plain.GetTeachId(), -1);
}

TEST(TeachHouseLayer, BubbleSpeaksThePlayersLanguage)
{
    struct Case { int language; const char* prefix; const char* font; float size; float width; };
    // Language 9 is not a known one and must give the same row as 0. Languages 1 and 2 have an
    // empty prefix and differ in their font only.
    const Case kCases[] = {
        {0, "en_", "GameFonts/fonts_en.ttf", 30, 205}, {1, "", "GameFonts/fonts_cn.ttf", 24, 205},
        {2, "", "GameFonts/fonts_ct.ttf", 24, 205},    {3, "Jp_", "GameFonts/fonts_jp.ttf", 20, 205},
        {4, "Ko_", "GameFonts/fonts_ko.ttf", 20, 205}, {5, "De_", "GameFonts/fonts_en.ttf", 26, 215},
        {9, "en_", "GameFonts/fonts_en.ttf", 30, 205},
    };
    std::vector<std::string> seen;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        EXPECT_STREQ(TeachLayer::LanguagePrefix(c.language), c.prefix);
        TeachHouse teach(c.language);
        teach.Start(3);
        EXPECT_FALSE(teach.Layer().GetShownText().empty());
        seen.push_back(teach.Layer().GetShownText());
        const auto* label = dynamic_cast<const engine::Label*>(TestDriver::Find(&teach.Layer(), "**/TeachText"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontFile(), c.font);
        EXPECT_EQ(label->getFontSize(), c.size);
        EXPECT_EQ(label->getMaxLineWidth(), c.width);
    }
    // The index is the row of the table and not the language: seen[6] belongs to language 9.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]) << "both Chinese scripts read the same key";
    EXPECT_NE(seen[3], seen[4]);
    EXPECT_EQ(seen[6], seen[0]) << "an unknown language reads English";
}

TEST(TeachHouseLayer, MissingTextShowsAnEmptyBubble)
{
    TeachHouse teach;
    TeachHouseLayer& layer = teach.Start(1);
    // No text exists under 99 and 99. The bubble must still come up, empty, instead of keeping the
    // text of the level's tutorial or failing.
    layer.setBgInfoPost(true, engine::Vec2(100, 100), 1, 99, 99);
    EXPECT_TRUE(layer.GetShownText().empty());
    EXPECT_TRUE(layer.GetInfoBg()->isVisible());
}

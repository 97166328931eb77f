/*
 * Steps a running scene frame by frame and checks the scale, position, opacity and visibility that
 * window, button, people and food animations reach on given frames. The window tests close and
 * open the tree built by the fixture, while the other tests animate nodes of their own. Time moves
 * only when the driver steps, at sixty frames a second, so 5/12 s is frame 25. Sounds are checked
 * through the call log of the audio engine.
 */
#include "common/McAnimation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "common/GameActRunSequence.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using engine::Node;
using engine::Vec2;

namespace {

// A running scene with an owner layer holding a window of two children, one
// with a child of its own.
class McAnimationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With effects switched on, an empty call log shows that the call's own false flag kept
        // the window quiet, not this setting.
        GameApplication::enableSoundEffectt = true;
        engine::AudioEngine::end();
        engine::AudioEngine::clearCallLog();
        m_game.RunScene(engine::Scene::create());
        m_owner = engine::Layer::create();
        m_window = Node::create();
        Node* a = Node::create();
        Node* b = Node::create();
        Node* c = Node::create();
        m_window->addChild(a);
        m_window->addChild(b);
        b->addChild(c);
        m_owner->addChild(m_window);
        m_game.Scene()->addChild(m_owner);
        // The grandchild is included so that AllOpacity fails if a fade stops at the window's
        // direct children.
        m_tree = {m_window, a, b, c};
        for (Node* n : m_tree)
            n->retain();   // inspected after the owner has gone
    }
    void TearDown() override
    {
        // Balances the retain in SetUp; without it the four nodes would never be freed.
        for (Node* n : m_tree)
            n->release();
        GameApplication::enableSoundEffectt = false;
        engine::AudioEngine::clearCallLog();
    }
    bool AllOpacity(int opacity) const
    {
        return std::all_of(m_tree.begin(), m_tree.end(), [&](Node* n) { return n->getOpacity() == opacity; });
    }
    static std::vector<std::string> Sounds()
    {
        return engine::AudioEngine::callLog();
    }
    // Runs action on a fresh node of the scene and samples value on the given frames.
    std::vector<float> Sample(engine::ActionInterval* action, const std::vector<int>& frames,
                              const std::function<float(Node*)>& value)
    {
        Node* node = Node::create();
        m_game.Scene()->addChild(node);
        node->runAction(action);
        const uint64_t start = m_game.Frame();
        std::vector<float> out;
        for (int frame : frames) {
            // Frames count from the start of the action, and each step covers just the gap to the
            // next sample, so the list must ascend: 5, 10, 15, 40 steps 5, 5, 5 and 25 frames.
            m_game.Step(int(start + uint64_t(frame) - m_game.Frame()));
            out.push_back(value(node));
        }
        return out;
    }

    TestDriver m_game;
    engine::Layer* m_owner = nullptr;
    Node* m_window = nullptr;
    std::vector<Node*> m_tree;
};

float ScaleOf(Node* n) { return n->getScale(); }
float ScaleYOf(Node* n) { return n->getScaleY(); }
float YOf(Node* n) { return n->getPositionY(); }

} // namespace

TEST_F(McAnimationTest, ExitWinRemovesItsOwnerAtFiveTwelfths)
{
    McAnimation::CreateExitWin(m_window, m_owner, false);
    // One frame short of the end the owner is still in the scene and the fade is not finished,
    // which pins the removal to the next frame.
    m_game.Step(24);
    EXPECT_EQ(m_owner->getParent(), m_game.Scene());
    EXPECT_FALSE(AllOpacity(0));
    m_game.Step();   // frame 25: 5/12 s
    EXPECT_TRUE(m_game.Scene()->getChildren().empty());
    EXPECT_TRUE(AllOpacity(0));
    EXPECT_FLOAT_EQ(m_window->getScale(), 0.65f);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(McAnimationTest, HiddenWindowOpensAgainFullyOpaque)
{
    // Without an owner argument the window is hidden instead of removed and keeps its parent, so
    // it can be shown again. The fade leaves the whole tree at opacity 0, which CreateInitOpacity
    // has to undo before the reopening.
    McAnimation::CreateExitWin(m_window, true);
    m_game.Step(25);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->getParent(), m_owner);
    EXPECT_TRUE(AllOpacity(0));

    McAnimation::CreateInitOpacity(m_window);
    EXPECT_TRUE(AllOpacity(255));
    McAnimation::CreateOpenWin(m_window, true);
    EXPECT_TRUE(m_window->isVisible());
    // The opening scale applies at once, before a frame is stepped. It then rises to 1.1 by frame
    // 10 and settles at 1.0 by frame 22.
    EXPECT_FLOAT_EQ(m_window->getScale(), 0.6f);
    m_game.Step(10);   // 1/6 s: the top of the pop
    EXPECT_FLOAT_EQ(m_window->getScale(), 1.1f);
    m_game.Step(12);   // 11/30 s
    EXPECT_FLOAT_EQ(m_window->getScale(), 1.0f);
    EXPECT_TRUE(AllOpacity(255));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"playEffect sfx/01_GameScene/menufold.mp3",
                                                  "playEffect sfx/01_GameScene/menuout.mp3"}));
}

TEST_F(McAnimationTest, InitOpacityStopsAClosingHalfWay)
{
    McAnimation::CreateExitWin(m_window, m_owner, false);
    // Frame 20 is before the removal on frame 25, and thirty more frames would carry a running
    // close well past it. The owner still being in the scene shows that the sequence was stopped,
    // and not only that the opacity was reset.
    m_game.Step(20);
    McAnimation::CreateInitOpacity(m_window);
    m_game.Step(30);
    EXPECT_EQ(m_window->getParent(), m_owner);
    EXPECT_NE(m_owner->getParent(), nullptr);
    EXPECT_TRUE(AllOpacity(255));
}

TEST_F(McAnimationTest, SequencesPassTheirStepsOnTime)
{
    struct Case
    {
        const char* name;
        std::function<engine::ActionInterval*()> make;   // made when run: the pool frees idle actions
        std::function<float(Node*)> value;
        std::vector<int> frames;
        std::vector<float> expected;
    };
    // Samples fall within the movement and at or beyond its end: SeActScaleGood(0.8f) passes 0.9
    // and 0.7, is back at 0.8 by frame 15 and still holds it at 40. getBtnUpSeq starts from 0.9,
    // where getBtnDownSeq ends, so one sixth of the way to 1.05 makes 0.925 on frame 1.
    const Case cases[] = {
        {"SeActScaleGood", [] { return McAnimation::SeActScaleGood(0.8f); }, ScaleOf, {5, 10, 15, 40}, {0.9f, 0.7f, 0.8f, 0.8f}},
        {"getBtnUpSeq", McAnimation::getBtnUpSeq, ScaleOf, {1, 6, 12, 18}, {0.925f, 1.05f, 0.95f, 1.0f}},
        {"getBtnDownSeq", McAnimation::getBtnDownSeq, ScaleOf, {6, 20}, {0.9f, 0.9f}},
        {"PeopleNodeComeAct", McAnimation::PeopleNodeComeAct, YOf, {10, 15, 20, 30}, {350, 350, 340, 350}},
        {"PeopleNodeOutAct", McAnimation::PeopleNodeOutAct, YOf, {15, 20, 30}, {0, -55, -429}},
        {"PeopleComeAct", McAnimation::PeopleComeAct, ScaleYOf, {10, 20, 25, 30}, {0.95f, 1.1f, 1.0f, 1.0f}},
        {"PeopleOutAct", McAnimation::PeopleOutAct, ScaleYOf, {10, 15, 20, 30}, {0.9373f, 1.0516f, 1.19f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> got = Sample(c.make(), c.frames, c.value);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << "frame " << c.frames[i];
    }
}

TEST_F(McAnimationTest, FoodShowFadesInWhileItPops)
{
    Node* item = Node::create();
    // A scale other than 1 shows that the pop is relative to the item's own scale: 1.2 goes to
    // 1.3, then 1.1, and back to 1.2.
    item->setScale(1.2f);
    m_game.Scene()->addChild(item);
    GameActRunSequence::RunActFoodShow(item);
    // The item turns transparent within the call itself, so it is not seen at full opacity before
    // the first frame.
    EXPECT_EQ(item->getOpacity(), 0);
    m_game.Step(5);
    EXPECT_EQ(item->getOpacity(), 255);
    EXPECT_NEAR(item->getScale(), 1.3f, 1e-4f);
    m_game.Step(5);
    EXPECT_NEAR(item->getScale(), 1.1f, 1e-4f);
    m_game.Step(5);   // 1/4 s
    EXPECT_NEAR(item->getScale(), 1.2f, 1e-4f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(McAnimationTest, ButtonShowsAfterItsDelayWithAnElasticOvershoot)
{
    Node* button = Node::create();
    m_game.Scene()->addChild(button);
    McAnimation::CreateBtnShowSeq(button, 1.0f, 1.0f);
    // The delay of one second ends on frame 60, so after 59 frames the button must still be
    // hidden.
    m_game.Step(59);
    EXPECT_FALSE(button->isVisible());
    m_game.Step();
    EXPECT_TRUE(button->isVisible());
    EXPECT_NEAR(button->getScale(), 0.6f, 1e-4f);
    float highest = 0;
    // The frame of the peak is not pinned, so the highest scale over these 48 frames (0.8 s) is
    // kept. It must pass 1.0 on the way, though the end value is 1.0.
    for (int i = 0; i < 48; ++i) {
        m_game.Step();
        highest = std::max(highest, button->getScale());
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

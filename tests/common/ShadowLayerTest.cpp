/*
 * Checks the two uses of a ShadowLayer: a dimming that fades in beneath a pop-up and out again,
 * and a black curtain that hides a scene change. A pop-up calls CreateShadowLayer and later
 * DeleteShadowLayer; a loading layer calls SceneShadowInit and then SceneReplaceTime.
 * GetShadowLayer returns the shade in both cases, and the tests follow its opacity at sixty frames
 * a second. PausePopup combines the dimming with the pausing of GameControl and the closing
 * animation of McAnimation.
 */
#include "common/ShadowLayer.h"

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

class ShadowLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_scene = engine::Scene::create();
        game.RunScene(m_scene);
    }

    TestDriver game;
    engine::Scene* m_scene = nullptr;
};

// A pop-up built the way the pause menu builds itself: freeze the level,
// dim it, then add the window.
class PausePopup : public ShadowLayer
{
public:
    // Returns null if init() fails, after deleting the object. On success autorelease gives up
    // ownership, so the caller must add the pop-up to a parent to keep it alive.
    static PausePopup* create()
    {
        auto* popup = new PausePopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    bool init() override
    {
        if (!ShadowLayer::init())
            return false;
        // Runs before the pop-up has nodes of its own or a parent, so the level freezes while the
        // dimming and the window, added afterwards, still move.
        GameControl::PauseNodeFunc(this);
        CreateShadowLayer(this);
        m_window = Node::create();
        m_window->addChild(Node::create());
        addChild(m_window, 1);
        return true;
    }
    void Close()
    {
        // The fade-out and the exit start together and both take 5/12 s. The exit then removes
        // this pop-up along with its shade and window, so a caller must not use the pointer after
        // that.
        DeleteShadowLayer();
        McAnimation::CreateExitWin(m_window, this, false);
    }
    Node* m_window = nullptr;

private:
    PausePopup() = default;
};

} // namespace

TEST_F(ShadowLayerTest, DimmingFadesInUnderThePopUpAndOutAgain)
{
    ShadowLayer* popup = ShadowLayer::create();
    m_scene->addChild(popup, 300);
    popup->CreateShadowLayer(popup);
    engine::LayerColor* dim = popup->GetShadowLayer();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getParent(), popup);
    EXPECT_EQ(dim->getLocalZOrder(), -10);
    EXPECT_EQ(dim->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(dim->getOpacity(), 0);

    game.Step(23);
    EXPECT_LT(dim->getOpacity(), 150);
    game.Step();   // 0.4 s
    EXPECT_EQ(dim->getOpacity(), 150);

    popup->DeleteShadowLayer();
    // Fading out takes 25 frames against 24 for fading in. Afterwards the shade stays attached at
    // opacity 0; it is not removed.
    game.Step(24);
    EXPECT_GT(dim->getOpacity(), 0);
    game.Step();   // 5/12 s
    EXPECT_EQ(dim->getOpacity(), 0);
    EXPECT_EQ(dim->getParent(), popup);
}

TEST_F(ShadowLayerTest, ClosingBeforeTheDimIsInStillEndsClear)
{
    ShadowLayer* popup = ShadowLayer::create();
    m_scene->addChild(popup);
    popup->CreateShadowLayer(popup);
    // Frame 10 is inside the 24-frame fade-in. A fade-in left running would work against the
    // fade-out, yet the shade has to end at 0.
    game.Step(10);
    popup->DeleteShadowLayer();
    game.Step(40);
    EXPECT_EQ(popup->GetShadowLayer()->getOpacity(), 0);
}

TEST_F(ShadowLayerTest, DimmingUnderAnotherParentOutlivesIt)
{
    ShadowLayer* popup = ShadowLayer::create();
    m_scene->addChild(popup);
    Node* other = Node::create();
    m_scene->addChild(other);
    popup->CreateShadowLayer(other);
    // Dropping the other parent would free the shade with it unless the pop-up held a reference of
    // its own.
    other->removeFromParent();
    game.Step();
    popup->DeleteShadowLayer();   // the shade is detached but still valid
    game.Step(30);
    EXPECT_EQ(popup->GetShadowLayer()->getParent(), nullptr);
}

TEST_F(ShadowLayerTest, CurtainCoversEveryScreenShape)
{
    struct Case { float frameW, frameH; Size curtain; };
    // The curtain takes the visible width but no less than 1560: a 1920 x 1080 frame shows 1280
    // and gets 1560, while 1600 x 720 shows 1600 and gets 1600.
    const Case cases[] = {
        {1180, 720, {1560, 720}},
        {1920, 1080, {1560, 720}},
        {1560, 720, {1560, 720}},
        {1600, 720, {1600, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameW);
        Director* director = Director::getInstance();
        director->setFrameSize(Size(c.frameW, c.frameH));
        // 1180 / 720 is about 1.639, just under the limit, so the first row alone uses ShowAll;
        // 1920 / 1080 is about 1.78.
        if (c.frameW / c.frameH < 1.64f)
            director->setDesignResolutionSize(1180, 720, engine::ResolutionPolicy::ShowAll);
        else
            director->setDesignResolutionSize(1560, 720, engine::ResolutionPolicy::FixedHeight);
        ShadowLayer* loading = ShadowLayer::create();
        m_scene->addChild(loading);
        loading->SceneShadowInit();
        EXPECT_EQ(loading->GetVisibleSize(), director->getVisibleSize());
        engine::LayerColor* curtain = loading->GetShadowLayer();
        ASSERT_NE(curtain, nullptr);
        EXPECT_EQ(curtain->getContentSize(), c.curtain);
        EXPECT_EQ(curtain->getParent(), loading);
        EXPECT_EQ(curtain->getLocalZOrder(), 100);
        EXPECT_EQ(curtain->getOpacity(), 0);
        loading->removeFromParent();
    }
}

TEST_F(ShadowLayerTest, CurtainIsBlackExactlyWhenTheContentSwaps)
{
    struct Case { float t; int blackFrame; int clearFrame; };
    // Black falls t seconds after the call, with half a second of fading on either side: for t = 2
    // the fade starts at frame 90, is black at 120 and clear at 150.
    const Case cases[] = {{1, 60, 90}, {2, 120, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ShadowLayer* loading = ShadowLayer::create();
        m_scene->addChild(loading);
        loading->SceneShadowInit();
        engine::LayerColor* curtain = loading->GetShadowLayer();
        loading->SceneReplaceTime(c.t);

        game.Step(c.blackFrame - 30);   // the fade starts half a second before
        EXPECT_EQ(curtain->getOpacity(), 0);
        game.Step(29);
        EXPECT_LT(curtain->getOpacity(), 255);
        game.Step();
        EXPECT_EQ(curtain->getOpacity(), 255);
        game.Step(c.clearFrame - c.blackFrame);
        EXPECT_EQ(curtain->getOpacity(), 0);
        loading->removeFromParent();
    }
}

TEST_F(ShadowLayerTest, ReplaceTimeWithoutACurtainDoesNothing)
{
    ShadowLayer* layer = ShadowLayer::create();
    m_scene->addChild(layer);
    // SceneShadowInit was not called, so there is no curtain; the call must neither create one nor
    // fail on its absence.
    layer->SceneReplaceTime(1);
    EXPECT_EQ(layer->GetShadowLayer(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ShadowLayerTest, PausePopupClosesOverTheFrozenLevel)
{
    Node* level = Node::create();
    m_scene->addChild(level);
    Node* customer = Node::create();
    level->addChild(customer);
    // The move lasts 300 frames, far longer than the test, so only the pause can stop the
    // customer.
    customer->runAction(engine::MoveBy::create(5, Vec2(500, 0)));
    game.Step(30);

    PausePopup* popup = PausePopup::create();
    m_scene->addChild(popup, 300);
    const Vec2 customerAt = customer->getPosition();
    game.Step(24);
    EXPECT_EQ(popup->GetShadowLayer()->getOpacity(), 150);   // the pop-up's own work runs

    popup->Close();
    game.Step(24);
    EXPECT_EQ(popup->getParent(), m_scene);
    game.Step();   // 5/12 s
    // The pop-up took its shade and window with it, leaving the level. The customer has not moved
    // during the 49 frames since the pop-up was made, so closing alone does not set the level
    // going again.
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    EXPECT_EQ(m_scene->getChildren()[0], level);
    EXPECT_EQ(customer->getPosition(), customerAt);
}

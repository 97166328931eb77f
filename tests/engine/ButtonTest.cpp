#include "engine/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "WidgetTouchLog.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// A 100 x 50 button centred at (200, 100) in a running scene: its world box is
// x 150..250, y 75..125. Events and clicks are written to `log`.
class ButtonTouch : public WidgetTouchLog
{
protected:
    void SetUp() override
    {
        WidgetTouchLog::SetUp();
        AddTestFrame("btn_n.png", 100, 50);
        AddTestFrame("btn_p.png", 100, 50);
        AddTestFrame("btn_d.png", 100, 50);
        parent = Node::create();
        game.Scene()->addChild(parent);
        button = Button::create("btn_n.png", "btn_p.png", "btn_d.png", Widget::TextureResType::PLIST);
        button->setPosition(200, 100);
        parent->addChild(button);
        Watch(button);
    }

    // A scene-wide listener under everything, to see whether a touch got through.
    void ListenUnderneath()
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            log += "underneath ";
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, game.Scene());
    }

    Node* parent = nullptr;
    Button* button = nullptr;
};

} // namespace

TEST_F(ButtonTouch, ContentSizeIsTheNormalPicture)
{
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
    EXPECT_EQ(button->getChildrenCount(), 0u);   // pictures are not children
    Button* missing = Button::create("no/such.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    missing->setPosition(600, 300);
    missing->addClickEventListener([this](Ref*) { log += "missing "; });
    game.Scene()->addChild(missing);
    game.Tap(Vec2(600, 300));   // nothing to press, not even its origin
    EXPECT_EQ(log, "");
}

TEST_F(ButtonTouch, ReleaseInsideEndsAndClicksAnythingElseCancels)
{
    const struct {
        const char* what;
        std::vector<Vec2> moves;
        bool cancelBySystem;
        Vec2 release;
        std::string expected;
    } cases[] = {
        {"tap", {}, false, Vec2(200, 100), "began ended click "},
        {"moved within", {Vec2(240, 120)}, false, Vec2(240, 120), "began moved ended click "},
        {"dragged out", {Vec2(300, 100)}, false, Vec2(300, 100), "began moved canceled "},
        {"released just outside", {}, false, Vec2(251, 100), "began canceled "},
        {"out and back in", {Vec2(300, 100), Vec2(160, 80)}, false, Vec2(160, 80), "began moved moved ended click "},
        {"cancelled by the system", {}, true, Vec2(), "began canceled "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        game.TouchDown(Vec2(200, 100));
        for (const Vec2& m : c.moves)
            game.TouchMove(m);
        if (c.cancelBySystem)
            game.TouchCancel();
        else
            game.TouchUp(c.release);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTouch, PressedPictureOnlyWhileTheFingerIsInside)
{
    EXPECT_EQ(button->getShownPicture(), "btn_n.png");
    game.TouchDown(Vec2(200, 100));
    EXPECT_EQ(button->getShownPicture(), "btn_p.png");
    game.TouchMove(Vec2(400, 100));
    EXPECT_EQ(button->getShownPicture(), "btn_n.png");
    game.TouchMove(Vec2(210, 100));
    EXPECT_EQ(button->getShownPicture(), "btn_p.png");
    game.TouchUp(Vec2(210, 100));
    EXPECT_EQ(button->getShownPicture(), "btn_n.png");
    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture(), "btn_d.png");
}

TEST_F(ButtonTouch, ALookWithoutAPictureShowsTheNormalOne)
{
    Button* plain = Button::create("btn_n.png", "", "", Widget::TextureResType::PLIST);
    plain->setPosition(600, 100);
    game.Scene()->addChild(plain);
    game.TouchDown(Vec2(600, 100));
    EXPECT_EQ(plain->getShownPicture(), "btn_n.png");
    game.TouchUp(Vec2(600, 100));
    plain->setBright(false);
    EXPECT_EQ(plain->getShownPicture(), "btn_n.png");
}

TEST_F(ButtonTouch, TakesNoTouchUnlessEnabledTouchableAndShown)
{
    ListenUnderneath();
    const struct { const char* what; void (*off)(Node* parent, Button* b); void (*on)(Node* parent, Button* b); } cases[] = {
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }, [](Node*, Button* b) { b->setEnabled(true); }},
        {"touch off", [](Node*, Button* b) { b->setTouchEnabled(false); },
         [](Node*, Button* b) { b->setTouchEnabled(true); }},
        {"hidden", [](Node*, Button* b) { b->setVisible(false); }, [](Node*, Button* b) { b->setVisible(true); }},
        {"hidden parent", [](Node* p, Button*) { p->setVisible(false); }, [](Node* p, Button*) { p->setVisible(true); }},
        {"paused", [](Node*, Button* b) { b->pause(); }, [](Node*, Button* b) { b->resume(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.off(parent, button);
        log.clear();
        game.Tap(Vec2(200, 100));
        EXPECT_EQ(log, "underneath ");
        c.on(parent, button);
        log.clear();
        game.Tap(Vec2(200, 100));
        EXPECT_EQ(log, "began ended click ");
    }
}

TEST_F(ButtonTouch, HitTestIsInWorldSpace)
{
    // Parent at (400, 300) doubles everything: the box becomes x 300..500, y 250..350.
    parent->setPosition(400, 300);
    parent->setScale(2);
    button->setPosition(0, 0);
    const struct { Vec2 point; bool hit; } scaled[] = {
        {Vec2(490, 340), true}, {Vec2(310, 260), true}, {Vec2(240, 100), false}, {Vec2(510, 300), false},
    };
    for (const auto& c : scaled) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        log.clear();
        game.Tap(c.point);
        EXPECT_EQ(log, c.hit ? "began ended click " : "");
    }
    // Turned a quarter, the box stands upright: x 375..425, y 250..350.
    parent->setScale(1);
    parent->setRotation(90);
    const struct { Vec2 point; bool hit; } turned[] = {
        {Vec2(400, 340), true}, {Vec2(420, 260), true}, {Vec2(430, 300), false}, {Vec2(400, 360), false},
    };
    for (const auto& c : turned) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        log.clear();
        game.Tap(c.point);
        EXPECT_EQ(log, c.hit ? "began ended click " : "");
    }
}

TEST_F(ButtonTouch, ZoomOnPressGrowsThePicturesNotTheButton)
{
    button->setScale(0.7f);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2f);
    game.TouchDown(Vec2(200, 100));
    EXPECT_FLOAT_EQ(button->getPictureScale(), 1.2f);
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    game.TouchMove(Vec2(400, 100));
    EXPECT_FLOAT_EQ(button->getPictureScale(), 1.0f);
    game.TouchUp(Vec2(400, 100));
    EXPECT_FLOAT_EQ(button->getPictureScale(), 1.0f);
}

TEST_F(ButtonTouch, TopmostOverlappingButtonTakesTheTouchAlone)
{
    Button* over = Button::create("btn_n.png", "", "", Widget::TextureResType::PLIST);
    over->setPosition(220, 100);
    over->addClickEventListener([this](Ref*) { log += "over "; });
    game.Scene()->addChild(over);
    game.Tap(Vec2(200, 100));
    EXPECT_EQ(log, "over ");
}

TEST_F(ButtonTouch, ClickHandlerMayRemoveItsOwnButton)
{
    button->addClickEventListener([this](Ref* sender) {
        log += "click ";
        static_cast<Node*>(sender)->removeFromParent();
    });
    game.Tap(Vec2(200, 100));
    game.Step();
    EXPECT_EQ(log, "began ended click ");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    log.clear();
    game.Tap(Vec2(200, 100));
    EXPECT_EQ(log, "");
}

TEST_F(ButtonTouch, ATouchLostWhilePausedDoesNotBlockTheNextOne)
{
    game.TouchDown(Vec2(200, 100));
    button->pause();   // a pop-up pauses the screen: the release never reaches the button
    game.TouchUp(Vec2(200, 100));
    button->resume();
    log.clear();
    game.Tap(Vec2(200, 100));
    EXPECT_EQ(log, "began ended click ");
}

TEST_F(ButtonTouch, OneFingerAtATime)
{
    game.TouchDown(Vec2(200, 100), 0);
    game.TouchDown(Vec2(210, 100), 1);
    game.TouchUp(Vec2(210, 100), 1);
    game.TouchUp(Vec2(200, 100), 0);
    EXPECT_EQ(log, "began ended click ");
}

TEST_F(ButtonTouch, RemovedWithCleanupAndAddedAgainStillTakesTouches)
{
    button->retain();
    button->removeFromParent();
    parent->addChild(button);
    button->release();
    game.Tap(Vec2(200, 100));
    EXPECT_EQ(log, "began ended click ");
}

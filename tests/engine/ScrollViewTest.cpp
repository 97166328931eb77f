/*
 * Drives a ScrollView with simulated touches and frame steps, then checks where its inner
 * container stands and which events its buttons log. The fixture's container moves between y -400,
 * the top of the list, and 0, the bottom, so a finger going up raises it. Tests read the position
 * through InnerY and the events from log, where they collect in order. Release speed depends on
 * frames passing between moves, which SlowDrag provides; tests about position alone send their
 * moves without a step.
 */
#include "engine/ScrollView.h"

#include <gtest/gtest.h>

#include <string>

#include "TestPictures.h"
#include "WidgetTouchLog.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// A vertical 300 x 200 window at (100, 100) onto a 300 x 600 list, showing its
// top (container y -400). The button sits at (150, 500) in the list, which is
// (250, 200) on screen.
class ScrollList : public WidgetTouchLog
{
protected:
    void SetUp() override
    {
        WidgetTouchLog::SetUp();
        // AddButton makes its buttons from this frame by name, so it has to exist first. Its size
        // puts the first button at 200..300 by 175..225 on screen.
        AddTestFrame("cell.png", 100, 50);
        view = ScrollView::create();
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(300, 200));
        view->setPosition(100, 100);
        view->setInnerContainerSize(Size(300, 600));
        game.Scene()->addChild(view);
        button = AddButton(Vec2(150, 500));
    }

    // Takes list coordinates: the screen point is at + (100, 100), plus InnerY on y, so 500 - 400
    // + 100 = 200 for the first button.
    Button* AddButton(const Vec2& at)
    {
        Button* b = Button::create("cell.png", "", "", Widget::TextureResType::PLIST);
        b->setPosition(at);
        Watch(b);
        view->addChild(b, 2);
        return b;
    }

    float InnerY() const { return view->getInnerContainer()->getPositionY(); }

    // Finger moves one frame apart, as a real drag arrives.
    void SlowDrag(Vec2 from, const Vec2& step, int moves)
    {
        game.TouchDown(from);
        for (int i = 0; i < moves; ++i) {
            game.Step();
            from += step;
            game.TouchMove(from);
        }
        // No step between the last move and the release: a pause here would count as a resting
        // finger and leave no speed.
        game.TouchUp(from);
    }

    ScrollView* view = nullptr;
    Button* button = nullptr;
};

} // namespace

TEST_F(ScrollList, ShowsTheTopAndKeepsChildrenInTheContainer)
{
    EXPECT_FLOAT_EQ(InnerY(), -400);
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    // The inner container itself is not counted.
    EXPECT_EQ(view->getChildrenCount(), 1u);
    Node* extra = Node::create();
    view->addChild(extra, 3, 7);
    EXPECT_EQ(view->getChildByTag(7), extra);
    view->removeChild(extra);
    EXPECT_EQ(view->getChildByTag(7), nullptr);
    // The container never gets smaller than the window.
    view->setInnerContainerSize(Size(100, 50));
    // Each axis is raised on its own: 100 to 300 and 50 to 200.
    EXPECT_EQ(view->getInnerContainerSize(), Size(300, 200));
}

TEST_F(ScrollList, DragPastTheThresholdCancelsTheButtonAndScrolls)
{
    game.TouchDown(Vec2(250, 200));
    game.TouchMove(Vec2(250, 208));   // within the threshold: still the button's
    EXPECT_FLOAT_EQ(InnerY(), -400);
    game.TouchMove(Vec2(250, 230));
    // -400 + 30: the 8 points held back below the threshold are made up for once it is passed.
    EXPECT_FLOAT_EQ(InnerY(), -370);   // the content stays under the finger
    EXPECT_TRUE(view->isScrolling());
    game.TouchMove(Vec2(250, 260));
    EXPECT_FLOAT_EQ(InnerY(), -340);
    game.TouchMove(Vec2(250, 230));   // back over the button: it stays cancelled
    game.TouchUp(Vec2(250, 230));
    EXPECT_EQ(log, "began moved canceled ");
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollList, AJitterBelowTheThresholdStillClicks)
{
    game.TouchDown(Vec2(250, 200));
    game.TouchMove(Vec2(256, 207));
    game.TouchUp(Vec2(256, 207));
    EXPECT_EQ(log, "began moved ended click ");
    EXPECT_FLOAT_EQ(InnerY(), -400);
}

TEST_F(ScrollList, ACrossDragDoesNotScrollAVerticalList)
{
    game.TouchDown(Vec2(250, 200));
    // 15 points sideways but only 2 along the list. x 235 is still on the button, which starts at
    // 200, so the click goes through.
    game.TouchMove(Vec2(235, 202));
    game.TouchUp(Vec2(235, 202));
    EXPECT_EQ(log, "began moved ended click ");
    EXPECT_FLOAT_EQ(InnerY(), -400);
}

TEST_F(ScrollList, NothingOutsideTheWindowCanBeTouched)
{
    // Straddles the bottom edge: on screen y 85..135, the window starts at 100.
    AddButton(Vec2(50, 410));
    // The points of the first two cases both lie on the new button's 100..200 by 85..135, so only
    // the window's edge tells them apart.
    const struct { const char* what; Vec2 point; std::string expected; } cases[] = {
        {"part inside the window", Vec2(150, 120), "began ended click "},
        {"part below the window", Vec2(150, 90), ""},
        {"scrolled out of sight", Vec2(250, 350), ""},
    };
    // The third case: the first button after scrolling the list up by 150.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // At -250 the first button's centre is at 100 - 250 + 500 = 350, above the window's top at
        // 300. This case stays last because the container is not moved back.
        if (std::string(c.what) == "scrolled out of sight")
            view->getInnerContainer()->setPositionY(-250);
        log.clear();
        game.Tap(c.point);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ScrollList, ReleasedContentKeepsMovingAndSlowsDown)
{
    SlowDrag(Vec2(250, 150), Vec2(0, 15), 3);   // 45 points at 900 points a second
    const float released = InnerY();
    EXPECT_FLOAT_EQ(released, -355);
    EXPECT_TRUE(view->isAutoScrolling());
    game.Step();
    const float first = InnerY() - released;
    game.Step(10);
    const float before = InnerY();
    game.Step();
    const float eleventh = InnerY() - before;
    EXPECT_GT(first, 0);
    EXPECT_GT(eleventh, 0);
    EXPECT_LT(eleventh, first);
    game.StepSeconds(3);
    EXPECT_FALSE(view->isAutoScrolling());
    const float rest = InnerY();
    EXPECT_GT(rest, released + 100);
    EXPECT_LE(rest, 0);
    game.Step(10);
    EXPECT_FLOAT_EQ(InnerY(), rest);
}

TEST_F(ScrollList, InertiaOffOrARestingFingerStopsAtRelease)
{
    view->setInertiaScrollEnabled(false);
    SlowDrag(Vec2(250, 150), Vec2(0, 15), 3);
    game.Step(30);
    EXPECT_FLOAT_EQ(InnerY(), -355);

    view->setInertiaScrollEnabled(true);
    game.TouchDown(Vec2(250, 150));
    game.Step();
    game.TouchMove(Vec2(250, 180));
    game.StepSeconds(0.5f);   // the finger rests before letting go
    // Inertia is on, but a release with no recent movement has no speed to carry on: -355 + 30 =
    // -325 stays.
    game.TouchUp(Vec2(250, 180));
    game.Step(30);
    EXPECT_FLOAT_EQ(InnerY(), -325);
}

TEST_F(ScrollList, AFingerCatchesMovingContent)
{
    SlowDrag(Vec2(250, 150), Vec2(0, 15), 3);
    game.Step(2);
    game.TouchDown(Vec2(250, 150));
    EXPECT_FALSE(view->isAutoScrolling());
    const float caught = InnerY();
    game.Step(10);
    EXPECT_FLOAT_EQ(InnerY(), caught);
    game.TouchUp(Vec2(250, 150));
}

TEST_F(ScrollList, PastTheEdgeItSpringsBackOrNeverGoes)
{
    const struct { bool bounce; float during; } cases[] = {{true, 50}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bounce);
        view->setBounceEnabled(c.bounce);
        view->jumpToBottom();   // container at its top limit, 0
        game.TouchDown(Vec2(250, 150));
        game.TouchMove(Vec2(250, 250));   // 100 further up: half of it past the edge
        EXPECT_FLOAT_EQ(InnerY(), c.during);
        game.TouchUp(Vec2(250, 250));
        game.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(InnerY(), 0);
        EXPECT_FALSE(view->isAutoScrolling());
    }
}

TEST_F(ScrollList, JumpsAndGlidesByPercent)
{
    // Percent runs down from the top: 25 gives -400 + 0.25 x 400 = -300, and 150 is held at 100.
    const struct { const char* what; void (*jump)(ScrollView*); float y; } jumps[] = {
        {"bottom", [](ScrollView* v) { v->jumpToBottom(); }, 0},
        {"top", [](ScrollView* v) { v->jumpToTop(); }, -400},
        {"25 %", [](ScrollView* v) { v->jumpToPercentVertical(25); }, -300},
        {"past 100 %", [](ScrollView* v) { v->jumpToPercentVertical(150); }, 0},
    };
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.what);
        j.jump(view);
        EXPECT_FLOAT_EQ(InnerY(), j.y);
    }
    view->jumpToTop();
    view->scrollToBottom(0.5f, false);
    game.StepSeconds(0.25f);
    // Half the time covers half of the 400 points, so this glide runs at an even speed.
    EXPECT_NEAR(InnerY(), -200, 0.01);
    EXPECT_TRUE(view->isAutoScrolling());
    game.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(InnerY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollList, HorizontalStripRunsLeftToRight)
{
    ScrollView* strip = ScrollView::create();
    strip->setDirection(ScrollView::Direction::HORIZONTAL);
    strip->setContentSize(Size(1280, 200));
    strip->setInnerContainerSize(Size(1395, 200));
    game.Scene()->addChild(strip);
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionX(), 0);
    strip->jumpToRight();
    // 1280 - 1395 = -115 is the far end, and 20 % of it is -23.
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionX(), -115);
    strip->jumpToPercentHorizontal(20);
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionX(), -23);
    strip->jumpToLeft();
    // x 600 is right of the fixture's list, which ends at 400, so the touch reaches the strip
    // alone.
    game.TouchDown(Vec2(600, 100));
    game.TouchMove(Vec2(560, 130));   // only the x part moves a strip
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionX(), -40);
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionY(), 0);
    game.TouchUp(Vec2(560, 130));
}

TEST_F(ScrollList, ClickThatRemovesTheListIsSafe)
{
    // The list goes away while its own button is still reporting the tap. view and button may be
    // gone afterwards, so only the scene is checked.
    button->addClickEventListener([this](Ref*) { view->removeFromParent(); });
    game.Tap(Vec2(250, 200));
    game.Step();
    EXPECT_EQ(game.Scene()->getChildrenCount(), 0u);
}

// The house tutorials played through on narrow, standard and wide screens:
// wherever a bubble stands, its text as the window draws it stays inside the
// bubble and on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "host/FrameCapture.h"
#include "host/ScreenFit.h"
#include "kitchens/TeachLayer.h"
#include "support/HouseBotMoves.h"
#include "support/LevelBot.h"

namespace {

// A rectangle in whole pixels whose far edges are exclusive: x1 and y1 lie one past the last pixel
// covered, as both FrameBox and InkOf fill them in.
struct Box
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Shared edges count as inside, so a box contains itself.
    bool Contains(const Box& b) const { return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1; }
    std::string Text() const
    {
        std::ostringstream out;
        out << "(" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
        return out.str();
    }
};

// Frame pixels (y down) of a design rect.
Box FrameBox(const engine::Vec2& a, const engine::Vec2& b)
{
    engine::Director* director = engine::Director::getInstance();
    // The frame's y runs down, so the lower design corner can come out with the larger y; min and
    // max per axis put the corners back in order. The cast drops the fraction and the + 1 makes
    // the far edge exclusive: 100.4 gives 101, so pixel 100 still belongs to the box.
    const engine::Vec2 p = director->convertDesignToFrame(a);
    const engine::Vec2 q = director->convertDesignToFrame(b);
    return Box{int(std::min(p.x, q.x)), int(std::min(p.y, q.y)), int(std::max(p.x, q.x)) + 1,
               int(std::max(p.y, q.y)) + 1};
}

Box FrameBoxOf(const engine::Node* node)
{
    // Two opposite corners go through world space, so the position and scale of the node and its
    // parents are already in the result.
    const engine::Size size = node->getContentSize();
    return FrameBox(node->convertToWorldSpace(engine::Vec2(0, 0)),
                    node->convertToWorldSpace(engine::Vec2(size.width, size.height)));
}

// Where the label's glyphs land: the label alone drawn on black. The screen
// clips the drawing, so text reaching an edge of the screen is text cut off.
bool InkOf(engine::Label* label, Box* ink)
{
    FrameCapture::Pixels pixels;
    std::string error;
    EXPECT_TRUE(FrameCapture::Capture(label, &pixels, &error)) << error;
    // Starts inside out, so the first inked pixel sets all four edges. With no ink x1 stays -1,
    // which is how the return value tells an empty drawing.
    Box found{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if ((pixels.At(x, y) & 0xffffff00u) != 0) {
                found.x0 = std::min(found.x0, x);
                found.y0 = std::min(found.y0, y);
                found.x1 = std::max(found.x1, x + 1);
                found.y1 = std::max(found.y1, y + 1);
            }
    *ink = found;
    return found.x1 > 0;
}

// One hidden ancestor is enough to hide the node, so the walk goes up to the root.
bool Shown(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

} // namespace

TEST(TutorialBubbleScreen, HouseBubbleTextStaysInsideItsBubbleOnEveryScreen)
{
    const int kTutorialLevels[] = {1, 2, 3, 5, 24};
    for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(1280, 720), engine::Size(2340, 1080)}) {
        const std::string screen = std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height));
        SCOPED_TRACE(screen);
        HouseBotMoves moves;
        LevelBot bot(moves);
        ScreenFit::Apply(frame);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const Box screenBox = FrameBox(engine::Vec2(0, 0), engine::Vec2(visible.width, visible.height));
        // Kept for one screen size across all its levels: a look checked in an earlier level is
        // not measured again, so each level has to show at least one new look to raise its count.
        std::set<std::string> seen;
        int checkedThisLevel = 0;
        bot.Watch([&] {
            TeachLayer* teach = bot.Teach();
            if (!teach)
                return;
            for (engine::Sprite* bubble : {teach->GetInfoBg(), teach->GetTrashInfoBg()}) {
                auto* label = bubble ? dynamic_cast<engine::Label*>(bubble->getChildByName("TeachText")) : nullptr;
                // A hidden, fully faded or empty label draws nothing, and the ink check below
                // would fail on it.
                if (!label || !Shown(bubble) || bubble->getDisplayedOpacity() == 0 || label->getString().empty())
                    continue;
                const Box bubbleBox = FrameBoxOf(bubble);
                std::ostringstream look;
                // The key for one look: bubble box, line width, line height, label x and text. A
                // change in any of these has the bubble measured again.
                look << bubbleBox.Text() << " " << label->getMaxLineWidth() << " " << label->getLineHeight() << " "
                     << label->getPosition().x << " " << label->getString();
                if (!seen.insert(look.str()).second)
                    continue;
                ++checkedThisLevel;
                Box ink;
                // A failed ASSERT leaves only this callback; the bot goes on playing the level.
                ASSERT_TRUE(InkOf(label, &ink)) << look.str();
                EXPECT_TRUE(bubbleBox.Contains(ink)) << "text " << ink.Text() << " outside its bubble: " << look.str();
                const Box inside{screenBox.x0 + 1, screenBox.y0 + 1, screenBox.x1 - 1, screenBox.y1 - 1};
                EXPECT_TRUE(inside.Contains(ink)) << "text " << ink.Text() << " off the screen " << screenBox.Text()
                                                  << ": " << look.str();
            }
        });
        for (int level : kTutorialLevels) {
            SCOPED_TRACE(level);
            checkedThisLevel = 0;
            const LevelBot::Result result = bot.Play(level);
            EXPECT_TRUE(result.won) << result.Describe();
            EXPECT_GT(checkedThisLevel, 0) << "the level's tutorial showed no bubble";
        }
    }
}

/*
 * Turns short lists of durations and targets into scale, move and fade sequences, and runs some of
 * them on windows, figures and buttons. It keeps no state between calls; its one shared input is
 * the visible size in GameApplication, read when an action or layer is built. Closing fades a
 * window's whole tree, while opening sets only the window's own scale and visibility. A window
 * that was closed by hiding therefore needs CreateInitOpacity before CreateOpenWin, or it comes
 * back transparent.
 */
#include "common/McAnimation.h"

#include <cmath>
#include <functional>
#include <memory>

#include "app/GameApplication.h"
#include "common/McAudio.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// The float 1.0f matters: 1 / 12 in integers is 0, which would make these steps instant.
constexpr float kTwelfth = 1.0f / 12;
constexpr float kSixth = 1.0f / 6;
constexpr int kColorLayerTag = 400;

// Each descendant before its parent, the window itself last: every node once.
void ForEachInTree(Node* node, const std::function<void(Node*)>& step)
{
    // A copy: a step may not change the children, but stay safe if it does.
    const std::vector<Node*> children = node->getChildren();
    for (Node* child : children)
        ForEachInTree(child, step);
    step(node);
}

// Holds a node until the callback that needs it is gone.
std::shared_ptr<Node> Keep(Node* node)
{
    // One retain pairs with the single release in the deleter, however many copies of the pointer
    // the callback makes.
    node->retain();
    return std::shared_ptr<Node>(node, [](Node* n) { n->release(); });
}

// Both tracks take 5/12 s: the fade 0.25 + 1/6, the scaling 0.15 + 0.1 + 1/6. So last runs when
// the tree has faded out, and the fade starts just as the shrink to 0.65 does.
void RunExitWin(Node* window, bool sound, FiniteTimeAction* last)
{
    if (sound)
        McAudio::playEffect(0);
    // An action drives one target at a time, so each node gets a sequence of its own.
    ForEachInTree(window, [](Node* node) {
        node->runAction(Sequence::create(DelayTime::create(0.25f), FadeOut::create(kSixth)));
    });
    window->runAction(Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.1f, 0.95f),
                                       ScaleTo::create(kSixth, 0.65f), last));
}

} // namespace

ActionInterval* McAnimation::getBtnDownSeq()
{
    return ScaleTo::create(0.1f, 0.9f);
}

// The zero-length first step snaps to the pressed size of getBtnDownSeq, so a release before the
// 0.1 s press has finished bounces the same way. It ends at 1.0 and so suits nodes whose resting
// scale is 1.
ActionInterval* McAnimation::getBtnUpSeq()
{
    return Sequence::create(ScaleTo::create(0.0f, 0.9f), ScaleTo::create(0.1f, 1.05f),
                            ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f));
}

ActionInterval* McAnimation::SeActOutGood()
{
    return FadeTo::create(kTwelfth, 255);
}

ActionInterval* McAnimation::SeActScaleGood(float scale)
{
    return SeActScaleGood(scale, scale);
}

// The swing is a fixed 0.1, not a share of the scale: 1.0 goes 1.1, 0.9, 1.0, but 0.5 goes 0.6,
// 0.4, 0.5. A mirrored scale of -1 shrinks first, to -0.9.
ActionInterval* McAnimation::SeActScaleGood(float scaleX, float scaleY)
{
    return Sequence::create(ScaleTo::create(kTwelfth, scaleX + 0.1f, scaleY + 0.1f),
                            ScaleTo::create(kTwelfth, scaleX - 0.1f, scaleY - 0.1f),
                            ScaleTo::create(kTwelfth, scaleX, scaleY));
}

// The moves add up to 350 up (350 - 10 + 5 + 5) and are relative, so the caller places the figure
// 350 below its final spot first.
ActionInterval* McAnimation::PeopleNodeComeAct()
{
    return Sequence::create(MoveBy::create(kSixth, Vec2(0, 350)), DelayTime::create(kTwelfth),
                            MoveBy::create(kTwelfth, Vec2(0, -10)), MoveBy::create(kTwelfth, Vec2(0, 5)),
                            MoveBy::create(kTwelfth, Vec2(0, 5)));
}

ActionInterval* McAnimation::PeopleComeAct()
{
    return Sequence::create(ScaleTo::create(kSixth, 1.0f, 0.95f), ScaleTo::create(kTwelfth, 1.0f, 1.0f),
                            ScaleTo::create(kTwelfth, 1.0f, 1.1f), ScaleTo::create(kTwelfth, 1.0f, 1.0f));
}

// Goes down 429 in all, 79 more than PeopleNodeComeAct rises, so a figure that is to come again
// must be put back in place first.
ActionInterval* McAnimation::PeopleNodeOutAct()
{
    return Sequence::create(DelayTime::create(0.25f), MoveBy::create(kTwelfth, Vec2(0, -55)),
                            MoveBy::create(kSixth, Vec2(0, -374)));
}

// Lasts 1/2 s like PeopleNodeOutAct: the children squash and recover during its 0.25 s wait,
// stretch to 1.19 in the dip and return to 1.0 in the drop.
ActionInterval* McAnimation::PeopleOutAct()
{
    return Sequence::create(ScaleTo::create(kSixth, 1.0f, 0.9373f), ScaleTo::create(kTwelfth, 1.0f, 1.0516f),
                            ScaleTo::create(kTwelfth, 1.0f, 1.19f), ScaleTo::create(kSixth, 1.0f, 1.0f));
}

// The figure must not be null. Only direct children get the stretch; deeper nodes follow through
// their parents.
void McAnimation::CreatePeopleCome(Node* figure)
{
    figure->runAction(PeopleNodeComeAct());
    for (Node* child : figure->getChildren())
        child->runAction(PeopleComeAct());
}

// The figure stays in its parent and visible after the drop; taking it away is up to the caller.
void McAnimation::CreatePeopleOut(Node* figure)
{
    figure->runAction(PeopleNodeOutAct());
    for (Node* child : figure->getChildren())
        child->runAction(PeopleOutAct());
}

void McAnimation::CreateOpenWin(Node* window, bool sound)
{
    if (!window)
        return;
    if (sound)
        McAudio::playEffect(1);
    window->setVisible(true);
    // Set directly because the sequence starts from the current scale, which an earlier close
    // leaves at 0.65.
    window->setScale(0.6f);
    window->runAction(Sequence::create(ScaleTo::create(kSixth, 1.1f), ScaleTo::create(0.1f, 0.9f),
                                       ScaleTo::create(0.1f, 1.0f)));
}

void McAnimation::CreateExitWin(Node* window, Node* owner, bool sound)
{
    if (!window)
        return;
    if (!owner) {
        CreateExitWin(window, sound);
        return;
    }
    // The owner may sit outside the window's tree: hold it until the end.
    std::shared_ptr<Node> kept = Keep(owner);
    // The lambda shares ownership of the owner, so the reference lasts as long as the action. If
    // the action is dropped early, the owner is released but not removed from its parent.
    RunExitWin(window, sound, CallFunc::create([kept] { kept->removeFromParent(); }));
}

void McAnimation::CreateExitWin(Node* window, bool sound)
{
    if (!window)
        return;
    RunExitWin(window, sound, Hide::create());
}

void McAnimation::CreateInitOpacity(Node* window)
{
    if (!window)
        return;
    ForEachInTree(window, [](Node* node) {
        // Stopping comes first: a fade still running would overwrite the 255 on its next step. It
        // also cancels a pending hide or removal from a close under way.
        node->stopAllActions();
        // Every node ends at 255, so one meant to be translucent must be set again by the caller.
        node->setOpacity(255);
    });
}

void McAnimation::CreateBtnShowSeq(Node* node, float delay, float scale)
{
    if (!node)
        return;
    node->setVisible(false);
    // The callback receives the node it runs on, so nothing has to be captured. The last 0.6f
    // below is the period of the elastic ease, not a scale or a duration.
    node->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create([](Node* n) {
                                         n->setScale(0.6f);
                                         n->setVisible(true);
                                     }),
                                     EaseElasticOut::create(ScaleTo::create(0.8f, scale), 0.6f)));
}

ActionInterval* McAnimation::getPopupWinSeq()
{
    return Sequence::create(ScaleTo::create(0.125f, 1.1f), ScaleTo::create(0.125f, 0.9f),
                            ScaleTo::create(0.125f, 1.0f));
}

// Takes 0.84 s and ends at scale 0 with the node still visible and in its parent.
ActionInterval* McAnimation::getDisappearSeq()
{
    return Sequence::create(ScaleTo::create(0.04f, 1.0f), ScaleTo::create(0.08f, 0.8f),
                            ScaleTo::create(0.12f, 0.9f), ScaleTo::create(0.2f, 0.6f),
                            ScaleTo::create(0.16f, 1.0f), ScaleTo::create(0.24f, 0.0f));
}

// Passes through the scales of getDisappearSeq in reverse order, in 0.8 s. The zero-length first
// step hides the node's previous size.
ActionInterval* McAnimation::getAppearSeq()
{
    return Sequence::create(ScaleTo::create(0.0f, 0.0f), ScaleTo::create(0.2f, 1.0f),
                            ScaleTo::create(0.2f, 0.6f), ScaleTo::create(0.2f, 0.9f),
                            ScaleTo::create(0.12f, 0.8f), ScaleTo::create(0.08f, 1.0f));
}

ActionInterval* McAnimation::getLeftSideFlyInSeq()
{
    const Size& visible = GameApplication::M_VisibleSize;
    // A width of 1280 gives 640 + 386.5 = 1026.5, cut to 1026, so the node passes 1019, 1033 and
    // 1019 before it rests. The targets are absolute in the parent's coordinates.
    const float x0 = std::trunc(visible.width * 0.5f + 386.5f);
    const float y = visible.height * 0.5f;
    return Sequence::create(MoveTo::create(0.2f, Vec2(x0 - 7, y)), MoveTo::create(0.05f, Vec2(x0 + 7, y)),
                            MoveTo::create(0.05f, Vec2(x0 - 7, y)), MoveTo::create(0.05f, Vec2(x0, y)));
}

// Runs 6 s and ends at the squeezed size, so when repeated, the first second of each later round
// stands still.
ActionInterval* McAnimation::getShakeSeq()
{
    return Sequence::create(ScaleTo::create(1.0f, 0.95f, 0.9f), ScaleTo::create(1.0f, 1.0f),
                            ScaleTo::create(1.0f, 0.95f, 0.9f), ScaleTo::create(1.0f, 1.0f),
                            ScaleTo::create(2.0f, 0.95f, 0.9f));
}

ActionInterval* McAnimation::getLayerPopSeq()
{
    return Sequence::create(ScaleTo::create(1.0f / 60, 0.65f), ScaleTo::create(7.0f / 60, 1.1f),
                            ScaleTo::create(8.0f / 60, 0.95f), ScaleTo::create(0.15f, 1.0f));
}

// Ends 700 below the start (720 down, 20 back up), so the node has to begin 700 above its resting
// place.
ActionInterval* McAnimation::DropFromAir()
{
    return Sequence::create(MoveBy::create(5.0f / 12, Vec2(0, -720)), MoveBy::create(7.0f / 60, Vec2(0, 20)));
}

ActionInterval* McAnimation::NormalScale()
{
    return ScaleTo::create(0.05f, 1.0f);
}

ActionInterval* McAnimation::SelectScale()
{
    return ScaleTo::create(0.05f, 0.93f);
}

// Settles at 0.95, not at full size; NormalScale is the one that restores 1.0.
ActionInterval* McAnimation::UnSelectScale()
{
    return ScaleTo::create(0.05f, 0.95f);
}

ActionInterval* McAnimation::SelectbigScale()
{
    return ScaleTo::create(0.05f, 1.1f);
}

ActionInterval* McAnimation::UnSelectBigScale()
{
    return ScaleTo::create(0.05f, 1.0f);
}

LayerColor* McAnimation::CreateColorLayer(Node* parent)
{
    const Size& visible = GameApplication::M_VisibleSize;
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0), visible.width, visible.height);
    // Without a parent the layer is returned unattached, and the caller must add or retain it
    // before the autorelease pool drops it.
    if (parent)
        parent->addChild(layer, -1, kColorLayerTag);
    return layer;
}

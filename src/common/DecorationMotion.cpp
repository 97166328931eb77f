/*
 * Adds fish, plants, bubbles, drifting strips and snow to a scene and sets them moving with engine
 * actions. Plants, strips and fades loop by themselves. Fish and bubbles go in cycles instead: the
 * Add method hands each node and its index to a callback, and the Swim and Pop methods run one
 * cycle and then call again, which is where the caller starts the next. A null parent or node is
 * ignored throughout.
 */
#include "common/DecorationMotion.h"

#include <iterator>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSnow.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

// The distance between the two copies of a strip; a picture narrower than this would leave a gap
// between them.
constexpr float kStripWidth = 1280.0f;
// Seconds from one pop of a bubble to the next.
constexpr float kBubbleCycle = 8.3333333f;

// The three small fish that cross the sea: their lane, crossing time and rest.
struct Crossing { float y; float seconds; float rest; };
// Indexed by fish number, so the order matters. Each crossing covers 1150 - 90 = 1060 units; the
// first fish does it in 8 seconds, at 132.5 units a second.
constexpr Crossing kCrossings[] = {{320, 8, 3}, {250, 10, 2}, {160, 12, 3}};
constexpr float kLaneLeft = 90;
constexpr float kLaneRight = 1150;

// One entry for each small fish, so its length sets how many there are. SwimSmallFish has a path
// for indices 0 to 4 only; a sixth would stay where it was put.
constexpr int kSmallFishZ[] = {14, 14, 16, 16, 16};

// start is the delay in seconds before the first swim, which keeps the fish out of step.
struct BigFish { engine::Vec2 at; int z; float start; };
constexpr BigFish kBigFish[] = {
    {{640, 270}, 14, 0}, {{640, 220}, 16, 1.5f}, {{400, 200}, 16, 0.5f}, {{940, 140}, 16, 1.0f}};

// The water plants, each with its base scale and half a sway in sixtieths of a second.
struct Plant { engine::Vec2 at; float scale; int sixtieths; };
constexpr Plant kPlants[] = {{{410.47f, 326.89f}, 0.9f, 75}, {{498.0f, 293.06f}, 0.65f, 85},
                             {{441.92f, 244.71f}, 0.9f, 90}, {{381.18f, 194.35f}, 0.8f, 70},
                             {{465.89f, 154.74f}, 0.7f, 80}};
constexpr int kPlantZ = 21;

constexpr float kBubbleX[] = {280, 340, 980, 640, 840};
constexpr int kBubbleZ = 25;
constexpr float kBubbleGap = 2.5f;

// Swims to one end and back for ever, turning (scale x) at each end.
engine::Action* PaceBetween(const engine::Vec2& far, const engine::Vec2& near, float seconds, float farScaleX,
                            float nearScaleX)
{
    // The moves go to fixed points, so the caller first puts the node at near with nearScaleX;
    // from elsewhere the first leg would run at another speed. With 8 seconds a leg, a round takes
    // 16.5.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(seconds, far), engine::ScaleTo::create(0.25f, farScaleX, 1.0f),
        engine::MoveTo::create(seconds, near), engine::ScaleTo::create(0.25f, nearScaleX, 1.0f)));
}

// The callback is copied into the action, so it outlives the caller's own. The action does nothing
// until a node runs it.
engine::Action* ThenAgain(float seconds, const std::function<void()>& again)
{
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(again));
}

} // namespace

void DecorationMotion::AddSmallFish(engine::Node* parent, const std::string& picture, const FishCycle& swim)
{
    if (!parent)
        return;
    for (int i = 0; i < int(std::size(kSmallFishZ)); ++i) {
        engine::Sprite* fish = FrameSprite::Create(picture);
        fish->setName(engine::StringFormat("SmallFish_%d", i));
        // A provisional place, which SwimSmallFish replaces with the fish's own start.
        fish->setPosition(kLaneLeft, kCrossings[0].y);
        parent->addChild(fish, kSmallFishZ[i]);
        swim(fish, i);
    }
}

void DecorationMotion::AddBigFish(engine::Node* parent, const std::string& file, const NodeCycle& swim)
{
    if (!parent)
        return;
    for (int i = 0; i < int(std::size(kBigFish)); ++i) {
        engine::Node* fish = GameControl::ReturnStudioNode(file, kBigFish[i].at);
        fish->setName(engine::StringFormat("BigFish_%d", i));
        parent->addChild(fish, kBigFish[i].z);
        // swim is captured by value because it is called after this method has returned. A start
        // of 0 goes through the action too.
        fish->runAction(ThenAgain(kBigFish[i].start, [swim, fish, i] { swim(fish, i); }));
    }
}

void DecorationMotion::AddPlants(engine::Node* parent, const std::string& picture)
{
    if (!parent)
        return;
    for (const Plant& plant : kPlants) {
        engine::Sprite* weed = FrameSprite::Create(picture);
        weed->setName("goods_6");
        weed->setPosition(plant.at);
        parent->addChild(weed, kPlantZ);
        // 75 sixtieths make 1.25 seconds down and as long back up.
        Sway(weed, plant.scale, float(plant.sixtieths) / 60.0f);
    }
}

void DecorationMotion::AddBubbles(engine::Node* parent, const std::string& file, float y, const NodeCycle& pop)
{
    if (!parent)
        return;
    for (int i = 0; i < int(std::size(kBubbleX)); ++i) {
        engine::Node* bubble = GameControl::ReturnStudioNode(file, engine::Vec2(kBubbleX[i], y));
        bubble->setName(engine::StringFormat("Bubble_%d", i));
        parent->addChild(bubble, kBubbleZ);
        // The bubbles start at 0, 2.5, 5, 7.5 and 10 seconds, so they do not all pop together.
        bubble->runAction(ThenAgain(kBubbleGap * float(i), [pop, bubble, i] { pop(bubble, i); }));
    }
}

void DecorationMotion::Flicker(engine::Node* node)
{
    if (!node)
        return;
    // Fades between full opacity and 204 of 255, which is 80 percent, in a round of about 3.3
    // seconds.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(1.6666666f, 204), engine::FadeTo::create(1.6666666f, 255))));
}

void DecorationMotion::Glow(engine::Node* node)
{
    if (!node)
        return;
    // Uneven steps adding up to 3.75 seconds. The last returns to 255, so from the second round on
    // the loop joins without a jump.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.85f, 178), engine::FadeTo::create(1.1166667f, 204),
        engine::FadeTo::create(1.0333333f, 173), engine::FadeTo::create(0.75f, 255))));
}

void DecorationMotion::SeamlessStrips(engine::Node* parent, const std::string& picture, int z, float centreX, float y,
                                      float secondsPerWidth, uint8_t opacity)
{
    if (!parent)
        return;
    // With centreX 640, the copies start at 640 and -640. After one width's time the first has
    // reached 1920 and is put back at -640, just as the second arrives at 640; then they swap
    // roles, so they stay 1280 apart and the view stays covered.
    const engine::Vec2 behind(centreX - kStripWidth, y);
    // Across two widths and back behind the first, for ever.
    auto loop = [behind, secondsPerWidth] {
        // Builds a new action on each call, as each copy needs one of its own.
        return engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(2 * secondsPerWidth, engine::Vec2(2 * kStripWidth, 0)),
            engine::Place::create(behind)));
    };
    engine::Sprite* first = FrameSprite::Create(picture);
    first->setPosition(centreX, y);
    first->setOpacity(opacity);
    parent->addChild(first, z);
    // The first copy starts in view and joins the loop once it has left it.
    first->runAction(engine::Sequence::create(engine::MoveBy::create(secondsPerWidth, engine::Vec2(kStripWidth, 0)),
                                              engine::Place::create(behind),
                                              engine::CallFunc::create([first, loop] { first->runAction(loop()); })));
    engine::Sprite* second = FrameSprite::Create(picture);
    second->setPosition(behind);
    second->setOpacity(opacity);
    parent->addChild(second, z);
    second->runAction(loop());
}

void DecorationMotion::AddSnow(engine::Node* parent, const engine::Vec2& at, int z)
{
    if (!parent)
        return;
    engine::ParticleSnow* snow = engine::ParticleSnow::create();
    snow->setName("Snow");
    snow->setPosition(at);
    snow->setEmissionRate(2);
    snow->setSpeed(20);
    snow->setLife(20);
    snow->setLifeVar(5);
    parent->addChild(snow, z);
}

// Only the height changes, and by a fixed 0.22 rather than a share: a plant of scale 0.9 sinks to
// 0.68, one of 0.65 to 0.43. A scale of 0.22 or less would flatten or flip the node.
void DecorationMotion::Sway(engine::Node* node, float scale, float halfSeconds)
{
    if (!node)
        return;
    node->setScale(scale);
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(halfSeconds, scale, scale - 0.22f),
                                 engine::ScaleTo::create(halfSeconds, scale, scale))));
}

// Fish 3 and 4 pace for ever and never call again; 0 to 2 make one crossing, rest, and then call
// it. Any other index is left still.
void DecorationMotion::SwimSmallFish(engine::Node* fish, int index, const std::function<void()>& again)
{
    if (!fish)
        return;
    if (index == 3) {
        fish->setPosition(800, 200);
        fish->setScaleX(1.0f);
        fish->runAction(PaceBetween(engine::Vec2(475, 200), engine::Vec2(800, 200), 8, -1, 1));
        return;
    }
    if (index == 4) {
        fish->setPosition(382, 280);
        fish->setScaleX(-1.0f);
        fish->runAction(PaceBetween(engine::Vec2(717, 280), engine::Vec2(382, 280), 10, 1, -1));
        return;
    }
    if (index < 0 || index >= int(std::size(kCrossings)))
        return;
    const Crossing& c = kCrossings[index];
    // An odd draw crosses from the left, facing right.
    const bool fromLeft = engine::Services::rand() % 2 == 1;
    // Each crossing starts from a newly drawn side, so the fish may jump to the other end; both
    // ends are where the last crossing could have stopped.
    fish->setPosition(fromLeft ? kLaneLeft : kLaneRight, c.y);
    fish->setScaleX(fromLeft ? -1.0f : 1.0f);
    fish->runAction(engine::Sequence::create(
        engine::MoveTo::create(c.seconds, engine::Vec2(fromLeft ? kLaneRight : kLaneLeft, c.y)),
        engine::DelayTime::create(c.rest), engine::CallFunc::create(again)));
}

void DecorationMotion::SwimBigFish(engine::Node* fish, int index, const std::string& file,
                                   const std::function<void()>& again)
{
    if (!fish)
        return;
    // These fish loop a single animation in place, so again is not called for them.
    if (index >= 2) {
        GameControl::StudioNodePlay(file, fish, "1", true);
        return;
    }
    // Must come before the wait is started, or it would cancel the call that keeps the cycle
    // going.
    fish->stopAllActions();
    const bool across = engine::Services::rand() % 2 == 1;
    GameControl::StudioNodePlay(file, fish, across ? "3" : "2", false);
    // The wait depends on the animation chosen, and fish 0 rests 5 seconds more: 12.42 seconds
    // after "3", against 7.42 for fish 1.
    const float wait = (across ? 7.4166667f : 7.75f) + (index == 0 ? 5.0f : 0.0f);
    fish->runAction(ThenAgain(wait, again));
}

void DecorationMotion::PopBubble(engine::Node* bubble, const std::string& file, float baseScale,
                                 const std::function<void()>& again)
{
    if (!bubble)
        return;
    // Adds 0 to 0.39, so a base of 0.5 gives sizes from 0.5 to 0.89, drawn anew for each pop.
    bubble->setScale(baseScale + float(engine::Services::rand() % 40) / 100.0f);
    static const char* const kAnimations[] = {"1", "2", "3"};
    bubble->stopAllActions();
    GameControl::StudioNodePlay(file, bubble, kAnimations[engine::Services::rand() % 3], false);
    bubble->runAction(ThenAgain(kBubbleCycle, again));
}

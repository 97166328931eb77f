/*
 * Builds the order bubble with the back of its patience bar, and puts coloured bars over that
 * back. Create comes first, since AddBar needs its box; both use kBarPosition, so bar and back
 * line up.
 */
#include "level/OrderBox.h"

#include "common/FrameSprite.h"
#include "engine/ActionInterval.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace {
const engine::Vec2 kBarPosition(81, 28);
}

engine::Sprite* OrderBox::Create(engine::Node* parent, int z, const engine::Vec2& position, float endScale)
{
    engine::Sprite* box = FrameSprite::Create("Act_Guest/box.png");
    // The bottom right corner stays in place while the bubble unfolds and turns.
    box->setAnchorPoint(engine::Vec2(1, 0));
    box->setPosition(position);
    box->setOpacity(0);
    box->setScale(0.0802f, 0.0342f);
    box->setRotation(91.05f);
    parent->addChild(box, z);
    // The three actions run side by side. This one holds the sliver for a quarter second and then
    // grows it. The turn goes 91.05 - 99.19 + 14.98 = 6.84 degrees, and its last step settles that
    // at 0.
    box->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 0.0802f, 0.0342f),
                                            engine::ScaleTo::create(0.25f, endScale)));
    box->runAction(engine::Sequence::create(engine::RotateBy::create(0.5f, -99.19f),
                                            engine::RotateBy::create(1.0f / 6, 14.98f),
                                            engine::RotateTo::create(0.1f, 0.0f)));
    box->runAction(engine::FadeIn::create(1.0f / 3));

    engine::Sprite* barBack = FrameSprite::Create("Act_Guest/Schedule_bg.png");
    barBack->setPosition(kBarPosition);
    box->addChild(barBack, 2);
    return box;
}

engine::ProgressTimer* OrderBox::AddBar(engine::Sprite* box, const char* picture, int z)
{
    engine::ProgressTimer* bar = engine::ProgressTimer::create(FrameSprite::Create(picture));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint(engine::Vec2(0, 0));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPosition(kBarPosition);
    bar->setPercentage(100);
    box->addChild(bar, z);
    return bar;
}

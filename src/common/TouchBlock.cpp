/*
 * Turns the three handlers bound by the header's template into a listener; they capture the owner
 * as a bare pointer, so the listener must not outlive it.
 */
#include "common/TouchBlock.h"

#include <utility>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

engine::EventListenerTouchOneByOne* TouchBlock::Install(engine::Node* owner, Began began, Other moved, Other ended)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

#pragma once

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}

// The one-by-one listener of every curtain, loading layer and modal pop-up:
// it swallows, so nothing under the owner is touched while it is up.
// Registered at the owner's place in the scene graph, it goes with the owner.
class TouchBlock
{
public:
    // Bound to the owner's onTouchBegan, onTouchMoved and onTouchEnded.
    template <class Owner>
    static engine::EventListenerTouchOneByOne* Install(Owner* owner)
    {
        return Install(
            owner, [owner](engine::Touch* t, engine::Event* e) { return owner->onTouchBegan(t, e); },
            [owner](engine::Touch* t, engine::Event* e) { owner->onTouchMoved(t, e); },
            [owner](engine::Touch* t, engine::Event* e) { owner->onTouchEnded(t, e); });
    }

private:
    using Began = std::function<bool(engine::Touch*, engine::Event*)>;
    using Other = std::function<void(engine::Touch*, engine::Event*)>;

    static engine::EventListenerTouchOneByOne* Install(engine::Node* owner, Began began, Other moved, Other ended);
};

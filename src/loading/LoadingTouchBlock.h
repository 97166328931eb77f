#pragma once

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}

// The one-by-one listener of every curtain and loading layer: it swallows,
// so nothing under a curtain is touched while it is up. Registered at the
// owner's place in the scene graph, it goes with the owner.
class LoadingTouchBlock
{
public:
    using Began = std::function<bool(engine::Touch*, engine::Event*)>;
    using Other = std::function<void(engine::Touch*, engine::Event*)>;

    static engine::EventListenerTouchOneByOne* Install(engine::Node* owner, Began began, Other moved, Other ended);
};

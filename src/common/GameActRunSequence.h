#pragma once

namespace engine {
class Node;
}

// The fade-and-pop of an item that is shown.
class GameActRunSequence
{
public:
    // From opacity 0 to 255 in 1/12 s while it pops around its current scale for 1/4 s.
    static void RunActFoodShow(engine::Node* node);
};

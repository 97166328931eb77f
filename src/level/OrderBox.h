#pragma once

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
struct Vec2;
}

// The order bubble of a customer or the boss, with the back of its patience bar.
class OrderBox
{
public:
    // The bubble on parent at z, unfolding from a sliver to endScale.
    static engine::Sprite* Create(engine::Node* parent, int z, const engine::Vec2& position, float endScale);
    // A full bar of picture on the box at z, emptying towards the left.
    static engine::ProgressTimer* AddBar(engine::Sprite* box, const char* picture, int z);
};

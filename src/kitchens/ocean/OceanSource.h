#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}

// A source that never runs out (coconut, sauce, wheat): its picture, a hit
// box and one hidden drag sprite, lifted by a touch on the box and hidden
// again once the item is used up or has flown home. Empty while locked.
struct OceanSource
{
    engine::Sprite* touch = nullptr;   // on the foreground
    engine::Sprite* drag = nullptr;    // on the foreground
    engine::Vec2 home;                 // where a held item flies back to

    void Build(engine::Node* artParent, const std::string& art, const engine::Vec2& artAt, engine::Node* top,
               const std::string& touchPicture, const engine::Vec2& touchAt, int touchZ,
               const std::string& dragPicture, const engine::Vec2& homeAt);
    bool IsOpen() const { return touch != nullptr; }
    // A touch on the box lifts the drag sprite.
    bool Touch(const engine::Vec2& point) const;
    void Hide() const;
};

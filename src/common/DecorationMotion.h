#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}

// The moving scenery that a map's kitchen and its decoration board share:
// glows, scrolling water, swaying plants, fish and bubbles. Coordinates are
// those of the picture the pieces lie on. A cycle that repeats ends by
// calling `again`, which starts the next one (the caller's own operation).
class DecorationMotion
{
public:
    // To 204 and back to 255, 5/3 s each, for ever.
    static void Flicker(engine::Node* node);
    // Through 178, 204, 173 and 255 for ever (the vortex light).
    static void Glow(engine::Node* node);
    // Two copies of a picture moving right for ever without a gap: the first
    // starts at centreX and crosses one width (1280) in secondsPerWidth.
    static void SeamlessStrips(engine::Node* parent, const std::string& picture, int z, float centreX, float y,
                               float secondsPerWidth, uint8_t opacity = 255);
    // The stock snow at a slow fall: 2 flakes a second at speed 20, each
    // living 20 s give or take 5.
    static void AddSnow(engine::Node* parent, const engine::Vec2& at, int z);
    // Squeezed to (scale, scale - 0.22) and back, half each way, for ever.
    static void Sway(engine::Node* node, float scale, float halfSeconds);

    using FishCycle = std::function<void(engine::Sprite* fish, int index)>;
    using NodeCycle = std::function<void(engine::Node* node, int index)>;
    // The vortex's pieces on parent: five small fish, each started at once
    // through swim; four big fish from file, each after its own delay; five
    // swaying water plants at z 21; five bubbles at height y, z 25, bubble i
    // first popping 2.5 i s in.
    static void AddSmallFish(engine::Node* parent, const std::string& picture, const FishCycle& swim);
    static void AddBigFish(engine::Node* parent, const std::string& file, const NodeCycle& swim);
    static void AddPlants(engine::Node* parent, const std::string& picture);
    static void AddBubbles(engine::Node* parent, const std::string& file, float y, const NodeCycle& pop);

    // One pass of small fish 0 to 2 across its lane (a random direction each
    // pass), or the endless pacing of fish 3 and 4.
    static void SwimSmallFish(engine::Node* fish, int index, const std::function<void()>& again);
    // Big fish 0 and 1: one swim ("2" or "3" at random) and the pause after;
    // fish 2 and 3 play "1" looping.
    static void SwimBigFish(engine::Node* fish, int index, const std::string& file,
                            const std::function<void()>& again);
    // A random size from baseScale up, one of "1", "2", "3" at random, and the
    // next bubble 8 1/3 s later.
    static void PopBubble(engine::Node* bubble, const std::string& file, float baseScale,
                          const std::function<void()>& again);
};

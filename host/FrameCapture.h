#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// Draws a frame without any display: the director's frame size, SDL's
// software renderer on a surface in memory. For screenshots of a headless run.
class FrameCapture
{
public:
    struct Pixels
    {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;   // rows from the top

        // 0xRRGGBBAA at a pixel (x right, y down); 0 outside.
        uint32_t At(int x, int y) const;
    };

    // root null: the running scene (a black frame when there is none).
    static bool Capture(engine::Node* root, Pixels* pixels, std::string* error);
    static bool SavePng(engine::Node* root, const std::string& path, std::string* error);
};

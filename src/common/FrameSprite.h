#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Button;
class Node;
class Sprite;
}

// Pictures by name: the frame of a loaded sheet when there is one, else the
// package file of that name. Never null.
class FrameSprite
{
public:
    static engine::Sprite* Create(const std::string& name);
    // Whether a loaded sheet has a frame of that name.
    static bool IsFrame(const std::string& name);
    // Create, placed at position and added to parent at z.
    static engine::Sprite* AddTo(engine::Node* parent, const std::string& name, int z, const engine::Vec2& position);
    // Shows another picture on an existing sprite by the same rule.
    static void Change(engine::Sprite* sprite, const std::string& name);
    // A button on the same rule, decided by the normal picture; an empty
    // pressed or disabled name shows the normal one.
    static engine::Button* CreateButton(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");
};

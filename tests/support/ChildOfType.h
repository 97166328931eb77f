#pragma once

#include "engine/Node.h"

// The first direct child of that type, or null; a null parent has none.
template <class T>
T* FirstChildOf(const engine::Node* parent)
{
    if (!parent)
        return nullptr;
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

// The last direct child of that type, the one added latest at the top z.
template <class T>
T* LastChildOf(const engine::Node* parent)
{
    T* last = nullptr;
    if (parent)
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                last = found;
    return last;
}

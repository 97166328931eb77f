#pragma once

#include "engine/Node.h"

namespace engine {

// A full-screen node whose origin sits at its position.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;
    std::string getDescription() const override { return "Layer"; }

protected:
    Layer() = default;
};

} // namespace engine

#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what the director runs.
class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override { return "Scene"; }

    // The director hands the scene being replaced to a transition, which then
    // ends it itself; a plain scene refuses and the director ends it.
    virtual bool takeOutgoingScene(Scene* /*outgoing*/) { return false; }

protected:
    Scene() = default;
};

} // namespace engine

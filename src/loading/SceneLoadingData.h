#pragma once

namespace engine {
class Scene;
}

// The first scene of every start: for now an empty stage named after itself.
class SceneLoadingData
{
public:
    static engine::Scene* scene();
};

#pragma once

#include "engine/Scene.h"

namespace engine {

class LayerColor;

// Fades the old scene out to a colour and the new one in, over `duration`.
// Touches are dropped while it runs. When it ends the new scene becomes the
// running scene without entering again.
class TransitionFade : public Scene
{
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool takeOutgoingScene(Scene* outgoing) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    Scene* getInScene() const { return m_in; }
    Scene* getOutScene() const { return m_out; }
    std::string getDescription() const override { return "TransitionFade"; }

protected:
    TransitionFade() = default;
    ~TransitionFade() override;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    void finish();

    float m_duration = 0;
    Scene* m_in = nullptr;
    Scene* m_out = nullptr;
    LayerColor* m_curtain = nullptr;
    bool m_finished = false;
};

} // namespace engine

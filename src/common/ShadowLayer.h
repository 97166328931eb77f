#pragma once

#include "engine/Layer.h"

namespace engine {
class LayerColor;
}

// Base of every pop-up, loading layer and curtain: the visible size and one
// black shade layer, used either as the dimming behind a pop-up or as a
// full-screen curtain, never both in one object.
class ShadowLayer : public engine::Layer
{
public:
    static constexpr int kDimOpacity = 150;
    static constexpr float kDimIn = 0.4f;
    static constexpr float kDimOut = 5.0f / 12;

    static ShadowLayer* create();
    bool init() override;

    // A black layer at opacity 0 under parent's content (z -10), fading to 150 in 0.4 s.
    void CreateShadowLayer(engine::Node* parent);
    // Fades the dimming out in 5/12 s; the colour layer stays in the tree.
    void DeleteShadowLayer();
    // A transparent black curtain at z 100 wide enough for every screen shape.
    void SceneShadowInit();
    // Full black t seconds from now, clear again half a second later.
    void SceneReplaceTime(float t);

    engine::LayerColor* GetShadowLayer() const { return m_shadowLayer; }
    // Read at init; SceneShadowInit reads it again.
    const engine::Size& GetVisibleSize() const { return m_visibleSize; }

protected:
    ShadowLayer() = default;
    ~ShadowLayer() override;

    // Kept with a reference of its own: the shade may sit under another parent.
    void SetShadowLayer(engine::LayerColor* layer);

    engine::Size m_visibleSize;

private:
    engine::LayerColor* m_shadowLayer = nullptr;
};

#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"

namespace engine {
class Node;
class Scene;
}

// The wardrobe. For now only its entry: the black layer and the wardrobe
// curtain opening over it; the wardrobe itself comes with the home features.
class HomeClothingLayer : public engine::Layer, public DataReadGame
{
public:
    static constexpr float kBlackFade = 0.6f;
    static constexpr int kBlackOpacity = 200;
    static constexpr const char* kCurtainName = "ClothingCurtain";

    static engine::Scene* scene();
    static HomeClothingLayer* create();
    bool init() override;

    engine::Node* GetCurtain() const { return m_curtain; }

protected:
    HomeClothingLayer() = default;

private:
    engine::Node* m_curtain = nullptr;   // our child: stays after it has opened
};

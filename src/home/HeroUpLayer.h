#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Node;
}

// The hero level-up window over the result screen: the new level and the
// coins and diamonds of that level's row. It only shows them; the result
// screen grants the rewards. A tap closes it.
class HeroUpLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr const char* kWindowFile = "SceneHome/HeroUpLayer/HeroUp_bg.png";

    static HeroUpLayer* create(int newHeroLevel);
    using TouchParentLayer::init;
    virtual bool init(int newHeroLevel);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetHeroLevel() const { return m_heroLevel; }
    int GetCoinReward() const { return HeroLevelRow[kHeroCoinReward]; }
    int GetDiamondReward() const { return HeroLevelRow[kHeroDiamondReward]; }

protected:
    HeroUpLayer() = default;

private:
    int m_heroLevel = 1;
    engine::Node* m_window = nullptr;   // our child
    bool m_closing = false;
};

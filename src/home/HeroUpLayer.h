#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Label;
class Node;
}

// A new hero level announced: the badge animation with the level, and the
// coins and diamonds of that level's row. It only shows them; its caller
// grants them. A tap closes it once its opening has run; until it is gone
// nothing beneath can be touched.
class HeroUpLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr const char* kLevelFile = "GameAct/Communal/HeroLevelAct.csb";
    static constexpr float kShowDelay = 1.0f / 6;
    static constexpr float kReadyDelay = 2.0f / 3;

    static HeroUpLayer* create(int newHeroLevel);
    using TouchParentLayer::init;
    virtual bool init(int newHeroLevel);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void CreateShowLayer();
    void FaOutLayer();

    int GetHeroLevel() const { return m_heroLevel; }
    bool IsReady() const { return m_ready; }
    int GetCoinReward() const { return HeroLevelRow[kHeroCoinReward]; }
    int GetDiamondReward() const { return HeroLevelRow[kHeroDiamondReward]; }
    engine::Node* GetLevelNode() const { return m_levelNode; }
    engine::Label* GetCoinLabel() const { return m_coinLabel; }
    engine::Label* GetDiamondLabel() const { return m_diamondLabel; }

protected:
    HeroUpLayer() = default;

private:
    int m_heroLevel = 1;
    bool m_ready = false;
    engine::Node* m_levelNode = nullptr;   // these are our children once shown
    engine::Node* m_coinNode = nullptr;
    engine::Node* m_diamondNode = nullptr;
    engine::Node* m_coinLight = nullptr;
    engine::Node* m_diamondLight = nullptr;
    engine::Label* m_coinLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
};

#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Node;
}

// The news of stations a win made unlockable: each shown in turn with its
// light, one tap each (taken a second after it shows), and only after the
// last tap are they written open. Leaving earlier keeps them for the next
// visit to the kitchen tab.
class KitchenUnlockLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr const char* kStudio = "GameAct/Communal/KitchenUnlocAct.csb";
    static constexpr const char* kLightStudio = "GameAct/Communal/KitchenUnLight.csb";
    // Tags in the studio file: the holder of the light, the light's node, the station picture.
    enum { kLightHolderTag = 30, kLightTag = 35, kPictureTag = 4 };
    static constexpr float kFirstDelay = 2.0f / 3;
    static constexpr float kTapDelay = 1.0f;
    static constexpr float kFadeTime = 0.25f;

    // count: the stations that became unlockable on the map.
    static KitchenUnlockLayer* create(int map, int count);
    using TouchParentLayer::init;
    virtual bool init(int map, int count);

    // Shows the next station, or writes them all open and leaves.
    void ClearGoodsFunc(int map, int count);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetMap() const { return m_map; }
    int GetCount() const { return m_unlockCount; }
    int GetShownCount() const { return m_shownCount; }
    bool IsTapReady() const { return m_tapReady; }
    // The station on show, null between two.
    engine::Node* GetStationNode() const { return m_stationNode; }

protected:
    KitchenUnlockLayer() = default;

private:
    int m_map = 1;
    int m_unlockCount = 0;
    int m_shownCount = 0;
    bool m_tapReady = false;
    engine::Node* m_stationNode = nullptr;   // our child
};

#pragma once

#include "common/ShadowLayer.h"
#include "data/DataGame.h"

namespace engine {
class Event;
class Touch;
}

// The wardrobe curtain that closes a screen (added at z 999): loadTarget 1
// leads from the home map into the wardrobe, 0 back to the home map. Other
// targets schedule nothing.
class ClothLoading : public ShadowLayer, public DataGame
{
public:
    // The wardrobe curtain is shut from frame 47 on; it waits 10/12 s.
    static constexpr float kCloseTime = 10.0f / 12;
    static constexpr const char* kClothFile = "GameAct/LoadingAct/ClothingNode.csb";

    static ClothLoading* create(int loadTarget);
    using ShadowLayer::init;
    virtual bool init(int loadTarget);

    void GoClothHomeScene(int loadTarget);
    void GoClothScene(int loadTarget);
    void touchDispatcher();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    ClothLoading() = default;

private:
    void ReplaceAfterClose(int loadTarget);
};

#pragma once

#include "common/ShadowLayer.h"
#include "data/DataGame.h"

namespace engine {
class Event;
class Touch;
}

// The opening curtain a new scene adds at z 999 for its loadKind: the slime
// lifting off the picture the loading layer showed (0, 1, 3), the wardrobe
// curtain opening (4), nothing otherwise. It blocks touches for 0.5 s and
// then removes itself.
class SlimeReleaseLoading : public ShadowLayer, public DataGame
{
public:
    static constexpr float kOpenTime = 0.5f;

    static SlimeReleaseLoading* create(int loadKind);
    using ShadowLayer::init;
    virtual bool init(int loadKind);

    void CreateReleaseActSilime(int loadKind);
    void CreateReleaseActCloth();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    SlimeReleaseLoading() = default;
};

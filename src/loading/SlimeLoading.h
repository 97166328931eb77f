#pragma once

#include "common/ShadowLayer.h"
#include "data/DataGame.h"

namespace engine {
class Event;
class Touch;
}

// The slime curtain that closes a screen (added at z 999 by the screen being
// left): it dims, drops the slime and, once the slime covers everything,
// runs the loading layer for loadTarget 2 (home map, from a level), 3 (the
// other area of the home map) or 4 (a level). Other targets schedule nothing.
class SlimeLoading : public ShadowLayer, public DataGame
{
public:
    // The slime covers the screen from frame 40 on: 8/12 s.
    static constexpr float kCloseTime = 8.0f / 12;
    static constexpr const char* kSlimeFile = "GameAct/LoadingAct/ShilaimuNode.csb";

    // Target 2: a = the map of the level left, b = the home map's entryKind;
    // target 4: a = map, b = level; target 3 takes neither.
    static SlimeLoading* create(int loadTarget, int a, int b);
    using ShadowLayer::init;
    virtual bool init(int loadTarget, int a, int b);

    void GoHomeScene(int loadTarget, int a, int b);
    void GoHomeMapScene(int loadTarget);
    void GoLevelScene(int loadTarget, int a, int b);
    void touchDispatcher();
    // The interstitial gate of the old advert flow; no transition calls it.
    void PlayInsertLogic();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    SlimeLoading() = default;

private:
    void ReplaceAfterClose(int loadTarget, int a, int b);
};

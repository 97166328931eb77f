#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"

// The please-wait shield over the running scene while a video or a purchase
// is prepared: it dims the screen, shows the wait text and swallows every touch.
class PayShieldLayer : public TouchParentLayer, public DataGame
{
public:
    static PayShieldLayer* create();
    bool init() override;

protected:
    PayShieldLayer() = default;
};

#pragma once

#include "home/HomeTeachLayer.h"

// The wardrobe's tutorial bubble at its first opening.
class ClothingTeachLayer : public HomeTeachLayer
{
public:
    static constexpr int kTeachId = 27;

    static ClothingTeachLayer* create();
    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    ClothingTeachLayer() = default;
};

#pragma once

#include "home/HomeTeachLayer.h"

// The tutorial bubble of the earnings window at its first opening.
class EarningsTeachLayer : public HomeTeachLayer
{
public:
    static constexpr int kTeachId = 17;

    static EarningsTeachLayer* create();
    bool init() override;

protected:
    EarningsTeachLayer() = default;
};

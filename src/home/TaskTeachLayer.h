#pragma once

#include "home/HomeTeachLayer.h"

// The tutorial bubble of the daily tasks' board at its first opening.
class TaskTeachLayer : public HomeTeachLayer
{
public:
    static constexpr int kTeachId = 18;

    static TaskTeachLayer* create();
    bool init() override;

protected:
    TaskTeachLayer() = default;
};

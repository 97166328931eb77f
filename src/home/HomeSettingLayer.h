#pragma once

#include "common/PlaceholderLayer.h"

// The settings, still to come: a window that names them.
class HomeSettingLayer : public PlaceholderLayer
{
public:
    static HomeSettingLayer* create();
    bool init() override;

protected:
    HomeSettingLayer() = default;
};

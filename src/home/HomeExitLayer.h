#pragma once

#include "common/PlaceholderLayer.h"

// The question whether to leave the game, still to come: a window that names
// it. While it is open the home map's back key opens no second one; closing
// it answers no.
class HomeExitLayer : public PlaceholderLayer
{
public:
    static HomeExitLayer* create();
    bool init() override;

protected:
    HomeExitLayer() = default;
    void OnClose() override;
};

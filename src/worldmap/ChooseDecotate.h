#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class ChooseLevelLayer;
class HomeStatusBar;

// The decorations tab of the level list, still to come: a picture on the
// list's board that names it.
class ChooseDecotate : public engine::Layer
{
public:
    static ChooseDecotate* create(engine::Sprite* window, int map, HomeStatusBar* statusBar,
                                  ChooseLevelLayer* levelList);
    using engine::Layer::init;
    virtual bool init(engine::Sprite* window, int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList);

    int GetMap() const { return m_map; }

protected:
    ChooseDecotate() = default;

private:
    engine::Sprite* m_window = nullptr;         // borrowed: the list's board
    int m_map = 1;
    HomeStatusBar* m_statusBar = nullptr;       // borrowed: the home map's bar
    ChooseLevelLayer* m_levelList = nullptr;    // borrowed: the list we lie in
};

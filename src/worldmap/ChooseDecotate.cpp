#include "worldmap/ChooseDecotate.h"

#include "common/PlaceholderLayer.h"
#include "worldmap/ChooseLevelLayer.h"

ChooseDecotate* ChooseDecotate::create(engine::Sprite* window, int map, HomeStatusBar* statusBar,
                                       ChooseLevelLayer* levelList)
{
    auto* panel = new ChooseDecotate();
    if (!panel->init(window, map, statusBar, levelList)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ChooseDecotate::init(engine::Sprite* window, int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    if (!engine::Layer::init())
        return false;
    m_window = window;
    m_map = map;
    m_statusBar = statusBar;
    m_levelList = levelList;
    PlaceholderLayer::AddPicture(this, "ChooseDecotate", ChooseLevelLayer::kPanelCentre, 1);
    return true;
}

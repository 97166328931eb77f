#include "worldmap/ChooseKitchen.h"

#include "common/PlaceholderLayer.h"
#include "worldmap/ChooseLevelLayer.h"

ChooseKitchen* ChooseKitchen::create(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    auto* panel = new ChooseKitchen();
    if (!panel->init(map, statusBar, levelList)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ChooseKitchen::init(int map, HomeStatusBar* statusBar, ChooseLevelLayer* levelList)
{
    if (!engine::Layer::init())
        return false;
    m_map = map;
    m_statusBar = statusBar;
    m_levelList = levelList;
    PlaceholderLayer::AddPicture(this, "ChooseKitchen", ChooseLevelLayer::kPanelCentre, 1);
    return true;
}

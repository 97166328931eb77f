#include "home/HomeExitLayer.h"

#include "worldmap/SceneSelectLevel.h"

HomeExitLayer* HomeExitLayer::create()
{
    auto* layer = new HomeExitLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeExitLayer::init()
{
    if (!PlaceholderLayer::init())
        return false;
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetExitLayerShown(true);
    ShowWindow("HomeExitLayer");
    return true;
}

void HomeExitLayer::OnClose()
{
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetExitLayerShown(false);
}

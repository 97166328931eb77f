#include "home/HomeSettingLayer.h"

HomeSettingLayer* HomeSettingLayer::create()
{
    auto* layer = new HomeSettingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeSettingLayer::init()
{
    if (!PlaceholderLayer::init())
        return false;
    ShowWindow("HomeSettingLayer");
    return true;
}

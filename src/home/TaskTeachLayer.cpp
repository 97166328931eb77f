/*
 * Builds a teaching layer by handing its base a fixed id, a layout file and a text pattern.
 */
#include "home/TaskTeachLayer.h"

TaskTeachLayer* TaskTeachLayer::create()
{
    auto* layer = new TaskTeachLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TaskTeachLayer::init()
{
    return HomeTeachLayer::init(kTeachId, "GameFonts/GameTask.xml", "Lang_%d_Task_Teach");
}

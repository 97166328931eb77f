/*
 * Starts an empty scene and turns a watched widget's touch phases and clicks into words on one
 * shared log, so tests can compare a whole sequence as text.
 */
#include "WidgetTouchLog.h"

#include "engine/Scene.h"

void WidgetTouchLog::SetUp()
{
    game.RunScene(engine::Scene::create());
}

void WidgetTouchLog::Watch(engine::Widget* widget)
{
    widget->addTouchEventListener(
        [this](engine::Ref*, engine::Widget::TouchEventType t) { log += std::string(Name(t)) + " "; });
    widget->addClickEventListener([this](engine::Ref*) { log += "click "; });
}

const char* WidgetTouchLog::Name(engine::Widget::TouchEventType type)
{
    using Type = engine::Widget::TouchEventType;
    switch (type) {
    case Type::BEGAN: return "began";
    case Type::MOVED: return "moved";
    case Type::ENDED: return "ended";
    case Type::CANCELED: return "canceled";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

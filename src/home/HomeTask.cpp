#include "home/HomeTask.h"

HomeTask* HomeTask::create(HomeStatusBar* statusBar, bool dataOnly)
{
    auto* layer = new HomeTask();
    if (!layer->init(statusBar, dataOnly)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeTask::init(HomeStatusBar* statusBar, bool dataOnly)
{
    if (!PlaceholderLayer::init())
        return false;
    m_statusBar = statusBar;
    if (!dataOnly)
        ShowWindow("HomeTask");
    return true;
}

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Widget.h"
#include "support/TestDriver.h"

// A running empty scene, and a log of what the watched widgets report, as
// "began moved ended click ".
class WidgetTouchLog : public ::testing::Test
{
protected:
    void SetUp() override;

    // Writes the widget's touch events and clicks to the log.
    void Watch(engine::Widget* widget);
    static const char* Name(engine::Widget::TouchEventType type);

    TestDriver game;
    std::string log;
};

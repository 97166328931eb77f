/*
 * Gives HomeTeachLayer the earnings window's teach id, text file and key pattern, and passes no
 * bubble styles.
 */
#include "home/EarningsTeachLayer.h"

EarningsTeachLayer* EarningsTeachLayer::create()
{
    auto* layer = new EarningsTeachLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool EarningsTeachLayer::init()
{
    return HomeTeachLayer::init(kTeachId, "GameFonts/GameEarnings.xml", "Lang_%d_Earning_Teach");
}

/*
 * Sets up the wardrobe's tutorial by handing its id, text file, key pattern and own bubble styles
 * to HomeTeachLayer, and reports a milestone when a tap arrives in the ready state.
 */
#include "home/ClothingTeachLayer.h"

#include "common/GameControl.h"

namespace {

// HomeTeachLayer::init receives the whole table, so a new language needs a row here; a missing one
// would be left value-initialised without a compile error.
const HomeTeachLayer::BubbleStyle kStyles[DataGame::kLanguageCount] = {
    {1.5f, 20, {121, 88}, 0, 18}, {1.2f, 20, {121, 81}, 0, 24}, {1.2f, 20, {121, 81}, 0, 24},
    {1.5f, 15, {121, 80}, 2, 20}, {1.5f, 14, {121, 82}, 2, 18}, {1.5f, 18, {121, 88}, 0, 18},
};
constexpr int kClosedMilestone = 6;

} // namespace

ClothingTeachLayer* ClothingTeachLayer::create()
{
    auto* layer = new ClothingTeachLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ClothingTeachLayer::init()
{
    return HomeTeachLayer::init(kTeachId, "GameFonts/GameClothing.xml", "Lang_%d_Clothing_Teach", kStyles);
}

void ClothingTeachLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // The state is read before the base class handles the touch, since that call may change it.
    if (GetState() == kStateReady)
        GameControl::SetFirebaseFirstId(kClosedMilestone);
    HomeTeachLayer::onTouchEnded(touch, event);
}

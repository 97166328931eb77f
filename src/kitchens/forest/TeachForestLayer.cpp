/*
 * Plays the forest tutorial as a numbered script, with kSteps giving each step's gate, bubble
 * places and text. IfTeachBool starts it at step 1 if the level, the pending flag and the stations
 * allow it, and the opening bubble follows after a delay. A tap leads through step 2 to step 3;
 * from there AddTouchStep moves on one step at a time, and ShowInfoBg only shifts the bubble
 * between its rest and drag places. Leaving step 8 ends the tutorial.
 */
#include "kitchens/forest/TeachForestLayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace {

constexpr int kMap = 2;
constexpr int kArrowShown = 3;    // the base bubble's lower right arrow
constexpr int kArrowHidden = 4;
const engine::Vec2 kArrowAt(260, -15);
constexpr float kArrowTurn = -45;
const engine::Vec2 kElfLeft(-15, 80);
const engine::Vec2 kElfRight(255, 80);
constexpr float kElfScale = 0.8f;
const engine::Vec2 kMiddle(640, 360);

// What each step shows: the gate it opens, the bubble at rest and while the
// step's item is dragged, the arrow and the text.
struct StepLook { int step; int gate; engine::Vec2 rest; engine::Vec2 drag; bool arrow; int text; };
// Steps 1 and 2 have no row: CreateForestBubble shows the first text itself, and step 2 passes
// straight into 3 inside ShowInfoBg. Step 7 is the wait, so it has no gate or arrow, and its two
// places are equal.
const StepLook kSteps[] = {
    {3, TeachForestLayer::kGateBowlPile, {228, 317}, {428, 478}, true, 1},
    {4, TeachForestLayer::kGateVeggie, {278, 208}, {346, 347}, true, 2},
    {5, TeachForestLayer::kGatePowder, {853, 333}, {346, 347}, true, 3},
    {6, TeachForestLayer::kGateFire, {690, 343}, {346, 347}, true, 4},
    {7, -1, {367, 350}, {367, 350}, false, 5},
    {8, TeachForestLayer::kGateSoup, {367, 350}, {420, 515}, true, 6},
};

const StepLook* FindStep(int step)
{
    for (const StepLook& look : kSteps)
        if (look.step == step)
            return &look;
    return nullptr;
}

} // namespace

TeachForestLayer* TeachForestLayer::create(SceneGame* scene)
{
    auto* layer = new TeachForestLayer();
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachForestLayer::init(SceneGame* scene)
{
    return InitTeach(scene, kMap);
}

bool TeachForestLayer::StationsReady()
{
    // Bowl place 1 (two places) and a pot, and what the script teaches.
    if (!StationsOpen(kMap, {{0, 2}, {1, 1}, {kTaughtBowl, 0}, {kTaughtPowder, 0}, {kTaughtVeggie, 0}}))
        return false;
    // Both directions count: a taught item that is closed fails, and so does any other open one,
    // for example goods 4.
    for (int goods = 3; goods <= 11; ++goods) {
        const bool taught = goods == kTaughtBowl || goods == kTaughtPowder || goods == kTaughtVeggie;
        if (KitchenGoodsLayer::IsGoodsOpen(kMap, goods) != taught)
            return false;
    }
    return true;
}

int TeachForestLayer::GateOfStep(int step) const
{
    const StepLook* look = FindStep(step);
    // A step without a row, such as 1 or 2, opens no gate.
    return look ? look->gate : -1;
}

void TeachForestLayer::IfTeachBool(int levelInMap)
{
    // Reset first, so that a level without the tutorial leaves the other methods inactive.
    m_teachId = -1;
    m_teachStep = -1;
    if (levelInMap != kLevel || !IsTeachPending(kTeachId))
        return;
    if (!StationsReady()) {
        // It cannot be played through: it stays pending for a later visit.
        engine::Log("tutorial %d waits: map %d's stations are not those it teaches", kTeachId, kMap);
        return;
    }
    m_teachId = kTeachId;
    m_teachStep = 1;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay), engine::CallFunc::create([this] {
        // Checked again because the tutorial may have stopped being the current one during the
        // delay.
        if (m_teachId == kTeachId)
            CreateForestBubble();
    })));
}

void TeachForestLayer::CreateForestBubble()
{
    CreateShowInfoBg(kTeachId, 0);
    engine::Sprite* bubble = GetInfoBg();
    // The forest places its bubble by its middle: its arrow then points at
    // the taught station.
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bubble->setPosition(kMiddle);
    bubble->setVisible(true);
    // From now on TouchClickTeach accepts a tap; earlier ones are ignored.
    m_shown = true;
}

void TeachForestLayer::setBgInfoPost(bool show, const engine::Vec2& pos, bool arrowShown, float arrowRotation,
                                     const engine::Vec2& arrowPos, int teachId, int textStep, bool elfRight)
{
    TeachLayer::setBgInfoPost(show, pos, arrowShown ? kArrowShown : kArrowHidden, teachId, textStep);
    if (engine::Sprite* arrow = GetArrow()) {
        arrow->setRotation(arrowRotation);
        arrow->setPosition(arrowPos);
    }
    if (engine::Node* elfin = GetElfin()) {
        elfin->setPosition(elfRight ? kElfRight : kElfLeft);
        elfin->setScale(elfRight ? kElfScale : -kElfScale, kElfScale);
    }
}

void TeachForestLayer::PlaceStep(int step, bool dragging)
{
    const StepLook* look = FindStep(step);
    if (!look)
        return;
    setBgInfoPost(true, dragging ? look->drag : look->rest, look->arrow, kArrowTurn, kArrowAt, kTeachId, look->text,
                  false);
}

void TeachForestLayer::TouchClickTeach()
{
    if (m_teachId != kTeachId || m_teachStep != 1 || !m_shown)
        return;
    // ShowInfoBg turns step 2 into step 3 and shows its text, so the two lines belong together.
    m_teachStep = 2;
    ShowInfoBg(false);
}

void TeachForestLayer::ShowInfoBg(bool dragging)
{
    if (m_teachId != kTeachId)
        return;
    if (m_teachStep == 2) {
        m_teachStep = 3;
        PlaceStep(3, false);
        return;
    }
    // Step 7 is left out, as nothing is dragged during the wait and the bubble stays where it is.
    if (m_teachStep == 3 || m_teachStep == 4 || m_teachStep == 5 || m_teachStep == 6 || m_teachStep == 8)
        PlaceStep(m_teachStep, dragging);
}

void TeachForestLayer::AddTouchStep()
{
    if (m_teachId != kTeachId)
        return;
    // left is the step just finished, and m_teachStep is already the next. With left at 3, the
    // bubble moves to step 4.
    const int left = m_teachStep++;
    if (left == 8) {
        // The customer paid for the taught soup: done.
        setBgInfoPost(false, FindStep(8)->rest, true, kArrowTurn, kArrowAt, kTeachId, 6, true);
        EndTeach(true);
        return;
    }
    if (left >= 3 && left <= 7)
        PlaceStep(m_teachStep, false);
}

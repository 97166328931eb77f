/*
 * Runs the tutorials of map 1 as one step counter that selects rows in the tables below.
 * IfTeachBool picks the tutorial for the level, shows its first bubble and hands the base layer
 * the first step and its delay. From there AddTouchStep advances the counter after a taught
 * action, while TouchClickTeach advances it at steps that wait for a plain click. ShowInfoBg moves
 * the current bubble as an item is lifted or put back, without changing the step. GateOfStep tells
 * which gate the current step opens.
 */
#include "kitchens/house/TeachHouseLayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr int kMap = 1;
constexpr int kArrowNone = 4;

struct LevelTeach { int level; int teachId; };
constexpr LevelTeach kLevelTeach[] = {{1, 1}, {2, 6}, {3, 2}, {5, 3}, {24, 4}};

// The gate each step opens; steps not listed open none.
struct StepGate { int step; int gate; };
// Looked up by step alone, without the tutorial id. This works because tutorials 1, 6 and 2 count
// from 1, 100 and 200; tutorials 3 and 4 also start at 1, which has no row in any step table.
constexpr StepGate kStepGates[] = {
    {2, 0}, {101, 0}, {200, 0}, {3, 1}, {103, 1}, {203, 1}, {4, 2}, {104, 2}, {204, 2},
    {5, 3}, {105, 3}, {206, 3}, {9, 4}, {10, 5}, {102, 6}, {205, 7},
};

// The first bubble of a tutorial and the wait before its first step.
struct TeachStart { int teachId; engine::Vec2 at; int arrow; int textId; int textStep; float delay; int firstStep; };
const TeachStart kStarts[] = {
    {1, {770, 245}, kArrowNone, 1, 0, 6.0f, 1},
    {2, {770, 245}, 1, 1, 1, 4.0f, 200},
    {3, {980, 295}, 3, 3, 0, 6.0f, 1},
    {4, {777, 275}, 3, 4, 0, 6.0f, 1},
    {6, {658, 202}, 1, 6, 0, 6.0f, 100},
};

// The bubble placed on reaching a step by a taught action.
struct StepBubble { int step; bool show; engine::Vec2 at; int arrow; int textId; int textStep; };
// Steps 2, 5, 6, 9, 101, 203 and 206 have no row because code places their bubbles: the click
// handler, PlaceRipeBubble or AddTouchStep itself.
const StepBubble kStepBubbles[] = {
    {3, true, {325, 444}, 1, 1, 2},
    {4, true, {325, 444}, kArrowNone, 1, 3},
    {7, false, {468, 531}, kArrowNone, 1, 6},
    {8, true, {530, 545}, kArrowNone, 1, 8},
    {10, true, {1060, 580}, 1, 1, 10},
    {11, true, {477, 237}, 1, 1, 11},
    {102, true, {255, 206}, 3, 6, 2},
    {103, true, {325, 444}, 1, 6, 3},
    {104, false, {325, 444}, kArrowNone, 6, 4},
    {105, true, {810, 318}, 1, 6, 5},
    {106, true, {703, 263}, kArrowNone, 6, 6},
    {201, true, {468, 531}, 6, 2, 0},
    {204, true, {325, 444}, kArrowNone, 1, 3},
    {205, true, {900, 245}, 1, 2, 1},
};

// The pointing arrows shown with a step's bubble; a negative scale mirrors them.
struct StepArrows { int step; engine::Vec2 at; float scale; };
const StepArrows kStepArrows[] = {
    {5, {630, 260}, -0.7f}, {10, {910, 400}, 0.9f}, {102, {480, 96}, -0.8f},
    {105, {630, 260}, -0.9f}, {205, {650, 120}, 0.7f}, {206, {630, 260}, -0.7f},
};
// Arrows shown at 5, 102 and 105 go one step later; those of step 10 are removed in ShowInfoBg.
constexpr int kArrowsRemovedAt[] = {6, 103, 106};

// Where the bubble goes while a taught item is lifted and when it is back.
struct LiftPlace { int step; engine::Vec2 lifted; engine::Vec2 back; int liftedArrow; int backArrow; int textId; int textStep; };
const LiftPlace kLiftPlaces[] = {
    {2, {770, 245}, {770, 245}, 1, 1, 1, 1},
    {6, {1053, 564}, {1053, 564}, 1, 1, 1, 7},
    {9, {799, 375}, {799, 375}, 3, 3, 1, 9},
    {102, {810, 318}, {255, 206}, 1, 3, 6, 2},
    {104, {810, 318}, {509, 450}, 1, 1, 6, 4},
    {105, {907, 478}, {810, 318}, 1, 1, 6, 5},
    {205, {820, 330}, {900, 245}, 1, 1, 2, 1},
};

} // namespace

// Returns null when init fails, after deleting the half-built layer.
TeachHouseLayer* TeachHouseLayer::create(SceneGame* scene)
{
    auto* layer = new TeachHouseLayer();
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachHouseLayer::init(SceneGame* scene)
{
    return InitTeach(scene, kMap);
}

int TeachHouseLayer::TeachIdOfLevel(int levelInMap)
{
    for (const LevelTeach& t : kLevelTeach)
        if (t.level == levelInMap)
            return t.teachId;
    return -1;
}

int TeachHouseLayer::GateOfStep(int step) const
{
    const StepGate* row = StepRow(kStepGates, step);
    return row ? row->gate : -1;
}

// Both ids are reset first, so a level without a pending tutorial leaves the layer idle. Level 2,
// for example, gives tutorial 6: bubble at (658, 202), then step 100 after 6 seconds.
void TeachHouseLayer::IfTeachBool(int levelInMap)
{
    m_teachId = -1;
    m_teachStep = -1;
    const int teachId = TeachIdOfLevel(levelInMap);
    if (teachId == -1 || !IsTeachPending(teachId))
        return;
    for (const TeachStart& start : kStarts) {
        if (start.teachId != teachId)
            continue;
        m_teachId = teachId;
        CreateShowInfoBg(1, 0);
        setBgInfoPost(true, start.at, start.arrow, start.textId, start.textStep);
        BeginFirstStepAfter(start.delay, start.firstStep);
    }
}

// English gets its own text scale and position. The scale outlives this bubble, so whatever
// follows must set it back: step 6 in tutorial 1, EndPepperTeach in tutorial 2.
void TeachHouseLayer::PlaceRipeBubble()
{
    if (IsEnglish()) {
        setBgTextScale(260, 26, true);
        setBgInfoPost(true, engine::Vec2(330, 338), 3, 1, 5, true);
    } else {
        setBgInfoPost(true, engine::Vec2(380, 338), 3, 1, 5);
    }
}

void TeachHouseLayer::EndPepperTeach()
{
    setBgTextScale(205, 24, false);
    EndTeach(true);
    if (SceneGame* scene = GetSceneGame()) {
        if (GameStatus* status = scene->GetGameStatus())
            status->BeginGameTime();
        scene->RunPushTimePeople(1);
    }
}

// Tutorial 2 shows how touches and clicks interleave: a touch takes 200 to 201, two clicks lead to
// 203, then touches count 204, 205 and 206, and the one reaching 207 ends it.
void TeachHouseLayer::AddTouchStep()
{
    // Before the first step and during the trash tutorial nothing is counted.
    if (m_teachId == -1 || m_teachStep == -1 || m_teachId == kTrashTeachId)
        return;
    const int step = ++m_teachStep;
    if (step == 207) {
        EndPepperTeach();
        return;
    }
    // These two steps must stay out of kStepBubbles, or the lookup below would replace this bubble
    // at once.
    if (step == 5 || step == 206)
        PlaceRipeBubble();
    if (step == 6) {
        setBgTextScale(205, 24, false);
        setBgInfoPost(true, engine::Vec2(468, 531), kArrowNone, 1, 6);
    } else if (const StepBubble* b = StepRow(kStepBubbles, step))
        setBgInfoPost(b->show, b->at, b->arrow, b->textId, b->textStep);
    if (const StepArrows* a = StepRow(kStepArrows, step))
        ShowArrows(a->at, a->scale);
    for (int removed : kArrowsRemovedAt)
        if (removed == step)
            RemoveArrows();
}

void TeachHouseLayer::TouchClickTeach()
{
    if (TouchClickTrashTeach())
        return;
    switch (m_teachId) {
    case 1:
        if (m_teachStep == 1) {
            // The step is set before ShowInfoBg, which reads it to find the row; the kLiftPlaces
            // row of step 2 serves as the new bubble.
            m_teachStep = 2;
            ShowInfoBg(true);
            setBgTextScale(205, 24, false);
        } else if (m_teachStep == 8) {
            m_teachStep = 9;
            ShowInfoBg(true);
        } else if (m_teachStep == 11) {
            // Done at once: the clock already runs and every gate opens now;
            // the bubble stays a moment with its arrow pulsing.
            EndTeach(true, true);
            PulseArrow();
            // The trash tutorial has a bubble of its own, so this one may go.
            runAction(engine::Sequence::create(engine::DelayTime::create(4.0f),
                                               engine::CallFunc::create([this] { HideInfoBg(); })));
        }
        break;
    case 3:
    case 4:
        if (m_teachStep == 1)
            EndTeach(true);
        break;
    case 6:
        if (m_teachStep == 100) {
            m_teachStep = 101;
            setBgInfoPost(true, engine::Vec2(770, 245), 1, 6, 1);
        }
        break;
    case 2:
        if (m_teachStep == 201) {
            // The first click only counts; the second one moves the bubble.
            m_teachStep = 202;
        } else if (m_teachStep == 202) {
            m_teachStep = 203;
            setBgInfoPost(true, engine::Vec2(325, 444), 1, 1, 2);
        }
        break;
    default:
        break;
    }
}

void TeachHouseLayer::ShowInfoBg(bool lifted)
{
    if (m_teachId == -1 || m_teachId == kTrashTeachId)
        return;
    const int step = m_teachStep;
    // Lifting or putting back at 106 ends tutorial 6, whatever the flag says.
    if (step == 106) {
        EndTeach(true);
        return;
    }
    // Handled apart from kLiftPlaces because the text changes too, 12 when lifted and 4 when back,
    // while a table row holds one text for both.
    if (step == 4 || step == 204) {
        if (lifted)
            setBgInfoPost(true, engine::Vec2(810, 318), 1, 1, 12);
        else
            setBgInfoPost(true, engine::Vec2(509, 450), 1, 1, 4);
        return;
    }
    if (step == 5 || step == 206) {
        if (IsEnglish())
            setBgInfoPost(true, lifted ? engine::Vec2(433, 508) : engine::Vec2(330, 338), 3, 1, 5, true);
        else
            setBgInfoPost(true, lifted ? engine::Vec2(460, 488) : engine::Vec2(380, 338), 3, 1, 5);
        return;
    }
    if (step == 10) {
        setBgInfoPost(false, engine::Vec2(769, 475), 1, 1, 9);
        RemoveArrows();
        return;
    }
    // At step 102, lifting puts the bubble at (810, 318) with arrow 1, and putting back restores
    // (255, 206) with arrow 3, just as the step began. A step without a row leaves the bubble
    // alone.
    if (const LiftPlace* p = StepRow(kLiftPlaces, step))
        setBgInfoPost(true, lifted ? p->lifted : p->back, lifted ? p->liftedArrow : p->backArrow, p->textId,
                      p->textStep);
}

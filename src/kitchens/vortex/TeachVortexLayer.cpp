/*
 * Steers the player through a level's tutorial by one step number that decides both which gate is
 * open and which bubble is shown. IfTeachBool picks the tutorial and its first step, and the
 * bubble follows after kShowDelay. From there m_teachStep moves on taps (TouchClickTeach), on
 * finished actions (AddTouchStep) and in ShowInfoBg, which passes the in-between steps 2, 4 and 7.
 * Steps 1 to 18 belong to the pot tutorial; the other two have a single step and end at the first
 * report.
 */
#include "kitchens/vortex/TeachVortexLayer.h"

#include <functional>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr int kArrowNone = 4;
constexpr int kSkillFirstStep = 100;
constexpr int kBreadFirstStep = 200;

struct LevelTeach { int level; int teachId; int firstStep; };
constexpr LevelTeach kLevelTeach[] = {
    {1, TeachVortexLayer::kPotTeach, 1}, {8, TeachVortexLayer::kSkillTeach, kSkillFirstStep},
    {14, TeachVortexLayer::kBreadTeach, kBreadFirstStep}};

// The gate each step lets through; steps not listed let none.
struct StepGate { int step; int gate; };
// Steps 13 and 17 have no row because the player just waits there: the grill and the pot report
// the ripe meat and the finished dish themselves. Steps 10 and 11 share a gate, one vegetable
// being taken in each.
constexpr StepGate kStepGates[] = {
    {6, 36}, {8, 37}, {9, 38}, {10, 39}, {11, 39}, {12, 40}, {14, 41}, {15, 42}, {16, 43}, {18, 44}, {200, 45},
};

// Tutorial 14's bubble of each step, and where it goes while the taught
// item is held (steps 10, 11, 15 and 18).
struct StepBubble { int step; engine::Vec2 at; int arrow; int textStep; bool heldPlace; engine::Vec2 heldAt; int heldArrow; };
// Steps 1, 2 and 4 have no row: IfTeachBool places the first bubble itself, and 2 and 4 are left
// again within the same tap. Rows 5 and 6 are equal, so going from 5 to 6 needs no new bubble.
const StepBubble kStepBubbles[] = {
    {3, {784, 333}, 0, 1, false, {}, 0},
    {5, {455, 350}, 1, 2, false, {}, 0},
    {6, {455, 350}, 1, 2, false, {}, 0},
    {7, {760, 364}, 0, 3, false, {}, 0},
    {8, {880, 219}, 2, 4, false, {}, 0},
    {9, {897, 453}, 2, 5, false, {}, 0},
    {10, {324, 239}, 1, 6, true, {880, 475}, 1},
    {11, {335, 378}, 1, 7, true, {880, 475}, 1},
    {12, {440, 232}, 3, 8, false, {}, 0},
    {13, {665, 438}, kArrowNone, 9, false, {}, 0},
    {14, {665, 438}, 3, 10, false, {}, 0},
    {15, {907, 479}, 3, 11, true, {365, 475}, 3},
    {16, {947, 313}, 1, 12, false, {}, 0},
    {17, {875, 435}, kArrowNone, 13, false, {}, 0},
    {18, {875, 435}, 1, 14, true, {872, 360}, 0},
};

// The text's look per language on map 5's bubble.
const TeachLayer::TextStyle kTextStyles[DataGame::kLanguageCount] = {
    {30, 0, 28, {121, 93}, 205}, {24, 0, 28, {121, 87}, 205}, {24, 0, 28, {121, 87}, 205},
    {20, 2, 26, {121, 82}, 205}, {20, 2, 26, {121, 82}, 205}, {26, 0, 26, {121, 93}, 215},
};

// Draws a node and everything on it at one global z: a global z is not inherited.
void SetGlobalZ(engine::Node* node, float z)
{
    node->setGlobalZOrder(z);
    // Reaches the children present at the time of the call; a node added later keeps its own
    // global z.
    for (engine::Node* child : node->getChildren())
        SetGlobalZ(child, z);
}

} // namespace

TeachVortexLayer* TeachVortexLayer::create(SceneGame* scene)
{
    auto* layer = new TeachVortexLayer();
    if (!layer->init(scene)) {
        // Not yet in the autorelease pool at this point, so a failed layer has to be deleted by
        // hand.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachVortexLayer::init(SceneGame* scene)
{
    m_bubbleAnchor = engine::Vec2(0.5f, 0.5f);
    return InitTeach(scene, kMap);
}

int TeachVortexLayer::TeachIdOfLevel(int levelInMap)
{
    for (const LevelTeach& t : kLevelTeach)
        if (t.level == levelInMap)
            return t.teachId;
    return -1;
}

bool TeachVortexLayer::MayStart(int teachId) const
{
    switch (teachId) {
    case kPotTeach:
        // The pot, the grill with a place, beef with a vessel place, greens and tomato.
        return MayStartTeach(teachId, {{0, 0}, {1, 1}, {2, 1}, {7, 0}, {8, 0}, {10, 0}});
    case kSkillTeach:
        return MayStartTeach(teachId, {{5, 0}});
    // Goods 4 is the bread oven; the 1 asks for a place as well, as for the grill above.
    case kBreadTeach:
        return MayStartTeach(teachId, {{4, 1}});
    default:
        return false;
    }
}

int TeachVortexLayer::GateOfStep(int step) const
{
    const StepGate* row = StepRow(kStepGates, step);
    return row ? row->gate : -1;
}

const TeachLayer::ArrowPlace* TeachVortexLayer::ArrowPlaceOf(int arrowDir) const
{
    return UprightArrowPlaceOf(arrowDir);
}

void TeachVortexLayer::PlaceElfin(engine::Node* elfin, int arrowDir) const
{
    PlaceElfinFacingText(elfin, arrowDir);
}

const TeachLayer::TextStyle& TeachVortexLayer::BubbleTextStyle(int languageId) const
{
    // An unknown language takes the first row instead of indexing outside the table.
    if (languageId < 0 || languageId >= kLanguageCount)
        return kTextStyles[0];
    return kTextStyles[languageId];
}

void TeachVortexLayer::IfTeachBool(int levelInMap)
{
    // Cleared before the checks, so a level without a tutorial, or with one that may not start,
    // keeps no step of an earlier one.
    m_teachId = -1;
    m_teachStep = -1;
    m_showing = false;
    const int teachId = TeachIdOfLevel(levelInMap);
    if (teachId == -1 || !MayStart(teachId))
        return;
    for (const LevelTeach& t : kLevelTeach)
        if (t.teachId == teachId)
            m_teachStep = t.firstStep;
    // The gates hold from now; the bubble comes with the customers.
    m_teachId = teachId;
    // The tutorial can end or change during the delay, so the callback compares the id it captured
    // with the current one and does nothing if they differ. Until it has run, m_showing is false
    // and TouchClickTeach ignores taps.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay), engine::CallFunc::create([this, teachId] {
        if (m_teachId != teachId)
            return;
        CreateShowInfoBg(kPotTeach, 0);
        if (teachId == kPotTeach)
            setBgInfoPost(true, engine::Vec2(640, 450), kArrowNone, kPotTeach, 0);
        else if (teachId == kSkillTeach)
            setBgInfoPost(true, engine::Vec2(595, 347), 1, kSkillTeach, 0);
        else
            setBgInfoPost(true, engine::Vec2(811, 240), 3, kBreadTeach, 0);
        m_showing = true;
    })));
}

void TeachVortexLayer::PlaceStepBubble(int step, bool held)
{
    const StepBubble* b = StepRow(kStepBubbles, step);
    if (!b)
        return;
    // Step 10 with the item held goes to (880, 475) with arrow 1, without it to (324, 239). Step
    // 12 has no held place and stays at (440, 232) either way.
    if (held && b->heldPlace)
        setBgInfoPost(true, b->heldAt, b->heldArrow, kPotTeach, b->textStep);
    else
        setBgInfoPost(true, b->at, b->arrow, kPotTeach, b->textStep);
}

void TeachVortexLayer::SetInfoBgZoder(int z)
{
    if (engine::Node* bubble = GetInfoBg())
        SetGlobalZ(bubble, float(z));
}

void TeachVortexLayer::EndPotTeach()
{
    EndTeach(true);
    if (SceneGame* scene = GetSceneGame()) {
        if (GameStatus* status = scene->GetGameStatus())
            status->BeginGameTime();
        scene->RunPushTimePeople(1);
    }
}

void TeachVortexLayer::AddTouchStep()
{
    if (m_teachId == -1)
        return;
    if (m_teachId == kSkillTeach || m_teachId == kBreadTeach) {
        // Any report ends them, whatever it was.
        EndTeach(true);
        return;
    }
    const int left = m_teachStep;
    // The last step has no successor: the report that the dish was dealt with ends the tutorial
    // and lets the clock and the customers start.
    if (left == 18) {
        EndPotTeach();
        return;
    }
    // The step moves first, so the bubble placed below is that of the new step. Leaving 6 gives 7
    // and its text 3; leaving 9 gives 10 and its text 6.
    ++m_teachStep;
    // The book window lies over the kitchen: the bubble of its steps goes above it.
    if (left == 6)
        SetInfoBgZoder(1);
    if (left == 9)
        SetInfoBgZoder(0);
    PlaceStepBubble(m_teachStep, false);
}

void TeachVortexLayer::TouchClickTeach()
{
    if (m_teachId != kPotTeach || !m_showing)
        return;
    // One tap crosses two steps: 1 becomes 2 here, then ShowInfoBg makes it 3 and places its
    // bubble. In the same way 3 ends up at 5.
    if (m_teachStep == 1 || m_teachStep == 3) {
        ++m_teachStep;
        ShowInfoBg(false);
    } else if (m_teachStep == 5) {
        m_teachStep = 6;
    }
}

void TeachVortexLayer::ShowInfoBg(bool dragging)
{
    if (m_teachId != kPotTeach)
        return;
    switch (m_teachStep) {
    case 2:
    case 4:
    case 7:
        // A pass-through step: it moves on at once and shows the bubble of the step after it, so 7
        // shows that of 8.
        ++m_teachStep;
        PlaceStepBubble(m_teachStep, false);
        break;
    case 10:
    case 11:
    case 15:
    case 18:
        // The step stays as it is; the bubble just switches between the place for picking up and
        // the place for dropping as the drag starts or ends.
        PlaceStepBubble(m_teachStep, dragging);
        break;
    default:
        break;
    }
}

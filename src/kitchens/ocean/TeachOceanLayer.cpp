/*
 * Runs the ocean's tutorials as a step counter read through small tables: IfTeachBool picks the
 * tutorial and starts the counter, TeachShowStep decides whether a station may work, and
 * AddTouchStep moves on when a taught action is done. Steps 1 to 12 belong to the dish and 100 to
 * the flame, while the rod change is ruled by m_oneBubble instead. ShowInfoBg moves the bubble
 * within a step. A tutorial id of -1 makes the step methods do nothing.
 */
#include "kitchens/ocean/TeachOceanLayer.h"

#include "common/GameControl.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

constexpr int kMap = 3;
constexpr float kFirstStepDelay = 3.5f;
// Set apart from the dish's 1 to 12, so that both tutorials can share the step tables without
// their rows meeting.
constexpr int kFirstFlameStep = 100;

struct LevelTeach { int level; int teachId; };
constexpr LevelTeach kLevelTeach[] = {{1, 8}, {4, 19}, {8, 9}};

// The gate each step opens; steps not listed open none.
struct StepGate { int step; int gate; };
constexpr StepGate kStepGates[] = {
    {3, 13}, {4, 14}, {6, 14}, {7, 15}, {8, 16}, {10, 17}, {11, 18}, {100, 18}, {12, 19},
};

// A bubble: where it stands, its arrow, its text.
struct Bubble { engine::Vec2 at; int arrow; int textId; int textStep; };

// Where the bubble goes while a taught item is held and once it is back.
struct LiftPlace { int step; Bubble dragging; Bubble back; };
// Both bubbles of a row carry the same text; the place differs, and in some rows the arrow. Each
// back bubble equals the one shown on reaching that step, so a returning item restores it.
const LiftPlace kLiftPlaces[] = {
    {7, {{757, 434}, 1, 8, 5}, {{544, 459}, 1, 8, 5}},
    {8, {{312, 425}, 3, 8, 6}, {{240, 337}, 3, 8, 6}},
    {10, {{1030, 312}, 1, 8, 8}, {{312, 425}, 3, 8, 8}},
    {11, {{600, 337}, 3, 8, 9}, {{384, 249}, 3, 8, 9}},
    {100, {{942, 260}, 3, 19, 0}, {{736, 254}, 1, 19, 0}},
};

// The bubble shown when a taught action moves on from a step.
struct StepBubble { int step; Bubble next; };
// Keyed by the step being left, not the one reached: row 3 is shown as step 4 begins.
const StepBubble kStepBubbles[] = {
    {3, {{428, 388}, 0, 8, 2}},  {4, {{428, 388}, 5, 8, 3}},  {5, {{428, 388}, 0, 8, 4}},
    {6, {{544, 459}, 1, 8, 5}},  {7, {{240, 337}, 3, 8, 6}},  {8, {{312, 425}, 4, 8, 7}},
    {9, {{312, 425}, 3, 8, 8}},  {10, {{384, 249}, 3, 8, 9}}, {11, {{561, 311}, 2, 8, 10}},
};
const Bubble kDishEnd = {{561, 311}, 2, 8, 10};
const Bubble kFlameBubble = {{736, 254}, 1, 19, 0};
const Bubble kOpeningPlaced = {{1001, 236}, 1, 8, 1};
const engine::Vec2 kOneBubbleAt(299, 399);
const Bubble kRodChangeEnd = {{529, 470}, 4, 8, 5};

// The English text is a little smaller on the dish tutorial's bubbles.
constexpr float kEnglishStepsFontSize = 28;

} // namespace

TeachOceanLayer* TeachOceanLayer::create(SceneGame* scene)
{
    auto* layer = new TeachOceanLayer();
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachOceanLayer::init(SceneGame* scene)
{
    m_oneBubble = false;
    return InitTeach(scene, kMap);
}

int TeachOceanLayer::TeachIdOfLevel(int levelInMap)
{
    for (const LevelTeach& t : kLevelTeach)
        if (t.level == levelInMap)
            return t.teachId;
    return -1;
}

// Steps without a row, such as 5 and 9, give -1; steps 4 and 6 both give the rod's gate 14.
int TeachOceanLayer::GateOfStep(int step) const
{
    const StepGate* row = StepRow(kStepGates, step);
    return row ? row->gate : -1;
}

void TeachOceanLayer::IfTeachBool(int levelInMap)
{
    // Cleared first, so a level that starts no tutorial leaves -1 behind and the step methods stay
    // idle.
    m_teachId = -1;
    m_teachStep = -1;
    m_oneBubble = false;
    const int teachId = TeachIdOfLevel(levelInMap);
    bool start = false;
    // Each tutorial starts only with the stations its steps work: the dish
    // needs the plates, the fish rod with a trough, the board and a flame;
    // the flame tutorial a flame; the rod change both rods.
    switch (teachId) {
    case kTeachDish: start = MayStartTeach(teachId, {{7, 1}, {0, 0}, {2, 1}, {4, 1}, {5, 1}}); break;
    case kTeachFlame: start = MayStartTeach(teachId, {{5, 1}}); break;
    case kTeachRodChange: start = MayStartTeach(teachId, {{0, 0}, {1, 0}}); break;
    default: break;
    }
    if (!start)
        return;
    m_teachId = teachId;
    // Must be set before CreateOceanInfoBg, which reads it to choose text, place and arrow.
    m_oneBubble = teachId == kTeachRodChange;
    CreateOceanInfoBg();
    // The bubble was just created with the dish's text, so the flame tutorial replaces it at once.
    if (teachId == kTeachFlame)
        setBgInfoPost(true, kFlameBubble.at, kFlameBubble.arrow, kFlameBubble.textId, kFlameBubble.textStep);
    BeginFirstStepAfter(kFirstStepDelay, teachId == kTeachFlame ? kFirstFlameStep : 1);
}

void TeachOceanLayer::CreateOceanInfoBg()
{
    CreateShowInfoBg(m_oneBubble ? kTeachRodChange : kTeachDish, 0);
    engine::Sprite* bubble = GetInfoBg();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    bubble->setLocalZOrder(2);
    bubble->setPosition(m_oneBubble ? kOneBubbleAt : engine::Vec2(visible.width / 2, visible.height / 2));
    if (GameControl::CurrentLanguageId() == 0 && !m_oneBubble)
        GetTextLabel()->setFontSize(kEnglishStepsFontSize);
    if (m_oneBubble) {
        GetArrow()->setVisible(true);
        GetArrow()->setRotation(45);
        GetArrow()->setPosition(engine::Vec2(-12, -15));
    }
    PlaceElfin(1);
}

void TeachOceanLayer::PlaceElfin(int arrowDir)
{
    engine::Node* elfin = GetElfin();
    if (!elfin)
        return;
    // Arrow 1 puts the figure at x 255 unmirrored; arrow 3 puts it at x -15 with a negative x
    // scale, which flips it.
    const bool right = arrowDir == 0 || arrowDir == 1 || arrowDir == 5;
    elfin->setScaleX(right ? 0.8f : -0.8f);
    elfin->setPosition(right ? engine::Vec2(255, 80) : engine::Vec2(-15, 80));
}

void TeachOceanLayer::setBgInfoPost(bool show, const engine::Vec2& point, int arrowDir, int textId, int textStep)
{
    TeachLayer::setBgInfoPost(show, point, arrowDir, textId, textStep);
    PlaceElfin(arrowDir);
}

bool TeachOceanLayer::TeachShowStep(int gate)
{
    // The rod-change bubble holds every station; only the button works.
    if (m_oneBubble)
        return false;
    return TeachLayer::TeachShowStep(gate);
}

void TeachOceanLayer::TouchClickTeach()
{
    // Step 2 lasts only for this call: ShowInfoBg sees it and moves on to 3 at once.
    if (m_teachId == kTeachDish && !m_oneBubble && m_teachStep == 1) {
        m_teachStep = 2;
        ShowInfoBg(false);
    }
}

void TeachOceanLayer::ShowInfoBg(bool dragging)
{
    if (m_teachId == -1 || m_oneBubble)
        return;
    if (m_teachStep == 2) {
        m_teachStep = 3;
        setBgInfoPost(true, kOpeningPlaced.at, kOpeningPlaced.arrow, kOpeningPlaced.textId, kOpeningPlaced.textStep);
        return;
    }
    const LiftPlace* place = StepRow(kLiftPlaces, m_teachStep);
    if (!place)
        return;
    // At step 7 a held item sends the bubble to (757, 434), and its return brings the bubble back
    // to (544, 459).
    const Bubble& b = dragging ? place->dragging : place->back;
    setBgInfoPost(true, b.at, b.arrow, b.textId, b.textStep);
}

void TeachOceanLayer::AddTouchStep()
{
    if (m_teachId == -1 || m_oneBubble)
        return;
    // The old step is kept because both the end checks and the bubble table go by the step just
    // finished. Finishing 3 makes the counter 4 and shows the bubble of row 3.
    const int old = m_teachStep;
    ++m_teachStep;
    if (old == 12 && m_teachId == kTeachDish) {
        setBgInfoPost(false, kDishEnd.at, kDishEnd.arrow, kDishEnd.textId, kDishEnd.textStep);
        EndTeach(true);
        return;
    }
    if (old == kFirstFlameStep && m_teachId == kTeachFlame) {
        setBgInfoPost(false, kFlameBubble.at, kFlameBubble.arrow, kFlameBubble.textId, kFlameBubble.textStep);
        EndTeach(true);
        return;
    }
    if (const StepBubble* row = StepRow(kStepBubbles, old))
        setBgInfoPost(true, row->next.at, row->next.arrow, row->next.textId, row->next.textStep);
}

void TeachOceanLayer::TabYuganTeachEnd()
{
    // Outside the rod-change tutorial the button press changes nothing here. Clearing the flag
    // below hands TeachShowStep back to the shared gate check.
    if (!m_oneBubble)
        return;
    m_oneBubble = false;
    setBgInfoPost(false, kRodChangeEnd.at, kRodChangeEnd.arrow, kRodChangeEnd.textId, kRodChangeEnd.textStep);
    EndTeach(true);
}

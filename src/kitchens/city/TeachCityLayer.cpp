/*
 * Runs the tutorials of map 6 as a step machine driven by tables. IfTeachBool picks the tutorial
 * of the level and sets its first step. After that three kinds of event move m_teachStep:
 * ShowInfoBg for station progress and lifted items, AddTouchStep for items used up, and
 * TouchClickTeach for taps on text. Each looks up the current step in its own table and shows the
 * bubble found there, or ends the tutorial, while GateOfStep tells which element the step lets
 * react.
 */
#include "kitchens/city/TeachCityLayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr int kArrowNone = 4;
// Differs from -1, which m_teachStep holds while no tutorial runs.
constexpr int kEnd = -2;

struct LevelTeach { int level; int teachId; int firstStep; engine::Vec2 at; int arrow; };
// Each tutorial counts from its own hundred, because the tables below are searched by step alone.
// A step number must not be used by two tutorials.
const LevelTeach kLevelTeach[] = {
    {1, TeachCityLayer::kPlateTeach, 1, {640, 400}, kArrowNone},
    {2, TeachCityLayer::kIceTeach, 100, {640, 400}, 5},
    {3, TeachCityLayer::kCondimentTeach, 200, {758, 231}, 3},
    {5, TeachCityLayer::kRoasterTeach, 300, {640, 400}, 5},
    {10, TeachCityLayer::kChocolateTeach, 400, {840, 225}, 1},
    {18, TeachCityLayer::kThunderTeach, 500, {640, 400}, 5},
};

// The gate each step lets through; steps not listed let none.
struct StepGate { int step; int gate; };
// Steps 11 and 12 share gate 49, so two material taps in a row get through, one for each step.
constexpr StepGate kStepGates[] = {
    {5, 46}, {302, 46}, {400, 46}, {6, 47}, {7, 48}, {11, 49}, {12, 49}, {102, 49}, {103, 49},
    {502, 49}, {503, 49}, {14, 50}, {15, 51}, {16, 52}, {303, 53}, {305, 54}, {401, 55},
};

// What the stations' progress does at a step: the next step (kEnd ends the
// tutorial, the step itself keeps it and only moves the bubble for a held
// item) and the bubble it shows, held elsewhere while the item is dragged.
struct Progress
{
    int step;
    int next;
    // Where next differs from step, this place and the text belong to the step being entered.
    engine::Vec2 at;
    int arrow;
    int textId;
    int textStep;
    // Read just in rows whose next equals step. The empty places in the other rows are not shown.
    engine::Vec2 heldAt;
    int heldArrow;
};
// At step 14 lifting the dough puts the bubble at (370, 360) and putting it back returns it to
// (844, 450). The step itself stays 14 until AddTouchStep makes it 15. Steps without a row, such
// as 8 and 9, wait for a tap.
const Progress kProgress[] = {
    {2, 3, {640, 400}, 5, 20, 1, {}, 0},
    {4, 5, {840, 225}, 1, 20, 2, {}, 0},
    {5, 6, {847, 322}, 3, 20, 3, {}, 0},
    {6, 7, {844, 450}, 3, 20, 4, {}, 0},
    {7, 8, {640, 400}, 5, 20, 5, {}, 0},
    {10, 11, {309, 260}, 1, 20, 6, {}, 0},
    {11, 12, {311, 354}, 1, 20, 7, {}, 0},
    {12, 13, {518, 370}, 5, 20, 8, {}, 0},
    {13, 14, {844, 450}, 3, 20, 9, {}, 0},
    {14, 14, {844, 450}, 3, 20, 9, {370, 360}, 3},
    {15, 15, {610, 410}, 1, 20, 10, {775, 360}, 1},
    {16, 16, {775, 360}, 1, 20, 11, {880, 316}, 0},
    {101, 102, {311, 354}, 1, 21, 1, {}, 0},
    {102, 103, {328, 456}, 1, 21, 2, {}, 0},
    {103, 104, {518, 370}, 5, 21, 3, {}, 0},
    {104, kEnd, {}, 0, 0, 0, {}, 0},
    {301, 302, {840, 225}, 1, 23, 1, {}, 0},
    {302, 303, {588, 219}, 3, 23, 2, {}, 0},
    {303, 304, {680, 324}, kArrowNone, 23, 3, {}, 0},
    {304, 305, {680, 324}, 3, 23, 4, {}, 0},
    {305, 305, {680, 324}, 3, 23, 4, {370, 360}, 3},
    {400, 401, {978, 345}, 2, 24, 1, {}, 0},
    {401, 401, {978, 345}, 2, 24, 1, {370, 360}, 3},
    {501, 502, {309, 260}, 1, 25, 1, {}, 0},
    {502, 503, {328, 456}, 1, 25, 2, {}, 0},
    {503, 504, {518, 370}, 5, 25, 3, {}, 0},
    {504, kEnd, {}, 0, 0, 0, {}, 0},
};

// What an item used up does at a step: the bubble of the step after it, or
// the tutorial's end.
struct Used { int step; bool ends; engine::Vec2 at; int arrow; int textId; int textStep; };
// Rows 14 and 15 repeat the place and text of kProgress rows 15 and 16, so that a new step looks
// the same as after an item is put back. Change both tables together.
const Used kUsed[] = {
    {14, false, {610, 410}, 1, 20, 10},
    {15, false, {775, 360}, 1, 20, 11},
    {16, true, {}, 0, 0, 0},
    {305, false, {640, 400}, 5, 23, 5},
    {401, true, {}, 0, 0, 0},
};

// Text steps a tap moves on, then the bubble of the next step shows.
struct Tap { int step; int next; bool progress; };
// With progress true one tap moves two steps: from 3 to 4 here, then ShowInfoBg goes on to 5 and
// shows its bubble. Step 8 just becomes 9 with the bubble unchanged, and the next tap leads to 11.
constexpr Tap kTaps[] = {
    {1, 2, true}, {3, 4, true}, {9, 10, true}, {100, 101, true}, {300, 301, true}, {500, 501, true},
    {8, 9, false},
};
constexpr int kCondimentBubble = 200;
// Reached when the roast is used up at step 305; kUsed shows the last text and this tap closes it.
constexpr int kRoasterLastTap = 306;

// The text's look per language on map 6's bubble.
const TeachLayer::TextStyle kTextStyles[DataGame::kLanguageCount] = {
    {30, 0, 26, {121, 93}, 205}, {24, 0, 28, {121, 87}, 205}, {24, 0, 28, {121, 87}, 205},
    {20, 2, 26, {121, 82}, 205}, {20, 2, 26, {121, 82}, 205}, {26, 0, 24, {121, 90}, 215},
};

} // namespace

TeachCityLayer* TeachCityLayer::create(SceneGame* scene)
{
    auto* layer = new TeachCityLayer();
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachCityLayer::init(SceneGame* scene)
{
    m_bubbleAnchor = engine::Vec2(0.5f, 0.5f);
    return InitTeach(scene, kMap);
}

int TeachCityLayer::TeachIdOfLevel(int levelInMap)
{
    for (const LevelTeach& t : kLevelTeach)
        if (t.level == levelInMap)
            return t.teachId;
    return -1;
}

bool TeachCityLayer::MayStart(int teachId) const
{
    switch (teachId) {
    case kPlateTeach:
        // A plate, the flour with a place, the magic table with its two fire
        // materials and a place for a fire charge.
        return MayStartTeach(teachId, {{0, 1}, {2, 0}, {3, 1}, {4, 1}, {9, 0}, {10, 0}, {15, 0}});
    case kIceTeach:
        return MayStartTeach(teachId, {{2, 0}, {5, 1}, {8, 0}, {9, 0}});
    case kCondimentTeach:
        return MayStartTeach(teachId, {{12, 0}});
    case kRoasterTeach:
        return MayStartTeach(teachId, {{0, 1}, {1, 1}, {11, 0}});
    case kChocolateTeach:
        return MayStartTeach(teachId, {{0, 1}, {7, 1}, {16, 0}});
    case kThunderTeach:
        return MayStartTeach(teachId, {{2, 0}, {6, 1}, {8, 0}, {10, 0}});
    default:
        return false;
    }
}

bool TeachCityLayer::ChargeMayReachCustomers() const
{
    // Step 15 lets the charge be lifted for the plate, and step 16 already turns to the plate. A
    // charge spent on a customer in between would leave the plate without its magic.
    return !(m_teachId == kPlateTeach && m_teachStep == 15);
}

int TeachCityLayer::GateOfStep(int step) const
{
    const StepGate* row = StepRow(kStepGates, step);
    return row ? row->gate : -1;
}

const TeachLayer::ArrowPlace* TeachCityLayer::ArrowPlaceOf(int arrowDir) const
{
    return UprightArrowPlaceOf(arrowDir);
}

void TeachCityLayer::PlaceElfin(engine::Node* elfin, int arrowDir) const
{
    PlaceElfinFacingText(elfin, arrowDir);
}

const TeachLayer::TextStyle& TeachCityLayer::BubbleTextStyle(int languageId) const
{
    // An unknown language gets the first style instead of a read outside the table.
    if (languageId < 0 || languageId >= kLanguageCount)
        return kTextStyles[0];
    return kTextStyles[languageId];
}

void TeachCityLayer::IfTeachBool(int levelInMap)
{
    // Cleared first, so a level without a tutorial, or one that may not start, leaves -1 and the
    // handlers below return at once.
    m_teachId = -1;
    m_teachStep = -1;
    m_listening = false;
    const int teachId = TeachIdOfLevel(levelInMap);
    if (teachId == -1 || !MayStart(teachId))
        return;
    const LevelTeach* start = nullptr;
    for (const LevelTeach& t : kLevelTeach)
        if (t.teachId == teachId)
            start = &t;
    // The gates hold from now; the bubble comes with the customers.
    m_teachId = teachId;
    // The pointer is set by now: teachId came from this same table, so the loop has found its row.
    m_teachStep = start->firstStep;
    const engine::Vec2 at = start->at;
    const int arrow = start->arrow;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay), engine::CallFunc::create([this, teachId, at, arrow] {
        // The tutorial may have ended or changed during the delay, and then its bubble must not
        // appear.
        if (m_teachId != teachId)
            return;
        CreateShowInfoBg(kPlateTeach, 0);
        setBgInfoPost(true, at, arrow, teachId, 0);
        if (teachId != kCondimentTeach)
            m_listening = true;
    })));
    // A counted tap at step 200 ends the condiment tutorial outright, so its listening starts on a
    // separate delay. The others listen as soon as their bubble is up, which keeps earlier taps
    // from skipping text.
    if (teachId == kCondimentTeach) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kLateListen), engine::CallFunc::create([this, teachId] {
            if (m_teachId == teachId)
                m_listening = true;
        })));
    }
}

void TeachCityLayer::PlaceStep(int step, bool dragging)
{
    const Progress* row = StepRow(kProgress, step);
    if (!row)
        return;
    // Both branches show the same text; just the place and the arrow follow the item.
    if (dragging && row->next == row->step)
        setBgInfoPost(true, row->heldAt, row->heldArrow, row->textId, row->textStep);
    else
        setBgInfoPost(true, row->at, row->arrow, row->textId, row->textStep);
}

// Closes the tutorial, then sets the level going: patience, game time and the arrival of
// customers. Without a scene just the tutorial is closed.
void TeachCityLayer::EndScripted()
{
    EndTeach(true);
    SceneGame* scene = GetSceneGame();
    if (!scene)
        return;
    // The first customer sat with its patience held: it runs from now.
    scene->TeachRecoverMood();
    if (GameStatus* status = scene->GetGameStatus())
        status->BeginGameTime();
    scene->RunPushTimePeople(1);
}

void TeachCityLayer::ShowInfoBg(bool dragging)
{
    if (m_teachId == -1)
        return;
    const Progress* row = StepRow(kProgress, m_teachStep);
    if (!row)
        return;
    // Must be tested before the step is stored, or m_teachStep would become -2.
    if (row->next == kEnd) {
        EndScripted();
        return;
    }
    if (row->next == row->step) {
        PlaceStep(row->step, dragging);
        return;
    }
    m_teachStep = row->next;
    setBgInfoPost(true, row->at, row->arrow, row->textId, row->textStep);
}

void TeachCityLayer::AddTouchStep()
{
    if (m_teachId == -1)
        return;
    // Looked up before the step goes up, since kUsed is keyed by the step in which the item was
    // used. A step without a row still moves on by one, with the bubble left as it is.
    const Used* row = StepRow(kUsed, m_teachStep);
    ++m_teachStep;
    if (!row)
        return;
    if (row->ends)
        EndScripted();
    else
        setBgInfoPost(true, row->at, row->arrow, row->textId, row->textStep);
}

void TeachCityLayer::TouchClickTeach()
{
    // The chocolate tutorial has no text to tap through: it moves on when a plate is made and ends
    // when the chocolate is used.
    if (m_teachId == -1 || m_teachId == kChocolateTeach || !m_listening)
        return;
    // This closes the tutorial without the restart of patience, time and customers that
    // EndScripted does.
    if (m_teachStep == kCondimentBubble) {
        EndTeach(true);
        return;
    }
    if (m_teachStep == kRoasterLastTap) {
        EndScripted();
        return;
    }
    const Tap* tap = StepRow(kTaps, m_teachStep);
    if (!tap)
        return;
    m_teachStep = tap->next;
    if (tap->progress)
        ShowInfoBg(false);
}

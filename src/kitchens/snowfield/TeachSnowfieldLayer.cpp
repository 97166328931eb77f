/*
 * Drives both snowfield tutorials from one table of steps. IfTeachBool chooses the tutorial for
 * the level and sets its first step, and the bubble follows after a delay. From then on the step
 * number is the state: AddTouchStep moves it forward and ends the tutorial after the last step,
 * taps move it on a few steps that only show text, and ShowInfoBg moves the bubble while an item
 * is held. PlaceStep turns the current number into a position, arrow, text and figure side, and
 * GateOfStep reads the gate from the same table.
 */
#include "kitchens/snowfield/TeachSnowfieldLayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr int kMap = 4;
// Arrow directions of the bubble: A at -45 degrees on the right corner,
// B at 45 and C at 135 on the left edge, or none.
constexpr int kArrowA = 3;
constexpr int kArrowB = 1;
constexpr int kArrowC = 0;
constexpr int kArrowNone = 4;
constexpr bool kRight = true;
constexpr bool kLeft = false;

// A placement of the bubble; centred ones ignore at.
struct Place { bool centred; engine::Vec2 at; int arrow; bool figureRight; };
// Its position is left empty because PlaceStep works it out from the size of the bubble.
constexpr Place kCentre{true, {}, kArrowNone, kRight};
constexpr Place P(float x, float y, int arrow, bool figureRight) { return Place{false, {x, y}, arrow, figureRight}; }

// A step: its bubble and text, the gate it opens, and where the bubble goes
// while the taught item is held (none: it stays).
struct Step
{
    int step;
    bool show;
    Place place;
    int textId;
    int textStep;
    int gate;
    bool hasDrag;
    Place drag;
};
// A step whose bubble stays where it is during a drag.
constexpr Step S(int step, Place place, int textId, int textStep, int gate)
{
    return Step{step, true, place, textId, textStep, gate, false, {}};
}
// A step with a second placement, usually pointing to where the held item should go.
constexpr Step D(int step, Place place, int textId, int textStep, int gate, Place drag)
{
    return Step{step, true, place, textId, textStep, gate, true, drag};
}

// Rows are found by step number, not by position. Numbers 2 and 4 have no row on purpose of the
// flow: ShowInfoBg passes through them to 3 and 5. The text number is separate from the step, so
// step 5 shows text 2, and steps 14 and 15 share text 11. Step 19 keeps its bubble hidden.
const Step kSteps[] = {
    S(1, kCentre, 12, 0, -1),
    S(3, kCentre, 12, 1, -1),
    S(5, P(193, 200, kArrowA, kLeft), 12, 2, 21),
    D(6, P(433, 458, kArrowB, kRight), 12, 3, 22, P(502, 348, kArrowA, kLeft)),
    D(7, P(413, 393, kArrowB, kRight), 12, 4, 22, P(502, 348, kArrowA, kLeft)),
    D(8, P(502, 348, kArrowA, kLeft), 12, 5, 23, P(898, 408, kArrowA, kLeft)),
    D(9, P(898, 509, kArrowA, kLeft), 12, 6, 24, P(898, 408, kArrowA, kLeft)),
    S(10, P(898, 408, kArrowNone, kLeft), 12, 7, -1),
    D(11, P(898, 408, kArrowA, kLeft), 12, 8, 25, P(502, 348, kArrowA, kLeft)),
    S(12, P(502, 348, kArrowA, kLeft), 12, 9, 26),
    S(13, P(196, 350, kArrowA, kLeft), 12, 10, 27),
    D(14, P(441, 480, kArrowA, kLeft), 12, 11, 28, P(196, 350, kArrowA, kLeft)),
    D(15, P(441, 480, kArrowA, kLeft), 12, 11, 28, P(196, 350, kArrowA, kLeft)),
    D(16, P(196, 350, kArrowA, kLeft), 12, 12, 29, P(1050, 613, kArrowB, kRight)),
    S(17, P(1050, 590, kArrowB, kRight), 12, 13, -1),
    S(18, P(287, 422, kArrowC, kRight), 12, 14, 30),
    Step{19, false, kCentre, 12, 15, -1, false, {}},
    S(20, P(363, 430, kArrowC, kRight), 12, 16, 31),
    S(21, P(403, 350, kArrowC, kRight), 12, 17, 32),
    S(100, kCentre, 13, 0, -1),
    S(101, P(486, 222, kArrowA, kLeft), 13, 1, 33),
    S(102, P(603, 226, kArrowA, kLeft), 13, 2, 34),
    S(103, P(680, 226, kArrowA, kLeft), 13, 3, 34),
};
// These must match the last row of each tutorial, because AddTouchStep ends the tutorial on them.
constexpr int kLastPieStep = 21;
constexpr int kLastPotionStep = 103;

// Null for a number without a row, such as 2, 4 or the idle -1; callers must test for it.
const Step* FindStep(int step)
{
    for (const Step& s : kSteps)
        if (s.step == step)
            return &s;
    return nullptr;
}

// The level a tutorial runs on and its first step.
struct TeachStart { int teachId; int level; int firstStep; };
constexpr TeachStart kStarts[] = {{12, 1, 1}, {13, 4, 100}};

const TeachStart* StartOfLevel(int level)
{
    for (const TeachStart& t : kStarts)
        if (t.level == level)
            return &t;
    return nullptr;
}

} // namespace

TeachSnowfieldLayer* TeachSnowfieldLayer::create(SceneGame* scene)
{
    auto* layer = new TeachSnowfieldLayer();
    if (!layer->init(scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TeachSnowfieldLayer::init(SceneGame* scene)
{
    return InitTeach(scene, kMap);
}

// Looks at the level alone; whether the tutorial really starts is decided by MayStart.
int TeachSnowfieldLayer::TeachIdOfLevel(int levelInMap)
{
    const TeachStart* start = StartOfLevel(levelInMap);
    return start ? start->teachId : -1;
}

// An unknown id gives false, so IfTeachBool leaves the level without a tutorial.
bool TeachSnowfieldLayer::MayStart(int teachId) const
{
    if (teachId == kPieTeach)
        // Bowls, ovens, fireballs, two apple slices for the two that are
        // plated, and the cutting, cheese, apple and crust.
        return MayStartTeach(teachId, {{0, 1}, {1, 1}, {2, 1}, {9, 2}, {3, 0}, {4, 1}, {5, 1}, {13, 0}});
    if (teachId == kPotionTeach)
        return MayStartTeach(teachId, {{8, 1}, {16, 0}, {17, 0}});
    return false;
}

// A step without a row gives -1, the same as a row that opens no gate.
int TeachSnowfieldLayer::GateOfStep(int step) const
{
    const Step* s = FindStep(step);
    return s ? s->gate : -1;
}

// Gives the lower left corner that puts the middle of the bubble at (640, 360): a bubble of 400 by
// 200 goes to (440, 260).
engine::Vec2 TeachSnowfieldLayer::Centre() const
{
    const engine::Size bubble = GetInfoBg() ? GetInfoBg()->getContentSize() : engine::Size();
    return engine::Vec2(640 - bubble.width / 2, 360 - bubble.height / 2);
}

void TeachSnowfieldLayer::PlaceFigure(bool right)
{
    // Remembered even when there is no bubble or figure to move.
    m_figureRight = right;
    engine::Sprite* bubble = GetInfoBg();
    engine::Node* figure = bubble ? bubble->getChildByName("TeachElfin") : nullptr;
    if (!figure)
        return;
    figure->setPosition(right ? engine::Vec2(255, 80) : engine::Vec2(-15, 80));
    // The negative x scale mirrors the figure when it stands on the left.
    figure->setScale(right ? 0.8f : -0.8f, 0.8f);
}

// Step 8 puts the bubble at (502, 348), and at (898, 408) while its item is held. A step without a
// drag placement uses its normal one in both cases, and a step without a row leaves the bubble as
// it was.
void TeachSnowfieldLayer::PlaceStep(int step, bool dragging)
{
    const Step* s = FindStep(step);
    if (!s)
        return;
    const Place& place = dragging && s->hasDrag ? s->drag : s->place;
    // The bubble must exist before Centre is called, since that reads its size.
    if (!GetInfoBg())
        CreateShowInfoBg(s->textId, s->textStep);
    const engine::Vec2 at = place.centred ? Centre() : place.at;
    // Hidden on step 19, and on every step until the first delay has passed.
    setBgInfoPost(s->show && m_bubbleShown, at, place.arrow, s->textId, s->textStep);
    PlaceFigure(place.figureRight);
}

void TeachSnowfieldLayer::IfTeachBool(int levelInMap)
{
    // Cleared first, so a level without a tutorial, or one that may not start, is left idle with
    // id -1.
    m_teachId = -1;
    m_teachStep = -1;
    m_bubbleShown = false;
    const TeachStart* start = StartOfLevel(levelInMap);
    if (!start || !MayStart(start->teachId))
        return;
    const int teachId = start->teachId;
    m_teachId = teachId;
    // The step is set at once, so its gate applies during the delay although the bubble is not up
    // yet.
    m_teachStep = start->firstStep;
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstBubbleDelay), engine::CallFunc::create([this, teachId] {
        // Drops the late call if the tutorial has ended or changed during the delay.
        if (m_teachId != teachId)
            return;
        // Set before PlaceStep, which would otherwise keep the bubble hidden.
        m_bubbleShown = true;
        CreateShowInfoBg(kPieTeach, 0);
        PlaceStep(m_teachStep, false);
    })));
}

// The tutorial is closed before the game time begins and customers are sent. The potion tutorial
// ends with EndTeach alone.
void TeachSnowfieldLayer::EndPieTeach()
{
    EndTeach(true);
    if (SceneGame* scene = GetSceneGame()) {
        if (GameStatus* status = scene->GetGameStatus())
            status->BeginGameTime();
        scene->RunPushTimePeople(1);
    }
}

void TeachSnowfieldLayer::AddTouchStep()
{
    if (m_teachId == -1)
        return;
    // The last step is tested before the increment. Going from 21 to 22 would reach a number
    // without a row, and the tutorial would never end.
    if (m_teachId == kPieTeach && m_teachStep == kLastPieStep) {
        EndPieTeach();
        return;
    }
    if (m_teachId == kPotionTeach && m_teachStep == kLastPotionStep) {
        EndTeach(true);
        return;
    }
    PlaceStep(++m_teachStep, false);
}

// Taps advance only steps 1, 3, 19 and 100; on the others a tap does nothing and AddTouchStep has
// to move them on.
void TeachSnowfieldLayer::TouchClickTeach()
{
    if (!m_bubbleShown)
        return;
    if (m_teachId == kPieTeach && (m_teachStep == 1 || m_teachStep == 3)) {
        // Goes to the number without a row, and ShowInfoBg then takes the second half: a tap on
        // step 1 makes it 2, then 3, and shows the bubble of step 3.
        ++m_teachStep;
        ShowInfoBg(false);
    } else if (m_teachId == kPieTeach && m_teachStep == 19) {
        PlaceStep(++m_teachStep, false);
    } else if (m_teachId == kPotionTeach && m_teachStep == 100) {
        PlaceStep(++m_teachStep, false);
    }
}

void TeachSnowfieldLayer::ShowInfoBg(bool dragging)
{
    if (m_teachId == -1)
        return;
    // Here the call means moving on to the next text, whatever dragging says.
    if (m_teachId == kPieTeach && (m_teachStep == 2 || m_teachStep == 4)) {
        PlaceStep(++m_teachStep, false);
        return;
    }
    const Step* s = FindStep(m_teachStep);
    // Called with false after a drag, this brings the bubble back to its normal place; steps
    // without a drag placement are not redrawn.
    if (s && s->hasDrag)
        PlaceStep(m_teachStep, dragging);
}

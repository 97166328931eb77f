/*
 * Runs up to two ovens, each a small state machine kept in arrays indexed by oven: empty, raw,
 * baking, done and burnt, plus a state for a done pie in the player's hand. A dropped crust makes
 * an oven raw, a dropped fireball starts the delayed actions that bake it, and a one-second timer
 * turns a done pie burnt. Picking a pie up hides the original, shows a copy and stores the oven in
 * m_held; the drag then ends with BreakPaiOven, which puts it back, or DeleteOvenPai, which uses
 * it up. Pictures are chosen from the state, so the state is set before a sprite is made or
 * changed.
 */
#include "kitchens/snowfield/SnowfieldGoodsOven.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

const char* const kTickKey = "AutoCookingBad";
const char* const kTouchPicture = "GameScene4/GoodsTouch/t_oven.png";
const char* const kWhiteSmoke = "Plist/yan_b.plist";
const char* const kBlackSmoke = "Plist/yan_h.plist";
constexpr int kDoorSound = 48;
// Layout row of oven 0. Adding the oven index gives 163 and 164, used both for the fireball burst
// and for the place where the dragged copy appears.
constexpr int kFireBaseRow = 163;
constexpr int kFireTag = 4121;

constexpr engine::Vec2 kDoorAt[SnowfieldGoodsOven::kOvenMax] = {{882, 192}, {882, 53}};
// The lock is added at 17, so it lies over the lower door at 15 and under the upper one at 20. The
// fires at 5 and the pies at 2 stay behind both doors.
constexpr int kDoorZ[SnowfieldGoodsOven::kOvenMax] = {20, 15};
constexpr engine::Vec2 kFireAt[SnowfieldGoodsOven::kOvenMax] = {{865, 267}, {872, 109}};
constexpr float kPieScale = 0.75f;
constexpr float kPieHoverScale = 0.85f;

// Places of the layout (back-top) and of the table-top sprite, per oven.
engine::Vec2 TouchAt(int oven)
{
    // The second oven sits 143 lower: y is 232 for oven 0 and 89 for oven 1.
    return engine::Vec2(1121, 232 - 143 * float(oven));
}

engine::Vec2 PieOnTableTop(int oven)
{
    // Kept apart from TouchAt because the pie hangs on another parent sprite; y is 223 for oven 0
    // and 79 for oven 1.
    return engine::Vec2(866, 223 - 144 * float(oven));
}

std::string PiePicture(const char* format, int kind)
{
    return engine::StringFormat(format, kind);
}

} // namespace

SnowfieldGoodsOven* SnowfieldGoodsOven::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsOven();
    if (!goods->init(kitchen)) {
        // The object is not in the autorelease pool yet, so a failed one has to be deleted by
        // hand.
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsOven::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    // Tutorial 12 bakes one pie and waits for the player to read each step.
    m_noBurn = TeachId() == 12;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsOven::CreateGoodsInit()
{
    // With the goods closed m_num stays 0: the touch loops then run zero times and Valid() rejects
    // each index.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_num = ClampedNum(kGoods, kOvenMax);
    engine::Node* tableTop = Background("table_top");
    engine::Node* backTop = Background("back_top");
    // Doors are built for both ovens even if one is locked, whereas touch areas and fires are made
    // for the first m_num only. The other entries stay null.
    for (int i = 0; i < kOvenMax; ++i) {
        m_door[size_t(i)] = GameControl::ReturnStudioNode(kDoorFile, kDoorAt[i]);
        m_door[size_t(i)]->setName(engine::StringFormat("OvenDoor_%d", i));
        tableTop->addChild(m_door[size_t(i)], kDoorZ[i]);
    }
    if (m_num == 1) {
        engine::Sprite* lock = FrameSprite::Create("GameScene4/BackGround/suo.png");
        lock->setPosition(865, 90);
        tableTop->addChild(lock, 17);
    }
    for (int i = 0; i < m_num; ++i) {
        m_touch[size_t(i)] = engine::Sprite::create(kTouchPicture);
        m_touch[size_t(i)]->setPosition(TouchAt(i));
        m_touch[size_t(i)]->setName(engine::StringFormat("OvenTouch_%d", i));
        backTop->addChild(m_touch[size_t(i)], 2);
        m_state[size_t(i)] = kEmpty;
        m_fire[size_t(i)] = FrameSprite::Create(engine::StringFormat("GameScene4/BackGround/huo_%d.png", i));
        m_fire[size_t(i)]->setPosition(kFireAt[i]);
        m_fire[size_t(i)]->setVisible(false);
        m_fire[size_t(i)]->setOpacity(155);
        tableTop->addChild(m_fire[size_t(i)], 5);
    }
    // One timer serves both ovens and keeps running whatever their states are; AutoCookingBad
    // picks out those with a done pie.
    schedule([this](float dt) { AutoCookingBad(dt); }, 1.0f, engine::Node::kRepeatForever, 1.0f, kTickKey);
}

void SnowfieldGoodsOven::PlayDoor(int oven, const char* animation)
{
    engine::Node* door = m_door[size_t(oven)];
    if (!door)
        return;
    // A drop can open and close the door in the same call, so the running animation is stopped
    // before the next one starts.
    door->stopAllActions();
    GameControl::StudioNodePlay(kDoorFile, door, animation, false);
}

void SnowfieldGoodsOven::OpenDoor(int oven, const char* animation)
{
    McAudio::playEffect(kDoorSound);
    m_doorOpen[size_t(oven)] = true;
    PlayDoor(oven, animation);
}

void SnowfieldGoodsOven::CloseDoor(int oven, const char* animation)
{
    McAudio::playEffect(kDoorSound);
    m_doorOpen[size_t(oven)] = false;
    PlayDoor(oven, animation);
}

// Follows a dragged crust: the door of an empty oven opens when the point enters its touch area
// and closes when it leaves. Checking m_doorOpen first plays sound and animation once per change
// instead of on each move. The result is true only when the pie went in; hovering alone gives
// false.
bool SnowfieldGoodsOven::IfTouchOven(const engine::Vec2& point, bool drop, int pieKind)
{
    if (pieKind == -1)
        return false;   // a crust without both toppings is not a pie yet
    for (int i = 0; i < m_num; ++i) {
        if (m_state[size_t(i)] != kEmpty)
            continue;
        const bool inside = GameControl::IfRectTouch(m_touch[size_t(i)], point);
        if (!inside) {
            if (m_doorOpen[size_t(i)])
                CloseDoor(i, "2");
            continue;
        }
        if (!m_doorOpen[size_t(i)])
            OpenDoor(i, "1");
        if (!drop)
            continue;
        CloseDoor(i, "2");
        CreatOvenPai(i, pieKind);
        return true;
    }
    return false;
}

void SnowfieldGoodsOven::CreatOvenPai(int oven, int kind)
{
    if (!Valid(oven))
        return;
    // CreatPaiSprite reads the state, so it must be raw before the sprite is built. The kind is
    // kept for the baked and burnt pictures that come later.
    m_state[size_t(oven)] = kRaw;
    m_kind[size_t(oven)] = kind;
    m_burn[size_t(oven)] = -1;
    m_pie[size_t(oven)] = CreatPaiSprite(oven, kind);
    m_pie[size_t(oven)]->setPosition(PieOnTableTop(oven));
    m_pie[size_t(oven)]->setScale(kPieScale);
    Background("table_top")->addChild(m_pie[size_t(oven)], 2);
}

// Serves both the pie in the oven and the copy under the finger. A done or burnt pie is one
// picture per kind, while a raw one is layered from crust, fruit and cheese. The caller still has
// to place the result and add it to a parent.
engine::Sprite* SnowfieldGoodsOven::CreatPaiSprite(int oven, int kind)
{
    const int state = Valid(oven) ? m_state[size_t(oven)] : kRaw;
    if (state == kDone || state == kDoneHeld)
        return FrameSprite::Create(PiePicture("GameScene4/MovGoods/Pai/E_%d.png", kind));
    if (state == kBurnt)
        return FrameSprite::Create(PiePicture("GameScene4/MovGoods/Pai/B_%d.png", kind));
    engine::Sprite* pie = FrameSprite::Create("GameScene4/MovGoods/Pai/P_13.png");
    engine::Sprite* fruit = FrameSprite::Create(PiePicture("GameScene4/MovGoods/Pai/P_%d.png", kind));
    // Anchored by its corner and left at the default position, the fruit shares its lower left
    // corner with the crust, and so does the cheese below.
    fruit->setAnchorPoint(engine::Vec2(0, 0));
    pie->addChild(fruit, 2);
    engine::Sprite* cheese = FrameSprite::Create("GameScene4/MovGoods/Pai/P_4.png");
    cheese->setAnchorPoint(engine::Vec2(0, 0));
    pie->addChild(cheese, 3);
    return pie;
}

bool SnowfieldGoodsOven::IfTouchOvenFireball(const engine::Vec2& point, bool drop)
{
    for (int i = 0; i < m_num; ++i) {
        engine::Sprite* pie = m_pie[size_t(i)];
        if (m_state[size_t(i)] != kRaw || !pie)
            continue;
        if (!GameControl::IfRectTouch(m_touch[size_t(i)], point)) {
            // The exact comparison works because the scale is only ever set from the two
            // constants, never computed.
            if (pie->getScale() != kPieScale)
                pie->setScale(kPieScale);
            continue;
        }
        pie->setScale(kPieHoverScale);
        if (!drop)
            continue;
        pie->setScale(kPieScale);
        PlayFireBoomAct(i);
        // The state changes at once and not after the delay, so during these 0.25 seconds a second
        // fireball finds no raw pie here and the pie cannot be picked up.
        m_state[size_t(i)] = kBaking;
        runAction(engine::Sequence::create(engine::DelayTime::create(0.25f),
                                           engine::CallFunc::create([this, i] { OvenCookingFunc(i); })));
        return true;
    }
    return false;
}

void SnowfieldGoodsOven::PlayFireBoomAct(int oven)
{
    McAudio::playEffect(32);
    engine::Node* boom = GameControl::ReturnStudioNode(kBoomFile, LayoutPoint(kFireBaseRow + oven) + engine::Vec2(0, 10));
    Background("back_top")->addChild(boom, 50);
    GameControl::StudioNodePlay(kBoomFile, boom, false);
    boom->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

void SnowfieldGoodsOven::OvenCookingFunc(int oven)
{
    if (!Valid(oven) || m_state[size_t(oven)] != kBaking)
        return;
    CreateSmokAct(oven, false);
    engine::Sprite* fire = m_fire[size_t(oven)];
    // The fade started by PutOutFire ends in a Hide. If it were still running from the previous
    // pie, it would switch the new flame off.
    fire->stopAllActions();
    fire->setVisible(true);
    // One cycle lasts 0.9 + 1.05 + 1.05 + 1.2 = 4.2 seconds and swings between opacity 80 and 180.
    // It goes on after the pie is done or burnt, until PutOutFire stops it.
    auto* flicker = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.9f, 80), engine::FadeTo::create(1.05f, 180),
                                 engine::FadeTo::create(1.05f, 80), engine::FadeTo::create(1.2f, 180)));
    flicker->setTag(kFireTag);
    fire->runAction(flicker);
    const float bake = float(CurGoods(kGoods).MakeTime);
    runAction(engine::Sequence::create(engine::DelayTime::create(bake), engine::CallFunc::create([this, oven] {
        if (m_state[size_t(oven)] != kBaking)
            return;
        if (!m_doorOpen[size_t(oven)]) {
            TeachAddTouchStep();
            McAudio::playEffect(kDoorSound);
            // Only the animation plays; m_doorOpen stays false, so a later pick-up still goes
            // through OpenDoor.
            PlayDoor(oven, "5");
        }
        McAudio::playEffect(14);
        m_state[size_t(oven)] = kDone;
        m_burn[size_t(oven)] = -1;
        ChangeOvenOnPai(oven);
        GameControl::ControlCountTaskData(2, 4, 4, 1);
    })));
}

void SnowfieldGoodsOven::ChangeOvenOnPai(int oven)
{
    engine::Sprite* pie = Valid(oven) ? m_pie[size_t(oven)] : nullptr;
    if (!pie)
        return;
    // The fruit and cheese of the raw pie are children of this sprite and would otherwise stay on
    // top of the baked picture.
    pie->removeAllChildren();
    const int kind = m_kind[size_t(oven)];
    const char* format =
        m_state[size_t(oven)] == kBurnt ? "GameScene4/MovGoods/Pai/B_%d.png" : "GameScene4/MovGoods/Pai/E_%d.png";
    FrameSprite::Change(pie, PiePicture(format, kind));
}

// Ticks once a second. The count starts at -1 when a pie gets done and the pie burns when it
// reaches BadTime: with BadTime 10 the first tick gives 0 and the eleventh gives 10. Only kDone is
// counted, so a done pie in the hand does not burn.
void SnowfieldGoodsOven::AutoCookingBad(float /*dt*/)
{
    if (m_noBurn)
        return;
    const int badTime = CurGoods(kGoods).BadTime;
    for (int i = 0; i < m_num; ++i) {
        if (m_state[size_t(i)] != kDone)
            continue;
        if (++m_burn[size_t(i)] < badTime)
            continue;
        McAudio::playEffect(22);
        m_state[size_t(i)] = kBurnt;
        DeleteSmokAct(i);
        CreateSmokAct(i, true);
        ChangeOvenOnPai(i);
    }
}

void SnowfieldGoodsOven::CreateSmokAct(int oven, bool burnt)
{
    DeleteSmokAct(oven);
    // A missing particle file leaves the oven without smoke.
    engine::ParticleSystem* smoke = AddCookingSmoke(Background("back_top"), TouchAt(oven), 22, burnt);
    if (!smoke)
        return;
    smoke->setName(engine::StringFormat("OvenSmoke_%d", oven));
    m_smoke[size_t(oven)] = smoke;
}

void SnowfieldGoodsOven::DeleteSmokAct(int oven)
{
    if (!Valid(oven) || !m_smoke[size_t(oven)])
        return;
    m_smoke[size_t(oven)]->removeFromParent();
    // Cleared together with the node, since GetSmoke and the pick-up code test this pointer before
    // they use it.
    m_smoke[size_t(oven)] = nullptr;
}

bool SnowfieldGoodsOven::IfTouchOvenMovePai(const engine::Vec2& point)
{
    for (int i = 0; i < m_num; ++i) {
        const int state = m_state[size_t(i)];
        if ((state != kRaw && state != kDone && state != kBurnt) || !m_pie[size_t(i)] ||
            !GameControl::IfRectTouch(m_touch[size_t(i)], point))
            continue;
        m_held = i;
        // The original stays in the oven, only hidden, so BreakPaiOven can simply show it again.
        m_pie[size_t(i)]->setVisible(false);
        m_movePie = CreatPaiSprite(i, m_kind[size_t(i)]);
        m_movePie->setPosition(LayoutPoint(kFireBaseRow + i));
        m_movePie->setScale(kPieScale);
        m_movePie->setName("OvenMovePie");
        // A raw pie has no smoke. For the others the copy carries its own steam, and the oven's
        // smoke is hidden until the pie returns.
        if (state != kRaw) {
            const bool burnt = state == kBurnt;
            if (engine::ParticleSystem* steam = engine::ParticleSystem::create(burnt ? kBlackSmoke : kWhiteSmoke)) {
                steam->setPosition(98, 76);
                steam->setScale(burnt ? 1.4f : 1.8f);
                m_movePie->addChild(steam, 5);
            }
            if (m_smoke[size_t(i)])
                m_smoke[size_t(i)]->setVisible(false);
        }
        Background("back_top")->addChild(m_movePie, 2);
        if (state == kDone) {
            // This state pauses the burn count and is what GetPaiToTableIF looks for. Raw and
            // burnt pies keep their state in the hand, which is how they are kept off the board.
            m_state[size_t(i)] = kDoneHeld;
            if (!m_doorOpen[size_t(i)])
                OpenDoor(i, "3");
        } else if (!m_doorOpen[size_t(i)]) {
            OpenDoor(i, "1");
        }
        GameControl::ClickFoodTouch(m_movePie, point, true);
        return true;
    }
    return false;
}

bool SnowfieldGoodsOven::GetPaiToTableIF() const
{
    return Valid(m_held) && m_state[size_t(m_held)] == kDoneHeld;
}

void SnowfieldGoodsOven::BreakPaiOven()
{
    if (!Valid(m_held))
        return;
    const int i = m_held;
    if (m_pie[size_t(i)])
        m_pie[size_t(i)]->setVisible(true);
    if (m_movePie) {
        m_movePie->removeFromParent();
        m_movePie = nullptr;
    }
    const bool baked = m_state[size_t(i)] != kRaw;
    if (m_doorOpen[size_t(i)])
        CloseDoor(i, baked ? "4" : "2");
    if (baked && m_smoke[size_t(i)])
        m_smoke[size_t(i)]->setVisible(true);
    // m_burn is left alone, so burning goes on where it stopped: a pie picked up at count 4
    // reaches 5 on the next tick after its return.
    if (m_state[size_t(i)] == kDoneHeld)
        m_state[size_t(i)] = kDone;
    m_held = -1;
}

void SnowfieldGoodsOven::PutOutFire(int oven)
{
    engine::Sprite* fire = m_fire[size_t(oven)];
    if (!fire)
        return;
    fire->stopAllActions();
    // The glow takes 0.3333 + 0.3333 + 0.3833 = 1.05 seconds to go out and is then hidden.
    fire->runAction(engine::Sequence::create(engine::FadeTo::create(0.3333f, 137), engine::FadeTo::create(0.3333f, 170),
                                             engine::FadeTo::create(0.3833f, 0), engine::Hide::create()));
}

void SnowfieldGoodsOven::DeleteOvenPai()
{
    if (!Valid(m_held))
        return;
    const int i = m_held;
    if (m_doorOpen[size_t(i)]) {
        m_doorOpen[size_t(i)] = false;
        // Goes straight to PlayDoor, so the door shuts without the sound that CloseDoor would add.
        PlayDoor(i, "2");
    }
    if (m_state[size_t(i)] != kRaw) {
        PutOutFire(i);
        DeleteSmokAct(i);
    }
    m_burn[size_t(i)] = -1;
    if (m_pie[size_t(i)]) {
        m_pie[size_t(i)]->removeFromParent();
        m_pie[size_t(i)] = nullptr;
    }
    if (m_movePie) {
        m_movePie->removeFromParent();
        m_movePie = nullptr;
    }
    // From here IfTouchOven accepts a new crust in this oven. Resetting m_held below makes a
    // second call do nothing.
    m_state[size_t(i)] = kEmpty;
    m_kind[size_t(i)] = -1;
    m_held = -1;
}

int SnowfieldGoodsOven::GetState(int oven) const
{
    return Valid(oven) ? m_state[size_t(oven)] : kEmpty;
}

int SnowfieldGoodsOven::GetBurnCounter(int oven) const
{
    return Valid(oven) ? m_burn[size_t(oven)] : -1;
}

int SnowfieldGoodsOven::GetPieKind(int oven) const
{
    // GetHeldPieKind passes m_held straight in and relies on getting -1 when no pie is held.
    return Valid(oven) ? m_kind[size_t(oven)] : -1;
}

bool SnowfieldGoodsOven::IsDoorOpen(int oven) const
{
    return Valid(oven) && m_doorOpen[size_t(oven)];
}

engine::Sprite* SnowfieldGoodsOven::GetPieSprite(int oven) const
{
    return Valid(oven) ? m_pie[size_t(oven)] : nullptr;
}

engine::Sprite* SnowfieldGoodsOven::GetFireSprite(int oven) const
{
    return Valid(oven) ? m_fire[size_t(oven)] : nullptr;
}

engine::Node* SnowfieldGoodsOven::GetSmoke(int oven) const
{
    return Valid(oven) ? m_smoke[size_t(oven)] : nullptr;
}

engine::Sprite* SnowfieldGoodsOven::GetTouchSprite(int oven) const
{
    return Valid(oven) ? m_touch[size_t(oven)] : nullptr;
}

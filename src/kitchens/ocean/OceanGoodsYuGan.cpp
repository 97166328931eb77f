/*
 * Runs the fishing rod and the two troughs that hold its catch. A tap on the rod goes through
 * SetStateYuGan, which moves it from idle to cast, and from cast or bite back to idle;
 * AutoFishing, called once a second, turns a cast into a bite or lets the bite go. A tap during a
 * bite sends a catch flying, and AddCatch puts it in the trough of its kind. From there it is
 * picked up and deleted through m_picked, which both troughs share. The rod serves one kind at a
 * time, and m_rodInputEnabled shuts out taps and rod changes while the rod is animated.
 */
#include "kitchens/ocean/OceanGoodsYuGan.h"

#include <algorithm>
#include <vector>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/CSLoader.h"
#include "engine/Sprite.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/TeachOceanLayer.h"

namespace {

constexpr int kMap = 3;
constexpr float kTwelfth = 1.0f / 12;
constexpr float kSixth = 1.0f / 6;
constexpr float kQuarter = 0.25f;

constexpr const char* kWaterRingFile = "GameAct/Scene_3_Act/ShuiwenAct.csb";
constexpr const char* kFloatFile = "GameAct/Scene_3_Act/YupiaoAct.csb";
constexpr const char* kFishRodPicture = "GameScene3/MovGoods/YuGan/yugan.png";
constexpr const char* kOctopusRodPicture = "GameScene3/MovGoods/YuGan/zhanggan.png";
constexpr const char* kFishPicture = "GameScene3/MovGoods/YuCao/food_5.png";
constexpr const char* kOctopusPicture = "GameScene3/MovGoods/YuCao/food_9.png";

// Slot s of the fish trough reads row 96 + s, and the octopus rows start at 102, so each fish slot
// from 0 to 5 has a row of its own.
constexpr int kFishRow = 96;
constexpr int kOctopusRow = 102;
const engine::Vec2 kLineAt(283, 687);

// How a catch lies in its trough: mirrored or not, and turned.
struct SlotLook { float scaleX; float rotation; };
constexpr SlotLook kFishLooks[OceanGoodsYuGan::kTroughSlots] = {
    {1, 13.83f}, {1, 0}, {-1, 0}, {1, -8.09f}, {-1, 2.81f}, {-1, 11.72f}};
constexpr SlotLook kOctopusLooks[OceanGoodsYuGan::kTroughSlots] = {
    {1, 6.26f}, {1, 0}, {-1, -19.69f}, {-1, -6.15f}, {1, 0}, {1, 2.58f}};

// The rod's shake while a change swaps it: it ends where it began.
constexpr float kShake[] = {-80.5f, -57.5f, 57.5f, 88.5f, -15.0f, 7.0f};

} // namespace

OceanGoodsYuGan* OceanGoodsYuGan::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsYuGan();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsYuGan::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    // Kept to reach the tutorial layer when the rod is changed.
    m_ocean = kitchen;
    m_rodState = kIdle;
    CreateGoodsInit();
    m_teach8Pending = TeachLayer::IsTeachPending(TeachOceanLayer::kTeachDish);
    return true;
}

engine::Vec2 OceanGoodsYuGan::FishPoint(int slot)
{
    return LayoutPoint(kFishRow + slot);
}

engine::Vec2 OceanGoodsYuGan::OctopusPoint(int slot)
{
    return LayoutPoint(kOctopusRow + slot);
}

void OceanGoodsYuGan::CreateGoodsInit()
{
    engine::Node* top = Background(GameLayerOcean::kForeground);
    engine::Node* counter = Background(GameLayerOcean::kCounter);
    const bool fishOpen = IsGoodsOpen(m_map, kFishRod);
    const bool octopusOpen = IsGoodsOpen(m_map, kOctopusRod);
    // The number of slots comes from the trough goods, while whether anything is set up depends on
    // the rod goods.
    m_fishNum = ClampedNum(kFishTrough, kTroughSlots);
    m_octopusNum = ClampedNum(kOctopusTrough, kTroughSlots);
    if (fishOpen) {
        m_fishTroughTouch = engine::Sprite::create("GameScene3/GoodsTouch/t_yucao.png");
        m_fishTroughTouch->setName("FishTrough");
        m_fishTroughTouch->setPosition(274, 282);
        top->addChild(m_fishTroughTouch, 2);
    }
    if (octopusOpen) {
        m_octopusTroughTouch = engine::Sprite::create("GameScene3/GoodsTouch/t_yucao.png");
        m_octopusTroughTouch->setName("OctopusTrough");
        m_octopusTroughTouch->setPosition(236, 150);
        top->addChild(m_octopusTroughTouch, 2);
    }
    // Without the fish rod nothing of the rod is drawn, whatever else is open.
    if (!fishOpen)
        return;
    m_fishRodActive = true;
    m_rod = FrameSprite::Create(kFishRodPicture);
    m_rod->setName("Rod");
    m_rod->setAnchorPoint(engine::Vec2(0.18f, 0.22f));
    m_rod->setPosition(96.4f, 244.04f);
    counter->addChild(m_rod, 2);
    m_rodTouch = engine::Sprite::create("GameScene3/GoodsTouch/t_clickyugan.png");
    m_rodTouch->setName("RodTouch");
    m_rodTouch->setPosition(212, 519);
    top->addChild(m_rodTouch, 2);
    m_line = FrameSprite::Create("GameScene3/MovGoods/YuGan/xian.png");
    m_line->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_line->setPosition(kLineAt);
    m_line->setVisible(false);
    top->addChild(m_line, 2);
    m_waterRing = GameControl::ReturnStudioNode(kWaterRingFile, engine::Vec2(283, 514));
    m_waterRing->setVisible(false);
    top->addChild(m_waterRing, 1);
    m_float = GameControl::ReturnStudioNode(kFloatFile, engine::Vec2(297, 525));
    top->addChild(m_float, 3);
    // Kind 2 hides the float until a line is cast.
    PlayShuiPiaoAct(2);

    // Reached only with the fish rod open, so the change button needs both rods. The fish rod is
    // the one in hand at the start, and octopus is caught only after a change.
    if (octopusOpen) {
        m_tabButton = engine::Button::create("GameScene3/MovGoods/YuGan/tab_gan.png",
                                             "GameScene3/MovGoods/YuGan/tab_gan.png", "");
        m_tabButton->setName("RodChange");
        m_tabButton->setPosition(engine::Vec2(78, 248));
        counter->addChild(m_tabButton, 5);
        m_tabButton->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType kind) {
            TabYuGanButton(sender, int(kind));
        });
    }
}

// Looked up again on each call, so the waiting times follow the rod now in hand.
const GoodsLevelRecord& OceanGoodsYuGan::RodRecord() const
{
    return CurGoods(m_fishRodActive ? kFishRod : kOctopusRod);
}

void OceanGoodsYuGan::PlayShuiWenAct(bool show)
{
    if (!m_waterRing)
        return;
    m_waterRing->stopAllActions();
    m_waterRing->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(kWaterRingFile, m_waterRing, true);
}

// Kind 0 loops the calm float, 1 loops the bite, and 2 hides it. Each call runs a new timeline, so
// the old one has to be stopped first or both would play on the same node.
void OceanGoodsYuGan::PlayShuiPiaoAct(int kind)
{
    if (!m_float)
        return;
    m_float->stopAllActions();
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kFloatFile);
    m_float->runAction(timeline);
    m_float->setVisible(kind != 2);
    if (kind == 0)
        timeline->play("normal", true);
    else if (kind == 1)
        timeline->play("yu", true);
}

bool OceanGoodsYuGan::TouchClickYuGan(const engine::Vec2& point)
{
    if (!m_rodInputEnabled || !m_rodTouch || !GameControl::IfRectTouch(m_rodTouch, point))
        return false;
    SetStateYuGan(m_rodState);
    return true;
}

// The argument is the state being left, not the one to enter. Idle casts the line, a cast is
// pulled in empty, and anything else, which means a bite, lands a catch. SetFishiState then shows
// the new state.
void OceanGoodsYuGan::SetStateYuGan(int state)
{
    int next = kIdle;
    switch (state) {
    case kIdle:
        McAudio::playEffect(38);
        // Starts at -1 so that the first call, one second later, counts as tick 0.
        m_ticks = -1;
        schedule([this](float dt) { AutoFishing(dt); }, 1.0f, "AutoFishing");
        next = kCast;
        break;
    case kCast:
        McAudio::playEffect(38);
        // Pulled in too early: next is still kIdle, so the line goes away without a catch.
        unschedule("AutoFishing");
        break;
    default: {
        // The first catch ends the tutorial's hold on the bite, and later bites can run out again.
        m_teach8Pending = false;
        unschedule("AutoFishing");
        // The kind is the rod's at this moment: a rod change in flight keeps it.
        const bool fish = m_fishRodActive;
        GameControl::ControlCountTaskData(2, kMap, fish ? 0 : 1, 1);
        engine::Sprite* caught = FrameSprite::Create(fish ? kFishPicture : kOctopusPicture);
        caught->setName("Catch");
        caught->setPosition(285, 516);
        caught->setScale(0.5f);
        caught->setRotation(0);
        Background(GameLayerOcean::kCounter)->addChild(caught, 1);
        caught->runAction(engine::Sequence::create(engine::RotateTo::create(kSixth, -7.62f),
                                                   engine::RotateTo::create(kSixth, 0.0f)));
        caught->runAction(engine::Sequence::create(engine::MoveBy::create(kSixth, engine::Vec2(-61, 35)),
                                                   engine::MoveBy::create(kSixth, engine::Vec2(1, -60))));
        // Three sequences run on the catch together. The turn and the move take 1/3 second and
        // this one 7/12, so the removal at its end comes last. Only then is a trough slot looked
        // for, so a slot freed while the catch is in the air can still be used.
        caught->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kSixth, 0.8f), engine::ScaleTo::create(kSixth, 1.2f),
            engine::ScaleTo::create(kTwelfth, 1.0767f, 1.098f), engine::ScaleTo::create(kTwelfth, 1.126f, 1.2f),
            engine::ScaleTo::create(kTwelfth, 1.2f), engine::CallFunc::create([this, caught, fish] {
                caught->removeFromParent();
                AddCatch(fish);
            })));
        // The bite's movements repeat for ever and end only when they are stopped.
        if (m_rod)
            m_rod->stopAllActions();
        if (m_line)
            m_line->stopAllActions();
        break;
    }
    }
    SetFishiState(next);
}

// Stores the state and starts its pictures; the schedule and the tick count are left to the
// callers. With no rod drawn, only the state changes.
void OceanGoodsYuGan::SetFishiState(int state)
{
    m_rodState = state;
    if (!m_rod || !m_line)
        return;
    if (state == kBite) {
        PlayShuiPiaoAct(1);
        m_rod->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kQuarter, 1, 0.9817f), engine::ScaleTo::create(kQuarter, 1, 1),
            engine::ScaleTo::create(kQuarter, 1, 0.9817f), engine::ScaleTo::create(kQuarter, 1, 1))));
        m_rod->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateTo::create(kQuarter, 1.04f), engine::RotateTo::create(kQuarter, 0.0f),
            engine::RotateTo::create(kQuarter, 0.9817f), engine::RotateTo::create(kQuarter, 0.0f))));
        m_line->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kQuarter, 1, 0.8932f), engine::ScaleTo::create(kQuarter, 1, 1),
            engine::ScaleTo::create(kQuarter, 1, 0.8932f), engine::ScaleTo::create(kQuarter, 1, 1))));
        // The four steps add up to 0 (-16 + 16 - 18 + 18), so the line does not drift however long
        // the bite lasts.
        m_line->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(kQuarter, engine::Vec2(0, -16)), engine::MoveBy::create(kQuarter, engine::Vec2(0, 16)),
            engine::MoveBy::create(kQuarter, engine::Vec2(0, -18)), engine::MoveBy::create(kQuarter, engine::Vec2(0, 18)))));
        return;
    }
    if (state == kCast) {
        // Taps and rod changes are ignored until the swing is over, which takes 1/6 + 3/12 = 5/12
        // second. The last call of the sequence below allows them again.
        m_rodInputEnabled = false;
        m_rod->setRotation(-28.14f);
        // A bite stopped halfway can leave the line shortened and out of place, so both are put
        // back before each cast.
        m_line->setScaleY(1);
        m_line->setPosition(kLineAt);
        // Runs a quarter of a second into the swing: the line appears at 0.611 of its length and
        // grows to full while the water ring and the calm float start.
        auto lineOut = engine::CallFunc::create([this] {
            m_line->setVisible(true);
            m_line->setScaleY(0.611f);
            m_line->runAction(engine::ScaleTo::create(kSixth, 1, 1));
            PlayShuiWenAct(true);
            PlayShuiPiaoAct(0);
        });
        m_rod->runAction(engine::Sequence::create(
            engine::RotateTo::create(kSixth, 5.41f), engine::RotateTo::create(kTwelfth, -1.23f), lineOut,
            engine::RotateTo::create(kTwelfth, 0.24f), engine::RotateTo::create(kTwelfth, 0.0f),
            engine::CallFunc::create([this] { m_rodInputEnabled = true; })));
        return;
    }
    // Idle: everything in the water is hidden and the rod stays in view.
    PlayShuiWenAct(false);
    PlayShuiPiaoAct(2);
    m_line->setVisible(false);
}

// With a MakeTime of 3 the calls after a cast count 0, 1, 2, and 2 >= 3 - 1 brings the bite after
// three seconds. With a BadTime of 5 the bite is lost when the count reaches 5, on the sixth call
// after it began. While m_teach8Pending is set, a bite waits without limit.
void OceanGoodsYuGan::AutoFishing(float)
{
    ++m_ticks;
    const GoodsLevelRecord& rod = RodRecord();
    if (m_rodState == kCast && m_ticks >= rod.MakeTime - 1) {
        McAudio::playEffect(40);
        // The same counter now measures the bite, so it has to start again.
        m_ticks = -1;
        SetFishiState(kBite);
        TeachAddTouchStep();
    } else if (m_rodState == kBite && m_ticks >= rod.BadTime && !m_teach8Pending) {
        // Gone without a sound.
        StopFishing();
    }
}

// Drops a cast or a bite with no catch and no sound. The rod and the line are tested for null, and
// calling it while idle changes nothing in the state, so a rod change can use it at any time.
void OceanGoodsYuGan::StopFishing()
{
    if (m_rod)
        m_rod->stopAllActions();
    if (m_line)
        m_line->stopAllActions();
    m_rodState = kIdle;
    m_ticks = -1;
    PlayShuiWenAct(false);
    PlayShuiPiaoAct(2);
    if (m_line)
        m_line->setVisible(false);
    unschedule("AutoFishing");
}

void OceanGoodsYuGan::AddYuCaoFishi()
{
    AddCatch(true);
}

void OceanGoodsYuGan::AddZhangYuCaoFishi()
{
    AddCatch(false);
}

// Takes the lowest free slot: with slots 0 and 2 full, the next catch goes to 1. Only slots below
// the trough's current number are tried.
void OceanGoodsYuGan::AddCatch(bool fish)
{
    const int num = fish ? m_fishNum : m_octopusNum;
    // Both troughs share one array, with the fish in the first half and the octopus from
    // kTroughSlots on.
    const int base = fish ? 0 : kTroughSlots;
    for (int slot = 0; slot < num; ++slot) {
        if (m_occupied[size_t(base + slot)])
            continue;
        McAudio::playEffect(20);
        m_occupied[size_t(base + slot)] = true;
        const SlotLook& look = (fish ? kFishLooks : kOctopusLooks)[slot];
        engine::Sprite* sprite = FrameSprite::Create(fish ? kFishPicture : kOctopusPicture);
        sprite->setPosition(fish ? FishPoint(slot) : OctopusPoint(slot));
        sprite->setScaleX(look.scaleX);
        sprite->setRotation(look.rotation);
        sprite->setOpacity(0);
        // A lower slot is drawn over a higher one.
        Background(GameLayerOcean::kForeground)->addChild(sprite, 15 - slot);
        sprite->runAction(engine::Spawn::create(McAnimation::SeActOutGood(), McAnimation::SeActScaleGood(look.scaleX, 1)));
        m_troughSprites[size_t(base + slot)] = sprite;
        return;
    }
    // A full trough: the catch is lost without a sound (it still counted).
}

// The area is tested only once an occupied slot is found, so an empty trough answers false without
// looking at it. Touches are not matched to single catches.
bool OceanGoodsYuGan::PickFrom(bool fish, const engine::Vec2& point)
{
    engine::Sprite* area = fish ? m_fishTroughTouch : m_octopusTroughTouch;
    const int num = fish ? m_fishNum : m_octopusNum;
    const int base = fish ? 0 : kTroughSlots;
    for (int slot = 0; slot < num; ++slot) {
        if (!m_occupied[size_t(base + slot)])
            continue;
        // A touch anywhere on the trough takes its lowest catch.
        if (!GameControl::IfRectTouch(area, point))
            return false;
        // This is the slot within its trough, not the index in the shared array, and it does not
        // say which trough. The matching delete method has to be called, or the same slot of the
        // other trough would be emptied.
        m_picked = slot;
        GameControl::ClickFoodTouch(m_troughSprites[size_t(base + slot)], point, false);
        return true;
    }
    return false;
}

bool OceanGoodsYuGan::TouchYuCaoMove(const engine::Vec2& point)
{
    return PickFrom(true, point);
}

bool OceanGoodsYuGan::TouchZhangCaoMove(const engine::Vec2& point)
{
    return PickFrom(false, point);
}

// The other catches keep their slots, and AddCatch can fill the gap later. Clearing m_picked makes
// a second call do nothing.
void OceanGoodsYuGan::DeletePicked(bool fish)
{
    if (m_picked < 0 || m_picked >= kTroughSlots)
        return;
    const size_t index = size_t((fish ? 0 : kTroughSlots) + m_picked);
    m_occupied[index] = false;
    if (m_troughSprites[index])
        m_troughSprites[index]->removeFromParent();
    m_troughSprites[index] = nullptr;
    m_picked = -1;
}

void OceanGoodsYuGan::DeleteMoveYu()
{
    DeletePicked(true);
}

void OceanGoodsYuGan::DeleteMoveZhang()
{
    DeletePicked(false);
}

void OceanGoodsYuGan::TabYuGanButton(engine::Ref*, int touchEventKind)
{
    // Acts only when the finger is lifted on the button, and not while a cast or an earlier change
    // is still being animated.
    if (touchEventKind != int(engine::Widget::TouchEventType::ENDED) || !m_rodInputEnabled || !m_rod)
        return;
    // Tutorial 8 waits on this rod's bite and catch: a change would lose them.
    if (TeachId() == TeachOceanLayer::kTeachDish)
        return;
    McAudio::playEffect(44);
    if (TeachOceanLayer* teach = m_ocean ? m_ocean->GetTeachLayer() : nullptr)
        teach->TabYuganTeachEnd();
    // A cast or a bite in progress is lost.
    StopFishing();
    // Blocks taps on the rod and a second change until the shake below ends.
    m_rodInputEnabled = false;

    // Runs 1/6 second in, when the rod has faded out, so the new picture is not seen to jump. From
    // here on the times and the catch are those of the other rod.
    auto swap = engine::CallFunc::create([this] {
        m_fishRodActive = !m_fishRodActive;
        FrameSprite::Change(m_rod, m_fishRodActive ? kFishRodPicture : kOctopusRodPicture);
    });
    // Three sequences run on the rod together: the fade with the swap takes 1/4 second, the shake
    // 1/2 second, and the tilt waits 1/4 second and ends with the shake.
    m_rod->runAction(engine::Sequence::create(engine::DelayTime::create(kTwelfth), engine::FadeOut::create(kTwelfth),
                                              swap, engine::FadeIn::create(kTwelfth)));
    std::vector<engine::FiniteTimeAction*> shake;
    for (float dx : kShake)
        shake.push_back(engine::MoveBy::create(kTwelfth, engine::Vec2(dx, 0)));
    // Added behind the six steps of 1/12 second, so input returns after half a second, when the
    // swap is long done.
    shake.push_back(engine::CallFunc::create([this] { m_rodInputEnabled = true; }));
    m_rod->runAction(engine::Sequence::create(shake));
    m_rod->runAction(engine::Sequence::create(engine::DelayTime::create(kQuarter),
                                              engine::RotateTo::create(kTwelfth, -0.87f),
                                              engine::RotateTo::create(kTwelfth, -1.74f),
                                              engine::RotateTo::create(kTwelfth, 0.0f)));
}

bool OceanGoodsYuGan::IsFishInSlot(int slot) const
{
    // The check is against the full trough size, not the current number, so a slot that is not yet
    // unlocked simply reads as empty.
    return slot >= 0 && slot < kTroughSlots && m_occupied[size_t(slot)];
}

bool OceanGoodsYuGan::IsOctopusInSlot(int slot) const
{
    return slot >= 0 && slot < kTroughSlots && m_occupied[size_t(kTroughSlots + slot)];
}

int OceanGoodsYuGan::FishCount() const
{
    // Counts the first half of the shared array. A catch still flying is not in it yet.
    return int(std::count(m_occupied.begin(), m_occupied.begin() + kTroughSlots, true));
}

int OceanGoodsYuGan::OctopusCount() const
{
    return int(std::count(m_occupied.begin() + kTroughSlots, m_occupied.end(), true));
}

engine::Sprite* OceanGoodsYuGan::GetFishSprite(int slot) const
{
    // Null for an empty slot as well as for a number out of range.
    return slot >= 0 && slot < kTroughSlots ? m_troughSprites[size_t(slot)] : nullptr;
}

engine::Sprite* OceanGoodsYuGan::GetOctopusSprite(int slot) const
{
    return slot >= 0 && slot < kTroughSlots ? m_troughSprites[size_t(kTroughSlots + slot)] : nullptr;
}

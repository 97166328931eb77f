/*
 * A tap on the pile puts an apple into the first free roasting slot, and one shared one-second
 * tick moves the slots from cooking to ripe to burnt. The tick is scheduled with the first apple
 * and stops itself once nothing is left that can change. Lifting an apple adds kHeld to its state,
 * which freezes its counter; RecoverRoastState takes the mark off again, while DeleteGoods empties
 * the slot and puts out its fire.
 */
#include "kitchens/city/CityGoodsJianGuo.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

const char* const kTickKey = "RoastStateChange";
constexpr const char* kFireFile = "GameAct/Scene_6_Act/AppleFireNode.csb";
constexpr int kRoasterTeach = 23;
constexpr float kScale[CityGoodsJianGuo::kSlots] = {1.0f, 0.97f, 0.94f};
constexpr engine::Vec2 kSpotAt[CityGoodsJianGuo::kSlots] = {{888, 165}, {879, 245}, {871, 321}};
// Lower slots are drawn in front. The steps of two leave room for each fire at its spot's value
// plus 1: the fire of slot 1 gets 14, above its own spot (13) and below the spot of slot 0 (15).
constexpr int kSpotZ[CityGoodsJianGuo::kSlots] = {15, 13, 11};
constexpr engine::Vec2 kTouchAt[CityGoodsJianGuo::kSlots] = {{885, 162}, {878, 242}, {870, 322}};
const engine::Vec2 kFireOffset(-10, -17);

} // namespace

CityGoodsJianGuo* CityGoodsJianGuo::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsJianGuo();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsJianGuo::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // While the goods are locked the slot count stays 0 and the touch sprites stay null, but the
    // station still counts as initialised.
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

void CityGoodsJianGuo::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    engine::Node* counter = Background("tb_bg_1");
    engine::Sprite* pile = FrameSprite::Create("GameScene6/MovGoods/Goods_1_pile.png");
    pile->setPosition(797, 60);
    top->addChild(pile, 2);
    m_pileTouch = engine::Sprite::create("GameScene6/GoodsTouch/t_pingguodui.png");
    m_pileTouch->setPosition(794, 55);
    top->addChild(m_pileTouch, 2);
    m_num = ClampedNum(kGoods, kSlots);
    for (int i = 0; i < m_num; ++i) {
        Slot& slot = m_slots[size_t(i)];
        engine::Sprite* spot = FrameSprite::Create("GameScene6/MovGoods/Goods_1.png");
        spot->setPosition(kSpotAt[i]);
        spot->setScale(kScale[i]);
        counter->addChild(spot, kSpotZ[i]);
        slot.touch = engine::Sprite::create("GameScene6/GoodsTouch/t_jianguo.png");
        slot.touch->setPosition(kTouchAt[i]);
        top->addChild(slot.touch, 5);
        // One fire per slot is made here, hidden, and then switched on and off by PlayBoilAct.
        slot.fire = GameControl::ReturnStudioNode(kFireFile, kSpotAt[i] + kFireOffset);
        slot.fire->setVisible(false);
        counter->addChild(slot.fire, kSpotZ[i] + 1);
    }
}

int CityGoodsJianGuo::GetSlotState(int slot) const
{
    return ValidSlot(slot) ? m_slots[size_t(slot)].state : kEmpty;
}

int CityGoodsJianGuo::GetSlotCounter(int slot) const
{
    return ValidSlot(slot) ? m_slots[size_t(slot)].counter : 0;
}

engine::Sprite* CityGoodsJianGuo::GetItem(int slot) const
{
    return ValidSlot(slot) ? m_slots[size_t(slot)].item : nullptr;
}

engine::Sprite* CityGoodsJianGuo::GetSlotTouch(int slot) const
{
    return ValidSlot(slot) ? m_slots[size_t(slot)].touch : nullptr;
}

engine::Node* CityGoodsJianGuo::GetFire(int slot) const
{
    return ValidSlot(slot) ? m_slots[size_t(slot)].fire : nullptr;
}

float CityGoodsJianGuo::SlotScale(int slot)
{
    return slot >= 0 && slot < kSlots ? kScale[slot] : 1.0f;
}

bool CityGoodsJianGuo::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    // The tap counts as handled even when all slots are full and no apple is added.
    CreateTableApple();
    return true;
}

void CityGoodsJianGuo::CreateTableApple()
{
    int i = 0;
    // A held apple keeps its slot occupied, so a new one cannot take the place it may return to.
    while (i < m_num && m_slots[size_t(i)].occupied)
        ++i;
    if (i == m_num)
        return;
    Slot& slot = m_slots[size_t(i)];
    McAudio::playEffect(13);
    slot.counter = 0;
    slot.occupied = true;
    slot.state = kCooking;
    // The item has to be set before CreateSmokAct, which fetches it through GetItem and does
    // nothing when it is null.
    slot.item = FrameSprite::Create("GameScene6/MovGoods/apple_show.png");
    slot.item->setPosition(LayoutPoint(GameLayerCity::kRowRoast + i));
    slot.item->setScale(kScale[i]);
    Background("bg_top")->addChild(slot.item, 15);
    CreateSmokAct(i, false);
    PlayBoilAct(i, true);
    // The flag prevents a second schedule. An apple that joins a running tick gets its first count
    // in under a second, so with a MakeTime of 5 it ripens after 4 to 5 seconds.
    if (!m_ticking) {
        m_ticking = true;
        schedule([this](float dt) { RoastStateChange(dt); }, 1.0f, kTickKey);
    }
}

void CityGoodsJianGuo::CreateSmokAct(int slot, bool burnt)
{
    engine::Sprite* item = GetItem(slot);
    if (!item)
        return;
    const engine::Size size = item->getContentSize();
    AddCookingSmoke(item, engine::Vec2(size.width / 2, size.height / 2), 10, burnt);
}

void CityGoodsJianGuo::PlayBoilAct(int slot, bool on)
{
    engine::Node* fire = GetFire(slot);
    if (!fire)
        return;
    // Stopped in both cases, so a fire that is turned on again does not run two animations at
    // once.
    fire->stopAllActions();
    fire->setVisible(on);
    if (on)
        GameControl::StudioNodePlay(kFireFile, fire, true);
}

void CityGoodsJianGuo::RoastChangeColor(int slot, bool on)
{
    SetRipeBlink(GetItem(slot), on);
}

void CityGoodsJianGuo::RoastStateChange(float /*dt*/)
{
    const GoodsLevelRecord& record = CurGoods(kGoods);
    const bool teaching = TeachId() == kRoasterTeach;
    for (int i = 0; i < m_num; ++i) {
        Slot& slot = m_slots[size_t(i)];
        // Empty and burnt slots have nothing to count, and a held apple has kHeld added to its
        // state, so it does not age during the drag.
        if (slot.state != kCooking && slot.state != kRipe)
            continue;
        ++slot.counter;
        // With a MakeTime of 4 and a BadTime of 6, the apple is ripe at the fourth tick, starts
        // again from 0 and burns at the sixth tick after that. A slot changes state at most once
        // per tick.
        if (slot.state == kCooking && slot.counter >= record.MakeTime) {
            slot.state = kRipe;
            slot.counter = 0;
            if (teaching)
                TeachShowInfoBg(false);
            McAudio::playEffect(14);
            RoastChangeColor(i, true);
            FrameSprite::Change(slot.item, "GameScene6/MovGoods/apple_ripe.png");
        } else if (slot.state == kRipe && slot.counter >= record.BadTime && !teaching) {
            McAudio::playEffect(22);
            RoastChangeColor(i, false);
            CreateSmokAct(i, true);
            slot.state = kBurnt;
            slot.counter = 0;
            FrameSprite::Change(slot.item, "GameScene6/MovGoods/apple_bad.png");
        }
    }
    for (const Slot& slot : m_slots)
        if (slot.occupied && slot.state != kBurnt)
            return;
    // Cleared together with the schedule, so that the next CreateTableApple starts the tick again.
    m_ticking = false;
    unschedule(kTickKey);
}

bool CityGoodsJianGuo::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int i = 0; i < m_num; ++i) {
        Slot& slot = m_slots[size_t(i)];
        // Cooking apples cannot be lifted, and one that is already held matches neither state, so
        // kHeld is not added twice.
        if (!slot.occupied || (slot.state != kRipe && slot.state != kBurnt) ||
            !GameControl::IfRectTouch(slot.touch, point))
            continue;
        McAudio::playEffect(18);
        m_selected = i;
        slot.state += kHeld;
        // The lifted apple grows by 0.2 over its slot's scale, for instance from 0.94 to 1.14 in
        // slot 2.
        GameControl::ClickFoodTouch(slot.item, point, slot.item->getScaleX() + 0.2f);
        return true;
    }
    return false;
}

bool CityGoodsJianGuo::IfGoodsRipe() const
{
    // True only during the drag of a ripe apple; a burnt one, or no selection, gives false.
    return GetSlotState(m_selected) == kRipe + kHeld;
}

void CityGoodsJianGuo::RecoverRoastState()
{
    if (!ValidSlot(m_selected))
        return;
    Slot& slot = m_slots[size_t(m_selected)];
    // Without this check a second call would subtract kHeld from a plain state.
    if (slot.state >= kHeld)
        slot.state -= kHeld;
}

void CityGoodsJianGuo::DeleteGoods()
{
    if (!ValidSlot(m_selected) || !m_slots[size_t(m_selected)].occupied)
        return;
    Slot& slot = m_slots[size_t(m_selected)];
    slot.occupied = false;
    slot.state = kEmpty;
    slot.counter = 0;
    if (slot.item)
        slot.item->removeFromParent();
    slot.item = nullptr;
    // The fire burns on under a ripe or burnt apple until this point. The call needs the slot
    // index, so the selection is reset after it.
    PlayBoilAct(m_selected, false);
    m_selected = -1;
}

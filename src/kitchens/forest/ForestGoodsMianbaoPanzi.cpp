/*
 * Keeps the bread plates, on which dropped materials build up a dish. Each accepted drop fills one
 * slot, adds its picture and matches the slots against the recipes read at init. A plate is
 * carried as a whole, and the caller ends a delivered or discarded carry with DeleteMbPanzi, which
 * clears the plate for reuse. While m_heldPlate is set no other plate can be picked up, and the
 * held one takes no materials.
 */
#include "kitchens/forest/ForestGoodsMianbaoPanzi.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

const engine::Vec2 kTouchAt[ForestGoodsMianbaoPanzi::kPlateMax] = {{274, 225}, {264, 118}};
// What lies on a plate, by slot: the picture's number and its z.
constexpr int kSlotZ[ForestGoodsMianbaoPanzi::kSlots] = {10, 12, 14, 13};

} // namespace

ForestGoodsMianbaoPanzi* ForestGoodsMianbaoPanzi::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsMianbaoPanzi();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsMianbaoPanzi::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    ReadNeedIDFunc();
    CreateGoodsInit();
    return true;
}

// Runs once in init. The columns must follow the order of SlotOfGoods, because SetMianbaoNeedID
// compares a plate's slots with these rows as they stand.
void ForestGoodsMianbaoPanzi::ReadNeedIDFunc()
{
    // The slots' order: bread, vegetables 9, 10, 11.
    m_recipes = ForestRecipeTable::Read(kFirstDish, kLastDish, {6, 3, 4, 5});
}

// Vegetables 9, 10 and 11 map to slots 1, 2 and 3; other goods except bread give -1 and are
// refused.
int ForestGoodsMianbaoPanzi::SlotOfGoods(int goods)
{
    if (goods == kBreadGoods)
        return kSlotBread;
    if (goods >= 9 && goods <= 11)
        return goods - 8;
    return -1;
}

void ForestGoodsMianbaoPanzi::CreateGoodsInit()
{
    // When the goods are not open, m_num stays 0 and no plate is built, but init still succeeds.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_num = ClampedNum(kGoods, kPlateMax);
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < m_num; ++i) {
        Plate& plate = m_plates[size_t(i)];
        plate.plate = FrameSprite::Create("GameScene2/MovGoods/MbPanzi/zhi.png");
        plate.plate->setPosition(LayoutPoint(kFirstRow + i));
        top->addChild(plate.plate, 15 + i);
        plate.touch = engine::Sprite::create("GameScene2/GoodsTouch/t_mbpanzi.png");
        plate.touch->setPosition(kTouchAt[i]);
        top->addChild(plate.touch, 2);
    }
}

bool ForestGoodsMianbaoPanzi::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (m_heldPlate != -1)
        return false;
    for (int i = 0; i < m_num; ++i) {
        if (!GameControl::IfRectTouch(m_plates[size_t(i)].touch, point))
            continue;
        McAudio::playEffect(18);
        m_heldPlate = i;
        GameControl::ClickFoodTouch(m_plates[size_t(i)].plate, point, 1.0f);
        return true;
    }
    return false;
}

// Returns true only when a plate took the goods; a hover enlarges the plate and returns false.
bool ForestGoodsMianbaoPanzi::TouchMbPanziMaterials(const engine::Vec2& point, bool drop, int goods)
{
    const int slot = SlotOfGoods(goods);
    if (slot == -1)
        return false;
    int target = -1;
    for (int i = 0; i < m_num; ++i) {
        Plate& plate = m_plates[size_t(i)];
        if (i == m_heldPlate)
            continue;
        // Every plate not held is first set back to normal size, so the mark goes away once the
        // drag leaves it. The loop runs on after a target is found for the same reason.
        plate.plate->setScale(1.0f);
        // A plate whose slot is filled is passed over, so it takes each kind once.
        if (target == -1 && plate.slots[size_t(slot)] == -1 && GameControl::IfRectTouch(plate.touch, point))
            target = i;
    }
    if (target == -1)
        return false;
    Plate& plate = m_plates[size_t(target)];
    if (!drop) {
        plate.plate->setScale(1.1f);
        return false;
    }
    McAudio::playEffect(21);
    // Must come before SetMianbaoNeedID, which reads the slots.
    plate.slots[size_t(slot)] = goods;
    SetMianbaoNeedID(target);
    engine::Sprite* part = FrameSprite::Create(engine::StringFormat("GameScene2/MovGoods/MbPanzi/mb_%d.png", slot));
    part->setAnchorPoint(engine::Vec2(0, 0));
    part->setPosition(0, 0);
    // The z goes by slot, so a plate looks the same whatever the order of drops: goods 11 at 13
    // lies under goods 10 at 14.
    plate.plate->addChild(part, kSlotZ[slot]);
    return true;
}

void ForestGoodsMianbaoPanzi::SetMianbaoNeedID(int index)
{
    if (!Valid(index))
        return;
    Plate& plate = m_plates[size_t(index)];
    const int dish = ForestRecipeTable::Match(m_recipes, kFirstDish,
                                              ForestRecipeTable::Row(plate.slots.begin(), plate.slots.end()));
    // Without a match the plate keeps the dish it had, which is -1 on a cleared plate.
    if (dish != -1)
        plate.dish = dish;
}

// The plate sprite itself is reused: its parts are removed and its position, z and scale are put
// back to their starting values after the carry.
void ForestGoodsMianbaoPanzi::DeleteMbPanzi()
{
    if (!Valid(m_heldPlate))
        return;
    Plate& plate = m_plates[size_t(m_heldPlate)];
    plate.slots.fill(-1);
    plate.dish = -1;
    plate.plate->removeAllChildren();
    plate.plate->stopAllActions();
    plate.plate->setPosition(LayoutPoint(kFirstRow + m_heldPlate));
    plate.plate->setLocalZOrder(15 + m_heldPlate);
    plate.plate->setScale(1.0f);
    RunGoodsAppear(plate.plate, 1.0f);
    // Cleared last, since the home position and z above depend on it.
    m_heldPlate = -1;
}

int ForestGoodsMianbaoPanzi::GetDishId(int plate) const
{
    return Valid(plate) ? m_plates[size_t(plate)].dish : -1;
}

// The static fallback keeps the returned reference valid for an index that has no plate.
const ForestGoodsMianbaoPanzi::Slots& ForestGoodsMianbaoPanzi::GetSlots(int plate) const
{
    static const Slots kNone{{-1, -1, -1, -1}};
    return Valid(plate) ? m_plates[size_t(plate)].slots : kNone;
}

engine::Sprite* ForestGoodsMianbaoPanzi::GetPlate(int plate) const
{
    return Valid(plate) ? m_plates[size_t(plate)].plate : nullptr;
}

engine::Sprite* ForestGoodsMianbaoPanzi::GetTouch(int plate) const
{
    return Valid(plate) ? m_plates[size_t(plate)].touch : nullptr;
}

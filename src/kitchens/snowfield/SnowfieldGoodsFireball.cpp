/*
 * Describes the look of the fireball shelf and hands the work on to one KitchenChargeStock, which
 * keeps the charges. CreateGoodsInit makes that stock only when the goods are open on this map, so
 * the pointer stays null for locked fireballs and the forwarding methods test it first. A pick-up
 * through TouchFlameMove is followed by ChangeBreakFlame when the charge flies back, or by
 * DeleteFlame when it was used.
 */
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"

#include "kitchens/KitchenChargeStock.h"

namespace {

constexpr int kFirstChargeRow = 165;
constexpr float kChargeRotation[ChargeLook::kSlots] = {-30.52f, -18.42f, -25.78f, -14.29f, -24.57f};

ChargeLook FireballLook()
{
    ChargeLook look{};
    look.touchPicture = "GameScene4/GoodsTouch/t_fireball.png";
    look.touchAt = engine::Vec2(1119, 365);
    look.actFile = SnowfieldGoodsFireball::kActFile;
    look.picture = "GameScene4/MovGoods/flame_0.png";
    look.glow = "GameScene4/MovGoods/flame_0_bg.png";
    look.glowAt = engine::Vec2(47.5f, 73.5f);
    // Slot n takes layout row 165 + n and the rotation of the same index: slot 2 lies at row 167,
    // turned by -25.78.
    for (int slot = 0; slot < ChargeLook::kSlots; ++slot) {
        look.points[size_t(slot)] = KitchenGoodsLayer::LayoutPoint(kFirstChargeRow + slot);
        look.rotations[size_t(slot)] = kChargeRotation[slot];
    }
    look.scale = 0.8f;
    look.liftScale = 1.1f;
    return look;
}

} // namespace

SnowfieldGoodsFireball* SnowfieldGoodsFireball::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsFireball();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsFireball::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsFireball::CreateGoodsInit()
{
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_stock = KitchenChargeStock::create(FireballLook(), Background("back_top"), CurGoods(kGoods).Num,
                                         CurGoods(kGoods).MakeTime);
    if (m_stock)
        addChild(m_stock);
}

bool SnowfieldGoodsFireball::TouchFlameMove(const engine::Vec2& point)
{
    return m_stock && m_stock->TouchMove(point);
}

void SnowfieldGoodsFireball::ChangeBreakFlame()
{
    if (m_stock)
        m_stock->ChangeBreak();
}

void SnowfieldGoodsFireball::DeleteFlame()
{
    if (m_stock)
        m_stock->Delete();
}

void SnowfieldGoodsFireball::RunProTimeFlame()
{
    if (m_stock)
        m_stock->RunProTime();
}

void SnowfieldGoodsFireball::PlayeFlameAct(bool show)
{
    if (m_stock)
        m_stock->PlayAct(show);
}

int SnowfieldGoodsFireball::GetHeldCharge() const
{
    // Locked fireballs answer -1, the same as no valid slot, so a caller need not look at the
    // stock first.
    return m_stock ? m_stock->GetHeld() : -1;
}

engine::Node* SnowfieldGoodsFireball::GetFlameNode() const
{
    return m_stock ? m_stock->GetActNode() : nullptr;
}

engine::Vec2 SnowfieldGoodsFireball::HomeOfHeld() const
{
    // With no stock this is a default point and not a place on the shelf.
    return m_stock ? m_stock->HomeOf(m_stock->GetHeld()) : engine::Vec2();
}

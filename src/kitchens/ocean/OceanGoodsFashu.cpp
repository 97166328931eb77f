/*
 * Builds the kitchen's two stocks of magic charges, flame and frost, and passes touches and their
 * outcomes on to them. CreateGoodsInit, run once by init, makes a KitchenChargeStock for each of
 * the two goods that is open. A locked goods leaves its pointer null, so each forwarding method
 * tests the pointer first and then answers false or null, or does nothing. This layer keeps no
 * count of the charges itself.
 */
#include "kitchens/ocean/OceanGoodsFashu.h"

#include "kitchens/KitchenChargeStock.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/TeachOceanLayer.h"

namespace {

constexpr int kMap = 3;
// Slot i of the flame reads layout row 112 + i. The frost starts at 117, so the flame has five
// rows before the two would overlap.
constexpr int kFlameRow = 112;
constexpr int kFrostRow = 117;

ChargeLook ShelfLook(bool flame)
{
    const int row = flame ? kFlameRow : kFrostRow;
    ChargeLook look = {
        "GameScene3/GoodsTouch/t_fashu.png",
        flame ? engine::Vec2(605, 75) : engine::Vec2(449, 75),
        flame ? "GameAct/Communal/FireballAct.csb" : "GameAct/Communal/IceballAct.csb",
        flame ? "GameScene3/MovGoods/FaShu/flame_0.png" : "GameScene3/MovGoods/FaShu/frozen_0.png",
        flame ? "GameScene3/MovGoods/FaShu/flame_0_bg.png" : "GameScene3/MovGoods/FaShu/frozen_0_bg.png",
        flame ? engine::Vec2(47.5f, 73.5f) : engine::Vec2(39.5f, 70),
        {},
        flame ? std::array<float, 5>{-23.69f, -14.64f, -24.27f, -12.35f, -14.64f}
              : std::array<float, 5>{0.22f, -10.93f, 0.22f, -10.41f, -13.39f},
        1.0f,
        // The flame is lifted a little larger; the frost as it is.
        flame ? 1.1f : 0.0f,
    };
    // The points depend on the layout table, so they are filled in after the rest: the third frost
    // slot (i = 2) reads row 119.
    for (int i = 0; i < ChargeLook::kSlots; ++i)
        look.points[size_t(i)] = KitchenGoodsLayer::LayoutPoint(row + i);
    return look;
}

} // namespace

OceanGoodsFashu* OceanGoodsFashu::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsFashu();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsFashu::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    // Must be set before CreateGoodsInit, which picks the first flame's wait by it.
    m_fastFirstFlame = TeachId() == TeachOceanLayer::kTeachFlame;
    CreateGoodsInit();
    return true;
}

KitchenChargeStock* OceanGoodsFashu::CreateStock(int goods, float firstWait)
{
    KitchenChargeStock* stock = KitchenChargeStock::create(
        ShelfLook(goods == kFlame), Background(GameLayerOcean::kForeground),
        ClampedNum(goods, KitchenChargeStock::kMaxCharges), CurGoods(goods).MakeTime, firstWait);
    // As a child of this layer the stock stays alive for the raw pointers m_flames and m_frosts.
    if (stock)
        addChild(stock);
    return stock;
}

void OceanGoodsFashu::CreateGoodsInit()
{
    if (IsGoodsOpen(m_map, kFlame)) {
        // The flame tutorial passes a first wait of 1 second; otherwise -1 is passed, as it is for
        // the frost. Clearing the flag afterwards keeps the short wait to one stock.
        m_flames = CreateStock(kFlame, m_fastFirstFlame ? kFastFirstFlame : -1.0f);
        m_fastFirstFlame = false;
    }
    if (IsGoodsOpen(m_map, kFrost))
        m_frosts = CreateStock(kFrost, -1.0f);
}

bool OceanGoodsFashu::TouchFlameMove(const engine::Vec2& point)
{
    return m_flames && m_flames->TouchMove(point);
}

bool OceanGoodsFashu::TouchFrozenMove(const engine::Vec2& point)
{
    return m_frosts && m_frosts->TouchMove(point);
}

void OceanGoodsFashu::ChangeBreakFlame()
{
    if (m_flames)
        m_flames->ChangeBreak();
}

void OceanGoodsFashu::ChangeBreakFrozen()
{
    if (m_frosts)
        m_frosts->ChangeBreak();
}

void OceanGoodsFashu::DeleteFlame()
{
    if (m_flames)
        m_flames->Delete();
}

void OceanGoodsFashu::DeleteFrozen()
{
    if (m_frosts)
        m_frosts->Delete();
}

engine::Node* OceanGoodsFashu::GetFlameAct() const
{
    return m_flames ? m_flames->GetActNode() : nullptr;
}

engine::Node* OceanGoodsFashu::GetFrozenAct() const
{
    return m_frosts ? m_frosts->GetActNode() : nullptr;
}

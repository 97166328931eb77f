/*
 * Shows the seasonings and passes a tap on one to the bottles. One index ties everything together:
 * dust d is goods 9 + d, and the same d goes to ClickPingzi. m_dustKind keeps the last dust tapped
 * until InitDustState puts that sprite back to rest and clears it.
 */
#include "kitchens/house/BarbecueGoodsDust.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/house/BarbecueGoodsDrink.h"

namespace {

constexpr engine::Vec2 kTouchAt[BarbecueGoodsDust::kDustMax] = {{974, 244}, {1067, 244}, {1160, 244}};

} // namespace

BarbecueGoodsDust* BarbecueGoodsDust::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsDust();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsDust::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsDust::CreateGoodsInit()
{
    engine::Node* bg2 = Background("bg_2");
    for (int d = 0; d < kDustMax; ++d) {
        // Stopping at the first locked dust leaves no gap, which GetDustCount relies on: with
        // goods 10 locked only dust 0 appears, even if goods 11 is open.
        if (!IsGoodsOpen(m_map, kGoods + d))
            break;
        m_dust[size_t(d)] = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Goods_%d.png", kGoods + d));
        m_dust[size_t(d)]->setPosition(LayoutPoint(28 + d));
        bg2->addChild(m_dust[size_t(d)], 25);
        m_touch[size_t(d)] = engine::Sprite::create("GameScene/GoodsTouch/t_dust.png");
        m_touch[size_t(d)]->setPosition(kTouchAt[d]);
        bg2->addChild(m_touch[size_t(d)], 24);
    }
}

bool BarbecueGoodsDust::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int d = 0; d < kDustMax; ++d) {
        if (!GameControl::IfRectTouch(m_touch[size_t(d)], point))
            continue;
        m_dustKind = d;
        TeachAddTouchStep();
        // The answer of ClickPingzi is not used: with no ready bottle the tap simply fills
        // nothing.
        if (BarbecueGoodsDrink* drink = FindGoods<BarbecueGoodsDrink>())
            drink->ClickPingzi(d);
        return false;
    }
    return false;
}

void BarbecueGoodsDust::InitDustState()
{
    if (m_dustKind < 0 || m_dustKind >= kDustMax || !m_dust[size_t(m_dustKind)]) {
        m_dustKind = -1;
        return;
    }
    engine::Sprite* dust = m_dust[size_t(m_dustKind)];
    dust->setScale(1);
    // Position and order repeat the values of CreateGoodsInit, so a change there has to be made
    // here too.
    dust->setPosition(LayoutPoint(28 + m_dustKind));
    dust->setLocalZOrder(25);
    m_dustKind = -1;
}

int BarbecueGoodsDust::GetDustCount() const
{
    int count = 0;
    while (count < kDustMax && m_dust[size_t(count)])
        ++count;
    return count;
}

engine::Sprite* BarbecueGoodsDust::GetDustSprite(int dust) const
{
    return dust >= 0 && dust < kDustMax ? m_dust[size_t(dust)] : nullptr;
}

/*
 * Puts the work table on the top sheet and passes the layer's touches on to a CompoundPile, which
 * keeps the items and the bundle. Leftovers are offered one by one; a touch on a filled table
 * lifts them as one bundle. That lift ends either with the bundle's return or with its removal.
 */
#include "kitchens/marshforest/MarshForestGoodsCompound.h"

#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

// Shared by the picture and the touch area, so that they stay on top of each other.
constexpr engine::Vec2 kTableAt{528, 168};

} // namespace

MarshForestGoodsCompound* MarshForestGoodsCompound::create(GameLayerMarshForest* layer)
{
    auto* goods = new MarshForestGoodsCompound();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool MarshForestGoodsCompound::init(GameLayerMarshForest* layer)
{
    if (!InitGoods(layer, GameLayerMarshForest::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

// Needs the top sheet to exist already. The pile is attached to the table picture here, before any
// item can be offered to it.
void MarshForestGoodsCompound::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    engine::Sprite* table = engine::Sprite::create("GameScene7/MovGoods/Goods_4_Pile.png");
    table->setName("Goods_4_Pile");
    table->setPosition(kTableAt);
    top->addChild(table, 2);
    m_pile.Attach(table, "GameScene7/MovGoods/ComWork/com_%d_mater.png");
    m_touch = engine::Sprite::create("GameScene7/GoodsTouch/t_GuoCom.png");
    m_touch->setPosition(kTableAt);
    top->addChild(m_touch, 2);
    m_state = 0;
}

bool MarshForestGoodsCompound::IfTouchWorkCom(engine::Vec2 point, bool drop, int kind)
{
    return m_pile.Offer(m_touch, point, drop, kind);
}

// Refuses an empty table, a point outside the touch area, and a table whose bundle is already
// lifted, so a second bundle cannot be made while the first is out.
bool MarshForestGoodsCompound::IfTouchGoodsWorkCom(const engine::Vec2& point)
{
    if (m_pile.IsEmpty() || m_pile.GetBundle() || !GameControl::IfRectTouch(m_touch, point))
        return false;
    // The bundle starts from row 226, but the layer sends it home to row 315; changing one row
    // does not move the other.
    m_pile.LiftBundle(Background("bg_top"), "GameScene7/MovGoods/ComWork/dabao.png",
                      LayoutPoint(GameLayerMarshForest::kRowBundleStart), point);
    return true;
}

void MarshForestGoodsCompound::BreakMovePackageInit()
{
    m_pile.ReturnBundle();
}

// The counterpart of BreakMovePackageInit: the layer calls one or the other, depending on whether
// the bundle was thrown away or flew home.
void MarshForestGoodsCompound::DeleteWorkCom()
{
    m_pile.DropBundle();
}

void MarshForestGoodsCompound::SetShowVesselMaterial(bool shown)
{
    m_pile.SetShown(shown);
}

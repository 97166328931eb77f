/*
 * A one-second tick fills the lowest free place with a dragon node, and a delayed action on that
 * node later marks the chocolate as takeable. A touch only hides the node and shows a separate
 * held sprite; the drag then ends either in DeleteGoods, which frees the place, or in
 * RecoverGoodsState, which shows the node again. The stock counts chocolates still in flight and
 * the one being held, so neither place is filled twice.
 */
#include "kitchens/city/CityGoodsChocolate.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

const char* const kTickKey = "AutoAddGoods";
constexpr int kChocolateTeach = 24;
// The tutorial's first chocolate comes at the first tick.
constexpr int kTeachCounter = 10;
constexpr int kPlaceZ[CityGoodsChocolate::kPlaces] = {10, 9, 8, 6, 7};
// The dragon flies in from above its place.
const engine::Vec2 kDragonOffset(27, 128);
const engine::Vec2 kHeldAt(1192, 513);

} // namespace

CityGoodsChocolate* CityGoodsChocolate::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsChocolate();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsChocolate::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // A locked supply still initialises: no tick is scheduled, so the stock stays 0 and
    // IfTouchGoodsPile returns before it looks at the null touch sprite.
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

void CityGoodsChocolate::CreateGoodsInit()
{
    m_num = ClampedNum(kGoods, kPlaces);
    engine::Sprite* pile = FrameSprite::Create("GameScene6/MovGoods/Goods_7_pile.png");
    pile->setPosition(1183, 384);
    Background("tb_bg_0")->addChild(pile, 2);
    m_touch = engine::Sprite::create("GameScene6/GoodsTouch/t_qiaokeli.png");
    m_touch->setPosition(1190, 520);
    Background("bg_top")->addChild(m_touch, 2);
    m_counter = TeachId() == kChocolateTeach ? kTeachCounter : 0;
    schedule([this](float dt) { AutoAddGoods(dt); }, 1.0f, kRepeatForever, kFirstTick, kTickKey);
}

int CityGoodsChocolate::PlaceZ(int place)
{
    return place >= 0 && place < kPlaces ? kPlaceZ[place] : 0;
}

bool CityGoodsChocolate::IsPresent(int place) const
{
    return ValidPlace(place) && m_places[size_t(place)].present;
}

bool CityGoodsChocolate::IsAvailable(int place) const
{
    return ValidPlace(place) && m_places[size_t(place)].available;
}

engine::Node* CityGoodsChocolate::GetPlaceNode(int place) const
{
    return ValidPlace(place) ? m_places[size_t(place)].node : nullptr;
}

void CityGoodsChocolate::AutoAddGoods(float /*dt*/)
{
    ++m_counter;
    const GoodsLevelRecord& record = CurGoods(kGoods);
    // With a MakeTime of 8 the seventh tick after a reset delivers. The counter keeps rising while
    // all places are full, which is why DeleteGoods sets it back to 0; otherwise a freed place
    // would be refilled at the very next tick.
    if (m_counter < record.MakeTime - 1 || m_stock >= m_num)
        return;
    int i = 0;
    while (i < m_num && m_places[size_t(i)].present)
        ++i;
    if (i == m_num)
        return;
    m_counter = 0;
    ++m_stock;
    McAudio::playEffect(65);
    Place& place = m_places[size_t(i)];
    // Taken from this moment, so that later ticks pass over the place, but not liftable until the
    // arrival action below has run.
    place.present = true;
    place.available = false;
    place.node = GameControl::ReturnStudioNode(kDragonFile, LayoutPoint(GameLayerCity::kRowChocolate + i) + kDragonOffset);
    Background("bg_top")->addChild(place.node, kPlaceZ[i]);
    GameControl::StudioNodePlay(kDragonFile, place.node, false);
    // The wait ends with the node, should the delivery go before it arrived.
    place.node->runAction(engine::Sequence::create(engine::DelayTime::create(kArrival), engine::CallFunc::create([this, i] {
        m_places[size_t(i)].available = true;
    })));
}

bool CityGoodsChocolate::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (m_stock <= 0 || !GameControl::IfRectTouch(m_touch, point))
        return false;
    for (int i = 0; i < m_num; ++i) {
        Place& place = m_places[size_t(i)];
        if (!place.present || !place.available)
            continue;
        m_selected = i;
        McAudio::playEffect(18);
        // Hidden, not removed: the place stays present, so no delivery lands in it during the drag
        // and RecoverGoodsState has a node to show again.
        place.node->setVisible(false);
        if (m_held)
            m_held->removeFromParent();
        m_held = FrameSprite::Create("GameScene6/MovGoods/Goods_16.png");
        m_held->setPosition(kHeldAt);
        Background("bg_top")->addChild(m_held, 2);
        GameControl::ClickFoodTouch(m_held, point, 1.0f);
        return true;
    }
    return false;
}

void CityGoodsChocolate::DeleteGoods()
{
    // With nothing selected the index is -1, which IsPresent rejects, so a repeated call cannot
    // lower the stock twice.
    if (!IsPresent(m_selected))
        return;
    Place& place = m_places[size_t(m_selected)];
    place.present = false;
    place.available = false;
    if (place.node)
        place.node->removeFromParent();
    place.node = nullptr;
    m_counter = 0;
    --m_stock;
    if (m_held)
        m_held->removeFromParent();
    m_held = nullptr;
    m_selected = -1;
}

void CityGoodsChocolate::RecoverGoodsState()
{
    if (engine::Node* node = GetPlaceNode(m_selected))
        node->setVisible(true);
    if (m_held)
        m_held->removeFromParent();
    m_held = nullptr;
    m_selected = -1;
}

/*
 * Builds a row of pick-up places from a list of looks and tracks the single item that is being
 * dragged from them. IfTouchGoodsMain stores the index of the touched place in m_held, and the
 * getters for goods, drag node and home answer from that index. DeleteHeld or ReleaseHeld must end
 * the drag, since no new item can be lifted while m_held is set.
 */
#include "kitchens/forest/ForestGoodsSource.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

std::string ForestGoodsSource::PilePicture(int goods)
{
    return engine::StringFormat("GameScene2/MovGoods/Goods_%d_pile.png", goods);
}

bool ForestGoodsSource::InitSource(KitchenLayer* kitchen, const std::vector<ForestSourceLook>& looks,
                                   const std::string& standPicture, const engine::Vec2& standAt)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    engine::Node* top = Background("bg_top");
    // The stand is built only if at least one place is open, and before the places, because those
    // without a background are attached to it.
    bool anyOpen = false;
    for (const ForestSourceLook& look : looks)
        anyOpen = anyOpen || IsGoodsOpen(m_map, look.goods);
    if (anyOpen && !standPicture.empty()) {
        m_stand = FrameSprite::Create(standPicture);
        m_stand->setPosition(standAt);
        top->addChild(m_stand, 50);
    }
    for (const ForestSourceLook& look : looks) {
        Place place;
        place.look = look;
        if (IsGoodsOpen(m_map, look.goods)) {
            engine::Node* parent = look.background.empty() && m_stand ? m_stand : Background(look.background);
            place.picture = FrameSprite::Create(look.picture);
            place.picture->setPosition(look.at);
            parent->addChild(place.picture, look.z);
            place.touch = engine::Sprite::create(look.touch);
            place.touch->setPosition(look.touchAt);
            top->addChild(place.touch, 2);
            if (!look.drag.empty()) {
                place.drag = FrameSprite::Create(look.drag);
                place.drag->setPosition(LayoutPoint(look.homeRow));
                place.drag->setVisible(false);
                top->addChild(place.drag, 2);
            }
        }
        // Locked places are stored too, with null sprites, so an index here equals the index in
        // looks.
        m_places.push_back(place);
    }
    return true;
}

bool ForestGoodsSource::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (m_held != -1)
        return false;
    for (int i = 0; i < int(m_places.size()); ++i) {
        if (!GameControl::IfRectTouch(m_places[size_t(i)].touch, point))
            continue;
        McAudio::playEffect(18);
        m_held = i;
        GameControl::ClickFoodTouch(GetDragNode(), point, 1.0f);
        return true;
    }
    return false;
}

int ForestGoodsSource::GetHeldGoods() const
{
    return Valid(m_held) ? m_places[size_t(m_held)].look.goods : -1;
}

engine::Node* ForestGoodsSource::GetDragNode() const
{
    if (!Valid(m_held))
        return nullptr;
    const Place& place = m_places[size_t(m_held)];
    // Without a separate drag picture the place's own picture moves, and the place looks empty
    // during the drag.
    return place.drag ? place.drag : place.picture;
}

int ForestGoodsSource::GetHomeRow() const
{
    return Valid(m_held) ? m_places[size_t(m_held)].look.homeRow : -1;
}

int ForestGoodsSource::GetHomeZ() const
{
    return Valid(m_held) ? m_places[size_t(m_held)].look.homeZ : 0;
}

bool ForestGoodsSource::IsOpen(int place) const
{
    return Valid(place) && m_places[size_t(place)].touch;
}

engine::Sprite* ForestGoodsSource::GetTouch(int place) const
{
    return Valid(place) ? m_places[size_t(place)].touch : nullptr;
}

void ForestGoodsSource::DeleteHeld()
{
    if (!Valid(m_held))
        return;
    Place& place = m_places[size_t(m_held)];
    if (place.drag) {
        place.drag->setVisible(false);
    } else if (place.picture) {
        // The lifted picture returns to the point and z of its home fields, not to look.at and
        // look.z, which only served to build it.
        place.picture->setPosition(LayoutPoint(place.look.homeRow));
        place.picture->setScale(1.0f);
        place.picture->setLocalZOrder(place.look.homeZ);
    }
    m_held = -1;
}

void ForestGoodsSource::ReleaseHeld()
{
    if (!Valid(m_held))
        return;
    // Only a separate drag picture needs hiding; a place's own picture must stay visible, and its
    // position, scale and z are not touched here, unlike in DeleteHeld.
    if (engine::Sprite* drag = m_places[size_t(m_held)].drag)
        drag->setVisible(false);
    m_held = -1;
}

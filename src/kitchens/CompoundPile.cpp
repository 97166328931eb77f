/*
 * Keeps six places on a pile as two parallel arrays, the kinds and their pictures, plus at most
 * one lifted bundle. An ingredient comes in through Offer, which tests the touch and calls Add on
 * a drop. LiftBundle hides the pictures but keeps the kinds, so ReturnBundle can bring everything
 * back, while DropBundle empties the pile. Attach has to come first, as Add needs the pile and the
 * picture pattern.
 */
#include "kitchens/CompoundPile.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr engine::Vec2 kPlacePoints[CompoundPile::kPlaces] = {
    {110, 120}, {177, 145}, {241, 123}, {250, 80}, {182, 61}, {112, 75},
};
constexpr int kPlaceZ[CompoundPile::kPlaces] = {2, 1, 2, 3, 4, 3};
constexpr float kDropRise = 37;
constexpr float kStep = 0.1f;
constexpr int kPutSound = 21;
constexpr int kLiftSound = 18;
constexpr int kBundleZ = 5;

bool ValidPlace(int place)
{
    return place >= 0 && place < CompoundPile::kPlaces;
}

} // namespace

void CompoundPile::Attach(engine::Sprite* pile, const std::string& picturePattern)
{
    m_pile = pile;
    m_pattern = picturePattern;
}

int CompoundPile::FirstEmpty() const
{
    // Places fill from 0 upwards and are emptied all together by Clear, so the filled ones have no
    // gaps; IsEmpty relies on that when it looks at place 0 alone.
    for (int place = 0; place < kPlaces; ++place)
        if (m_kinds[size_t(place)] == -1)
            return place;
    return -1;
}

int CompoundPile::Kind(int place) const
{
    return ValidPlace(place) ? m_kinds[size_t(place)] : -1;
}

int CompoundPile::Count(int kind) const
{
    int count = 0;
    // Empty places are left out even when asked for kind -1, which therefore counts 0.
    for (int k : m_kinds)
        count += (k != -1 && k == kind) ? 1 : 0;
    return count;
}

engine::Sprite* CompoundPile::Picture(int place) const
{
    return ValidPlace(place) ? m_pictures[size_t(place)] : nullptr;
}

engine::Vec2 CompoundPile::PlacePoint(int place)
{
    return ValidPlace(place) ? kPlacePoints[place] : engine::Vec2();
}

int CompoundPile::PlaceZ(int place)
{
    return ValidPlace(place) ? kPlaceZ[place] : 0;
}

void CompoundPile::Hover(bool over)
{
    if (m_pile)
        m_pile->setScale(over ? kHoverScale : 1.0f);
}

bool CompoundPile::Offer(const engine::Node* touch, const engine::Vec2& point, bool drop, int kind)
{
    // A full pile neither grows nor takes the kind, so the item stays with the caller.
    if (FirstEmpty() == -1)
        return false;
    if (!GameControl::IfRectTouch(touch, point)) {
        Hover(false);
        return false;
    }
    Hover(true);
    // While the item just hovers the answer is false, although the pile has grown.
    if (!drop)
        return false;
    McAudio::playEffect(kPutSound);
    Add(kind);
    return true;
}

int CompoundPile::Add(int kind)
{
    const int place = FirstEmpty();
    if (place == -1 || !m_pile)
        return -1;
    // The kind must not be -1, which marks an empty place: the next Add would reuse it.
    m_kinds[size_t(place)] = kind;
    Hover(false);
    engine::Sprite* picture = FrameSprite::Create(engine::StringFormat(m_pattern.c_str(), kind));
    const engine::Vec2 at = kPlacePoints[place];
    // The picture starts 37 above its place and the moves -51, +20 and -6 add up to -37, so it
    // lands exactly. At place 0 the y runs 157, 106, 126, 120. Changing one of these numbers means
    // changing the others.
    picture->setPosition(at.x, at.y + kDropRise);
    picture->setScale(0.1f, 0.7f);
    picture->setOpacity(0);
    m_pile->addChild(picture, kPlaceZ[place]);
    m_pictures[size_t(place)] = picture;
    // It falls in, bounces once and settles, squashing as it lands.
    picture->runAction(engine::Sequence::create(engine::MoveBy::create(kStep, engine::Vec2(0, -51)),
                                                engine::MoveBy::create(kStep, engine::Vec2(0, 20)),
                                                engine::MoveBy::create(kStep, engine::Vec2(0, -6))));
    picture->runAction(engine::Sequence::create(engine::ScaleTo::create(kStep, 1.2f, 0.8f),
                                                engine::ScaleTo::create(kStep, 0.95f, 1.1f),
                                                engine::ScaleTo::create(kStep, 1.0f, 1.0f)));
    picture->runAction(engine::FadeIn::create(kStep));
    return place;
}

void CompoundPile::SetShown(bool shown)
{
    for (engine::Sprite* picture : m_pictures)
        if (picture)
            picture->setVisible(shown);
}

void CompoundPile::RemovePictures()
{
    for (engine::Sprite*& picture : m_pictures) {
        if (picture)
            picture->removeFromParent();
        // Removal from the parent may free the sprite, so the pointer is cleared; SetShown and a
        // later Clear skip it.
        picture = nullptr;
    }
}

void CompoundPile::Clear()
{
    RemovePictures();
    m_kinds.fill(-1);
}

engine::Sprite* CompoundPile::LiftBundle(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                                        const engine::Vec2& finger)
{
    // Checked before anything changes, so without a parent the ingredients stay visible.
    if (!parent)
        return nullptr;
    McAudio::playEffect(kLiftSound);
    SetShown(false);
    // An earlier bundle is taken away first, otherwise its sprite would stay on its parent with
    // nothing pointing to it.
    RemoveBundle();
    m_bundle = FrameSprite::Create(picture);
    m_bundle->setName("Bundle");
    m_bundle->setPosition(at);
    parent->addChild(m_bundle, kBundleZ);
    GameControl::ClickFoodTouch(m_bundle, finger, 1.0f);
    return m_bundle;
}

void CompoundPile::RemoveBundle()
{
    if (m_bundle)
        m_bundle->removeFromParent();
    m_bundle = nullptr;
}

void CompoundPile::ReturnBundle()
{
    SetShown(true);
    RemoveBundle();
}

void CompoundPile::DropBundle()
{
    Clear();
    RemoveBundle();
}

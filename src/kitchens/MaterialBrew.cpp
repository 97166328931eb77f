/*
 * Keeps up to two laid materials as goods numbers with matching sprites and reads the finished
 * pair as a product kind. Attach comes first, because Lay refuses to work without a parent. Lay
 * then fills a place, Begin tells whether the pair is complete and starts the pulse, Result names
 * the product and Clear empties both places for the next round. The caller times the brew, as the
 * pulse runs until something stops it. The static pile functions use none of this state.
 */
#include "kitchens/MaterialBrew.h"

#include <utility>

#include "common/FrameSprite.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace {

// The row is the kind and the column the slot. Stacking need not follow the slot order: in kind 0,
// slot 2 has z 10 and lies under slot 0 with z 12.
constexpr int kPileZ[MaterialBrew::kKinds][MaterialBrew::kPileSlots] = {
    {12, 11, 10, 13, 14}, {21, 22, 23, 24, 25}, {4, 5, 6, 7, 8}};
constexpr float kPileRotation[MaterialBrew::kKinds][MaterialBrew::kPileSlots] = {
    {-15.25f, 1.74f, -6.41f, 0, -16.62f}, {0, 0, -13.55f, 0, -9.41f}, {-29.7f, -21.07f, -22.91f, -7.4f, -15.31f}};

// The brewing pulse: opacity and scale step together, four steps a beat.
constexpr float kPulseSteps[4] = {0.3833333f, 0.3833333f, 0.4333333f, 0.4666667f};
constexpr uint8_t kPulseOpacity[4] = {178, 255, 178, 255};
// These are absolute scales, so a picture laid at some other scale given to Attach moves into the
// range 0.8 to 0.85 once the pulse starts.
constexpr float kPulseScale[4] = {0.85f, 0.8f, 0.85f, 0.8f};

constexpr int kPutSound = 21;
constexpr int kSpellSound = 63;

bool ValidSlot(int kind, int slot)
{
    return kind >= 0 && kind < MaterialBrew::kKinds && slot >= 0 && slot < MaterialBrew::kPileSlots;
}

} // namespace

void MaterialBrew::Attach(engine::Node* parent, const engine::Vec2& first, const engine::Vec2& second, int firstZ,
                          int secondZ, float scale)
{
    m_parent = parent;
    m_at = {first, second};
    m_z = {firstZ, secondZ};
    m_scale = scale;
}

int MaterialBrew::Goods(int place) const
{
    return place >= 0 && place < kWorkPlaces ? m_goods[size_t(place)] : -1;
}

engine::Sprite* MaterialBrew::Picture(int place) const
{
    return place >= 0 && place < kWorkPlaces ? m_pictures[size_t(place)] : nullptr;
}

int MaterialBrew::Lay(int goods, const std::string& picture)
{
    if (!m_parent)
        return -1;
    // Place 0 is taken first whenever it is free. Since -1 marks a free place, a material's goods
    // number must never be -1.
    const int place = m_goods[0] == -1 ? 0 : (m_goods[1] == -1 ? 1 : -1);
    if (place == -1)
        return -1;
    m_goods[size_t(place)] = goods;
    engine::Sprite* sprite = FrameSprite::Create(picture);
    sprite->setPosition(m_at[size_t(place)]);
    sprite->setScale(m_scale);
    m_parent->addChild(sprite, m_z[size_t(place)]);
    m_pictures[size_t(place)] = sprite;
    KitchenGoodsLayer::RunGoodsAppear(sprite, m_scale);
    return place;
}

bool MaterialBrew::Begin()
{
    if (!IsFull()) {
        McAudio::playEffect(kPutSound);
        return false;
    }
    McAudio::playEffect(kSpellSound);
    Pulse();
    return true;
}

void MaterialBrew::Pulse()
{
    for (engine::Sprite* sprite : m_pictures) {
        if (!sprite)
            continue;
        // Stopping first keeps a repeated call from stacking a second endless pulse on the sprite.
        // Full opacity gives both pictures the same starting point.
        sprite->stopAllActions();
        sprite->setOpacity(255);
        engine::Sequence* fade = engine::Sequence::create(
            engine::FadeTo::create(kPulseSteps[0], kPulseOpacity[0]), engine::FadeTo::create(kPulseSteps[1], kPulseOpacity[1]),
            engine::FadeTo::create(kPulseSteps[2], kPulseOpacity[2]), engine::FadeTo::create(kPulseSteps[3], kPulseOpacity[3]));
        engine::Sequence* scale = engine::Sequence::create(
            engine::ScaleTo::create(kPulseSteps[0], kPulseScale[0]), engine::ScaleTo::create(kPulseSteps[1], kPulseScale[1]),
            engine::ScaleTo::create(kPulseSteps[2], kPulseScale[2]), engine::ScaleTo::create(kPulseSteps[3], kPulseScale[3]));
        sprite->runAction(engine::RepeatForever::create(engine::Spawn::create(fade, scale)));
    }
}

void MaterialBrew::FadeOut(float seconds)
{
    for (engine::Sprite* sprite : m_pictures) {
        if (!sprite)
            continue;
        // The endless pulse would go on writing the opacity against the fade. The goods numbers
        // stay until Clear, so Result can still be asked while the pictures fade.
        sprite->stopAllActions();
        sprite->runAction(engine::FadeOut::create(seconds));
    }
}

void MaterialBrew::Clear()
{
    // The loop takes each pointer by reference so that the null lands in the array itself. Places
    // count as free by m_goods alone, so both arrays have to be reset together.
    for (engine::Sprite*& sprite : m_pictures) {
        if (sprite)
            sprite->removeFromParent();
        sprite = nullptr;
    }
    m_goods = {-1, -1};
}

int MaterialBrew::Result(const Pair (&pairs)[kKinds], bool thirdOpen) const
{
    return PairKind(m_goods[0], m_goods[1], pairs, thirdOpen);
}

int MaterialBrew::PairKind(int a, int b, const Pair (&pairs)[kKinds], bool thirdOpen)
{
    if (a == b || a == -1 || b == -1)
        return -1;
    // The order of laying does not matter: goods 7 and 3 are looked up as low 3, high 7. A table
    // row with its larger number first would never match.
    if (a > b)
        std::swap(a, b);
    for (int kind = 0; kind < kKinds; ++kind) {
        if (pairs[kind].low != a || pairs[kind].high != b)
            continue;
        // Only the last kind, 2, depends on thirdOpen; kinds 0 and 1 are returned either way.
        return kind == kKinds - 1 && !thirdOpen ? -1 : kind;
    }
    return -1;
}

int MaterialBrew::PileZ(int kind, int slot)
{
    return ValidSlot(kind, slot) ? kPileZ[kind][slot] : 0;
}

float MaterialBrew::PileRotation(int kind, int slot)
{
    return ValidSlot(kind, slot) ? kPileRotation[kind][slot] : 0.0f;
}

void MaterialBrew::RunPileAppear(engine::Node* item)
{
    if (!item)
        return;
    // Hidden at once, so the item does not flash up during the wait. It is fully visible after 1/6
    // + 1/4, about 0.42 seconds.
    item->setOpacity(0);
    item->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 6), engine::FadeIn::create(0.25f)));
}

engine::Sprite* MaterialBrew::AddPileItem(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                                          int kind, int slot)
{
    if (!parent)
        return nullptr;
    engine::Sprite* item = FrameSprite::Create(picture);
    item->setPosition(at);
    item->setRotation(PileRotation(kind, slot));
    parent->addChild(item, PileZ(kind, slot));
    RunPileAppear(item);
    return item;
}

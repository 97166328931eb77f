/*
 * Runs a shelf of charges as a loop between a timed refill and the player's hand. RunProTime
 * starts a wait that ends in AutoAddTime, which fills one slot and asks for the next wait until
 * the used slots are full. TouchMove marks a slot as held without emptying it, and the hold ends
 * either in ChangeBreak, which shows the picture again, or in Delete, which empties the slot and
 * asks for a refill.
 */
#include "kitchens/KitchenChargeStock.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr float kSixth = 1.0f / 6;
constexpr float kQuarter = 0.25f;
constexpr int kTouchZ = 2;
constexpr int kActZ = 2;

} // namespace

// The stock comes back autoreleased, so the caller has to hang it on a node to keep it; a null
// parent gives null.
KitchenChargeStock* KitchenChargeStock::create(const ChargeLook& look, engine::Node* parent, int num,
                                               int refillSeconds, float firstWait)
{
    auto* stock = new KitchenChargeStock();
    if (!stock->init(look, parent, num, refillSeconds, firstWait)) {
        delete stock;
        return nullptr;
    }
    stock->autorelease();
    return stock;
}

bool KitchenChargeStock::init(const ChargeLook& look, engine::Node* parent, int num, int refillSeconds,
                              float firstWait)
{
    if (!engine::Node::init() || !parent)
        return false;
    m_look = look;
    m_parent = parent;
    // A num of 7 becomes 5 and -2 becomes 0, which keeps the loops up to m_num inside the
    // five-slot arrays.
    m_num = std::clamp(num, 0, kMaxCharges);
    if (m_num != num)
        engine::Log("a charge shelf of %d slots shows %d", num, m_num);
    m_refillSeconds = std::max(0, refillSeconds);
    m_firstWait = firstWait;

    m_touch = engine::Sprite::create(look.touchPicture);
    m_touch->setPosition(look.touchAt);
    parent->addChild(m_touch, kTouchZ);
    m_act = GameControl::ReturnStudioNode(look.actFile, engine::Vec2(0, 0));
    m_act->setVisible(false);
    parent->addChild(m_act, kActZ);

    // Comes last because it reads the slot count and both waits; with m_num still 0 it would
    // return without starting the chain.
    RunProTime();
    return true;
}

bool KitchenChargeStock::IsPresent(int slot) const
{
    return ValidSlot(slot) && m_present[size_t(slot)];
}

int KitchenChargeStock::PresentCount() const
{
    // A held charge still counts, since its flag drops in Delete and not at pick-up: a full shelf
    // with one charge in hand starts no refill.
    return int(std::count(m_present.begin(), m_present.begin() + m_num, true));
}

engine::Sprite* KitchenChargeStock::GetChargeSprite(int slot) const
{
    return ValidSlot(slot) ? m_charges[size_t(slot)] : nullptr;
}

engine::Vec2 KitchenChargeStock::HomeOf(int slot) const
{
    return ValidSlot(slot) ? m_look.points[size_t(slot)] : engine::Vec2(0, 0);
}

void KitchenChargeStock::RunProTime()
{
    // One wait at a time: a Delete during a running wait neither restarts it nor adds a second.
    if (m_num < 1 || m_refillRunning || PresentCount() == m_num)
        return;
    m_refillRunning = true;
    float wait = float(m_refillSeconds);
    // Used once, then set to -1: with a firstWait of 0.5 and a refill of 8 the waits are 0.5, 8, 8
    // seconds.
    if (m_firstWait >= 0) {
        wait = m_firstWait;
        m_firstWait = -1.0f;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                       engine::CallFunc::create([this] { AutoAddTime(); })));
}

void KitchenChargeStock::AutoAddTime()
{
    // Cleared first, or the RunProTime at the end would return at once and the chain would stop
    // after one charge.
    m_refillRunning = false;
    for (int slot = 0; slot < m_num; ++slot) {
        if (m_present[size_t(slot)])
            continue;
        McAudio::playEffect(kAddSound);
        m_present[size_t(slot)] = true;
        engine::Sprite* charge = FrameSprite::Create(m_look.picture);
        charge->setPosition(m_look.points[size_t(slot)]);
        charge->setRotation(m_look.rotations[size_t(slot)]);
        charge->setScale(m_look.scale);
        charge->setOpacity(0);
        m_parent->addChild(charge, ChargeZ(slot));
        charge->runAction(engine::Sequence::create(engine::DelayTime::create(kSixth), engine::FadeIn::create(kQuarter)));
        m_charges[size_t(slot)] = charge;

        engine::Sprite* glow = FrameSprite::Create(m_look.glow);
        glow->setPosition(m_look.glowAt);
        glow->setScale(0.5f);
        glow->setOpacity(0);
        charge->addChild(glow, -1);
        // The glow fades in over 1/6 s while the charge still waits, then out over 1/4 s while the
        // charge fades in; both end after 5/12 s.
        glow->runAction(engine::Spawn::create(
            engine::ScaleTo::create(kSixth, 1.0f),
            engine::Sequence::create(engine::FadeIn::create(kSixth), engine::FadeOut::create(kQuarter))));
        break;
    }
    RunProTime();
}

void KitchenChargeStock::PlayAct(bool show)
{
    if (!m_act)
        return;
    m_act->stopAllActions();
    m_act->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(m_look.actFile, m_act, true);
}

bool KitchenChargeStock::TouchMove(const engine::Vec2& point)
{
    if (m_held != -1)
        return false;
    for (int slot = m_num - 1; slot >= 0; --slot) {
        if (!m_present[size_t(slot)])
            continue;
        // Only the highest charge is tried: a touch beside the shelf takes none.
        if (!GameControl::IfRectTouch(m_touch, point))
            return false;
        McAudio::playEffect(kPickSound);
        m_held = slot;
        // Hidden but still present, so AutoAddTime passes over the slot and cannot put a second
        // charge there.
        m_charges[size_t(slot)]->setVisible(false);
        PlayAct(true);
        if (m_look.liftScale > 0)
            GameControl::ClickFoodTouch(m_act, point, m_look.liftScale);
        else
            GameControl::ClickFoodTouch(m_act, point, false);
        return true;
    }
    return false;
}

void KitchenChargeStock::ChangeBreak()
{
    PlayAct(false);
    if (!ValidSlot(m_held))
        return;
    engine::Sprite* charge = m_charges[size_t(m_held)];
    m_held = -1;
    if (!charge)
        return;
    // A charge picked up while still appearing has its fade-in running, which would compete with
    // the new one for the opacity.
    charge->stopAllActions();
    charge->setVisible(true);
    charge->setScale(m_look.scale);
    charge->setOpacity(0);
    charge->runAction(engine::Spawn::create(McAnimation::SeActOutGood(), McAnimation::SeActScaleGood(m_look.scale)));
}

void KitchenChargeStock::Delete()
{
    PlayAct(false);
    if (!ValidSlot(m_held))
        return;
    const size_t slot = size_t(m_held);
    m_present[slot] = false;
    if (m_charges[slot])
        m_charges[slot]->removeFromParentAndCleanup(true);
    m_charges[slot] = nullptr;
    m_held = -1;
    // Has to follow the cleared flag: a shelf that was full would otherwise still count as full
    // and start no wait.
    RunProTime();
}

/*
 * Roasts meat on up to kSlots grill places and keeps the ripe pieces in two vessels, one for each
 * meat. A tap on a pile calls AddKaoluRou, and one shared timer, RoastStateChange, moves the
 * places from cooking to ripe to burnt. A ripe piece is tapped over into its vessel, while a burnt
 * one has to be dragged away. Lifting records the piece in m_heldSlot or in m_heldVessel and
 * m_heldPlace, and the methods that end a drag rely on these.
 */
#include "kitchens/vortex/VortexGoodsKaorou.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

const char* const kTickKey = "RoastStateChange";
constexpr float kTick = 1.0f / VortexGoodsKaorou::kTicksPerSecond;
// The tutorial during which ripe meat does not burn.
constexpr int kFirstTeach = 14;

constexpr engine::Vec2 kPileTouchAt[2] = {{645, 59}, {826, 59}};
constexpr engine::Vec2 kVesselTouchAt[2] = {{1118, 340}, {1134, 206}};
constexpr engine::Vec2 kSlotTouchAt[VortexGoodsKaorou::kSlots] = {{855, 282}, {969, 282}, {860, 181}, {974, 181}};
constexpr engine::Vec2 kLockedAt[VortexGoodsKaorou::kSlots] = {{858, 279}, {960, 279}, {868, 179}, {971, 179}};
constexpr engine::Vec2 kProAt[VortexGoodsKaorou::kSlots] = {{896, 251}, {1000, 251}, {906, 156}, {1015, 156}};

// The first vessel uses 11 to 15 and the second 21 to 25, so pieces of the second, which stands
// lower on the screen, are drawn over those of the first.
constexpr int kVesselZ[2][VortexGoodsKaorou::kVesselPlaces] = {{11, 14, 13, 12, 15}, {23, 24, 21, 22, 25}};
constexpr float kVesselRotation[2][VortexGoodsKaorou::kVesselPlaces] = {
    {0.68f, 6.94f, -23.33f, 10.44f, 21.7f}, {-153.98f, -33.52f, -3.91f, -161.64f, 26.82f}};
// A -1 flips the piece upside down, which gives one meat picture a second look.
constexpr float kVesselScaleY[2][VortexGoodsKaorou::kVesselPlaces] = {{1, 1, 1, 1, 1}, {-1, 1, 1, -1, 1}};

std::string MeatPicture(int kind, const char* stage)
{
    return engine::StringFormat("GameScene5/MovGoods/rou_%d_%s.png", kind, stage);
}

// A glow that fades through four opacities for ever.
void Glow(engine::Node* node)
{
    // The four fades add up to a round of 3.75 seconds.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.85f, 178), engine::FadeTo::create(1.1166667f, 204),
        engine::FadeTo::create(1.0333333f, 173), engine::FadeTo::create(0.75f, 255))));
}

} // namespace

VortexGoodsKaorou* VortexGoodsKaorou::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsKaorou();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsKaorou::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    CreateGoodsInit();
    return true;
}

void VortexGoodsKaorou::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    // m_num is the number of usable grill places. It serves as a loop bound over arrays of kSlots
    // entries, so it must not exceed kSlots.
    m_num = ClampedNum(kGoods, kSlots);
    for (int i = 0; i < 2; ++i) {
        const int goods = kFirstMeat + i;
        // A meat that is not open gets neither a pile nor touch areas; its entries stay null, and
        // GetPileTouch and GetVesselTouch return them so.
        if (!IsGoodsOpen(m_map, goods))
            continue;
        engine::Sprite* pile = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/Goods_%d_pile.png", goods));
        pile->setPosition(LayoutPoint(GameLayerVortex::kRowMeatPile + i));
        Background("tb_bg_1")->addChild(pile, 2);
        m_pileTouch[size_t(i)] = engine::Sprite::create("GameScene5/GoodsTouch/t_rou.png");
        m_pileTouch[size_t(i)]->setPosition(kPileTouchAt[i]);
        top->addChild(m_pileTouch[size_t(i)], 2);
        m_vesselTouch[size_t(i)] = engine::Sprite::create("GameScene5/GoodsTouch/t_vessel_rou.png");
        m_vesselTouch[size_t(i)]->setPosition(kVesselTouchAt[i]);
        top->addChild(m_vesselTouch[size_t(i)], 2);
    }
    for (int s = 0; s < kSlots; ++s) {
        // Places from m_num on show a lock: with m_num 2, places 0 and 1 can be used and 2 and 3
        // are locked.
        if (s < m_num) {
            m_slotTouch[size_t(s)] = engine::Sprite::create("GameScene5/GoodsTouch/t_kaolu_rou.png");
            m_slotTouch[size_t(s)]->setPosition(kSlotTouchAt[s]);
            top->addChild(m_slotTouch[size_t(s)], 2);
        } else {
            engine::Sprite* locked = FrameSprite::Create("GameScene5/BackGround/lockrou.png");
            locked->setPosition(kLockedAt[s]);
            top->addChild(locked, 2);
        }
    }
    engine::Sprite* glow = FrameSprite::Create("GameScene5/BackGround/tb_bg_1_0.png");
    glow->setPosition(928, 240);
    Background("tb_bg_0")->addChild(glow, 1);
    Glow(glow);
    if (engine::ParticleSystem* embers = engine::ParticleSystem::create("Plist/kaolu_1.plist")) {
        embers->setPosition(917, 250);
        top->addChild(embers, 10);
    }
}

bool VortexGoodsKaorou::ClickTouchGoodsMain(const engine::Vec2& point)
{
    int kind = -1;
    if (GameControl::IfRectTouch(m_pileTouch[0], point))
        kind = kFirstMeat;
    else if (GameControl::IfRectTouch(m_pileTouch[1], point))
        kind = kFirstMeat + 1;
    if (kind == -1)
        return false;
    // Looks just for whether a place is free, so that the sound stays silent on a full grill;
    // AddKaoluRou then finds the same first free place itself.
    for (int s = 0; s < m_num; ++s) {
        if (m_slots[size_t(s)].state == kEmpty) {
            McAudio::playEffect(13);
            AddKaoluRou(kind);
            break;
        }
    }
    // A tap on the pile counts as handled even when the grill is full and nothing was added.
    return true;
}

void VortexGoodsKaorou::AddKaoluRou(int kind)
{
    int s = 0;
    while (s < m_num && m_slots[size_t(s)].state != kEmpty)
        ++s;
    // A full grill drops the request without any change.
    if (s == m_num)
        return;
    Slot& slot = m_slots[size_t(s)];
    CreateProBecue(s);
    slot.state = kCooking;
    // The ticks count from the moment the piece is laid down, separately for each place.
    slot.ticks = 0;
    slot.kind = kind;
    slot.meat = FrameSprite::Create(MeatPicture(kind, "s"));
    slot.meat->setPosition(LayoutPoint(GameLayerVortex::kRowGrill + s));
    Background("bg_top")->addChild(slot.meat, 2);
    // Must come after the meat is set: the smoke is attached to the meat sprite, and without one
    // CreateSmokAct makes none.
    CreateSmokAct(s, false);
    // One timer serves all the places, so a piece laid down while another roasts joins the running
    // ticks. Its first tick can therefore come a little early, by less than one tick.
    if (!IsRoasting())
        schedule([this](float dt) { RoastStateChange(dt); }, kTick, kTickKey);
    RunGoodsAppear(slot.meat, slot.meat->getScale());
}

void VortexGoodsKaorou::CreateProBecue(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // A bar left from before is removed first, since its pointer is about to be overwritten.
    DeleteProBecue(slot);
    Slot& s = m_slots[size_t(slot)];
    s.proBg = FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_bg.png");
    s.proBg->setPosition(kProAt[slot]);
    s.proBg->setScale(0.9f);
    Background("bg_top")->addChild(s.proBg, 3);
    s.pro = engine::ProgressTimer::create(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_ripe.png"));
    s.pro->setType(engine::ProgressTimer::Type::Radial);
    s.pro->setPosition(21, 21);
    s.proBg->addChild(s.pro, 3);
    // The ring is just a display: the change to ripe is decided by the ticks in RoastStateChange,
    // which use the same MakeTime.
    s.pro->runAction(engine::ProgressFromTo::create(float(CurGoods(kGoods).MakeTime), 0, 100));
}

void VortexGoodsKaorou::DeleteProBecue(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    Slot& s = m_slots[size_t(slot)];
    if (s.proBg)
        s.proBg->removeFromParent();
    s.proBg = nullptr;
    s.pro = nullptr;
}

void VortexGoodsKaorou::SetProTexture(int slot)
{
    if (slot < 0 || slot >= kSlots || !m_slots[size_t(slot)].pro)
        return;
    engine::ProgressTimer* pro = m_slots[size_t(slot)].pro;
    // Ends the ripening run, which would otherwise go on setting the percentage against the new
    // one. The ring then starts from 0 and fills over BadTime.
    pro->stopAllActions();
    pro->setSprite(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_burnt.png"));
    pro->setPercentage(0);
    pro->runAction(engine::ProgressFromTo::create(float(CurGoods(kGoods).BadTime), 0, 100));
}

void VortexGoodsKaorou::CreateSmokAct(int slot, bool big)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // The old smoke goes before the check for meat, so a place without meat ends up without smoke
    // as well.
    DeleteSmokAct(slot);
    Slot& s = m_slots[size_t(slot)];
    if (!s.meat)
        return;
    const engine::Size size = s.meat->getContentSize();
    s.smoke = AddCookingSmoke(s.meat, engine::Vec2(size.width / 2, size.height / 2), 10, big);
}

void VortexGoodsKaorou::DeleteSmokAct(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    Slot& s = m_slots[size_t(slot)];
    if (s.smoke)
        s.smoke->removeFromParent();
    s.smoke = nullptr;
}

void VortexGoodsKaorou::RoastChangeColor(int slot, bool tint)
{
    if (slot < 0 || slot >= kSlots || !m_slots[size_t(slot)].meat)
        return;
    SetRipeBlink(m_slots[size_t(slot)].meat, tint);
}

void VortexGoodsKaorou::RoastStateChange(float /*dt*/)
{
    // Whole ticks compared with >=: a 5 s piece ripens on the tick that makes 5 s.
    const int makeTicks = CurGoods(kGoods).MakeTime * kTicksPerSecond;
    const int badTicks = CurGoods(kGoods).BadTime * kTicksPerSecond;
    for (int s = 0; s < m_num; ++s) {
        Slot& slot = m_slots[size_t(s)];
        // Empty and burnt places do not age; a burnt piece stays as it is until it is taken away.
        if (slot.state != kCooking && slot.state != kRipe)
            continue;
        ++slot.ticks;
        if (slot.state == kCooking && slot.ticks >= makeTicks) {
            // The same ring changes over from showing the ripening to showing the time left before
            // the meat burns.
            SetProTexture(s);
            // The first meat is reported to the tasks under 0 and the other one under 1.
            GameControl::ControlCountTaskData(2, m_map, slot.kind == kFirstMeat ? 0 : 1, 1);
            McAudio::playEffect(14);
            slot.state = kRipe;
            // Starting again from 0 makes BadTime count from the ripe moment: with a MakeTime of 5
            // and a BadTime of 10, the piece burns 15 seconds after it was laid down.
            slot.ticks = 0;
            RoastChangeColor(s, true);
            FrameSprite::Change(slot.meat, MeatPicture(slot.kind, "shu"));
            // The pot tutorial waits for this at step 13 and goes on to 14, where the ripe piece
            // may be taken.
            TeachAddTouchStep();
        } else if (slot.state == kRipe && slot.ticks >= badTicks && TeachId() != kFirstTeach) {
            // In tutorial 14 this branch is closed, so a ripe piece waits for the player however
            // many ticks have passed.
            DeleteProBecue(s);
            McAudio::playEffect(22);
            // The blinking belongs to ripe meat and has to end before the burnt picture is shown.
            RoastChangeColor(s, false);
            // Replaces the small smoke of the roasting piece by the big one.
            CreateSmokAct(s, true);
            slot.state = kBurnt;
            slot.ticks = 0;
            FrameSprite::Change(slot.meat, MeatPicture(slot.kind, "bad"));
        }
    }
    bool needed = false;
    for (int s = 0; s < m_num; ++s)
        needed = needed || m_slots[size_t(s)].state == kCooking || m_slots[size_t(s)].state == kRipe;
    // Burnt pieces do not keep the timer alive. A place emptied by a tap does not stop it either;
    // the next tick finds nothing to do and ends it here, and AddKaoluRou starts it again.
    if (!needed)
        unschedule(kTickKey);
}

bool VortexGoodsKaorou::IsRoasting() const
{
    // The schedule itself is the flag, so there is no second value that could disagree with it.
    return isScheduled(kTickKey);
}

bool VortexGoodsKaorou::ClickTouchGoodsRipe(const engine::Vec2& point)
{
    for (int s = 0; s < m_num; ++s) {
        // Meat that is still raw or already burnt does not react here; burnt pieces are left to
        // IfTouchGoodsBadRou.
        if (m_slots[size_t(s)].state != kRipe || !GameControl::IfRectTouch(m_slotTouch[size_t(s)], point))
            continue;
        McAudio::playEffect(21);
        AddKaoRouVessel(s);
        return true;
    }
    return false;
}

int VortexGoodsKaorou::VesselCapacity(int vessel) const
{
    if (vessel < 0 || vessel > 1)
        return 0;
    // The capacity comes from the goods record of the meat itself: vessel 0 reads goods 2 and
    // vessel 1 reads goods 3.
    return ClampedNum(2 + vessel, kVesselPlaces);
}

void VortexGoodsKaorou::AddKaoRouVessel(int slot)
{
    if (!ValidSlot(slot))
        return;
    // Read before EmptySlot resets the place, because the kind decides the vessel and the picture.
    const int kind = m_slots[size_t(slot)].kind;
    const int v = kind == kFirstMeat ? 0 : 1;
    const int capacity = VesselCapacity(v);
    // Takes the first free place: with 0 and 2 full, the piece goes to 1. A gap left by a served
    // piece is filled again this way.
    for (int p = 0; p < capacity; ++p) {
        VesselPlace& place = m_vessels[size_t(v)][size_t(p)];
        if (place.full)
            continue;
        place.full = true;
        place.piece = FrameSprite::Create(MeatPicture(kind, "shu"));
        // The layout rows of both vessels follow one another, five to a vessel: place 2 of vessel
        // 1 is row kRowVessel + 7.
        place.piece->setPosition(LayoutPoint(GameLayerVortex::kRowVessel + 5 * v + p));
        place.piece->setRotation(kVesselRotation[v][p]);
        place.piece->setScaleY(kVesselScaleY[v][p]);
        Background("bg_top")->addChild(place.piece, kVesselZ[v][p]);
        // The pop keeps the place's mirrored height.
        place.piece->setOpacity(0);
        // Aiming at a height of 1 instead would turn the flipped pieces the right way up.
        place.piece->runAction(engine::Spawn::create(McAnimation::SeActOutGood(),
                                                     McAnimation::SeActScaleGood(1.0f, kVesselScaleY[v][p])));
        break;
    }
    // A full vessel loses the piece: the grill place is free either way.
    EmptySlot(slot);
}

void VortexGoodsKaorou::EmptySlot(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // The ring hangs on the top sheet and not on the meat, so it has to be removed on its own.
    DeleteProBecue(slot);
    Slot& s = m_slots[size_t(slot)];
    if (s.meat)
        s.meat->removeFromParent();   // its smoke goes with it
    // Resets state, ticks and kind together with the pointers, including the one to the smoke that
    // went with the meat. The place can then be used again.
    s = Slot{};
}

bool VortexGoodsKaorou::IfTouchGoodsBadRou(const engine::Vec2& point)
{
    for (int s = 0; s < m_num; ++s) {
        Slot& slot = m_slots[size_t(s)];
        if (slot.state != kBurnt || !GameControl::IfRectTouch(m_slotTouch[size_t(s)], point))
            continue;
        McAudio::playEffect(18);
        // The place stays burnt during the drag and takes no new meat; DeleteKaoluRoupai frees it
        // once the piece is gone.
        m_heldSlot = s;
        GameControl::ClickFoodTouch(slot.meat, point, 1.0f);
        return true;
    }
    return false;
}

bool VortexGoodsKaorou::IfTouchGoodsVesselRou(const engine::Vec2& point)
{
    int v = -1;
    if (GameControl::IfRectTouch(m_vesselTouch[0], point))
        v = 0;
    else if (GameControl::IfRectTouch(m_vesselTouch[1], point))
        v = 1;
    // Unlike the piles, a vessel that was hit but holds nothing also gives false, at the end of
    // the method.
    if (v == -1)
        return false;
    // The last filled place goes first: with 0 and 2 full, piece 2 is lifted.
    for (int p = kVesselPlaces - 1; p >= 0; --p) {
        VesselPlace& place = m_vessels[size_t(v)][size_t(p)];
        if (!place.full || !place.piece)
            continue;
        McAudio::playEffect(18);
        // Vessel and place are set together and cleared together; DeleteVesselRou and
        // BreakSetZoderInit do nothing unless both are valid.
        m_heldVessel = v;
        m_heldPlace = p;
        // A piece can be lifted while it is still popping in, and the animation would go on
        // scaling it during the drag.
        place.piece->stopAllActions();
        GameControl::ClickFoodTouch(place.piece, point, true);
        return true;
    }
    return false;
}

void VortexGoodsKaorou::DeleteKaoluRoupai(int slot)
{
    EmptySlot(slot);
    // Emptying another place than the held one leaves the drag as it is.
    if (slot == m_heldSlot)
        m_heldSlot = -1;
}

void VortexGoodsKaorou::DeleteVesselRou()
{
    if (m_heldVessel < 0 || m_heldPlace < 0)
        return;
    VesselPlace& place = m_vessels[size_t(m_heldVessel)][size_t(m_heldPlace)];
    if (place.piece)
        place.piece->removeFromParent();
    // Clears the full flag along with the pointer, so AddKaoRouVessel can use the place for the
    // next piece.
    place = VesselPlace{};
    m_heldVessel = -1;
    m_heldPlace = -1;
}

void VortexGoodsKaorou::BreakSetZoderInit()
{
    if (m_heldVessel < 0 || m_heldPlace < 0)
        return;
    // Puts the piece back between its neighbours; with the z of the drag it could cover pieces
    // that belong in front of it.
    if (engine::Sprite* piece = m_vessels[size_t(m_heldVessel)][size_t(m_heldPlace)].piece)
        piece->setLocalZOrder(VesselPlaceZ(m_heldVessel, m_heldPlace));
    m_heldVessel = -1;
    m_heldPlace = -1;
}

int VortexGoodsKaorou::VesselPlaceZ(int vessel, int place)
{
    // A vessel or place outside the table gives 0, which is below the z of every real place.
    if (vessel < 0 || vessel > 1 || place < 0 || place >= kVesselPlaces)
        return 0;
    return kVesselZ[vessel][place];
}

int VortexGoodsKaorou::GetSlotState(int slot) const
{
    // A place out of range reads as empty, so a caller that wants to lay meat there must check the
    // index itself.
    return slot >= 0 && slot < kSlots ? m_slots[size_t(slot)].state : kEmpty;
}

int VortexGoodsKaorou::GetSlotKind(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[size_t(slot)].kind : -1;
}

engine::Sprite* VortexGoodsKaorou::GetSlotSprite(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[size_t(slot)].meat : nullptr;
}

engine::Sprite* VortexGoodsKaorou::GetSlotTouch(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slotTouch[size_t(slot)] : nullptr;
}

engine::Sprite* VortexGoodsKaorou::GetPileTouch(int meat) const
{
    return meat >= 0 && meat < 2 ? m_pileTouch[size_t(meat)] : nullptr;
}

engine::Sprite* VortexGoodsKaorou::GetVesselTouch(int vessel) const
{
    return vessel >= 0 && vessel < 2 ? m_vesselTouch[size_t(vessel)] : nullptr;
}

bool VortexGoodsKaorou::IsVesselPlaceFull(int vessel, int place) const
{
    if (vessel < 0 || vessel > 1 || place < 0 || place >= kVesselPlaces)
        return false;
    return m_vessels[size_t(vessel)][size_t(place)].full;
}

int VortexGoodsKaorou::VesselCount(int vessel) const
{
    int count = 0;
    // Goes over all the places and not just the capacity; those beyond it are not filled, so the
    // sum is the same. An invalid vessel counts as 0 because IsVesselPlaceFull refuses it.
    for (int p = 0; p < kVesselPlaces; ++p)
        count += IsVesselPlaceFull(vessel, p) ? 1 : 0;
    return count;
}

engine::Sprite* VortexGoodsKaorou::GetVesselSprite(int vessel, int place) const
{
    if (vessel < 0 || vessel > 1 || place < 0 || place >= kVesselPlaces)
        return nullptr;
    // A free place gives null as well, since the piece and the full flag are set and cleared
    // together.
    return m_vessels[size_t(vessel)][size_t(place)].piece;
}

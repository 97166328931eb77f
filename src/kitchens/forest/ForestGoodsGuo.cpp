/*
 * Runs each soup pot as a small state machine: filling, cooking, cooked, then lifted or spoilt,
 * and back to filling once emptied. Drops of materials and fire move a pot forward, delayed
 * callbacks finish the cooking, and a one-second tick ages cooked soup. The soup is drawn twice,
 * in the pot and on a hidden dish, so the dish already looks right when it is picked up. Either
 * one pot or the fire is held at a time. The caller must end a carry with RecoverGuoFood or
 * DeleteFood for a pot and DeleteFire for the fire, or further pickups are refused.
 */
#include "kitchens/forest/ForestGoodsGuo.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr const char* kBroth = "GameScene2/MovGoods/Guo/tang_0.png";
constexpr const char* kLid = "GameScene2/MovGoods/Guo/cooking.png";
constexpr const char* kSteam = "Plist/yan_b.plist";
constexpr const char* kBlackSmoke = "Plist/yan_h.plist";
constexpr const char* kBurstFile = "GameAct/Communal/FireBoomAct.csb";
constexpr const char* kBoilFile = "GameAct/Scene_2_Act/BoilAct.csb";
constexpr const char* kFireFile = "GameAct/Communal/FireballAct.csb";
constexpr const char* kTickKey = "AutoCookingBad";
constexpr int kFirstRow = 83;
constexpr int kFireRow = 82;

// These tables are indexed by pot. Pot 1 stands higher up between the other two, so it gets a
// lower z and a pick-up area of its own.
constexpr int kPotZ[ForestGoodsGuo::kPotMax] = {35, 31, 35};
constexpr const char* kPickTouch[ForestGoodsGuo::kPotMax] = {"t_guo", "t_guo2", "t_guo"};
const engine::Vec2 kPickAt[ForestGoodsGuo::kPotMax] = {{563, 176}, {653, 270}, {753, 176}};
const engine::Vec2 kDropAt[ForestGoodsGuo::kPotMax] = {{563, 176}, {653, 290}, {753, 176}};
const engine::Vec2 kProAt[ForestGoodsGuo::kPotMax] = {{563, 182}, {651, 242}, {755, 182}};

// Where things sit inside a pot and on its moving dish.
const engine::Vec2 kInPot(69, 124);
const engine::Vec2 kBrothInPot(69, 120);
const engine::Vec2 kBrothOnDish(51, 65);
const engine::Vec2 kRawOnDish(51, 72);
const engine::Vec2 kSmokeInPot(78, 110);
const engine::Vec2 kSmokeOnDish(57, 45);
constexpr float kOnDishScale = 0.96f;

// The raw picture of a slot's material and its z, in the pot and on the dish.
struct RawLook { int slot; int z; };
// Indexed directly by slot, so the rows must stay in slot order. The z fixes how raw materials
// overlap whatever order they were dropped in: slot 3 lowest, then 1, the powder, and slot 2 on
// top.
constexpr RawLook kRawLooks[ForestGoodsGuo::kMaterialSlots] = {{0, 25}, {1, 20}, {2, 30}, {3, 10}};

std::string RawPicture(int goods)
{
    if (ForestGoodsGuo::SlotOfGoods(goods) == ForestGoodsGuo::kSlotPowder)
        return engine::StringFormat("GameScene2/MovGoods/Guo/tang_%d_L.png", goods);
    return engine::StringFormat("GameScene2/MovGoods/Guo/veggie_%d.png", goods);
}

engine::Sprite* AddPicture(engine::Node* parent, const std::string& picture, int z, const engine::Vec2& at,
                           float scale = 1.0f)
{
    engine::Sprite* sprite = FrameSprite::AddTo(parent, picture, z, at);
    sprite->setScale(scale);
    return sprite;
}

} // namespace

// Gives nullptr when init fails, after deleting the object. On success the object is autoreleased,
// so the caller has to add it to a node or retain it.
ForestGoodsGuo* ForestGoodsGuo::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsGuo();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsGuo::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    // The forest tutorial cooks in pot 0 alone, and nothing spoils meanwhile.
    m_singlePot = TeachId() == 7;
    CreateGoodsInit();
    return true;
}

// The three powders share slot 0, which is why a pot takes just one of them. Vegetables get a slot
// each: 9 goes to 1, 10 to 2 and 11 to 3.
int ForestGoodsGuo::SlotOfGoods(int goods)
{
    if (goods >= 6 && goods <= 8)
        return kSlotPowder;
    if (goods >= 9 && goods <= 11)
        return goods - 8;
    return -1;
}

// The powder in slot 0 plays no part here. With one vegetable the number tells which it is; with
// two it tells which is absent. Materials {6, 9, -1, 11} count two with 10 absent, which gives
// panzi_b_2.png.
std::string ForestGoodsGuo::VariantPicture(const std::string& folder, const Materials& materials)
{
    const bool v9 = materials[1] != -1;
    const bool v10 = materials[2] != -1;
    const bool v11 = materials[3] != -1;
    const int count = int(v9) + int(v10) + int(v11);
    const std::string path = "GameScene2/MovGoods/" + folder + "/";
    switch (count) {
    case 1: return path + engine::StringFormat("panzi_a_%d.png", v9 ? 0 : (v10 ? 1 : 2));
    case 2: return path + engine::StringFormat("panzi_b_%d.png", !v11 ? 1 : (!v10 ? 2 : 3));
    case 3: return path + "panzi_c_0.png";
    default: return std::string();
    }
}

void ForestGoodsGuo::CreateGoodsInit()
{
    // A station that is not open keeps m_num at 0 and builds nothing, yet init still succeeds. The
    // loops over pots then do no work and the getters by pot fall back to their defaults.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_num = ClampedNum(kGoods, kPotMax);
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < m_num; ++i) {
        Pot& pot = m_pots[size_t(i)];
        const engine::Vec2 at = LayoutPoint(kFirstRow + i);
        const int z = kPotZ[i];
        pot.pot = AddPicture(top, "GameScene2/MovGoods/Guo/guo_1.png", z, at);
        pot.pot->setName(engine::StringFormat("Pot%d", i));
        // Picking up and dropping are tested against separate sprites, since the areas differ: pot
        // 1 is picked up around y 270 but takes drops around y 290.
        pot.pickTouch = engine::Sprite::create(engine::StringFormat("GameScene2/GoodsTouch/%s.png", kPickTouch[i]));
        pot.pickTouch->setPosition(kPickAt[i]);
        top->addChild(pot.pickTouch, 2);
        pot.dropTouch = engine::Sprite::create("GameScene2/GoodsTouch/t_guo.png");
        pot.dropTouch->setPosition(kDropAt[i]);
        top->addChild(pot.dropTouch, 2);
        pot.dish = AddPicture(top, "GameScene2/MovGoods/Panzi/move_tang.png", 2, at);
        pot.dish->setRotation(-8);
        pot.dish->setVisible(false);
        AddBroth(pot);

        // Burst and boil are made once, hidden, and replayed for each soup. Their z + 2 puts them
        // above the overlay at z + 1, which in turn covers the pot.
        pot.burst = GameControl::ReturnStudioNode(kBurstFile, engine::Vec2(at.x, at.y - 10));
        pot.burst->setVisible(false);
        top->addChild(pot.burst, z + 2);
        pot.boil = GameControl::ReturnStudioNode(kBoilFile, at + engine::Vec2(-3, -60));
        pot.boil->setVisible(false);
        top->addChild(pot.boil, z + 2);
        pot.overlay = AddPicture(top, "GameScene2/MovGoods/Guo/guo_h.png", z + 1, at);
        // Starts fully transparent; AutoCookingBad raises the opacity as the soup ages.
        pot.overlay->setOpacity(0);
    }
    m_firePicture = AddPicture(Background("bg_2"), "GameScene2/MovGoods/Guo/fire.png", 2, LayoutPoint(kFireRow));
    m_fireTouch = engine::Sprite::create("GameScene2/GoodsTouch/t_fire.png");
    m_fireTouch->setPosition(882, 184);
    top->addChild(m_fireTouch, 2);
    m_heldFire = GameControl::ReturnStudioNode(kFireFile, LayoutPoint(kFireRow));
    m_heldFire->setVisible(false);
    top->addChild(m_heldFire, 2);
    GameControl::StudioNodePlay(kFireFile, m_heldFire, true);
    // The interval of one second is what makes the spoil counter count in seconds.
    schedule([this](float dt) { AutoCookingBad(dt); }, 1.0f, kTickKey);
}

// Needed after every removeAllChildren that empties a pot, as the broth is a child like the
// materials. The pot and the dish both get it so that they keep matching.
void ForestGoodsGuo::AddBroth(Pot& pot)
{
    AddPicture(pot.pot, kBroth, 0, kBrothInPot);
    AddPicture(pot.dish, kBroth, 1, kBrothOnDish, kOnDishScale);
}

void ForestGoodsGuo::AddSmoke(engine::Node* parent, const char* file, int z, const engine::Vec2& at)
{
    // A missing particle file leaves the soup without steam.
    if (engine::ParticleSystem* smoke = engine::ParticleSystem::create(file)) {
        smoke->setPosition(at);
        parent->addChild(smoke, z);
    }
}

// Limits drops only. Picking up goes over all m_num pots, even in the tutorial.
int ForestGoodsGuo::PotsOpen() const
{
    return m_singlePot ? std::min(m_num, 1) : m_num;
}

// Touches filling pots alone and sets the others among them back to normal size, so the mark moves
// along when the drag passes from one pot to the next.
void ForestGoodsGuo::HighlightOnly(int pot)
{
    for (int i = 0; i < m_num; ++i)
        if (m_pots[size_t(i)].state == kFilling)
            m_pots[size_t(i)].pot->setScale(i == pot ? 1.1f : 1.0f);
}

bool ForestGoodsGuo::IfTouchGoodsFire(const engine::Vec2& point)
{
    if (m_fireHeld || m_heldPot != -1 || !GameControl::IfRectTouch(m_fireTouch, point))
        return false;
    McAudio::playEffect(18);
    m_fireHeld = true;
    GameControl::ClickFoodTouch(m_heldFire, point, 1.0f);
    return true;
}

// Starts carrying the first pot under the point that is neither cooking nor already lifted. Pots
// still filling and spoilt ones can be picked up too, which lets their contents be thrown away.
bool ForestGoodsGuo::IfTouchGoodsFood(const engine::Vec2& point)
{
    if (m_fireHeld || m_heldPot != -1)
        return false;
    for (int i = 0; i < m_num; ++i) {
        Pot& pot = m_pots[size_t(i)];
        if (pot.state == kCooking || pot.state == kLifted || !GameControl::IfRectTouch(pot.pickTouch, point))
            continue;
        McAudio::playEffect(18);
        m_heldPot = i;
        // The contents are hidden rather than removed, so RecoverGuoFood can show them again if
        // the carry fails.
        for (engine::Node* child : pot.pot->getChildren())
            child->setVisible(false);
        // Only cooked soup changes state. As kLifted it is skipped by the spoil tick, so it does
        // not age in the hand; a filling or spoilt pot keeps its state while carried.
        if (pot.state == kCooked)
            pot.state = kLifted;
        GameControl::ClickFoodTouch(pot.dish, point, 1.0f);
        return true;
    }
    return false;
}

// Returns true only when a pot really took the material. Hovering with drop false just enlarges
// the pot and returns false, so the result can't be used to ask whether a pot would accept it.
bool ForestGoodsGuo::TouchGuoMaterials(const engine::Vec2& point, bool drop, int goods)
{
    const int slot = SlotOfGoods(goods);
    if (slot == -1)
        return false;
    for (int i = 0; i < PotsOpen(); ++i) {
        Pot& pot = m_pots[size_t(i)];
        if (pot.state != kFilling)
            continue;
        // A second powder, or a second vegetable of a kind, is refused.
        if (pot.materials[size_t(slot)] != -1 || !GameControl::IfRectTouch(pot.dropTouch, point)) {
            pot.pot->setScale(1.0f);
            continue;
        }
        HighlightOnly(i);
        if (!drop)
            return false;
        McAudio::playEffect(21);
        // The slot is written together with the raw pictures in the pot and on the dish. PotDone
        // later picks the cooked pictures from these slots.
        pot.materials[size_t(slot)] = goods;
        pot.pot->setScale(1.0f);
        const int z = kRawLooks[slot].z;
        AddPicture(pot.pot, RawPicture(goods), z, kInPot);
        AddPicture(pot.dish, RawPicture(goods), z, kRawOnDish, kOnDishScale);
        return true;
    }
    return false;
}

// Works like TouchGuoMaterials, with false for a mere hover. The fire stays held after a
// successful drop, so the caller still has to call DeleteFire.
bool ForestGoodsGuo::TouchGuoFire(const engine::Vec2& point, bool drop)
{
    for (int i = 0; i < PotsOpen(); ++i) {
        Pot& pot = m_pots[size_t(i)];
        if (pot.state != kFilling)
            continue;
        // Needs the powder and at least one vegetable: {6, -1, 10, -1} may cook, while {6, -1, -1,
        // -1} and {-1, 9, 10, 11} may not.
        const bool filled = pot.materials[kSlotPowder] != -1 &&
                            std::any_of(pot.materials.begin() + 1, pot.materials.end(), [](int g) { return g != -1; });
        if (!filled || !GameControl::IfRectTouch(pot.dropTouch, point)) {
            pot.pot->setScale(1.0f);
            continue;
        }
        HighlightOnly(i);
        if (!drop)
            return false;
        McAudio::playEffect(30);
        const float makeTime = GoodsMakeSeconds(kGoods);
        engine::Node* top = Background("bg_top");
        pot.proBg = AddPicture(top, "GameScene/MovGoods/Kaorou/pro_bg.png", 40, kProAt[i]);
        pot.pro = engine::ProgressTimer::create(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_ripe.png"));
        pot.pro->setType(engine::ProgressTimer::Type::Radial);
        pot.pro->setPosition(21, 21);
        pot.proBg->addChild(pot.pro, 3);
        // The ring starts at the drop, whereas the cooking delay starts 0.25 seconds later in
        // GuoCookingFunc. With a make time of 8 the ring is full at 8 seconds and the soup is done
        // at about 8.25.
        pot.pro->runAction(engine::ProgressFromTo::create(makeTime, 0, 100));

        McAudio::playEffect(32);
        pot.burst->setVisible(true);
    pot.burst->stopAllActions();
        GameControl::StudioNodePlay(kBurstFile, pot.burst, false);
        // From here the pot takes no more materials, no second fire and no pick-up until PotDone
        // changes the state.
        pot.state = kCooking;
        pot.pot->setScale(1.0f);
        // The burst gets a quarter of a second before the raw contents give way to the lid. The
        // action runs on this layer and captures the index, so it looks the pot up afresh when it
        // fires.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.25f),
                                           engine::CallFunc::create([this, i] { GuoCookingFunc(i); })));
        return true;
    }
    return false;
}

// Second step of cooking, reached from the fire drop. It does nothing unless the pot is still
// cooking.
void ForestGoodsGuo::GuoCookingFunc(int index)
{
    if (!Valid(index) || m_pots[size_t(index)].state != kCooking)
        return;
    Pot& pot = m_pots[size_t(index)];
    pot.boil->setVisible(true);
    pot.boil->stopAllActions();
    GameControl::StudioNodePlay(kBoilFile, pot.boil, true);
    // Clears the raw pictures from the pot alone. The dish keeps its own until PotDone, which is
    // harmless to the view because a cooking pot can't be lifted.
    pot.pot->removeAllChildren();
    AddSmoke(pot.pot, kSteam, 101, kSmokeInPot);
    engine::Sprite* lid = AddPicture(pot.pot, kLid, 100, engine::Vec2(75, 108));
    lid->setAnchorPoint(engine::Vec2(0.5f, 0.65f));
    // Five small jolts that sum to nothing, so the lid rattles in place.
    lid->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.05f, engine::Vec2(-2, 1)), engine::MoveBy::create(0.05f, engine::Vec2(0.58f, -0.63f)),
        engine::MoveBy::create(0.05f, engine::Vec2(2.21f, 0.58f)),
        engine::MoveBy::create(0.05f, engine::Vec2(-1.63f, 0.05f)),
        engine::MoveBy::create(0.05f, engine::Vec2(0.84f, -1)))));
    const float makeTime = GoodsMakeSeconds(kGoods);
    runAction(engine::Sequence::create(engine::DelayTime::create(makeTime),
                                       engine::CallFunc::create([this, index] { PotDone(index); })));
}

// Last step of cooking: swaps the raw pictures for cooked ones in both the pot and the dish, and
// opens the pot for picking up and for the spoil tick.
void ForestGoodsGuo::PotDone(int index)
{
    if (!Valid(index) || m_pots[size_t(index)].state != kCooking)
        return;
    Pot& pot = m_pots[size_t(index)];
    McAudio::playEffect(14);
    pot.pot->removeAllChildren();
    pot.dish->removeAllChildren();
    pot.state = kCooked;
    AddSmoke(pot.pot, kSteam, 101, kSmokeInPot);
    engine::Sprite* lid = AddPicture(pot.pot, kLid, 101, engine::Vec2(75, 82.95f));
    constexpr float kLidTime = 5.0f / 12;
    // The lid flies up, turns and fades within 5/12 of a second. It stays a child of the pot,
    // fully transparent, until the pot is next cleared.
    lid->runAction(engine::Spawn::create(engine::FadeOut::create(kLidTime), engine::RotateBy::create(kLidTime, 15.75f),
                                         engine::MoveBy::create(kLidTime, engine::Vec2(0, 33.76f))));
    // The ring is a child of proBg and goes with it, so both pointers are cleared together.
    if (pot.proBg) {
        pot.proBg->removeFromParent();
        pot.proBg = nullptr;
        pot.pro = nullptr;
    }
    TeachAddTouchStep();

    const int powder = pot.materials[kSlotPowder];
    if (powder != -1) {
        AddPicture(pot.pot, engine::StringFormat("GameScene2/MovGoods/Guo/veggie_%d_e.png", powder), 2, kInPot);
        AddPicture(pot.dish, engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_%d_e.png", powder), 2,
                   engine::Vec2(56, 43), 0.94f);
    }
    // An earlier carry may have left the dish elsewhere, so it is hidden and set back at its pot
    // before the new soup is laid on it.
    pot.dish->setVisible(false);
    pot.dish->setPosition(LayoutPoint(kFirstRow + index));
    const std::string inPot = VariantPicture("Guo", pot.materials);
    if (!inPot.empty()) {
        AddPicture(pot.pot, inPot, 10, kInPot);
        AddPicture(pot.dish, VariantPicture("Panzi", pot.materials), 10, engine::Vec2(58, 44), 0.9f);
    }
    AddSmoke(pot.dish, kSteam, 50, kSmokeOnDish);
}

// Ages cooked soup in its pot and does nothing in the single-pot tutorial.
void ForestGoodsGuo::AutoCookingBad(float)
{
    if (m_num < 1 || m_singlePot)
        return;
    const int badTime = CurGoods(kGoods).BadTime;
    for (int i = 0; i < m_num; ++i) {
        Pot& pot = m_pots[size_t(i)];
        if (pot.state != kCooked)
            continue;
        // The counter starts at -1, so the first tick gives 0. With a BadTime of 20 the tenth
        // second after that shows a share of 0.5, an opacity of 127, and the soup spoils on tick
        // 21.
        ++pot.spoil;
        // A spoil time of none or less spoils the soup on its first tick.
        const float share = badTime > 0 ? std::min(1.0f, float(pot.spoil) / float(badTime)) : 1.0f;
        pot.overlay->setOpacity(uint8_t(share * 255));
        if (pot.spoil >= badTime)
            Spoil(i);
    }
}

// Replaces the soup with the spoilt picture in the pot and on the dish. The pot stays blocked for
// new materials until DeleteFood empties it.
void ForestGoodsGuo::Spoil(int index)
{
    Pot& pot = m_pots[size_t(index)];
    McAudio::playEffect(31);
    pot.pot->removeAllChildren();
    pot.dish->removeAllChildren();
    AddSmoke(pot.pot, kBlackSmoke, 101, kSmokeInPot);
    AddSmoke(pot.dish, kBlackSmoke, 50, kSmokeOnDish);
    pot.state = kSpoilt;
    AddPicture(pot.pot, "GameScene2/MovGoods/Guo/bad_tang.png", 2, kInPot);
    AddPicture(pot.dish, "GameScene2/MovGoods/Guo/bad_tang.png", 2, engine::Vec2(49, 72), kOnDishScale);
}

void ForestGoodsGuo::DeleteFire()
{
    m_fireHeld = false;
    if (m_heldFire)
        m_heldFire->setVisible(false);
}

// Undoes IfTouchGoodsFood. A lifted soup becomes cooked again and goes on ageing from the count it
// had, since the spoil counter is not reset here.
void ForestGoodsGuo::RecoverGuoFood()
{
    if (!Valid(m_heldPot))
        return;
    Pot& pot = m_pots[size_t(m_heldPot)];
    for (engine::Node* child : pot.pot->getChildren())
        child->setVisible(true);
    pot.dish->setVisible(false);
    if (pot.state == kLifted)
        pot.state = kCooked;
    m_heldPot = -1;
}

// Returns the held pot to an empty filling one, whatever it contained. It does nothing when no pot
// is held.
void ForestGoodsGuo::DeleteFood()
{
    if (!Valid(m_heldPot))
        return;
    Pot& pot = m_pots[size_t(m_heldPot)];
    // The first emptied pot ends the single-pot mode: the other pots then take drops and cooked
    // soup begins to spoil.
    m_singlePot = false;
    pot.spoil = -1;
    pot.dish->stopAllActions();
    pot.dish->removeAllChildren();
    pot.dish->setVisible(false);
    pot.dish->setPosition(LayoutPoint(kFirstRow + m_heldPot));
    pot.pot->removeAllChildren();
    pot.state = kFilling;
    pot.materials.fill(-1);
    AddBroth(pot);
    // The boil effect has been running since cooking began, through the cooked and spoilt states,
    // and is stopped here.
    pot.boil->stopAllActions();
    pot.boil->setVisible(false);
    pot.overlay->setOpacity(0);
    // Cleared last, because the dish position above is worked out from it.
    m_heldPot = -1;
}

// An index outside the built pots reads as kFilling, so this value alone does not prove that the
// pot exists.
int ForestGoodsGuo::GetPotState(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].state : kFilling;
}

// The fallback is static so that the returned reference stays valid after the call.
const ForestGoodsGuo::Materials& ForestGoodsGuo::GetMaterials(int pot) const
{
    static const Materials kNone{{-1, -1, -1, -1}};
    return Valid(pot) ? m_pots[size_t(pot)].materials : kNone;
}

int ForestGoodsGuo::GetSpoilCounter(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].spoil : -1;
}

// Like the sprite getters after it, gives nullptr for a pot that was not built, so callers must
// check.
engine::Sprite* ForestGoodsGuo::GetPot(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].pot : nullptr;
}

engine::Sprite* ForestGoodsGuo::GetOverlay(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].overlay : nullptr;
}

engine::Sprite* ForestGoodsGuo::GetMovingDish(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].dish : nullptr;
}

engine::Sprite* ForestGoodsGuo::GetPickTouch(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].pickTouch : nullptr;
}

engine::Sprite* ForestGoodsGuo::GetDropTouch(int pot) const
{
    return Valid(pot) ? m_pots[size_t(pot)].dropTouch : nullptr;
}

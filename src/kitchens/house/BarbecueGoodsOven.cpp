/*
 * Takes raw pieces through cooking, ripe and burnt on up to four places. One repeating tick serves
 * them all: CreateRoastMain starts it when needed, and RoastStateChange advances each place's
 * timer and state and stops the tick once no piece can change. The progress ring runs as an action
 * of its own and only shows the time; the timer decides. A tap sends a ripe piece to a plate or
 * picks up a burnt one, and m_moveRoast names the piece that DeleteRoast or RecoverRoastState then
 * acts on.
 */
#include "kitchens/house/BarbecueGoodsOven.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenLayer.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"

namespace {

const char* const kTickKey = "RoastStateChange";
constexpr int kTrashTeach = 5;
constexpr float kTeachCookTime = 5;

constexpr engine::Vec2 kPileAt[2] = {{133, 260}, {99, 152}};
constexpr engine::Vec2 kPileTouchAt[2] = {{122, 290}, {98, 162}};
constexpr engine::Vec2 kUnlockAt[BarbecueGoodsOven::kPlaceMax] = {{295, 271}, {404, 270}, {275, 168}, {390, 168}};
constexpr engine::Vec2 kProAt[BarbecueGoodsOven::kPlaceMax] = {{320, 240}, {431, 240}, {304, 136}, {421, 136}};

// The piece's picture: stage 0 raw, 1 ripe, 2 burnt.
std::string PiecePicture(int kind, int stage)
{
    // Kind 4 uses the pt pictures and other kinds the long ones, so a burnt piece of kind 5 is
    // long_2.png.
    return engine::StringFormat(kind == 4 ? "GameScene/MovGoods/Kaolu/pt_%d.png" : "GameScene/MovGoods/Kaolu/long_%d.png",
                                stage);
}

} // namespace

BarbecueGoodsOven* BarbecueGoodsOven::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsOven();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsOven::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    // With nothing saved the trash lesson counts as still due; RoastStateChange then starts it at
    // the first piece that burns.
    m_trashTeachPending = engine::SettingsStore::getInstance()->getBool(
        engine::StringFormat("Save_Teach_Data_%d", kTrashTeach), true);
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsOven::CreateGoodsInit()
{
    m_num = ClampedNum(kGoods, kPlaceMax);
    engine::Node* bg1 = Background("bg_1");
    engine::Node* bg2 = Background("bg_2");
    for (int p = 0; p < 2; ++p) {
        const int goods = 4 + p;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        engine::Sprite* pile = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Goods_%d_pile.png", goods));
        pile->setPosition(kPileAt[p]);
        bg1->addChild(pile);
        m_pileTouch[size_t(p)] = engine::Sprite::create("GameScene/GoodsTouch/rou_pile.png");
        m_pileTouch[size_t(p)]->setPosition(kPileTouchAt[p]);
        bg2->addChild(m_pileTouch[size_t(p)]);
    }
    // Places from m_num up are locked and get a sign: with two open, signs stand on places 2 and
    // 3.
    for (int s = m_num; s < kPlaceMax; ++s) {
        engine::Sprite* unlock = FrameSprite::Create("GameScene/BackGround/unlock_kaolu.png");
        unlock->setPosition(kUnlockAt[s]);
        bg2->addChild(unlock, 2);
    }
}

bool BarbecueGoodsOven::IfTouchGoodsPile(const engine::Vec2& point)
{
    for (int p = 0; p < 2; ++p) {
        if (GameControl::IfRectTouch(m_pileTouch[size_t(p)], point)) {
            CreateRoastMain(p);
            return true;
        }
    }
    return false;
}

bool BarbecueGoodsOven::InCookingTeach() const
{
    const int id = TeachId();
    return id == 1 || id == 2 || id == 6;
}

float BarbecueGoodsOven::CookTime() const
{
    return InCookingTeach() ? kTeachCookTime : float(CurGoods(kGoods).MakeTime);
}

void BarbecueGoodsOven::SetSmoke(Place& place, bool burnt)
{
    // A place has one smoke at most, so the old one goes first. The new one hangs on place.touch,
    // which must exist by now.
    if (place.smoke) {
        place.smoke->removeFromParent();
        place.smoke = nullptr;
    }
    place.smoke = AddCookingSmoke(place.touch, engine::Vec2(50, 50), 10, burnt);
}

void BarbecueGoodsOven::CreateRoastMain(int pile)
{
    if (m_num < 1 || pile < 0 || pile > 1)
        return;
    int s = 0;
    while (s < m_num && m_places[size_t(s)].inUse)
        ++s;
    // On a full grill the tap on the pile adds nothing, and no piece is replaced.
    if (s == m_num)
        return;
    Place& place = m_places[size_t(s)];
    McAudio::playEffect(13);
    place = Place{};
    place.state = kCooking;
    place.inUse = true;
    place.kind = 4 + pile;

    engine::Node* bg2 = Background("bg_2");
    place.item = FrameSprite::Create(PiecePicture(place.kind, 0));
    place.item->setPosition(LayoutPoint(4 + s));
    bg2->addChild(place.item, 15);
    place.touch = engine::Sprite::create("GameScene/GoodsTouch/k_rou.png");
    const engine::Size size = place.item->getContentSize();
    // The touch area is a child centred on the item, so it follows the piece wherever the item
    // moves.
    place.touch->setPosition(size.width / 2, size.height / 2);
    place.item->addChild(place.touch, 2);
    SetSmoke(place, false);

    place.proBg = FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_bg.png");
    place.proBg->setPosition(kProAt[s]);
    bg2->addChild(place.proBg, 25);
    place.pro = engine::ProgressTimer::create(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_ripe.png"));
    place.pro->setType(engine::ProgressTimer::Type::Radial);
    place.pro->setPosition(21, 21);
    place.proBg->addChild(place.pro, 3);
    place.pro->runAction(engine::ProgressFromTo::create(CookTime(), 0, 100));

    // The tick is shared, so a piece added while it runs gets its first step early and can ripen
    // up to 0.2 s before its ring is full.
    if (!IsTickRunning())
        schedule([this](float dt) { RoastStateChange(dt); }, kTick, kTickKey);
    RunGoodsAppear(place.item, 1);
}

void BarbecueGoodsOven::RoastStateChange(float /*dt*/)
{
    // Read once before the loop, so all places in this tick are judged by the same lesson and the
    // same times.
    const bool cookingTeach = InCookingTeach();
    const float cookTime = CookTime();
    const float badTime = float(CurGoods(kGoods).BadTime);
    for (int s = 0; s < m_num; ++s) {
        Place& place = m_places[size_t(s)];
        // Empty and burnt places have nothing to count; a held burnt piece has state 2 + 10 = 12
        // and is skipped as well.
        if (place.state != kCooking && place.state != kRipe)
            continue;
        // Each tick adds its nominal step, so ripening falls on a whole tick.
        place.timer += kTick;
        if (place.state == kCooking && place.timer >= cookTime) {
            // Only the cooking tutorials hold the burning back; any other
            // (the trash bubble, a one-text lesson) leaves the warning on.
            if (cookingTeach) {
                TeachShowInfoBg(false);
            } else if (place.pro) {
                place.pro->stopAllActions();
                place.pro->setSprite(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_burnt.png"));
                place.pro->setPercentage(0);
                place.pro->runAction(engine::ProgressFromTo::create(badTime, 0, 100));
            }
            McAudio::playEffect(14);
            RoastChangeColor(s);
            place.state = kRipe;
            // BadTime counts from ripening, not from the start: with 5 s to ripen and a BadTime of
            // 8, the piece burns about 13 s after it was put on.
            place.timer = 0;
            FrameSprite::Change(place.item, PiecePicture(place.kind, 1));
            GameControl::ControlCountTaskData(2, 1, place.kind == 4 ? 2 : 3, 1);
        } else if (place.state == kRipe && place.timer >= badTime && !cookingTeach) {
            if (m_trashTeachPending) {
                // Cleared at the first burnt piece, so this grill starts the lesson at most once,
                // even when two pieces burn in the same tick.
                m_trashTeachPending = false;
                m_kitchen->TeachTrashCreate();
            }
            DeleteProBecue(s);
            McAudio::playEffect(22);
            SetRipeBlink(place.item, false);
            SetSmoke(place, true);
            place.state = kBurnt;
            place.timer = 0;
            FrameSprite::Change(place.item, PiecePicture(place.kind, 2));
        }
    }
    // A burnt piece waits without a time limit, so only cooking and ripe ones need the tick.
    // DeleteRoast does not stop the tick itself; the next run finds nothing left to count and ends
    // it.
    bool needsTick = false;
    for (const Place& place : m_places)
        needsTick = needsTick || (place.inUse && (place.state == kCooking || place.state == kRipe));
    if (!needsTick)
        unschedule(kTickKey);
}

bool BarbecueGoodsOven::IfTouchGoodsMain(const engine::Vec2& point)
{
    // Burnt pieces are looked for on all places first, so a burnt one wins over a ripe one if
    // their touch areas overlap.
    for (int s = 0; s < m_num; ++s) {
        Place& place = m_places[size_t(s)];
        if (!place.inUse || place.state != kBurnt || !GameControl::IfRectTouch(place.touch, point))
            continue;
        McAudio::playEffect(18);
        m_moveRoast = s;
        // Adding kHeld keeps the old state readable: after a fly-back RecoverRoastState takes it
        // off again, 12 - 10 = 2, and the piece is plain burnt.
        place.state = kBurnt + kHeld;
        GameControl::ClickFoodTouch(place.item, point, 1.0f);
        return true;
    }
    for (int s = 0; s < m_num; ++s) {
        Place& place = m_places[size_t(s)];
        if (!place.inUse || place.state != kRipe || !GameControl::IfRectTouch(place.touch, point))
            continue;
        // DeleteRoast works on m_moveRoast, so the place is noted before the plates are asked; an
        // answer of -1 means that no plate took the piece.
        m_moveRoast = s;
        TeachAddTouchStep();
        McAudio::playEffect(21);
        BarbecueGoodsPanzi* plates = FindGoods<BarbecueGoodsPanzi>();
        if (plates && plates->PanziClickMainFood(place.kind) != -1) {
            DeleteRoast();
        } else {
            McAudio::playEffect(18);
            // The piece stays on the grill, so nothing is held.
            m_moveRoast = -1;
        }
        return false;
    }
    return false;
}

bool BarbecueGoodsOven::IfGoodsRipe() const
{
    return ValidPlace(m_moveRoast) && m_places[size_t(m_moveRoast)].state == kRipe + kHeld;
}

// The pointers are left as they were, so the caller must reset the place straight away, as
// DeleteRoast does. proBg hangs on bg_2 and not on the item, so it is removed separately and takes
// the ring along.
void BarbecueGoodsOven::RemovePieceNodes(Place& place)
{
    // The smoke hangs on the item, which takes it along.
    if (place.item)
        place.item->removeFromParent();
    if (place.proBg)
        place.proBg->removeFromParent();
}

void BarbecueGoodsOven::DeleteRoast()
{
    if (!ValidPlace(m_moveRoast))
        return;
    Place& place = m_places[size_t(m_moveRoast)];
    RemovePieceNodes(place);
    place = Place{};
    m_moveRoast = -1;
}

void BarbecueGoodsOven::RecoverRoastState()
{
    if (!ValidPlace(m_moveRoast))
        return;
    Place& place = m_places[size_t(m_moveRoast)];
    if (place.state >= kHeld)
        place.state -= kHeld;
    if (place.pro && place.state != kBurnt)
        place.pro->resume();
    m_moveRoast = -1;
}

bool BarbecueGoodsOven::IsTickRunning() const
{
    return isScheduled(kTickKey);
}

int BarbecueGoodsOven::GetRoastState(int place) const
{
    // ValidPlace tests against kPlaceMax and not m_num, so a locked place answers like an empty
    // one: kEmpty here, -1 or null from the other getters.
    return ValidPlace(place) ? m_places[size_t(place)].state : kEmpty;
}

int BarbecueGoodsOven::GetPlaceKind(int place) const
{
    return ValidPlace(place) ? m_places[size_t(place)].kind : -1;
}

engine::Sprite* BarbecueGoodsOven::GetItemSprite(int place) const
{
    return ValidPlace(place) ? m_places[size_t(place)].item : nullptr;
}

void BarbecueGoodsOven::RoastChangeColor(int s)
{
    if (ValidPlace(s))
        SetRipeBlink(m_places[size_t(s)].item, true);
}

void BarbecueGoodsOven::StopProBecue(int s)
{
    // Only the ring stops; the place's timer runs on in RoastStateChange, so the piece still
    // ripens or burns on time.
    if (ValidPlace(s) && m_places[size_t(s)].pro)
        m_places[size_t(s)].pro->stopAllActions();
}

void BarbecueGoodsOven::DeleteProBecue(int s)
{
    if (!ValidPlace(s))
        return;
    Place& place = m_places[size_t(s)];
    if (place.proBg)
        place.proBg->removeFromParent();
    // Both pointers are cleared because pro was a child of proBg; RemovePieceNodes would otherwise
    // remove the same background a second time.
    place.proBg = nullptr;
    place.pro = nullptr;
}

void BarbecueGoodsOven::DeleteSmokAct(int s)
{
    if (!ValidPlace(s))
        return;
    Place& place = m_places[size_t(s)];
    if (place.smoke)
        place.smoke->removeFromParent();
    // Cleared so that SetSmoke does not try to remove the same node again when the piece burns.
    place.smoke = nullptr;
}

engine::Node* BarbecueGoodsOven::GetSmoke(int s) const
{
    return ValidPlace(s) ? m_places[size_t(s)].smoke : nullptr;
}

engine::ProgressTimer* BarbecueGoodsOven::GetProgress(int place) const
{
    return ValidPlace(place) ? m_places[size_t(place)].pro : nullptr;
}

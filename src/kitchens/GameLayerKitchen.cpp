/*
 * Carries the touch handling a kitchen shares: picking up, dragging, trashing and flying home,
 * along with the trash can, candles and links to the tutorial. Held items are known by one drag
 * flag per kind plus m_candyHeld, and m_busy lasts from SetHeld until the item is deleted or has
 * landed. On release the trash is asked first, then the places that take food, and
 * TouchEndFoodBreak sends home what is still held. What an item is, costs and returns to comes
 * from the Held... methods.
 */
#include "kitchens/GameLayerKitchen.h"

#include <cmath>

#include "common/DecorationMotion.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "kitchens/TeachLayer.h"
#include "level/GameStatus.h"

namespace {

constexpr float kLayoutWidth = 1280.0f;
constexpr int kTrashSound = 25;

} // namespace

bool GameLayerKitchen::InitGameKitchen(int map, GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitKitchen(status, levelInMap, scene))
        return false;
    m_map = map;
    // TouchEndFoodBreak needs this size to convert layout positions, so it is read before a touch
    // can arrive.
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    ClearDragFlags();
    m_trashLidOpen = false;
    ReadGoodsLevelData(map);
    return true;
}

int GameLayerKitchen::GetTeachId() const
{
    const TeachLayer* teach = KitchenTeach();
    return teach ? teach->GetTeachId() : -1;
}

int GameLayerKitchen::GetTeachStep() const
{
    const TeachLayer* teach = KitchenTeach();
    return teach ? teach->GetTeachStep() : -1;
}

void GameLayerKitchen::TeachAddTouchStep()
{
    if (TeachLayer* teach = KitchenTeach())
        teach->AddTouchStep();
}

void GameLayerKitchen::TeachShowInfoBg(bool lifted)
{
    if (TeachLayer* teach = KitchenTeach())
        teach->ShowInfoBg(lifted);
}

void GameLayerKitchen::TeachTrashCreate()
{
    if (TeachLayer* teach = KitchenTeach())
        teach->TrashTeachCreate();
}

bool GameLayerKitchen::GetTeachBool() const
{
    const TeachLayer* teach = KitchenTeach();
    // Without a tutorial layer GetTeachId gives -1, so the answer is false.
    return teach ? teach->GetTeachBool() : GetTeachId() != -1;
}

bool GameLayerKitchen::TeachGate(int gate) const
{
    TeachLayer* teach = KitchenTeach();
    // Without a tutorial every gate is open.
    return !teach || teach->TeachShowStep(gate);
}

bool GameLayerKitchen::GetDragFlag(int kind) const
{
    return kind >= 0 && kind < kMaxDragKinds && m_dragFlags[size_t(kind)];
}

int GameLayerKitchen::HeldDragKind() const
{
    // If several flags were set, the lowest kind would be reported.
    for (int kind = 0; kind < kMaxDragKinds; ++kind)
        if (m_dragFlags[size_t(kind)])
            return kind;
    return -1;
}

bool GameLayerKitchen::HoldsItem() const
{
    // A held candy counts through its own flag, even when no drag kind is set.
    return HeldDragKind() != -1 || m_candyHeld;
}

void GameLayerKitchen::SetHeld(int kind)
{
    // Set for a kind outside the range too, though such a kind leaves no drag flag behind.
    m_busy = true;
    if (kind >= 0 && kind < kMaxDragKinds)
        m_dragFlags[size_t(kind)] = true;
}

void GameLayerKitchen::ClearDragFlags()
{
    m_dragFlags.fill(false);
}

bool GameLayerKitchen::KitchenTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!touch)
        return false;
    return KitchenPickUp(touch->getLocation());
}

void GameLayerKitchen::KitchenTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (!touch)
        return;
    FoodMaterialTouch(touch->getLocation(), false);
    const engine::Vec2 point = HeldTouchPoint(touch->getLocation());
    MoveHeldItem(point);
    // During a tutorial the lid stays still, in step with TouchTrashFunc, which refuses the trash
    // then.
    if (!HoldsItem() || !HeldMayBeTrashed() || GetTeachBool())
        return;
    const bool over = GameControl::IfRectTouch(m_trashSprite, point);
    // The animation changes just when the item crosses the edge of the can; without m_trashLidOpen
    // it would restart on each move.
    if (over && !m_trashLidOpen) {
        m_trashLidOpen = true;
        SetTrashAct(1);
    } else if (!over && m_trashLidOpen) {
        m_trashLidOpen = false;
        SetTrashAct(2);
    }
}

void GameLayerKitchen::KitchenTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!touch)
        return;
    const engine::Vec2 point = touch->getLocation();
    // The order matters: an item trashed here is no longer held when the later calls run, and the
    // fly-back comes last because it applies to whatever nobody took.
    TouchTrashFunc(point, false);
    FoodMaterialTouch(point, true);
    TouchEndFoodBreak(point);
}

void GameLayerKitchen::TouchTrashFunc(const engine::Vec2& point, bool consumed)
{
    // Nothing held: nothing to delete and nothing to charge, however often a
    // taker reports the same item.
    if (!HoldsItem())
        return;
    // consumed means a taker has already used the item: it is deleted without a sound, a charge or
    // a look at the point.
    if (!consumed) {
        const bool onTrash = GameControl::IfRectTouch(m_trashSprite, point);
        if (!onTrash || GetTeachBool())
            return;
        if (!HeldMayBeTrashed()) {
            // An item that is weighed but may not be thrown away gets the sound and a charge of 0.
            if (HeldWeighedByTrash()) {
                McAudio::playEffect(kTrashSound);
                ShowTrashCharge(0);
            }
            return;   // it stays held and flies home
        }
        McAudio::playEffect(kTrashSound);
        m_trashLidOpen = false;
        SetTrashAct(2);
        // The charge is worked out from the held parts, so it has to come before DeleteHeldItem.
        TrashRecycleMoney();
    }
    DeleteHeldItem();
    ClearExtraFlags();
    ClearDragFlags();
    m_busy = false;
}

void GameLayerKitchen::TrashRecycleMoney()
{
    const int sum = HeldPartsPrice();
    // Integer division truncates toward zero: 7 costs 3, 1 costs nothing.
    const int charge = sum / -2;
    // The charge is zero or negative for a positive sum, and the same number is shown and booked:
    // parts worth 7 give -3. It is shown even without a game status.
    ShowTrashCharge(charge);
    if (m_gameStatus)
        m_gameStatus->UpdataGameMoney(charge);
}

void GameLayerKitchen::ShowTrashCharge(int charge)
{
    if (!m_trashSprite)
        return;
    // The text goes on the trash sprite's parent, so the sprite's own position can be used, moved
    // by 50 and 25.
    const engine::Vec2 at = m_trashSprite->getPosition() + engine::Vec2(50, 25);
    GameControl::MoneyVanishAnimation(m_trashSprite->getParent(), m_trashMoneyZ, kTrashMoneyFont, 30, 35, '.', at,
                                      charge, 0.7f, m_trashMoneyRed);
}

void GameLayerKitchen::SetTrashMoneyLook(int z, bool red)
{
    m_trashMoneyZ = z;
    m_trashMoneyRed = red;
}

void GameLayerKitchen::TouchEndFoodBreak(const engine::Vec2& point)
{
    FlyBack fly;
    // Read now, because the landing callback must clear the flag of this very kind.
    const int kind = HeldDragKind();
    if (!HeldFlyBack(fly) || !fly.node) {
        if (!HoldsItem())
            return;
        // A held item without a node to return: end the hold rather than
        // leave the kitchen busy for ever.
        ClearExtraFlags();
        ClearDragFlags();
        m_busy = false;
        return;
    }
    ClearExtraFlags();
    // Homes are in the 1280 wide layout, the finger in the visible area, whose left edge lies half
    // the difference further in. At a visible width of 960 the shift is 160, so a home x of 500 is
    // compared as 340.
    const float dx = std::fabs(point.x - (fly.home.x - (kLayoutWidth - m_visibleSize.width) / 2));
    const float dy = std::fabs(point.y + float(M_Touch_AddSizeY) - fly.home.y);
    // The straight distance sets the flight time, so items fly at one speed from near or far:
    // offsets of 30 and 40 make 50, which is divided by kFlySpeed.
    const float distance = std::sqrt(dx * dx + dy * dy);
    engine::Node* node = fly.node;
    const int z = fly.z;
    std::function<void()> done = fly.done;
    // Everything is captured by value because fly is gone when the item lands. Until then the drag
    // flag and m_busy stay set, so the kitchen still counts the item as held in flight; the old z
    // returns on landing as well.
    auto* back = engine::CallFunc::create([this, node, kind, z, done] {
        if (kind >= 0 && kind < kMaxDragKinds)
            m_dragFlags[size_t(kind)] = false;
        node->setLocalZOrder(z);
        m_busy = false;
        if (done)
            done();
    });
    engine::FiniteTimeAction* flight = engine::Sequence::create(engine::MoveTo::create(distance / kFlySpeed, fly.home), back);
    if (fly.keepScale)
        node->runAction(flight);
    else
        node->runAction(engine::Spawn::create(flight, engine::ScaleTo::create(distance / kFlyScaleSpeed, fly.scale)));
}

void GameLayerKitchen::RunSeamlessStrips(engine::Node* parent, const std::string& picture, int z, float y,
                                         float secondsPerScreen, uint8_t opacity)
{
    // Strips are centred on the visible width: 1280 gives x 640.
    const float x = engine::Director::getInstance()->getVisibleSize().width / 2;
    DecorationMotion::SeamlessStrips(parent, picture, z, x, y, secondsPerScreen, opacity);
}

void GameLayerKitchen::SetTrashAct(int kind)
{
    if (!m_trashAct)
        return;
    // The running timeline is stopped first, otherwise two would drive the same node.
    m_trashAct->stopAllActions();
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kTrashActFile);
    m_trashAct->runAction(timeline);
    // 0 loops the idle animation and 1 plays the opening once. Other kinds, such as the 2 used for
    // closing, start at frame 0 and loop with 15 to 145 as the range.
    switch (kind) {
    case 0: timeline->play("normal", true); break;
    case 1: timeline->play("open", false); break;
    default: timeline->gotoFrameAndPlay(15, 145, 0, true); break;
    }
}

void GameLayerKitchen::CreateTrash(engine::Node* parent, int z, const std::string& picture, const engine::Vec2& at,
                                   const engine::Vec2& actAt)
{
    if (!parent)
        return;
    m_trashSprite = engine::Sprite::create(picture);
    m_trashSprite->setPosition(at);
    m_trashSprite->setName("Trash");
    parent->addChild(m_trashSprite, z);
    m_trashAct = GameControl::ReturnStudioNode(kTrashActFile, actAt);
    m_trashAct->setName("TrashAct");
    parent->addChild(m_trashAct, z);
    // Has to follow the creation of m_trashAct, as SetTrashAct does nothing without it.
    SetTrashAct(0);
}

void GameLayerKitchen::AddTeachLayer(TeachLayer* teach, engine::Node* parent, int z)
{
    if (!teach || !parent)
        return;
    parent->addChild(teach, z);
    teach->IfTeachBool(m_levelInMap);
}

void GameLayerKitchen::CreateCandle(int candle, engine::Node* parent, const std::string& touchPicture,
                                    const engine::Vec2& touchAt, const engine::Vec2& flameAt)
{
    if (candle < 0 || candle >= kCandles || !parent)
        return;
    // The states are 1 for lit, 0 for out and 2 while the flame fades. A new candle starts lit.
    m_candleStates[size_t(candle)] = 1;
    engine::Sprite* hit = engine::Sprite::create(touchPicture);
    hit->setPosition(touchAt);
    parent->addChild(hit, 2);
    m_candleSprites[size_t(candle)] = hit;
    engine::Node* flame = GameControl::ReturnStudioNode(kCandleActFile, flameAt);
    parent->addChild(flame, 20);
    GameControl::StudioNodePlay(kCandleActFile, flame, true);
    m_candleFlames[size_t(candle)] = flame;
}

int GameLayerKitchen::GetCandleState(int candle) const
{
    return candle >= 0 && candle < kCandles ? m_candleStates[size_t(candle)] : 0;
}

engine::Sprite* GameLayerKitchen::GetCandleSprite(int candle) const
{
    return candle >= 0 && candle < kCandles ? m_candleSprites[size_t(candle)] : nullptr;
}

bool GameLayerKitchen::CandleTaps(const engine::Vec2& point)
{
    for (int i = 0; i < kCandles; ++i) {
        // A fading candle is passed over, and one tap changes at most one candle.
        if (m_candleStates[size_t(i)] != 2 && GameControl::IfRectTouch(m_candleSprites[size_t(i)], point)) {
            PlayCandleAct(i);
            return true;
        }
    }
    return false;
}

void GameLayerKitchen::PlayCandleAct(int candle)
{
    if (candle < 0 || candle >= kCandles || !m_candleFlames[size_t(candle)])
        return;
    // Remembered before the state becomes 2, since the callback needs it to choose the final
    // state. A lit candle goes 1, 2, 0 and the next tap takes it 0, 2, 1.
    const bool lit = m_candleStates[size_t(candle)] == 1;
    m_candleStates[size_t(candle)] = 2;
    engine::FiniteTimeAction* fade = lit ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(0.3f))
                                         : engine::FadeIn::create(0.3f);
    m_candleFlames[size_t(candle)]->runAction(fade);
    // The delay equals the fade time, so the candle accepts taps again once the flame has finished
    // changing.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([this, candle, lit] {
        m_candleStates[size_t(candle)] = lit ? 0 : 1;
    })));
}

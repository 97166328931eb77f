/*
 * Builds the ocean kitchen and carries one held item at a time from its station to where it is
 * used. KitchenPickUp asks the stations in a fixed order and records a drag kind; the methods
 * after it switch on that kind to find the sprite, offer it to other stations, price it, delete it
 * or send it home. A new drag kind therefore has to be considered in each of those switches. Candy
 * has no kind of its own: m_candyHeld marks it, and it is handled in the default branches.
 */
#include "kitchens/ocean/GameLayerOcean.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/ocean/OceanGoodsAnBan.h"
#include "kitchens/ocean/OceanGoodsDrinks.h"
#include "kitchens/ocean/OceanGoodsFashu.h"
#include "kitchens/ocean/OceanGoodsPanzi.h"
#include "kitchens/ocean/OceanGoodsWheat.h"
#include "kitchens/ocean/OceanGoodsYeziSauce.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "kitchens/ocean/TeachOceanLayer.h"

namespace {

// Ocean gates of the tutorial, one per touchable element.
enum Gate {
    // Passed to TeachGate for elements without a gate number of their own, such as the sauce, the
    // octopus and the drinks.
    kGateNone = -1,
    kGatePlatePile = 13,
    kGateRod = 14,
    kGateFishTrough = 15,
    kGateKnife = 16,
    kGateBoardFood = 17,
    kGateFlame = 18,
    kGatePlate = 19,
};

constexpr int kKnifeRow = 137;
// The scale that food from the board takes when it flies back there.
constexpr float kBoardFoodScale = 0.85f;
constexpr int kTrashZ = 101;
constexpr int kTrashMoneyZ = 200;

// The sea's decorations: shown once bought (level 1 or more).
struct DecorationLook { int z; float dx; float y; };
// A row's index is also the decoration's number in the saved level key and in its picture name, so
// rows must not be reordered. dx counts from the middle of the screen, y from the bottom.
constexpr DecorationLook kDecorations[] = {
    {1, -434, 412}, {-2, -27, 517}, {1, 300, 527}, {-2, -515, 582}, {-2, 309, 592},
};

engine::Sprite* Background(engine::Node* parent, const char* picture, const char* name, int z, float x, float y)
{
    engine::Sprite* sprite = FrameSprite::AddTo(parent, picture, z, engine::Vec2(x, y));
    // Decorations pass null here and are named after their picture path by CreateDecorate.
    if (name)
        sprite->setName(name);
    return sprite;
}

} // namespace

KitchenLayer* GameLayerOcean::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerOcean();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerOcean::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    SetTrashMoneyLook(kTrashMoneyZ, true);
    // The backgrounds come first because the tutorial layer, the candies and the trash are all
    // attached to m_bgTop.
    CreateGameUI();
    // Before the stations: they ask the tutorial in their init.
    m_teach = TeachOceanLayer::create(scene);
    AddTeachLayer(m_teach, m_bgTop, 101);
    CreateGoodsFunction();
    CreateOtherGoods();
    GameControl::CreateBlackScreen(this);
    return true;
}

engine::Node* GameLayerOcean::GetTableNode() const
{
    return m_bgTop;
}

void GameLayerOcean::CreateGameUI()
{
    // Horizontal places are offsets from the middle of the screen, so the parts keep together at
    // any width. The exception is bg_1_0, a child of m_bgTop, whose point is in that sheet's own
    // coordinates.
    const float x = m_visibleSize.width / 2;
    m_bgCounter = Background(this, "GameScene3/BackGround/bg_1.png", kCounter, 30, x, 244);
    m_bgFloor = Background(this, "GameScene3/BackGround/bg_0.png", kFloor, 20, x, 211);
    Background(this, "GameScene3/BackGround/bg_fashu.png", "bg_fashu", 50, x - 104, 82);
    m_bgShelf = Background(this, "GameScene3/BackGround/bg_2.png", kShelf, 50, x + 164, 340);
    m_bgTop = Background(this, "GameScene3/BackGround/bg_top.png", kForeground, 70, x, m_visibleSize.height / 2);
    Background(m_bgTop, "GameScene3/BackGround/bg_1_0.png", "bg_1_0", 100, 238.5f, 163);
    CreateDecorate();
}

void GameLayerOcean::CreateDecorate()
{
    const float x = m_visibleSize.width / 2;
    Background(this, "GameScene3/Decorate/bg_2.png", "sea_2", -10, x, 642);
    Background(this, "GameScene3/Decorate/bg_0.png", "sea_0", -5, x, 471);
    Background(this, "GameScene3/Decorate/bg_1.png", "sea_1", 0, x, 530);
    for (int i = 0; i < int(std::size(kDecorations)); ++i) {
        if (GameControl::GetIntDataInfoValue("Game_Big%d_Decotate_ID_%d_Level", 0, kMap, i) <= 0)
            continue;
        const DecorationLook& look = kDecorations[size_t(i)];
        const std::string picture = engine::StringFormat("GameScene3/Decorate/good_%d.png", i);
        Background(this, picture.c_str(), nullptr, look.z, x + look.dx, look.y)->setName(picture);
    }
    // The two water strips run at 64 and 51.2 points a second.
    RunSeamlessStrips(this, "GameScene3/Decorate/water_0.png", -3, 444, 20);
    RunSeamlessStrips(this, "GameScene3/Decorate/water_1.png", -3, 444, 25);
}

void GameLayerOcean::CreateGoodsFunction()
{
    m_yuGan = OceanGoodsYuGan::create(this);
    m_fashu = OceanGoodsFashu::create(this);
    m_panzi = OceanGoodsPanzi::create(this);
    m_yeziSauce = OceanGoodsYeziSauce::create(this);
    m_drinks = OceanGoodsDrinks::create(this);
    m_wheat = OceanGoodsWheat::create(this);
    m_anBan = OceanGoodsAnBan::create(this);
    m_candies = BarbecueGoodsCandies::create(this, kMap, m_bgTop);
    // The list type is spelled out because the stations are pointers to different classes, from
    // which no common type could be deduced. A station that came back null is left out and its
    // member stays null, so the methods below test a station before using it.
    for (engine::Node* station : std::initializer_list<engine::Node*>{
             m_yuGan, m_fashu, m_panzi, m_yeziSauce, m_drinks, m_wheat, m_anBan, m_candies})
        if (station)
            addChild(station);
}

void GameLayerOcean::CreateOtherGoods()
{
    CreateTrash(m_bgTop, kTrashZ, "GameScene3/GoodsTouch/t_trash.png", engine::Vec2(225, 45), engine::Vec2(210, 45));
}

TeachLayer* GameLayerOcean::KitchenTeach() const
{
    return m_teach;
}

// kDragBoard stands for both the knife and the food on the board, so the flag alone can't tell
// them apart; the board station decides.
bool GameLayerOcean::KnifeHeld() const
{
    return GetDragFlag(kDragBoard) && m_anBan && m_anBan->IsKnifeHeld();
}

// While this holds, FoodMaterialTouch does not offer the flame to the drinks and GetMoveFoodID
// gives it no id, which leaves the plates as its target.
bool GameLayerOcean::FlameForPlateOnly() const
{
    return GetTeachId() == TeachOceanLayer::kTeachDish && GetTeachStep() == TeachOceanLayer::kFlameOnPlateStep;
}

bool GameLayerOcean::OceanTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerOcean::OceanTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerOcean::OceanTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// The first station that answers wins, so the order of the tests decides where areas overlap. True
// means that a drag has begun. The gate is asked before the station, so a closed gate keeps the
// touch from reaching the station at all.
bool GameLayerOcean::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy)
        return false;
    // A drag entry that hits holds its kind; a tap entry acts and ends the touch.
    auto drag = [this](int kind, bool bubble) {
        // Set for the fish, the flame, the knife and the board food. HeldFlyBack turns the same
        // thing off again when one of these four returns home, so the two places must agree.
        if (bubble)
            TeachShowInfoBg(true);
        SetHeld(kind);
        return true;
    };
    if (m_yeziSauce && TeachGate(kGateNone) && m_yeziSauce->IfTouchYezi(point))
        return drag(kDragCoconut, false);
    if (m_yeziSauce && TeachGate(kGateNone) && m_yeziSauce->IfTouchSauce(point))
        return drag(kDragSauce, false);
    if (m_yuGan && TeachGate(kGateRod) && m_yuGan->TouchClickYuGan(point)) {
        // Taps count their tutorial step at once. Dragged fish, board food and flames count theirs
        // in DeleteHeldItem, and the knife in FoodMaterialTouch when it cuts.
        TeachAddTouchStep();
        return false;
    }
    if (m_panzi && TeachGate(kGatePlatePile) && m_panzi->IfTouchGoodsPile(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_panzi && TeachGate(kGatePlate) && m_panzi->IfTouchGoodsMain(point))
        return drag(kDragPlate, false);
    if (m_yuGan && TeachGate(kGateFishTrough) && m_yuGan->TouchYuCaoMove(point))
        return drag(kDragFish, true);
    if (m_yuGan && TeachGate(kGateNone) && m_yuGan->TouchZhangCaoMove(point))
        return drag(kDragOctopus, false);
    if (m_fashu && TeachGate(kGateFlame) && m_fashu->TouchFlameMove(point))
        return drag(kDragFlame, true);
    if (m_fashu && TeachGate(kGateNone) && m_fashu->TouchFrozenMove(point))
        return drag(kDragFrost, false);
    if (m_wheat && TeachGate(kGateNone) && m_wheat->IfTouchWheat(point))
        return drag(kDragWheat, false);
    if (m_drinks && TeachGate(kGateNone) && m_drinks->IfTouchDrink(point))
        return drag(kDragCup, false);
    if (m_anBan && TeachGate(kGateKnife) && m_anBan->IfTouchDao(point))
        return drag(kDragBoard, true);
    if (m_anBan && TeachGate(kGateBoardFood) && m_anBan->IfTouchAnbanFood(point))
        return drag(kDragBoard, true);
    // Candy is asked last. It holds -1 instead of a drag kind, so m_candyHeld is what tells the
    // default branches that something is in hand.
    if (m_candies && TeachGate(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        m_candyHeld = true;
        SetHeld(-1);
        return true;
    }
    return false;
}

// Null means that the station is missing or has nothing to show for the kind in hand. HeldFlyBack
// relies on this as its test that the station exists.
engine::Node* GameLayerOcean::HeldNode() const
{
    switch (HeldDragKind()) {
    case kDragFish: return m_yuGan ? m_yuGan->GetFishSprite(m_yuGan->GetPicked()) : nullptr;
    case kDragOctopus: return m_yuGan ? m_yuGan->GetOctopusSprite(m_yuGan->GetPicked()) : nullptr;
    case kDragBoard:
        if (!m_anBan)
            return nullptr;
        // The knife has its own drag sprite, while food from the board is moved as the picked
        // sprite itself.
        return m_anBan->IsKnifeHeld() ? m_anBan->GetKnifeDragSprite() : m_anBan->GetFoodSprite(m_anBan->GetPicked());
    case kDragFlame: return m_fashu ? m_fashu->GetFlameAct() : nullptr;
    case kDragFrost: return m_fashu ? m_fashu->GetFrozenAct() : nullptr;
    case kDragPlate: return m_panzi ? m_panzi->GetPlateSprite(m_panzi->GetPicked()) : nullptr;
    case kDragCup: return m_drinks ? m_drinks->GetCup(m_drinks->GetPicked()) : nullptr;
    case kDragCoconut: return m_yeziSauce ? m_yeziSauce->GetCoconut().drag : nullptr;
    case kDragSauce: return m_yeziSauce ? m_yeziSauce->GetSauce().drag : nullptr;
    case kDragWheat: return m_wheat ? m_wheat->GetWheat().drag : nullptr;
    default: return m_candyHeld && m_candies ? m_candies->GetMoveCandy() : nullptr;
    }
}

void GameLayerOcean::MoveHeldItem(const engine::Vec2& point)
{
    GameControl::MoveFoodTouch(HeldNode(), point);
}

// Called with drop false, it still asks the stations but uses nothing up; with drop true, a hit
// completes the action. The point is a copy, so raising it leaves the caller's point alone.
void GameLayerOcean::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    point.y += float(M_Touch_AddSizeY);
    // A drop a station took uses the item up, free of charge.
    auto taken = [this, &point, drop](bool hit) {
        if (hit && drop)
            TouchTrashFunc(point, true);
        // False on every hit without a drop, so a fish moving over the board is also offered to
        // the plates. On a real drop the first taker ends the search, and the item can't be used
        // twice.
        return hit && drop;
    };
    switch (HeldDragKind()) {
    case kDragFish:
    case kDragOctopus: {
        const int kind = HeldDragKind() == kDragFish ? OceanGoodsPanzi::kRawFish : OceanGoodsPanzi::kRawOctopus;
        if (m_anBan && taken(m_anBan->IfTouchAanban(point, drop, kind)))
            return;
        // The dish tutorial sends its fish to the board first.
        const bool boardOnly = kind == OceanGoodsPanzi::kRawFish && GetTeachId() == TeachOceanLayer::kTeachDish &&
                               GetTeachStep() == TeachOceanLayer::kFishToBoardStep;
        if (m_panzi && !boardOnly)
            taken(m_panzi->IfTouchMaterialPanzi(point, drop, kind));
        return;
    }
    case kDragBoard:
        if (!m_anBan)
            return;
        // The call runs on moves as well, because it stands before the drop test; only a cut made
        // on a drop goes on to the steps inside.
        if (m_anBan->IsKnifeHeld()) {
            if (m_anBan->IfTouchAnbanCutmeat(point, drop) && drop) {
                // The knife stays on the board while it cuts; nothing is used up.
                ClearDragFlags();
                // KitchenPickUp refuses every touch while m_busy is set, so it has to be cleared
                // here for the next pick-up to work.
                m_busy = false;
                TeachAddTouchStep();
            }
            return;
        }
        // The kind comes from the board, since its food may be raw or already cut.
        if (m_panzi)
            taken(m_panzi->IfTouchMaterialPanzi(point, drop, m_anBan->GetPickedKind()));
        return;
    case kDragFlame:
    case kDragFrost: {
        const int magic = HeldDragKind();
        // Plates are tried before drinks, so where both would take the magic, the plate gets it.
        // The drag kind itself tells the station which magic it is.
        if (m_panzi && taken(m_panzi->IfTouchFashuFood(point, drop, magic)))
            return;
        if (m_drinks && !(magic == kDragFlame && FlameForPlateOnly()))
            taken(m_drinks->IfTouchFashuDrink(point, drop, magic));
        return;
    }
    case kDragCoconut:
        if (m_panzi)
            taken(m_panzi->IfTouchMaterialPanzi(point, drop, OceanGoodsPanzi::kCoconut));
        return;
    case kDragSauce:
        if (m_panzi)
            taken(m_panzi->IfTouchMaterialPanzi(point, drop, OceanGoodsPanzi::kSauce));
        return;
    default:
        return;   // plates, cups, wheat and candies go to customers
    }
}

// The id under which the held item is offered, or -1 when it has none. Raw fish, octopus, board
// food, coconut, sauce and candy all end in the default -1.
int GameLayerOcean::GetMoveFoodID()
{
    switch (HeldDragKind()) {
    case kDragFlame: return FlameForPlateOnly() ? -1 : FIREBALL_ITEM_ID;
    case kDragFrost: return FROZEN_ITEM_ID;
    case kDragPlate: return m_panzi ? m_panzi->GetMoveNeedID() : -1;
    case kDragCup: {
        const int dish = m_drinks ? m_drinks->GetMoveNeedID() : 0;
        // A cup whose value is below kPlain has no id to offer yet; a missing drinks station gives
        // 0 and passes through the same test.
        return dish >= OceanGoodsDrinks::kPlain ? dish : -1;
    }
    case kDragWheat: return 1;
    default: return -1;
    }
}

// Adds up the GamePrice of the goods that went into the held item. With fish at 5 and coconut at
// 3, a plate holding both and no sauce comes to 8.
int GameLayerOcean::HeldPartsPrice() const
{
    // A negative goods number costs nothing, so a main slot that maps to no goods adds 0 to the
    // plate's sum.
    auto price = [this](int goods) { return goods >= 0 ? CurGoods(goods).GamePrice : 0; };
    switch (HeldDragKind()) {
    case kDragFish: return price(kFishGoods);
    case kDragOctopus: return price(kOctopusGoods);
    case kDragBoard: {
        if (!m_anBan || m_anBan->IsKnifeHeld())
            return 0;
        const int kind = m_anBan->GetPickedKind();
        // Cutting does not change the price: raw and cut fish both count as fish, and any other
        // food on the board counts as octopus.
        return price(kind == OceanGoodsPanzi::kRawFish || kind == OceanGoodsPanzi::kCutFish ? kFishGoods
                                                                                           : kOctopusGoods);
    }
    case kDragPlate: {
        if (!m_panzi)
            return 0;
        const OceanGoodsPanzi::Contents contents = m_panzi->GetContents(m_panzi->GetPicked());
        int sum = price(OceanMainGoods(contents[OceanGoodsPanzi::kMain]));
        if (contents[OceanGoodsPanzi::kCoconutSlot] != OceanGoodsPanzi::kNoFood)
            sum += price(OceanGoodsYeziSauce::kCoconut);
        if (contents[OceanGoodsPanzi::kSauceSlot] != OceanGoodsPanzi::kNoFood)
            sum += price(OceanGoodsYeziSauce::kSauce);
        return sum;
    }
    case kDragCup: return price(kDrinkGoods);
    case kDragCoconut: return price(OceanGoodsYeziSauce::kCoconut);
    case kDragSauce: return price(OceanGoodsYeziSauce::kSauce);
    case kDragWheat: return price(kWheatGoods);
    default: return 0;   // flame, frost and candy cost nothing
    }
}

// Removes the held item at its own station. The tutorial step is added only for fish, board food
// and flame, the drags that have a step to complete here.
void GameLayerOcean::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragFish:
        if (m_yuGan)
            m_yuGan->DeleteMoveYu();
        TeachAddTouchStep();
        return;
    case kDragOctopus:
        if (m_yuGan)
            m_yuGan->DeleteMoveZhang();
        return;
    case kDragBoard:
        // The knife is never used up, and its tutorial step was already counted at the cut, so it
        // leaves without doing either.
        if (!m_anBan || m_anBan->IsKnifeHeld())
            return;
        m_anBan->DeleteTableFood();
        TeachAddTouchStep();
        return;
    case kDragFlame:
        if (m_fashu)
            m_fashu->DeleteFlame();
        TeachAddTouchStep();
        return;
    case kDragFrost:
        if (m_fashu)
            m_fashu->DeleteFrozen();
        return;
    case kDragPlate:
        if (m_panzi)
            m_panzi->DeleteTablePanzi();
        return;
    case kDragCup:
        if (m_drinks)
            m_drinks->DeleteDrink();
        return;
    case kDragCoconut:
        // Coconut, sauce and wheat only have their drag picture hidden. HeldFlyBack ends with the
        // same call, so using one up and putting it back leave the source in the same state.
        if (m_yeziSauce)
            m_yeziSauce->GetCoconut().Hide();
        return;
    case kDragSauce:
        if (m_yeziSauce)
            m_yeziSauce->GetSauce().Hide();
        return;
    case kDragWheat:
        if (m_wheat)
            m_wheat->GetWheat().Hide();
        return;
    default:
        if (m_candyHeld && m_candies)
            m_candies->DeleteCandiesFunc();
        return;
    }
}

// Fills in where the held node flies and what happens on arrival; false means there is nothing to
// fly. Once HeldNode has given a node, the station of that kind is known to exist, so the cases
// use it without a test. The callbacks run later and mostly test again.
bool GameLayerOcean::HeldFlyBack(FlyBack& fly)
{
    fly.node = HeldNode();
    if (!fly.node)
        return false;
    switch (HeldDragKind()) {
    case kDragFish:
    case kDragOctopus: {
        const bool fish = HeldDragKind() == kDragFish;
        const int slot = m_yuGan->GetPicked();
        fly.home = fish ? OceanGoodsYuGan::FishPoint(slot) : OceanGoodsYuGan::OctopusPoint(slot);
        // Lower slots lie on top: slot 0 gets kHomeZ and slot 2 gets kHomeZ - 2. Plates follow the
        // same rule.
        fly.z = kHomeZ - slot;
        fly.keepScale = true;
        // Whether it is a fish is captured by value, because the local is gone when the flight
        // ends and the drag kind may have changed by then.
        fly.done = [this, fish] {
            if (m_yuGan)
                m_yuGan->ReleasePicked();
            if (fish)
                TeachShowInfoBg(false);
        };
        return true;
    }
    case kDragBoard:
        // Settled at the start of the flight: the knife goes to its layout row and is put back
        // with KnifeBack, the food goes to the board and is released there.
        if (m_anBan->IsKnifeHeld()) {
            fly.home = KitchenGoodsLayer::LayoutPoint(kKnifeRow);
            fly.done = [this] {
                if (m_anBan)
                    m_anBan->KnifeBack();
                TeachShowInfoBg(false);
            };
        } else {
            fly.home = m_anBan->GetTablePost();
            fly.scale = kBoardFoodScale;
            fly.done = [this] {
                if (m_anBan)
                    m_anBan->ReleasePicked();
                TeachShowInfoBg(false);
            };
        }
        return true;
    case kDragFlame:
    case kDragFrost: {
        const bool flame = HeldDragKind() == kDragFlame;
        // Flames and frosts are kept in separate stocks, and the home is that of the charge now
        // held, so it is looked up before the flight rather than on arrival.
        KitchenChargeStock* stock = flame ? m_fashu->GetFlames() : m_fashu->GetFrosts();
        fly.home = stock->HomeOf(stock->GetHeld());
        fly.done = [this, flame] {
            if (!m_fashu)
                return;
            if (flame) {
                m_fashu->ChangeBreakFlame();
                TeachShowInfoBg(false);
            } else {
                m_fashu->ChangeBreakFrozen();
            }
        };
        return true;
    }
    case kDragPlate: {
        const int place = m_panzi->GetPicked();
        fly.home = OceanGoodsPanzi::PlatePoint(place);
        fly.z = kHomeZ - place;
        fly.done = [this] {
            if (m_panzi)
                m_panzi->ReleasePicked();
        };
        return true;
    }
    case kDragCup:
        fly.home = OceanGoodsDrinks::CupPoint(m_drinks->GetPicked());
        fly.done = [this] {
            if (m_drinks)
                m_drinks->ReleasePicked();
        };
        return true;
    case kDragCoconut:
    case kDragSauce:
    case kDragWheat: {
        // The three sources share one type, so one home and one callback serve them all.
        const OceanSource* source = HeldDragKind() == kDragWheat ? &m_wheat->GetWheat()
                                    : HeldDragKind() == kDragCoconut ? &m_yeziSauce->GetCoconut()
                                                                     : &m_yeziSauce->GetSauce();
        fly.home = source->home;
        fly.done = [source] { source->Hide(); };
        return true;
    }
    default:
        // Only candy gets this far: for a kind without its own case, HeldNode gives a node only
        // when m_candyHeld is set and the candy station exists.
        fly.home = engine::Vec2(kCandyHomeX, kCandyHomeY);
        fly.done = [this] {
            if (m_candies)
                m_candies->BreakCandiesFunc();
        };
        return true;
    }
}

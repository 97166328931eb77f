/*
 * Builds the house kitchen, passes touches to its stations and carries finished plates to the
 * customers on a conveyor belt. KitchenPickUp settles which item a touch lifts; moving, dropping,
 * pricing, deleting and flying back then all work from the same drag kind or, for the ball and the
 * candy, from a flag. A plate dropped on the magic circle enters m_queue, a timer puts one queued
 * dish at a time on the belt, and the dish is offered at four stops along the way. init must make
 * the backgrounds first, then the tutorial, then the stations.
 */
#include "kitchens/house/GameLayerHouse.h"

#include <iterator>

#include "common/DecorationMotion.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "data/DataGame.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/house/BarbecueGoodsBread.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsDust.h"
#include "kitchens/house/BarbecueGoodsGreen.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/BarbecueGoodsQiuID.h"
#include "kitchens/house/BarbecueGoodsRedChili.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "level/GamePeople.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kMagicActFile = "GameAct/Scene_1_Act/MofaAct.csb";
constexpr const char* kFingerActFile = "GameAct/FingerAct/FingerNode.csb";
// Above the stations and the held items, under the tutorial bubble.
constexpr int kFingerZ = 55;
constexpr const char* kBelt = "GameScene/Conveyor/csd_1.png";
constexpr float kTwelfth = 1.0f / 12;
constexpr float kSixth = 1.0f / 6;

// House gates of the tutorial, one per touchable element.
enum Gate {
    // Passed for the bread, the green topping and the candies, which have no gate number of their
    // own.
    kGateNone = -1,
    kGatePlatePile = 0,
    kGateGrillPile = 1,
    kGateGrillPiece = 2,
    kGatePlate = 3,
    kGateDust = 4,
    kGateBottle = 5,
    kGateBall = 6,
    kGateRedChili = 7,
};

// Layout rows of the held items' homes.
constexpr int kRowGrill = 4;
// Rows 0 to 3 are the plate places, so a plate's index is its row. The others add their index to a
// first row: bottle 1 goes home to row 11 + 1 = 12.
constexpr int kRowBottle = 11;
constexpr int kRowCandy = 34;

// The look of one decoration slot. The index in kDecorations is the slot number used to read its
// level, so the entries cannot be reordered.
struct DecorationLook
{
    const char* placed;
    int z;
    engine::Vec2 at;
    const char* missing;    // picture while the slot is below level 1, or none
    engine::Vec2 missingAt;
};

const DecorationLook kDecorations[] = {
    {"id_0.png", 100, {640, 290}, nullptr, {}},
    {"id_1.png", 30, {797, 121}, "w_table_ditan2.png", {877, 265}},
    {"id_2.png", 20, {1087, 67}, "w_box.png", {1074, 184}},
    {"id_3.png", 30, {482, 174}, nullptr, {}},
    // Slot 3's stand-in is the same stump; it shows while slot 4 is empty.
    {"id_4.png", 20, {617, 229}, "w_shugen_saozhu.png", {506, 211}},
    {"id_5.png", 20, {173, 197}, "w_books.png", {169, 224}},
    {"id_6.png", 20, {779, 94}, "w_table_ditan.png", {925, 97}},
};

// The goods a dish is built of, drawn on its plate in this order.
struct DishParts
{
    // Goods numbers, with -1 for a part the dish does not have.
    int parts[3];
};
// Dish d stands at index d - 1, in the numbering of BarbecueGoodsPanzi::DishFor. Main part 5 with
// green alone is dish 5 + 2 * 1 = 7, and index 6 holds {5, 8}.
const DishParts kDishParts[] = {
    {{4, -1, -1}}, {{5, -1, -1}}, {{6, -1, -1}}, {{4, 7, -1}}, {{4, 8, -1}}, {{5, 7, -1}},
    {{5, 8, -1}},  {{6, 7, -1}},  {{6, 8, -1}},  {{4, 7, 8}},  {{5, 7, 8}},  {{6, 7, 8}},
};

constexpr engine::Vec2 kCandleAt[2] = {{551, 315}, {832, 313}};
constexpr engine::Vec2 kFlameAt[2] = {{552.5f, 349}, {834, 349.5f}};

engine::Vec2 LayoutRow(int row)
{
    return KitchenGoodsLayer::LayoutPoint(row);
}

} // namespace

KitchenLayer* GameLayerHouse::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerHouse();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerHouse::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;

    // Settled before CreateConveyor and the timer below, since both compute their speed from it.
    m_beltTime = CurGoods(kGoodsBelt).MakeTime;
    if (m_beltTime < 2) {
        // A locked belt reads an all-zero record; its loop time would be zero or less.
        engine::Log("house belt time %d is too short, running at %d", m_beltTime, kSaneBeltTime);
        m_beltTime = kSaneBeltTime;
    }

    // CreateGameUI makes m_bg2, which the conveyor, the tutorial and the trash are attached to, so
    // it has to run first.
    CreateGameUI();
    CreateConveyor();

    // Before the stations: they ask the tutorial in their init.
    m_teach = TeachHouseLayer::create(scene);
    AddTeachLayer(m_teach, m_bg2, 60);

    CreateGoodsFunction();
    CreateOtherGoods();

    // The interval is worked out once, here; changing m_beltTime later would not alter how often
    // dishes are released.
    schedule([this](float dt) { AutoCreateFood(dt); }, GetReleaseInterval(), "AutoCreateFood");

    GameControl::CreateBlackScreen(this);
    return true;
}

float GameLayerHouse::GetReleaseInterval() const
{
    // This comes to 0.3 + 0.1 * m_beltTime seconds: 1.5 for a belt time of 12, 1.0 for 7. A faster
    // belt thus also releases its dishes sooner.
    return (float(12 - m_beltTime) * -10.0f + 150.0f) / 100.0f;
}

engine::Node* GameLayerHouse::GetTableNode() const
{
    // Money lies on the belt's table, in front of the customers and clear of the stations.
    return m_beltTable;
}

void GameLayerHouse::CreateGameUI()
{
    const float x = m_visibleSize.width / 2;
    CreateDecotateUI();

    m_bg2 = FrameSprite::Create("GameScene/BackGround/bg_2.png");
    // The stations ask Background for "bg_0" and "bg_2", so these names have to stay as they are.
    m_bg2->setName("bg_2");
    m_bg2->setPosition(x, 222);
    addChild(m_bg2, 60);
    engine::Sprite* bg1 = FrameSprite::Create("GameScene/BackGround/bg_1.png");
    bg1->setName("bg_1");
    bg1->setPosition(x - 37, 166);
    addChild(bg1, 40);
    engine::Sprite* bg0 = FrameSprite::Create("GameScene/BackGround/bg_0.png");
    bg0->setName("bg_0");
    bg0->setPosition(x, 187);
    addChild(bg0, 20);

    engine::Sprite* glow = FrameSprite::Create("GameScene/BackGround/bg_0_0.png");
    glow->setPosition(339, 167);
    bg0->addChild(glow, 2);
    // The four fades last 3.75 seconds together and end at 255, full opacity, so the loop restarts
    // without a jump.
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.85f, 178), engine::FadeTo::create(1.1166667f, 204),
        engine::FadeTo::create(1.0333333f, 173), engine::FadeTo::create(0.75f, 255))));

    m_magicAct = GameControl::ReturnStudioNode(kMagicActFile, engine::Vec2(694, 320));
    m_bg2->addChild(m_magicAct, 2);
    SetMagicAct(true);

    engine::Sprite* front = FrameSprite::Create("GameScene/BackGround/bg_2_0.png");
    front->setPosition(1063, 252);
    m_bg2->addChild(front, 20);
    engine::ParticleSystem* fire = engine::ParticleSystem::create("Plist/kaolu_1.plist");
    fire->setPosition(343, 219);
    m_bg2->addChild(fire, 50);

    // A second node of the same animation, hidden until PlayMagicDropfoodAct shows it for a dish
    // arriving on the belt.
    m_dropAct = GameControl::ReturnStudioNode(kMagicActFile, engine::Vec2(20, 480));
    m_dropAct->setVisible(false);
    m_bg2->addChild(m_dropAct, 2);
}

void GameLayerHouse::CreateDecotateUI()
{
    engine::Sprite* desk = FrameSprite::Create("GameScene/Decotate/Desktop_Set.png");
    desk->setName("Desktop_Set");
    desk->setAnchorPoint(engine::Vec2(0.5f, 1));
    desk->setPosition(m_visibleSize.width / 2, m_visibleSize.height);
    addChild(desk, 0);

    const std::string folder = "GameScene/Decotate/";
    for (int slot = 0; slot < int(std::size(kDecorations)); ++slot) {
        const DecorationLook& look = kDecorations[size_t(slot)];
        const int level = GameControl::GetIntDataInfoValue("Game_Big%d_Decotate_ID_%d_Level", 0, kMap, slot);
        if (level >= 1) {
            engine::Sprite* placed = FrameSprite::Create(folder + look.placed);
            placed->setName(look.placed);
            placed->setPosition(look.at);
            desk->addChild(placed, look.z);
            if (slot == 0) {
                // The light is a child of the decoration, so its position counts from that picture
                // and it is absent when the decoration is.
                engine::Sprite* light = FrameSprite::Create(folder + "id_0_0.png");
                light->setPosition(511, -13);
                placed->addChild(light, 101);
                DecorationMotion::Flicker(light);
            }
        } else if (look.missing) {
            engine::Sprite* missing = FrameSprite::Create(folder + look.missing);
            missing->setName(look.missing);
            missing->setPosition(look.missingAt);
            desk->addChild(missing, 10);
        }
    }

    engine::Sprite* fire = FrameSprite::Create(folder + "d_huo.png");
    fire->setPosition(750, 158);
    desk->addChild(fire, 2);
    DecorationMotion::Flicker(fire);
    // The window turns from day to night during the level.
    engine::Sprite* day = FrameSprite::Create(folder + "d_ri.png");
    day->setName("d_ri.png");
    day->setPosition(480, 160);
    desk->addChild(day, 41);
    // The day picture lies over the night one, z 41 against 40, so fading it out over 120 seconds
    // uncovers the night.
    day->runAction(engine::FadeOut::create(120.0f));
    engine::Sprite* night = FrameSprite::Create(folder + "d_ye.png");
    night->setPosition(480, 160);
    desk->addChild(night, 40);
}

void GameLayerHouse::CreateGoodsFunction()
{
    m_panzi = BarbecueGoodsPanzi::create(this);
    m_oven = BarbecueGoodsOven::create(this);
    m_drink = BarbecueGoodsDrink::create(this);
    m_bread = BarbecueGoodsBread::create(this);
    m_redChili = BarbecueGoodsRedChili::create(this);
    m_green = BarbecueGoodsGreen::create(this);
    m_dust = BarbecueGoodsDust::create(this);
    m_qiu = BarbecueGoodsQiuID::create(this);
    m_candies = BarbecueGoodsCandies::create(this, kMap);
    engine::Node* stations[] = {m_panzi, m_oven, m_drink, m_bread, m_redChili, m_green, m_dust, m_qiu, m_candies};
    // A station whose create failed is null and is left out here; the touch methods test the
    // pointers for the same reason.
    for (engine::Node* station : stations)
        if (station)
            addChild(station);
}

void GameLayerHouse::CreateOtherGoods()
{
    CreateTrash(m_bg2, 20, "GameScene/GoodsTouch/t_trash.png", engine::Vec2(240, 50), engine::Vec2(225, 50));
    for (int i = 0; i < kCandles; ++i)
        CreateCandle(i, m_bg2, "GameScene/GoodsTouch/t_lazhu.png", kCandleAt[i], kFlameAt[i]);
}

TeachLayer* GameLayerHouse::KitchenTeach() const
{
    return m_teach;
}

// --- touches ---

bool GameLayerHouse::KitchenTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return HouseTouchBegan(touch, event);
}

void GameLayerHouse::KitchenTouchMoved(engine::Touch* touch, engine::Event* event)
{
    HouseTouchMoved(touch, event);
}

void GameLayerHouse::KitchenTouchEnded(engine::Touch* touch, engine::Event* event)
{
    HouseTouchEnded(touch, event);
}

bool GameLayerHouse::HouseTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // The class name in front matters: a plain KitchenTouchBegan call would come back to the
    // override above and recurse without end.
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerHouse::HouseTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerHouse::HouseTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// True means an item is now held and will be dragged; a tap that did all its work at once gives
// false. The first station hit ends the search, so where hit boxes overlap the earlier one in this
// order wins. TeachGate is asked before the station's touch method because that method already
// acts, for example by lifting a plate or filling the table.
bool GameLayerHouse::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy) {
        // The candles still answer while an item is held or flies back.
        CandleTaps(point);
        return false;
    }
    if (m_panzi && TeachGate(kGatePlatePile) && m_panzi->IfTouchGoodsPile(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_panzi && TeachGate(kGatePlate) && m_panzi->IfTouchGoodsMain(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragPlate);
        return true;
    }
    if (m_oven && TeachGate(kGateGrillPile) && m_oven->IfTouchGoodsPile(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_oven && TeachGate(kGateGrillPiece) && m_oven->IfTouchGoodsMain(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragGrill);
        return true;
    }
    if (m_drink && TeachGate(kGateBottle) && m_drink->IfTouchGoodsMain(point)) {
        SetHeld(kDragBottle);
        return true;
    }
    if (m_bread && TeachGate(kGateNone) && m_bread->IfTouchGoodsPile(point))
        return false;
    if (m_bread && TeachGate(kGateNone) && m_bread->IfTouchGoodsMain(point))
        return false;   // a tap: the portion went to a plate
    if (m_redChili && TeachGate(kGateRedChili) && m_redChili->IfTouchGoodsMain(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragRedChili);
        return true;
    }
    if (m_green && TeachGate(kGateNone) && m_green->IfTouchGoodsMain(point)) {
        SetHeld(kDragGreen);
        return true;
    }
    if (m_dust && TeachGate(kGateDust) && m_dust->IfTouchGoodsMain(point))
        return false;   // a tap: the dust went into a bottle
    if (m_qiu && TeachGate(kGateBall) && m_qiu->IfTouchGoodsMain(point)) {
        TeachShowInfoBg(true);
        // The ball has no drag kind. SetHeld(-1) sends the switches on HeldDragKind to their
        // default branch, and this flag tells the ball from the candy there.
        m_ballHeld = true;
        SetHeld(-1);
        return true;
    }
    if (m_candies && TeachGate(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        m_candyHeld = true;
        SetHeld(-1);
        return true;
    }
    CandleTaps(point);
    return false;
}

bool GameLayerHouse::HoldsItem() const
{
    // Without the extra flag a held ball would look like an empty hand, as it has no drag kind to
    // show for itself.
    return GameLayerKitchen::HoldsItem() || m_ballHeld;
}

void GameLayerHouse::ClearExtraFlags()
{
    GameLayerKitchen::ClearExtraFlags();
    m_ballHeld = false;
}

void GameLayerHouse::MoveHeldItem(const engine::Vec2& point)
{
    // Stays null when the station is missing or holds nothing; GetPlateSprite, for one, gives null
    // for index -1.
    engine::Node* node = nullptr;
    float dy = float(M_Touch_AddSizeY);
    switch (HeldDragKind()) {
    case kDragPlate:
        if (m_panzi)
            node = m_panzi->GetPlateSprite(m_panzi->GetHeldPlate());
        break;
    case kDragGrill:
        if (m_oven)
            node = m_oven->GetItemSprite(m_oven->GetHeldPlace());
        break;
    case kDragBottle:
        if (m_drink)
            node = m_drink->GetBottleSprite(m_drink->GetHeldBottle());
        break;
    case kDragRedChili:
        if (m_redChili)
            node = m_redChili->GetDragSprite();
        break;
    case kDragGreen:
        if (m_green)
            node = m_green->GetDragSprite();
        break;
    default:
        if (m_ballHeld && m_qiu) {
            node = m_qiu->GetHeldBallSprite();
            // The same 70 that BarbecueGoodsQiuID passes when it lifts the ball.
            dy = 70;
        } else if (m_candyHeld && m_candies) {
            node = m_candies->GetMoveCandy();
        }
        break;
    }
    GameControl::MoveFoodTouch(node, point, dy);
}

// Offers a held plate to the belt, and a held topping or ball to the plates. With drop false it
// does no more than highlight a plate. A grill piece, a bottle or a candy passes through without
// effect.
void GameLayerHouse::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    // Raised by the default offset of MoveHeldItem, so that targets are judged by the held picture
    // rather than by the finger.
    point.y += float(M_Touch_AddSizeY);
    const int kind = HeldDragKind();
    if (kind == kDragPlate && m_panzi) {
        const int plate = m_panzi->GetHeldPlate();
        const int dish = m_panzi->GetPlateDish(plate);
        // A plate without a main part has dish -1 and is never offered to the belt. TouchConveyor
        // copies the dish and ball numbers, so the plate itself is no longer needed once it
        // returns true.
        if (dish != -1 && TouchConveyor(point, drop, dish, m_panzi->GetPlateBall(plate))) {
            TeachAddTouchStep();
            TouchTrashFunc(point, true);
        }
        return;
    }
    if ((kind == kDragRedChili || kind == kDragGreen) && m_panzi) {
        // The drag kind doubles as the material number. PanziTouch is true on a mere hover as
        // well, hence the second test of drop.
        if (m_panzi->PanziTouch(point, drop, kind) && drop) {
            if (kind == kDragRedChili)
                TeachAddTouchStep();
            TouchTrashFunc(point, true);
        }
        return;
    }
    if (m_ballHeld && m_qiu && m_panzi) {
        // The held ball's index is read for this call before TouchTrashFunc ends the drag, and
        // PanziTouchTag refuses an index outside 0 to 2.
        if (m_panzi->PanziTouchTag(point, drop, m_qiu->GetHeldBall()) && drop) {
            TouchTrashFunc(point, true);
            TeachAddTouchStep();
        }
    }
}

int GameLayerHouse::GetMoveFoodID()
{
    // Only a bottle reports a food number here; a plate reaches the customers by way of the belt.
    return GetDragFlag(kDragBottle) && m_drink ? m_drink->GetMoveFoodID() : -1;
}

int GameLayerHouse::HeldPartsPrice() const
{
    switch (HeldDragKind()) {
    case kDragPlate: {
        if (!m_panzi)
            return 0;
        const int plate = m_panzi->GetHeldPlate();
        const int dish = m_panzi->GetPlateDish(plate);
        if (dish != -1)
            return HouseBreakMoney(dish);
        // No dish means no main part, so only toppings could add to the sum; a bare plate comes to
        // 0.
        int sum = 0;
        for (int place : {int(BarbecueGoodsPanzi::kPlaceRedChili), int(BarbecueGoodsPanzi::kPlaceGreen)}) {
            const int goods = m_panzi->GetPlateMaterial(plate, place);
            if (goods != -1)
                sum += CurGoods(goods).GamePrice;
        }
        return sum;
    }
    case kDragGrill:
        if (!m_oven)
            return 0;
        // Any kind other than 4 is priced as goods 5.
        return CurGoods(m_oven->GetPlaceKind(m_oven->GetHeldPlace()) == 4 ? 4 : 5).GamePrice;
    case kDragBottle:
        return m_drink ? HouseBreakMoney(m_drink->GetMoveFoodID()) : 0;
    case kDragRedChili:
        return CurGoods(kDragRedChili).GamePrice;
    case kDragGreen:
        return CurGoods(kDragGreen).GamePrice;
    default:
        return 0;   // the ball and the candy cost nothing
    }
}

void GameLayerHouse::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragPlate:
        if (m_panzi)
            m_panzi->DeleteHamburg();
        return;
    case kDragGrill:
        if (m_oven)
            m_oven->DeleteRoast();
        return;
    case kDragBottle:
        if (m_drink)
            m_drink->DeleteDrink();
        return;
    case kDragRedChili:
        if (m_redChili)
            m_redChili->HideDragSprite();
        return;
    case kDragGreen:
        if (m_green)
            m_green->HideDragSprite();
        return;
    default:
        break;
    }
    // Reached when there is no drag kind, so the flags decide. The ball is looked at before the
    // candy, as in MoveHeldItem and HeldFlyBack.
    if (m_ballHeld && m_qiu)
        m_qiu->ReleaseBall();
    else if (m_candyHeld && m_candies)
        m_candies->DeleteCandiesFunc();
}

// Fills in which node flies home, where to, and what happens on arrival; false means there is
// nothing to bring back. The station lets go of the item in done and not here, because its picture
// is still on the way.
bool GameLayerHouse::HeldFlyBack(FlyBack& fly)
{
    switch (HeldDragKind()) {
    case kDragPlate: {
        if (!m_panzi)
            return false;
        const int plate = m_panzi->GetHeldPlate();
        fly.node = m_panzi->GetPlateSprite(plate);
        fly.home = LayoutRow(plate);
        // Farther plates get a lower z, as when CreateHamburgMain placed them, so the rows still
        // overlap the right way after the flight.
        fly.z = kHomeZ - plate;
        // The back places rest at 0.95, so the scale depends on the plate and also undoes any
        // enlargement from the drag.
        fly.scale = BarbecueGoodsPanzi::PlateScale(plate);
        fly.done = [this] {
            TeachShowInfoBg(false);
            if (m_panzi)
                m_panzi->ReleasePlate();
        };
        return true;
    }
    case kDragGrill: {
        if (!m_oven)
            return false;
        const int place = m_oven->GetHeldPlace();
        fly.node = m_oven->GetItemSprite(place);
        fly.home = LayoutRow(kRowGrill + place);
        fly.done = [this] {
            TeachShowInfoBg(false);
            if (m_oven)
                m_oven->RecoverRoastState();
        };
        return true;
    }
    case kDragBottle: {
        if (!m_drink)
            return false;
        const int bottle = m_drink->GetHeldBottle();
        fly.node = m_drink->GetBottleSprite(bottle);
        fly.home = LayoutRow(kRowBottle + bottle);
        fly.done = [this] {
            if (m_drink)
                m_drink->ReleaseBottle();
        };
        return true;
    }
    case kDragRedChili:
    case kDragGreen: {
        // The casts give both branches the common base type, so one piece of code can send either
        // topping home.
        BarbecueGoodsTopping* topping = HeldDragKind() == kDragRedChili
                                            ? static_cast<BarbecueGoodsTopping*>(m_redChili)
                                            : static_cast<BarbecueGoodsTopping*>(m_green);
        if (!topping)
            return false;
        // Read now and captured, since the drag kind may have changed by the time the flight ends.
        const bool chili = HeldDragKind() == kDragRedChili;
        fly.node = topping->GetDragSprite();
        fly.home = LayoutRow(topping->GetHomeRow());
        fly.done = [this, topping, chili] {
            if (chili)
                TeachShowInfoBg(false);
            topping->HideDragSprite();
        };
        return true;
    }
    default:
        break;
    }
    if (m_ballHeld && m_qiu) {
        // The index is needed while ReleaseBall has not yet run: ball 2 flies home to row 31 + 2 =
        // 33.
        const int ball = m_qiu->GetHeldBall();
        fly.node = m_qiu->GetHeldBallSprite();
        fly.home = LayoutRow(BarbecueGoodsQiuID::HomeRow(ball));
        fly.done = [this] {
            if (m_qiu)
                m_qiu->ReleaseBall();
            TeachShowInfoBg(false);
        };
        return true;
    }
    if (m_candyHeld && m_candies) {
        const int candy = m_candies->GetHeldCandy();
        fly.node = m_candies->GetMoveCandy();
        fly.home = m_candies->CandyHome(candy);
        fly.z = BarbecueGoodsCandies::CandyZ(candy);
        fly.done = [this] {
            if (m_candies)
                m_candies->BreakCandiesFunc();
        };
        return true;
    }
    return false;
}

// --- the conveyor belt ---

void GameLayerHouse::AddOrRemoveFinger(bool add, const engine::Vec2& at)
{
    // The old finger goes whatever add says, so there is never more than one, and adding again
    // simply moves it.
    if (m_finger) {
        m_finger->removeFromParent();
        m_finger = nullptr;
    }
    if (!add || !m_bg2)
        return;
    m_finger = GameControl::ReturnStudioNode(kFingerActFile, at);
    m_finger->setName("Finger");
    m_bg2->addChild(m_finger, kFingerZ);
    GameControl::StudioNodePlay(kFingerActFile, m_finger, true);
}

void GameLayerHouse::CreateConveyor()
{
    const float x = m_visibleSize.width / 2;
    struct Pair { int z; int opacity; float period; };
    // Two strips run at different speeds: with a belt time of 12 the opaque one has a period of 11
    // seconds and the half-transparent one above it 14.5. A belt time of 1 would make the first
    // period 0, which the lower limit in init prevents.
    const Pair kPairs[] = {{9, 255, float(m_beltTime) - 1}, {10, 128, float(m_beltTime) + 2.5f}};
    for (const Pair& pair : kPairs)
        RunSeamlessStrips(this, kBelt, pair.z, 335, pair.period, uint8_t(pair.opacity));
    m_beltTable = FrameSprite::Create("GameScene/Conveyor/table_0.png");
    m_beltTable->setPosition(x, 379);
    addChild(m_beltTable, 6);
    engine::Sprite* front = FrameSprite::Create("GameScene/Conveyor/table_1.png");
    front->setPosition(x, 341);
    addChild(front, 8);

    // This is the target for plates: TouchConveyor tests the drop point against it.
    m_magicSprite = engine::Sprite::create("GameScene/GoodsTouch/mofazhen.png");
    m_magicSprite->setName("mofazhen");
    m_magicSprite->setPosition(690, 337);
    m_bg2->addChild(m_magicSprite, 2);
}

void GameLayerHouse::SetMagicAct(bool idle)
{
    if (!m_magicAct)
        return;
    // The running timeline is stopped first, or the old and the new one would drive the same node
    // together.
    m_magicAct->stopAllActions();
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kMagicActFile);
    m_magicAct->runAction(timeline);
    if (idle)
        timeline->play("normal", true);
    else
        timeline->gotoFrameAndPlay(55, 155, true);
}

void GameLayerHouse::PlayMagicDropfoodAct()
{
    if (!m_dropAct)
        return;
    // Stopping first lets the animation start over when one dish follows closely on another.
    m_dropAct->stopAllActions();
    m_dropAct->setVisible(true);
    GameControl::StudioNodePlay(kMagicActFile, m_dropAct, "dropfood", false);
}

engine::Node* GameLayerHouse::CreateFoodKind(bool onBelt, int dishId, int ball)
{
    // This sprite is the holder: plate, parts and number are its children, so moving or removing
    // it takes them all along.
    engine::Sprite* dish = engine::Sprite::create("bai.png");
    engine::Sprite* plate = FrameSprite::Create(onBelt ? "GameScene/MovGoods/Panzi/panzi_shui.png"
                                           : "GameScene/MovGoods/Panzi/panzi_table.png");
    plate->setPosition(50, 50);
    dish->addChild(plate, 2);
    // Dish 10 becomes goods 4, 7 and 8 at z 3, 4 and 5. A number outside 1 to 12 leaves a bare
    // plate instead of reading past the table.
    if (dishId >= 1 && dishId <= int(std::size(kDishParts))) {
        int z = 3;
        for (int goods : kDishParts[size_t(dishId - 1)].parts) {
            if (goods == -1)
                continue;
            engine::Sprite* part = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Panzi/mater_%d.png", goods));
            part->setPosition(50, 50);
            dish->addChild(part, z++);
        }
    }
    // The number is already 1 to 3 here, as PanziTouchTag stored it, so it goes into the file name
    // unchanged.
    if (ball != -1) {
        engine::Sprite* number = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/qiu_%d.png", ball));
        number->setPosition(-15, 102);
        dish->addChild(number, 10);
        BarbecueGoodsPanzi::BobTag(number);
    }
    return dish;
}

bool GameLayerHouse::TouchConveyor(engine::Vec2 point, bool drop, int dishId, int ball)
{
    // The circle shows no highlight while a plate hovers over it; only a release counts.
    if (!drop)
        return false;
    // The second test, 60 lower, lets a plate held slightly too high still hit, as PlateUnder does
    // for toppings.
    if (!GameControl::IfRectTouch(m_magicSprite, point) &&
        !GameControl::IfRectTouch(m_magicSprite, point - engine::Vec2(0, 60)))
        return false;
    McAudio::playEffect(19);
    SetMagicAct(false);
    // A full queue still takes the plate; its dish is lost.
    for (ConveyorEntry& entry : m_queue) {
        // Filled entries stand at the front without gaps, so the first -1 marks the end, and
        // m_queueCount is their number. Queueing a dish of -1 would raise the count without
        // filling an entry; FoodMaterialTouch keeps such plates away.
        if (entry.dishId == -1) {
            entry = ConveyorEntry{dishId, ball};
            ++m_queueCount;
            break;
        }
    }
    // This copy is only for show: it sinks by 61 in a sixth of a second, fades during the next
    // sixth and is then removed. The dish that rides the belt is made later from the queue entry.
    engine::Node* dish = CreateFoodKind(false, dishId, ball);
    dish->setPosition(694, 385);
    m_bg2->addChild(dish, 3);
    dish->runAction(engine::MoveBy::create(kSixth, engine::Vec2(0, -61)));
    dish->runAction(engine::Sequence::create(engine::DelayTime::create(kSixth), engine::FadeOut::create(kSixth)));
    // Each child fades by itself, so the effect does not rely on the holder passing its opacity
    // down.
    for (engine::Node* child : dish->getChildren())
        child->runAction(engine::Sequence::create(engine::DelayTime::create(kSixth), engine::FadeOut::create(kSixth)));
    dish->runAction(engine::Sequence::create(engine::DelayTime::create(2 * kSixth), engine::RemoveSelf::create()));
    return true;
}

void GameLayerHouse::AutoCreateFood(float)
{
    // At most one dish leaves the queue per timer call, which keeps the dishes apart on the belt.
    if (m_queueCount == 0)
        return;
    --m_queueCount;
    // It reads entry 0, so it has to run before the shift below overwrites that entry.
    CreateConveyorFood();
    for (int i = 1; i < kQueueSize; ++i)
        m_queue[size_t(i - 1)] = m_queue[size_t(i)];
    // After the shift the last dish would stand in the queue twice; clearing the end also frees an
    // entry for TouchConveyor.
    m_queue[size_t(kQueueSize - 1)] = ConveyorEntry{};
}

void GameLayerHouse::CreateConveyorFood()
{
    PlayMagicDropfoodAct();
    const float x = m_visibleSize.width / 2;
    // Taken as a copy because AutoCreateFood shifts the queue right after this call, while the
    // callback below needs the numbers half a second later.
    const ConveyorEntry head = m_queue[0];
    engine::Node* dish = CreateFoodKind(true, head.dishId, head.ball);
    dish->setName("BeltDish");
    dish->setPosition(x - 620, 480);
    dish->setOpacity(0);
    addChild(dish, 10);
    for (engine::Node* child : dish->getChildren()) {
        child->setOpacity(0);
        child->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(kTwelfth)));
    }
    dish->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(kTwelfth)));
    // The wait of 0.2833 and the fall of 0.2167 add up to 0.5, the moment the callback below
    // starts the run. The fall takes the dish from y 480 to 360, the height of all the legs; a
    // change to one of these numbers needs the others changed too.
    dish->runAction(engine::Sequence::create(engine::DelayTime::create(0.28333333f),
                                             engine::MoveBy::create(0.21666667f, engine::Vec2(0, -120))));
    dish->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this, dish, head] {
        CreateConveyorRunAct(dish, head.dishId, head.ball);
    })));
}

void GameLayerHouse::CreateConveyorRunAct(engine::Node* dish, int dishId, int ball)
{
    const float x = m_visibleSize.width / 2;
    // Each leg lasts its length divided by this one speed, so the dish moves evenly. At a belt
    // time of 12 the speed is about 117 a second and a leg of 285 takes about 2.4 seconds. The
    // first leg is 225 because the dish starts at x - 620; moving a stop means changing the
    // lengths on both sides of it.
    const float speed = 1408.0f / float(m_beltTime);
    // Builds the callback for one stop. The result of the offer can be ignored, because a dish
    // that is taken has its actions stopped and never reaches the later legs.
    auto offer = [this, dish, dishId, ball](int stop) {
        return engine::CallFunc::create([this, dish, dishId, ball, stop] { ConveyorFoodNeedFunc(stop, dishId, ball, dish); });
    };
    dish->runAction(engine::Sequence::create(
        engine::MoveTo::create(225 / speed, engine::Vec2(x - 395, 360)), offer(0),
        engine::MoveTo::create(285 / speed, engine::Vec2(x - 110, 360)), offer(1),
        engine::MoveTo::create(285 / speed, engine::Vec2(x + 175, 360)), offer(2),
        engine::MoveTo::create(285 / speed, engine::Vec2(x + 460, 360)), offer(3),
        engine::MoveTo::create(244 / speed, engine::Vec2(x + 704, 360)), engine::RemoveSelf::create()));
}

bool GameLayerHouse::ConveyorFoodNeedFunc(int stop, int dishId, int ball, engine::Node* dish)
{
    if (!m_sceneGame)
        return false;
    // A dish with ball 2 passes stops 0, 1 and 3 and is offered at stop 2 alone; an untagged one,
    // with -1, is offered at all four until somebody takes it.
    if (ball != -1 && ball != stop)
        return false;
    for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
        GamePeople* people = m_sceneGame->GetPeople(i);
        // The index in this loop is not the stop, so GetSeat decides who sits there. Customers who
        // are not waiting are passed over.
        if (!people || !people->IsWaiting() || people->GetSeat() != stop)
            continue;
        PeopleNeedFood* order = people->GetOrder();
        if (!order)
            continue;
        for (int slot = 0; slot < PeopleNeedFood::kSlots; ++slot) {
            const int wanted = order->GetFoodId(slot);
            // The first fitting slot wins. One that accepts any food is cleared with the real dish
            // number, not with the wildcard.
            if (wanted != dishId && wanted != PeopleNeedFood::ANY_FOOD_ID)
                continue;
            // One taker: the picture goes with the first match.
            if (dish) {
                // Stopping the actions cancels the remaining stops, so one dish cannot serve two
                // customers. The picture must not be touched after its removal; dishId is this
                // call's own copy and can still be used below.
                dish->stopAllActions();
                dish->removeFromParent();
            }
            GameControl::ControlCountTaskData(2, 1, 1, 1);
            const int result = order->ConveyorClearNeedFood(slot, dishId);
            people->ConveyorPeopleFoodNeed(result);
            return true;
        }
    }
    // Nobody at this stop wanted the dish: its actions go on, and after the last stop it runs off
    // the end and removes itself.
    return false;
}

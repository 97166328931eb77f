/*
 * Puts the snowfield kitchen together and routes touches between its stations. KitchenPickUp asks
 * the stations in turn and records what was lifted as a drag kind, or as a candy through
 * m_candyHeld. The methods for held items then go by that kind: HeldNode finds the node,
 * FoodMaterialTouch tries the target stations, DeleteHeldItem uses the item up and HeldFlyBack
 * describes its way home. Bought and free wares both pass through CreateSrFrutsNode, which shows
 * them and charges for the bought ones. The tutorial layer must exist before the stations are
 * created.
 */
#include "kitchens/snowfield/GameLayerSnowfield.h"

#include <iterator>

#include "common/DecorationMotion.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/snowfield/SnowfieldGoodsCaomei.h"
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"
#include "kitchens/snowfield/SnowfieldGoodsFen.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/SnowfieldGoodsQiaokeli.h"
#include "kitchens/snowfield/SnowfieldGoodsShuGuo.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "level/GameStatus.h"

namespace {

constexpr int FIREBALL_ITEM_ID = 7456;
constexpr int kTreeFruitDish = 1;

// Layout rows of the held items' homes.
constexpr int kRowBoard = 138;
// First of a run of rows: HeldFlyBack adds the number of the oven the pie came from, and does the
// same for vessels, plates and tree spots with their rows below.
constexpr int kRowOven = 163;
constexpr int kRowVessel = 170;
constexpr int kRowPlate = 173;
constexpr int kRowStrawberry = 177;
constexpr int kRowChocolate = 178;
constexpr int kRowBottle = 179;
constexpr int kRowTreeSpot = 183;

// Goods whose prices make up a thrown-away item.
constexpr int kGoodsPlate = 0;
constexpr int kGoodsCrust = 13;
// Base numbers: a slice is this plus its vessel, a powder is goods 16 plus its index and a ware is
// goods 4 plus its index, so the bottle, goods 8, is ware 4.
constexpr int kGoodsFirstSlice = 9;
constexpr int kGoodsFirstPowder = 16;
constexpr int kGoodsTreeFruit = 19;
constexpr int kGoodsFirstWare = 4;
constexpr int kGoodsBottle = 8;

constexpr const char* kWareFile = "GameAct/Scene_4_Act/SrFruitsNode.csb";
constexpr const char* kMoneyFont = "NumBer/GetMoney_Num.png";

// The merchant's wares (goods 4..8): where a purchase shows and its picture.
struct WareLook { engine::Vec2 at; const char* name; };
// Indexed by goods number minus 4, so the order must follow the goods numbers.
constexpr WareLook kWareLooks[GameLayerSnowfield::kWares] = {
    {{241.44f, 605.03f}, "nl"}, {{172.98f, 580.92f}, "ap"}, {{95.40f, 571.23f}, "bb"},
    {{138.59f, 627.65f}, "pp"}, {{85.70f, 468.97f}, "pz"},
};

// Decorations bought for the snowfield, drawn on its background.
constexpr engine::Vec2 kDecorationAt[] = {{353, 273}, {401, 200}, {746, 222}, {908, 252}, {1112, 194}};

engine::Vec2 LayoutRow(int row)
{
    return KitchenGoodsLayer::LayoutPoint(row);
}

} // namespace

KitchenLayer* GameLayerSnowfield::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerSnowfield();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerSnowfield::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    // The pictures come first because the tutorial layer, the candies and the trash are all given
    // m_backTop.
    CreateGameUI();
    // Before the stations: they ask the tutorial in their init.
    m_teach = TeachSnowfieldLayer::create(scene);
    AddTeachLayer(m_teach, m_backTop, 101);
    CreateGoodsFunction();
    CreateOtherGoods();
    GameControl::CreateBlackScreen(this);
    return true;
}

engine::Vec2 GameLayerSnowfield::WarePoint(int ware)
{
    if (ware < 0 || ware >= kWares)
        return engine::Vec2();
    return kWareLooks[ware].at;
}

const char* GameLayerSnowfield::WareName(int ware)
{
    if (ware < 0 || ware >= kWares)
        return "";
    return kWareLooks[ware].name;
}

engine::Node* GameLayerSnowfield::GetTableNode() const
{
    return m_tableMoney;
}

// --- building ---

void GameLayerSnowfield::CreateGameUI()
{
    const float x = m_visibleSize.width / 2;
    m_tableMoney = FrameSprite::Create("GameScene4/BackGround/table_money.png");
    m_tableMoney->setName("table_money");
    m_tableMoney->setPosition(x, 360);
    // The layers stack by z: decorations 0, this one 30, table_top 40, back_top 80. Purchases are
    // children of this sprite, so they show below the two upper layers.
    addChild(m_tableMoney, 30);
    m_backTop = FrameSprite::Create("GameScene4/BackGround/back_top.png");
    m_backTop->setName("back_top");
    m_backTop->setPosition(x, m_visibleSize.height / 2);
    addChild(m_backTop, 80);
    m_tableTop = FrameSprite::Create("GameScene4/BackGround/table_top.png");
    m_tableTop->setName("table_top");
    m_tableTop->setPosition(x + 128, 206);
    addChild(m_tableTop, 40);
    engine::Sprite* lan = FrameSprite::Create("GameScene4/BackGround/table_top_lan.png");
    lan->setPosition(527, 263);
    m_tableTop->addChild(lan, 50);
    engine::Sprite* bottles = FrameSprite::Create("GameScene4/BackGround/table_top_pingzi.png");
    bottles->setPosition(410, 98);
    m_tableTop->addChild(bottles, 50);
    CreateDecorate();
}

void GameLayerSnowfield::CreateDecorate()
{
    engine::Sprite* bg = FrameSprite::Create("GameScene4/Decorate/bg.png");
    bg->setName("Decorate_bg");
    bg->setPosition(m_visibleSize.width / 2, 518);
    addChild(bg, 0);
    for (int i = 0; i < int(std::size(kDecorationAt)); ++i) {
        if (GameControl::GetIntDataInfoValue("Game_Big%d_Decotate_ID_%d_Level", 0, kMap, i) <= 0)
            continue;
        engine::Sprite* good = FrameSprite::Create(engine::StringFormat("GameScene4/Decorate/good_%d.png", i));
        good->setName(engine::StringFormat("good_%d", i));
        good->setPosition(kDecorationAt[i]);
        bg->addChild(good, 2);
    }
    DecorationMotion::AddSnow(bg, engine::Vec2(640, 404), 3);
}

void GameLayerSnowfield::CreateGoodsFunction()
{
    m_mianbing = SnowfieldGoodsMianbing::create(this);
    m_cheeseFruits = SnowfieldGoodsCheeseFruits::create(this);
    m_oven = SnowfieldGoodsOven::create(this);
    m_fireball = SnowfieldGoodsFireball::create(this);
    m_panzi = SnowfieldGoodsPanzi::create(this);
    m_caomei = SnowfieldGoodsCaomei::create(this);
    m_qiaokeli = SnowfieldGoodsQiaokeli::create(this);
    m_yaoping = SnowfieldGoodsYaoping::create(this);
    m_fen = SnowfieldGoodsFen::create(this);
    m_shuguo = SnowfieldGoodsShuGuo::create(this);
    m_merchant = SnowfieldGoodsMerchant::create(this);
    m_candies = BarbecueGoodsCandies::create(this, kMap, m_backTop);
    engine::Node* stations[] = {m_mianbing, m_cheeseFruits, m_oven, m_fireball, m_panzi, m_caomei, m_qiaokeli,
                                m_yaoping, m_fen, m_shuguo, m_merchant, m_candies};
    // A station that could not be created is null and left out here, which is why later calls test
    // the pointers.
    for (engine::Node* station : stations)
        if (station)
            addChild(station);
}

void GameLayerSnowfield::CreateOtherGoods()
{
    CreateTrash(m_backTop, 101, "GameScene4/GoodsTouch/t_trash.png", engine::Vec2(184, 58), engine::Vec2(167, 45));
    SetTrashMoneyLook(200, true);
}

// --- the tutorial ---

TeachLayer* GameLayerSnowfield::KitchenTeach() const
{
    return m_teach;
}

// --- touches ---

bool GameLayerSnowfield::SnowfieldTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerSnowfield::SnowfieldTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerSnowfield::SnowfieldTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// Gives true only when an item is now held. Taps such as the crust pile, the bell or a purchase do
// their work at once and give false, so no drag follows. The first station that lifts something or
// takes such a tap ends the search, so the order decides between overlapping hit boxes.
bool GameLayerSnowfield::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy)
        return false;
    // The gate is asked before the station, since the station's call already acts on the touch. A
    // tap advances the tutorial right here; a dragged item does so only once it is used up, in
    // DeleteHeldItem.
    if (m_mianbing && TeachGate(kGatePile) && m_mianbing->TouchClickMianbingPile(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_mianbing && TeachGate(kGateCut) && m_mianbing->ClickChopPai(point))
        return false;
    if (m_mianbing && TeachGate(kGateCrust) && m_mianbing->TouchMoveMianbing(point)) {
        // Tells the tutorial that the item is held; the fly-back sends false when it is home
        // again.
        TeachShowInfoBg(true);
        SetHeld(kDragCrust);
        return true;
    }
    if (m_mianbing && TeachGate(kGateSlice) && m_mianbing->TouchPaiVessel(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragSlice);
        return true;
    }
    if (m_cheeseFruits && TeachGate(kGateBins) && m_cheeseFruits->TouchMoveFruits(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragFruit);
        return true;
    }
    if (m_oven && TeachGate(kGateOven) && m_oven->IfTouchOvenMovePai(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragOvenPie);
        return true;
    }
    if (m_fireball && TeachGate(kGateFireball) && m_fireball->TouchFlameMove(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragFireball);
        return true;
    }
    if (m_panzi && TeachGate(kGateBowls) && m_panzi->TouchPanziCreate(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_panzi && TeachGate(kGatePlate) && m_panzi->TouchMovePanzi(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragPlate);
        return true;
    }
    // Strawberry and chocolate report nothing to the tutorial, neither here nor when they are used
    // up or fly home.
    if (m_caomei && TeachGate(kGateNone) && m_caomei->TouchMoveCaomei(point)) {
        SetHeld(kDragStrawberry);
        return true;
    }
    if (m_qiaokeli && TeachGate(kGateNone) && m_qiaokeli->TouchMoveQiaokeli(point)) {
        SetHeld(kDragChocolate);
        return true;
    }
    if (m_yaoping && TeachGate(kGateBottleStock) && m_yaoping->TouchClickYaoping(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_yaoping && TeachGate(kGateNone) && m_yaoping->TouchMoveYaoping(point)) {
        SetHeld(kDragBottle);
        return true;
    }
    // A powder is a tap that never holds anything; the stations below still look.
    if (m_fen && TeachGate(kGatePowder))
        m_fen->TouchMoveFen(point);
    // While the merchant stands at the counter tree fruit cannot be lifted, so a touch there goes
    // on to the merchant's own tests below.
    const bool merchantAtCounter = m_merchant && m_merchant->IsShown();
    if (m_shuguo && TeachGate(kGateNone) && !merchantAtCounter && m_shuguo->TouchMoveShuguo(point)) {
        SetHeld(kDragTreeFruit);
        return true;
    }
    if (m_merchant && TeachGate(kGateBell) && m_merchant->ClickSmallBell(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_merchant && TeachGate(kGateClear) && m_merchant->ClickClearMerchant(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_merchant && TeachGate(kGateWares)) {
        // Despite its name this holds a goods number, 4 to 8, or -1 when no ware was touched;
        // BuyWare subtracts 4 itself.
        const int ware = m_merchant->ClickMerchantAddFood(point);
        if (ware != -1) {
            BuyWare(ware);
            TeachAddTouchStep();
            return false;
        }
    }
    if (m_candies && TeachGate(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        // A candy has no drag kind: the held kind is -1 and m_candyHeld alone marks it. The
        // switches below therefore end in default before a candy is looked at.
        m_candyHeld = true;
        SetHeld(-1);
        return true;
    }
    return false;
}

// Adds the ware to its stock first and charges for it only afterwards, in CreateSrFrutsNode. With
// 50 coins and a price of 50 the purchase can go through; with 49 the stock is not touched and
// only the refusal sound plays.
void GameLayerSnowfield::BuyWare(int goods)
{
    const int sell = CurGoods(goods).Sell;
    const int money = m_gameStatus ? m_gameStatus->GetEarnedMoney() : 0;
    // The money comes first: a full bin is only noticed when the player can pay.
    bool bought = money >= sell;
    if (bought) {
        if (goods == kGoodsBottle)
            bought = m_yaoping && m_yaoping->AddPingziNum();
        else
            bought = m_cheeseFruits && m_cheeseFruits->AddFruitsNum(goods);
    }
    if (!bought) {
        McAudio::playEffect(6);
        return;
    }
    CreateSrFrutsNode(goods - kGoodsFirstWare, false);
}

// Shows a ware arriving at its place. A free one skips the sound, the vanishing money and the
// charge; a number outside the table does nothing.
void GameLayerSnowfield::CreateSrFrutsNode(int ware, bool free)
{
    if (ware < 0 || ware >= kWares)
        return;
    const engine::Vec2 at = kWareLooks[ware].at;
    if (!free) {
        const int sell = CurGoods(kGoodsFirstWare + ware).Sell;
        McAudio::playEffect(50);
        GameControl::MoneyVanishAnimation(m_tableMoney, 200, kMoneyFont, 30, 35, 46, at + engine::Vec2(30, 0), -sell,
                                          0.6f, true);
        if (m_gameStatus)
            m_gameStatus->UpdataGameMoney(-sell);
    }
    engine::Node* node = GameControl::ReturnStudioNode(kWareFile, at);
    // Tag 2 must be a sprite for the picture to change; if it is not, the node keeps the look from
    // its file.
    if (auto* picture = dynamic_cast<engine::Sprite*>(node->getChildByTag(2)))
        FrameSprite::Change(picture, engine::StringFormat("GameAct/Scene_4_Act/SrFruitsRes/%s.png", kWareLooks[ware].name));
    // The negative z draws the node behind the table_money picture itself.
    m_tableMoney->addChild(node, -1);
    GameControl::StudioNodePlay(kWareFile, node, false);
    // The node removes itself after 0.5833 seconds, so nothing has to keep track of it.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::RemoveSelf::create()));
}

// Offers one free piece of each open ware. If only goods 4 and 8 are open, one goes to the fruit
// bins and one to the bottles, and wares 0 and 4 are shown.
void GameLayerSnowfield::MerchantFleeWares()
{
    for (int goods = kGoodsFirstWare; goods <= kGoodsBottle; ++goods) {
        if (!KitchenGoodsLayer::IsGoodsOpen(kMap, goods))
            continue;
        if (goods == kGoodsBottle) {
            if (m_yaoping)
                m_yaoping->AddPingziNum();
        } else if (m_cheeseFruits) {
            m_cheeseFruits->AddFruitsNum(goods);
        }
        CreateSrFrutsNode(goods - kGoodsFirstWare, true);
    }
}

// Finds the node that follows the finger and later flies home. It is null when nothing is held or
// the item's station is missing.
engine::Node* GameLayerSnowfield::HeldNode() const
{
    switch (HeldDragKind()) {
    case kDragPlate:
        return m_panzi ? m_panzi->GetBowl(m_panzi->GetCurrentPlate()) : nullptr;
    case kDragOvenPie:
        return m_oven ? m_oven->GetMovePie() : nullptr;
    case kDragFireball:
        return m_fireball ? m_fireball->GetFlameNode() : nullptr;
    case kDragFruit:
        return m_cheeseFruits ? m_cheeseFruits->GetMoving() : nullptr;
    case kDragBottle:
        return m_yaoping ? m_yaoping->GetTableBottle() : nullptr;
    case kDragSlice:
        return m_mianbing ? m_mianbing->GetMoveSlice() : nullptr;
    case kDragCrust:
        return m_mianbing ? m_mianbing->GetCrust() : nullptr;
    case kDragStrawberry:
        return m_caomei ? m_caomei->GetBox() : nullptr;
    case kDragChocolate:
        return m_qiaokeli ? m_qiaokeli->GetBox() : nullptr;
    case kDragTreeFruit:
        return m_shuguo ? m_shuguo->GetMoving() : nullptr;
    default:
        break;
    }
    if (m_candyHeld && m_candies)
        return m_candies->GetMoveCandy();
    return nullptr;
}

void GameLayerSnowfield::MoveHeldItem(const engine::Vec2& point)
{
    GameControl::MoveFoodTouch(HeldNode(), point);
}

void GameLayerSnowfield::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    // The point is shifted before any test, so hits are judged at the shifted place. The parameter
    // is a copy, so the caller's point stays as it was.
    point.y += float(M_Touch_AddSizeY);
    bool hit = false;
    switch (HeldDragKind()) {
    case kDragFireball:
        if (m_oven && m_oven->IfTouchOvenFireball(point, drop)) {
            hit = true;
        } else if (m_merchant && m_merchant->IfTouchFireball(point, drop)) {
            // The merchant's case is finished here: the fireball is handed on, the wares are
            // given, and the return keeps the shared check at the end from handling the same item
            // twice.
            TouchTrashFunc(point, true);
            MerchantFleeWares();
            return;
        }
        break;
    case kDragOvenPie:
        hit = m_oven && m_mianbing && m_oven->GetPaiToTableIF() &&
              m_mianbing->IfTouchPaiTable(point, drop, m_oven->GetHeldPieKind());
        break;
    case kDragFruit:
        hit = m_mianbing && m_cheeseFruits && m_mianbing->IfTouchMianbing(point, drop, m_cheeseFruits->GetHeldGoods());
        break;
    case kDragSlice:
        // A slice from vessel 1 reaches the plate as goods 10.
        hit = m_panzi && m_mianbing && m_panzi->IfTouchPanzi(point, drop, kGoodsFirstSlice + m_mianbing->GetHeldVessel());
        break;
    case kDragCrust:
        hit = m_oven && m_mianbing && m_oven->IfTouchOven(point, drop, m_mianbing->GetCrustPieKind());
        break;
    case kDragStrawberry:
    case kDragChocolate:
        // These two drag kinds equal their goods numbers, so the kind itself is passed as the
        // part; HeldPartsPrice relies on the same match.
        hit = m_panzi && m_panzi->IfTouchPanzi(point, drop, HeldDragKind());
        break;
    default:
        break;
    }
    if (hit && drop)
        TouchTrashFunc(point, true);
}

// Only a plate, a bottle, a fireball and a tree fruit can have an id here; every other held item,
// a candy included, gives -1.
int GameLayerSnowfield::GetMoveFoodID()
{
    switch (HeldDragKind()) {
    case kDragPlate:
        return m_panzi ? m_panzi->GetDish(m_panzi->GetCurrentPlate()) : -1;
    case kDragFireball:
        // While tutorial 12 teaches the oven, the fireball is for the oven only.
        return GetTeachId() == TeachSnowfieldLayer::kPieTeach ? -1 : FIREBALL_ITEM_ID;
    case kDragBottle:
        return m_yaoping ? m_yaoping->GetPotionId() : -1;
    case kDragTreeFruit:
        return kTreeFruitDish;
    default:
        return -1;
    }
}

int GameLayerSnowfield::HeldPartsPrice() const
{
    switch (HeldDragKind()) {
    case kDragPlate: {
        if (!m_panzi)
            return 0;
        const int plate = m_panzi->GetCurrentPlate();
        int sum = CurGoods(kGoodsPlate).GamePrice;
        for (int part = 0; part < SnowfieldGoodsPanzi::kParts; ++part) {
            // An empty part is -1 and is skipped, since it is no goods number. A plate with only
            // goods 9 on it sums the prices of goods 0 and 9.
            const int goods = m_panzi->GetPart(plate, part);
            if (goods != -1)
                sum += CurGoods(goods).GamePrice;
        }
        return sum;
    }
    case kDragOvenPie:
    case kDragCrust:
        return CurGoods(kGoodsCrust).GamePrice;
    case kDragBottle: {
        // The bottle itself adds nothing, so one without powder comes to 0; powder 1 adds the
        // price of goods 17.
        int sum = 0;
        for (int p = 0; p < SnowfieldGoodsYaoping::kPowders; ++p)
            if (m_yaoping && m_yaoping->HasPowder(p))
                sum += CurGoods(kGoodsFirstPowder + p).GamePrice;
        return sum;
    }
    case kDragSlice:
        return m_mianbing ? CurGoods(kGoodsFirstSlice + m_mianbing->GetHeldVessel()).GamePrice : 0;
    case kDragStrawberry:
    case kDragChocolate:
        return CurGoods(HeldDragKind()).GamePrice;
    case kDragTreeFruit:
        return CurGoods(kGoodsTreeFruit).GamePrice;
    default:
        return 0;   // a fireball and a candy cost nothing
    }
}

// Uses up the held item: the station drops it first, then the tutorial moves on. Bottles,
// strawberries, chocolate, tree fruit and candies advance no step.
void GameLayerSnowfield::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragPlate:
        if (m_panzi)
            m_panzi->DeletePanzi();
        TeachAddTouchStep();
        return;
    case kDragOvenPie:
        if (m_oven)
            m_oven->DeleteOvenPai();
        TeachAddTouchStep();
        // Read after the step was advanced, so 12 is the step just reached, not the one the pie
        // was used in.
        if (GetTeachStep() == 12 && m_oven)
            m_oven->LiftNoBurnGuard();
        return;
    case kDragFireball:
        if (m_fireball)
            m_fireball->DeleteFlame();
        TeachAddTouchStep();
        return;
    case kDragFruit:
        if (m_cheeseFruits) {
            m_cheeseFruits->DeleteCFruits();
            // Read before the step is advanced, unlike for the pie: in step 6 a used fruit moves
            // the taught bin on by one, and in step 7 it releases the taught order.
            if (GetTeachStep() == 7)
                m_cheeseFruits->ReleaseTeachOrder();
            else if (GetTeachStep() == 6)
                m_cheeseFruits->SetTeachBin(m_cheeseFruits->GetTeachBin() + 1);
        }
        TeachAddTouchStep();
        return;
    case kDragBottle:
        if (m_yaoping)
            m_yaoping->DeleteTableYaoping();
        return;
    case kDragSlice:
        if (m_mianbing)
            m_mianbing->DeleteFruitsVessel();
        TeachAddTouchStep();
        return;
    case kDragCrust:
        if (m_mianbing)
            m_mianbing->DeleteTableMianbing();
        TeachAddTouchStep();
        return;
    case kDragStrawberry:
        if (m_caomei)
            m_caomei->DeleteCaomei();
        return;
    case kDragChocolate:
        if (m_qiaokeli)
            m_qiaokeli->DeleteQiaokeli();
        return;
    case kDragTreeFruit:
        if (m_shuguo)
            m_shuguo->DeleteShuguo();
        return;
    default:
        break;
    }
    // A candy is used up here, since its kind of -1 matches no case above.
    if (m_candyHeld && m_candies)
        m_candies->DeleteCandiesFunc();
}

// Fills in where the held item flies, its scale and z order where they are set, and in done what
// must be reset afterwards. False means there is no flight to make; fly.node is set even then.
bool GameLayerSnowfield::HeldFlyBack(FlyBack& fly)
{
    fly.node = HeldNode();
    switch (HeldDragKind()) {
    case kDragPlate: {
        const int plate = m_panzi ? m_panzi->GetCurrentPlate() : 0;
        // Plate 2 goes home to row 175, at the scale of its own place.
        fly.home = LayoutRow(kRowPlate + plate);
        fly.scale = SnowfieldGoodsPanzi::PlateScale(plate);
        // The callback runs later, so it captures this and tests the station again instead of
        // keeping a pointer to it.
        fly.done = [this] {
            TeachShowInfoBg(false);
            if (m_panzi)
                m_panzi->ReleasePlate();
        };
        return true;
    }
    case kDragOvenPie:
        fly.home = LayoutRow(kRowOven + (m_oven ? m_oven->GetHeldOven() : 0));
        fly.scale = 0.75f;
        fly.done = [this] {
            if (m_oven)
                m_oven->BreakPaiOven();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragFireball:
        if (!m_fireball)
            return false;
        fly.home = m_fireball->HomeOfHeld();
        fly.done = [this] {
            if (m_fireball)
                m_fireball->ChangeBreakFlame();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragFruit:
        if (!m_cheeseFruits)
            return false;
        fly.home = m_cheeseFruits->GetMoveCFruits();
        fly.scale = m_cheeseFruits->GetMoveCFruitsScale();
        fly.done = [this] {
            if (m_cheeseFruits)
                m_cheeseFruits->BreakPostInitFruits();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragBottle:
        fly.home = LayoutRow(kRowBottle);
        return true;
    case kDragSlice:
        fly.home = LayoutRow(kRowVessel + (m_mianbing ? m_mianbing->GetHeldVessel() : 0));
        fly.done = [this] {
            if (m_mianbing)
                m_mianbing->BreakPaiVessel();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragCrust:
        fly.home = LayoutRow(kRowBoard);
        fly.done = [this] { TeachShowInfoBg(false); };
        return true;
    case kDragStrawberry:
    case kDragChocolate: {
        fly.home = LayoutRow(HeldDragKind() == kDragStrawberry ? kRowStrawberry : kRowChocolate);
        // Copied out because fly belongs to the caller; the callback holds only the node and sets
        // its rotation back to 0. The node must still exist when the callback runs.
        engine::Node* box = fly.node;
        fly.done = [box] { box->setRotation(0); };
        return true;
    }
    case kDragTreeFruit:
        fly.home = LayoutRow(kRowTreeSpot + (m_shuguo ? m_shuguo->GetHeldSpot() : 0));
        fly.done = [this] {
            if (m_shuguo)
                m_shuguo->BreakShuguo();
        };
        return true;
    default:
        break;
    }
    if (m_candyHeld && m_candies) {
        // The number is read now, while the candy is still held, because both its home and its z
        // order depend on it.
        const int candy = m_candies->GetHeldCandy();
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

/*
 * Builds the scenery of map 6 and its seven stations, and carries the touch logic that ties them
 * together. init lays the sheets first, then adds the decorations, the trash, the tutorial and the
 * stations. From then on KitchenPickUp offers a touch to the stations in a fixed order and stores
 * the kind of the item that was lifted. The other hooks, for moving, dropping, pricing, deleting
 * and flying back, go by that kind and ask the matching station for the item. A candy has no kind
 * of its own: it is held as kind -1 with m_candyHeld set.
 */
#include "kitchens/city/GameLayerCity.h"

#include <functional>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityGoodsZuoLiao.h"
#include "kitchens/city/TeachCityLayer.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kDecorate = "GameScene6/Decorate/";

// Tutorial gates of the kitchen's elements; -1 reacts only while no tutorial runs.
enum Gate {
    kGateNone = -1,
    // The same numbers stand in the gate column of kStepGates in TeachCityLayer.cpp, so a change
    // here needs the same change there. One gate may serve several steps: 46 is listed for steps
    // 5, 302 and 400.
    kGatePlatePile = 46,
    kGateFlour = 47,
    kGateKnead = 48,
    kGateMaterial = 49,
    kGateDoughBall = 50,
    kGateCharge = 51,
    kGatePlate = 52,
    kGateRoasterPile = 53,
    kGateRoast = 54,
    kGateChocolate = 55,
};

// The decorations of slots 0 to 4 by day and by night, on the decoration
// background; slots 0 and 1 glow at night.
struct Decoration { int z; engine::Vec2 at; };
// The z values also count against the night background, which sits at z 10: at night slots 2 and 3
// of this set (z 8 and 9) come below it, the night set (z 11 and up) above it.
constexpr Decoration kDay[GameLayerCity::kDecorations] = {
    {50, {319, 92}}, {49, {581, 143}}, {8, {236, 292}}, {9, {573, 278}}, {5, {620, 198}}};
constexpr Decoration kNight[GameLayerCity::kDecorations] = {
    {11, {266, 197}}, {12, {917, 197}}, {13, {489, 349}}, {14, {657, 222}}, {20, {816, 98}}};
// Each glow lies above its own piece: slot 0 has z 15 over 11, slot 1 has z 14 over 12.
constexpr Decoration kNightGlow[2] = {{15, {321, 187}}, {14, {903, 185}}};
// By day the night set shows slots 0, 1 and 4 without glow; at night the
// day set shows slots 2 and 3.
constexpr int kNightByDay[] = {0, 1, 4};
constexpr int kDayByNight[] = {2, 3};

// The food each magic kind acts as on a customer.
constexpr int kMagicFood[CityGoodsFashu::kKinds] = {
    KitchenLayer::FIREBALL_ITEM_ID, KitchenLayer::FROZEN_ITEM_ID, KitchenLayer::THUNDER_ITEM_ID};
// The chocolate is served alone as dish 1.
constexpr int kChocolateDish = 1;

// The key keeps two %d places, for the map and the slot: slot 2 by day reads
// Game_Big6_Decotate_ID_2_Level. A level of 0 counts as not bought.
bool DecorationBought(const char* key, int slot)
{
    return GameControl::GetIntDataInfoValue(key, 0, GameLayerCity::kMap, slot) > 0;
}

} // namespace

KitchenLayer* GameLayerCity::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerCity();
    if (!layer->init(status, levelInMap, scene)) {
        // A layer that failed init has no owner yet, so it is deleted here. A good one goes to the
        // autorelease pool, and the caller must add it to a parent or retain it to keep it.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerCity::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    m_night = SceneGame::IsNightLevel(kMap, levelInMap);
    // The trash charge shows over every station, red.
    SetTrashMoneyLook(200, true);
    // Comes before the calls below because the trash and the tutorial are hung on m_top, which is
    // created here. m_night is set earlier still, as CreateDecorate reads it.
    CreateGameUI();
    CreateDecorate();
    CreateOtherGoods();
    // Before the stations: the plates and the chocolate read its state.
    m_teach = TeachCityLayer::create(scene);
    AddTeachLayer(m_teach, m_top, 101);
    CreateGoodsFunction();
    GameControl::CreateBlackScreen(this);
    return true;
}

// The z values count among siblings: 30 and 40 order the counter and the top sheet in this layer,
// above the decorations at 0, while 29, 31 and 32 order the pieces on the counter against each
// other.
void GameLayerCity::CreateGameUI()
{
    const float x = m_visibleSize.width / 2;
    m_counter = FrameSprite::Create("GameScene6/BackGround/tb_bg_0.png");
    m_counter->setName("tb_bg_0");
    m_counter->setPosition(x, 204);
    addChild(m_counter, 30);
    engine::Sprite* second = FrameSprite::Create("GameScene6/BackGround/tb_bg_2.png");
    second->setName("tb_bg_2");
    second->setPosition(764, 192);
    m_counter->addChild(second, 29);
    engine::Sprite* first = FrameSprite::Create("GameScene6/BackGround/tb_bg_1.png");
    first->setName("tb_bg_1");
    first->setPosition(486, 189);
    m_counter->addChild(first, 31);
    engine::Sprite* front = FrameSprite::Create("GameScene6/BackGround/tb_bg_4.png");
    front->setPosition(1053, 48);
    m_counter->addChild(front, 32);
    m_top = FrameSprite::Create("GameScene6/BackGround/bg_top.png");
    m_top->setName("bg_top");
    m_top->setPosition(x, m_visibleSize.height / 2);
    addChild(m_top, 40);
}

// The pattern must hold exactly one %d, as it is filled with the slot for both the picture and the
// node's name. The name is therefore the full path, such as GameScene6/Decorate/goods_2.png.
// m_decorate must exist, and the place is in its coordinates.
void GameLayerCity::AddDecoration(const char* pattern, int slot, int z, const engine::Vec2& at)
{
    engine::Sprite* piece = FrameSprite::Create(engine::StringFormat(pattern, slot));
    piece->setPosition(at);
    piece->setName(engine::StringFormat(pattern, slot));
    m_decorate->addChild(piece, z);
}

void GameLayerCity::CreateDecorate()
{
    const std::string folder = kDecorate;
    m_decorate = FrameSprite::Create(folder + "bg.png");
    m_decorate->setName("Decorate_bg");
    m_decorate->setPosition(m_visibleSize.width / 2, 524);
    addChild(m_decorate, 0);

    const char* dayKey = "Game_Big%d_Decotate_ID_%d_Level";
    const char* nightKey = "Game_Big%d_Decotate_Night_ID_%d_Level";
    const char* dayPicture = "GameScene6/Decorate/goods_%d.png";
    const char* nightPicture = "GameScene6/Decorate/n_goods_%d.png";
    // By day up to eight pieces show: the five day slots and three of the night set, each if it
    // was bought.
    if (!m_night) {
        for (int slot = 0; slot < kDecorations; ++slot)
            if (DecorationBought(dayKey, slot))
                AddDecoration(dayPicture, slot, kDay[slot].z, kDay[slot].at);
        for (int slot : kNightByDay)
            if (DecorationBought(nightKey, slot))
                AddDecoration(nightPicture, slot, kNight[slot].z, kNight[slot].at);
        return;
    }
    engine::Sprite* night = FrameSprite::Create(folder + "bg_n.png");
    night->setName("Decorate_bg_n");
    night->setPosition(640, 198);
    m_decorate->addChild(night, 10);
    for (int slot = 0; slot < kDecorations; ++slot) {
        if (!DecorationBought(nightKey, slot))
            continue;
        AddDecoration(nightPicture, slot, kNight[slot].z, kNight[slot].at);
        // kNightGlow has two entries, so this test also keeps the index inside the table.
        if (slot < 2)
            AddDecoration("GameScene6/Decorate/n_goods_%d_d.png", slot, kNightGlow[slot].z, kNightGlow[slot].at);
    }
    for (int slot : kDayByNight)
        if (DecorationBought(dayKey, slot))
            AddDecoration(dayPicture, slot, kDay[slot].z, kDay[slot].at);
}

void GameLayerCity::CreateOtherGoods()
{
    // Map 5's trash picture serves the city too.
    CreateTrash(m_top, 101, "GameScene5/GoodsTouch/t_trash.png", engine::Vec2(284, 58), engine::Vec2(267, 45));
}

void GameLayerCity::CreateGoodsFunction()
{
    // A create that returns null leaves its member null. The layer still starts, and the touch
    // code below skips that station, which is why it tests the pointers.
    m_panzi = CityGoodsPanzi::create(this);
    m_jianGuo = CityGoodsJianGuo::create(this);
    m_fashu = CityGoodsFashu::create(this);
    m_xiaoMai = CityGoodsXiaoMai::create(this);
    m_zuoLiao = CityGoodsZuoLiao::create(this);
    m_chocolate = CityGoodsChocolate::create(this);
    m_candies = CityGoodsCandies::create(this);
    engine::Node* stations[] = {m_panzi, m_jianGuo, m_fashu, m_xiaoMai, m_zuoLiao, m_chocolate, m_candies};
    for (engine::Node* station : stations)
        if (station)
            addChild(station, 0);
}

engine::Node* GameLayerCity::GetTableNode() const
{
    return m_counter;
}

TeachLayer* GameLayerCity::KitchenTeach() const
{
    return m_teach;
}

// A kind outside the table, such as -1 for no charge, gives -1, the value GetMoveFoodID uses for
// an item no customer takes.
int GameLayerCity::MagicFoodId(int kind)
{
    return kind >= 0 && kind < CityGoodsFashu::kKinds ? kMagicFood[kind] : -1;
}

void GameLayerCity::MagicMaterials(int kind, int& first, int& second)
{
    const MaterialBrew::Pair pair = CityGoodsFashu::KindMaterials(kind);
    first = pair.low;
    second = pair.high;
}

int GameLayerCity::MagicPartsPrice(int kind) const
{
    int first = -1;
    int second = -1;
    MagicMaterials(kind, first, second);
    // The test comes first so that -1 is not looked up as a goods number. A magic has no price of
    // its own here, just the sum of its two materials.
    return first == -1 ? 0 : CurGoods(first).GamePrice + CurGoods(second).GamePrice;
}

// --- touches ---

bool GameLayerCity::CityTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerCity::CityTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerCity::CityTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// Returns true when an item is now held. Each gate is asked before its station, because a
// station's touch test also acts: it may start work or lift an item, which a closed gate must
// prevent.
bool GameLayerCity::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy)
        return false;
    // Taps that make something: the station acts, nothing is held.
    const bool tapped = (m_panzi && TeachGate(kGatePlatePile) && m_panzi->IfTouchGoodsPile(point)) ||
                        (m_jianGuo && TeachGate(kGateRoasterPile) && m_jianGuo->IfTouchGoodsPile(point)) ||
                        (m_fashu && TeachGate(kGateMaterial) && m_fashu->IfTouchGoodsPile(point)) ||
                        (m_xiaoMai && TeachGate(kGateFlour) && m_xiaoMai->IfTouchGoodsPile(point)) ||
                        (m_xiaoMai && TeachGate(kGateKnead) && m_xiaoMai->IfTouchGoodsWork(point));
    // The chain above stops at the first station that accepts the point, so one tap works one
    // station. The answer is false although something happened, since nothing is in the hand.
    if (tapped) {
        TeachShowInfoBg(false);
        return false;
    }
    // Pick-ups; the bubble steps aside for an item a tutorial teaches.
    auto hold = [this](int kind, bool taught) {
        if (taught)
            TeachShowInfoBg(true);
        SetHeld(kind);
        return true;
    };
    // The first station that accepts the point wins, so the order of these tests decides where
    // touch areas overlap. The candies come last.
    if (m_chocolate && TeachGate(kGateChocolate) && m_chocolate->IfTouchGoodsPile(point))
        return hold(kDragChocolate, true);
    if (m_zuoLiao && TeachGate(kGateNone) && m_zuoLiao->IfTouchGoodsPile(point))
        return hold(kDragCondiment, false);
    if (m_xiaoMai && TeachGate(kGateDoughBall) && m_xiaoMai->IfTouchGoodsMove(point))
        return hold(kDragDough, true);
    if (m_fashu && TeachGate(kGateCharge) && m_fashu->IfTouchGoodsFashu(point))
        return hold(kDragCharge, true);
    if (m_panzi && TeachGate(kGatePlate) && m_panzi->IfTouchGoodsMain(point))
        return hold(kDragPlate, true);
    if (m_jianGuo && TeachGate(kGateRoast) && m_jianGuo->IfTouchGoodsMain(point))
        return hold(kDragRoast, true);
    if (m_candies && TeachGate(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        // The flag must go with kind -1: the kind alone would look the same as an empty hand, and
        // HeldNode and DeleteHeldItem tell the two apart by m_candyHeld.
        m_candyHeld = true;
        SetHeld(-1);
        return true;
    }
    return false;
}

engine::Node* GameLayerCity::HeldNode() const
{
    // The answer is also null when the station is missing or has no such item, so callers must not
    // take a held kind as proof of a node.
    switch (HeldDragKind()) {
    case kDragPlate:
        return m_panzi ? m_panzi->GetPlate(m_panzi->GetSelected()) : nullptr;
    case kDragRoast:
        return m_jianGuo ? m_jianGuo->GetItem(m_jianGuo->GetSelected()) : nullptr;
    case kDragCharge:
        return m_fashu ? m_fashu->GetKindNode(m_fashu->GetHeldKind()) : nullptr;
    case kDragDough:
        return m_xiaoMai ? m_xiaoMai->GetBall(m_xiaoMai->GetSelected()) : nullptr;
    case kDragChocolate:
        return m_chocolate ? m_chocolate->GetHeld() : nullptr;
    case kDragCondiment:
        return m_zuoLiao ? m_zuoLiao->GetHeld() : nullptr;
    default:
        return m_candyHeld && m_candies ? m_candies->GetMoveCandy() : nullptr;
    }
}

// A fire ball touched at (500, 300) is handled at (500, 280), a thunder charge at (500, 300).
engine::Vec2 GameLayerCity::HeldTouchPoint(const engine::Vec2& point) const
{
    // Fire and ice balls hang 20 below where the rest would be.
    if (GetDragFlag(kDragCharge) && m_fashu && m_fashu->GetHeldKind() != CityGoodsFashu::kThunder)
        return engine::Vec2(point.x, point.y - 20);
    return point;
}

void GameLayerCity::MoveHeldItem(const engine::Vec2& point)
{
    GameControl::MoveFoodTouch(HeldNode(), point);
}

// Turns the held item into the code a plate takes: 1 for a roast, 3 for dough, 4 to 6 for a
// charge, 7 for chocolate, 12 to 14 for a condiment.
void GameLayerCity::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    if (!m_panzi)
        return;
    // The point is a copy, so the caller's stays as it was. The shift is made before both uses
    // below, which keeps the plate test and the trash call on the same spot.
    point.y += float(M_Touch_AddSizeY);
    int code = -1;
    switch (HeldDragKind()) {
    case kDragRoast:
        // A burnt apple never goes onto a plate.
        code = m_jianGuo && m_jianGuo->IfGoodsRipe() ? 1 : -1;
        break;
    case kDragCharge:
        // Thunder, kind 2, gives 6, and PlatePartsPrice takes the 4 off again. The held kind must
        // be 0 to 2, because a -1 would turn into 3, the code of the dough.
        code = m_fashu ? 4 + m_fashu->GetHeldKind() : -1;
        break;
    case kDragDough:
        code = 3;
        break;
    case kDragChocolate:
        code = 7;
        break;
    case kDragCondiment:
        code = m_zuoLiao ? 12 + m_zuoLiao->GetHeldKind() : -1;
        break;
    default:
        return;   // a plate and a candy go to the customers
    }
    // A code of -1 stops before any plate is asked. With drop false the plates are still told
    // where the item hovers, but the last call is left out.
    if (code != -1 && m_panzi->IfTouchPanzi(point, drop, code) && drop)
        TouchTrashFunc(point, true);
}

// A roast, a dough ball, a condiment and a candy give -1 here. The first three reach a customer by
// way of a plate.
int GameLayerCity::GetMoveFoodID()
{
    switch (HeldDragKind()) {
    case kDragPlate:
        return m_panzi ? m_panzi->GetDishId(m_panzi->GetSelected()) : -1;
    case kDragCharge:
        // While the tutorial wants the charge on the plate, it counts as no food, so customers
        // don't take it.
        if (!m_fashu || (m_teach && !m_teach->ChargeMayReachCustomers()))
            return -1;
        return MagicFoodId(m_fashu->GetHeldKind());
    case kDragChocolate:
        return kChocolateDish;
    default:
        return -1;
    }
}

// Slot 0 holds the main and the slots from 2 on the condiments, both read as goods numbers with -1
// for empty. Slot 1 holds a magic code instead and needs its own sum.
int GameLayerCity::PlatePartsPrice(int plate) const
{
    if (!m_panzi)
        return 0;
    int sum = 0;
    const int main = m_panzi->GetSlot(plate, 0);
    if (main != -1)
        sum += CurGoods(main).GamePrice;
    const int magic = m_panzi->GetSlot(plate, 1);
    // Code 5 is kind 1, ice, and adds the prices of its two materials. An empty slot's -1 falls
    // outside the range and adds nothing.
    if (magic >= 4 && magic <= 6)
        sum += MagicPartsPrice(magic - 4);
    for (int slot = 2; slot < CityGoodsPanzi::kSlots; ++slot) {
        const int condiment = m_panzi->GetSlot(plate, slot);
        if (condiment != -1)
            sum += CurGoods(condiment).GamePrice;
    }
    return sum;
}

// Uses the same price for a burnt apple as for a good one, since ripeness is not asked. A missing
// charge station passes -1 on, which MagicPartsPrice turns into 0.
int GameLayerCity::HeldPartsPrice() const
{
    switch (HeldDragKind()) {
    case kDragPlate:
        return m_panzi ? PlatePartsPrice(m_panzi->GetSelected()) : 0;
    case kDragRoast:
        return CurGoods(kGoodsRoast).GamePrice;
    case kDragCharge:
        return MagicPartsPrice(m_fashu ? m_fashu->GetHeldKind() : -1);
    case kDragDough:
        return CurGoods(kGoodsDoughBall).GamePrice;
    case kDragChocolate:
        return CurGoods(kGoodsChocolate).GamePrice;
    case kDragCondiment:
        // Without the test for -1 the sum would be 12 - 1 = 11, and the price of a roast would be
        // returned.
        return m_zuoLiao && m_zuoLiao->GetHeldKind() != -1 ? CurGoods(kGoodsCondiment + m_zuoLiao->GetHeldKind()).GamePrice
                                                           : 0;
    default:
        return 0;   // a candy costs nothing
    }
}

// The station removes its item first, then the tutorial counts it as used. This covers the five
// kinds that KitchenPickUp lifts as taught items.
void GameLayerCity::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragPlate:
        if (m_panzi)
            m_panzi->DeleteGoods();
        TeachAddTouchStep();
        return;
    case kDragRoast:
        if (m_jianGuo)
            m_jianGuo->DeleteGoods();
        TeachAddTouchStep();
        return;
    case kDragCharge:
        if (m_fashu)
            m_fashu->DeleteGoods();
        TeachAddTouchStep();
        return;
    case kDragDough:
        if (m_xiaoMai)
            m_xiaoMai->DeleteGoods();
        TeachAddTouchStep();
        return;
    case kDragChocolate:
        if (m_chocolate)
            m_chocolate->DeleteGoods();
        TeachAddTouchStep();
        return;
    case kDragCondiment:
        if (m_zuoLiao)
            m_zuoLiao->DeleteGoods();
        // No tutorial step is counted, as condiments are lifted without one.
        return;
    default:
        break;
    }
    // The candy is used up whether a customer took it or the trash did.
    if (m_candyHeld && m_candies)
        m_candies->DeleteTableCand();
}

// Fills in where the held item flies and what runs on arrival. False means there is nothing to
// fly. The scale is set for plates and roasts; other items leave that field as it came.
bool GameLayerCity::HeldFlyBack(FlyBack& fly)
{
    fly.node = HeldNode();
    if (!fly.node)
        return false;
    // The wrapped function is captured by value because it runs after this call has returned. The
    // station goes first, then the bubble returns from its held place.
    auto backThen = [this](std::function<void()> station) {
        return [this, station] {
            station();
            TeachShowInfoBg(false);
        };
    };
    // A node was found, so the station behind the held kind exists and is used without a test. The
    // callbacks run later and test again.
    switch (HeldDragKind()) {
    case kDragPlate: {
        const int plate = m_panzi->GetSelected();
        // Plate 2 flies to row 239 + 2 = 241.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowPlate + plate);
        fly.scale = CityGoodsPanzi::BaseScale(plate);
        fly.done = backThen([this] {
            if (m_panzi)
                m_panzi->InitTableState();
        });
        return true;
    }
    case kDragRoast: {
        const int slot = m_jianGuo->GetSelected();
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowRoast + slot);
        fly.scale = CityGoodsJianGuo::SlotScale(slot);
        fly.done = backThen([this] {
            if (m_jianGuo)
                m_jianGuo->RecoverRoastState();
        });
        return true;
    }
    case kDragCharge:
        // The rows of one kind start 5 after those of the kind before: ice (1) in slot 1 flies to
        // 246 + 5 + 1 = 252.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowCharge + 5 * m_fashu->GetHeldKind() + m_fashu->GetHeldSlot());
        fly.done = backThen([this] {
            if (m_fashu)
                m_fashu->RecoverGoodsState();
        });
        return true;
    case kDragDough:
        // The home depends on how many balls there are as well as on which one is held, so the
        // count must still include the held ball as BallRow expects.
        fly.home = KitchenGoodsLayer::LayoutPoint(
            CityGoodsXiaoMai::BallRow(m_xiaoMai->GetCount(), m_xiaoMai->GetSelected()));
        fly.done = backThen([this] {
            if (m_xiaoMai)
                m_xiaoMai->RecoverGoodsState();
        });
        return true;
    case kDragChocolate:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowChocolate + m_chocolate->GetSelected());
        fly.done = backThen([this] {
            if (m_chocolate)
                m_chocolate->RecoverGoodsState();
        });
        return true;
    case kDragCondiment:
        // Condiment kind 1 flies to row 271. Its callback skips backThen, because no bubble was
        // moved when it was lifted.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowCondiment + m_zuoLiao->GetHeldKind());
        // A condiment is dropped where it lands.
        fly.done = [this] {
            if (m_zuoLiao)
                m_zuoLiao->DeleteGoods();
        };
        return true;
    default:
        break;
    }
    // With no kind matched, the node found above can only be the candy, so m_candies is set here.
    fly.home = m_candies->HeldHome();
    fly.done = [this] {
        if (m_candies)
            m_candies->BreakTableCand();
    };
    return true;
}

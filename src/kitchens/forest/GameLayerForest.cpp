/*
 * Builds the forest kitchen and turns a drag into calls on the station that owns the held item.
 * KitchenPickUp finds what was touched and records its drag kind; moving, dropping, pricing,
 * deleting and flying back then switch on that kind. The pot and bowl kinds each cover two
 * different things, so those branches also ask the station which one is held. The candy has no
 * kind of its own and is marked by m_candyHeld. A station pointer can be null, so each use tests
 * it first.
 */
#include "kitchens/forest/GameLayerForest.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/Sprite.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/forest/ForestGoodsFen.h"
#include "kitchens/forest/ForestGoodsFushi.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestGoodsLongDan.h"
#include "kitchens/forest/ForestGoodsMianbao.h"
#include "kitchens/forest/ForestGoodsMianbaoPanzi.h"
#include "kitchens/forest/ForestGoodsPanzi.h"
#include "kitchens/forest/ForestGoodsVeggie.h"
#include "kitchens/forest/TeachForestLayer.h"

namespace {

// Passed to TeachGate for the items that no tutorial step opens.
constexpr int kGateNone = -1;
// The pile, pot and bread plate rows are the first of a run, to which the kind, pot or plate
// number is added. The fire has a single row.
constexpr int kRowPile = 44;
constexpr int kRowFire = 82;
constexpr int kRowPot = 83;
constexpr int kRowBreadPlate = 78;
constexpr int kBowlOnTableZ = 2;

// A bought decoration: its picture (with the slot's number) and place on the back wall.
struct DecorationLook { int slot; const char* picture; int z; engine::Vec2 at; };
// Slot 4 has two rows, one picture for each side of the wall, so a slot number is not an index
// into this table.
const DecorationLook kDecorations[] = {
    {0, "GameScene2/Decotate/good_0.png", 4, {640, 190}},
    {1, "GameScene2/Decotate/good_1.png", 2, {823, 302}},
    {2, "GameScene2/Decotate/good_2.png", 3, {991, 300}},
    {3, "GameScene2/Decotate/good_3.png", 11, {640, 165}},
    {4, "GameScene2/Decotate/good_4_0.png", 31, {81, 191}},
    {4, "GameScene2/Decotate/good_4_1.png", 31, {1205, 191}},
};
// Counts slots, not table rows: the six pictures belong to five slots.
constexpr int kDecorationSlots = 5;

// Index i in both arrays is the same candle; its flame sits 31 or 32 units above it, as with 282
// and 313. A new candle needs an entry in each.
const engine::Vec2 kCandleAt[GameLayerKitchen::kCandles] = {{831, 282}, {1190, 50}};
const engine::Vec2 kFlameAt[GameLayerKitchen::kCandles] = {{832, 313}, {1183.5f, 82}};

engine::Vec2 LayoutRow(int row)
{
    return KitchenGoodsLayer::LayoutPoint(row);
}

engine::Sprite* AddBackground(engine::Node* parent, const char* picture, const char* name, int z, const engine::Vec2& at)
{
    engine::Sprite* sprite = FrameSprite::AddTo(parent, picture, z, at);
    sprite->setName(name);
    return sprite;
}

} // namespace

// Construction has two phases. A layer whose init fails is deleted here and the caller gets null;
// a good one is autoreleased, so the caller must add or retain it to keep it alive.
KitchenLayer* GameLayerForest::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerForest();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerForest::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    // The base setup comes first, and its failure stops the build before any scenery or station
    // exists.
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    // This sets m_bgTop, which the tutorial, the candy jar, the trash and the candles below are
    // all given as their parent, so it has to run before them.
    CreateGameUI();
    // Before the stations: the pots ask the tutorial in their init.
    m_teach = TeachForestLayer::create(scene);
    AddTeachLayer(m_teach, m_bgTop, 70);
    CreateGoodsFunction();
    CreateOtherGoods();
    GameControl::CreateBlackScreen(this);
    return true;
}

TeachLayer* GameLayerForest::KitchenTeach() const
{
    return m_teach;
}

engine::Node* GameLayerForest::GetTableNode() const
{
    return m_bgTop;
}

void GameLayerForest::CreateGameUI()
{
    const float x = m_visibleSize.width / 2;
    m_bg0 = AddBackground(this, "GameScene2/BackGround/bg_0.png", "bg_0", 10, engine::Vec2(x, 210));
    m_bg1 = AddBackground(this, "GameScene2/BackGround/bg_1.png", "bg_1", 30, engine::Vec2(x, 130));
    m_bg2 = AddBackground(this, "GameScene2/BackGround/bg_2.png", "bg_2", 50, engine::Vec2(x, 257));
    m_bgTop = AddBackground(this, "GameScene2/BackGround/bg_top.png", "bg_top", 50,
                            engine::Vec2(x, m_visibleSize.height / 2));
    CreateDecotateUI();
    AddBackground(m_bg2, "GameScene2/BackGround/lazhu.png", "lazhu", 5, engine::Vec2(102, 152));
}

void GameLayerForest::CreateDecotateUI()
{
    // The wall lies at z 0, behind bg_0 at 10. Everything added to it below is placed in the
    // wall's own coordinates, not the screen's.
    engine::Sprite* wall = AddBackground(this, "GameScene2/Decotate/bg_0.png", "Decotate_bg_0", 0,
                                         engine::Vec2(m_visibleSize.width / 2, 530));
    AddBackground(wall, "GameScene2/Decotate/bg_1.png", "Decotate_bg_1", 10, engine::Vec2(640, 80));
    AddBackground(wall, "GameScene2/Decotate/bg_2_0.png", "Decotate_bg_2_0", 30, engine::Vec2(101, 191));
    AddBackground(wall, "GameScene2/Decotate/bg_2_1.png", "Decotate_bg_2_1", 30, engine::Vec2(1179, 191));
    for (int slot = 0; slot < kDecorationSlots; ++slot) {
        // A level of zero or less means the decoration is not owned, and its slot stays bare.
        if (GameControl::GetIntDataInfoValue("Game_Big%d_Decotate_ID_%d_Level", 0, kMap, slot) <= 0)
            continue;
        // The whole table is searched without stopping at the first hit, because a slot may own
        // several pictures. Their z values interleave with the wall's own parts: slots 0 to 2 stay
        // behind bg_1 at 10, slot 3 at 11 comes before it, and slot 4 at 31 stands before the side
        // pieces at 30.
        for (const DecorationLook& look : kDecorations)
            if (look.slot == slot)
                AddBackground(wall, look.picture, look.picture, look.z, look.at);
    }
}

void GameLayerForest::CreateGoodsFunction()
{
    m_panzi = ForestGoodsPanzi::create(this, m_sceneGame);
    m_guo = ForestGoodsGuo::create(this);
    m_fen = ForestGoodsFen::create(this);
    m_veggie = ForestGoodsVeggie::create(this);
    m_mianbao = ForestGoodsMianbao::create(this);
    m_fushi = ForestGoodsFushi::create(this);
    m_longDan = ForestGoodsLongDan::create(this);
    m_mbPanzi = ForestGoodsMianbaoPanzi::create(this);
    m_candies = BarbecueGoodsCandies::create(this, kMap, m_bgTop);
    // As children of this layer the stations live as long as it does, which is what keeps the
    // plain member pointers valid. One whose create returned null is skipped, and its member stays
    // null for the later checks. A new station must be listed here as well as created above.
    engine::Node* stations[] = {m_panzi, m_guo, m_fen, m_veggie, m_mianbao, m_fushi, m_longDan, m_mbPanzi, m_candies};
    for (engine::Node* station : stations)
        if (station)
            addChild(station);
}

void GameLayerForest::CreateOtherGoods()
{
    CreateTrash(m_bgTop, 20, "GameScene2/GoodsTouch/t_trash.png", engine::Vec2(250, 30), engine::Vec2(235, 35));
    for (int i = 0; i < kCandles; ++i)
        CreateCandle(i, m_bgTop, "GameScene2/GoodsTouch/t_lazhu.png", kCandleAt[i], kFlameAt[i]);
    // The lamp over the counter's candlestick burns for ever and takes no touch.
    engine::Node* lamp = GameControl::ReturnStudioNode(kCandleActFile, engine::Vec2(100.5f, 187));
    m_bgTop->addChild(lamp, 20);
    GameControl::StudioNodePlay(kCandleActFile, lamp, true);
}

// --- touches ---

bool GameLayerForest::KitchenTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return ForestTouchBegan(touch, event);
}

void GameLayerForest::KitchenTouchMoved(engine::Touch* touch, engine::Event* event)
{
    ForestTouchMoved(touch, event);
}

void GameLayerForest::KitchenTouchEnded(engine::Touch* touch, engine::Event* event)
{
    ForestTouchEnded(touch, event);
}

bool GameLayerForest::ForestTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // The qualified name calls the base version directly. A plain KitchenTouchBegan would dispatch
    // to the override above, which calls this method again, without end. The same holds for the
    // moved and ended pair.
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerForest::ForestTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerForest::ForestTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

bool GameLayerForest::KitchenPickUp(const engine::Vec2& point)
{
    // The candles answer first, even while an item is held or flies back.
    if (CandleTaps(point) || m_busy)
        return false;
    // One possible pick-up: the tutorial gate it needs, whether lifting it moves the tutorial
    // bubble to its drag place, the drag kind to record, and the station's hit test. The tests
    // capture nothing, so that they convert to plain function pointers, and they get the kitchen
    // as an argument.
    struct Try { int gate; bool lifted; int kind; bool (*hit)(GameLayerForest&, const engine::Vec2&); };
    // The order is the priority, since the first hit ends the search: a bowl pile is asked before
    // the bowls on the tables, and the fire before the soup. The entries with lifted set are the
    // ones with a gate.
    static const Try kOrder[] = {
        {TeachForestLayer::kGateBowlPile, true, kDragBowl,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_panzi && k.m_panzi->IfTouchGoodsMain(p); }},
        {kGateNone, false, kDragBowl,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_panzi && k.m_panzi->IfTouchTablePanziMove(p); }},
        {TeachForestLayer::kGatePowder, true, kDragPowder,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_fen && k.m_fen->IfTouchGoodsMain(p); }},
        {TeachForestLayer::kGateVeggie, true, kDragVeggie,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_veggie && k.m_veggie->IfTouchGoodsMain(p); }},
        {kGateNone, false, kDragBread,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_mianbao && k.m_mianbao->IfTouchGoodsMain(p); }},
        {kGateNone, false, kDragFushi,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_fushi && k.m_fushi->IfTouchGoodsMain(p); }},
        {kGateNone, false, kDragLongDan,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_longDan && k.m_longDan->IfTouchGoodsMain(p); }},
        {TeachForestLayer::kGateFire, true, kDragPot,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_guo && k.m_guo->IfTouchGoodsFire(p); }},
        {TeachForestLayer::kGateSoup, true, kDragPot,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_guo && k.m_guo->IfTouchGoodsFood(p); }},
        {kGateNone, false, kDragBreadPlate,
         [](GameLayerForest& k, const engine::Vec2& p) { return k.m_mbPanzi && k.m_mbPanzi->IfTouchGoodsMain(p); }},
    };
    for (const Try& t : kOrder) {
        // The gate is asked first, so the hit test of a station the tutorial holds closed is not
        // even run.
        if (!TeachGate(t.gate) || !t.hit(*this, point))
            continue;
        if (t.lifted)
            TeachShowInfoBg(true);
        SetHeld(t.kind);
        return true;
    }
    // The candy comes last, after every station has declined the touch.
    if (m_candies && TeachGate(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        m_candyHeld = true;
        // With no drag kind set, the switches in the other methods fall to their default branch,
        // where m_candyHeld tells a candy from an empty hand.
        SetHeld(-1);
        return true;
    }
    return false;
}

void GameLayerForest::MoveHeldItem(const engine::Vec2& point)
{
    // Stays null when the station is missing or nothing known is held.
    engine::Node* node = nullptr;
    switch (HeldDragKind()) {
    case kDragBowl:
        // A bowl from the pile is shown by a moving bowl chosen by kind, while a bowl already on a
        // table is dragged itself and is found by its place.
        if (m_panzi)
            node = m_panzi->IsFromPile() ? m_panzi->GetMovingBowl(m_panzi->GetHeldKind())
                                         : m_panzi->GetBowl(m_panzi->GetHeldPlace());
        break;
    case kDragPot:
        if (m_guo)
            node = m_guo->IsFireHeld() ? m_guo->GetHeldFire() : m_guo->GetMovingDish(m_guo->GetHeldPot());
        break;
    case kDragBreadPlate:
        if (m_mbPanzi)
            node = m_mbPanzi->GetPlate(m_mbPanzi->GetHeldPlate());
        break;
    case kDragPowder: node = m_fen ? m_fen->GetDragNode() : nullptr; break;
    case kDragVeggie: node = m_veggie ? m_veggie->GetDragNode() : nullptr; break;
    case kDragBread: node = m_mianbao ? m_mianbao->GetDragNode() : nullptr; break;
    case kDragFushi: node = m_fushi ? m_fushi->GetDragNode() : nullptr; break;
    case kDragLongDan: node = m_longDan ? m_longDan->GetDragNode() : nullptr; break;
    default:
        if (m_candyHeld && m_candies)
            node = m_candies->GetMoveCandy();
        break;
    }
    GameControl::MoveFoodTouch(node, point, float(M_Touch_AddSizeY));
}

void GameLayerForest::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    // The point is a by-value copy, so raising it leaves the caller's point alone. MoveHeldItem
    // hands the same offset to MoveFoodTouch; change both together, or the tested spot and the
    // drawn item drift apart.
    point.y += float(M_Touch_AddSizeY);
    switch (HeldDragKind()) {
    case kDragBowl:
        if (!m_panzi)
            return;
        if (m_panzi->IsFromPile()) {
            // Read before the bowl is placed, so that the placement and the step count below work
            // from the same answer.
            const bool tutorial = GetTeachBool();
            if (m_panzi->TouchTablePanzi(point, drop, tutorial)) {
                TouchTrashFunc(point, true);
                if (tutorial)
                    TeachAddTouchStep();
            }
        } else if (m_panzi->ExchangeTableGoods(point, drop)) {
            // No fly-back: the bowl already stands on its new table.
            m_panzi->InitPanziPost();
            // Ends the drag at once: the flag and m_busy are cleared here because no flight home
            // will follow.
            StopMoveGoods(kDragBowl);
        }
        return;
    case kDragPot:
        if (!m_guo)
            return;
        if (m_guo->IsFireHeld()) {
            if (m_guo->TouchGuoFire(point, drop)) {
                TeachAddTouchStep();
                TouchTrashFunc(point, true);
            }
            return;
        } else {
            // The pot's materials are offered to the bowls, which decide whether they take them.
            // Unlike the fire branch, this one adds no tutorial step: the soup step lasts until
            // the customer pays.
            const int pot = m_guo->GetHeldPot();
            const int state = m_guo->GetPotState(pot);
            // A raw or spoilt soup is poured nowhere: it can only go into the trash.
            if (m_panzi && state != ForestGoodsGuo::kFilling && state != ForestGoodsGuo::kSpoilt &&
                m_panzi->TouchGuoFood(point, drop, m_guo->GetMaterials(pot)))
                TouchTrashFunc(point, true);
        }
        return;
    case kDragPowder:
        if (m_guo && m_fen && m_guo->TouchGuoMaterials(point, drop, m_fen->GetHeldGoods())) {
            TeachAddTouchStep();
            TouchTrashFunc(point, true);
        }
        return;
    case kDragVeggie: {
        if (!m_veggie)
            return;
        // Read once, before either try, since the pots and the plates are both asked about the
        // same goods.
        const int goods = m_veggie->GetHeldGoods();
        // The pots come first; only a vegetable no pot takes goes onto a plate.
        if (m_guo && m_guo->TouchGuoMaterials(point, drop, goods)) {
            TeachAddTouchStep();
            TouchTrashFunc(point, true);
        } else if (m_mbPanzi && m_mbPanzi->TouchMbPanziMaterials(point, drop, goods)) {
            TouchTrashFunc(point, true);
        }
        return;
    }
    case kDragBread:
        if (m_mbPanzi && m_mbPanzi->TouchMbPanziMaterials(point, drop, ForestGoodsMianbaoPanzi::kBreadGoods))
            TouchTrashFunc(point, true);
        return;
    default:
        return;   // plates, ready dishes and the candy go to customers through the scene
    }
}

// Gives the food id of what is in the hand, or -1 when it has none. A pot's soup, powder,
// vegetables, bread and the candy give -1. So does a bowl, whose dish is reported by
// TablePlateFoodId from the table it stands on.
int GameLayerForest::GetMoveFoodID()
{
    switch (HeldDragKind()) {
    case kDragPot:
        return m_guo && m_guo->IsFireHeld() ? FIREBALL_ITEM_ID : -1;
    case kDragBreadPlate:
        return m_mbPanzi ? m_mbPanzi->GetDishId(m_mbPanzi->GetHeldPlate()) : -1;
    case kDragFushi:
        return ForestGoodsFushi::kFoodId;
    case kDragLongDan:
        return ForestGoodsLongDan::kFoodId;
    default:
        return -1;
    }
}

int GameLayerForest::TablePlateFoodId(int slot) const
{
    return m_panzi ? m_panzi->GetDishId(slot) : -1;
}

// The slot is a bowl's place, the same number that TablePlateFoodId takes.
void GameLayerForest::TablePlateServed(int slot)
{
    if (!m_panzi)
        return;
    m_panzi->TablePanZiVanish(slot);
    m_panzi->DeleteMoneyPanzi(slot);
}

void GameLayerForest::StopMoveGoods(int dragKind)
{
    // The range test protects the array index. A kind outside it, such as -1, clears no flag but
    // still frees m_busy, without which KitchenPickUp would refuse the next item.
    if (dragKind >= 0 && dragKind < kMaxDragKinds)
        m_dragFlags[size_t(dragKind)] = false;
    m_busy = false;
}

bool GameLayerForest::HeldMayBeTrashed() const
{
    return !GetDragFlag(kDragVeggie) && !GetDragFlag(kDragBread);
}

// Adds up what the held item's parts cost. Vegetables and bread have no case and come out as 0, in
// line with HeldMayBeTrashed, which keeps them out of the trash.
int GameLayerForest::HeldPartsPrice() const
{
    // -1 marks an empty slot and must be caught before it reaches CurGoods. A pot holding one
    // ingredient and a -1 thus costs just that ingredient.
    auto price = [this](int goods) { return goods == -1 ? 0 : CurGoods(goods).GamePrice; };
    switch (HeldDragKind()) {
    case kDragBowl: {
        if (!m_panzi)
            return 0;
        if (m_panzi->IsFromPile())
            return price(ForestGoodsPanzi::kFirstBowlGoods + m_panzi->GetHeldKind());
        const int place = m_panzi->GetHeldPlace();
        const int dish = m_panzi->GetDishId(place);
        // A finished dish is priced as a whole by its id; only a bowl without one falls through to
        // the price of the bare bowl.
        if (dish != -1)
            return ForestBreakMoney(dish);
        // The record stores the kind plus one. A stored 1 gives kind 0 and the price of
        // kFirstBowlGoods, while a stored 0 gives -1 and costs nothing.
        const int kind = m_panzi->GetRecord(place)[ForestGoodsPanzi::kFieldKind] - 1;
        return kind >= 0 && kind < ForestGoodsPanzi::kKinds ? price(ForestGoodsPanzi::kFirstBowlGoods + kind) : 0;
    }
    case kDragPot: {
        if (!m_guo || m_guo->IsFireHeld())
            return 0;   // the fire is never used up
        int sum = 0;
        for (int goods : m_guo->GetMaterials(m_guo->GetHeldPot()))
            sum += price(goods);
        return sum;
    }
    case kDragBreadPlate: {
        if (!m_mbPanzi)
            return 0;
        // The sum starts with the plate itself, so an empty plate still has a price.
        int sum = price(ForestGoodsMianbaoPanzi::kGoods);
        for (int goods : m_mbPanzi->GetSlots(m_mbPanzi->GetHeldPlate()))
            sum += price(goods);
        return sum;
    }
    case kDragPowder: return m_fen ? price(m_fen->GetHeldGoods()) : 0;
    case kDragFushi: return price(ForestGoodsFushi::kGoods);
    case kDragLongDan: return price(ForestGoodsLongDan::kGoods);
    default: return 0;   // the candy costs nothing
    }
}

void GameLayerForest::DeleteHeldItem()
{
    // The cases for drag kinds return, so the candy code after the switch is reached only when
    // none of them is held.
    switch (HeldDragKind()) {
    case kDragBowl:
        if (m_panzi && m_panzi->IsFromPile())
            m_panzi->DeletePanzi();
        else if (m_panzi)
            m_panzi->DeleteMoneyPanzi();
        return;
    case kDragPot:
        if (m_guo && m_guo->IsFireHeld())
            m_guo->DeleteFire();
        else if (m_guo)
            m_guo->DeleteFood();
        return;
    case kDragBreadPlate: if (m_mbPanzi) m_mbPanzi->DeleteMbPanzi(); return;
    case kDragPowder: if (m_fen) m_fen->DeleteFen(); return;
    case kDragVeggie: if (m_veggie) m_veggie->DeleteVeggie(); return;
    case kDragBread: if (m_mianbao) m_mianbao->DeleteMianbao(); return;
    case kDragFushi: if (m_fushi) m_fushi->DeleteFushi(); return;
    case kDragLongDan: if (m_longDan) m_longDan->DeleteLongDan(); return;
    default: break;
    }
    // A candy dropped in the trash is used up, free of charge.
    if (m_candyHeld && m_candies)
        m_candies->DeleteCandiesFunc();
}

// Describes the way home for the held item: the node that flies, where it lands, its z there and
// what to do on arrival. False means there is nothing to fly, and fly is then left untouched.
// Branches that set no z keep the value fly came with.
bool GameLayerForest::HeldFlyBack(FlyBack& fly)
{
    // A source's item: home to its place, the bubble back at the step's rest.
    auto source = [this, &fly](ForestGoodsSource* station, bool taught) {
        if (!station)
            return false;
        fly.node = station->GetDragNode();
        fly.home = LayoutRow(station->GetHomeRow());
        fly.z = station->GetHomeZ();
        // Runs after this method has returned, so it holds the station and the flag by value.
        // Capturing fly or a local by reference here would leave it dangling.
        fly.done = [this, station, taught] {
            if (taught)
                TeachShowInfoBg(false);
            station->ReleaseHeld();
        };
        return true;
    };
    switch (HeldDragKind()) {
    case kDragBowl: {
        if (!m_panzi)
            return false;
        if (m_panzi->IsFromPile()) {
            const int kind = m_panzi->GetHeldKind();
            fly.node = m_panzi->GetMovingBowl(kind);
            // Kind 1 flies to layout row 45, the second pile.
            fly.home = LayoutRow(kRowPile + kind);
            fly.done = [this] {
                TeachShowInfoBg(false);
                m_panzi->ReleasePanzi();
            };
        } else {
            const int place = m_panzi->GetHeldPlace();
            fly.node = m_panzi->GetBowl(place);
            // A table bowl's row comes from the station, not from a base row plus its number. It
            // was lifted without moving the bubble, so its done does not touch the tutorial.
            fly.home = LayoutRow(m_panzi->HomeRowOf(place));
            fly.z = kBowlOnTableZ;
            fly.done = [this] { m_panzi->ReleasePanzi(); };
        }
        return true;
    }
    case kDragPot:
        if (!m_guo)
            return false;
        if (m_guo->IsFireHeld()) {
            fly.node = m_guo->GetHeldFire();
            fly.home = LayoutRow(kRowFire);
            fly.done = [this] {
                TeachShowInfoBg(false);
                // The flying fire is removed on arrival, with the same call that DeleteHeldItem
                // makes for it.
                m_guo->DeleteFire();
            };
        } else {
            const int pot = m_guo->GetHeldPot();
            fly.node = m_guo->GetMovingDish(pot);
            fly.home = LayoutRow(kRowPot + pot);
            fly.done = [this] {
                TeachShowInfoBg(false);
                // The soup is put back into its pot here; DeleteFood, used by DeleteHeldItem,
                // would throw it away.
                m_guo->RecoverGuoFood();
            };
        }
        return true;
    case kDragBreadPlate: {
        if (!m_mbPanzi)
            return false;
        const int plate = m_mbPanzi->GetHeldPlate();
        fly.node = m_mbPanzi->GetPlate(plate);
        fly.home = LayoutRow(kRowBreadPlate + plate);
        // Plate 1 goes to row 79 at kHomeZ + 1. Each plate has its own z, so neighbours keep a
        // fixed order when they overlap.
        fly.z = kHomeZ + plate;
        fly.done = [this] { m_mbPanzi->ReleasePlate(); };
        return true;
    }
    // The second argument must agree with lifted in KitchenPickUp: powder and vegetables move the
    // bubble when picked up and have to bring it back, the other sources do not.
    case kDragPowder: return source(m_fen, true);
    case kDragVeggie: return source(m_veggie, true);
    case kDragBread: return source(m_mianbao, false);
    case kDragFushi: return source(m_fushi, false);
    case kDragLongDan: return source(m_longDan, false);
    default: break;
    }
    if (m_candyHeld && m_candies) {
        const int candy = m_candies->GetHeldCandy();
        fly.node = m_candies->GetMoveCandy();
        fly.home = m_candies->CandyHome(candy);
        fly.z = BarbecueGoodsCandies::CandyZ(candy);
        fly.done = [this] { m_candies->BreakCandiesFunc(); };
        return true;
    }
    return false;
}

/*
 * Builds the marsh forest kitchen and routes its touches to five stations. Building opens the
 * map's goods in the settings store first, then makes the two background sheets, the trash can and
 * the stations, which hang their sprites on those sheets. A pick-up asks the stations in a fixed
 * order and records the answer as a drag kind. Moving, throwing away and flying home then switch
 * on that kind to reach the station that owns the held item. The stations keep which pile or place
 * is held, so that state must last until the hold ends.
 */
#include "kitchens/marshforest/GameLayerMarshForest.h"

#include "common/GameControl.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/marshforest/MarshForestGoodsCompound.h"
#include "kitchens/marshforest/MarshForestGoodsFoodLeft.h"
#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"
#include "kitchens/marshforest/MarshForestGoodsTreeBotany.h"
#include "kitchens/marshforest/MarshForestGoodsYcMake.h"

// Returns an autoreleased layer, so the caller has to add or retain it to keep it. When init fails
// the half-built layer is deleted here and the caller gets null.
KitchenLayer* GameLayerMarshForest::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* layer = new GameLayerMarshForest();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Overwrites the stored lock and level of goods 0 to 19 each time it runs, so earlier values for
// this map do not survive.
void GameLayerMarshForest::OpenEveryGoods()
{
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // The batch needs a name: an unnamed temporary would end on this line, before either loop has
    // written anything.
    engine::SettingsStore::Batch batch(*store);
    for (int goods = 0; goods < kGoodsCount; ++goods)
        store->setBool(engine::StringFormat("Game_Big%d_Goods%d_Save_Lock", kMap, goods), true);
    // Goods 13, for instance, gets the value 3 under "Game_Big7_Goods13_Save_Level".
    for (int goods = 0; goods < kGoodsCount; ++goods)
        store->setInt(engine::StringFormat("Game_Big%d_Goods%d_Save_Level", kMap, goods), kOpenLevel);
}

// The order of the steps matters. The trash can needs m_top, and the stations ask for "bg_top"
// while they are being created, so both come after CreateGameUI.
bool GameLayerMarshForest::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    // Before the records are read, so every station reads its top level.
    OpenEveryGoods();
    // A failure here leaves the settings already written by OpenEveryGoods in place; only the
    // layer is given up.
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    CreateGameUI();
    CreateOtherGoods();
    CreateGoodsFunction();
    GameControl::CreateBlackScreen(this);
    return true;
}

// The names set here are part of the contract with the stations, which ask for the top sheet as
// "bg_top" and not through GetTopSheet. Renaming a sprite means changing those calls too.
void GameLayerMarshForest::CreateGameUI()
{
    m_counter = engine::Sprite::create("GameScene7/BackGround/tb_bg_0.png");
    m_counter->setName("tb_bg_0");
    m_counter->setPosition(m_visibleSize.width / 2, 360);
    addChild(m_counter, 30);
    m_top = engine::Sprite::create("GameScene7/BackGround/bg_top.png");
    m_top->setName("bg_top");
    m_top->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_top, 40);
}

void GameLayerMarshForest::CreateOtherGoods()
{
    CreateTrash(m_top, 101, "GameScene5/GoodsTouch/t_trash.png", engine::Vec2(284, 58), engine::Vec2(267, 45));
}

// A station whose create fails leaves a null member and the kitchen runs without it, which is why
// the touch code tests each pointer before use. Adding the others as children keeps them alive
// beyond their autorelease, so the raw members stay usable.
void GameLayerMarshForest::CreateGoodsFunction()
{
    m_ycMake = MarshForestGoodsYcMake::create(this);
    m_materialMake = MarshForestGoodsMaterialMake::create(this);
    m_foodLeft = MarshForestGoodsFoodLeft::create(this);
    m_treeBotany = MarshForestGoodsTreeBotany::create(this);
    m_compound = MarshForestGoodsCompound::create(this);
    engine::Node* stations[] = {m_ycMake, m_materialMake, m_foodLeft, m_treeBotany, m_compound};
    for (engine::Node* station : stations)
        if (station)
            addChild(station);
}

engine::Node* GameLayerMarshForest::GetTableNode() const
{
    return m_counter;
}

// --- touches ---

bool GameLayerMarshForest::MarshForestTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerMarshForest::MarshForestTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerMarshForest::MarshForestTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// Returns true only when an item is now held. The order of the tests is the priority where touch
// areas overlap: vessels, combiner, leftovers, fruit, then the bundle. Each lift sets its
// station's held state before SetHeld records the kind, so the two agree afterwards.
bool GameLayerMarshForest::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy)
        return false;
    // Taps act and keep no touch.
    if (m_ycMake && m_ycMake->IfTouchGoodsPile(point))
        return false;
    if (m_ycMake && m_ycMake->IfTouchGoodsCyVessel(point)) {
        SetHeld(kDragVessel);
        return true;
    }
    // A working combiner answers false here, so the touch goes on to the product piles and
    // finished products can still be lifted during work.
    if (m_materialMake && m_materialMake->IfTouchGoodsPile(point))
        return false;
    if (m_materialMake && m_materialMake->IfTouchGoodsMaterial(point)) {
        SetHeld(kDragProduct);
        return true;
    }
    if (m_foodLeft && m_foodLeft->IfTouchGoodsPile(point)) {
        SetHeld(kDragLeftover);
        return true;
    }
    if (m_treeBotany && m_treeBotany->IfTouchGoodsPile(point)) {
        SetHeld(kDragFruit);
        return true;
    }
    if (m_compound && m_compound->IfTouchGoodsWorkCom(point)) {
        SetHeld(kDragBundle);
        return true;
    }
    return false;
}

// Gives the node that follows the finger, and null both for no hold and for a missing station. For
// products and fruit the station is first asked for its held index, so this has to run before the
// station forgets it.
engine::Node* GameLayerMarshForest::HeldNode() const
{
    switch (HeldDragKind()) {
    case kDragVessel:
        return m_ycMake ? m_ycMake->GetDragSprite() : nullptr;
    case kDragBundle:
        return m_compound ? m_compound->GetBundle() : nullptr;
    case kDragProduct:
        return m_materialMake ? m_materialMake->GetDragSprite(m_materialMake->GetHeldPile()) : nullptr;
    case kDragFruit:
        return m_treeBotany ? m_treeBotany->GetFruit(m_treeBotany->GetHeldTree()) : nullptr;
    case kDragLeftover:
        return m_foodLeft ? m_foodLeft->GetDragSprite() : nullptr;
    default:
        return nullptr;
    }
}

void GameLayerMarshForest::MoveHeldItem(const engine::Vec2& point)
{
    GameControl::MoveFoodTouch(HeldNode(), point);
}

// Acts only on a held leftover. The table is asked before drop is tested, because that call also
// drives the preview; with drop tested first, the table would not react to an item passing over
// it. The kind handed over is the goods number, such as 14 for pile 1.
void GameLayerMarshForest::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    if (!GetDragFlag(kDragLeftover) || !m_compound || !m_foodLeft)
        return;
    // The point is a copy, so the shift does not reach the caller, but both the table test and the
    // call after it use the shifted point.
    point.y += float(M_Touch_AddSizeY);
    // Only on release: a leftover passing over the table on its way
    // elsewhere is not put down.
    if (m_compound->IfTouchWorkCom(point, drop, m_foodLeft->GetHeldKind()) && drop)
        TouchTrashFunc(point, true);
}

// Ends the hold on the station's side. What goes away differs: a product frees its place in the
// pile, while a leftover only hides its drag sprite, since its pile is endless.
void GameLayerMarshForest::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragVessel:
        if (m_ycMake)
            m_ycMake->DeleteGoods();
        break;
    case kDragBundle:
        if (m_compound)
            m_compound->DeleteWorkCom();
        break;
    case kDragProduct:
        if (m_materialMake)
            m_materialMake->DeleteGoods();
        break;
    case kDragFruit:
        if (m_treeBotany)
            m_treeBotany->DeleteGoods();
        break;
    case kDragLeftover:
        if (m_foodLeft)
            m_foodLeft->DeleteGoods();
        break;
    default:
        break;
    }
}

// Fills in the node, its home point and the callback that restores the station. The home is worked
// out now, while the held indices are still set; the callback is what clears them. False means
// there is nothing to fly.
bool GameLayerMarshForest::HeldFlyBack(FlyBack& fly)
{
    fly.node = HeldNode();
    if (!fly.node)
        return false;
    // A non-null node proves that the station of this kind exists, so the cases use its pointer
    // untested. The callbacks run later and test again.
    switch (HeldDragKind()) {
    case kDragVessel:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowVessel + m_ycMake->GetHeldVessel());
        fly.done = [this] {
            if (m_ycMake)
                m_ycMake->BreakYcInitVessel();
        };
        return true;
    case kDragBundle:
        // There is one bundle at most, so its home is a single row with no index added.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowBundle);
        fly.done = [this] {
            if (m_compound)
                m_compound->BreakMovePackageInit();
        };
        return true;
    case kDragProduct:
        // Each pile takes five rows, one per place: pile 1, place 2 is 292 + 5 + 2 = row 299. The
        // 5 has to equal the combiner's kPlaces, which it uses to lay products out, or products
        // would fly to the wrong spot. Three piles fill rows 292 to 306, right up to the leftovers
        // at 307.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowPile + 5 * m_materialMake->GetHeldPile() +
                                                  m_materialMake->GetHeldPlace());
        fly.done = [this] {
            if (m_materialMake)
                m_materialMake->RecoverGoodsState();
        };
        return true;
    case kDragFruit:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowTree + m_treeBotany->GetHeldTree());
        fly.done = [this] {
            if (m_treeBotany)
                m_treeBotany->RecoverGoodsState();
        };
        return true;
    case kDragLeftover:
        // Piles 0 to 2 use rows 307 to 309, the same rows their pictures were placed by; the trees
        // start at 310.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowLeftover + m_foodLeft->GetHeldPile());
        fly.done = [this] {
            if (m_foodLeft)
                m_foodLeft->RecoverGoodsState();
        };
        return true;
    default:
        return false;
    }
}

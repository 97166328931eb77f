/*
 * Assembles one playable kitchen from a decorated background, two counter sheets and nine
 * stations, then passes touches on to those stations. A pick-up asks the stations in a fixed order
 * and records the answer as a drag kind; moving, dropping, pricing, deleting and flying back all
 * switch on that kind and ask the station which slot or place is held. A candy has no kind of its
 * own and is known by a separate flag. Tutorial gates decide which stations may answer, and
 * certain completed actions advance the tutorial. The sheets must exist before the trash can and
 * the tutorial layer, since both hang on the top one.
 */
#include "kitchens/vortex/GameLayerVortex.h"

#include <iterator>

#include "common/DecorationMotion.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/VortexGoodsCandies.h"
#include "kitchens/vortex/TeachVortexLayer.h"
#include "kitchens/vortex/VortexGoodsBread.h"
#include "kitchens/vortex/VortexGoodsCompound.h"
#include "kitchens/vortex/VortexGoodsKaorou.h"
#include "kitchens/vortex/VortexGoodsRecipe.h"
#include "kitchens/vortex/VortexGoodsShuguo.h"
#include "kitchens/vortex/VortexGoodsSkillBooks.h"
#include "kitchens/vortex/VortexGoodsVeggie.h"
#include "kitchens/vortex/VortexGoodsVeggieWork.h"

namespace {

constexpr const char* kBubbleFile = "GameAct/Scene_5_Act/BubbleNode.csb";
constexpr const char* kDayuFile = "GameAct/Scene_5_Act/DayuNode.csb";
constexpr const char* kDecorate = "GameScene5/Decorate/";

// Tutorial gates of the kitchen's elements; -1 reacts only while no tutorial runs.
enum Gate {
    // These values go unchanged to TeachGate. The list starts at 39 because the recipe window uses
    // 37 and 38 for its tabs and its close button.
    kGateNone = -1,
    kGateVeggie = 39,
    kGateMeatPile = 40,
    kGateRipe = 41,
    kGateVessel = 42,
    kGateDish = 44,
    kGateBreadTable = 45,
};

// The bought decorations of slots 2 to 5: one picture each.
struct Piece { engine::Vec2 at; int z; };
// The index is the slot minus 2, so slot 4 takes the third entry, at (278, 139) with z 12. Entries
// must stay in slot order.
constexpr Piece kPieces[] = {{{334, 257}, 15}, {{924, 158}, 11}, {{278, 139}, 12}, {{940, 293}, 8}};

engine::Sprite* AddSprite(engine::Node* parent, const std::string& picture, int z, const engine::Vec2& at)
{
    engine::Sprite* sprite = FrameSprite::Create(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

KitchenLayer* GameLayerVortex::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    // The layer is autoreleased only after init succeeds; until then nobody else owns it, so a
    // failed one can be deleted directly. The caller must add or retain the returned layer to keep
    // it alive.
    auto* layer = new GameLayerVortex();
    if (!layer->init(status, levelInMap, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameLayerVortex::init(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!InitGameKitchen(kMap, status, levelInMap, scene))
        return false;
    // The trash charge shows over every station, red.
    SetTrashMoneyLook(200, true);
    // The order matters: CreateGameUI makes m_top, which the trash can and the tutorial layer are
    // attached to further down. The stations come after the sheets and the decoration, so the
    // getters for those already return real nodes when a station is created.
    CreateGameUI();
    CreateDecorate();
    CreateOtherGoods();
    CreateGoodsFunction();
    // Until this line KitchenTeach() returns null, which is also what it returns while the
    // stations are being created.
    m_teach = TeachVortexLayer::create(scene);
    AddTeachLayer(m_teach, m_top, 101);
    GameControl::CreateBlackScreen(this);
    return true;
}

// The sheets lie at z 30 and 40, above the decoration at 0, and anything added to this layer
// between those values shows behind the top sheet but over the lower one. The two smaller tb_bg
// sprites are children of the lower sheet, so their positions count from its corner, not from the
// screen's.
void GameLayerVortex::CreateGameUI()
{
    const float x = m_visibleSize.width / 2;
    m_sheet0 = FrameSprite::Create("GameScene5/BackGround/tb_bg_0.png");
    m_sheet0->setName("tb_bg_0");
    m_sheet0->setPosition(x, 215);
    addChild(m_sheet0, 30);
    engine::Sprite* sheet1 = AddSprite(m_sheet0, "GameScene5/BackGround/tb_bg_1.png", 2, engine::Vec2(639, 196));
    sheet1->setName("tb_bg_1");
    engine::Sprite* sheet2 = AddSprite(m_sheet0, "GameScene5/BackGround/tb_bg_2.png", 3, engine::Vec2(400, 193));
    sheet2->setName("tb_bg_2");
    m_top = FrameSprite::Create("GameScene5/BackGround/bg_top.png");
    m_top->setName("bg_top");
    m_top->setPosition(x, m_visibleSize.height / 2);
    addChild(m_top, 40);
}

void GameLayerVortex::CreateDecorate()
{
    const std::string folder = kDecorate;
    m_decorate = FrameSprite::Create(folder + "bg_0.png");
    m_decorate->setName("Decorate_bg_0");
    m_decorate->setPosition(m_visibleSize.width / 2, 533);
    addChild(m_decorate, 0);

    AddSprite(m_decorate, folder + "bg_1.png", 10, engine::Vec2(637, 182));
    DecorationMotion::Glow(AddSprite(m_decorate, folder + "bg_3.png", 20, engine::Vec2(625, 191)));
    AddSprite(m_decorate, folder + "bg_2_0.png", 50, engine::Vec2(118, 188));
    AddSprite(m_decorate, folder + "bg_2_1.png", 50, engine::Vec2(1162, 188));

    DecorationMotion::AddBubbles(m_decorate, kBubbleFile, 268,
                                 [this](engine::Node* bubble, int i) { DecoratePop(bubble, i); });

    // A slot is bought once its stored level is above 0. The key is filled with the map and the
    // slot, so slot 3 reads Game_Big5_Decotate_ID_3_Level; any change to the spelling would read a
    // different entry.
    auto bought = [](int slot) {
        return GameControl::GetIntDataInfoValue("Game_Big%d_Decotate_ID_%d_Level", 0, kMap, slot) > 0;
    };
    if (bought(0))
        DecorationMotion::AddSmallFish(m_decorate, folder + "goods_0.png",
                                       [this](engine::Sprite* fish, int i) { DecorateXiaoyu(fish, i); });
    if (bought(1))
        DecorationMotion::AddBigFish(m_decorate, kDayuFile, [this](engine::Node* fish, int i) { DecorateDayu(fish, i); });
    for (int slot = 2; slot <= 5; ++slot) {
        if (!bought(slot))
            continue;
        const Piece& piece = kPieces[slot - 2];
        AddSprite(m_decorate, engine::StringFormat("%sgoods_%d.png", kDecorate, slot), piece.z, piece.at)
            ->setName(engine::StringFormat("goods_%d", slot));
    }
    if (bought(6))
        DecorationMotion::AddPlants(m_decorate, folder + "goods_6.png");
}

// Passes itself as the follow-up, so whenever PopBubble runs its callback the same bubble starts
// another round with the same index. The small and big fish below are kept going by the same kind
// of chain. The callbacks hold plain pointers, so the node and this layer must outlive them.
void GameLayerVortex::DecoratePop(engine::Node* bubble, int index)
{
    DecorationMotion::PopBubble(bubble, kBubbleFile, 0.6f, [this, bubble, index] { DecoratePop(bubble, index); });
}

void GameLayerVortex::DecorateXiaoyu(engine::Node* fish, int index)
{
    DecorationMotion::SwimSmallFish(fish, index, [this, fish, index] { DecorateXiaoyu(fish, index); });
}

void GameLayerVortex::DecorateDayu(engine::Node* fish, int index)
{
    DecorationMotion::SwimBigFish(fish, index, kDayuFile, [this, fish, index] { DecorateDayu(fish, index); });
}

void GameLayerVortex::CreateOtherGoods()
{
    CreateTrash(m_top, 101, "GameScene5/GoodsTouch/t_trash.png", engine::Vec2(284, 58), engine::Vec2(267, 45));
}

void GameLayerVortex::CreateGoodsFunction()
{
    m_veggie = VortexGoodsVeggie::create(this);
    m_veggieWork = VortexGoodsVeggieWork::create(this);
    m_kaorou = VortexGoodsKaorou::create(this);
    m_bread = VortexGoodsBread::create(this);
    m_shuguo = VortexGoodsShuguo::create(this);
    m_compound = VortexGoodsCompound::create(this);
    m_recipe = VortexGoodsRecipe::create(this, m_sceneGame);
    m_candies = VortexGoodsCandies::create(this);
    m_skillBooks = VortexGoodsSkillBooks::create(this, m_sceneGame);
    // A station whose create() returned null is skipped here and its member stays null, which is
    // why the touch code tests each station before using it.
    engine::Node* stations[] = {m_veggie, m_veggieWork, m_kaorou, m_bread, m_shuguo,
                                m_compound, m_recipe, m_candies, m_skillBooks};
    for (engine::Node* station : stations)
        if (station)
            addChild(station);
}

engine::Node* GameLayerVortex::GetTableNode() const
{
    return m_sheet0;
}

TeachLayer* GameLayerVortex::KitchenTeach() const
{
    return m_teach;
}

bool GameLayerVortex::TeachShowStep(int gate) const
{
    return TeachGate(gate);
}

// --- touches ---

bool GameLayerVortex::VortexTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return GameLayerKitchen::KitchenTouchBegan(touch, event);
}

void GameLayerVortex::VortexTouchMoved(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchMoved(touch, event);
}

void GameLayerVortex::VortexTouchEnded(engine::Touch* touch, engine::Event* event)
{
    GameLayerKitchen::KitchenTouchEnded(touch, event);
}

// Returns true only when something is now held and will follow the finger. Taps that act at once,
// such as on the meat pile, ripe meat or the bread pile, advance the tutorial and return false.
// The first station that accepts the point wins, so the order of the tests is the priority between
// overlapping areas. Each gate is tested before its station, so a blocked station never sees the
// touch.
bool GameLayerVortex::KitchenPickUp(const engine::Vec2& point)
{
    if (m_busy)
        return false;
    // The result is ignored on purpose of flow: a touch on the skill goods does not end the
    // search, and the stations below are still asked.
    if (m_skillBooks && TeachShowStep(kGateNone))
        m_skillBooks->IfTouchSkillGoods(point);
    if (m_veggie && TeachShowStep(kGateVeggie) && m_veggie->IfTouchGoodsMain(point)) {
        // The info background is switched on for the vegetable, the vessel and the finished dish,
        // and HeldFlyBack switches it off again for the same three when they return home.
        TeachShowInfoBg(true);
        SetHeld(kDragVeggie);
        return true;
    }
    if (m_veggieWork && TeachShowStep(kGateNone) && m_veggieWork->IfTouchGoodsWork(point)) {
        SetHeld(kDragBoard);
        return true;
    }
    if (m_kaorou && TeachShowStep(kGateMeatPile) && m_kaorou->ClickTouchGoodsMain(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_kaorou && TeachShowStep(kGateRipe) && m_kaorou->ClickTouchGoodsRipe(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_kaorou && TeachShowStep(kGateNone) && m_kaorou->IfTouchGoodsBadRou(point)) {
        SetHeld(kDragBurnt);
        return true;
    }
    if (m_kaorou && TeachShowStep(kGateVessel) && m_kaorou->IfTouchGoodsVesselRou(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragVessel);
        return true;
    }
    if (m_bread && TeachShowStep(kGateBreadTable) && m_bread->IfTouchGoodsPile(point)) {
        TeachAddTouchStep();
        return false;
    }
    if (m_bread && TeachShowStep(kGateNone) && m_bread->IfTouchGoodsMain(point)) {
        SetHeld(kDragBread);
        return true;
    }
    if (m_shuguo && TeachShowStep(kGateNone) && m_shuguo->IfTouchGoodsPile(point)) {
        SetHeld(kDragSeaweed);
        return true;
    }
    // The raw bundle and the finished dish share kDragPot. PotDone() tells them apart later, so
    // the pot's state decides how the held item is drawn, priced and deleted. Only the dish can be
    // picked up during a tutorial, through its own gate.
    if (m_compound && TeachShowStep(kGateNone) && m_compound->IfTouchGoodsWorkCom(point)) {
        SetHeld(kDragPot);
        return true;
    }
    if (m_compound && TeachShowStep(kGateDish) && m_compound->IfTouchMoveEndFood(point)) {
        TeachShowInfoBg(true);
        SetHeld(kDragPot);
        return true;
    }
    if (m_candies && TeachShowStep(kGateNone) && m_candies->IfTouchGoodsMain(point)) {
        // The flag marks the candy because SetHeld(-1) names no drag kind; the switches below then
        // end in their default branch.
        m_candyHeld = true;
        SetHeld(-1);
        return true;
    }
    return false;
}

bool GameLayerVortex::PotDone() const
{
    return m_compound && m_compound->GetState() == VortexGoodsCompound::kDone;
}

// Depends on the station's own record of what is held, so it must be asked before the station
// deletes or resets that item. Null means that the station is missing, has no such node, or that
// nothing is held.
engine::Node* GameLayerVortex::HeldNode() const
{
    switch (HeldDragKind()) {
    case kDragPot:
        if (!m_compound)
            return nullptr;
        return PotDone() ? static_cast<engine::Node*>(m_compound->GetFinishedDish()) : m_compound->GetBundle();
    case kDragBurnt:
        return m_kaorou ? m_kaorou->GetSlotSprite(m_kaorou->GetHeldSlot()) : nullptr;
    case kDragVessel:
        return m_kaorou ? m_kaorou->GetVesselSprite(m_kaorou->GetHeldVessel(), m_kaorou->GetHeldPlace()) : nullptr;
    case kDragBread:
        return m_bread ? m_bread->GetBread(m_bread->GetHeldPlace()) : nullptr;
    case kDragSeaweed:
        return m_shuguo ? m_shuguo->GetPlaceNode(m_shuguo->GetHeldPlace()) : nullptr;
    case kDragVeggie:
        return m_veggie ? m_veggie->GetMoveSprite(m_veggie->GetHeldIndex()) : nullptr;
    case kDragBoard:
        return m_veggieWork ? m_veggieWork->GetBoard() : nullptr;
    default:
        return m_candyHeld && m_candies ? m_candies->GetMoveCandy() : nullptr;
    }
}

void GameLayerVortex::MoveHeldItem(const engine::Vec2& point)
{
    GameControl::MoveFoodTouch(HeldNode(), point);
}

// Offers the held ingredient to the vegetable board or the pot, both while it is dragged and when
// it is let go; drop tells the two apart. Without a pot nothing is offered, not even to the board.
void GameLayerVortex::FoodMaterialTouch(engine::Vec2 point, bool drop)
{
    if (!m_compound)
        return;
    // The point is passed by value, so this shift affects only the station tests and the trash
    // call here, not the caller's point.
    point.y += float(M_Touch_AddSizeY);
    bool taken = false;
    switch (HeldDragKind()) {
    case kDragVessel:
        // The vessel index is added to the first meat's kind, so vessel 0 offers kFirstMeat and
        // vessel 1 the kind after it.
        taken = m_kaorou && m_compound->IfTouchWorkCom(point, drop, VortexGoodsKaorou::kFirstMeat + m_kaorou->GetHeldVessel());
        break;
    case kDragBread:
        taken = m_compound->IfTouchWorkCom(point, drop, 12);
        break;
    case kDragSeaweed:
        taken = m_compound->IfTouchWorkCom(point, drop, 13);
        break;
    case kDragVeggie: {
        const int kind = m_veggie ? m_veggie->GetHeldKind() : -1;
        // The board is skipped while a tutorial runs, so a vegetable dragged then can only go to
        // the pot.
        if (!GetTeachBool() && m_veggieWork)
            taken = m_veggieWork->IfTouchWork(point, drop, kind);
        // One vegetable goes to one place: the board keeps what it took.
        if (taken)
            m_compound->ResetHover();
        else
            taken = m_compound->IfTouchWorkCom(point, drop, kind);
        break;
    }
    default:
        return;   // the dish, the bundle, burnt meat and the board go to a customer or the trash
    }
    // Merely passing over a station that would accept the item stops here; only an accepted drop
    // goes on to TouchTrashFunc.
    if (taken && drop)
        TouchTrashFunc(point, true);
}

// Gives the id a customer's order is compared with, or -1 when the held item is no dish. A raw
// bundle also gives -1, because it shares kDragPot but fails PotDone(). That test also proves
// m_compound is not null before it is used.
int GameLayerVortex::GetMoveFoodID()
{
    if (GetDragFlag(kDragPot) && PotDone())
        return m_compound->GetDishId();
    if (GetDragFlag(kDragBoard) && m_veggieWork)
        return m_veggieWork->GetFoodNeed();
    return -1;
}

// The finished dish has a price of its own through VortexBreakMoney, while an unfinished bundle or
// board is priced by its parts. Burnt meat is looked up by the kind in its slot: goods 10 for the
// first meat, 11 for the other. A missing station gives 0.
int GameLayerVortex::HeldPartsPrice() const
{
    switch (HeldDragKind()) {
    case kDragPot:
        if (!m_compound)
            return 0;
        return PotDone() ? VortexBreakMoney(m_compound->GetDishId()) : m_compound->PartsPrice();
    case kDragBurnt:
        return m_kaorou ? CurGoods(m_kaorou->GetSlotKind(m_kaorou->GetHeldSlot()) == VortexGoodsKaorou::kFirstMeat
                                       ? 10 : 11).GamePrice
                        : 0;
    case kDragVessel:
        return m_kaorou ? CurGoods(VortexGoodsKaorou::kFirstMeat + m_kaorou->GetHeldVessel()).GamePrice : 0;
    case kDragBread:
        return CurGoods(12).GamePrice;
    case kDragSeaweed:
        return CurGoods(13).GamePrice;
    case kDragBoard:
        return m_veggieWork ? m_veggieWork->PartsPrice() : 0;
    default:
        return 0;   // a candy costs nothing
    }
}

// Removes the held item from the station that owns it. The dish, the vessel and the vegetable also
// advance the tutorial, matching the three gated items that can be dragged during one.
void GameLayerVortex::DeleteHeldItem()
{
    switch (HeldDragKind()) {
    case kDragPot:
        if (!m_compound)
            return;
        // The state must be read before either delete call, since both act on the pot it is read
        // from.
        if (PotDone()) {
            m_compound->DeleteFinishFood();
            TeachAddTouchStep();
        } else {
            m_compound->DeleteWorkCom();
        }
        return;
    case kDragBurnt:
        if (m_kaorou)
            m_kaorou->DeleteKaoluRoupai(m_kaorou->GetHeldSlot());
        return;
    case kDragVessel:
        if (m_kaorou)
            m_kaorou->DeleteVesselRou();
        TeachAddTouchStep();
        return;
    case kDragBread:
        if (m_bread)
            m_bread->DeleteChips();
        return;
    case kDragSeaweed:
        if (m_shuguo)
            m_shuguo->DeleteFlame();
        return;
    case kDragVeggie:
        if (m_veggie)
            m_veggie->DeleteVeggie();
        TeachAddTouchStep();
        return;
    case kDragBoard:
        if (m_veggieWork)
            m_veggieWork->DeleteGoodsWork();
        return;
    default:
        break;
    }
    // Only kinds without a case above get this far, so the candy is deleted last and only if its
    // flag is set.
    if (m_candyHeld && m_candies)
        m_candies->DeleteTableCand();
}

// Fills in where the held item returns to and what to do on arrival. A node from HeldNode() proves
// its station exists, so the cases below use the station directly. The done callbacks run after
// this method has returned and therefore test the station again.
bool GameLayerVortex::HeldFlyBack(FlyBack& fly)
{
    fly.node = HeldNode();
    if (!fly.node)
        return false;
    switch (HeldDragKind()) {
    case kDragPot:
        if (PotDone()) {
            fly.home = KitchenGoodsLayer::LayoutPoint(kRowDish);
            fly.done = [this] { TeachShowInfoBg(false); };
        } else {
            fly.home = KitchenGoodsLayer::LayoutPoint(kRowBundle);
            fly.done = [this] {
                if (m_compound)
                    m_compound->BreakMovePackageInit();
            };
        }
        return true;
    case kDragBurnt:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowGrill + m_kaorou->GetHeldSlot());
        return true;
    case kDragVessel:
        // Each vessel has five rows in a line, so vessel 1, place 2 gives 207 + 5 + 2 = 214. Two
        // full vessels fill rows 207 to 216, right up to the first bread row at 217.
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowVessel + 5 * m_kaorou->GetHeldVessel() + m_kaorou->GetHeldPlace());
        fly.keepScale = true;
        fly.done = [this] {
            if (m_kaorou)
                m_kaorou->BreakSetZoderInit();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragBread:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowBread + m_bread->GetHeldPlace());
        fly.done = [this] {
            if (m_bread)
                m_bread->BreakZoderInit();
        };
        return true;
    case kDragSeaweed:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowSeaweed + m_shuguo->GetHeldPlace());
        return true;
    case kDragVeggie:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowVeggie + m_veggie->GetHeldIndex());
        // A returning vegetable is removed by the same DeleteVeggie() as a used one, but without a
        // tutorial step, so the player has to try the drag again.
        fly.done = [this] {
            if (m_veggie)
                m_veggie->DeleteVeggie();
            TeachShowInfoBg(false);
        };
        return true;
    case kDragBoard:
        fly.home = KitchenGoodsLayer::LayoutPoint(kRowBoard);
        return true;
    default:
        break;
    }
    // Only a candy reaches this point: for other kinds HeldNode() has already given null, so
    // m_candies is valid here.
    fly.home = m_candies->HeldHome();
    fly.done = [this] {
        if (m_candies)
            m_candies->BreakTableCand();
    };
    return true;
}

/*
 * Takes a pie from crust to slices on one shared board. A tap on the pile lays a crust,
 * IfTouchMianbing puts cheese and one fruit on it, and the finished pie comes back through
 * IfTouchPaiTable to be chopped by taps. The last cut fills the vessel of that fruit and clears
 * the board, after which slices are dragged from the vessel. The board holds either a crust or a
 * pie, and its flags keep the two apart. A picked-up slice must end in DeleteFruitsVessel when
 * used or BreakPaiVessel when returned.
 */
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"

#include <iterator>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr int kBoardRow = 138;
constexpr int kVesselRow = 170;
constexpr int kFirstSliceGoods = 9;
// Fruits 5, 6 and 7 map to vessels 0, 1 and 2 by subtracting this, and the slices in those vessels
// are goods 9, 10 and 11. The same number also names the kind of a pie.
constexpr int kFirstFruit = 5;
constexpr int kCheese = 4;

const char* const kSliceNames[SnowfieldGoodsMianbing::kVessels][SnowfieldGoodsMianbing::kSliceMax] = {
    {"p_0", "p_1", "p_2", "p_3", "p_5", "p_4", "p_2", "p_3"},
    {"l_2", "l_3", "l_1", "l_4", "l_5", "l_0", "l_1", "l_2"},
    {"n_1", "n_2", "n_4", "n_5", "n_3", "n_1", "n_2", "n_0"},
};

// Where each slice of a vessel lies on the table top.
constexpr engine::Vec2 kSliceAt[SnowfieldGoodsMianbing::kVessels][SnowfieldGoodsMianbing::kSliceMax] = {
    {{408.57f, 295.35f}, {356.06f, 303.0f}, {410.15f, 311.86f}, {355.78f, 300.84f}, {356.64f, 311.48f},
     {409.54f, 307.0f}, {418.83f, 327.24f}, {350.42f, 341.2f}},
    {{556.44f, 318.45f}, {491.02f, 323.25f}, {497.11f, 295.2f}, {553.16f, 295.97f}, {526.47f, 337.92f},
     {491.52f, 309.72f}, {498.12f, 329.42f}, {541.83f, 311.08f}},
    {{703.49f, 303.92f}, {646.18f, 300.24f}, {688.3f, 332.99f}, {630.59f, 335.59f}, {634.23f, 318.96f},
     {694.02f, 320.52f}, {692.37f, 295.71f}, {641.35f, 303.31f}},
};

// Children of the cutting node that show another fruit's pie (i = 0..10).
constexpr int kCutPieceTags[] = {11, 13, 12, 14, 15, 16, 18, 21, 19, 20, 17};
// Indexed by the new stage minus one. The final stage plays none of these, as the pie then fades
// out instead.
const char* const kStageAnimations[] = {"1", "2", "3"};

} // namespace

SnowfieldGoodsMianbing* SnowfieldGoodsMianbing::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsMianbing();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsMianbing::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

const char* SnowfieldGoodsMianbing::SliceImage(int vessel, int slice)
{
    // A bad index yields the first apple slice, so the caller gets a usable name in every case.
    if (vessel < 0 || vessel >= kVessels || slice < 0 || slice >= kSliceMax)
        return kSliceNames[0][0];
    return kSliceNames[vessel][slice];
}

void SnowfieldGoodsMianbing::CreateGoodsInit()
{
    engine::Node* backTop = Background("back_top");
    // The pile and both board areas exist only while the crust is open, so the later methods
    // either test these pointers or rely on a flag that cannot be set without them.
    if (IsGoodsOpen(m_map, kGoods)) {
        engine::Sprite* pile = FrameSprite::Create("GameScene4/MovGoods/Goods_13_pile.png");
        pile->setPosition(382, 64);
        Background("table_money")->addChild(pile, 2);
        m_pileTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_mianbing.png");
        m_pileTouch->setPosition(378, 56);
        m_pileTouch->setName("CrustPileTouch");
        backTop->addChild(m_pileTouch, 2);
        m_boardTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_tmianb.png");
        m_boardTouch->setPosition(LayoutPoint(kBoardRow));
        m_boardTouch->setName("BoardTouch");
        backTop->addChild(m_boardTouch, 3);
        // The drop area shares its centre with the touch area but has a picture of its own: drops
        // are tested against this one, pick-ups and cuts against the other.
        m_boardDrop = engine::Sprite::create("GameScene4/GoodsTouch/t_tmianb_max.png");
        m_boardDrop->setPosition(LayoutPoint(kBoardRow));
        m_boardDrop->setName("BoardDrop");
        backTop->addChild(m_boardDrop, 2);
    }
    engine::Node* tableTop = Background("table_top");
    for (int k = 0; k < kVessels; ++k) {
        const int goods = kFirstSliceGoods + k;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        // Capped at kSliceMax, the width of the name, position and sprite tables indexed below.
        m_vesselNum[size_t(k)] = ClampedNum(goods, kSliceMax);
        for (int j = 0; j < m_vesselNum[size_t(k)]; ++j) {
            engine::Sprite* slice =
                FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Qie_pai/%s.png", kSliceNames[k][j]));
            slice->setPosition(kSliceAt[k][j]);
            // The slices are all made here, hidden; filling or emptying a vessel later only
            // changes flags and visibility. The rising z-order puts higher slots on top, which is
            // why TouchPaiVessel takes the highest filled one.
            slice->setVisible(false);
            tableTop->addChild(slice, j + 1);
            m_slices[size_t(k)][size_t(j)] = slice;
        }
        m_vesselTouch[size_t(k)] = engine::Sprite::create("GameScene4/GoodsTouch/t_rongqi.png");
        m_vesselTouch[size_t(k)]->setPosition(LayoutPoint(kVesselRow + k));
        m_vesselTouch[size_t(k)]->setName(engine::StringFormat("VesselTouch_%d", k));
        backTop->addChild(m_vesselTouch[size_t(k)], 2);
    }
}

bool SnowfieldGoodsMianbing::TouchClickMianbingPile(const engine::Vec2& point)
{
    // The board must be wholly free, with neither a crust nor a pie on it.
    if (!m_pileTouch || m_crustOnBoard || m_tablePie || m_boardBusy ||
        !GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    AddPileMianbing();
    return true;
}

void SnowfieldGoodsMianbing::AddPileMianbing()
{
    McAudio::playEffect(21);
    m_crustOnBoard = true;
    m_crust = FrameSprite::Create("GameScene4/MovGoods/Pai/P_13.png");
    m_crust->setPosition(LayoutPoint(kBoardRow));
    m_crust->setName("Crust");
    Background("back_top")->addChild(m_crust, 15);
    RunGoodsAppear(m_crust, 1.0f);
}

bool SnowfieldGoodsMianbing::TouchMoveMianbing(const engine::Vec2& point)
{
    if (!m_crustOnBoard || !m_crust || !GameControl::IfRectTouch(m_boardTouch, point))
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(m_crust, point, true);
    return true;
}

bool SnowfieldGoodsMianbing::IfTouchMianbing(const engine::Vec2& point, bool drop, int goods)
{
    // Called while an item is dragged as well as on its release; true only when the item was
    // really placed. A crust takes one cheese and one fruit, in either order.
    if (!m_crustOnBoard || !m_crust)
        return false;
    const bool cheese = goods == kCheese;
    const bool fruit = goods >= kFirstFruit && goods < kFirstFruit + kVessels;
    if ((!cheese && !fruit) || (cheese && m_cheese != -1) || (fruit && m_fruit != -1))
        return false;
    if (!GameControl::IfRectTouch(m_boardDrop, point)) {
        // Takes back the enlargement that marks the crust as a target, once the item is dragged
        // off it.
        m_crust->setScale(1.0f);
        return false;
    }
    m_crust->setScale(1.1f);
    if (!drop)
        return false;
    McAudio::playEffect(21);
    m_crust->setScale(1.0f);
    engine::Sprite* topping = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Pai/P_%d.png", goods));
    // Anchored at the lower left corner and left at the origin, so the topping picture lines up
    // with the crust picture. The cheese gets the higher z-order and covers the fruit even when it
    // was put on first.
    topping->setAnchorPoint(engine::Vec2(0, 0));
    m_crust->addChild(topping, cheese ? 3 : 2);
    if (cheese)
        m_cheese = goods;
    else
        m_fruit = goods;
    // The fruit alone decides the kind: cheese 4 with blueberry 6 gives a pie of kind 6. Until
    // both are on, the kind is not set here.
    if (m_cheese != -1 && m_fruit != -1)
        m_crustPieKind = m_fruit;
    return true;
}

void SnowfieldGoodsMianbing::DeleteTableMianbing()
{
    // Empties the board whether a crust or a pie lies on it. The pointers are nulled along with
    // the removal because other methods test them to see what is there.
    m_cutStage = 0;
    m_cutCount = 0;
    m_tablePieKind = -1;
    m_crustPieKind = -1;
    m_cheese = -1;
    m_fruit = -1;
    if (m_crust) {
        m_crust->removeFromParent();
        m_crust = nullptr;
    }
    if (m_tablePieNode) {
        m_tablePieNode->removeFromParent();
        m_tablePieNode = nullptr;
    }
    m_crustOnBoard = false;
    m_tablePie = false;
    m_boardBusy = false;
    // Cleared with the board, so the next pie can be cut.
    m_cutFinished = false;
}

bool SnowfieldGoodsMianbing::IfTouchPaiTable(const engine::Vec2& point, bool drop, int pieKind)
{
    // m_boardBusy is set together with m_tablePie, so it also refuses a second pie while one is
    // being cut.
    if (!drop || m_crustOnBoard || m_boardBusy || !m_boardDrop || !GameControl::IfRectTouch(m_boardDrop, point))
        return false;
    McAudio::playEffect(21);
    AddTablePai(pieKind);
    return true;
}

void SnowfieldGoodsMianbing::AddTablePai(int pieKind)
{
    m_boardBusy = true;
    m_tablePie = true;
    m_tablePieKind = pieKind;
    m_cutStage = 0;
    m_cutCount = 0;
    m_cutFinished = false;
    m_tablePieNode = GameControl::ReturnStudioNode(kCutFile, LayoutPoint(kBoardRow));
    m_tablePieNode->setName("TablePie");
    Background("back_top")->addChild(m_tablePieNode, 15);
    if (pieKind == kFirstFruit)
        return;   // the node's own pictures are the apple pie's
    // The picture number is the position in the tag table and not the tag itself: for blueberry, i
    // = 2 puts p_1_2.png on the child tagged 12. A child that is missing or is no sprite is
    // skipped.
    for (int i = 0; i < int(std::size(kCutPieceTags)); ++i) {
        auto* piece = dynamic_cast<engine::Sprite*>(m_tablePieNode->getChildByTag(kCutPieceTags[i]));
        if (piece)
            FrameSprite::Change(piece,
                                engine::StringFormat("GameAct/Scene_4_Act/QiePaiRes/p_%d_%d.png", pieKind - kFirstFruit, i));
    }
}

bool SnowfieldGoodsMianbing::ClickChopPai(const engine::Vec2& point)
{
    // m_cutFinished shuts out taps during the closing half second, when the pie is still there but
    // its slices are about to be handed out.
    if (!m_tablePie || m_crustOnBoard || m_cutFinished || !m_tablePieNode ||
        !GameControl::IfRectTouch(m_boardTouch, point))
        return false;
    ++m_cutCount;
    McAudio::playEffect(49);
    // The spark lands at random within x 603 to 798 and y 140 to 251.
    const engine::Vec2 at(float(603 + engine::Services::rand() % 196), float(140 + engine::Services::rand() % 112));
    engine::Node* spark = GameControl::ReturnStudioNode(kSparkFile, at);
    Background("back_top")->addChild(spark, 25);
    GameControl::StudioNodePlay(kSparkFile, spark, false);
    spark->runAction(engine::Sequence::create(engine::DelayTime::create(0.3333f), engine::RemoveSelf::create()));

    // One stage per tap at most, each once its share of the cuts is reached:
    // a short cut count can never skip a stage and leave the pie stuck.
    const float share = float(CurGoods(kCutGoods).MakeTime) * 0.25f;
    // With a MakeTime of 12 the share is 3, so stage 1 comes at cut 3 and stage 2 at cut 6. With a
    // MakeTime of 2 the share is 0.5 and each of the first cuts brings one stage. A cut between
    // stages still returns true, as the tap was used.
    if (m_cutStage >= kCutStages || float(m_cutCount) < share * float(m_cutStage + 1))
        return true;
    ++m_cutStage;
    if (m_cutStage < kCutStages) {
        GameControl::StudioNodePlay(kCutFile, m_tablePieNode, kStageAnimations[m_cutStage - 1], false);
        return true;
    }
    m_cutFinished = true;
    engine::Node* pie = m_tablePieNode;
    pie->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 0.9f), engine::ScaleTo::create(0.25f, 1.1f)));
    pie->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), engine::FadeOut::create(0.25f)));
    // Waits for the 0.5 s of shrinking, growing and fading. The vessel must be filled before the
    // board is cleared, because clearing sets the pie kind to -1, and AddFruitsVesselNum would
    // then treat any pie as one for vessel 0.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
        TeachAddTouchStep();
        AddFruitsVesselNum();
        DeleteTableMianbing();
    })));
    return true;
}

void SnowfieldGoodsMianbing::AddFruitsVesselNum()
{
    const int kind = m_tablePieKind;
    const bool fruit = kind >= kFirstFruit && kind < kFirstFruit + kVessels;
    const int vessel = fruit ? kind - kFirstFruit : 0;
    // Counted ahead of the check for a locked vessel, so a pie that leaves no slices is counted
    // too.
    if (fruit)
        GameControl::ControlCountTaskData(2, 4, vessel + 1, 1);
    if (!m_vesselTouch[size_t(vessel)]) {
        // A locked vessel made no slices to fill; the pie is lost.
        engine::Log("slice vessel %d is locked, pie of kind %d not kept", vessel, kind);
        return;
    }
    // One pie fills every empty slot, however many there are; slices left from an earlier pie add
    // nothing. A slice being dragged is still marked as filled, so it is passed over here and
    // stays hidden.
    for (int j = 0; j < m_vesselNum[size_t(vessel)]; ++j) {
        if (m_sliceFilled[size_t(vessel)][size_t(j)] || !m_slices[size_t(vessel)][size_t(j)])
            continue;
        m_sliceFilled[size_t(vessel)][size_t(j)] = true;
        m_slices[size_t(vessel)][size_t(j)]->setVisible(true);
    }
}

bool SnowfieldGoodsMianbing::TouchPaiVessel(const engine::Vec2& point)
{
    for (int k = 0; k < kVessels; ++k) {
        if (!m_vesselTouch[size_t(k)] || SliceCount(k) == 0 || !GameControl::IfRectTouch(m_vesselTouch[size_t(k)], point))
            continue;
        // SliceCount was not 0, so this search is sure to stop at a filled slot and j is a valid
        // index below.
        int j = m_vesselNum[size_t(k)] - 1;
        while (j >= 0 && !m_sliceFilled[size_t(k)][size_t(j)])
            --j;
        McAudio::playEffect(18);
        m_heldVessel = k;
        m_heldSlice = j;
        // Only the sprite is hidden; the slot stays marked as filled until DeleteFruitsVessel, and
        // SliceCount goes on counting the held slice. A separate copy follows the finger.
        m_slices[size_t(k)][size_t(j)]->setVisible(false);
        m_moveSlice = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Qie_pai/%s.png", kSliceNames[k][j]));
        m_moveSlice->setPosition(LayoutPoint(kVesselRow + k));
        m_moveSlice->setName("MoveSlice");
        Background("back_top")->addChild(m_moveSlice, 2);
        GameControl::ClickFoodTouch(m_moveSlice, point, 1.3f);
        return true;
    }
    return false;
}

void SnowfieldGoodsMianbing::DeleteFruitsVessel()
{
    // The slice was used, so its slot becomes empty and the next pie can fill it. With nothing
    // held the indices are -1 and no slot is touched.
    if (ValidVessel(m_heldVessel) && m_heldSlice >= 0 && m_heldSlice < kSliceMax)
        m_sliceFilled[size_t(m_heldVessel)][size_t(m_heldSlice)] = false;
    if (m_moveSlice) {
        m_moveSlice->removeFromParent();
        m_moveSlice = nullptr;
    }
    m_heldVessel = -1;
    m_heldSlice = -1;
}

void SnowfieldGoodsMianbing::BreakPaiVessel()
{
    // The slot was never marked empty, so showing its sprite again is enough to put the slice
    // back. GetSliceSprite gives null for the -1 pair, which makes a call with nothing held
    // harmless.
    if (engine::Sprite* slice = GetSliceSprite(m_heldVessel, m_heldSlice))
        slice->setVisible(true);
    if (m_moveSlice) {
        m_moveSlice->removeFromParent();
        m_moveSlice = nullptr;
    }
    m_heldVessel = -1;
    m_heldSlice = -1;
}

int SnowfieldGoodsMianbing::SliceCount(int vessel) const
{
    if (!ValidVessel(vessel))
        return 0;
    int n = 0;
    for (int j = 0; j < m_vesselNum[size_t(vessel)]; ++j)
        n += m_sliceFilled[size_t(vessel)][size_t(j)] ? 1 : 0;
    return n;
}

int SnowfieldGoodsMianbing::VesselNum(int vessel) const
{
    return ValidVessel(vessel) ? m_vesselNum[size_t(vessel)] : 0;
}

engine::Sprite* SnowfieldGoodsMianbing::GetSliceSprite(int vessel, int slice) const
{
    // Null also for a slot beyond the vessel's number or in a locked vessel, where no sprite was
    // made.
    if (!ValidVessel(vessel) || slice < 0 || slice >= kSliceMax)
        return nullptr;
    return m_slices[size_t(vessel)][size_t(slice)];
}

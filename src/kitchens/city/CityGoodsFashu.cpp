/*
 * Taps on the material piles feed a shared brew object, and the tap that completes a pair starts a
 * timed sequence: magic circle, result effect, then up to two charges in the pile of the brewed
 * kind. While the sequence runs, m_brewing turns further material taps away. Charges are lifted
 * from the highest filled slot, with one reusable animated node per kind standing in for the
 * hidden charge. The drag ends in DeleteGoods or RecoverGoodsState, which both find the charge
 * through the held kind and slot.
 */
#include "kitchens/city/CityGoodsFashu.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameActRunSequence.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

constexpr const char* kCircleFile = "GameAct/Scene_6_Act/FazhenLightNode.csb";
constexpr const char* kErrorFile = "GameAct/Scene_6_Act/FashuErrorNode.csb";
constexpr int kThunderCharge = 6;
// FashuShowAct looks up the circle's light by these two tags: the node tagged 86 inside the studio
// file, then its child tagged 30.
constexpr int kCircleTag = 86;
constexpr int kCircleLightTag = 30;

// One row per kind, in the order of the Kind enum; an index of -1 (a failed brew) must be caught
// before the table is read.
struct KindLook
{
    const char* heldFile;
    const char* charge;   // picture name under GameScene6/MovGoods/
    const char* result;   // studio file name under GameAct/Scene_6_Act/
    const char* circle;   // magic-circle picture name
};
constexpr KindLook kLooks[CityGoodsFashu::kKinds] = {
    {"GameAct/Communal/FireballAct.csb", "magic_4_logo", "FashuEndHuo", "Fazhen_huo"},
    {"GameAct/Communal/IceballAct.csb", "magic_5_logo", "FashuEndBing", "Fazhen_bing"},
    {"GameAct/Scene_6_Act/ThunderAct.csb", "magic_6_logo", "FashuEndLei", "Fazhen_lei"},
};
// Fire is 9 + 10, ice 8 + 9, thunder 8 + 10.
constexpr MaterialBrew::Pair kPairs[CityGoodsFashu::kKinds] = {{9, 10}, {8, 9}, {8, 10}};

// This table and the two position tables after it are indexed by material, while kSpotAt is
// indexed by kind. CreateGoodsInit walks them all with a single index, so their order matters.
constexpr int kMaterialGoods[CityGoodsFashu::kKinds] = {10, 9, 8};
constexpr engine::Vec2 kPileAt[CityGoodsFashu::kKinds] = {{99, 96}, {100, 195}, {114, 305}};
constexpr engine::Vec2 kMaterialTouchAt[CityGoodsFashu::kKinds] = {{98, 100}, {98, 207}, {98, 313}};
constexpr engine::Vec2 kSpotAt[CityGoodsFashu::kKinds] = {{432, 247}, {428, 165}, {435, 329}};

// Where the two laid materials lie on the magic table, in its own coordinates.
const engine::Vec2 kLaidAt[2] = {{90, 66}, {102, 131}};
const engine::Vec2 kResultAt(276, 344);
const engine::Vec2 kErrorAt(276, 364);
constexpr float kResultLead = 1.0f;
constexpr float kErrorLead = 0.8f;

} // namespace

CityGoodsFashu* CityGoodsFashu::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsFashu();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsFashu::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // Runs even while the magic table is locked, because the table and each material check for
    // themselves whether they are open.
    CreateGoodsInit();
    return true;
}

int CityGoodsFashu::MaterialGoods(int material)
{
    return material >= 0 && material < kKinds ? kMaterialGoods[material] : -1;
}

MaterialBrew::Pair CityGoodsFashu::KindMaterials(int kind)
{
    return kind >= 0 && kind < kKinds ? kPairs[kind] : MaterialBrew::Pair{-1, -1};
}

float CityGoodsFashu::ResultDelay(int makeTime, bool valid)
{
    // Within [0, MakeTime): the result always shows while its materials lie there.
    return std::max(0.0f, float(makeTime) - (valid ? kResultLead : kErrorLead));
}

void CityGoodsFashu::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    for (int k = 0; k < kKinds; ++k)
        m_num[size_t(k)] = ClampedNum(GameLayerCity::kGoodsFireCharge + k, kSlots);
    if (IsGoodsOpen(m_map, kGoods)) {
        m_table = FrameSprite::Create("GameScene6/MovGoods/Goods_2_pile.png");
        m_table->setPosition(274, 274);
        top->addChild(m_table, 2);
        m_brew.Attach(m_table, kLaidAt[0], kLaidAt[1], 5, 4, MaterialBrew::kLaidScale);
        // Its hit box is drawn but nothing tests it: the materials are laid
        // from their piles.
        engine::Sprite* tableTouch = engine::Sprite::create("GameScene6/GoodsTouch/t_fashutai.png");
        tableTouch->setPosition(279, 280);
        top->addChild(tableTouch, 2);
        engine::Sprite* stand = FrameSprite::Create("GameScene6/MovGoods/st.png");
        stand->setPosition(436, 275);
        top->addChild(stand, 10);
        engine::Sprite* lowStand = FrameSprite::Create("GameScene6/MovGoods/st.png");
        lowStand->setPosition(427, 197);
        top->addChild(lowStand, 20);
    }
    for (int i = 0; i < kKinds; ++i) {
        const int goods = kMaterialGoods[i];
        // A locked material leaves its pile touch, and the spot and held node of the kind with the
        // same index, null. Each kind needs the material of its own index (fire goods 10, ice
        // goods 9, thunder goods 8), so a kind brewed from the open piles has its spot and node.
        if (!IsGoodsOpen(m_map, goods))
            continue;
        engine::Sprite* pile = FrameSprite::Create(engine::StringFormat("GameScene6/MovGoods/Goods_%d_pile.png", goods));
        pile->setPosition(kPileAt[i]);
        top->addChild(pile, 8 - i);
        m_materialTouch[size_t(i)] = engine::Sprite::create("GameScene6/GoodsTouch/t_mofacailiao.png");
        m_materialTouch[size_t(i)]->setPosition(kMaterialTouchAt[i]);
        top->addChild(m_materialTouch[size_t(i)], 2);
        m_spotTouch[size_t(i)] = engine::Sprite::create("GameScene6/GoodsTouch/t_fashu.png");
        m_spotTouch[size_t(i)]->setPosition(kSpotAt[i]);
        top->addChild(m_spotTouch[size_t(i)], 2);
        engine::Node* held = GameControl::ReturnStudioNode(kLooks[i].heldFile, kSpotAt[i]);
        held->setVisible(false);
        held->stopAllActions();
        top->addChild(held, 2);
        m_kindNodes[size_t(i)] = held;
    }
}

int CityGoodsFashu::ChargeNum(int kind) const
{
    return ValidKind(kind) ? m_num[size_t(kind)] : 0;
}

int CityGoodsFashu::ChargeCount(int kind) const
{
    int count = 0;
    // Counts by scanning the slots, so there is no separate total to keep in step. A lifted charge
    // is only hidden and still counts.
    for (int j = 0; j < kSlots; ++j)
        count += HasCharge(kind, j) ? 1 : 0;
    return count;
}

bool CityGoodsFashu::HasCharge(int kind, int slot) const
{
    return GetCharge(kind, slot) != nullptr;
}

engine::Sprite* CityGoodsFashu::GetCharge(int kind, int slot) const
{
    if (!ValidKind(kind) || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_charges[size_t(kind)][size_t(slot)];
}

engine::Node* CityGoodsFashu::GetKindNode(int kind) const
{
    return ValidKind(kind) ? m_kindNodes[size_t(kind)] : nullptr;
}

engine::Sprite* CityGoodsFashu::GetMaterialTouch(int material) const
{
    return ValidKind(material) ? m_materialTouch[size_t(material)] : nullptr;
}

engine::Sprite* CityGoodsFashu::GetSpotTouch(int kind) const
{
    return ValidKind(kind) ? m_spotTouch[size_t(kind)] : nullptr;
}

int CityGoodsFashu::TaughtMaterial() const
{
    // The steps name materials in pairs that brew: 11 and 12 ask for goods 10 and 9 (fire), 102
    // and 103 for 9 and 8 (ice), 502 and 503 for 10 and 8 (thunder).
    switch (m_kitchen ? m_kitchen->GetTeachStep() : -1) {
    case 11:
    case 502: return 0;
    case 12:
    case 102: return 1;
    case 103:
    case 503: return 2;
    default: return -1;
    }
}

bool CityGoodsFashu::IfTouchGoodsPile(const engine::Vec2& point)
{
    // The table is null while the station is locked, and then no material can be laid from a pile.
    if (m_brewing || !m_table)
        return false;
    const int taught = TaughtMaterial();
    for (int i = 0; i < kKinds; ++i) {
        if (taught != -1 && i != taught)
            continue;
        if (GameControl::IfRectTouch(m_materialTouch[size_t(i)], point)) {
            CreateWorkAddMater(i);
            return true;
        }
    }
    return false;
}

void CityGoodsFashu::CreateWorkAddMater(int material)
{
    const int goods = MaterialGoods(material);
    if (goods != -1)
        m_brew.Lay(goods, engine::StringFormat("GameScene6/MovGoods/Goods_%d.png", goods));
    // Tried after every tap, so the brew starts by itself with the tap that completes the pair;
    // there is no separate start button.
    IfTouchGoodsMain();
}

void CityGoodsFashu::IfTouchGoodsMain()
{
    // The flag is tested first, so Begin is not called again during a running brew.
    if (m_brewing || !m_brew.Begin())
        return;
    m_brewing = true;
    FashuShowAct();
    const int kind = CountMagicBreakID();
    // A negative MakeTime counts as 0, which keeps both delays of the sequence from going below
    // zero.
    const int makeTime = std::max(0, CurGoods(kGoods).MakeTime);
    const float result = ResultDelay(makeTime, kind != -1);
    // One sequence: the result always shows before the charges come.
    runAction(engine::Sequence::create(engine::DelayTime::create(result),
                                       engine::CallFunc::create([this, kind] { PlayComFashuShow(kind); }),
                                       engine::DelayTime::create(float(makeTime) - result),
                                       engine::CallFunc::create([this] { CreateMagicComplete(); })));
}

void CityGoodsFashu::FashuShowAct()
{
    if (!m_table)
        return;
    engine::Node* circle = GameControl::ReturnStudioNode(kCircleFile, engine::Vec2(96, 95));
    // The circle loops as a child of the table and is taken down by removeAllChildren in
    // CreateMagicComplete.
    m_table->addChild(circle, 2);
    GameControl::StudioNodePlay(kCircleFile, circle, true);
    const int kind = CountMagicBreakID();
    const std::string picture = kind == -1 ? "Fazhen_zha" : kLooks[kind].circle;
    engine::Node* ring = circle->getChildByTag(kCircleTag);
    // If either tagged child is missing or is no sprite, the circle keeps the picture from its
    // studio file.
    auto* light = ring ? dynamic_cast<engine::Sprite*>(ring->getChildByTag(kCircleLightTag)) : nullptr;
    if (light)
        FrameSprite::Change(light, "GameAct/Scene_6_Act/FazhenLightRes/" + picture + ".png");
}

int CityGoodsFashu::CountMagicBreakID() const
{
    // While goods 6 is locked, the pair 8 and 10 comes out as -1, like any pair that is not in the
    // table.
    return m_brew.Result(kPairs, IsGoodsOpen(m_map, kThunderCharge));
}

void CityGoodsFashu::PlayComFashuShow(int kind)
{
    // Only the look of the materials fades here. The pair must stay recorded, since
    // CreateMagicComplete works out the kind from it again.
    m_brew.FadeOut(0.5f);
    engine::Node* top = Background("bg_top");
    engine::Node* result = nullptr;
    if (kind == -1) {
        McAudio::playEffect(46);
        result = GameControl::ReturnStudioNode(kErrorFile, kErrorAt);
        top->addChild(result, 3);
        GameControl::StudioNodePlay(kErrorFile, result, false);
    } else {
        McAudio::playEffect(64);
        const std::string file = engine::StringFormat("GameAct/Scene_6_Act/%s.csb", kLooks[kind].result);
        result = GameControl::ReturnStudioNode(file, kResultAt);
        top->addChild(result, 3);
        GameControl::StudioNodePlay(file, result, false);
        TeachShowInfoBg(false);
    }
    // The effect hangs on the top sheet and removes itself, so clearing the table does not cut it
    // short: a failure shows 0.8 seconds before the end of the brew but plays for a full second.
    result->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

void CityGoodsFashu::CreateMagicComplete()
{
    m_brewing = false;
    // Must come before Clear, because the kind is read from the pair that is still laid.
    CreateFashuNeedID(CountMagicBreakID());
    m_brew.Clear();
    if (m_table)
        m_table->removeAllChildren();
}

void CityGoodsFashu::CreateFashuNeedID(int kind)
{
    if (!ValidKind(kind))
        return;
    engine::Node* top = Background("bg_top");
    int made = 0;
    // Fills the lowest empty slots, two at most. With room for 3 and slots 0 and 1 taken, only
    // slot 2 is filled and the second charge is dropped; a full pile gets none.
    for (int j = 0; j < m_num[size_t(kind)] && made < 2; ++j) {
        if (HasCharge(kind, j))
            continue;
        engine::Sprite* charge =
            MaterialBrew::AddPileItem(top, engine::StringFormat("GameScene6/MovGoods/%s.png", kLooks[kind].charge),
                                      LayoutPoint(GameLayerCity::kRowCharge + 5 * kind + j), kind, j);
        engine::Sprite* glow = FrameSprite::Create(engine::StringFormat("GameScene6/MovGoods/magic_%d_bg.png", 4 + kind));
        glow->setPosition(35.5f, 54.5f);
        glow->setScale(0.5f);
        glow->setOpacity(0);
        charge->addChild(glow, -1);
        glow->runAction(engine::ScaleTo::create(1.0f / 6, 1.0f));
        // The glow flashes in over a sixth of a second while it grows, then fades out; it stays on
        // as an invisible child until the charge is removed.
        glow->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f / 6), engine::FadeOut::create(0.25f)));
        m_charges[size_t(kind)][size_t(j)] = charge;
        ++made;
    }
}

bool CityGoodsFashu::IfTouchGoodsFashu(const engine::Vec2& point)
{
    for (int k = 0; k < kKinds; ++k) {
        // Checking the count first also guarantees that the slot search below finds a charge and
        // does not run past slot 0.
        if (ChargeCount(k) == 0 || !GameControl::IfRectTouch(m_spotTouch[size_t(k)], point))
            continue;
        int slot = kSlots - 1;
        while (!HasCharge(k, slot))
            --slot;   // ends: the kind has a charge
        m_heldKind = k;
        m_heldSlot = slot;
        // The sprite stays in its slot during the drag, so a brew that finishes meanwhile does not
        // put a new charge there.
        m_charges[size_t(k)][size_t(slot)]->setVisible(false);
        PlayeFashuMoveAct(true, k);
        engine::Vec2 at = point;
        // Fire and ice balls hang below the finger.
        if (k != kThunder)
            at.y -= 20;
        McAudio::playEffect(18);
        GameControl::ClickFoodTouch(m_kindNodes[size_t(k)], at, 1.0f);
        return true;
    }
    return false;
}

void CityGoodsFashu::PlayeFashuMoveAct(bool show, int kind)
{
    engine::Node* node = GetKindNode(kind);
    if (!node)
        return;
    // The node is reused for each drag of its kind, so the old animation is stopped before it is
    // hidden or started again.
    node->stopAllActions();
    node->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(kLooks[kind].heldFile, node, true);
}

void CityGoodsFashu::DeleteGoods()
{
    // After a charge is used both indices are -1, which GetCharge turns into null, so a second
    // call does nothing.
    if (!HasCharge(m_heldKind, m_heldSlot))
        return;
    // Needs the held kind, so it comes before the indices are reset.
    PlayeFashuMoveAct(false, m_heldKind);
    m_charges[size_t(m_heldKind)][size_t(m_heldSlot)]->removeFromParent();
    m_charges[size_t(m_heldKind)][size_t(m_heldSlot)] = nullptr;
    m_heldKind = -1;
    m_heldSlot = -1;
}

void CityGoodsFashu::RecoverGoodsState()
{
    engine::Sprite* charge = GetCharge(m_heldKind, m_heldSlot);
    if (!charge)
        return;
    PlayeFashuMoveAct(false, m_heldKind);
    charge->setVisible(true);
    charge->setScale(1.0f);
    // Its glow has faded for good: only the charge pops back in.
    GameActRunSequence::RunActFoodShow(charge);
}

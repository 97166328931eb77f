/*
 * Carries bowls from the piles to the tables, takes soup into them there, and empties a place once
 * its bowl is served or thrown away. The two pick-up methods set m_heldKind or m_heldPlace, and
 * the drop, delete and release methods end the drag. m_places records what stands where, and
 * m_tableCount must change together with it, because Arrange and HomeRowOf choose positions by
 * that count. After a place empties, CloseUp has to run before Arrange. Pouring and moving both
 * report the bowl's dish to m_scene.
 */
#include "kitchens/forest/ForestGoodsPanzi.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/forest/ForestGoodsSource.h"
#include "kitchens/forest/ForestRecipeTable.h"
#include "kitchens/forest/GameLayerForest.h"
#include "level/SceneGame.h"

namespace {

// These are first rows of blocks: three rows for the piles, then six per block, one for each
// place. A bowl on place 4 beside its partner has its hit box at row 53 + 4 = 57 and its picture
// at row 65 + 4 = 69.
constexpr int kRowPile = 44;
constexpr int kRowTouchAlone = 47;
constexpr int kRowTouchSide = 53;
constexpr int kRowAlone = 59;
constexpr int kRowSide = 65;
// A bowl's hit box stands this far above its layout row.
constexpr float kTouchLift = 15;
constexpr int kBowlZ = 2;

const engine::Vec2 kPileTouchAt[ForestGoodsPanzi::kKinds] = {{423, 145}, {418, 253}, {526, 289}};
const engine::Vec2 kTableTouchAt[ForestGoodsPanzi::kTables] = {{298, 393}, {639, 398}, {989, 397}};

engine::Vec2 Lifted(engine::Vec2 at)
{
    at.y += kTouchLift;
    return at;
}

ForestGoodsGuo::Materials MaterialsOf(const ForestGoodsPanzi::Record& record)
{
    return {{record[0], record[1], record[2], record[3]}};
}

} // namespace

ForestGoodsPanzi* ForestGoodsPanzi::create(GameLayerForest* kitchen, SceneGame* scene)
{
    auto* goods = new ForestGoodsPanzi();
    if (!goods->init(kitchen, scene)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsPanzi::init(GameLayerForest* kitchen, SceneGame* scene)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    m_forest = kitchen;
    m_scene = scene;
    ReadDataPanziNeedID();
    CreateGoodsInit();
    return true;
}

void ForestGoodsPanzi::ReadDataPanziNeedID()
{
    // The record's order: powder, vegetables 9, 10, 11, then the bowl kind + 1.
    m_recipes = ForestRecipeTable::Read(kFirstSoup, kLastSoup, {2, 3, 4, 5, 1});
}

std::string ForestGoodsPanzi::BowlPicture(int kind)
{
    return engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_%d.png", kFirstBowlGoods + kind);
}

void ForestGoodsPanzi::CreateGoodsInit()
{
    m_num = ClampedNum(kGoodsPlaces, kPlaceMax);
    engine::Node* top = Background("bg_top");
    for (int k = 0; k < kKinds; ++k) {
        const int goods = kFirstBowlGoods + k;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        m_highestKind = k;
        engine::Sprite* pile = FrameSprite::Create(ForestGoodsSource::PilePicture(goods));
        pile->setPosition(LayoutPoint(kRowPile + k));
        top->addChild(pile, 25 - k);
        m_pileTouch[size_t(k)] = engine::Sprite::create("GameScene2/GoodsTouch/t_panzi.png");
        m_pileTouch[size_t(k)]->setPosition(kPileTouchAt[k]);
        top->addChild(m_pileTouch[size_t(k)], 2);
        // One hidden bowl per open kind waits at its pile and is reused for each drag;
        // TouchTablePanzi creates separate sprites for the bowl that stays on the table.
        m_moving[size_t(k)] = FrameSprite::Create(BowlPicture(k));
        m_moving[size_t(k)]->setPosition(LayoutPoint(kRowPile + k));
        m_moving[size_t(k)]->setVisible(false);
        top->addChild(m_moving[size_t(k)], 2);
    }
    for (int t = 0; t < kTables; ++t) {
        m_tableTouch[size_t(t)] = engine::Sprite::create("GameScene2/GoodsTouch/t_twan.png");
        m_tableTouch[size_t(t)]->setPosition(kTableTouchAt[t]);
        top->addChild(m_tableTouch[size_t(t)], 2);
    }
}

bool ForestGoodsPanzi::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (m_heldKind != -1 || m_heldPlace != -1)
        return false;
    for (int k = 0; k <= m_highestKind; ++k) {
        if (!GameControl::IfRectTouch(m_pileTouch[size_t(k)], point))
            continue;
        McAudio::playEffect(18);
        m_heldKind = k;
        m_fromPile = true;
        GameControl::ClickFoodTouch(m_moving[size_t(k)], point, 1.0f);
        return true;
    }
    return false;
}

bool ForestGoodsPanzi::IfTouchTablePanziMove(const engine::Vec2& point)
{
    if (m_heldKind != -1 || m_heldPlace != -1)
        return false;
    for (int j = 0; j < m_num; ++j) {
        Place& place = m_places[size_t(j)];
        if (!place.present || !GameControl::IfRectTouch(place.touch, point))
            continue;
        McAudio::playEffect(18);
        m_heldPlace = j;
        m_fromPile = false;
        // The standing sprite itself is dragged, while its place stays occupied and its hit box
        // stays on the table. Arrange leaves this bowl alone as long as m_heldPlace names it.
        GameControl::ClickFoodTouch(place.bowl, point, 1.0f);
        return true;
    }
    return false;
}

// Returns true only when a bowl was set down. m_heldKind stays set even then, so DeletePanzi is
// still needed to hide the dragged bowl and allow the next pick-up.
bool ForestGoodsPanzi::TouchTablePanzi(const engine::Vec2& point, bool drop, bool tutorial)
{
    if (!drop || m_heldKind == -1)
        return false;
    for (int i = 0; i < m_num; ++i) {
        // Places 0 to 2 come before 3 to 5, so a table fills its left place first: on table 1,
        // place 1 is tried and, if taken, place 4. In the tutorial each pass tests place 1 only,
        // so a drop on another table is refused.
        const int a = tutorial ? kTeachPlace : i;
        if (a >= m_num || m_places[size_t(a)].present)
            continue;
        const int table = TableOf(a);
        if (!GameControl::IfRectTouch(m_tableTouch[size_t(table)], point))
            continue;
        McAudio::playEffect(27);
        Place& place = m_places[size_t(a)];
        place = Place{};
        place.present = true;
        // Kind 0 is stored as 1, to match the recipe column that ReadDataPanziNeedID puts last.
        // The material fields stay -1 until soup is poured.
        place.record[kFieldKind] = m_heldKind + 1;
        engine::Node* top = Background("bg_top");
        place.bowl = FrameSprite::Create(BowlPicture(m_heldKind));
        top->addChild(place.bowl, kBowlZ);
        place.touch = engine::Sprite::create("GameScene2/GoodsTouch/t_mwan.png");
        top->addChild(place.touch, kBowlZ);
        ++m_tableCount[size_t(table)];
        Arrange(table);
        // An empty bowl has no dish yet, so no customer is offered it.
        return true;
    }
    return false;
}

bool ForestGoodsPanzi::ExchangeTableGoods(const engine::Vec2& point, bool drop)
{
    const int from = m_heldPlace;
    // A bowl that left its place meanwhile is no longer ours to move.
    if (!drop || m_fromPile || !Valid(from) || !m_places[size_t(from)].present)
        return false;
    for (int i = 0; i < m_num; ++i) {
        if (m_places[size_t(i)].present)
            continue;
        const int table = TableOf(i);
        if (m_tableCount[size_t(table)] >= 2 || table == TableOf(from) ||
            !GameControl::IfRectTouch(m_tableTouch[size_t(table)], point))
            continue;
        McAudio::playEffect(27);
        // The whole place moves: what was poured goes with the bowl.
        m_places[size_t(i)] = m_places[size_t(from)];
        // The new place now holds the sprite pointers, so the old one is only cleared; removing
        // its sprites from bg_top would take away the bowl just moved.
        m_places[size_t(from)] = Place{};
        m_places[size_t(i)].bowl->setLocalZOrder(kBowlZ);
        m_places[size_t(i)].bowl->setScale(1.0f);
        --m_tableCount[size_t(TableOf(from))];
        ++m_tableCount[size_t(table)];
        // Were this still set, a partner that CloseUp shifts into the old index would look like
        // the bowl under the finger, and Arrange would not position it.
        m_heldPlace = -1;
        // The old table may now have a bowl on its right place only, until InitPanziPost closes
        // the gap. Moving the bowl of place 1 to table 0 while place 4 is occupied leaves 4
        // without a left partner.
        m_exchangeFrom = from;
        Arrange(table);
        if (m_scene)
            m_scene->FoodWithPeopleTouchForest(table, i, m_places[size_t(i)].dish);
        return true;
    }
    return false;
}

void ForestGoodsPanzi::InitPanziPost()
{
    if (!Valid(m_exchangeFrom))
        return;
    const int table = TableOf(m_exchangeFrom);
    m_exchangeFrom = -1;
    CloseUp(table);
    Arrange(table);
}

// A table's number is also the index of its left place, so table 2 pairs places 2 and 5. The bowl
// count does not change here, and the sprites keep their old positions until Arrange runs.
void ForestGoodsPanzi::CloseUp(int table)
{
    Place& left = m_places[size_t(table)];
    Place& right = m_places[size_t(PartnerOf(table))];
    if (left.present || !right.present)
        return;
    left = right;
    right = Place{};
    // A right bowl can be under the finger when its index changes, say from 5 to 2; the drag must
    // follow it or it would point at an empty place.
    if (m_heldPlace == PartnerOf(table))
        m_heldPlace = table;
}

int ForestGoodsPanzi::HomeRowOf(int place) const
{
    // Place 1 rests at row 59 + 1 = 60 when alone and at row 65 + 1 = 66 beside a partner, so the
    // answer can change during a drag. An invalid place still gets a usable row, 59.
    if (!Valid(place))
        return kRowAlone;
    return m_tableCount[size_t(TableOf(place))] == 1 ? kRowAlone + place : kRowSide + place;
}

void ForestGoodsPanzi::Arrange(int table)
{
    for (int place : {table, PartnerOf(table)}) {
        Place& p = m_places[size_t(place)];
        if (!p.present)
            continue;
        const bool alone = m_tableCount[size_t(table)] == 1;
        p.touch->setPosition(Lifted(LayoutPoint((alone ? kRowTouchAlone : kRowTouchSide) + place)));
        // The hit box follows the new layout even for a held bowl, but moving the picture too
        // would pull it away from the finger.
        if (place != m_heldPlace)
            p.bowl->setPosition(LayoutPoint(HomeRowOf(place)));
    }
}

void ForestGoodsPanzi::AddSoupPictures(engine::Sprite* bowl, const ForestGoodsGuo::Materials& materials)
{
    if (!bowl)
        return;
    auto lay = [bowl](const std::string& picture, int z) {
        engine::Sprite* sprite = FrameSprite::Create(picture);
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(0, 0);
        bowl->addChild(sprite, z);
    };
    if (materials[ForestGoodsGuo::kSlotPowder] != -1)
        lay(engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_%d_e.png", materials[ForestGoodsGuo::kSlotPowder]),
            2);
    const std::string variant = ForestGoodsGuo::VariantPicture("Panzi", materials);
    if (!variant.empty())
        lay(variant, 10);
}

int ForestGoodsPanzi::DishOfRecord(const Record& record) const
{
    return ForestRecipeTable::Match(m_recipes, kFirstSoup, ForestRecipeTable::Row(record.begin(), record.end()));
}

bool ForestGoodsPanzi::TouchGuoFood(const engine::Vec2& point, bool drop, const ForestGoodsGuo::Materials& materials)
{
    int target = -1;
    for (int j = 0; j < m_num; ++j) {
        Place& place = m_places[size_t(j)];
        if (!place.present)
            continue;
        // Each call first brings the standing bowls back to normal size, even after a target is
        // found, so a bowl enlarged by an earlier hover does not stay enlarged. Poured bowls are
        // passed over as targets.
        place.bowl->setScale(1.0f);
        if (target == -1 && !place.poured && GameControl::IfRectTouch(place.touch, point))
            target = j;
    }
    if (target == -1)
        return false;
    Place& place = m_places[size_t(target)];
    if (!drop) {
        place.bowl->setScale(1.1f);
        return false;
    }
    McAudio::playEffect(21);
    place.poured = true;
    // Every material field is written, the empty ones too: the record tells
    // exactly what this bowl holds.
    for (int s = 0; s < ForestGoodsGuo::kMaterialSlots; ++s)
        place.record[size_t(s)] = materials[size_t(s)];
    AddSoupPictures(place.bowl, materials);
    // Needs the whole record: the materials just written and the kind stored when the bowl was set
    // down. With no matching recipe the dish is -1, yet the bowl still counts as poured.
    place.dish = DishOfRecord(place.record);
    if (m_scene)
        m_scene->FoodWithPeopleTouchForest(TableOf(target), target, place.dish);
    return true;
}

void ForestGoodsPanzi::DeletePanzi()
{
    if (m_heldKind < 0 || m_heldKind >= kKinds)
        return;
    // The drag sprite is hidden and put back at its pile, not destroyed, because the next pick-up
    // of this kind uses it again.
    if (engine::Sprite* moving = m_moving[size_t(m_heldKind)]) {
        moving->removeAllChildren();
        moving->setVisible(false);
        moving->setScale(1.0f);
        moving->setPosition(LayoutPoint(kRowPile + m_heldKind));
    }
    m_heldKind = -1;
}

void ForestGoodsPanzi::ReleasePanzi()
{
    // A pile bowl has no place yet, so letting it go ends like a deletion; a table bowl keeps its
    // place and contents.
    if (m_fromPile) {
        DeletePanzi();
        return;
    }
    m_heldPlace = -1;
}

void ForestGoodsPanzi::DeleteMoneyPanzi()
{
    // Only the bowl under the finger: its partner stays on the table.
    if (Valid(m_heldPlace) && m_places[size_t(m_heldPlace)].present)
        DeleteMoneyPanzi(m_heldPlace);
    m_heldPlace = -1;
}

void ForestGoodsPanzi::DeleteMoneyPanzi(int place)
{
    if (!Valid(place))
        return;
    // CloseUp may have changed the bowl's index since the caller noted it, for example from 4 to
    // 1, so an empty place stands for its partner on the same table.
    if (!m_places[size_t(place)].present)
        place = PartnerOf(place);
    Place& p = m_places[size_t(place)];
    if (!p.present)
        return;
    // Noted now because m_heldPlace is cleared further down, before CloseUp can move the partner
    // into this index; the kitchen is told to stop the drag only once the places are consistent
    // again.
    const bool held = place == m_heldPlace;
    const int table = TableOf(place);
    p.bowl->removeFromParent();
    p.touch->removeFromParent();
    p = Place{};
    --m_tableCount[size_t(table)];
    if (held)
        m_heldPlace = -1;
    CloseUp(table);
    Arrange(table);
    if (held && m_forest)
        m_forest->StopMoveGoods(GameLayerForest::kDragBowl);
}

// Animates a copy and leaves the real bowl untouched. It reads the place's record, so it has to
// run before DeleteMoneyPanzi clears it; afterwards it would show the partner bowl or nothing.
void ForestGoodsPanzi::TablePanZiVanish(int place)
{
    if (!Valid(place))
        return;
    if (!m_places[size_t(place)].present)
        place = PartnerOf(place);
    const Place& p = m_places[size_t(place)];
    if (!p.present)
        return;
    const int kind = p.record[kFieldKind] - 1;
    engine::Sprite* ghost = FrameSprite::Create(BowlPicture(kind >= 0 && kind < kKinds ? kind : 0));
    // The record still holds what was poured: the served dish's recipe.
    AddSoupPictures(ghost, MaterialsOf(p.record));
    ghost->setPosition(LayoutPoint(kRowAlone + TableOf(place)));
    Background("bg_top")->addChild(ghost, kBowlZ);
    constexpr float kWait = 1.0f / 12;
    constexpr float kRise = 1.0f / 3;
    for (engine::Node* child : ghost->getChildren())
        child->runAction(engine::Sequence::create(engine::DelayTime::create(kWait), engine::FadeOut::create(kRise)));
    ghost->runAction(engine::Sequence::create(engine::DelayTime::create(kWait), engine::FadeOut::create(kRise)));
    // Lasts 1/12 + 1/3 = 5/12, exactly as long as the fades, so the copy removes itself just when
    // it and its soup pictures have become invisible.
    ghost->runAction(engine::Sequence::create(engine::DelayTime::create(kWait),
                                              engine::MoveBy::create(kRise, engine::Vec2(0, 60)),
                                              engine::RemoveSelf::create()));
}

bool ForestGoodsPanzi::HasBowl(int place) const
{
    return Valid(place) && m_places[size_t(place)].present;
}

bool ForestGoodsPanzi::IsPoured(int place) const
{
    return Valid(place) && m_places[size_t(place)].poured;
}

int ForestGoodsPanzi::GetDishId(int place) const
{
    return HasBowl(place) ? m_places[size_t(place)].dish : -1;
}

const ForestGoodsPanzi::Record& ForestGoodsPanzi::GetRecord(int place) const
{
    // Static, so the returned reference stays valid after the call.
    static const Record kNone{{-1, -1, -1, -1, -1}};
    return Valid(place) ? m_places[size_t(place)].record : kNone;
}

int ForestGoodsPanzi::GetTableCount(int table) const
{
    return table >= 0 && table < kTables ? m_tableCount[size_t(table)] : 0;
}

engine::Sprite* ForestGoodsPanzi::GetBowl(int place) const
{
    return Valid(place) ? m_places[size_t(place)].bowl : nullptr;
}

engine::Sprite* ForestGoodsPanzi::GetPlaceTouch(int place) const
{
    return Valid(place) ? m_places[size_t(place)].touch : nullptr;
}

engine::Sprite* ForestGoodsPanzi::GetTableTouch(int table) const
{
    return table >= 0 && table < kTables ? m_tableTouch[size_t(table)] : nullptr;
}

engine::Sprite* ForestGoodsPanzi::GetPileTouch(int kind) const
{
    return kind >= 0 && kind < kKinds ? m_pileTouch[size_t(kind)] : nullptr;
}

engine::Sprite* ForestGoodsPanzi::GetMovingBowl(int kind) const
{
    return kind >= 0 && kind < kKinds ? m_moving[size_t(kind)] : nullptr;
}

/*
 * Keeps the chopping board's slots and walks their foods from raw to cut. A raw food dropped on
 * the board goes through IfTouchAanban into CreateAnbanFood, which fills the first free slot.
 * IfTouchDao lifts the knife, and its drop in IfTouchAnbanCutmeat sets m_cutting, starts the chop
 * effects and sets one timer that ends in ChangeMeatState. While m_cutting is set, foods can be
 * neither added nor picked up. A picked food leaves through DeleteTableFood or stays after
 * ReleasePicked. The layout is worked out from both m_count and m_present, so the two must change
 * together.
 */
#include "kitchens/ocean/OceanGoodsAnBan.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "kitchens/ocean/GameLayerOcean.h"

namespace {

constexpr int kMap = 3;
constexpr float kTwelfth = 1.0f / 12;
constexpr float kSixth = 1.0f / 6;
constexpr float kFoodScale = 0.85f;
constexpr float kBoardHover = 1.05f;
constexpr int kKnifeRow = 137;

constexpr const char* kChopFile = "GameAct/Scene_3_Act/QiecaiAct.csb";
constexpr const char* kBitsFile = "GameAct/Scene_3_Act/QieSuiAct.csb";
constexpr const char* kSparkFile = "GameAct/Scene_3_Act/HuoxingAct.csb";

// Board points by the number of foods on it: the j-th food takes the j-th row.
constexpr int kPlaceRows[OceanGoodsAnBan::kSlots][OceanGoodsAnBan::kSlots] = {
    {128, -1, -1}, {131, 132, -1}, {134, 135, 136}};
const engine::Vec2 kSparkAt[5] = {{476, 305}, {585, 301}, {473, 228}, {587, 225}, {527, 263}};

// Gives 0 to below - 1 for a non-negative rand(); below must not be 0, as it is the divisor.
int Rand(int below)
{
    return engine::Services::rand() % below;
}

} // namespace

// A failed init deletes the object directly, before autorelease, so it is released once. On
// success the caller gets an autoreleased layer and has to parent or retain it to keep it.
OceanGoodsAnBan* OceanGoodsAnBan::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsAnBan();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsAnBan::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    CreateGoodsInit();
    return true;
}

// The table is indexed by BoardFoodState, so its order must follow that enum: kCutFish (1) gives
// 9, kRawOctopus (2) gives 3. The range check also catches kEmpty, which is -1.
int OceanGoodsAnBan::KindOfState(int state)
{
    constexpr int kKinds[] = {2, 9, 3, 10};
    return state >= 0 && state < 4 ? kKinds[state] : -1;
}

void OceanGoodsAnBan::CreateGoodsInit()
{
    // While the goods are locked nothing is built: the sprite pointers stay null and the capacity
    // stays 0, which is why the touch methods test for null first.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    engine::Node* top = Background(GameLayerOcean::kForeground);
    engine::Node* counter = Background(GameLayerOcean::kCounter);
    m_boardTouch = engine::Sprite::create("GameScene3/GoodsTouch/t_anban.png");
    m_boardTouch->setName("Board");
    m_boardTouch->setPosition(530, 256);
    top->addChild(m_boardTouch, 2);
    m_board = FrameSprite::Create("GameScene3/BackGround/bg_anban.png");
    m_board->setPosition(531, 242);
    counter->addChild(m_board, 2);
    m_knifeRest = FrameSprite::Create("GameScene3/BackGround/bg_dao.png");
    m_knifeRest->setName("KnifeRest");
    m_knifeRest->setPosition(LayoutPoint(kKnifeRow));
    counter->addChild(m_knifeRest, 3);
    m_knifeDrag = FrameSprite::Create("GameScene3/BackGround/move_dao.png");
    m_knifeDrag->setVisible(false);
    top->addChild(m_knifeDrag, 3);
    m_knifeTouch = engine::Sprite::create("GameScene3/GoodsTouch/t_dao.png");
    m_knifeTouch->setName("Knife");
    m_knifeTouch->setPosition(426, 195);
    top->addChild(m_knifeTouch, 2);
    // The chop animation and the sparks are built once, hidden, and reused by every cut. Their
    // z-orders, 100 and 101, put them above the foods at 15.
    m_chopAct = GameControl::ReturnStudioNode(kChopFile, engine::Vec2(525, 272));
    m_chopAct->setVisible(false);
    top->addChild(m_chopAct, 100);
    // The number of usable places can be below kSlots, so IfTouchAanban checks this value while
    // the loops still run over all the slots.
    m_capacity = ClampedNum(kGoods, kSlots);
    for (size_t s = 0; s < m_sparks.size(); ++s) {
        m_sparks[s] = GameControl::ReturnStudioNode(kSparkFile, kSparkAt[s]);
        m_sparks[s]->setVisible(false);
        top->addChild(m_sparks[s], 101);
    }
}

bool OceanGoodsAnBan::HoldsCutFood() const
{
    for (int s = 0; s < kSlots; ++s)
        if (m_present[size_t(s)] && (m_states[size_t(s)] == kCutFish || m_states[size_t(s)] == kCutOctopus))
            return true;
    return false;
}

int OceanGoodsAnBan::GetState(int slot) const
{
    return ValidSlot(slot) && m_present[size_t(slot)] ? m_states[size_t(slot)] : kEmpty;
}

engine::Sprite* OceanGoodsAnBan::GetFoodSprite(int slot) const
{
    return ValidSlot(slot) ? m_foods[size_t(slot)] : nullptr;
}

// Foods keep their slot but not their place: the row is chosen by the count, the column by how
// many present foods come before this slot. With foods in slots 0 and 2, m_count is 2 and slot 2
// has one food before it, so it takes kPlaceRows[1][1], row 132. An empty slot gives (0, 0).
engine::Vec2 OceanGoodsAnBan::PointOf(int slot) const
{
    if (m_count < 1 || m_count > kSlots || !ValidSlot(slot) || !m_present[size_t(slot)])
        return engine::Vec2(0, 0);
    int j = 0;
    for (int s = 0; s < slot; ++s)
        j += m_present[size_t(s)] ? 1 : 0;
    return LayoutPoint(kPlaceRows[m_count - 1][j]);
}

void OceanGoodsAnBan::PlaceFoods()
{
    for (int s = 0; s < kSlots; ++s)
        if (m_present[size_t(s)] && m_foods[size_t(s)])
            m_foods[size_t(s)]->setPosition(PointOf(s));
}

bool OceanGoodsAnBan::IfTouchAanban(const engine::Vec2& point, bool drop, int ingredientKind)
{
    // A board with cut food takes no raw food until the cut pieces are gone, so raw and cut are
    // not mixed and a cut can treat the whole board alike.
    if (!m_boardTouch || !m_board || HoldsCutFood() || m_count >= m_capacity || m_cutting)
        return false;
    if (!GameControl::IfRectTouch(m_boardTouch, point)) {
        m_board->setScale(1);
        return false;
    }
    // The enlarged board shows that a drop would be taken. Moving off it or dropping restores the
    // scale.
    m_board->setScale(kBoardHover);
    if (!drop)
        return false;
    // The count goes up before the food is created, because CreateAnbanFood ends in PlaceFoods,
    // which needs the new count to choose the row.
    ++m_count;
    m_board->setScale(1);
    CreateAnbanFood(ingredientKind);
    return true;
}

// Fills the lowest free slot and leaves m_count to the caller. Kind 2 is laid down as fish, and
// any other value as octopus. The final PlaceFoods also moves the foods already there, since each
// count has its own set of points.
void OceanGoodsAnBan::CreateAnbanFood(int ingredientKind)
{
    for (int s = 0; s < kSlots; ++s) {
        if (m_present[size_t(s)])
            continue;
        McAudio::playEffect(21);
        m_present[size_t(s)] = true;
        const bool fish = ingredientKind == 2;
        m_states[size_t(s)] = fish ? kRawFish : kRawOctopus;
        engine::Sprite* food = FrameSprite::Create(fish ? "GameScene3/MovGoods/YuCao/food_5.png"
                                                        : "GameScene3/MovGoods/YuCao/food_9.png");
        food->setScale(0.9f);
        Background(GameLayerOcean::kForeground)->addChild(food, 15);
        m_foods[size_t(s)] = food;
        break;
    }
    PlaceFoods();
}

bool OceanGoodsAnBan::IfTouchAnbanFood(const engine::Vec2& point)
{
    if (m_cutting)
        return false;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* food = m_foods[size_t(s)];
        if (!m_present[size_t(s)] || !GameControl::IfRectTouch(food, point))
            continue;
        McAudio::playEffect(18);
        // Picking a food clears the knife flag, so IsKnifeHeld tells which of the two board drags
        // is under way.
        m_knifeHeld = false;
        m_picked = s;
        // The slot stays occupied during the drag; only its index and kind are remembered, so a
        // food that is not used can return to PointOf of the same slot.
        m_pickedKind = KindOfState(m_states[size_t(s)]);
        GameControl::ClickFoodTouch(food, point, false);
        return true;
    }
    return false;
}

engine::Vec2 OceanGoodsAnBan::GetTablePost() const
{
    return PointOf(m_picked);
}

void OceanGoodsAnBan::ReleasePicked()
{
    m_picked = -1;
    m_pickedKind = -1;
}

void OceanGoodsAnBan::DeleteTableFood()
{
    if (!ValidSlot(m_picked) || !m_present[size_t(m_picked)])
        return;
    const size_t s = size_t(m_picked);
    // Count and presence are both updated before PlaceFoods closes the gap. Removing slot 1 from a
    // full board moves slot 0 to row 131 and slot 2 to row 132.
    --m_count;
    m_present[s] = false;
    if (m_foods[s])
        m_foods[s]->removeFromParent();
    m_foods[s] = nullptr;
    m_states[s] = kEmpty;
    ReleasePicked();
    PlaceFoods();
}

bool OceanGoodsAnBan::IfTouchDao(const engine::Vec2& point)
{
    // The resting knife's visibility doubles as the flag that it is available: it is hidden when
    // lifted and stays hidden through the cut, so a second knife can't be picked up meanwhile.
    if (!m_knifeRest || !m_knifeRest->isVisible() || !GameControl::IfRectTouch(m_knifeTouch, point))
        return false;
    McAudio::playEffect(18);
    m_knifeRest->setVisible(false);
    m_knifeHeld = true;
    GameControl::ClickFoodTouch(m_knifeDrag, point, false);
    return true;
}

void OceanGoodsAnBan::KnifeBack()
{
    if (m_knifeDrag)
        m_knifeDrag->setVisible(false);
    if (m_knifeRest)
        m_knifeRest->setVisible(true);
    m_knifeHeld = false;
}

bool OceanGoodsAnBan::IfTouchAnbanCutmeat(const engine::Vec2& point, bool drop)
{
    // Food that is already cut blocks another cut, so each food present when the cut starts is
    // still raw.
    if (!m_board || HoldsCutFood() || m_cutting)
        return false;
    if (!GameControl::IfRectTouch(m_board, point)) {
        m_board->setScale(1);
        return false;
    }
    if (m_count == 0)
        return false;
    m_board->setScale(kBoardHover);
    if (!drop)
        return false;
    // The dragged knife disappears, but the resting one is not shown yet; ChangeMeatState brings
    // it back when the cut ends.
    m_knifeDrag->setVisible(false);
    m_knifeHeld = false;
    m_board->setScale(1);
    m_cutting = true;
    PlayTableAct(true);
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* food = m_foods[size_t(s)];
        if (!m_present[size_t(s)] || !food)
            continue;
        // The bits are a child of the food, so they move and go with it. The tag lets RandTableAct
        // and ChangeMeatState find them again without a stored pointer.
        engine::Node* bits = GameControl::ReturnStudioNode(kBitsFile, engine::Vec2(85, 73));
        bits->setTag(kChoppedTag);
        food->addChild(bits, 20);
        // Each chop runs on its food, so it ends with the food.
        food->runAction(engine::Sequence::create(engine::DelayTime::create(float(Rand(3)) * 0.15f),
                                                 engine::CallFunc::create([this, s] { RandTableAct(s); })));
    }
    // Must be set before the delayed calls run, because RandHuohuaAct stops at once when it is
    // false.
    m_sparksRunning = true;
    for (size_t s = 0; s < m_sparks.size(); ++s)
        m_sparks[s]->runAction(engine::Sequence::create(engine::DelayTime::create(float(Rand(5)) * 0.1f),
                                                        engine::CallFunc::create([this, s] { RandHuohuaAct(int(s)); })));
    McAudio::playEffect(43);
    // One timer on this layer ends the cut for the whole board, however the random chop delays of
    // the single foods fall.
    runAction(engine::Sequence::create(engine::DelayTime::create(float(CurGoods(kGoods).MakeTime)),
                                       engine::CallFunc::create([this] { ChangeMeatState(); })));
    return true;
}

void OceanGoodsAnBan::PlayTableAct(bool show)
{
    if (!m_chopAct)
        return;
    m_chopAct->stopAllActions();
    m_chopAct->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(kChopFile, m_chopAct, true);
}

void OceanGoodsAnBan::RandTableAct(int slot)
{
    if (!ValidSlot(slot) || !m_present[size_t(slot)])
        return;
    const int state = m_states[size_t(slot)];
    engine::Sprite* food = m_foods[size_t(slot)];
    if ((state != kRawFish && state != kRawOctopus) || !food)
        return;
    if (engine::Node* bits = food->getChildByTag(kChoppedTag))
        GameControl::StudioNodePlay(kBitsFile, bits, false);
    food->runAction(engine::Sequence::create(engine::ScaleTo::create(0.11667f, 0.7f, 0.85f),
                                             engine::ScaleTo::create(0.3f, 0.85f, 0.85f)));
    food->runAction(engine::Sequence::create(engine::DelayTime::create(float(Rand(3)) * 0.2f + 0.5f),
                                             engine::CallFunc::create([this, slot] { RandTableAct(slot); })));
}

void OceanGoodsAnBan::RandHuohuaAct(int spark)
{
    if (!m_sparksRunning || spark < 0 || spark >= int(m_sparks.size()))
        return;
    engine::Node* node = m_sparks[size_t(spark)];
    float x = 0;
    float y = 0;
    // Sparks 0 to 3 each jump within their own quarter of the board, while spark 4 roams over
    // nearly all of it. Spark 3, for example, lands at x 526 to 624 and y 192 to 263.
    if (spark < 4) {
        constexpr float kX[] = {426, 526, 425, 526};
        constexpr float kY[] = {265, 265, 192, 192};
        x = kX[spark] + float(Rand(99));
        y = kY[spark] + float(Rand(72));
    } else {
        Rand(2);
        Rand(2);
        x = 425 + float(Rand(200));
        y = 192 + float(Rand(140));
    }
    node->setPosition(x, y);
    node->setVisible(true);
    GameControl::StudioNodePlay(kSparkFile, node, false);
    // Repeats after 0.5 to 0.9 s; the chain ends when a call finds m_sparksRunning cleared.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(float(Rand(5)) * 0.1f + 0.5f),
                                             engine::CallFunc::create([this, spark] { RandHuohuaAct(spark); })));
}

void OceanGoodsAnBan::ChangeMeatState()
{
    TeachAddTouchStep();
    McAudio::playEffect(14);
    m_cutting = false;
    m_sparksRunning = false;
    PlayTableAct(false);
    if (m_knifeRest)
        m_knifeRest->setVisible(true);
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* food = m_foods[size_t(s)];
        if (!m_present[size_t(s)] || !food)
            continue;
        // The kind is read before the state is overwritten, as the picture below depends on it
        // too.
        const bool fish = m_states[size_t(s)] == kRawFish;
        m_states[size_t(s)] = fish ? kCutFish : kCutOctopus;
        FrameSprite::Change(food, fish ? "GameScene3/MovGoods/YuCao/food_7.png" : "GameScene3/MovGoods/YuCao/food_11.png");
        if (engine::Node* bits = food->getChildByTag(kChoppedTag))
            bits->removeFromParent();
        // Pending chops and squashes must stop before the new actions start; stopping later would
        // also kill the fade and the bounce, leaving the food at opacity 0.
        food->stopAllActions();
        food->setOpacity(0);
        food->runAction(engine::FadeIn::create(kTwelfth));
        // The bounce lasts 1/12 + 3 × 1/6 s, about 0.58 s, and settles at kFoodScale.
        food->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kTwelfth, 0.82f, 1.05f), engine::ScaleTo::create(kSixth, 1.09f, 0.62f),
            engine::ScaleTo::create(kSixth, 0.73f, 0.94f), engine::ScaleTo::create(kSixth, kFoodScale, kFoodScale)));
    }
}

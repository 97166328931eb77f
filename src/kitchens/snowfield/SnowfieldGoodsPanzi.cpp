/*
 * Manages the bowls in which slices and toppings become a dish. A tap on a free place conjures
 * bowls onto the free places; after a short animation they count as present and accept food. Each
 * bowl has fixed slots for three slices, strawberry and chocolate, with -1 for an empty slot, and
 * after each addition the content is looked up in a table read from the map's recipe file.
 * TouchMovePanzi remembers the picked bowl in m_current, and DeletePanzi later removes that bowl
 * and frees its place.
 */
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr int kPlateRow = 173;
// Slice goods run from 9 to 11; subtracting 9 gives the vessel index 0 to 2 used in picture names
// and in the content counts.
constexpr int kFirstSlice = 9;
constexpr int kSliceKinds = 3;
constexpr int kStrawberry = 14;
constexpr int kChocolate = 15;
constexpr int kMaxSlices = 3;
constexpr float kTwelfth = 1.0f / 12;

const char* const kTouchPicture = "GameScene4/GoodsTouch/t_panzi.png";
const char* const kMagicFile = "GameAct/Scene_1_Act/MofaAct.csb";

constexpr engine::Vec2 kTouchAt[SnowfieldGoodsPanzi::kPlateMax] = {{362, 181}, {507, 181}, {372, 291}, {509, 291}};
constexpr engine::Vec2 kUnlockAt[SnowfieldGoodsPanzi::kPlateMax] = {{363, 214}, {507, 214}, {374, 315}, {511, 315}};
// Where the slices of a bowl lie by how many there are.
constexpr engine::Vec2 kSliceAt[kMaxSlices][kMaxSlices] = {
    {{46, 52}}, {{47, 43}, {50, 80}}, {{42, 41}, {42, 77}, {81, 85}}};

} // namespace

SnowfieldGoodsPanzi* SnowfieldGoodsPanzi::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsPanzi();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsPanzi::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    // An empty slot is -1, and 0 would be taken for a filled one. This happens before
    // CreateGoodsInit, which may return early when the goods are closed.
    for (auto& parts : m_parts)
        parts.fill(-1);
    CreateGoodsInit();
    return true;
}

float SnowfieldGoodsPanzi::PlateScale(int plate)
{
    // Plates 2 and 3 stand higher on the screen and are drawn slightly smaller. Hover effects
    // return to this value, so it is the one source of a bowl's resting scale.
    return plate >= 2 ? 0.95f : 1.0f;
}

void SnowfieldGoodsPanzi::CreateGoodsInit()
{
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_num = ClampedNum(kGoods, kPlateMax);
    engine::Node* backTop = Background("back_top");
    for (int i = 0; i < m_num; ++i) {
        m_touch[size_t(i)] = engine::Sprite::create(kTouchPicture);
        m_touch[size_t(i)]->setPosition(kTouchAt[i]);
        m_touch[size_t(i)]->setName(engine::StringFormat("PlateTouch_%d", i));
        backTop->addChild(m_touch[size_t(i)], 2);
        // Two touch sprites share the same place and picture: this one is tested for conjuring a
        // bowl, the other for dragging it or dropping food on it.
        m_createTouch[size_t(i)] = engine::Sprite::create(kTouchPicture);
        m_createTouch[size_t(i)]->setPosition(kTouchAt[i]);
        backTop->addChild(m_createTouch[size_t(i)], 2);
    }
    // Places not bought yet show the unlock picture: with m_num 2 the loop starts at plate 2.
    for (int i = m_num; i < kPlateMax; ++i) {
        engine::Sprite* unlock = FrameSprite::Create("GameScene4/MovGoods/unlock_panzi.png");
        unlock->setPosition(kUnlockAt[i]);
        unlock->setScale(PlateScale(i));
        backTop->addChild(unlock, 19);
    }
    ReadDishTable();
}

void SnowfieldGoodsPanzi::ReadDishTable()
{
    CSVFile csv;
    if (const MapDataInfo* info = MapInfo(m_map))
        csv.openFile(info->recipeFile ? info->recipeFile : "");
    for (int r = 0; r < kDishRows; ++r)
        for (int c = 0; c < kParts; ++c)
            m_dishTable[size_t(r)][size_t(c)] = csv.getInt(kFirstDish + r, 1 + c);
}

// The whole content has to match, so a half-filled bowl that equals no row gives -1. If two rows
// were equal, the first would win.
int SnowfieldGoodsPanzi::DishOfContent(const std::array<int, 5>& content) const
{
    for (int r = 0; r < kDishRows; ++r)
        if (m_dishTable[size_t(r)] == content)
            return kFirstDish + r;
    return -1;
}

// The tap only has to hit one free place; the second loop then puts a bowl on each free one. A
// place is free when it is neither present nor being created, which keeps a quick second tap from
// adding another bowl on top.
bool SnowfieldGoodsPanzi::TouchPanziCreate(const engine::Vec2& point)
{
    bool hit = false;
    for (int i = 0; i < m_num && !hit; ++i)
        hit = !m_present[size_t(i)] && !m_creating[size_t(i)] && GameControl::IfRectTouch(m_createTouch[size_t(i)], point);
    if (!hit)
        return false;
    engine::Node* backTop = Background("back_top");
    for (int j = 0; j < m_num; ++j) {
        if (m_present[size_t(j)] || m_creating[size_t(j)])
            continue;
        m_creating[size_t(j)] = true;
        const engine::Vec2 at = LayoutPoint(kPlateRow + j) + engine::Vec2(0, 50);
        engine::Node* magic = GameControl::ReturnStudioNode(kMagicFile, at);
        backTop->addChild(magic, 20);
        GameControl::StudioNodePlay(kMagicFile, magic, "dropfood", false);
        AddPanziTable(j);
        // The bowl sprite exists already, but m_present turns true only after this delay, so until
        // then it can be neither dragged nor filled.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.41667f), engine::CallFunc::create([this, j, magic] {
            m_present[size_t(j)] = true;
            m_creating[size_t(j)] = false;
            magic->removeFromParent();
        })));
    }
    McAudio::playEffect(19);
    return true;
}

void SnowfieldGoodsPanzi::AddPanziTable(int plate)
{
    if (!Valid(plate))
        return;
    engine::Sprite* bowl = FrameSprite::Create("GameScene4/MovGoods/Wan/w_0.png");
    bowl->setPosition(LayoutPoint(kPlateRow + plate) + engine::Vec2(0, 50));
    bowl->setScale(PlateScale(plate));
    bowl->setOpacity(0);
    bowl->setName(engine::StringFormat("Bowl_%d", plate));
    Background("back_top")->addChild(bowl, 15);
    // Three actions run side by side, timed to follow one another: the bowl is visible at 0.14167
    // seconds, has dropped its 50 units by 0.2 and stops wobbling at about 0.283. That is well
    // before it becomes present at 0.41667.
    bowl->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.04167f)));
    bowl->runAction(engine::Sequence::create(engine::DelayTime::create(0.14167f),
                                             engine::MoveBy::create(0.05833f, engine::Vec2(0, -50))));
    bowl->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                             engine::RotateTo::create(0, -3.41f), engine::RotateTo::create(0.04167f, 2.3f),
                                             engine::RotateTo::create(0.04167f, 0)));
    m_bowl[size_t(plate)] = bowl;
    // A bowl starts empty whatever the place held before, with no dish matched yet.
    m_parts[size_t(plate)].fill(-1);
    m_partSprite[size_t(plate)].fill(nullptr);
    m_dish[size_t(plate)] = -1;
}

bool SnowfieldGoodsPanzi::TouchMovePanzi(const engine::Vec2& point)
{
    for (int i = 0; i < m_num; ++i) {
        if (!m_present[size_t(i)] || !m_bowl[size_t(i)] || !GameControl::IfRectTouch(m_touch[size_t(i)], point))
            continue;
        McAudio::playEffect(18);
        // DeletePanzi acts on this index, so it has to be set before the bowl can be used up.
        m_current = i;
        GameControl::ClickFoodTouch(m_bowl[size_t(i)], point, true);
        return true;
    }
    return false;
}

int SnowfieldGoodsPanzi::PlatesTakingFood() const
{
    // Tutorial 12 lets only the first bowl take food; the minimum keeps the result at 0 when there
    // are no plates.
    return TeachId() == 12 ? std::min(m_num, 1) : m_num;
}

// Looks for a bowl under the point that still has room for the goods. Hovering enlarges it but
// returns false; only a drop that was accepted returns true. Goods that are neither slice nor
// topping end the search at once.
bool SnowfieldGoodsPanzi::IfTouchPanzi(const engine::Vec2& point, bool drop, int goods)
{
    const int plates = PlatesTakingFood();
    for (int i = 0; i < plates; ++i) {
        engine::Sprite* bowl = m_bowl[size_t(i)];
        if (!m_present[size_t(i)] || !bowl)
            continue;
        if (!GameControl::IfRectTouch(m_touch[size_t(i)], point)) {
            if (bowl->getScale() != PlateScale(i))
                bowl->setScale(PlateScale(i));
            continue;
        }
        const auto& parts = m_parts[size_t(i)];
        bool fits = false;
        // Slices fill their slots from the first on, so an empty last slot means there is room.
        if (goods >= kFirstSlice && goods < kFirstSlice + kSliceKinds)
            fits = parts[kPartFirstSlice + kMaxSlices - 1] == -1;
        else if (goods == kStrawberry)
            fits = parts[kPartStrawberry] == -1;
        else if (goods == kChocolate)
            fits = parts[kPartChocolate] == -1;
        else
            return false;
        if (!fits)
            continue;
        bowl->setScale(i < 2 ? 1.15f : 1.1f);
        // The returns below skip the plates that come later in the loop, so a bowl enlarged by an
        // earlier move is set back here.
        for (int other = 0; other < m_num; ++other)
            if (other != i && m_present[size_t(other)] && m_bowl[size_t(other)])
                m_bowl[size_t(other)]->setScale(PlateScale(other));
        if (!drop)
            return false;
        McAudio::playEffect(21);
        bowl->setScale(PlateScale(i));
        AddPanziFood(i, goods);
        return true;
    }
    return false;
}

// Puts one food into its slot, adds its picture to the bowl and then works out the dish again. It
// checks for a free slot itself, so a direct call with a full slot changes nothing.
void SnowfieldGoodsPanzi::AddPanziFood(int plate, int goods)
{
    if (!Valid(plate) || !m_bowl[size_t(plate)])
        return;
    auto& parts = m_parts[size_t(plate)];
    auto& sprites = m_partSprite[size_t(plate)];
    engine::Sprite* bowl = m_bowl[size_t(plate)];
    if (goods >= kFirstSlice && goods < kFirstSlice + kSliceKinds) {
        int m = 0;
        while (m < kMaxSlices && parts[size_t(kPartFirstSlice + m)] != -1)
            ++m;
        if (m == kMaxSlices)
            return;
        const int vessel = goods - kFirstSlice;
        // The picture depends on the vessel and the slot: goods 10 as the second slice gives
        // f_1_1.png at z 5. Earlier slices lie over later ones, and the toppings at 2 and 3 stay
        // below them.
        engine::Sprite* slice = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Wan/f_%d_%d.png", vessel, m));
        slice->setScale(0.7f);
        bowl->addChild(slice, 6 - m);
        parts[size_t(kPartFirstSlice + m)] = goods;
        sprites[size_t(kPartFirstSlice + m)] = slice;
        PlaceSlices(plate);
    } else if (goods == kStrawberry || goods == kChocolate) {
        const int part = goods == kStrawberry ? kPartStrawberry : kPartChocolate;
        if (parts[size_t(part)] != -1)
            return;
        engine::Sprite* topping = FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Wan/w_%d.png", goods));
        topping->setAnchorPoint(engine::Vec2(0, 0));
        bowl->addChild(topping, goods == kStrawberry ? 2 : 3);
        parts[size_t(part)] = goods;
        sprites[size_t(part)] = topping;
    } else {
        return;
    }
    // Counted afresh from the slots, so the order of the slices does not matter: slots 9, 11, 9
    // with strawberry give {2, 0, 1, 14, 0}.
    std::array<int, kParts> content{};
    for (int m = 0; m < kMaxSlices; ++m) {
        const int slice = parts[size_t(kPartFirstSlice + m)];
        if (slice != -1)
            ++content[size_t(slice - kFirstSlice)];
    }
    content[3] = parts[kPartStrawberry] == kStrawberry ? kStrawberry : 0;
    content[4] = parts[kPartChocolate] == kChocolate ? kChocolate : 0;
    m_dish[size_t(plate)] = DishOfContent(content);
}

// Moves the slices already there as well, since each count has its own arrangement: a single slice
// lies at (46, 52) and shifts to (47, 43) when a second arrives at (50, 80).
void SnowfieldGoodsPanzi::PlaceSlices(int plate)
{
    auto& sprites = m_partSprite[size_t(plate)];
    int count = 0;
    for (int m = 0; m < kMaxSlices; ++m)
        count += sprites[size_t(kPartFirstSlice + m)] ? 1 : 0;
    // Without this a bowl with no slices would read row -1 of the table below.
    if (count == 0)
        return;
    for (int m = 0; m < count; ++m)
        if (engine::Sprite* slice = sprites[size_t(kPartFirstSlice + m)])
            slice->setPosition(kSliceAt[count - 1][m]);
}

void SnowfieldGoodsPanzi::DeletePanzi()
{
    if (!Valid(m_current))
        return;
    const int i = m_current;
    // The part sprites are children of the bowl and leave with it, so these pointers must not
    // outlive it.
    m_partSprite[size_t(i)].fill(nullptr);
    m_parts[size_t(i)].fill(-1);
    m_dish[size_t(i)] = -1;
    if (m_bowl[size_t(i)]) {
        m_bowl[size_t(i)]->removeFromParent();   // its parts go with it
        m_bowl[size_t(i)] = nullptr;
    }
    // With both flags false the place is free again for TouchPanziCreate.
    m_present[size_t(i)] = false;
    m_creating[size_t(i)] = false;
    m_current = -1;
}

int SnowfieldGoodsPanzi::GetDish(int plate) const
{
    // A result of -1 means either a plate out of range or a content that matches no dish.
    return Valid(plate) ? m_dish[size_t(plate)] : -1;
}

int SnowfieldGoodsPanzi::GetPart(int plate, int part) const
{
    if (!Valid(plate) || part < 0 || part >= kParts)
        return -1;
    // Holds the goods number lying in the slot, or -1 when it is empty.
    return m_parts[size_t(plate)][size_t(part)];
}

bool SnowfieldGoodsPanzi::IsPresent(int plate) const
{
    return Valid(plate) && m_present[size_t(plate)];
}

bool SnowfieldGoodsPanzi::IsBeingCreated(int plate) const
{
    return Valid(plate) && m_creating[size_t(plate)];
}

engine::Sprite* SnowfieldGoodsPanzi::GetBowl(int plate) const
{
    return Valid(plate) ? m_bowl[size_t(plate)] : nullptr;
}

engine::Sprite* SnowfieldGoodsPanzi::GetTouch(int plate) const
{
    return Valid(plate) ? m_touch[size_t(plate)] : nullptr;
}

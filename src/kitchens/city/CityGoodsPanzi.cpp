/*
 * Runs the plates of map 6: it lays them out, lets them be filled and lifted, and works out which
 * dish a plate holds. A tap on the pile creates the plate sprites, an item dropped through
 * IfTouchPanzi fills a slot, AddFoodPanziSprite shows it, and SetMoveFoodID turns the slots into a
 * dish with the table read at init. The slots change at once while the magic's picture follows
 * later, so the slots and not the pictures decide the dish. Lifting a plate sets m_selected, and
 * InitTableState and DeleteGoods act on that selection.
 */
#include "kitchens/city/CityGoodsPanzi.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

constexpr const char* kPlatePicture = "GameScene6/MovGoods/FoodCom/panzi_bg.png";
constexpr int kFirstTeach = 20;
// Indexed by plate, like the two position tables below. The hover highlight is computed from this
// value and not from the current scale, so repeated hovers do not make a plate grow.
constexpr float kBaseScale[CityGoodsPanzi::kPlates] = {1.0f, 1.0f, 0.95f, 0.95f};
constexpr engine::Vec2 kTouchAt[CityGoodsPanzi::kPlates] = {{577, 203}, {729, 203}, {581, 310}, {726, 310}};
constexpr engine::Vec2 kUnboughtAt[CityGoodsPanzi::kPlates] = {{580, 220}, {732, 220}, {586, 327}, {727, 327}};
// Slot 0 the main, 1 the magic, 2 to 4 the condiments 12 to 14.
constexpr int kMagicSlot = 1;
constexpr int kFirstCondimentSlot = 2;
// The magic takes its place on the plate this long after its burst.
constexpr float kMagicDelay = 0.25f;

// The position is in the plate's own coordinates, because the burst is added as a child of the
// plate.
struct Burst { int magic; const char* file; int sound; engine::Vec2 at; };
constexpr Burst kBursts[] = {
    {4, "GameAct/Communal/FireBoomAct.csb", 32, {75, 67.5f}},
    {5, "GameAct/Communal/IceboomAct.csb", 37, {65, 67.5f}},
    {6, "GameAct/Scene_6_Act/ThunderBoomAct.csb", 62, {70, 82.5f}},
};

std::string FoodPicture(int content)
{
    return engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d.png", content);
}

bool IsMain(int content)
{
    return content == GameLayerCity::kGoodsRoast || content == GameLayerCity::kGoodsDoughBall ||
           content == GameLayerCity::kGoodsChocolate;
}

bool IsMagic(int content)
{
    return content >= 4 && content <= 6;
}

} // namespace

CityGoodsPanzi* CityGoodsPanzi::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsPanzi();
    // Until init has succeeded the object is deleted by hand; only then does autorelease take over
    // its lifetime.
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsPanzi::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // Read once here. While it is set, IfTouchPanzi offers items to plate 0 only; the first
    // successful drop clears it.
    m_onePlate = TeachLayer::IsTeachPending(kFirstTeach);
    ReadDataFoodID();
    CreateGoodsInit();
    return true;
}

// The row number in the file is the dish id, so each row is stored under its own index and rows 0
// and 1 stay unused.
void CityGoodsPanzi::ReadDataFoodID()
{
    // Filled first, so that a file that does not open leaves a table in which no main with a magic
    // finds a dish: their base code is at least 1.
    for (auto& row : m_dishes)
        row.fill(-1);
    CSVFile csv;
    if (!csv.openFile(kDishFile))
        return;
    for (int dish = kFirstDish; dish <= kLastDish; ++dish) {
        for (int col = 0; col < 4; ++col) {
            const int cell = csv.getInt(dish, col + 1);
            // A 0 becomes -1, the value DishOf puts in its key for an absent condiment, so whole
            // rows can be compared. Cells 5, 0, 1, 0 are kept as 5, -1, 1, -1.
            m_dishes[size_t(dish)][size_t(col)] = cell == 0 ? -1 : cell;
        }
    }
}

void CityGoodsPanzi::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    m_num = 0;
    if (IsGoodsOpen(m_map, kGoods)) {
        // The plates and the constant tables are indexed up to this count, so it must not pass
        // kPlates.
        m_num = ClampedNum(kGoods, kPlates);
        engine::Sprite* pile = FrameSprite::Create("GameScene6/MovGoods/Goods_0_pile.png");
        pile->setPosition(257, 81);
        Background("tb_bg_2")->addChild(pile, 2);
        m_pileTouch = engine::Sprite::create("GameScene6/GoodsTouch/t_panzidui.png");
        m_pileTouch->setPosition(624, 67);
        top->addChild(m_pileTouch, 2);
        for (int i = 0; i < m_num; ++i) {
            Plate& plate = m_plates[size_t(i)];
            // Only the touch area exists from the start; the plate itself waits for a tap on the
            // pile.
            plate.present = false;
            plate.touch = engine::Sprite::create("GameScene6/GoodsTouch/t_panzi.png");
            plate.touch->setPosition(kTouchAt[i]);
            top->addChild(plate.touch, 5);
        }
    }
    // While the plates are locked m_num is 0 and all four places show the unbought picture; with
    // two plates only places 2 and 3 do.
    for (int i = m_num; i < kPlates; ++i) {
        engine::Sprite* unbought = FrameSprite::Create("GameScene6/MovGoods/unlock_panzi.png");
        unbought->setPosition(kUnboughtAt[i]);
        unbought->setScale(0.9f);
        top->addChild(unbought, 3);
    }
}

bool CityGoodsPanzi::IsPresent(int plate) const
{
    return ValidPlate(plate) && m_plates[size_t(plate)].present;
}

// Null also for a place the station has but where no plate lies at the moment; GetTouch still
// returns that place's touch area.
engine::Sprite* CityGoodsPanzi::GetPlate(int plate) const
{
    return IsPresent(plate) ? m_plates[size_t(plate)].node : nullptr;
}

engine::Sprite* CityGoodsPanzi::GetTouch(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].touch : nullptr;
}

engine::Sprite* CityGoodsPanzi::GetSlotPicture(int plate, int slot) const
{
    if (!IsPresent(plate) || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_plates[size_t(plate)].pictures[size_t(slot)];
}

int CityGoodsPanzi::GetDishId(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].dishId : -1;
}

int CityGoodsPanzi::GetSlot(int plate, int slot) const
{
    if (!ValidPlate(plate) || slot < 0 || slot >= kSlots)
        return -1;
    return m_plates[size_t(plate)].slots[size_t(slot)];
}

int CityGoodsPanzi::GetMain(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].main : -1;
}

float CityGoodsPanzi::BaseScale(int plate)
{
    return plate >= 0 && plate < kPlates ? kBaseScale[plate] : 1.0f;
}

bool CityGoodsPanzi::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    CreateTablePanzi();
    return true;
}

// Fills every gap in one go. Plates already out keep their food, and the sound plays once however
// many are laid, or not at all when none was missing.
void CityGoodsPanzi::CreateTablePanzi()
{
    bool laid = false;
    for (int i = 0; i < m_num; ++i) {
        Plate& plate = m_plates[size_t(i)];
        if (plate.present)
            continue;
        plate.present = true;
        plate.node = FrameSprite::Create(kPlatePicture);
        plate.node->setPosition(LayoutPoint(GameLayerCity::kRowPlate + i));
        plate.node->setScale(kBaseScale[i]);
        Background("bg_top")->addChild(plate.node, PlateZ(i));
        RunGoodsAppear(plate.node, kBaseScale[i]);
        laid = true;
    }
    if (laid)
        McAudio::playEffect(27);
}

bool CityGoodsPanzi::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int i = 0; i < m_num; ++i) {
        Plate& plate = m_plates[size_t(i)];
        if (!plate.present || !GameControl::IfRectTouch(plate.touch, point))
            continue;
        McAudio::playEffect(18);
        m_selected = i;
        // An action still running on the plate would go on working on it while it is held.
        plate.node->stopAllActions();
        GameControl::ClickFoodTouch(plate.node, point, plate.node->getScaleX() + 0.2f);
        return true;
    }
    return false;
}

// Mains are stored under another number than the code they are offered with: 1, 3 and 7 become the
// roast, dough ball and chocolate goods. Magics and condiments keep their code; condiment 13 goes
// to slot 2 + 13 - 12 = 3. On false, slot and content are left unchanged.
bool CityGoodsPanzi::SlotOfCode(int code, int& slot, int& content)
{
    switch (code) {
    case 1: slot = 0; content = GameLayerCity::kGoodsRoast; return true;
    case 3: slot = 0; content = GameLayerCity::kGoodsDoughBall; return true;
    case 7: slot = 0; content = GameLayerCity::kGoodsChocolate; return true;
    case 4:
    case 5:
    case 6: slot = kMagicSlot; content = code; return true;
    case 12:
    case 13:
    case 14: slot = kFirstCondimentSlot + code - 12; content = code; return true;
    default: return false;
    }
}

// Picks the first plate under the point that can take the item. A hover call returns false even
// when it enlarges a plate, so true means only that the item now lies on one.
bool CityGoodsPanzi::IfTouchPanzi(const engine::Vec2& point, bool drop, int itemCode)
{
    int slot = -1;
    int content = -1;
    if (!SlotOfCode(itemCode, slot, content))
        return false;
    const int candidates = m_onePlate ? std::min(1, m_num) : m_num;
    int target = -1;
    for (int i = 0; i < candidates && target == -1; ++i) {
        const Plate& plate = m_plates[size_t(i)];
        if (!plate.present)
            continue;
        const bool free = plate.slots[size_t(slot)] == -1;
        // A magic needs a main first, because its picture waits on the main's picture and
        // recolours it. Mains and condiments may come in any order.
        const bool fits = slot != kMagicSlot || plate.main != -1;
        if (free && fits && GameControl::IfRectTouch(plate.touch, point))
            target = i;
        else
            plate.node->setScale(kBaseScale[i]);
    }
    // The plates tried above are already back at their base scale, so the highlight is gone once
    // the item has moved off.
    if (target == -1)
        return false;
    // A plate is never held while an item is offered to the plates.
    for (int i = 0; i < m_num; ++i) {
        // The search stops at its target, so plates after it still have to be reset here.
        if (m_plates[size_t(i)].present)
            m_plates[size_t(i)].node->setScale(i == target ? kBaseScale[i] + 0.1f : kBaseScale[i]);
    }
    if (!drop)
        return false;
    m_onePlate = false;
    Plate& plate = m_plates[size_t(target)];
    plate.node->setScale(kBaseScale[target]);
    // The slot must be filled before the call below, which ends by working out the dish from the
    // slots.
    plate.slots[size_t(slot)] = content;
    AddFoodPanziSprite(target, content);
    return true;
}

// Shows a content that the caller has already written to its slot; it sets only the main, the
// picture and the dish. A content that is neither main, condiment nor magic adds no picture.
void CityGoodsPanzi::AddFoodPanziSprite(int plate, int content)
{
    if (!IsPresent(plate))
        return;
    Plate& p = m_plates[size_t(plate)];
    if (IsMain(content) || (content >= 12 && content <= 14)) {
        McAudio::playEffect(21);
        const bool main = IsMain(content);
        const int slot = main ? 0 : kFirstCondimentSlot + content - 12;
        if (main)
            p.main = content;
        engine::Sprite* picture = FrameSprite::Create(FoodPicture(content));
        const engine::Size size = p.node->getContentSize();
        picture->setPosition(size.width / 2, size.height / 2);
        // Inside the plate the magic lies at 2, the condiments at 5 to 7, the main at 10 and the
        // burst at 20, so what covers what does not depend on the order in which items were added.
        p.node->addChild(picture, main ? 10 : 5 + content - 12);
        p.pictures[size_t(slot)] = picture;
    } else if (IsMagic(content)) {
        for (const Burst& burst : kBursts) {
            if (burst.magic != content)
                continue;
            McAudio::playEffect(burst.sound);
            engine::Node* boom = GameControl::ReturnStudioNode(burst.file, burst.at);
            p.node->addChild(boom, 20);
            GameControl::StudioNodePlay(burst.file, boom, false);
        }
        // The magic shows once its burst has passed, on the main it colours;
        // waiting on the main picture, the wait ends with the plate.
        if (engine::Sprite* main = p.pictures[0]) {
            main->runAction(engine::Sequence::create(
                engine::DelayTime::create(kMagicDelay),
                engine::CallFunc::create([this, plate, content] { ShowMagicOnMain(plate, content); })));
        }
    }
    // Not delayed with the magic's picture: the plate can already be a dish while the burst is
    // still playing.
    SetMoveFoodID(plate);
}

// Runs after a wait, so the plate and its main are checked again. A magic picture that is already
// there makes a further call do nothing.
void CityGoodsPanzi::ShowMagicOnMain(int plate, int magic)
{
    if (!IsPresent(plate))
        return;
    Plate& p = m_plates[size_t(plate)];
    engine::Sprite* main = p.pictures[0];
    if (!main || p.pictures[kMagicSlot])
        return;
    engine::Sprite* picture = FrameSprite::Create(FoodPicture(magic));
    const engine::Size size = p.node->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    p.node->addChild(picture, 2);
    p.pictures[kMagicSlot] = picture;
    // There is one picture for each pair: main 15 with magic 4 changes to main_food_15_4.png.
    FrameSprite::Change(main, engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d_%d.png", p.main, magic));
    RunGoodsSquash(main);
}

int CityGoodsPanzi::DishOf(int main, int magic, const std::array<bool, 3>& condiments) const
{
    if (!IsMagic(magic))
        return -1;
    int base = -1;
    if (main == GameLayerCity::kGoodsDoughBall)
        base = 1;
    else if (main == GameLayerCity::kGoodsRoast)
        base = 4;
    else if (main == GameLayerCity::kGoodsChocolate)
        base = 7;
    // Each main has three codes in a row, one per magic: dough ball 1 to 3, roast 4 to 6,
    // chocolate 7 to 9. A roast with ice 5 gives 4 + 5 - 4 = 5.
    if (base != -1)
        base += magic - 4;
    const std::array<int, 4> key = {base, condiments[0] ? 1 : -1, condiments[1] ? 1 : -1, condiments[2] ? 1 : -1};
    // All four values must agree, so one condiment more or less is another dish, and the lowest
    // row wins if two are equal. Code 5 with condiments 12 and 14 looks for 5, 1, -1, 1.
    for (int dish = kFirstDish; dish <= kLastDish; ++dish)
        if (m_dishes[size_t(dish)] == key)
            return dish;
    return -1;
}

void CityGoodsPanzi::SetMoveFoodID(int plate)
{
    if (!ValidPlate(plate))
        return;
    Plate& p = m_plates[size_t(plate)];
    const int magic = p.slots[kMagicSlot];
    if (!IsMagic(magic)) {
        p.dishId = -1;
        return;
    }
    const std::array<bool, 3> condiments = {p.slots[2] != -1, p.slots[3] != -1, p.slots[4] != -1};
    // A plate no row fits keeps the dish it was.
    const int dish = DishOf(p.slots[0], magic, condiments);
    if (dish != -1)
        p.dishId = dish;
}

void CityGoodsPanzi::InitTableState()
{
    // PlateZ runs from 15 for plate 0 down to 12 for plate 3, so the lower plates on the sheet
    // cover the upper ones.
    if (IsPresent(m_selected))
        m_plates[size_t(m_selected)].node->setLocalZOrder(PlateZ(m_selected));
}

// Empties the place but keeps its touch area, so the next tap on the pile can lay a new plate
// there. With the selection cleared, a second call does nothing.
void CityGoodsPanzi::DeleteGoods()
{
    if (!IsPresent(m_selected))
        return;
    Plate& p = m_plates[size_t(m_selected)];
    p.main = -1;
    p.slots.fill(-1);
    p.dishId = -1;
    p.present = false;
    for (engine::Sprite*& picture : p.pictures) {
        if (picture)
            picture->removeFromParent();
        // GetSlotPicture and ShowMagicOnMain test these pointers, so none may outlive its sprite.
        picture = nullptr;
    }
    p.node->removeFromParent();
    p.node = nullptr;
    m_selected = -1;
}

/*
 * Runs the four plate places on the table: a tap on the pile puts a plate on each free open place,
 * parts and a ball collect on it, and a touch lifts it. The state lives in m_plates, where a place
 * counts only while inUse is set, and in m_movePlate, the index of the lifted plate. Drops and
 * taps both end in PanziAddMaterial, which alone writes a material and works out the dish number
 * again. A lifted plate stays held until DeleteHamburg or ReleasePlate clears m_movePlate, so one
 * of them has to end each drag.
 */
#include "kitchens/house/BarbecueGoodsPanzi.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenLayer.h"

namespace {

const char* const kPlatePicture = "GameScene/MovGoods/Panzi/panzi_table.png";
const char* const kBunBase = "GameScene/MovGoods/Panzi/tang_base.png";
const char* const kBunTop = "GameScene/MovGoods/Panzi/tang_top.png";
const char* const kPlateTouch = "GameScene/GoodsTouch/panzi_table.png";
const char* const kUnlockPicture = "GameScene/MovGoods/Panzi/unlock_panzi.png";

// These tables are indexed by plate place: 0 and 1 form the front row, 2 and 3 the row behind it,
// higher on the screen.
constexpr engine::Vec2 kTouchAt[BarbecueGoodsPanzi::kPlaceMax] = {
    {597, 159}, {799, 159}, {608, 251}, {781, 251}};
constexpr engine::Vec2 kUnlockAt[BarbecueGoodsPanzi::kPlaceMax] = {
    {608, 191}, {788, 191}, {619, 245}, {763, 245}};
constexpr float kUnlockScale[BarbecueGoodsPanzi::kPlaceMax] = {1, 1, 0.9f, 0.9f};

constexpr int kRedChili = 7;
constexpr int kGreen = 8;

// The place a material takes on a plate.
int PlaceOf(int material)
{
    if (material == kRedChili)
        return BarbecueGoodsPanzi::kPlaceRedChili;
    if (material == kGreen)
        return BarbecueGoodsPanzi::kPlaceGreen;
    // Any number other than 7 and 8 ends up here, so a caller has to check the range itself.
    return BarbecueGoodsPanzi::kPlaceMain;
}

} // namespace

BarbecueGoodsPanzi* BarbecueGoodsPanzi::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsPanzi();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsPanzi::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsPanzi::CreateGoodsInit()
{
    // A locked goods leaves the layer alive but bare: m_num stays 0 and m_pileTouch stays null,
    // which HasPile reports.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_num = ClampedNum(kGoods, kPlaceMax);
    engine::Node* bg0 = Background("bg_0");
    engine::Node* bg2 = Background("bg_2");
    engine::Sprite* pile = FrameSprite::Create("GameScene/MovGoods/Goods_0_pile.png");
    pile->setPosition(566, 86);
    bg0->addChild(pile);
    m_pileTouch = engine::Sprite::create("GameScene/GoodsTouch/panzi_pile.png");
    m_pileTouch->setPosition(578, 59);
    bg2->addChild(m_pileTouch);
    // Places from m_num up show the unlock picture. With 3 places open only index 3 gets one, at z
    // 4 - 3 = 1; nearer pictures lie over farther ones.
    for (int i = m_num; i < kPlaceMax; ++i) {
        engine::Sprite* unlock = FrameSprite::Create(kUnlockPicture);
        unlock->setPosition(kUnlockAt[i]);
        unlock->setScale(kUnlockScale[i]);
        bg2->addChild(unlock, 4 - i);
    }
}

bool BarbecueGoodsPanzi::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    // The touch counts as a hit even when no place was free and no plate appeared.
    CreateHamburgMain();
    return true;
}

void BarbecueGoodsPanzi::CreateHamburgMain()
{
    engine::Node* bg2 = Background("bg_2");
    bool made = false;
    // One tap fills all free open places at once; plates already in use keep their contents.
    for (int i = 0; i < m_num; ++i) {
        Plate& plate = m_plates[size_t(i)];
        if (plate.inUse)
            continue;
        plate = Plate{};
        plate.inUse = true;
        plate.plate = FrameSprite::Create(kPlatePicture);
        plate.plate->setPosition(LayoutPoint(i));
        plate.plate->setScale(PlateScale(i));
        // A front plate is drawn over the one behind it: place 0 gets z 15, place 3 gets z 12.
        bg2->addChild(plate.plate, 15 - i);
        plate.bun = FrameSprite::Create(kBunBase);
        plate.bun->setAnchorPoint(engine::Vec2(0, 0));
        plate.plate->addChild(plate.bun, 1);
        // The hit box is a sibling of the plate picture, not its child, so it stays in place while
        // the plate is dragged or scaled, and it has to be removed separately.
        plate.touch = engine::Sprite::create(kPlateTouch);
        plate.touch->setPosition(kTouchAt[i]);
        bg2->addChild(plate.touch, 5);
        RunGoodsAppear(plate.plate, PlateScale(i));
        made = true;
    }
    if (made)
        McAudio::playEffect(27);
}

bool BarbecueGoodsPanzi::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int i = 0; i < kPlaceMax; ++i) {
        const Plate& plate = m_plates[size_t(i)];
        // Where hit boxes overlap the lower index wins. A plate without a dish can be lifted too;
        // its dish of -1 keeps it off the belt later.
        if (!plate.inUse || !GameControl::IfRectTouch(plate.touch, point))
            continue;
        McAudio::playEffect(18);
        m_movePlate = i;
        GameControl::ClickFoodTouch(plate.plate, point, PlateScale(i));
        return true;
    }
    return false;
}

int BarbecueGoodsPanzi::PlateUnder(const engine::Vec2& point, float lower, int place, bool needMain,
                                   bool needNoBall) const
{
    // The point is tested as given and again lower down. A y of 220 with lower at 60 also tries
    // 160, which is level with the front boxes placed at y 159.
    const engine::Vec2 below(point.x, point.y - lower);
    for (int i = 0; i < kPlaceMax; ++i) {
        const Plate& plate = m_plates[size_t(i)];
        if (!plate.inUse)
            continue;
        // A place of -1 skips this test, since a ball takes no material place; otherwise the place
        // must still be empty.
        if (place >= 0 && plate.material[size_t(place)] != -1)
            continue;
        if (needMain && plate.material[kPlaceMain] == -1)
            continue;
        if (needNoBall && plate.ball != -1)
            continue;
        if (GameControl::IfRectTouch(plate.touch, point) || GameControl::IfRectTouch(plate.touch, below))
            return i;
    }
    return -1;
}

void BarbecueGoodsPanzi::Highlight(int chosen)
{
    for (int i = 0; i < kPlaceMax; ++i) {
        const Plate& plate = m_plates[size_t(i)];
        if (!plate.inUse || !plate.plate)
            continue;
        // All plates in use are set on each call, so a plate the finger has left shrinks back, and
        // -1 clears the lot. A chosen back plate goes from 0.95 to 1.05.
        plate.plate->setScale(PlateScale(i) + (i == chosen ? 0.1f : 0.0f));
    }
}

bool BarbecueGoodsPanzi::PanziTouch(const engine::Vec2& point, bool drop, int material)
{
    const int place = PlaceOf(material);
    // The topping's own place must be free and the main part already there. A main part passed in
    // here would need the main place both empty and filled, so it finds no plate.
    const int chosen = PlateUnder(point, 60, place, true, false);
    Highlight(chosen);
    if (chosen == -1)
        return false;
    // Without drop the plate is only highlighted, yet the result is still true; callers have to
    // look at drop themselves.
    if (drop) {
        McAudio::playEffect(21);
        Highlight(-1);
        PanziAddMaterial(chosen, material);
    }
    return true;
}

int BarbecueGoodsPanzi::PanziClickMainFood(int main)
{
    if (main < 4 || main > 6)
        return -1;
    const int plate = FirstPlateWithoutMain();
    if (plate != -1)
        PanziAddMaterial(plate, main);
    return plate;
}

void BarbecueGoodsPanzi::PanziAddMaterial(int plateIndex, int material)
{
    // The range is checked before PlaceOf, which would file an unknown number under the main part.
    if (!ValidPlate(plateIndex) || !m_plates[size_t(plateIndex)].inUse || material < 4 || material > kGreen) {
        engine::Log("plate %d cannot take material %d", plateIndex, material);
        return;
    }
    Plate& plate = m_plates[size_t(plateIndex)];
    const int place = PlaceOf(material);
    // A filled place refuses the new part instead of replacing it, so no second picture is stacked
    // on the first.
    if (plate.material[size_t(place)] != -1) {
        engine::Log("plate %d already has material %d in place %d", plateIndex, plate.material[size_t(place)], place);
        return;
    }
    plate.material[size_t(place)] = material;
    FrameSprite::Change(plate.bun, kBunTop);
    engine::Sprite* part = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/Panzi/mater_%d.png", material));
    part->setAnchorPoint(engine::Vec2(0, 0));
    // Parts lie above the bun at z 1: the main part at 2, red chili at 3, green at 4. The ball tag
    // goes on top at 10.
    plate.plate->addChild(part, 2 + place);
    const int main = plate.material[kPlaceMain];
    // Worked out again after each part, because a topping changes the dish number. Without a main
    // part the dish stays -1.
    if (main != -1)
        plate.dish = DishFor(main, plate.material[kPlaceRedChili] != -1, plate.material[kPlaceGreen] != -1);
}

bool BarbecueGoodsPanzi::PanziTouchTag(const engine::Vec2& point, bool drop, int ball)
{
    if (ball < 0 || ball > 2) {
        engine::Log("ball %d is not one of the three", ball);
        return false;
    }
    // Any plate in use without a ball will do, even an empty one, so the tag may come before the
    // food.
    const int chosen = PlateUnder(point, 50, -1, false, true);
    Highlight(chosen);
    if (chosen == -1)
        return false;
    if (drop) {
        Plate& plate = m_plates[size_t(chosen)];
        McAudio::playEffect(20);
        // A ball is 0 to 2 in the hand but 1 to 3 on the plate, which is the stop number that
        // ConveyorFoodNeedFunc compares. Ball 0 therefore goes to stop 1, and no ball leads to
        // stop 0.
        plate.ball = ball + 1;
        Highlight(-1);
        engine::Sprite* tag = FrameSprite::Create(engine::StringFormat("GameScene/MovGoods/qiu_%d.png", plate.ball));
        tag->setPosition(13, 104);
        plate.plate->addChild(tag, 10);
        BobTag(tag);
    }
    return true;
}

void BarbecueGoodsPanzi::DeleteHamburg()
{
    if (!ValidPlate(m_movePlate))
        return;
    Plate& plate = m_plates[size_t(m_movePlate)];
    // The bun, the parts and the tag are children of the plate picture and leave with it.
    if (plate.plate)
        plate.plate->removeFromParent();
    if (plate.touch)
        plate.touch->removeFromParent();
    // Without this reset the record would keep pointers to removed sprites and the place would
    // never become free.
    plate = Plate{};
    m_movePlate = -1;
}

void BarbecueGoodsPanzi::BobTag(engine::Node* tag)
{
    // The two moves of 7 cancel out, so the tag does not drift however long it bobs.
    tag->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.75f, engine::Vec2(0, 7)), engine::MoveBy::create(0.75f, engine::Vec2(0, -7)))));
}

int BarbecueGoodsPanzi::DishFor(int main, bool redChili, bool green)
{
    if (main < 4 || main > 6)
        return -1;
    // Dishes 1 to 3 are plain, 4 to 9 have one topping in pairs, 10 to 12 have both. Main part 5
    // gives m = 1, so 2 plain, 6 with red chili, 7 with green and 11 with both. kDishParts in the
    // house layer lists the same order, and the two must change together.
    const int m = main - 4;
    if (redChili && green)
        return 10 + m;
    if (redChili)
        return 4 + 2 * m;
    if (green)
        return 5 + 2 * m;
    return 1 + m;
}

float BarbecueGoodsPanzi::PlateScale(int plate)
{
    return plate < 2 ? 1.0f : 0.95f;
}

bool BarbecueGoodsPanzi::IsPlateInUse(int plate) const
{
    return ValidPlate(plate) && m_plates[size_t(plate)].inUse;
}

int BarbecueGoodsPanzi::GetPlateMaterial(int plate, int place) const
{
    if (!ValidPlate(plate) || place < 0 || place >= kMaterialPlaces)
        return -1;
    return m_plates[size_t(plate)].material[size_t(place)];
}

int BarbecueGoodsPanzi::GetPlateDish(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].dish : -1;
}

int BarbecueGoodsPanzi::GetPlateBall(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].ball : -1;
}

engine::Sprite* BarbecueGoodsPanzi::GetPlateSprite(int plate) const
{
    return ValidPlate(plate) ? m_plates[size_t(plate)].plate : nullptr;
}

int BarbecueGoodsPanzi::FirstPlateWithoutMain() const
{
    for (int i = 0; i < kPlaceMax; ++i)
        if (m_plates[size_t(i)].inUse && m_plates[size_t(i)].material[kPlaceMain] == -1)
            return i;
    return -1;
}

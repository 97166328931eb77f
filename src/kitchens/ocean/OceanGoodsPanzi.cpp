/*
 * Keeps the plates on the table: it sets them out, takes ingredients and magic dropped on them,
 * and tells which dish a picked plate makes. Each place has parallel entries in several arrays
 * (present flag, contents, sprites, serial), and these must change together. A drop goes through
 * HitPlate, which finds and highlights a fitting plate, then changes the contents and the
 * pictures. A pick stores the place in m_picked, which GetMoveNeedID and DeleteTablePanzi then
 * use. The contents alone decide the dish; the sprites only show them.
 */
#include "kitchens/ocean/OceanGoodsPanzi.h"

#include <algorithm>
#include <utility>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/TeachOceanLayer.h"

namespace {

constexpr int kMap = 3;
// Layout row of place 0. Place p reads row 108 + p, so the four places use rows 108 to 111.
constexpr int kPlateRow = 108;
constexpr float kMagicPictureDelay = 0.25f;
constexpr float kBoomLife = 0.6667f;

// Where each place's hit boxes and its locked-place picture sit.
const engine::Vec2 kAreaAt[OceanGoodsPanzi::kPlaces] = {{817, 152}, {728, 229}, {910, 229}, {817, 305}};
const engine::Vec2 kLockedAt[OceanGoodsPanzi::kPlaces] = {{818, 190}, {725, 260}, {909, 260}, {818, 329}};

// An ingredient's slot on the plate and the value it stores there.
struct Landing { int kind; int slot; int value; };
// The four main foods share one slot, so a plate that holds one of them refuses the other three.
// The stored value is not the ingredient kind: cut fish arrives as kind 9 and is stored as 2. The
// recipe rows are compared with these stored values.
constexpr Landing kLandings[] = {
    {OceanGoodsPanzi::kRawFish, OceanGoodsPanzi::kMain, 1},
    {OceanGoodsPanzi::kRawOctopus, OceanGoodsPanzi::kMain, 3},
    {OceanGoodsPanzi::kCutFish, OceanGoodsPanzi::kMain, 2},
    {OceanGoodsPanzi::kCutOctopus, OceanGoodsPanzi::kMain, 4},
    {OceanGoodsPanzi::kCoconut, OceanGoodsPanzi::kCoconutSlot, 11},
    {OceanGoodsPanzi::kSauce, OceanGoodsPanzi::kSauceSlot, 12},
};

// Null for a kind that cannot lie on a plate; IfTouchMaterialPanzi then refuses the drop.
const Landing* LandingOf(int kind)
{
    for (const Landing& l : kLandings)
        if (l.kind == kind)
            return &l;
    return nullptr;
}

// A plain main food after a flame (6, 8, 10, 12) or a frost (5, 7, 9, 11).
int AfterMagic(int main, int magic)
{
    // Magic 5 is the flame and any other value counts as frost. Cut fish (2) becomes 2 * 2 + 4 = 8
    // by a flame and 2 * 2 + 3 = 7 by a frost. The results start at 5, outside the 1 to 4 that the
    // magic methods accept, so a food takes magic only once.
    return magic == 5 ? 2 * main + 4 : 2 * main + 3;
}

} // namespace

OceanGoodsPanzi* OceanGoodsPanzi::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsPanzi();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsPanzi::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    m_teach8Pending = TeachLayer::IsTeachPending(TeachOceanLayer::kTeachDish);
    // The arrays start out filled with 0, which is not the empty mark, so plates and recipes are
    // set to -1 first. While the goods is locked the recipes stay that way and DishOf finds no
    // dish.
    for (Contents& c : m_contents)
        c.fill(kNoFood);
    for (Contents& r : m_recipes)
        r.fill(kNoFood);
    CreateGoodsInit();
    return true;
}

engine::Vec2 OceanGoodsPanzi::PlatePoint(int place)
{
    return LayoutPoint(kPlateRow + place);
}

// Reads rows 5 to 36, columns 1 to 3, one column for each plate slot. A 0 in the table means
// nothing in that slot and is turned into kNoFood, so that a row can be compared with a plate's
// contents as it stands.
void OceanGoodsPanzi::ReadPzDataNeed()
{
    CSVFile csv;
    const MapDataInfo* info = DataGame::MapInfo(kMap);
    if (info && info->recipeFile)
        csv.openFile(info->recipeFile);
    for (int r = 0; r < kDishes; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int value = csv.getInt(kFirstDish + r, 1 + c);
            m_recipes[size_t(r)][size_t(c)] = value == 0 ? kNoFood : value;
        }
    }
}

void OceanGoodsPanzi::CreateGoodsInit()
{
    engine::Node* top = Background(GameLayerOcean::kForeground);
    if (IsGoodsOpen(m_map, kGoods)) {
        // Stays 0 while the goods is locked. ValidPlace then refuses every place and the loops
        // over the plates do nothing.
        m_num = ClampedNum(kGoods, kPlaces);
        ReadPzDataNeed();
        engine::Sprite* pile = FrameSprite::Create("GameScene3/MovGoods/Goods_7_pile.png");
        pile->setPosition(786, 57);
        Background(GameLayerOcean::kFloor)->addChild(pile, 2);
        m_pileTouch = engine::Sprite::create("GameScene3/GoodsTouch/tp_panzi.png");
        m_pileTouch->setName("PlatePile");
        m_pileTouch->setPosition(785, 54);
        top->addChild(m_pileTouch, 2);
        // Each place gets two hit boxes at the same point, one for drops and one for picking up.
        // They belong to the place, not to a plate, so they stay when plates come and go and the
        // present flag has to be checked with them.
        for (int p = 0; p < m_num; ++p) {
            m_dropAreas[size_t(p)] = engine::Sprite::create("GameScene3/GoodsTouch/t_panzi3.png");
            m_dropAreas[size_t(p)]->setPosition(kAreaAt[p]);
            top->addChild(m_dropAreas[size_t(p)], 5);
            m_pickAreas[size_t(p)] = engine::Sprite::create("GameScene3/GoodsTouch/t_panzi2.png");
            m_pickAreas[size_t(p)]->setPosition(kAreaAt[p]);
            top->addChild(m_pickAreas[size_t(p)], 5);
        }
    }
    // Places beyond the current number show the locked picture: with two plates these are places 2
    // and 3, and with the goods locked all four.
    for (int p = m_num; p < kPlaces; ++p) {
        engine::Sprite* locked = FrameSprite::Create("GameScene3/MovGoods/PanZi/unlock_panzi.png");
        locked->setPosition(kLockedAt[p]);
        locked->setScale(0.9f);
        top->addChild(locked, 2);
    }
}

bool OceanGoodsPanzi::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    CreateTablePanzi();
    return true;
}

// Fills all free places in one go and leaves plates already on the table, with their food,
// untouched.
void OceanGoodsPanzi::CreateTablePanzi()
{
    bool added = false;
    for (int p = 0; p < m_num; ++p) {
        if (m_present[size_t(p)])
            continue;
        m_present[size_t(p)] = true;
        m_contents[size_t(p)].fill(kNoFood);
        m_foodSprites[size_t(p)].fill(nullptr);
        // The serial only grows and is not reset when a plate is removed, so two plates that
        // follow each other on one place differ in it.
        ++m_plateSerial[size_t(p)];
        engine::Sprite* plate = FrameSprite::Create("GameScene3/MovGoods/PanZi/panzi_0.png");
        plate->setPosition(PlatePoint(p));
        plate->setOpacity(0);
        // Place 0 gets z 15 and place 3 gets z 12, so a lower place is drawn over a higher one
        // where they overlap.
        Background(GameLayerOcean::kForeground)->addChild(plate, 15 - p);
        plate->runAction(engine::Spawn::create(McAnimation::SeActOutGood(), McAnimation::SeActScaleGood(1, 1)));
        m_plates[size_t(p)] = plate;
        added = true;
    }
    // One sound however many plates were set, and none when the table was already full.
    if (added)
        McAudio::playEffect(27);
}

bool OceanGoodsPanzi::IfTouchGoodsMain(const engine::Vec2& point)
{
    for (int p = 0; p < m_num; ++p) {
        if (!m_present[size_t(p)] || !GameControl::IfRectTouch(m_pickAreas[size_t(p)], point))
            continue;
        McAudio::playEffect(18);
        // Stays set until DeleteTablePanzi or ReleasePicked clears it. Both the dish lookup and
        // the removal act on this place without being told it again.
        m_picked = p;
        GameControl::ClickFoodTouch(m_plates[size_t(p)], point, m_plates[size_t(p)]->getScale());
        return true;
    }
    return false;
}

// Works in two passes. The first takes the lowest place that has a plate, passes the accepts test
// and lies under the point. The second sets the scale of each plate on the table, so the highlight
// also leaves a plate the point has moved away from. It runs to m_num even when places is smaller,
// or plates outside the search could keep an old highlight.
template <class Accepts>
int OceanGoodsPanzi::HitPlate(const engine::Vec2& point, int places, Accepts accepts)
{
    int hit = -1;
    for (int p = 0; p < places; ++p) {
        engine::Sprite* plate = m_plates[size_t(p)];
        if (!m_present[size_t(p)] || !plate || !accepts(p))
            continue;
        if (hit == -1 && GameControl::IfRectTouch(m_dropAreas[size_t(p)], point))
            hit = p;
    }
    for (int p = 0; p < m_num; ++p) {
        engine::Sprite* plate = m_plates[size_t(p)];
        if (m_present[size_t(p)] && plate)
            plate->setScale(p == hit ? 1.1f : 1.0f);
    }
    return hit;
}

// With drop false it only moves the highlight and returns false, even over a fitting plate. With
// drop true it stores the ingredient and returns true, and false then means that no plate took it.
bool OceanGoodsPanzi::IfTouchMaterialPanzi(const engine::Vec2& point, bool drop, int ingredientKind)
{
    const Landing* landing = LandingOf(ingredientKind);
    if (!landing)
        return false;
    // The dish tutorial's plate is the first one.
    const int places = m_teach8Pending ? std::min(1, m_num) : m_num;
    // Only the ingredient's own slot has to be empty: a plate with raw fish refuses cut octopus
    // but still takes the sauce.
    const int hit = HitPlate(point, places, [this, landing](int p) {
        return m_contents[size_t(p)][size_t(landing->slot)] == kNoFood;
    });
    if (hit == -1 || !drop)
        return false;
    McAudio::playEffect(21);
    // HitPlate has just enlarged this plate to 1.1.
    m_plates[size_t(hit)]->setScale(1);
    m_contents[size_t(hit)][size_t(landing->slot)] = landing->value;
    AddFoodPanziSprite(hit, ingredientKind);
    // The first accepted ingredient ends the limit to the first place, and later drops may use all
    // plates.
    m_teach8Pending = false;
    return true;
}

// Adds only the picture; the caller has already stored the value in the contents. The sprite is
// kept by slot so that a flame can later change the main food's picture. An unknown kind adds
// nothing.
void OceanGoodsPanzi::AddFoodPanziSprite(int place, int ingredientKind)
{
    if (!ValidPlace(place) || !m_plates[size_t(place)])
        return;
    struct Look { int kind; const char* picture; int z; engine::Vec2 at; int slot; };
    static const Look kLooks[] = {
        {kRawFish, "GameScene3/MovGoods/YuCao/food_5.png", 2, {92, 90}, kMain},
        {kRawOctopus, "GameScene3/MovGoods/YuCao/food_9.png", 2, {92, 90}, kMain},
        {kCutFish, "GameScene3/MovGoods/YuCao/food_7.png", 2, {92, 90}, kMain},
        {kCutOctopus, "GameScene3/MovGoods/YuCao/food_11.png", 2, {92, 90}, kMain},
        {kCoconut, "GameScene3/MovGoods/PanZi/panzi_yezi.png", 6, {85, 69}, kCoconutSlot},
        {kSauce, "GameScene3/MovGoods/PanZi/panzi_jiang.png", 7, {85, 69}, kSauceSlot},
    };
    for (const Look& look : kLooks) {
        if (look.kind != ingredientKind)
            continue;
        engine::Sprite* food = FrameSprite::Create(look.picture);
        food->setPosition(look.at);
        m_plates[size_t(place)]->addChild(food, look.z);
        m_foodSprites[size_t(place)][size_t(look.slot)] = food;
        return;
    }
}

bool OceanGoodsPanzi::IfTouchFashuFood(const engine::Vec2& point, bool drop, int magic)
{
    // An empty plate (-1) and a food that already had its magic (5 to 12) are both passed over, so
    // neither is highlighted.
    const int hit = HitPlate(point, m_num, [this](int p) {
        const int main = m_contents[size_t(p)][kMain];
        return main >= 1 && main <= 4;
    });
    if (hit == -1 || !drop)
        return false;
    m_plates[size_t(hit)]->setScale(1);
    SetFashuTouchEnd(hit, m_contents[size_t(hit)][kMain], magic);
    return true;
}

// The burst and the new contents come at once, while the food's picture follows 0.25 seconds
// later. The plateMain argument decides the result, so it has to be the plate's value from before
// the magic.
void OceanGoodsPanzi::SetFashuTouchEnd(int place, int plateMain, int magic)
{
    if (!ValidPlace(place) || plateMain < 1 || plateMain > 4)
        return;
    const bool flame = magic == 5;
    McAudio::playEffect(flame ? 32 : 37);
    const char* boomFile = flame ? "GameAct/Communal/FireBoomAct.csb" : "GameAct/Communal/IceboomAct.csb";
    engine::Node* boom = GameControl::ReturnStudioNode(boomFile, PlatePoint(place) + engine::Vec2(0, 5));
    engine::Node* top = Background(GameLayerOcean::kForeground);
    top->addChild(boom, 20);
    GameControl::StudioNodePlay(boomFile, boom, false);
    GameControl::ControlCountTaskData(2, kMap, flame ? 2 : 3, 1);
    runAction(engine::Sequence::create(engine::DelayTime::create(kBoomLife),
                                       engine::CallFunc::create([boom] { boom->removeFromParent(); })));

    const int main = AfterMagic(plateMain, magic);
    // Changed before the picture, so a plate picked up within the delay already counts as the hot
    // or iced dish, and a second magic is refused.
    m_contents[size_t(place)][kMain] = main;
    // Taken by value for the delayed call. If the plate is thrown away and the pile tapped within
    // 0.25 seconds, the new plate's serial is one higher and it gets no picture meant for the old
    // one.
    const unsigned serial = m_plateSerial[size_t(place)];
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kMagicPictureDelay), engine::CallFunc::create([this, place, serial, flame, main] {
            // Served or thrown away meanwhile, perhaps with a new plate in its place.
            engine::Sprite* plate = m_plates[size_t(place)];
            if (!m_present[size_t(place)] || !plate || m_plateSerial[size_t(place)] != serial)
                return;
            // For a flame the new value is also the picture's number: raw octopus (3) becomes 10
            // and shows food_10.png. A frost leaves the food's picture alone and adds ice around
            // it.
            if (flame) {
                if (engine::Sprite* food = m_foodSprites[size_t(place)][kMain])
                    FrameSprite::Change(food, engine::StringFormat("GameScene3/MovGoods/YuCao/food_%d.png", main));
                return;
            }
            // The food lies at z 2, the coconut at 6 and the sauce at 7. Ice at 1 goes beneath the
            // food, and ice at 4 covers the food but not the coconut or the sauce.
            for (const auto& [picture, z] : {std::pair<const char*, int>{"GameScene3/MovGoods/PanZi/panzi_bing.png", 1},
                                             std::pair<const char*, int>{"GameScene3/MovGoods/PanZi/bing_top.png", 4}}) {
                engine::Sprite* ice = FrameSprite::Create(picture);
                ice->setAnchorPoint(engine::Vec2(0, 0));
                ice->setPosition(engine::Vec2(0, 0));
                plate->addChild(ice, z);
            }
        })));
}

int OceanGoodsPanzi::DishOf(const Contents& contents) const
{
    if (contents[kMain] == kNoFood)
        return -1;
    for (int r = 0; r < kDishes; ++r) {
        // All three slots must agree. Cut fish with sauce is {2, -1, 12}, which does not match a
        // row that also wants the coconut, nor one without the sauce. Row r stands for dish 5 + r.
        const Contents& row = m_recipes[size_t(r)];
        // A row without a main food is no dish (a missing row reads so).
        if (row[kMain] != kNoFood && row == contents)
            return kFirstDish + r;
    }
    return -1;
}

OceanGoodsPanzi::Contents OceanGoodsPanzi::RecipeOf(int dish) const
{
    // Plated dishes are 5 to 36; any other number, such as the wheat's or a drink's, gets the
    // empty contents.
    if (dish < kFirstDish || dish >= kFirstDish + kDishes)
        return Contents{kNoFood, kNoFood, kNoFood};
    return m_recipes[size_t(dish - kFirstDish)];
}

int OceanGoodsPanzi::GetMoveNeedID() const
{
    // Also -1 when no plate is picked, since a m_picked of -1 is no valid place.
    return ValidPlace(m_picked) && m_present[size_t(m_picked)] ? DishOf(m_contents[size_t(m_picked)]) : -1;
}

void OceanGoodsPanzi::DeleteTablePanzi()
{
    if (!ValidPlace(m_picked))
        return;
    // Copied first because m_picked is cleared at the end.
    const size_t p = size_t(m_picked);
    m_present[p] = false;
    if (m_plates[p])
        m_plates[p]->removeFromParent();
    m_plates[p] = nullptr;
    // The food sprites are children of the plate and leave with it, so their pointers are dropped
    // here. With the present flag off, the next tap on the pile can fill the place again.
    m_foodSprites[p].fill(nullptr);
    m_contents[p].fill(kNoFood);
    m_picked = -1;
}

bool OceanGoodsPanzi::IsPlatePresent(int place) const
{
    return ValidPlace(place) && m_present[size_t(place)];
}

OceanGoodsPanzi::Contents OceanGoodsPanzi::GetContents(int place) const
{
    if (!ValidPlace(place))
        return Contents{kNoFood, kNoFood, kNoFood};
    return m_contents[size_t(place)];
}

engine::Sprite* OceanGoodsPanzi::GetPlateSprite(int place) const
{
    // Null for a free place as well as for a number out of range.
    return ValidPlace(place) ? m_plates[size_t(place)] : nullptr;
}

engine::Sprite* OceanGoodsPanzi::GetDropArea(int place) const
{
    // Unlike the plate's sprite, this is there for each unlocked place even when no plate stands
    // on it.
    return ValidPlace(place) ? m_dropAreas[size_t(place)] : nullptr;
}

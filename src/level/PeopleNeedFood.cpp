/*
 * Holds the order of one customer or boss: up to three dish ids, their icons on the order box and
 * the money of the dishes served. CreateMenuFood or CreateMenuFoodBoss resets everything and reads
 * the ids; a builder for the map then stacks layers into an icon, and PlaceIcon records it with
 * its resting scale. Serving goes through IfFoodMenuTrue for a dragged dish or
 * ConveyorClearNeedFood for a given slot. An id of -1 marks a slot that is empty or served, and
 * the order is complete when all three are -1.
 */
#include "level/PeopleNeedFood.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/FrameSprite.h"
#include "data/CSVFile.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "level/LevelMath.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kForestDishes = "Data/Level_2_Forest/Forest_Level/F_2_NeedFood.csv";
constexpr const char* kOceanDishes = "Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv";
constexpr const char* kSnowDishes = "Data/Level_4_Snowfield/Snowfield_Level/F_4_NeedFood.csv";
constexpr const char* kVortexDishes = "Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv";
constexpr const char* kCityDishes = "Data/Level_6_City/Vortex_Level/F_6_NeedFood.csv";

constexpr float kIconX = 82.0f;
constexpr engine::Vec2 kLayerCentre{50, 50};

// The builders that need a dish table open it again for each icon they make; nothing is cached
// here.
CSVFile Open(const char* file)
{
    CSVFile csv;
    csv.openFile(file);
    return csv;
}

// A layer of an icon: a sprite frame at the icon's centre unless placed.
engine::Sprite* AddLayer(engine::Sprite* holder, const std::string& frame, int z,
                         engine::Vec2 position = kLayerCentre)
{
    engine::Sprite* layer = FrameSprite::Create(frame);
    layer->setPosition(position);
    holder->addChild(layer, z);
    return layer;
}

// The base sprite that an icon's layers are added to. Scaling or moving it carries the whole icon,
// so the rest of the class handles one node per dish.
engine::Sprite* EmptyHolder()
{
    return FrameSprite::Create("bai.png");
}

// Counts from the dish files are small; a damaged cell reads as none.
int CountCell(const CSVFile& csv, int row, int col)
{
    return std::clamp(csv.getInt(row, col), 0, 3);
}

} // namespace

PeopleNeedFood* PeopleNeedFood::create(SceneGame* scene)
{
    auto* order = new PeopleNeedFood();
    if (!order->init(scene)) {
        delete order;
        return nullptr;
    }
    order->autorelease();
    return order;
}

// Map and level are copied once. The map picks the icon builder and the level names the boss's
// order file. Without a scene the map is 0, which has no builder.
bool PeopleNeedFood::init(SceneGame* scene)
{
    if (!engine::Layer::init())
        return false;
    m_scene = scene;
    m_map = scene ? scene->GetMap() : 0;
    m_level = scene ? scene->GetLevel() : 0;
    InitMenuData();
    return true;
}

// Forgets the previous order. Icons already on a box are not removed here; only the pointers to
// them are dropped.
void PeopleNeedFood::InitMenuData()
{
    m_icons.fill(nullptr);
    m_baseScale.fill(1.0f);
    m_count = 0;
    m_ids.fill(-1);
    m_orderTotal = 0;
}

// Takes the customer's row from the scene, where 0 means no dish. A row of 5, 7, 0 gives the ids
// 5, 7, -1 and a count of 2. Without a scene the row is all zeros and the order is empty.
void PeopleNeedFood::CreateMenuFood(int customerNumber, engine::Node* box)
{
    InitMenuData();
    m_box = box;
    // The scene read the level's orders once; every box takes its row there.
    const std::array<int, 3> row = m_scene ? m_scene->OrderOfCustomer(customerNumber) : std::array<int, 3>{};
    for (int k = 0; k < kSlots; ++k) {
        if (row[size_t(k)] != 0) {
            m_ids[size_t(k)] = row[size_t(k)];
            ++m_count;
        }
    }
    // The level files fill the dish columns from the left: slot i shows column i.
    for (int i = 0; i < m_count; ++i) {
        const int id = row[size_t(i)];
        switch (m_map) {
        case 1: CreateBarbecue(i, id, m_count); break;
        case 2: CreateForestFood(i, id, m_count); break;
        case 3: CreateOceanFood(i, id, m_count); break;
        case 4: CreateSnowFood(i, id, m_count); break;
        case 5: CreateVortexFood(i, id, m_count); break;
        case 6: CreateCityFood(i, id, m_count); break;
        default: break;   // map 7 has no order icons
        }
    }
}

// Reads the order from columns 11 to 13 of the level's own file. The icons come from the vortex
// builder whatever m_map says.
void PeopleNeedFood::CreateMenuFoodBoss(int row, engine::Node* box)
{
    InitMenuData();
    m_box = box;
    CSVFile csv;
    csv.openFile(engine::StringFormat("Data/Level_5_Vortex/Vortex_Level/F_Level_%d.csv", m_level));
    // A zero in the first dish column means this row has no boss order; the slots then stay at -1.
    if (csv.getInt(row, 11) == 0)
        return;
    std::array<int, 3> ids{};
    for (int k = 0; k < kSlots; ++k) {
        ids[size_t(k)] = csv.getInt(row, 11 + k);
        if (ids[size_t(k)] != 0) {
            m_ids[size_t(k)] = ids[size_t(k)];
            ++m_count;
        }
    }
    for (int i = 0; i < m_count; ++i)
        CreateVortexFood(i, ids[size_t(i)], m_count);
}

// Swaps only the dishes still waited for. With ids -1, 3, 5 and new ids 7, 8, 9 the order becomes
// -1, 8, 9. The count is left alone, so the new icons take the same places, and the money
// collected so far is kept.
void PeopleNeedFood::BossAngerChangeFood(const std::array<int, kSlots>& newIds, bool)
{
    for (int i = 0; i < m_count && i < kSlots; ++i) {
        if (m_ids[size_t(i)] == -1)
            continue;
        // Set back first, because a new id for which no icon is made would otherwise keep the old
        // icon's scale.
        m_baseScale[size_t(i)] = 1.0f;
        if (m_icons[size_t(i)]) {
            m_icons[size_t(i)]->removeFromParent();
            m_icons[size_t(i)] = nullptr;
        }
        m_ids[size_t(i)] = newIds[size_t(i)];
        CreateVortexFood(i, newIds[size_t(i)], m_count);
    }
}

// Tests a dragged dish against the open slots and returns 3 when nothing was served, 1 when it was
// served and dishes remain, and 2 when it completed the order. Holding it over the box enlarges
// each matching icon by 0.1, and moving away sets them back. A drop counts only together with
// over, and serves one slot.
int PeopleNeedFood::IfFoodMenuTrue(bool drop, int food, bool over, float rate)
{
    // No dish in hand. Without this test a slot that accepts any food would match the -1.
    if (food == -1)
        return 3;
    for (int i = 0; i < kSlots; ++i) {
        const int id = m_ids[size_t(i)];
        // Slots are tried from the left, and a slot for any food matches as well as the exact
        // dish. With any food in slot 0 and dish 5 in slot 1, a dropped 5 goes to slot 0.
        if (id == -1 || (id != food && id != ANY_FOOD_ID))
            continue;
        engine::Node* icon = m_icons[size_t(i)];
        if (!over) {
            if (icon)
                icon->setScale(m_baseScale[size_t(i)]);
            continue;
        }
        if (icon)
            icon->setScale(m_baseScale[size_t(i)] + 0.1f);
        if (!drop)
            continue;
        const int price = m_scene ? m_scene->CountFoodPrice(food) : 0;
        // The rate adds a share of the price, and the sum is cut to a whole number. Price 50 at
        // rate 0.3 on a total of 20 gives 15 + 50 + 20 = 85.
        m_orderTotal = LevelMath::Trunc(float(price) * rate + float(price) + float(m_orderTotal));
        // Cleared before the loop below, which must leave the shrinking icon alone, and before
        // ifNeedFoodNull, which must not count this dish any more.
        m_ids[size_t(i)] = -1;
        if (icon)
            icon->runAction(engine::ScaleTo::create(0.2f, 0.0f));
        // The other matching icons may still be enlarged from hovering, so those that remain go
        // back to their resting scale.
        for (int j = 0; j < kSlots; ++j)
            if (m_ids[size_t(j)] != -1 && m_icons[size_t(j)])
                m_icons[size_t(j)]->setScale(m_baseScale[size_t(j)]);
        return ifNeedFoodNull();
    }
    return 3;
}

// The caller has chosen the slot, so food is used only for its price and is not compared with the
// id there. No rate is added. The answer is 1 or 2, also for a slot out of range, which is logged
// and serves nothing.
int PeopleNeedFood::ConveyorClearNeedFood(int slot, int food)
{
    if (slot < 0 || slot >= kSlots) {
        engine::Log("conveyor serves slot %d", slot);
        return ifNeedFoodNull();
    }
    ServeSlot(slot, m_scene ? m_scene->CountFoodPrice(food) : 0);
    return ifNeedFoodNull();
}

// Expects a slot from 0 to 2. The icon shrinks to nothing but stays on its parent, and m_icons
// still points to it.
void PeopleNeedFood::ServeSlot(int slot, int price)
{
    m_orderTotal = LevelMath::Add(m_orderTotal, price);
    m_ids[size_t(slot)] = -1;
    if (m_icons[size_t(slot)])
        m_icons[size_t(slot)]->runAction(engine::ScaleTo::create(0.2f, 0.0f));
}

void PeopleNeedFood::SetInitFoodScale()
{
    for (int i = 0; i < kSlots; ++i)
        if (m_icons[size_t(i)])
            m_icons[size_t(i)]->setScale(m_baseScale[size_t(i)]);
}

// Returns 1 while a dish is still waited for and 2 when none is. An order that never had a dish
// also gives 2.
int PeopleNeedFood::ifNeedFoodNull() const
{
    for (int id : m_ids)
        if (id != -1)
            return 1;
    return 2;
}

// True fades the icons in and false fades them out. The fade runs on the layers of each icon, not
// on the sprite that holds them.
void PeopleNeedFood::MenuFoodFadeOut(bool show)
{
    for (engine::Node* icon : m_icons) {
        if (!icon)
            continue;
        for (engine::Node* child : icon->getChildren()) {
            if (show)
                child->runAction(engine::FadeIn::create(0.3f));
            else
                child->runAction(engine::FadeOut::create(0.5f));
        }
    }
}

// A slot out of range reads as -1, the same as a served one.
int PeopleNeedFood::GetFoodId(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_ids[size_t(slot)] : -1;
}

engine::Node* PeopleNeedFood::GetIcon(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_icons[size_t(slot)] : nullptr;
}

float PeopleNeedFood::GetBaseScale(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_baseScale[size_t(slot)] : 1.0f;
}

// Sizes an icon, records it and puts it in the box's single column, or on this layer when there is
// no box. The resting scale must be recorded here, because hovering and serving return to it. A
// null icon or a bad slot changes nothing.
void PeopleNeedFood::PlaceIcon(int slot, engine::Sprite* icon, int count, float scale, bool lowSingle)
{
    if (!icon || slot < 0 || slot >= kSlots)
        return;
    icon->setScale(scale);
    m_baseScale[size_t(slot)] = scale;
    m_icons[size_t(slot)] = icon;
    float y = 145.0f;
    if (count == 1) {
        // A lone icon sits at 132 when the builder asks for the low place, at 135 on maps 5 and 6,
        // and otherwise at 145.
        y = lowSingle ? 132.0f : (m_map == 5 || m_map == 6 ? 135.0f : 145.0f);
    } else if (count == 2) {
        constexpr float kTwo[2] = {185.0f, 95.0f};
        // The index is held at 1, as the table has places for two icons only.
        y = kTwo[std::min(slot, 1)];
    } else {
        constexpr float kThree[3] = {205.0f, 145.0f, 85.0f};
        y = kThree[slot];
    }
    icon->setPosition(kIconX, y);
    if (m_box)
        m_box->addChild(icon, slot + 1);
    else
        addChild(icon, slot + 1);
}

// Ids 1 to 12 are plates and 13 to 15 are bottles. Plates and bottles are drawn smaller when the
// order has three dishes. Another id gets no icon, though its slot still waits for it.
void PeopleNeedFood::CreateBarbecue(int slot, int id, int count)
{
    const bool three = count >= 3;
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id >= 1 && id <= 12)
        PlaceIcon(slot, BarbecueFoodTang(id), count, three ? 0.7f : 0.8f, true);
    else if (id >= 13 && id <= 15)
        PlaceIcon(slot, BarbecueFoodYao(id), count, three ? 0.8f : 1.0f, false);
}

// The id for any food is tested first, so that the open range at the end cannot claim it. Ids 1
// and 2 share a builder and differ only in picture and scale.
void PeopleNeedFood::CreateForestFood(int slot, int id, int count)
{
    const bool three = count >= 3;
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id == 1)
        PlaceIcon(slot, ForestFushiLongdan(0), count, 1.0f, false);
    else if (id == 2)
        PlaceIcon(slot, ForestFushiLongdan(1), count, three ? 0.75f : 0.8f, false);
    else if (id >= 3 && id <= 10)
        PlaceIcon(slot, ForestMianbao(id), count, three ? 0.75f : 0.8f, false);
    else if (id >= 11)
        PlaceIcon(slot, ForestGuoTang(id), count, 0.9f, false);
}

void PeopleNeedFood::CreateOceanFood(int slot, int id, int count)
{
    const bool three = count >= 3;
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id == 1)
        PlaceIcon(slot, OceanXiaoMai(), count, 1.0f, false);
    else if (id >= 2 && id <= 4)
        PlaceIcon(slot, OceanDrink(id), count, 1.0f, false);
    else if (id >= 5)
        PlaceIcon(slot, OceanMainPz(id), count, three ? 0.7f : 0.8f, false);
}

// Ids from 2 to 7 and from 8 up look up their layers in the dish table, with the id as the row. Id
// 1 is a single fixed picture.
void PeopleNeedFood::CreateSnowFood(int slot, int id, int count)
{
    const bool three = count >= 3;
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id == 1)
        PlaceIcon(slot, SnowShuguo(), count, 1.0f, false);
    else if (id >= 2 && id <= 7)
        PlaceIcon(slot, SnowYaoshui(id), count, three ? 0.6f : 0.7f, false);
    else if (id >= 8)
        PlaceIcon(slot, SnowFruits(id), count, three ? 0.75f : 0.9f, false);
}

// Customers on map 5 and the boss both come through here. The scales do not depend on the number
// of dishes, unlike on the maps before it.
void PeopleNeedFood::CreateVortexFood(int slot, int id, int count)
{
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id >= 1 && id <= 14)
        PlaceIcon(slot, VortexPinPan(id), count, 0.63f, false);
    else if (id >= 15)
        PlaceIcon(slot, VortexFoodCom(id), count, 0.75f, false);
}

void PeopleNeedFood::CreateCityFood(int slot, int id, int count)
{
    if (id == ANY_FOOD_ID)
        PlaceIcon(slot, CreateNeedAnyFood(), count, 1.0f, true);
    else if (id == 1)
        PlaceIcon(slot, CityChocolate(), count, 0.9f, false);
    else if (id >= 2)
        PlaceIcon(slot, CityMainFood(id), count, 0.9f, false);
}

engine::Sprite* PeopleNeedFood::CreateNeedAnyFood()
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "Act_Guest/Need_Any_Food.png", 2);
    return holder;
}

// Plate 10 lists materials 4, 7 and 8, so it gets three layers over the empty plate.
engine::Sprite* PeopleNeedFood::BarbecueFoodTang(int id)
{
    // Materials of plates 1 to 12; 0 ends a list.
    constexpr int kMaterials[12][3] = {
        {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {4, 7, 0}, {4, 8, 0}, {5, 7, 0},
        {5, 8, 0}, {6, 7, 0}, {6, 8, 0}, {4, 7, 8}, {5, 7, 8}, {6, 7, 8},
    };
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene/MovGoods/Panzi/panzi_table.png", 2);
    if (id < 1 || id > 12)
        return holder;
    for (int m : kMaterials[id - 1]) {
        if (m == 0)
            break;
        // The first material, 4 to 6, lies lowest, with 7 above it and 8 on top, whatever the
        // combination.
        const int z = m == 7 ? 4 : (m == 8 ? 5 : 3);
        AddLayer(holder, engine::StringFormat("GameScene/MovGoods/Panzi/mater_%d.png", m), z);
    }
    return holder;
}

engine::Sprite* PeopleNeedFood::BarbecueFoodYao(int id)
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene/MovGoods/Pingzi/ping_null.png", 2);
    // Bottle 13 shows w_0 and bottle 15 shows w_2; the clamp keeps the picture number in that
    // range for other ids.
    AddLayer(holder, engine::StringFormat("GameScene/MovGoods/Pingzi/w_%d.png", std::clamp(id - 13, 0, 2)), 2);
    return holder;
}

engine::Sprite* PeopleNeedFood::ForestFushiLongdan(int which)
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, engine::StringFormat("GameScene2/MovGoods/Move_%d.png", which == 0 ? 13 : 14), 2);
    return holder;
}

// The dish id is the row of the table. Each nonzero cell adds one part, and z, not the order of
// the list, decides what covers what: with columns 6 and 4 set, mb_0 lies on the paper at 10 and
// mb_2 above it at 14.
engine::Sprite* PeopleNeedFood::ForestMianbao(int id)
{
    const CSVFile csv = Open(kForestDishes);
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene2/MovGoods/MbPanzi/zhi.png", 2);
    struct Part { int col; int picture; int z; };
    constexpr Part kParts[] = {{6, 0, 10}, {3, 1, 12}, {4, 2, 14}, {5, 3, 13}};
    for (const Part& part : kParts)
        if (csv.getInt(id, part.col) != 0)
            AddLayer(holder, engine::StringFormat("GameScene2/MovGoods/MbPanzi/mb_%d.png", part.picture), part.z);
    return holder;
}

// Column 1 picks the plate and column 2 is the number in the next layer's picture name. Columns 3
// to 5 are not drawn one by one: a single picture stands for the combination.
engine::Sprite* PeopleNeedFood::ForestGuoTang(int id)
{
    const CSVFile csv = Open(kForestDishes);
    engine::Sprite* holder = EmptyHolder();
    const int bowl = csv.getInt(id, 1);
    const char* plate = bowl == 2 ? "panzi_4" : (bowl == 3 ? "panzi_5" : "panzi_3");
    AddLayer(holder, engine::StringFormat("GameScene2/MovGoods/Panzi/%s.png", plate), 2);
    AddLayer(holder, engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_%d_e.png", csv.getInt(id, 2)), 5);
    const bool a = csv.getInt(id, 3) != 0;
    const bool b = csv.getInt(id, 4) != 0;
    const bool c = csv.getInt(id, 5) != 0;
    const int marks = int(a) + int(b) + int(c);
    std::string topping;
    if (marks == 1)
        topping = engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_a_%d.png", a ? 0 : (b ? 1 : 2));
    else if (marks == 2)
        topping = engine::StringFormat("GameScene2/MovGoods/Panzi/panzi_b_%d.png", (a && b) ? 1 : (a && c ? 2 : 3));
    else
        topping = "GameScene2/MovGoods/Panzi/panzi_c_0.png";
    AddLayer(holder, topping, 10);
    return holder;
}

engine::Sprite* PeopleNeedFood::OceanXiaoMai()
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene3/MovGoods/Move_Good_14.png", 2, engine::Vec2(46, 50));
    return holder;
}

// Column 4 chooses the drink: 2 and 3 have pictures of their own, and other values fall back to
// drink_z. The shared drink_0 lies behind it.
engine::Sprite* PeopleNeedFood::OceanDrink(int id)
{
    const CSVFile csv = Open(kOceanDishes);
    const int look = csv.getInt(id, 4);
    engine::Sprite* holder = EmptyHolder();
    const char* drink = look == 2 ? "drink_h" : (look == 3 ? "drink_b" : "drink_z");
    AddLayer(holder, engine::StringFormat("GameScene3/MovGoods/Drink/%s.png", drink), 2);
    AddLayer(holder, "GameScene3/MovGoods/Drink/drink_0.png", 1);
    return holder;
}

// Layers the plate at 1, the food at 5 and the two optional toppings at 8 and 9, so the toppings
// cover the food.
engine::Sprite* PeopleNeedFood::OceanMainPz(int id)
{
    const CSVFile csv = Open(kOceanDishes);
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene3/MovGoods/PanZi/panzi_0.png", 1);
    const int food = csv.getInt(id, 1);
    if (food != 0) {
        AddLayer(holder, engine::StringFormat("GameScene3/MovGoods/YuCao/food_%d.png", food), 5, engine::Vec2(60, 68));
        // These four foods lie between two extra layers, one behind them at 2 and one in front at
        // 6.
        if (food == 5 || food == 7 || food == 9 || food == 11) {
            AddLayer(holder, "GameScene3/MovGoods/PanZi/panzi_bing.png", 2);
            AddLayer(holder, "GameScene3/MovGoods/PanZi/bing_top.png", 6);
        }
    }
    if (csv.getInt(id, 2) != 0)
        AddLayer(holder, "GameScene3/MovGoods/PanZi/panzi_yezi.png", 8);
    if (csv.getInt(id, 3) != 0)
        AddLayer(holder, "GameScene3/MovGoods/PanZi/panzi_jiang.png", 9);
    return holder;
}

engine::Sprite* PeopleNeedFood::SnowShuguo()
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene4/MovGoods/Goods_12_pile_0.png", 2, engine::Vec2(46, 50));
    return holder;
}

engine::Sprite* PeopleNeedFood::SnowYaoshui(int id)
{
    const CSVFile csv = Open(kSnowDishes);
    engine::Sprite* holder = EmptyHolder();
    // The table counts from 1 and the pictures from 0, so a 3 in column 6 shows p_2.
    AddLayer(holder, engine::StringFormat("GameScene4/MovGoods/Pingzi/p_%d.png", csv.getInt(id, 6) - 1), 2, engine::Vec2(50, 27));
    AddLayer(holder, "GameScene4/MovGoods/Pingzi/p_8.png", 1);
    return holder;
}

// Lists up to three fruits from the counts in columns 1 to 3, shuffles them and lays them out.
// Counts 2, 0, 1 give the list 5, 5, 7. The 5 is added so that 0 can mean an empty place, and it
// is taken off again for the picture name.
engine::Sprite* PeopleNeedFood::SnowFruits(int id)
{
    const CSVFile csv = Open(kSnowDishes);
    std::array<int, 3> fruits{};
    size_t filled = 0;
    for (int k = 0; k < 3; ++k)
        for (int n = CountCell(csv, id, 1 + k); n > 0 && filled < fruits.size(); --n)
            fruits[filled++] = 5 + k;
    // The first entry may change with either of the others, then the last two may change with each
    // other. The same dish can therefore look different each time its icon is built.
    if (engine::Services::rand() % 2 == 1)
        std::swap(fruits[0], fruits[size_t(1 + engine::Services::rand() % 2)]);
    if (engine::Services::rand() % 2 == 1)
        std::swap(fruits[1], fruits[2]);

    constexpr engine::Vec2 kPlaces[4][3] = {
        {},
        {{22, 52}},
        {{22, 43}, {25, 80}},
        {{17, 41}, {17, 77}, {56, 85}},
    };
    // Counted after the shuffle by value, since the empty places may have moved to the front. The
    // count picks the row of positions.
    const int m = int(std::count_if(fruits.begin(), fruits.end(), [](int f) { return f != 0; }));
    engine::Sprite* holder = EmptyHolder();
    // Counts pieces drawn, not places in the list, because j selects the position, the picture and
    // the z. The list 5, 7, 5 draws f_0_0, f_2_1 and f_0_2 at z 6, 5 and 4, so earlier pieces
    // cover later ones.
    int j = 0;
    for (int fruit : fruits) {
        if (fruit == 0)
            continue;
        engine::Sprite* piece = AddLayer(holder, engine::StringFormat("GameScene4/MovGoods/Wan/f_%d_%d.png", fruit - 5, j), 6 - j,
                                         kPlaces[m][j] + engine::Vec2(0, -10));
        piece->setScale(0.7f);
        ++j;
    }
    // Columns 4 and 5 hold the picture number itself, with 0 for none. Both layers lie above the
    // bowl at 1 and below the fruits.
    const int berry = csv.getInt(id, 4);
    if (berry != 0)
        AddLayer(holder, engine::StringFormat("GameScene4/MovGoods/Wan/w_%d.png", berry), 2, engine::Vec2(50, 40));
    const int chocolate = csv.getInt(id, 5);
    if (chocolate != 0)
        AddLayer(holder, engine::StringFormat("GameScene4/MovGoods/Wan/w_%d.png", chocolate), 3, engine::Vec2(50, 40));
    AddLayer(holder, "GameScene4/MovGoods/Wan/w_0.png", 1, engine::Vec2(50, 40));
    return holder;
}

// Places up to three pieces of three kinds in random order, so the counts are fixed but the
// arrangement varies.
engine::Sprite* PeopleNeedFood::VortexPinPan(int id)
{
    const CSVFile csv = Open(kVortexDishes);
    std::array<int, 3> left{};
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        // Caps the running total at 3, the number of places. Counts 2, 2, 1 become 2, 1, 0, with
        // the first kinds served first.
        left[size_t(k)] = std::min(CountCell(csv, id, 1 + k), 3 - total);
        total += left[size_t(k)];
    }
    constexpr engine::Vec2 kPlaces[3] = {{26, 88}, {85, 67}, {29, 52}};
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene5/MovGoods/VeggieWork.png", 2);
    for (int i = 0; i < total; ++i) {
        int kind = engine::Services::rand() % 3;
        while (left[size_t(kind)] == 0)
            kind = engine::Services::rand() % 3;   // ends: a count is left while i < total
        --left[size_t(kind)];
        AddLayer(holder, engine::StringFormat("GameScene5/MovGoods/VeggieWork_%d.png", 7 + kind), i + 3, kPlaces[i]);
    }
    return holder;
}

engine::Sprite* PeopleNeedFood::VortexFoodCom(int id)
{
    engine::Sprite* holder = EmptyHolder();
    // Pictures start at 0 for id 15, so id 17 shows group_2. CreateVortexFood passes only ids from
    // 15 up.
    AddLayer(holder, engine::StringFormat("GameScene5/MovGoods/foodgroup/group_%d.png", id - 15), 5, engine::Vec2(50, 70));
    return holder;
}

engine::Sprite* PeopleNeedFood::CityChocolate()
{
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene6/MovGoods/Goods_16.png", 5);
    return holder;
}

// Builds the plate from the bottom up: background, base, extras, cover. The cover at z 10 lies
// over the extras at 5 to 7.
engine::Sprite* PeopleNeedFood::CityMainFood(int id)
{
    constexpr const char* kCovers[9] = {
        "main_food_15_4", "main_food_15_5", "main_food_15_6", "main_food_11_4", "main_food_11_5",
        "main_food_11_6", "main_food_16_4", "main_food_16_5", "main_food_16_6",
    };
    const CSVFile csv = Open(kCityDishes);
    engine::Sprite* holder = EmptyHolder();
    AddLayer(holder, "GameScene6/MovGoods/FoodCom/panzi_bg.png", 2);
    const int base = csv.getInt(id, 1);
    // Base 5 gives main_food_5, as 4 + 4 % 3 is 5, and the cover main_food_11_5. The range check
    // protects the cover table; a base outside it leaves both layers out.
    if (base >= 1 && base <= 9) {
        AddLayer(holder, engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d.png", 4 + (base - 1) % 3), 3);
        AddLayer(holder, engine::StringFormat("GameScene6/MovGoods/FoodCom/%s.png", kCovers[base - 1]), 10);
    }
    // Columns 2, 3 and 4 switch on main_food_12, main_food_13 and main_food_14, each one z above
    // the last.
    for (int k = 0; k < 3; ++k)
        if (csv.getInt(id, 2 + k) > 0)
            AddLayer(holder, engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d.png", 12 + k), 5 + k);
    return holder;
}

// Rules of the shipped data pack (assets/Data): every table the game reads is
// there, its indices are in range, and every level can be played with the
// stations that are open by then.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "data/GoodsLevelRecord.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace {

constexpr int kLevels = 40;
constexpr int kKindCount = 13;          // customer kinds with figures and costumes tags
constexpr int kDressableKinds = 12;     // kinds the wardrobe can dress
// The boss rules below apply to this map alone, and there only to the levels in kBossLevels.
constexpr int kBossMap = 5;
constexpr int kBossLevels[] = {20, 40};
// The boss orders stand in rows 1 to 10 of a boss level, beside the ordinary customers of those
// rows.
constexpr int kBossOrderRows = 10;
constexpr int kBossWaveCustomers = 15;

// Level file columns.
enum { kColShow = 1, kColFood = 2, kColTime = 6, kColKind = 8, kColBossFood = 11, kColRageFood = 15 };

// Puts the pack folder from the build setting in front, so the tests don't depend on the folder
// they are started in.
std::string AssetPath(const std::string& name)
{
    return std::string(HB_ASSETS_DIR) + "/" + name;
}

// Takes patterns with one or two %d. The second number is ignored when the pattern has just one,
// and text beyond 255 characters is cut off.
std::string Format(const char* pattern, int a, int b = 0)
{
    char text[256];
    snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

// A file of the pack; a missing one fails the test that asked for it.
class Table
{
public:
    explicit Table(const std::string& name) : m_name(name)
    {
        // A missing file is reported here, but the test goes on with an empty table whose cells
        // read "" and 0. Callers that would report a string of further failures ask Ok() first.
        m_ok = m_csv.openFile(AssetPath(name));
        EXPECT_TRUE(m_ok) << name << " is missing";
    }
    bool Ok() const { return m_ok; }
    int Rows() const { return m_csv.getRows(); }
    int Int(int row, int col) const { return m_csv.getInt(row, col); }
    // The reference must not outlive this table.
    const std::string& Cell(int row, int col) const { return m_csv.getData(row, col); }
    const std::string& Name() const { return m_name; }
private:
    std::string m_name;
    CSVFile m_csv;
    bool m_ok = false;
};

// The path is relative to the pack folder, and Table adds the folder itself.
std::string KitchenFile(int map)
{
    return std::string(DataGame::MapDataDir(map)) + "/Kitchen_" + std::to_string(map) + ".csv";
}

std::string LevelFile(int map, int level)
{
    return std::string(DataGame::LevelDataDir(map)) + "/F_Level_" + std::to_string(level) + ".csv";
}

std::string SceneFile(int map)
{
    return Format("Data/SceneData/Scene_%d_Data.csv", map);
}

bool IsBossLevel(int map, int level)
{
    return map == kBossMap && std::count(std::begin(kBossLevels), std::end(kBossLevels), level) > 0;
}

// Station records of a map, read straight from its kitchen file.
struct Kitchen
{
    // Indexed as goods[station][upgrade level], with levels 0 to 3.
    std::vector<std::array<GoodsLevelRecord, 4>> goods;
};

// Each kitchen file is read once per run. The returned reference stays valid when other maps are
// added later, because std::map doesn't move its entries.
const Kitchen& KitchenOf(int map)
{
    static std::map<int, Kitchen> cache;
    auto found = cache.find(map);
    if (found != cache.end())
        return found->second;
    // The entry is made before the file is read, so a missing file is reported the first time and
    // leaves records that later calls return without another message.
    Kitchen& kitchen = cache[map];
    Table file(KitchenFile(map));
    const int count = DataGame::GoodsCountByMap(map);
    kitchen.goods.resize(size_t(count));
    for (int col = 1; col <= GoodsLevelRecord::kFieldCount; ++col) {
        // The field is found by the name in the header row, so this reader doesn't depend on the
        // order of the columns.
        const int field = GoodsLevelRecord::FieldIndex(file.Cell(0, col));
        // Stations follow one another in blocks of four rows below the header: station 3 at level
        // 2 is row 1 + 12 + 2 = 15.
        for (int g = 0; g < count; ++g)
            for (int j = 0; j < 4; ++j)
                kitchen.goods[size_t(g)][size_t(j)].SetField(field, file.Int(1 + 4 * g + j, col));
    }
    return kitchen;
}

// The opening level is taken from the station's level 0 row, and the other three rows don't count
// for it.
int ClearLevel(int map, int goods)
{
    return KitchenOf(map).goods[size_t(goods)][0].ClearLevel;
}

// ------------------------------------------------------------ dish knowledge
//
// A dish is made of parts; each part needs some stations open. The parts come
// from the map's recipe file (map 1 has none: the conveyor's plate table).

struct PartGoods
{
    int map;
    // Codes are numbered per map: part 4 is one thing on map 1 and another on map 2, so a lookup
    // has to match both fields.
    int part;
    // All of these stations must be open before the part can be made.
    std::vector<int> goods;
};

// Part codes below 100 are the goods index of the ingredient itself.
const std::vector<PartGoods> kPartGoods = {
    // house: a main on a plate goes by the belt; a dust fills a bottle (the dusts show in order)
    {1, 4, {0, 1, 4, 12}}, {1, 5, {0, 1, 5, 12}}, {1, 6, {0, 3, 6, 12}}, {1, 7, {7}}, {1, 8, {8}},
    {1, 9, {2, 9}}, {1, 10, {2, 9, 10}}, {1, 11, {2, 9, 10, 11}},
    // forest: a soup needs a bowl on a table and a pot; bread plates carry bread and vegetables
    {2, 3, {0, 1, 3}}, {2, 4, {0, 1, 4}}, {2, 5, {0, 1, 5}}, {2, 2, {2}}, {2, 6, {6}}, {2, 7, {7}},
    {2, 8, {8}}, {2, 9, {9}}, {2, 10, {10}}, {2, 11, {11}}, {2, 12, {12}}, {2, 13, {13}},
    {2, 14, {14}},
    // ocean: fish and octopus come from their rod (the octopus rod hangs on the fish rod's place)
    {3, 102, {8, 13}}, {3, 201, {0, 2, 7, 9}}, {3, 203, {0, 1, 3, 7, 10}}, {3, 4, {4}},
    {3, 5, {5}}, {3, 6, {6}}, {3, 11, {11}}, {3, 12, {12}}, {3, 14, {14}},
    // snowfield: a slice is a pie of cheese and its fruit, baked, cut and put in a bowl
    {4, 19, {12, 19}}, {4, 8, {8}}, {4, 16, {16}}, {4, 17, {17}}, {4, 18, {18}},
    {4, 9, {0, 1, 2, 3, 4, 13, 5, 9}}, {4, 10, {0, 1, 2, 3, 4, 13, 6, 10}},
    {4, 11, {0, 1, 2, 3, 4, 13, 7, 11}}, {4, 14, {14}}, {4, 15, {15}},
    // vortex: meat is grilled into its vessel, bread baked, seaweed grown, all into the pot
    {5, 7, {7}}, {5, 8, {8}}, {5, 9, {9}}, {5, 100, {0}}, {5, 10, {1, 2, 10}}, {5, 11, {1, 3, 11}},
    {5, 12, {4, 12}}, {5, 13, {6, 13}},
    // city: a plate of a main and a magic brewed from two materials, plus condiments
    {6, 116, {7, 16}}, {6, 100, {0}}, {6, 215, {3, 15}}, {6, 211, {1, 11}}, {6, 216, {7, 16}},
    {6, 300, {2, 4, 9, 10}}, {6, 301, {2, 5, 8, 9}}, {6, 302, {2, 6, 8, 10}}, {6, 12, {12}},
    {6, 13, {13}}, {6, 14, {14}},
};

// House plates and bottles by dish id (the belt's picture table).
const std::map<int, std::vector<int>> kHouseParts = {
    {1, {4}}, {2, {5}}, {3, {6}}, {4, {4, 7}}, {5, {4, 8}}, {6, {5, 7}}, {7, {5, 8}}, {8, {6, 7}},
    {9, {6, 8}}, {10, {4, 7, 8}}, {11, {5, 7, 8}}, {12, {6, 7, 8}}, {13, {9}}, {14, {10}},
    {15, {11}},
};

// Potion ids of map 4 and the powders (0 to 2) in the bottle.
const std::map<int, std::vector<int>> kPotionPowders = {
    {2, {0}}, {3, {1}}, {4, {2}}, {5, {0, 1}}, {6, {0, 2}}, {7, {1, 2}},
};

// Rows where each map's dishes live in its recipe file.
struct DishRange
{
    int map;
    // Both ends belong to the range, and the numbers are row numbers in the recipe file as well as
    // dish ids.
    int first;
    int last;
};
constexpr DishRange kDishRanges[] = {
    {1, 1, 15}, {2, 1, 73}, {3, 1, 36}, {4, 1, 71}, {5, 1, 26}, {6, 1, 64},
};

// A map that isn't listed, such as map 7, has no dishes at all.
bool IsDish(int map, int dish)
{
    for (const DishRange& r : kDishRanges)
        if (r.map == map)
            return dish >= r.first && dish <= r.last;
    return false;
}

// Keeps one parsed recipe file per map. A map without one gets an empty table, whose cells read as
// 0, so the caller needs no null check.
const CSVFile& RecipeFile(int map)
{
    static std::map<int, std::unique_ptr<CSVFile>> cache;
    std::unique_ptr<CSVFile>& file = cache[map];
    if (!file) {
        file = std::make_unique<CSVFile>(",");
        const MapDataInfo* info = DataGame::MapInfo(map);
        if (info && info->recipeFile) {
            EXPECT_TRUE(file->openFile(AssetPath(info->recipeFile))) << info->recipeFile;
        }
    }
    return *file;
}

// Turns a dish id into part codes by reading the recipe row with the same number, following each
// map's own column layout. An empty result means that the dish is unknown.
std::vector<int> DishParts(int map, int dish)
{
    // This check comes first because at() in the branches below throws for a missing key. The
    // house table has exactly the ids 1 to 15 that pass here.
    if (!IsDish(map, dish))
        return {};
    const CSVFile& r = RecipeFile(map);
    std::vector<int> parts;
    auto addIf = [&parts](bool present, int part) {
        if (present)
            parts.push_back(part);
    };
    switch (map) {
    case 1:
        return kHouseParts.at(dish);
    case 2:
        if (dish <= 2)
            return {dish == 1 ? 13 : 14};
        // Dishes 3 to 10 are bread plates, which start from part 2. The later ones are soups:
        // column 1 holds 1 to 3 and becomes part 3 to 5, while column 2 already holds the part
        // code.
        if (dish <= 10) {
            parts.push_back(2);
            addIf(r.getInt(dish, 6) != 0, 12);
        } else {
            parts.push_back(r.getInt(dish, 1) + 2);
            parts.push_back(r.getInt(dish, 2));
        }
        // These columns hold the part code itself, or 0 when the vegetable is left out.
        for (int c = 3; c <= 5; ++c)
            addIf(r.getInt(dish, c) != 0, r.getInt(dish, c));
        return parts;
    case 3: {
        if (dish == 1)
            return {14};
        // Dish 2 is the plain drink, and dishes 3 and 4 add part 5 or 6 to it.
        if (dish <= 4)
            return dish == 2 ? std::vector<int>{102} : std::vector<int>{102, dish == 3 ? 5 : 6};
        const int main = r.getInt(dish, 1);
        // Column 1 packs the whole combination into one number. For 8 the result is fish (201)
        // with parts 4 and 5; for 11 it is octopus (203) with parts 4 and 6.
        const bool octopus = main == 3 || main == 4 || main >= 9;
        parts.push_back(octopus ? 203 : 201);
        addIf(main == 2 || main == 4 || main == 7 || main == 8 || main == 11 || main == 12, 4);
        addIf(main >= 5 && main % 2 == 0, 5);
        addIf(main >= 5 && main % 2 == 1, 6);
        addIf(r.getInt(dish, 2) != 0, 11);
        addIf(r.getInt(dish, 3) != 0, 12);
        return parts;
    }
    case 4:
        if (dish == 1)
            return {19};
        // Dishes 2 to 7 are potions: the bottle plus one part for each powder. Dish 6 has powders
        // 0 and 2, which gives parts 8, 16 and 18.
        if (dish <= 7) {
            parts.push_back(8);
            for (int p : kPotionPowders.at(dish))
                parts.push_back(16 + p);
            return parts;
        }
        // The cells count slices, but a part is added once however many there are, since only the
        // stations matter here.
        for (int k = 0; k < 3; ++k)
            addIf(r.getInt(dish, 1 + k) > 0, 9 + k);
        addIf(r.getInt(dish, 4) == 14, 14);
        addIf(r.getInt(dish, 5) == 15, 15);
        return parts;
    case 5:
        // From dish 15 on the dishes come from the pot, which adds the meat part 100 and widens
        // the ingredients from kinds 7 to 9 to kinds 7 to 13. Kind 7 stands in column 1, so kind k
        // is read from column k - 6.
        if (dish >= 15)
            parts.push_back(100);
        for (int kind = 7; kind <= (dish >= 15 ? 13 : 9); ++kind)
            addIf(r.getInt(dish, kind - 6) > 0, kind);
        return parts;
    case 6: {
        if (dish == 1)
            return {116};
        // One number from 1 to 9 stands for a main and a magic. For 6, (6 - 1) / 3 = 1 picks part
        // 211 and (6 - 1) % 3 = 2 picks part 302.
        const int base = r.getInt(dish, 1);
        // A value outside 1 to 9 would index past the three mains, so such a row is reported as an
        // unknown dish.
        if (base < 1 || base > 9)
            return {};
        const int mains[] = {215, 211, 216};
        parts = {100, mains[(base - 1) / 3], 300 + (base - 1) % 3};
        // Columns 2 to 4 are yes or no marks for the condiments, parts 12 to 14.
        for (int c = 2; c <= 4; ++c)
            addIf(r.getInt(dish, c) != 0, 10 + c);
        return parts;
    }
    default:
        return {};
    }
}

// Stations a dish needs, or {-1} when some part is unknown.
std::vector<int> DishGoods(int map, int dish)
{
    // The set merges stations that several parts share. House dish 4 has parts 4 and 7, which
    // together need stations 0, 1, 4, 7 and 12.
    std::set<int> goods;
    const std::vector<int> parts = DishParts(map, dish);
    if (parts.empty())
        return {-1};
    for (int part : parts) {
        auto it = std::find_if(kPartGoods.begin(), kPartGoods.end(),
                               [&](const PartGoods& p) { return p.map == map && p.part == part; });
        // A single unknown part spoils the whole dish, so a gap in kPartGoods shows up as a
        // failure and not as a dish that seems too easy.
        if (it == kPartGoods.end())
            return {-1};
        goods.insert(it->goods.begin(), it->goods.end());
    }
    return {goods.begin(), goods.end()};
}

// Level at which the recipe book introduces a map-5 pot dish (1 for other dishes).
int IntroLevel(int map, int dish)
{
    if (map != 5 || dish < 15)
        return 1;
    static Table book(std::string(DataGame::LevelDataDir(5)) + "/ClearFoodLevel.csv");
    // Recipes are numbered from 0 in the book and pot dishes from 15, so dish 23 is recipe 8.
    for (int row = 1; row <= 12; ++row)
        if (book.Int(row, 0) == dish - 15)
            return book.Int(row, 1);
    // A dish that isn't in the book gets level 41, later than any level, and so counts as not
    // makeable.
    return kLevels + 1;
}

// "" when the dish can be made at that level, else why not.
std::string WhyNotMakeable(int map, int dish, int level)
{
    const std::vector<int> goods = DishGoods(map, dish);
    // Must be tested before the loop below, because -1 as a station number would index far outside
    // the records.
    if (goods == std::vector<int>{-1})
        return "no such dish";
    // A station whose opening level equals the current level is already usable. The first one that
    // opens too late is the one named in the message.
    for (int g : goods)
        if (ClearLevel(map, g) > level)
            return "goods " + std::to_string(g) + " opens at level " + std::to_string(ClearLevel(map, g));
    if (IntroLevel(map, dish) > level)
        return "recipe comes at level " + std::to_string(IntroLevel(map, dish));
    return "";
}

// Dish columns filled from the left; the dishes, in order (0 ends the order).
std::vector<int> OrderAt(const Table& t, int row, int firstCol, bool& gap)
{
    // The dishes before the first 0 are returned, and gap tells whether anything follows that 0.
    // Cells 3, 0, 5 give {3} with a gap; cells 3, 5, 0 give {3, 5} without one.
    std::vector<int> dishes;
    gap = false;
    bool ended = false;
    for (int c = firstCol; c < firstCol + 3; ++c) {
        const int d = t.Int(row, c);
        if (d == 0)
            ended = true;
        else if (ended)
            gap = true;
        else
            dishes.push_back(d);
    }
    return dishes;
}

// ------------------------------------------------------------ tutorials

// What the customers of tutorial levels must order: the dish each tutorial walks through.
struct TutorialOrder
{
    int map;
    int level;
    // The customer's row in the level file, counted from 1 because row 0 is the header.
    int customer;
    int dish;
};
constexpr TutorialOrder kTutorialOrders[] = {
    {1, 1, 1, 1}, {1, 1, 2, 13},     // a burger by the belt, then a seasoned bottle by hand
    {1, 2, 1, 1}, {1, 2, 2, 1},      // burgers sent with a ball
    {1, 3, 1, 4},                    // a burger with red chili
    {1, 5, 1, 3},                    // fries
    {1, 24, 1, 15},                  // the third dust
    {2, 1, 1, 11},                   // wooden bowl, moss powder, mushroom
    {3, 1, 1, 12},                   // cut fish with a flame
    {3, 4, 1, 3},                    // the flame makes a hot drink
    {3, 8, 1, 8},                    // cut octopus from the second rod
    {4, 1, 1, 17},                   // two apple slices
    {4, 4, 1, 5},                    // potion of powders 0 and 1
    {5, 1, 1, 15},                   // the first pot recipe: two vegetables and beef
    {5, 14, 1, 23},                  // the bread recipe of the new oven
    {6, 1, 1, 2},                    // dough with fire
    {6, 2, 1, 3},                    // dough with ice
    {6, 3, 1, 5},                    // the first condiment
    {6, 5, 1, 23},                   // roasted apple with fire
    {6, 10, 1, 1},                   // the chocolate alone
    {6, 18, 1, 4},                   // dough with thunder
};

// Stations a tutorial points at must be open on its level.
struct TutorialStations
{
    int map;
    int level;
    std::vector<int> goods;
};
const std::vector<TutorialStations> kTutorialStations = {
    {1, 1, {0, 1, 2, 4, 9, 12}}, {1, 3, {7}}, {1, 5, {3, 6}}, {1, 24, {11}},
    {2, 1, {0, 1, 3, 6, 9}},
    {3, 1, {0, 2, 4, 5, 7}}, {3, 4, {5, 8}}, {3, 8, {0, 1}},     // the rod-change button needs both rods
    {4, 1, {0, 1, 2, 3, 4, 5, 9, 13}}, {4, 4, {8, 16, 17}},
    {5, 1, {0, 1, 2, 7, 8, 10}}, {5, 8, {5}}, {5, 14, {4}},
    {6, 1, {0, 2, 3, 4, 9, 10}}, {6, 2, {5, 8}}, {6, 3, {12}}, {6, 5, {1}}, {6, 10, {7}}, {6, 18, {6, 8}},
};

// ------------------------------------------------------------ station limits

// Each station's values must fit its layout (slots that exist on screen) and rules.
struct Limit
{
    int map;
    std::vector<int> goods;
    // The field's name as GoodsLevelRecord knows it, which is also the column header in the
    // kitchen file.
    const char* field;
    // Both bounds are inclusive and hold for all four upgrade levels of each station listed.
    int low;
    int high;
};
const std::vector<Limit> kLimits = {
    {1, {0, 1}, "Num", 1, 4}, {1, {2}, "Num", 1, 3}, {1, {12}, "MakeTime", 2, 12},
    {2, {0}, "Num", 1, 6}, {2, {1}, "Num", 1, 3}, {2, {2}, "Num", 1, 2},
    {3, {2, 3}, "Num", 1, 6}, {3, {4, 8}, "Num", 1, 3}, {3, {5, 6}, "Num", 1, 5}, {3, {7}, "Num", 1, 4},
    {4, {0}, "Num", 1, 4}, {4, {1}, "Num", 1, 2}, {4, {2, 8}, "Num", 1, 5}, {4, {3}, "MakeTime", 4, 40},
    {4, {4, 5, 6, 7}, "Num", 1, 6}, {4, {9, 10, 11}, "Num", 1, 8}, {4, {12}, "Num", 1, 4},
    {5, {1}, "Num", 1, 4}, {5, {2, 3, 4}, "Num", 1, 5}, {5, {6}, "Num", 1, 4}, {5, {0}, "MakeTime", 1, 60},
    {6, {0}, "Num", 1, 4}, {6, {1, 3}, "Num", 1, 3}, {6, {4, 5, 6, 7}, "Num", 1, 5},
    {6, {2}, "MakeTime", 1, 60},
    {7, {1, 2, 3, 6, 7, 8, 9}, "Num", 1, 5},
};

} // namespace

// ------------------------------------------------------------ kitchens

TEST(ContentKitchen, EveryMapListsItsStationsAtFourLevels)
{
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        SCOPED_TRACE(map);
        Table file(KitchenFile(map));
        const int count = DataGame::GoodsCountByMap(map);
        // A header and four rows per station, so 13 stations would need 53 rows. An extra or
        // missing row would shift the stations after it.
        EXPECT_EQ(file.Rows(), 1 + 4 * count);
        for (int col = 1; col <= GoodsLevelRecord::kFieldCount; ++col)
            EXPECT_STREQ(file.Cell(0, col).c_str(), GoodsLevelRecord::FieldName(col - 1));
        for (int g = 0; g < count; ++g) {
            SCOPED_TRACE(g);
            const auto& levels = KitchenOf(map).goods[size_t(g)];
            // An opening level above 40 would keep the station shut for the whole map. The initial
            // level picks one of the four records and so must lie between 0 and 3.
            EXPECT_GE(levels[0].ClearLevel, 0);
            EXPECT_LE(levels[0].ClearLevel, kLevels);
            EXPECT_GE(levels[0].InitLevel, 0);
            EXPECT_LE(levels[0].InitLevel, 3);
            for (int j = 0; j < 4; ++j) {
                const GoodsLevelRecord& rec = levels[size_t(j)];
                for (int f = 0; f < GoodsLevelRecord::kFieldCount; ++f)
                    EXPECT_GE(rec.Field(f), 0) << GoodsLevelRecord::FieldName(f) << " level " << j;
                if (j > 0) {
                    // Equal prices are allowed from one level to the next, but a drop is not.
                    EXPECT_GE(rec.GamePrice, levels[size_t(j - 1)].GamePrice) << "an upgrade lowers the price";
                }
            }
        }
    }
}

// Goes through each limit for every station it lists, at all four levels, then checks the fries
// apart, because their limit depends on another field.
TEST(ContentKitchen, StationValuesFitTheirLayout)
{
    for (const Limit& limit : kLimits) {
        const int field = GoodsLevelRecord::FieldIndex(limit.field);
        for (int g : limit.goods) {
            for (int j = 0; j < 4; ++j) {
                const int value = KitchenOf(limit.map).goods[size_t(g)][size_t(j)].Field(field);
                EXPECT_GE(value, limit.low) << "map " << limit.map << " goods " << g << " level " << j
                                            << " " << limit.field;
                EXPECT_LE(value, limit.high) << "map " << limit.map << " goods " << g << " level " << j
                                             << " " << limit.field;
            }
        }
    }
    // The house fries: the art level picks a layout of 1, 2, 2 or 3 portions.
    const int portions[] = {1, 2, 2, 3};
    for (int j = 0; j < 4; ++j) {
        const GoodsLevelRecord& fries = KitchenOf(1).goods[3][size_t(j)];
        // This has to be an assertion that stops the test, since the value is used as an index
        // into portions two lines further down.
        ASSERT_GE(fries.Level, 0);
        ASSERT_LE(fries.Level, 3);
        EXPECT_GE(fries.Num, 1);
        EXPECT_LE(fries.Num, portions[fries.Level]) << "fries level " << j;
    }
}

// A tutorial would wait for a tap on a station that is still shut, so each station must open on or
// before the tutorial's level.
TEST(ContentKitchen, TutorialStationsAreOpenOnTheirLevel)
{
    for (const TutorialStations& t : kTutorialStations)
        for (int g : t.goods)
            EXPECT_LE(ClearLevel(t.map, g), t.level) << "map " << t.map << " level " << t.level << " goods " << g;
}

TEST(ContentKitchen, HotUpgradeHintNamesHouseStations)
{
    Table file(std::string(DataGame::MapDataDir(1)) + "/Kitchen_1_UpGoods.csv");
    // A header and 13 rows.
    EXPECT_GE(file.Rows(), 14);
    for (int row = 1; row <= 13; ++row) {
        // Each row holds three pairs in columns 1 and 2, 3 and 4, 5 and 6. The first number of a
        // pair lies between 0 and 2; the second is a house station or -1.
        for (int pass = 0; pass < 3; ++pass) {
            EXPECT_GE(file.Int(row, 1 + 2 * pass), 0) << row;
            EXPECT_LE(file.Int(row, 1 + 2 * pass), 2) << row;
            EXPECT_GE(file.Int(row, 2 + 2 * pass), -1) << row;
            EXPECT_LT(file.Int(row, 2 + 2 * pass), DataGame::GoodsCountByMap(1)) << row;
        }
    }
}

// ------------------------------------------------------------ recipes

TEST(ContentRecipes, RecipeRowsAreWellFormedAndDistinct)
{
    struct Group
    {
        int map;
        int first;
        int last;
        // How many columns, counted from column 1, are compared to tell two dishes apart.
        int cols;
    };
    // A lookup takes the first (or the last) equal row: a twin would hide a dish.
    constexpr Group kGroups[] = {
        {2, 3, 10, 6}, {2, 11, 73, 6}, {3, 5, 36, 3}, {4, 8, 71, 5}, {5, 1, 14, 3}, {5, 15, 26, 7},
        {6, 2, 64, 4},
    };
    for (const Group& group : kGroups) {
        const CSVFile& r = RecipeFile(group.map);
        std::set<std::vector<int>> seen;
        for (int dish = group.first; dish <= group.last; ++dish) {
            std::vector<int> row;
            for (int c = 1; c <= group.cols; ++c)
                row.push_back(r.getInt(dish, c));
            // The insert fails when an equal row was seen before in this group. Rows in different
            // groups may look alike, since each group has its own set.
            EXPECT_TRUE(seen.insert(row).second) << "map " << group.map << " dish " << dish << " repeats a row";
            // The row must also translate into parts with known stations, which ties the recipe
            // files to the tables above.
            EXPECT_NE(DishGoods(group.map, dish), std::vector<int>{-1}) << "map " << group.map << " dish " << dish;
        }
    }
}

// DishParts trusts the recipe cells, so this test holds each column to the values that it can
// translate.
TEST(ContentRecipes, CellsNameTheRightGoods)
{
    const CSVFile& forest = RecipeFile(2);
    for (int dish = 3; dish <= 73; ++dish) {
        SCOPED_TRACE(dish);
        // Each of these columns has one possible ingredient: column 3 holds 9, column 4 holds 10
        // and column 5 holds 11, or 0 for none.
        for (int c = 3; c <= 5; ++c)
            EXPECT_TRUE(forest.getInt(dish, c) == 0 || forest.getInt(dish, c) == 6 + c);
        int vegetables = 0;
        for (int c = 3; c <= 5; ++c)
            vegetables += forest.getInt(dish, c) != 0;
        if (dish <= 10) {
            EXPECT_EQ(forest.getInt(dish, 6), 12);
        } else {
            // The fire lights only a pot with a powder and a vegetable.
            EXPECT_GE(forest.getInt(dish, 1), 1);
            // With 2 added these values become the soup parts 3 to 5.
            EXPECT_LE(forest.getInt(dish, 1), 3);
            EXPECT_GE(forest.getInt(dish, 2), 6);
            EXPECT_LE(forest.getInt(dish, 2), 8);
            EXPECT_GE(vegetables, 1);
        }
    }
    const CSVFile& ocean = RecipeFile(3);
    for (int dish = 2; dish <= 4; ++dish)
        EXPECT_EQ(ocean.getInt(dish, 4), dish - 1) << "drink picture of dish " << dish;
    for (int dish = 5; dish <= 36; ++dish) {
        SCOPED_TRACE(dish);
        EXPECT_GE(ocean.getInt(dish, 1), 1);
        // DishParts has a meaning for each number from 1 to 12, and a higher one would be taken
        // for octopus without notice.
        EXPECT_LE(ocean.getInt(dish, 1), 12);
        EXPECT_TRUE(ocean.getInt(dish, 2) == 0 || ocean.getInt(dish, 2) == 11);
        EXPECT_TRUE(ocean.getInt(dish, 3) == 0 || ocean.getInt(dish, 3) == 12);
    }
    const CSVFile& snow = RecipeFile(4);
    for (int dish = 2; dish <= 7; ++dish) {
        EXPECT_GE(snow.getInt(dish, 6), 1) << "potion picture of dish " << dish;
        EXPECT_LE(snow.getInt(dish, 6), 6) << "potion picture of dish " << dish;
    }
    for (int dish = 8; dish <= 71; ++dish) {
        SCOPED_TRACE(dish);
        // The three columns count slices by fruit, and together they must fill one to three
        // places.
        const int slices = snow.getInt(dish, 1) + snow.getInt(dish, 2) + snow.getInt(dish, 3);
        EXPECT_GE(slices, 1);
        EXPECT_LE(slices, 3);
        EXPECT_TRUE(snow.getInt(dish, 4) == 0 || snow.getInt(dish, 4) == 14);
        EXPECT_TRUE(snow.getInt(dish, 5) == 0 || snow.getInt(dish, 5) == 15);
    }
    const CSVFile& vortex = RecipeFile(5);
    for (int dish = 1; dish <= 26; ++dish) {
        SCOPED_TRACE(dish);
        int total = 0;
        for (int c = 1; c <= 7; ++c) {
            EXPECT_GE(vortex.getInt(dish, c), 0);
            total += vortex.getInt(dish, c);
        }
        EXPECT_GE(total, 1);
        EXPECT_LE(total, dish <= 14 ? 3 : 6);     // three board places, six pot places
        if (dish <= 14) {
            // The total covers all seven columns, so equality with the first three means that a
            // board dish uses no pot ingredient.
            EXPECT_EQ(total, vortex.getInt(dish, 1) + vortex.getInt(dish, 2) + vortex.getInt(dish, 3));
        }
    }
    const CSVFile& city = RecipeFile(6);
    for (int dish = 2; dish <= 64; ++dish) {
        SCOPED_TRACE(dish);
        EXPECT_GE(city.getInt(dish, 1), 1);
        // Three mains times three magics make nine combinations.
        EXPECT_LE(city.getInt(dish, 1), 9);
        // The text is compared here, because getInt would read an empty or garbled cell as 0 and
        // let it pass.
        for (int c = 2; c <= 4; ++c)
            EXPECT_TRUE(city.getData(dish, c) == "0" || city.getData(dish, c) == "1");
    }
}

// IntroLevel relies on this book, so it must list each recipe once, at a level where the stations
// for it are open.
TEST(ContentRecipes, RecipeBookIntroducesEachPotDishOnceItCanBeCooked)
{
    Table book(std::string(DataGame::LevelDataDir(5)) + "/ClearFoodLevel.csv");
    std::set<int> recipes;
    std::set<int> levels;
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        const int recipe = book.Int(row, 0);
        const int level = book.Int(row, 1);
        EXPECT_GE(recipe, 0);
        // Twelve rows with values from 0 to 11 and no repeats mean that every recipe appears
        // exactly once.
        EXPECT_LE(recipe, 11);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, kLevels);
        EXPECT_TRUE(recipes.insert(recipe).second) << "recipe " << recipe << " twice";
        EXPECT_TRUE(levels.insert(level).second) << "two recipes on level " << level;
        for (int g : DishGoods(5, 15 + recipe))
            EXPECT_LE(ClearLevel(5, g), level) << "recipe " << recipe << " needs goods " << g;
    }
}

TEST(ContentRecipes, EveryOrderedDishIsWorthMoney)
{
    // Prices at level 0 with every station open, through the game's own price readers.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The file settings are shared by the whole process, so they are saved here and put back at
    // the end of the test.
    const std::string oldRoot = files->getResourceRoot();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setResourceRoot(HB_ASSETS_DIR);
    files->setSearchPaths({});
    // A store in memory keeps the unlock marks written below out of any settings file on disk.
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    engine::SettingsStore* store = engine::SettingsStore::getInstance();

    for (int map = 1; map <= 6; ++map) {
        SCOPED_TRACE(map);
        // The locks are set before ReadGoodsLevelData runs, so that the data is read with every
        // station of the map open.
        for (int g = 0; g < DataGame::GoodsCountByMap(map); ++g)
            store->setBool(Format("Game_Big%d_Goods%d_Save_Lock", map, g), true);
        DataReadGame data;
        data.ReadGoodsLevelData(map);
        std::set<int> ordered;
        for (int level = 1; level <= kLevels; ++level) {
            Table file(LevelFile(map, level));
            for (int row = 1; row < file.Rows(); ++row) {
                for (int c = 0; c < 3; ++c) {
                    ordered.insert(file.Int(row, kColFood + c));
                    // The boss columns are collected only on boss levels, since elsewhere they
                    // carry no orders.
                    if (IsBossLevel(map, level)) {
                        ordered.insert(file.Int(row, kColBossFood + c));
                        ordered.insert(file.Int(row, kColRageFood + c));
                    }
                }
            }
        }
        // A 0 marks an unused dish column and isn't a dish.
        ordered.erase(0);
        for (int dish : ordered) {
            int price = 0;
            switch (map) {
            case 1: price = data.HouseBreakMoney(dish); break;
            case 2: price = data.ForestBreakMoney(dish); break;
            case 3: price = data.OceanBreakMoney(dish); break;
            case 4: price = data.SnowfieldBreakMoney(dish); break;
            case 5: price = data.VortexBreakMoney(dish); break;
            default: price = data.CityBreakMoney(dish); break;
            }
            EXPECT_GT(price, 0) << "dish " << dish;
        }
    }

    // A fresh store drops the unlock marks, so later tests don't find every station open.
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    files->setResourceRoot(oldRoot);
    files->setSearchPaths(oldPaths);
}

// ------------------------------------------------------------ levels

TEST(ContentLevels, CustomersArriveInOrderAndOrderWhatCanBeMade)
{
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        Table scene(SceneFile(map));
        for (int level = 1; level <= kLevels; ++level) {
            SCOPED_TRACE(LevelFile(map, level));
            Table file(LevelFile(map, level));
            // The constructor has already reported the missing file, and checks on an empty table
            // would only add noise.
            if (!file.Ok())
                continue;
            const int customers = file.Rows() - 1;
            EXPECT_GE(customers, 1);
            // The row count must stay below kCustomerMax.
            EXPECT_LE(customers, DataReadGame::kCustomerMax - 1);
            int lastTime = 0;
            for (int row = 1; row <= customers; ++row) {
                // A row without its presence mark would end the orders early.
                EXPECT_EQ(file.Int(row, kColShow), 1) << "row " << row;
                const int time = file.Int(row, kColTime);
                // Several customers may arrive at the same moment, but the times must not go
                // backwards.
                EXPECT_GE(time, lastTime) << "row " << row << " arrives before the one above";
                lastTime = time;
                const int kind = file.Int(row, kColKind);
                EXPECT_GE(kind, 0) << "row " << row;
                EXPECT_LT(kind, kKindCount) << "row " << row;
                bool gap = false;
                const std::vector<int> order = OrderAt(file, row, kColFood, gap);
                EXPECT_FALSE(gap) << "row " << row << " leaves a hole before a dish";
                // Map 7 has customers but no dishes, so the order must be empty and the makeable
                // check is skipped. Arrival times and kinds are still checked on this map.
                if (map == 7) {
                    EXPECT_TRUE(order.empty()) << "nothing is served on map 7";
                    continue;
                }
                EXPECT_FALSE(order.empty()) << "row " << row << " orders nothing";
                for (int dish : order)
                    EXPECT_EQ(WhyNotMakeable(map, dish, level), "") << "row " << row << " dish " << dish;
            }
            // Arrivals count from the start of the schedule; one after the clock never comes.
            EXPECT_LT(lastTime, scene.Int(level, 1)) << "the last customer comes after the clock ends";
        }
    }
}

// Boss levels are checked on top of the ordinary customer rules, for both the normal orders and
// those used in the rage.
TEST(ContentLevels, BossLevelsCarryTheBossOrders)
{
    for (int level : kBossLevels) {
        SCOPED_TRACE(level);
        Table file(LevelFile(kBossMap, level));
        EXPECT_GE(file.Rows() - 1, kBossWaveCustomers);
        for (int row = 1; row <= kBossOrderRows; ++row) {
            bool gap = false;
            const std::vector<int> order = OrderAt(file, row, kColBossFood, gap);
            EXPECT_FALSE(gap) << "row " << row;
            EXPECT_FALSE(order.empty()) << "row " << row;
            for (size_t slot = 0; slot < 3; ++slot) {
                // The rage dish for a slot stands four columns to the right of the normal one: 11
                // to 13 against 15 to 17.
                const int rage = file.Int(row, kColRageFood + int(slot));
                // Rage swaps the dish of every unserved slot, so each ordered slot needs one.
                EXPECT_EQ(rage != 0, slot < order.size()) << "row " << row << " slot " << slot;
                // Past the end of the order there is no dish to look up, and the check above has
                // already required an empty rage cell there.
                if (slot < order.size()) {
                    EXPECT_EQ(WhyNotMakeable(kBossMap, order[slot], level), "") << "row " << row;
                    EXPECT_EQ(WhyNotMakeable(kBossMap, rage, level), "") << "row " << row;
                }
            }
        }
    }
}

TEST(ContentLevels, TutorialCustomersOrderWhatTheTutorialTeaches)
{
    for (const TutorialOrder& t : kTutorialOrders) {
        Table file(LevelFile(t.map, t.level));
        EXPECT_EQ(file.Int(t.customer, kColFood), t.dish)
            << "map " << t.map << " level " << t.level << " customer " << t.customer;
        // An empty second column means that the customer wants just this one dish, so nothing
        // distracts from the lesson.
        EXPECT_EQ(file.Int(t.customer, kColFood + 1), 0)
            << "map " << t.map << " level " << t.level << " customer " << t.customer;
    }
}

// Checks the scene table that also supplies the clock for the arrival test.
TEST(ContentLevels, MoneyMarksAreOrderedAndTimesPositive)
{
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        SCOPED_TRACE(map);
        Table scene(SceneFile(map));
        EXPECT_GE(scene.Rows(), kLevels + 1);
        for (int level = 1; level <= kLevels; ++level) {
            SCOPED_TRACE(level);
            EXPECT_GT(scene.Int(level, 1), 0);
            EXPECT_GT(scene.Int(level, 2), 0);
            // The three marks in columns 2 to 4 must rise strictly, because two equal marks would
            // be reached at the same moment.
            EXPECT_LT(scene.Int(level, 2), scene.Int(level, 3));
            EXPECT_LT(scene.Int(level, 3), scene.Int(level, 4));
        }
    }
}

// ------------------------------------------------------------ decorations

TEST(ContentDecorations, BonusesComeOnlyWithPurchasesAndEveryBonusExists)
{
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        // Each map has separate day and night files, and both must pass on their own.
        for (bool night : {false, true}) {
            const std::string name = DataGame::DecorateFile(map, night);
            SCOPED_TRACE(name);
            Table file(name);
            const int count = DataGame::DecorateCountByMap(map);
            EXPECT_GE(file.Rows(), 1 + 4 * count);
            std::array<int, 4> total{};
            for (int d = 0; d < count; ++d) {
                for (int j = 0; j < 4; ++j) {
                    // Four rows per decoration below the header: decoration 2 at level 1 is row 1
                    // + 8 + 1 = 10.
                    const int row = 1 + 4 * d + j;
                    for (int c = 2; c <= 8; ++c)
                        EXPECT_GE(file.Int(row, c), 0) << "row " << row;
                    // Columns 5 to 8 hold the four bonuses, summed over all decorations and levels
                    // of the file.
                    for (int b = 0; b < 4; ++b) {
                        total[size_t(b)] += file.Int(row, 5 + b);
                        // Every slot counts its level-0 row, bought or not.
                        if (j == 0) {
                            EXPECT_EQ(file.Int(row, 5 + b), 0) << "row " << row;
                        }
                    }
                }
            }
            // The panel divides by these totals.
            for (int b = 0; b < 4; ++b)
                EXPECT_GT(total[size_t(b)], 0) << "bonus " << b;
        }
    }
}

// ------------------------------------------------------------ home tables

TEST(ContentHome, HeroLevelsAllNeedExperience)
{
    Table hero("Data/SceneData/Hero_Level.csv");
    // A header and one row for each level from 1 to 100.
    EXPECT_GE(hero.Rows(), 101);
    for (int level = 1; level <= 100; ++level) {
        // The experience needed must be above 0, while the other two columns may be 0.
        EXPECT_GT(hero.Int(level, 1), 0) << level;
        EXPECT_GE(hero.Int(level, 2), 0) << level;
        EXPECT_GE(hero.Int(level, 3), 0) << level;
    }
}

TEST(ContentHome, ClothingTablesFitTheWardrobe)
{
    for (const char* name : {"Data/SceneData/Clothing_Info_0_Money.csv", "Data/SceneData/Clothing_Info_1_Mood.csv"}) {
        SCOPED_TRACE(name);
        Table file(name);
        // A header and 20 kinds. In these two files the kind is the row and the costume the
        // column.
        EXPECT_GE(file.Rows(), 21);
        for (int kind = 0; kind < 20; ++kind)
            for (int costume = 1; costume <= 15; ++costume)
                EXPECT_GE(file.Int(kind + 1, costume), 0) << kind << " " << costume;
    }
    Table price("Data/SceneData/Clothing_ID_Price.csv");
    // The price table is turned round: the costume is the row and the kind the column, shifted by
    // one for the row names.
    for (int kind = 0; kind < kDressableKinds; ++kind) {
        for (int costume = 1; costume <= 6; ++costume) {
            // Costumes 1 to 3 are owned from the start; the others are bought.
            if (costume <= 3) {
                EXPECT_EQ(price.Int(costume, kind + 1), 0) << kind << " " << costume;
            } else {
                EXPECT_GT(price.Int(costume, kind + 1), 0) << kind << " " << costume;
            }
        }
    }

    // Every kind that a map's customers bring is offered once that map (or an earlier one) is open.
    Table unlock("Data/SceneData/Clothing_Scene_Unlock.csv");
    // Grows from map to map and isn't cleared in between, so a kind offered on map 1 also counts
    // for later maps. Each map's offers are added before its levels are checked.
    std::set<int> offered;
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        for (int kind = 0; kind < 20; ++kind) {
            if (unlock.Int(map, kind + 1) == 0)
                continue;
            // Offering a kind that the wardrobe can't dress would lead to costumes with no price
            // in the table above.
            EXPECT_LT(kind, kDressableKinds) << "map " << map << " offers kind " << kind;
            offered.insert(kind);
        }
        for (int level = 1; level <= kLevels; ++level) {
            Table file(LevelFile(map, level));
            for (int row = 1; row < file.Rows(); ++row) {
                const int kind = file.Int(row, kColKind);
                // Kind 12 may appear as a customer but can't be dressed, so it needs no offer.
                if (kind < kDressableKinds) {
                    EXPECT_TRUE(offered.count(kind)) << "map " << map << " level " << level << " kind " << kind;
                }
            }
        }
    }
}

// Goes through the remaining tables for cells that must not be 0, since a missing row or an empty
// cell also reads as 0 and fails the same checks.
TEST(ContentHome, TasksEarningsShopAndUnlockTablesAreFilled)
{
    // Daily tasks: every kind that can be drawn needs a target.
    Table tasks("Data/SceneData/Task_Info.csv");
    for (int row = 1; row <= 20; ++row)
        EXPECT_GT(tasks.Int(row, 1), 0) << "level task " << row;
    for (int row = 1; row <= 13; ++row)
        EXPECT_GT(tasks.Int(row, 3), 0) << "customer task " << row;
    constexpr int kMapTaskKinds[] = {5, 4, 5, 6, 6, 3};
    // Each map has two columns in the task table, starting at column 5, so map 3 uses column 9.
    // The number of tasks differs from map to map.
    for (int map = 1; map <= 6; ++map)
        for (int row = 1; row <= kMapTaskKinds[map - 1]; ++row)
            EXPECT_GT(tasks.Int(row, 5 + 2 * (map - 1)), 0) << "map " << map << " task " << row;

    Table rewards("Data/SceneData/Task_Scene_Info.csv");
    for (int map = 1; map <= 6; ++map) {
        // Each map has a block of four rows, so map 3 starts at row 9.
        const int first = 4 * (map - 1) + 1;
        EXPECT_GT(rewards.Int(first, 3), 0) << map;
        // The sum lets either column be 0, as long as something is given.
        EXPECT_GT(rewards.Int(first + 1, 3) + rewards.Int(first + 1, 2), 0) << map;
        EXPECT_GT(rewards.Int(first + 2, 1), 0) << map;
        EXPECT_GT(rewards.Int(first + 2, 4), 0) << map;
    }

    Table earnings("Data/SceneData/Scene_Earnings.csv");
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        EXPECT_GT(earnings.Int(map, 1), 0) << map;
        for (int c = 3; c <= 10; ++c)
            EXPECT_GT(earnings.Int(map, c), 0) << map << " column " << c;
    }

    Table unlock("Data/SceneData/UnLock_Scene_Level.csv");
    // Starts at map 2, and any one of the three columns is enough to set a condition.
    for (int map = 2; map <= DataGame::kMapCount; ++map)
        EXPECT_GT(unlock.Int(map, 1) + unlock.Int(map, 2) + unlock.Int(map, 3), 0) << "map " << map << " is free";

    Table shop("Data/SceneData/Shop_Info.csv");
    for (int row : {1, 2, 3, 6, 7, 8}) {
        EXPECT_GT(shop.Int(row, 1), 0) << row;
        EXPECT_GT(shop.Int(row, 2), 0) << row;
    }
    Table packs("Data/SceneData/Shop_Info_PayBag.csv");
    for (int row = 1; row <= 3; ++row)
        for (int c = 1; c <= 5; ++c)
            EXPECT_GT(packs.Int(row, c), 0) << row << " " << c;
    Table offers("Data/SceneData/Shop_Info_PayBag_Kind.csv");
    // The offers come in three groups of three rows, 1 to 3, 5 to 7 and 9 to 11. The rows between
    // the groups aren't checked.
    for (int first : {1, 5, 9})
        for (int row = first; row < first + 3; ++row)
            for (int c = 0; c <= 2; ++c)
                EXPECT_GT(offers.Int(row, c), 0) << row << " " << c;

    Table resolution("Data/Resolution.csv");
    int usable = 0;
    for (int row = 1; row < resolution.Rows(); ++row) {
        // Only rows marked 1 or 2 can be chosen, so the sizes in other rows don't matter.
        const int use = resolution.Int(row, 3);
        if (use != 1 && use != 2)
            continue;
        // The scale is a fraction and has to be read as a float: getInt would cut 0.8 down to 0.
        const float scale = std::strtof(resolution.Cell(row, 2).c_str(), nullptr);
        EXPECT_GT(resolution.Int(row, 0), 0);
        EXPECT_GT(resolution.Int(row, 1), 0);
        EXPECT_GT(scale, 0.0f);
        // Reading the resolution fails for a scale above 1, so such a row must not be marked as
        // usable.
        EXPECT_LE(scale, 1.0f);
        ++usable;
    }
    // With no usable row at all the game would be left without a width, height or scale from this
    // table.
    EXPECT_GE(usable, 1);
}

/*
 * Loads the game's CSV tables into the object's public arrays and prices dishes from them. Station
 * data flows in steps: ReadKitchenData fills GoodsLevelTable for a map, ReadGoodsLevelData picks
 * the saved level of each open station into CurGoodsTable, and the dish price methods sum
 * GamePrice from there. The station arrays serve one map at a time, so a price is right only while
 * they hold the dish's own map. Which stations are open, and at what level, lives in the settings
 * store, not in this object. Cells that can't be read count as 0.
 */
#include "data/DataReadGame.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/CSVFile.h"
#include "engine/Log.h"
#include "engine/StringUtils.h"
#include "engine/SettingsStore.h"

namespace {

// Saved state is found by this text, so changing the format would lose the stations a player has
// opened.
std::string LockKey(int map, int goods)
{
    return engine::StringFormat("Game_Big%d_Goods%d_Save_Lock", map, goods);
}

std::string LevelKey(int map, int goods)
{
    return engine::StringFormat("Game_Big%d_Goods%d_Save_Level", map, goods);
}

std::string LevelFile(const MapDataInfo& info, int level)
{
    return engine::StringFormat("%s/F_Level_%d.csv", info.LevelDataDir, level);
}

// Takes long long so that callers can add or multiply first and clamp afterwards.
int Saturate(long long v)
{
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Table sums stay in range even when a damaged file holds huge cells.
int AddSaturating(int a, int b)
{
    return Saturate((long long)a + b);
}

// Sums station prices of one map's dish. A recipe that names a goods the map
// does not have adds nothing: entries past the map's count may still hold
// another map's prices.
class PriceSum
{
public:
    // An invalid map has a goods count of 0, so Add then refuses whatever goods it is given.
    PriceSum(const DataReadGame& data, int map)
        : m_data(data), m_map(map), m_goodsCount(DataGame::GoodsCountByMap(map))
    {
    }

    void Add(long long goods, long long times = 1)
    {
        if (times <= 0)
            return;
        if (goods < 0 || goods >= m_goodsCount) {
            engine::Log("map %d dish names goods %lld outside 0..%d", m_map, goods, m_goodsCount - 1);
            return;
        }
        // The check above keeps this index inside CurGoodsTable, since the map counts, at most 20,
        // are below kGoodsMax.
        const long long price = m_data.CurGoodsTable[size_t(goods)].GamePrice;
        m_total = Saturate(m_total + price * times);
    }

    // A recipe cell of 0 (or empty) names nothing.
    void AddNamed(int cell)
    {
        if (cell != 0)
            Add(cell);
    }

    void AddConstant(int value) { m_total = AddSaturating(m_total, value); }
    int Total() const { return m_total; }

private:
    const DataReadGame& m_data;
    int m_map;
    int m_goodsCount;
    int m_total = 0;
};

// The recipe row of a dish, read anew for each price.
CSVFile OpenRecipes(int map)
{
    CSVFile csv;
    const MapDataInfo* info = DataGame::MapInfo(map);
    if (info && info->recipeFile)
        csv.openFile(info->recipeFile);
    // With no recipe file, or one that can't be read, the table is empty and its cells read as 0.
    return csv;
}

enum { kForestMap = 2, kOceanMap = 3, kSnowfieldMap = 4, kVortexMap = 5, kCityMap = 6 };

} // namespace

DataReadGame::DataReadGame()
{
    // Index order makes GoodsOrder a valid list even before a map is read.
    for (int i = 0; i < kGoodsMax; ++i)
        GoodsOrder[size_t(i)] = i;
    GoodsUnlockList.fill(-1);
}

void DataReadGame::ReadKitchenData(int map)
{
    // Cleared before the map check, so a bad map number leaves empty records and not those of the
    // map read before.
    for (auto& levels : GoodsLevelTable)
        levels.fill(GoodsLevelRecord{});
    // The sort leaves ties in their present order, so it must start from index order, or the
    // previous map's order would show through.
    for (int i = 0; i < kGoodsMax; ++i)
        GoodsOrder[size_t(i)] = i;

    const MapDataInfo* info = MapInfo(map);
    if (!info) {
        engine::Log("no kitchen data for map %d", map);
        return;
    }
    CSVFile csv;
    csv.openFile(engine::StringFormat("%s/Kitchen_%d.csv", info->MapDataDir, map));
    const int goodsCount = info->GoodsCountByMap;

    const int initLevel = GoodsLevelRecord::FieldIndex("InitLevel");
    const int clearLevel = GoodsLevelRecord::FieldIndex("ClearLevel");
    // Columns are matched by header text, so their order in the file is free. Column 0 is skipped
    // and unknown headers are passed over.
    for (int c = 1; c <= GoodsLevelRecord::kFieldCount; ++c) {
        // The last header of a CR LF file carries the carriage return.
        std::string header = csv.getData(0, c);
        const size_t cr = header.find('\r');
        if (cr != std::string::npos)
            header.erase(cr, 1);
        const int field = GoodsLevelRecord::FieldIndex(header);
        if (field < 0)
            continue;
        // InitLevel and ClearLevel are read for level 0 only, which is where SavedGoodsLevel,
        // SortKitchenGoods and ClearGoodsLock look them up.
        const int levels = (field == initLevel || field == clearLevel) ? 1 : kGoodsLevels;
        // Each goods takes four rows below the header: goods 2 at level 3 is row 1 + 4 * 2 + 3 =
        // 12.
        for (int g = 0; g < goodsCount; ++g)
            for (int level = 0; level < levels; ++level)
                GoodsLevelTable[size_t(g)][size_t(level)].SetField(field, csv.getInt(1 + 4 * g + level, c));
    }
    SortKitchenGoods(map);
}

// Bubble sort of the map's first goodsCount entries; the rest stay as they are. ClearLevels 5, 1,
// 5 give the order 1, 0, 2.
void DataReadGame::SortKitchenGoods(int map)
{
    const int goodsCount = GoodsCountByMap(map);
    auto key = [this](int j) { return GoodsLevelTable[size_t(GoodsOrder[size_t(j)])][0].ClearLevel; };
    // Only strictly greater keys swap, so goods opening together keep index order.
    for (int i = 0; i < goodsCount; ++i)
        for (int j = 0; j + 1 < goodsCount - i; ++j)
            if (key(j) > key(j + 1))
                std::swap(GoodsOrder[size_t(j)], GoodsOrder[size_t(j + 1)]);
}

void DataReadGame::ReadGoodsLevelData(int map)
{
    // Must come first: it loads the records copied below and the InitLevel that SavedGoodsLevel
    // falls back on.
    ReadKitchenData(map);
    const int goodsCount = GoodsCountByMap(map);
    for (int g = 0; g < goodsCount; ++g) {
        GoodsLevelRecord& current = CurGoodsTable[size_t(g)];
        if (!IsGoodsOpen(map, g)) {
            current = GoodsLevelRecord{};
            continue;
        }
        current = GoodsLevelTable[size_t(g)][size_t(SavedGoodsLevel(map, g))];
    }
}

bool DataReadGame::IsGoodsOpen(int map, int goods)
{
    return engine::SettingsStore::getInstance()->getBool(LockKey(map, goods), false);
}

int DataReadGame::SavedGoodsLevel(int map, int goods) const
{
    if (goods < 0 || goods >= kGoodsMax)
        return 0;
    const int level = engine::SettingsStore::getInstance()->getInt(
        LevelKey(map, goods), GoodsLevelTable[size_t(goods)][0].InitLevel);
    if (level >= 0 && level < kGoodsLevels)
        return level;
    // The clamped level is returned but not stored: 7 gives 3 and -1 gives 0. An InitLevel out of
    // range in the file is caught here too.
    const int fixed = std::clamp(level, 0, kGoodsLevels - 1);
    engine::Log("map %d goods %d has level %d, using %d", map, goods, level, fixed);
    return fixed;
}

// Finds the stations still locked whose ClearLevel is at most level. With listOnly it records them
// in GoodsUnlockList and returns how many; otherwise it opens them, leaves the list all -1 and
// returns 0. A caller that wants to show the new stations has to list before opening, because open
// ones are skipped.
int DataReadGame::ClearGoodsLock(int map, int level, bool listOnly)
{
    ReadKitchenData(map);
    GoodsUnlockList.fill(-1);
    const int goodsCount = GoodsCountByMap(map);
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // Lives to the end of the method, so it spans the setBool calls in the loop.
    engine::SettingsStore::Batch batch(*store);
    int listed = 0;
    for (int g = 0; g < goodsCount; ++g) {
        if (store->getBool(LockKey(map, g), false) || GoodsLevelTable[size_t(g)][0].ClearLevel > level)
            continue;
        if (!listOnly) {
            store->setBool(LockKey(map, g), true);
        } else if (listed < kUnlockListMax) {
            GoodsUnlockList[size_t(listed++)] = g;
        }
    }
    return listed;
}

void DataReadGame::ReadGameLevelData(int map, int level)
{
    const MapDataInfo* info = MapInfo(map);
    if (!info) {
        engine::Log("no level data for map %d", map);
        return;
    }
    CSVFile csv;
    csv.openFile(LevelFile(*info, level));

    // Column 1 marks a customer. The orders stop at the first unmarked row;
    // arrivals and kinds skip it and go on.
    for (int n = 1; n < kCustomerMax; ++n) {
        if (csv.getInt(n, 1) == 0)
            break;
        LevelOrderTable[size_t(n)] = {csv.getInt(n, 2), csv.getInt(n, 3), csv.getInt(n, 4)};
    }
    // Arrivals sit one entry lower than orders and kinds, which also lets row 100 fit: customer 5
    // has its arrival in entry 4 and its kind in entry 5.
    for (int n = 1; n <= kCustomerMax; ++n)
        if (csv.getInt(n, 1) != 0)
            LevelArrivalTable[size_t(n - 1)].first = csv.getInt(n, 6);
    for (int n = 1; n < kCustomerMax; ++n)
        if (csv.getInt(n, 1) != 0)
            LevelArrivalTable[size_t(n)].second = csv.getInt(n, 8);
}

void DataReadGame::ReadDecotateData(int map, bool night)
{
    DecorateBonusTotal.fill(0);
    for (auto& levels : DecorateBonusTable)
        for (auto& bonus : levels)
            bonus.fill(0);
    for (auto& levels : DecorateUpCostTable)
        levels.fill({0, 0});
    for (auto& levels : DecorateUpExpTable)
        levels.fill(0);

    const MapDataInfo* info = MapInfo(map);
    if (!info) {
        engine::Log("no decoration data for map %d", map);
        return;
    }
    CSVFile csv;
    csv.openFile(DecorateFile(map, night));
    // kDecorateMax is the size of the arrays, so a larger count in the map table can't write past
    // them.
    const int count = std::min(info->DecorateCountByMap, int(kDecorateMax));
    for (int d = 0; d < count; ++d) {
        for (int j = 0; j < kGoodsLevels; ++j) {
            // Four rows per decoration below the header: d = 2, j = 1 is row 10.
            const int row = 1 + 4 * d + j;
            for (int k = 0; k < 4; ++k) {
                const int bonus = csv.getInt(row, 5 + k);
                DecorateBonusTable[size_t(d)][size_t(j)][size_t(k)] = bonus;
                // The total covers every level of the decorations read; what the player has bought
                // plays no part.
                DecorateBonusTotal[size_t(k)] = AddSaturating(DecorateBonusTotal[size_t(k)], bonus);
            }
            DecorateUpCostTable[size_t(d)][size_t(j)] = {csv.getInt(row, 2), csv.getInt(row, 3)};
            DecorateUpExpTable[size_t(d)][size_t(j)] = csv.getInt(row, 4);
        }
    }
}

void DataReadGame::ReadSelectLevelInfo(int map, int level)
{
    LevelInfoRecord.fill(0);
    const MapDataInfo* info = MapInfo(map);
    if (!info) {
        engine::Log("no level info for map %d", map);
        return;
    }
    CSVFile scene;
    scene.openFile(engine::StringFormat("Data/SceneData/Scene_%d_Data.csv", map));
    // The row number is the level itself, below the header in row 0. Time is column 1 in the file
    // but comes fourth in the record.
    LevelInfoRecord[kInfoMoneyTarget] = scene.getInt(level, 2);
    LevelInfoRecord[kInfoTwoStarMoney] = scene.getInt(level, 3);
    LevelInfoRecord[kInfoThreeStarMoney] = scene.getInt(level, 4);
    LevelInfoRecord[kInfoLevelTime] = scene.getInt(level, 1);

    // Every marked row counts, gaps included.
    CSVFile levelFile;
    levelFile.openFile(LevelFile(*info, level));
    int customers = 0;
    // With rows 1, 2 and 4 marked this gives 3, while the order loop in ReadGameLevelData ends
    // after row 2.
    for (int n = 1; n <= kCustomerMax; ++n)
        if (levelFile.getInt(n, 1) != 0)
            ++customers;
    LevelInfoRecord[kInfoCustomerCount] = customers;
}

void DataReadGame::ReadHeroLevelExp(int heroLevel)
{
    CSVFile csv;
    csv.openFile("Data/SceneData/Hero_Level.csv");
    // Levels above 100 share row 100, so level 130 reads the same values as level 100.
    const int row = std::min(heroLevel, 100);
    for (int i = 0; i < 3; ++i)
        HeroLevelRow[size_t(i)] = csv.getInt(row, 1 + i);
}

void DataReadGame::ReadShopInfo()
{
    ShopInfoRows.fill({0, 0});
    CSVFile csv;
    csv.openFile("Data/SceneData/Shop_Info.csv");
    // Rows 4 and 5 are passed over, so entry 3 holds row 6.
    constexpr int kRows[6] = {1, 2, 3, 6, 7, 8};
    for (int i = 0; i < 6; ++i)
        ShopInfoRows[size_t(i)] = {csv.getInt(kRows[i], 1), csv.getInt(kRows[i], 2)};
}

int DataReadGame::CountFoodMoneyList(std::initializer_list<int> goods) const
{
    int total = 0;
    for (int g : goods) {
        if (g == -1)
            break;
        // Bounded by the array, not by a map's goods count as in PriceSum. A bad index is logged
        // and skipped, and the sum goes on.
        if (g < 0 || g >= kGoodsMax) {
            engine::Log("no goods %d to price", g);
            continue;
        }
        total = AddSaturating(total, CurGoodsTable[size_t(g)].GamePrice);
    }
    return total;
}

const GoodsLevelRecord& DataReadGame::CurGoods(int goods) const
{
    // Static, so the returned reference stays valid after the call.
    static const GoodsLevelRecord kNone{};
    if (goods < 0 || goods >= kGoodsMax)
        return kNone;
    return CurGoodsTable[size_t(goods)];
}

int DataReadGame::HouseBreakMoney(int dish) const
{
    constexpr int kDishGoods[15][3] = {
        {4, -1, -1}, {5, -1, -1}, {6, -1, -1}, {4, 7, -1}, {4, 8, -1},
        {5, 7, -1},  {5, 8, -1},  {6, 7, -1},  {6, 8, -1}, {4, 7, 8},
        {5, 7, 8},   {6, 7, 8},   {9, -1, -1}, {10, -1, -1}, {11, -1, -1},
    };
    if (dish < 1 || dish > int(std::size(kDishGoods)))
        return 0;
    // Dishes count from 1: dish 10 is row 9, goods 4, 7 and 8. The -1 fillers end the sum early
    // for shorter dishes.
    const int* g = kDishGoods[dish - 1];
    return CountFoodMoneyValue(g[0], g[1], g[2], -1);
}

int DataReadGame::ForestBreakMoney(int dish) const
{
    PriceSum sum(*this, kForestMap);
    if (dish < 1)
        return 0;
    if (dish <= 2) {
        sum.Add(dish == 1 ? 13 : 14);
        return sum.Total();
    }
    const CSVFile csv = OpenRecipes(kForestMap);
    if (dish <= 10) {
        // Dishes 3 to 10 name their goods in columns 3 to 6, and goods 2 is added to each of them.
        for (int col : {6, 3, 4, 5})
            sum.AddNamed(csv.getInt(dish, col));
        sum.Add(2);
    } else {
        for (int col : {2, 3, 4, 5})
            sum.AddNamed(csv.getInt(dish, col));
        // Column 1 is a code two below the goods index, so 1 prices goods 3. Widening before the
        // addition keeps a huge cell from overflowing int; Add then refuses it.
        const int v = csv.getInt(dish, 1);
        if (v != 0)
            sum.Add((long long)v + 2);
    }
    return sum.Total();
}

int DataReadGame::OceanBreakMoney(int dish) const
{
    PriceSum sum(*this, kOceanMap);
    if (dish <= 4) {
        sum.Add(dish == 1 ? 14 : 13);
        return sum.Total();
    }
    const CSVFile csv = OpenRecipes(kOceanMap);
    const int goods = OceanMainGoods(csv.getInt(dish, 1));
    // Without this test Add would log the -1 of a plate with no main food as a bad goods.
    if (goods != -1)
        sum.Add(goods);
    sum.AddNamed(csv.getInt(dish, 2));
    sum.AddNamed(csv.getInt(dish, 3));
    return sum.Total();
}

int DataReadGame::OceanMainGoods(int plateMain)
{
    if (plateMain == 0 || plateMain == -1)
        return -1;
    // Raw and cut octopus come before the magic fish in the numbering.
    if (plateMain == 3 || plateMain == 4)
        return 10;
    // The return for 3 and 4 must stay above this line, which would price them as 9.
    return plateMain < 9 ? 9 : 10;
}

int DataReadGame::SnowfieldBreakMoney(int dish) const
{
    PriceSum sum(*this, kSnowfieldMap);
    if (dish == 1) {
        sum.Add(19);
        return sum.Total();
    }
    if (dish <= 7) {
        constexpr int kPotionGoods[6][2] = {{16, -1}, {17, -1}, {18, -1}, {16, 17}, {16, 18}, {17, 18}};
        // Ids below 2 also pass the dish <= 7 test, and dish - 2 would then index before the
        // table.
        if (dish >= 2) {
            for (int g : kPotionGoods[dish - 2])
                if (g >= 0)
                    sum.Add(g);
        }
        sum.AddConstant(3);
        return sum.Total();
    }
    const CSVFile csv = OpenRecipes(kSnowfieldMap);
    // Columns 1 to 3 are amounts of goods 9 to 11, while columns 4 and 5 name a goods outright.
    // Cells 2, 0, 1, 14, 0 cost twice goods 9, plus goods 11, plus goods 14.
    for (int i = 0; i < 3; ++i)
        sum.Add(9 + i, csv.getInt(dish, 1 + i));
    for (int col : {4, 5}) {
        const int v = csv.getInt(dish, col);
        if (v == 14 || v == 15)
            sum.Add(v);
    }
    return sum.Total();
}

int DataReadGame::VortexBreakMoney(int dish) const
{
    if (dish == -1)
        return 0;
    PriceSum sum(*this, kVortexMap);
    const CSVFile csv = OpenRecipes(kVortexMap);
    // Board dishes count the three vegetables, pot dishes all seven ingredients.
    const int kinds = dish <= 14 ? 3 : 7;
    // Columns 1 to 7 are amounts of goods 7 to 13. Dish 14 stops at goods 9, and dish 15 goes on
    // to goods 13.
    for (int i = 0; i < kinds; ++i)
        sum.Add(7 + i, csv.getInt(dish, 1 + i));
    return sum.Total();
}

int DataReadGame::CityBreakMoney(int dish) const
{
    if (dish == -1)
        return 0;
    PriceSum sum(*this, kCityMap);
    if (dish == 1) {
        sum.Add(16);
        return sum.Total();
    }
    const CSVFile csv = OpenRecipes(kCityMap);
    // These cells are flags: a nonzero value adds the goods once, unlike the amounts on map 5.
    for (int i = 0; i < 3; ++i)
        if (csv.getInt(dish, 2 + i) != 0)
            sum.Add(12 + i);

    // Column 1: the main (15, 11, 16 by thirds) and the magic's two materials.
    constexpr int kMains[3] = {15, 11, 16};
    constexpr int kPairs[3][2] = {{9, 10}, {8, 9}, {8, 10}};
    const int m = csv.getInt(dish, 1);
    // m - 1 splits into a third and a remainder: m = 5 gives 4, so the main is kMains[1] = 11 and
    // the pair is kPairs[1], goods 8 and 9. The range test keeps both indices inside the tables.
    if (m >= 1 && m <= 9) {
        sum.Add(kMains[(m - 1) / 3]);
        sum.Add(kPairs[(m - 1) % 3][0]);
        sum.Add(kPairs[(m - 1) % 3][1]);
    } else if (m != 0) {
        engine::Log("city dish %d has base code %d", dish, m);
    }
    return sum.Total();
}

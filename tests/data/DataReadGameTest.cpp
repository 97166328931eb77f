/*
 * Checks how DataReadGame turns CSV files and saved settings into its public tables. Each test
 * writes the files and keys it needs into a TempAssets root, calls a read method on a fresh object
 * and compares the tables. ReadGoodsLevelData and ClearGoodsLock load the kitchen file themselves,
 * so the tests call them without ReadKitchenData. Cell values are computed from goods, level or
 * row, so a value that lands in the wrong place gives itself away.
 */
#include "data/DataReadGame.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TempAssets.h"
#include "support/TestLog.h"

namespace {

using Cell = std::function<int(int goods, int level, const std::string& header)>;

// A kitchen file: the header row, then four rows (levels 0 to 3) per goods.
std::string KitchenFile(const std::vector<std::string>& headers, int goodsCount, const Cell& cell,
                        const std::string& eol = "\n")
{
    // The name takes column 0, so headers[0] stands in column 1 and a list of thirteen fills
    // columns 1 to 13.
    std::string text = "Name";
    for (const std::string& h : headers)
        text += "," + h;
    text += eol;
    for (int g = 0; g < goodsCount; ++g) {
        for (int level = 0; level < 4; ++level) {
            text += "goods" + std::to_string(g);
            for (const std::string& h : headers)
                text += "," + std::to_string(cell(g, level, h));
            text += eol;
        }
    }
    return text;
}

const char* kHouseKitchen = "Data/Level_1_House/Kitchen_1.csv";
// Number of goods on map 1, which makes its kitchen file 1 + 13 x 4 = 53 rows. The tables have
// room for kGoodsMax goods, and the tests check that places from 13 on are left alone.
constexpr int kHouseGoods = 13;

// Spells the saved key, such as Game_Big1_Goods3_Save_Lock. It has to match the key the reader
// asks for letter by letter, since a misspelt key would just look like one that was never saved.
std::string LockKey(int map, int g) { return "Game_Big" + std::to_string(map) + "_Goods" + std::to_string(g) + "_Save_Lock"; }
std::string LevelKey(int map, int g) { return "Game_Big" + std::to_string(map) + "_Goods" + std::to_string(g) + "_Save_Level"; }

} // namespace

TEST(DataReadGame, StartsWithIdentityOrderAndEmptyUnlockList)
{
    DataReadGame data;
    for (int i = 0; i < DataReadGame::kGoodsMax; ++i)
        EXPECT_EQ(data.GoodsOrder[size_t(i)], i);
    // -1 marks a free place in the unlock list, because 0 is a valid goods number.
    for (int g : data.GoodsUnlockList)
        EXPECT_EQ(g, -1);
    EXPECT_EQ(data.CurGoodsTable[7], GoodsLevelRecord{});
    EXPECT_EQ(data.LevelArrivalTable[3].first, 0);
}

TEST(DataReadGame, KitchenColumnsLandByHeaderNameInAnyOrder)
{
    // CR LF lines: in the first layout the last header is "Num\r"; in the second,
    // "Skill" stands in column 14, past the thirteen that are read.
    std::vector<std::string> headers = {"MakeTime", "Level", "Bogus", "ClearLevel", "InitLevel",
                                        "GamePrice", "x", "x", "x", "x", "x", "x", "Num"};
    // The order of the passes matters: the header pushed in the second one stays in the list. It
    // also takes the last place from "Num", which then has no "\r" behind it.
    for (bool skillPastTheEnd : {false, true}) {
        SCOPED_TRACE(skillPastTheEnd);
        if (skillPastTheEnd)
            headers.push_back("Skill");
        TempAssets assets;
        assets.Write(kHouseKitchen, KitchenFile(headers, kHouseGoods, [](int g, int level, const std::string& h) {
            // 10 * g + level reaches 123 at most, so the thousands digit always tells the column.
            // Unknown headers get 7000 and up, which would be noticed if one were stored.
            const int base = h == "MakeTime" ? 1000 : h == "Level" ? 2000 : h == "ClearLevel" ? 3000
                           : h == "InitLevel" ? 4000 : h == "GamePrice" ? 5000 : h == "Num" ? 6000 : 7000;
            return base + 10 * g + level;
        }, "\r\n"));

        DataReadGame data;
        data.ReadKitchenData(1);
        for (int g = 0; g < kHouseGoods; ++g) {
            for (int level = 0; level < 4; ++level) {
                SCOPED_TRACE(testing::Message() << "goods " << g << " level " << level);
                const GoodsLevelRecord& r = data.GoodsLevelTable[size_t(g)][size_t(level)];
                const int v = 10 * g + level;
                EXPECT_EQ(r.MakeTime, 1000 + v);
                EXPECT_EQ(r.Level, 2000 + v);
                EXPECT_EQ(r.GamePrice, 5000 + v);
                EXPECT_EQ(r.Num, 6000 + v);
                // These two belong to the goods and not to a level, so only the level 0 row
                // supplies them, although the file has a value in all four.
                EXPECT_EQ(r.ClearLevel, level == 0 ? 3000 + v : 0);
                EXPECT_EQ(r.InitLevel, level == 0 ? 4000 + v : 0);
                // Zero in both passes: first there is no such column, then it stands too far right
                // to be read.
                EXPECT_EQ(r.Skill, 0);
                EXPECT_EQ(r.UpMoney, 0);
            }
        }
        EXPECT_EQ(data.GoodsLevelTable[kHouseGoods][0], GoodsLevelRecord{});
    }
}

TEST(DataReadGame, GoodsOrderIsAStableSortByClearLevel)
{
    struct Case { std::vector<int> clearLevels; std::vector<int> order; };
    // Goods with equal clear levels keep their number order. In the second case goods 3, 5 and 11
    // share level 0 and come first, then 1 and 12 with level 1, and so on up to goods 8 with level
    // 8. The third case shows that negative levels sort below 0.
    const Case cases[] = {
        {{5, 1, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{5, 1, 5, 0, 3, 0, 2, 2, 8, 7, 6, 0, 1}, {3, 5, 11, 1, 12, 6, 7, 4, 0, 2, 10, 9, 8}},
        {{4, 3, 2, 1, 0, -1, -2, 6, 6, 6, 6, 6, 6}, {6, 5, 4, 3, 2, 1, 0, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        // Made inside the loop so that each case's root is removed and the old one put back before
        // the next case writes its own file.
        TempAssets assets;
        assets.Write(kHouseKitchen, KitchenFile({"ClearLevel"}, kHouseGoods,
                                                [&](int g, int, const std::string&) { return c.clearLevels[size_t(g)]; }));
        DataReadGame data;
        data.ReadKitchenData(1);
        const std::vector<int> order(data.GoodsOrder.begin(), data.GoodsOrder.begin() + kHouseGoods);
        EXPECT_EQ(order, c.order);
        for (int i = kHouseGoods; i < DataReadGame::kGoodsMax; ++i)
            EXPECT_EQ(data.GoodsOrder[size_t(i)], i);
    }
}

TEST(DataReadGame, CurrentGoodsFollowLockAndSavedLevel)
{
    // Stands for a key that is not stored. -1 would not do, as negative saved levels are something
    // this test wants to store.
    constexpr int kAbsent = INT_MIN;
    struct Case { int initLevel; int lock; int saved; int expectedLevel; };   // lock -1: absent; level -1: all zero
    // An open goods uses its saved level, or InitLevel when none is saved, held to 0 to 3. A saved
    // 0 counts as saved and beats an InitLevel of 3. A goods whose lock key is absent or false
    // gets an all-zero record, even with a saved level.
    const Case cases[] = {
        {1, -1, kAbsent, -1},
        {1, 0, 2, -1},
        {1, 1, kAbsent, 1},
        {0, 1, 2, 2},
        {3, 1, 0, 0},
        {0, 1, 3, 3},
        {0, 1, 7, 3},      // damaged save: nearest level
        {2, 1, -3, 0},
        {9, 1, kAbsent, 3},   // damaged data: nearest level
    };
    TempAssets assets;
    assets.Write(kHouseKitchen, KitchenFile({"InitLevel", "GamePrice", "MakeTime"}, kHouseGoods,
                                            [&](int g, int level, const std::string& h) {
        if (h == "InitLevel")
            return g < int(std::size(cases)) ? cases[g].initLevel : 0;
        // MakeTime is at least 1 in each row, so no row of the file can pass for the all-zero
        // record of a locked goods.
        return h == "GamePrice" ? 10 * g + level : level + 1;
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].lock >= 0)
            assets.Store().setBool(LockKey(1, int(i)), cases[i].lock == 1);
        if (cases[i].saved != kAbsent)
            assets.Store().setInt(LevelKey(1, int(i)), cases[i].saved);
    }

    DataReadGame data;
    data.CurGoodsTable[kHouseGoods].GamePrice = 77;   // past the map's goods: left alone
    // Has to exist before the read, which is when the out-of-range levels are reported.
    TestLog log;
    data.ReadGoodsLevelData(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        if (c.expectedLevel < 0) {
            EXPECT_EQ(data.CurGoodsTable[i], GoodsLevelRecord{});
        } else {
            EXPECT_EQ(data.CurGoodsTable[i], data.GoodsLevelTable[i][size_t(c.expectedLevel)]);
            // The price names the row that was copied: goods 6 with saved level 7 ends at level 3
            // and costs 63.
            EXPECT_EQ(data.CurGoodsTable[i].GamePrice, 10 * int(i) + c.expectedLevel);
        }
    }
    EXPECT_EQ(data.CurGoodsTable[kHouseGoods].GamePrice, 77);
    EXPECT_TRUE(log.Contains("has level 7, using 3"));
    EXPECT_TRUE(log.Contains("has level -3, using 0"));
    EXPECT_TRUE(log.Contains("has level 9, using 3"));
}

TEST(DataReadGame, ClearGoodsLockListsThenOpensOnlyLockedReachableGoods)
{
    const int clearLevels[kHouseGoods] = {0, 3, 5, 8, 3, 9, 9, 9, 9, 9, 9, 9, 6};
    TempAssets assets;
    assets.Write(kHouseKitchen, KitchenFile({"ClearLevel"}, kHouseGoods,
                                            [&](int g, int, const std::string&) { return clearLevels[g]; }));
    // Goods 1 is already open, so it must not be listed although level 5 is enough for it.
    assets.Store().setBool(LockKey(1, 1), true);

    DataReadGame data;
    // With true the call only lists and returns the count. Goods 0, 2 and 4 qualify; goods 2 needs
    // exactly level 5, goods 12 needs 6 and stays out. The list runs by goods number: 2 stands
    // before 4 although 4 has the lower clear level.
    EXPECT_EQ(data.ClearGoodsLock(1, 5, true), 3);
    EXPECT_EQ(std::vector<int>(data.GoodsUnlockList.begin(), data.GoodsUnlockList.begin() + 4),
              (std::vector<int>{0, 2, 4, -1}));
    EXPECT_FALSE(assets.Store().hasKey(LockKey(1, 0)));

    // With false the same goods are opened in the settings store, and the result is 0 rather than
    // the number opened.
    EXPECT_EQ(data.ClearGoodsLock(1, 5, false), 0);
    for (int g = 0; g < kHouseGoods; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(assets.Store().getBool(LockKey(1, g), false), g == 0 || g == 1 || g == 2 || g == 4);
    }
    // Nothing locked is left within reach, and the list is emptied again instead of keeping the
    // goods of the first call.
    EXPECT_EQ(data.ClearGoodsLock(1, 5, true), 0);
    EXPECT_EQ(data.GoodsUnlockList[0], -1);
}

TEST(DataReadGame, LevelFileGapEndsOrdersButNotArrivals)
{
    TempAssets assets;
    // The 0 in the mark column of row 3 is the gap. Orders stop there for good, so row 4 is
    // dropped from them despite its mark. For arrivals only row 3 is skipped and row 4 is still
    // read.
    assets.Write("Data/Level_2_Forest/Forest_Level/F_Level_7.csv",
                 "id,mark,f1,f2,f3,x,arrive,y,kind\r\n"
                 "1,1,11,12,13,0,5,0,2\r\n"
                 "2,1,21,22,23,0,9,0,3\r\n"
                 "3,0,31,32,33,0,14,0,4\r\n"
                 "4,1,41,42,43,0,20,0,5\r\n");
    std::string scene = "lv,time,target,two,three\n";
    // The other rows hold ones, so reading a neighbour of row 7 cannot give the expected numbers.
    for (int level = 1; level <= 8; ++level)
        scene += level == 7 ? "7,90,100,200,300\n" : std::to_string(level) + ",1,1,1,1\n";
    assets.Write("Data/SceneData/Scene_2_Data.csv", scene);

    DataReadGame data;
    data.ReadGameLevelData(2, 7);
    EXPECT_EQ(data.LevelOrderTable[1], (std::array<int, 3>{11, 12, 13}));
    EXPECT_EQ(data.LevelOrderTable[2], (std::array<int, 3>{21, 22, 23}));
    EXPECT_EQ(data.LevelOrderTable[3], (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(data.LevelOrderTable[4], (std::array<int, 3>{0, 0, 0}));
    // The halves of a pair come from different rows: row r puts its arrival into first at place r
    // - 1 and its kind into second at place r. Place 1 therefore holds 9 from row 2 and 2 from row
    // 1.
    const int arrivals[5] = {5, 9, 0, 20, 0};
    const int kinds[6] = {0, 2, 3, 0, 5, 0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(data.LevelArrivalTable[i].first, arrivals[i]) << i;
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(data.LevelArrivalTable[i].second, kinds[i]) << i;

    data.ReadSelectLevelInfo(2, 7);
    // The three targets come first and the time behind them, unlike in the file. The closing 3 is
    // not a cell of that row.
    EXPECT_EQ(data.LevelInfoRecord, (std::array<int, 5>{100, 200, 300, 90, 3}));
}

TEST(DataReadGame, DecorationsComeFromTheDayOrNightFile)
{
    TempAssets assets;
    auto decorFile = [](int rows, int scale) {
        std::string text = "name,x,coin,diamond,exp,time,wait,tip,window\n";
        for (int r = 1; r <= rows; ++r) {
            // The scale is different for each file, so any value also tells which file it was read
            // from.
            const int v = r * scale;
            text += "d," + std::to_string(r) + "," + std::to_string(10 * v) + "," + std::to_string(v) + "," +
                    std::to_string(100 * v) + "," + std::to_string(v) + "," + std::to_string(2 * v) + "," +
                    std::to_string(3 * v) + "," + std::to_string(4 * v) + "\n";
        }
        return text;
    };
    assets.Write("Data/Level_6_City/Decorate_6_City.csv", decorFile(20, 1));
    assets.Write("Data/Level_6_City/Decorate_6_City_Night.csv", decorFile(20, 2));
    assets.Write("Data/Level_3_Ocean/Decorate_3_Ocean.csv", decorFile(20, 3));

    struct Case { int map; bool night; int scale; };
    // Map 3 has only the plain file here and is asked for at night, which must still read that
    // file.
    for (const Case& c : {Case{6, false, 1}, Case{6, true, 2}, Case{3, true, 3}}) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " night " << c.night);
        DataReadGame data;
        data.ReadDecotateData(c.map, c.night);
        // Each decoration takes four rows, one per level: 4 x 4 + 3 + 1 = 20.
        const int v = 20 * c.scale;   // decoration 4, level 3: row 20
        EXPECT_EQ(data.DecorateBonusTable[4][3], (std::array<int, 4>{v, 2 * v, 3 * v, 4 * v}));
        EXPECT_EQ(data.DecorateUpCostTable[4][3], std::make_pair(10 * v, v));
        EXPECT_EQ(data.DecorateUpExpTable[4][3], 100 * v);
        // The totals run over all twenty rows, 1 + 2 + ... + 20 = 210. For the night file that
        // makes 420, 840, 1260 and 1680.
        const int sum = 210 * c.scale;   // rows 1 to 20
        EXPECT_EQ(data.DecorateBonusTotal, (std::array<int, 4>{sum, 2 * sum, 3 * sum, 4 * sum}));
        EXPECT_EQ(data.DecorateBonusTable[5][0], (std::array<int, 4>{0, 0, 0, 0}));

        // Uses the object that was just filled, as a fresh one would be zero anyway.
        data.ReadDecotateData(7, c.night);   // no file: everything back to zero
        EXPECT_EQ(data.DecorateBonusTable[4][3], (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(data.DecorateUpCostTable[4][3], std::make_pair(0, 0));
        EXPECT_EQ(data.DecorateBonusTotal, (std::array<int, 4>{0, 0, 0, 0}));
    }
}

TEST(DataReadGame, HeroRowIsCappedAtOneHundredAndShopSkipsRowsFourAndFive)
{
    TempAssets assets;
    std::string hero = "lv,exp,coin,diamond\n";
    // Row 101 exists on purpose: without the cap, level 150 could end on it and give 1010.
    // Stopping at 1000 shows that the limit is 100 and not the end of the file.
    for (int r = 1; r <= 101; ++r)
        hero += std::to_string(r) + "," + std::to_string(10 * r) + "," + std::to_string(20 * r) + "," +
                std::to_string(30 * r) + "\n";
    assets.Write("Data/SceneData/Hero_Level.csv", hero);
    std::string shop = "id,amount,price\n";
    for (int r = 1; r <= 8; ++r)
        shop += std::to_string(r) + "," + std::to_string(2 * r) + "," + std::to_string(3 * r) + "\n";
    assets.Write("Data/SceneData/Shop_Info.csv", shop);

    DataReadGame data;
    data.ReadHeroLevelExp(150);
    EXPECT_EQ(data.HeroLevelRow, (std::array<int, 3>{1000, 2000, 3000}));
    data.ReadHeroLevelExp(5);
    EXPECT_EQ(data.HeroLevelRow, (std::array<int, 3>{50, 100, 150}));

    data.ReadShopInfo();
    // Rows 4 and 5 are left out and the rest close up, so row 6 with 12 and 18 lands in place 3.
    const std::array<std::pair<int, int>, 6> expected = {{{2, 3}, {4, 6}, {6, 9}, {12, 18}, {14, 21}, {16, 24}}};
    EXPECT_EQ(data.ShopInfoRows, expected);
}

TEST(DataReadGame, MapOutsideOneToSevenReadsNothing)
{
    TempAssets assets;
    // Clear levels fall from 13 to 1, so map 1 sorts its goods backwards and leaves goods 12 in
    // front. Without that, the return to identity order could not be seen.
    assets.Write(kHouseKitchen, KitchenFile({"ClearLevel", "GamePrice"}, kHouseGoods,
                                            [](int g, int, const std::string&) { return kHouseGoods - g; }));
    for (int map : {0, 8, -1, INT_MAX}) {
        SCOPED_TRACE(map);
        DataReadGame data;
        data.ReadKitchenData(1);
        ASSERT_EQ(data.GoodsOrder[0], kHouseGoods - 1);
        TestLog log;
        data.ReadGoodsLevelData(map);
        // A bad map number does not keep the tables of the map read before; they go back to their
        // starting state.
        EXPECT_EQ(data.GoodsLevelTable[0][0], GoodsLevelRecord{});
        EXPECT_EQ(data.GoodsOrder[0], 0);
        // Level 40 is above each clear level in the file, so the 0 can only come from the map
        // number.
        EXPECT_EQ(data.ClearGoodsLock(map, 40, true), 0);
        data.ReadGameLevelData(map, 1);
        data.ReadDecotateData(map, true);
        data.ReadSelectLevelInfo(map, 1);
        EXPECT_EQ(data.LevelInfoRecord, (std::array<int, 5>{0, 0, 0, 0, 0}));
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST(DataReadGame, MissingKitchenFileLeavesOpenGoodsAtZero)
{
    TempAssets assets;
    assets.Store().setBool(LockKey(3, 0), true);
    // Goods 0 is open and has a valid level, so the zero record comes from the empty kitchen table
    // and not from the lock.
    assets.Store().setInt(LevelKey(3, 0), 2);
    DataReadGame data;
    data.ReadGoodsLevelData(3);
    EXPECT_EQ(data.CurGoodsTable[0], GoodsLevelRecord{});
}

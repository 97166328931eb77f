/*
 * Pins what each map's dish price functions in DataReadGame add up. Prices are put straight into
 * CurGoodsTable, mostly as powers of two, so an expected sum shows which goods were charged and
 * how often. Where a map takes its dishes from a recipe file, the test first writes that file into
 * a TempAssets root, then asks for the price of each dish in a case table. Dish numbers outside a
 * map's recipes, odd cells and missing files are asked for as well.
 */
#include "data/DataReadGame.h"

#include <climits>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "data/TempAssets.h"
#include "support/TestLog.h"

namespace {

// Goods g costs 2^g, so a price tells which goods went into it.
void SetBitPrices(DataReadGame& data)
{
    // 24 goods keep the sum of all prices at 2^24 - 1, well inside an int. A sum is only
    // unambiguous while no goods is counted twice, as twice goods g equals once goods g + 1.
    for (int g = 0; g < 24; ++g)
        data.CurGoodsTable[size_t(g)].GamePrice = 1 << g;
}

// Adds rather than ORs, so a repeated goods would carry: Bits({2, 2}) is 8, the same as Bits({3}).
// Cases with repeats write the factor out instead.
int Bits(std::initializer_list<int> goods)
{
    int sum = 0;
    for (int g : goods)
        sum += 1 << g;
    return sum;
}

// Rows of a recipe file: row r is dish r; the header is row 0.
std::string Recipes(std::initializer_list<std::pair<int, const char*>> rows)
{
    std::string text = "dish,c1,c2,c3,c4,c5,c6,c7\n";
    // Rows must be given in rising dish order, because next only moves forward. For dishes 5 and
    // 12 the loop writes zero rows 1 to 4, row 5, zero rows 6 to 11, then row 12. Nothing follows
    // the last listed dish, so higher dishes have no row at all.
    int next = 1;
    for (const auto& [dish, cells] : rows) {
        for (; next < dish; ++next)
            text += std::to_string(next) + ",0,0,0,0,0,0,0\n";
        text += std::to_string(dish) + "," + cells + "\n";
        next = dish + 1;
    }
    return text;
}

struct PriceCase
{
    int dish;
    int price;
};

} // namespace

TEST(DishPrices, CountFoodMoneyValueStopsAtMinusOne)
{
    DataReadGame data;
    SetBitPrices(data);
    EXPECT_EQ(data.CountFoodMoneyValue(-1, 3, 4), 0);
    // The -1 ends the list, so goods 5 behind it is not charged: 8 + 16 = 24.
    EXPECT_EQ(data.CountFoodMoneyValue(3, 4, -1, 5), Bits({3, 4}));
    EXPECT_EQ(data.CountFoodMoneyValue(2, 2, 2, -1), 3 * Bits({2}));
    TestLog log;
    // Unknown numbers are skipped without ending the list, negative ones other than -1 included,
    // since goods 1 after them still counts.
    EXPECT_EQ(data.CountFoodMoneyValue(100, -7, 1, -1), Bits({1}));   // no such goods: nothing
    EXPECT_TRUE(log.Contains("100"));
}

TEST(DishPrices, HouseDishesAreFixedSums)
{
    DataReadGame data;
    data.CurGoodsTable[4].GamePrice = 12;
    data.CurGoodsTable[7].GamePrice = 3;
    data.CurGoodsTable[8].GamePrice = 5;
    // Dish 10 is goods 4, 7 and 8: 12 + 3 + 5. No recipe file is involved for this map.
    EXPECT_EQ(data.HouseBreakMoney(10), 20);
    EXPECT_EQ(data.HouseBreakMoney(16), 0);

    SetBitPrices(data);
    const PriceCase cases[] = {
        {0, 0}, {-1, 0}, {1, Bits({4})}, {3, Bits({6})}, {5, Bits({4, 8})}, {9, Bits({6, 8})},
        {12, Bits({6, 7, 8})}, {13, Bits({9})}, {15, Bits({11})},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.HouseBreakMoney(c.dish), c.price) << "dish " << c.dish;
}

TEST(DishPrices, ForestRecipes)
{
    TempAssets assets;
    // In dishes 12 to 15 column 1 holds the goods number less 2, with 0 for none: 3 means goods 5,
    // 30 means goods 32, -1 means goods 1. Dish 5 carries a 9 and a 3 in its first two columns,
    // which its price must leave out.
    assets.Write("Data/Level_2_Forest/Forest_Level/F_2_NeedFood.csv",
                 Recipes({{5, "9,3,4,0,0,6,0"}, {12, "3,7,0,8,9,0,0"}, {13, "0,7,0,8,9,0,0"},
                          {14, "30,0,0,0,0,0,0"}, {15, "-1,20,0,0,0,0,0"}}));
    DataReadGame data;
    SetBitPrices(data);
    // Has to follow SetBitPrices, which would overwrite it. Were goods 20 charged, dish 15 would
    // cost 1002 instead of 2.
    data.CurGoodsTable[20].GamePrice = 1000;   // another map's leftover past goods 14
    const PriceCase cases[] = {
        {0, 0},
        {1, Bits({13})},
        {2, Bits({14})},
        {5, Bits({6, 4, 2})},             // columns 6, 3, 4, 5 plus goods 2
        {6, Bits({2})},
        {12, Bits({7, 8, 9, 5})},         // column 1 = 3 adds goods 5
        {13, Bits({7, 8, 9})},
        {14, 0},                          // goods 32: the map has no such goods
        {15, Bits({1})},                  // -1 + 2; goods 20 is not the forest's
    };
    TestLog log;
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.ForestBreakMoney(c.dish), c.price) << "dish " << c.dish;
    EXPECT_TRUE(log.Contains("goods 32"));
    EXPECT_TRUE(log.Contains("goods 20"));
}

TEST(DishPrices, OceanRecipes)
{
    TempAssets assets;
    // Columns 2 and 3 name goods directly. Column 1 is mapped first: 2, 8 and -4 all become goods
    // 9, while 3, 4 and 9 become goods 10.
    assets.Write("Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv",
                 Recipes({{5, "0,3,0"}, {6, "9,5,6"}, {7, "8,5,0"}, {8, "-4,0,12"}, {10, "3,11,0"},
                          {11, "4,0,12"}, {12, "2,0,0"}}));
    DataReadGame data;
    SetBitPrices(data);
    // Dishes below 5 have prices although their rows are missing or all zero, so these do not come
    // from the file. Dish 9 has a zero row and costs nothing.
    const PriceCase cases[] = {
        {1, Bits({14})}, {2, Bits({13})}, {4, Bits({13})}, {0, Bits({13})}, {-5, Bits({13})},
        {5, Bits({3})}, {6, Bits({10, 5, 6})}, {7, Bits({9, 5})}, {8, Bits({9, 12})}, {9, 0},
        // Raw and cut octopus are octopus, cut fish is fish.
        {10, Bits({10, 11})}, {11, Bits({10, 12})}, {12, Bits({9})},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.OceanBreakMoney(c.dish), c.price) << "dish " << c.dish;
}

TEST(DishPrices, SnowfieldRecipesAndPotions)
{
    TempAssets assets;
    // The first three columns are counts of goods 9, 10 and 11, and a negative count adds nothing.
    // The last two name goods, but only 14 and 15 are charged here; the 9 and the 16 are ignored.
    assets.Write("Data/Level_4_Snowfield/Snowfield_Level/F_4_NeedFood.csv",
                 Recipes({{9, "2,0,1,15,9"}, {10, "-3,1,0,14,14"}, {11, "0,0,0,16,0"}}));
    DataReadGame data;
    data.CurGoodsTable[16].GamePrice = 4;
    data.CurGoodsTable[17].GamePrice = 6;
    // 4 + 6 for goods 16 and 17, plus a constant 3.
    EXPECT_EQ(data.SnowfieldBreakMoney(5), 13);

    SetBitPrices(data);
    const PriceCase cases[] = {
        {1, Bits({19})},                  // no constant on the fruit
        {0, 3}, {-2, 3},
        {2, Bits({16}) + 3}, {4, Bits({18}) + 3}, {6, Bits({16, 18}) + 3}, {7, Bits({17, 18}) + 3},
        {9, 2 * Bits({9}) + Bits({11, 15})},
        {10, Bits({10}) + 2 * Bits({14})},
        {11, 0},
        {12, 0},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.SnowfieldBreakMoney(c.dish), c.price) << "dish " << c.dish;
}

TEST(DishPrices, VortexRecipesCountIngredients)
{
    TempAssets assets;
    // Column k is the count of goods 6 + k, so dish 15 is goods 7, 10 and 13 once and goods 11
    // twice. The fives in dish 3 show up in the price if columns 4 to 7 are read for it.
    assets.Write("Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv",
                 Recipes({{3, "1,2,0,5,5,5,5"}, {15, "1,0,0,1,2,0,1"}, {16, "0,-1,3,0,0,1,0"}}));
    DataReadGame data;
    SetBitPrices(data);
    const PriceCase cases[] = {
        {-1, 0},
        {3, Bits({7}) + 2 * Bits({8})},   // board dishes read three columns only
        {15, Bits({7, 10, 13}) + 2 * Bits({11})},
        {16, 3 * Bits({9}) + Bits({12})},
        {20, 0},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.VortexBreakMoney(c.dish), c.price) << "dish " << c.dish;
}

TEST(DishPrices, CityRecipesAddMainMagicAndCondiments)
{
    TempAssets assets;
    // Column 1 is a code that stands for several goods: 1 in dish 2 gives goods 15, 9 and 10. A 1
    // in columns 2, 3 or 4 adds goods 12, 13 or 14.
    assets.Write("Data/Level_6_City/Vortex_Level/F_6_NeedFood.csv",
                 Recipes({{2, "1,0,0,0"}, {3, "3,1,1,1"}, {9, "9,0,0,0"}, {10, "0,0,1,0"},
                          {11, "12,1,0,0"}, {12, "-2,0,0,0"}, {20, "5,0,1,0"}}));
    DataReadGame data;
    SetBitPrices(data);
    const PriceCase cases[] = {
        {-1, 0},
        {1, Bits({16})},
        {2, Bits({15, 9, 10})},
        {3, Bits({15, 8, 10, 12, 13, 14})},
        {9, Bits({16, 8, 10})},
        {10, Bits({13})},
        {11, Bits({12})},                 // base code 12 is no dish base: condiment only
        {12, 0},
        {20, Bits({11, 8, 9, 13})},
    };
    TestLog log;
    for (const PriceCase& c : cases)
        EXPECT_EQ(data.CityBreakMoney(c.dish), c.price) << "dish " << c.dish;
    EXPECT_TRUE(log.Contains("base code 12"));
}

TEST(DishPrices, LockedGoodsAndMissingFilesCountZero)
{
    TempAssets assets;
    DataReadGame data;
    SetBitPrices(data);
    data.CurGoodsTable[2].GamePrice = 0;   // locked
    data.CurGoodsTable[4].GamePrice = 0;
    EXPECT_EQ(data.ForestBreakMoney(5), 0);
    EXPECT_EQ(data.HouseBreakMoney(4), Bits({7}));
    // With no recipe file the forest dish still charges goods 2, so its price follows that goods
    // alone.
    data.CurGoodsTable[2].GamePrice = 8;
    EXPECT_EQ(data.ForestBreakMoney(5), 8);
    EXPECT_EQ(data.OceanBreakMoney(6), 0);
    EXPECT_EQ(data.CityBreakMoney(7), 0);
}

TEST(DishPrices, HugeCountsSaturateInsteadOfOverflowing)
{
    TempAssets assets;
    // Dish 8 multiplies two counts of INT_MAX by prices of INT_MAX, about 4.6 x 10^18 each, so
    // both products and their sum lie far beyond an int.
    assets.Write("Data/Level_4_Snowfield/Snowfield_Level/F_4_NeedFood.csv",
                 Recipes({{8, "2147483647,2147483647,0,0,0"}, {9, "2147483647,0,0,0,0"}}));
    DataReadGame data;
    data.CurGoodsTable[9].GamePrice = INT_MAX;
    data.CurGoodsTable[10].GamePrice = INT_MAX;
    EXPECT_EQ(data.SnowfieldBreakMoney(8), INT_MAX);
    // A negative price must stop at the lower bound. Goods 10 is still at INT_MAX, but dish 9 has
    // a count of 0 for it.
    data.CurGoodsTable[9].GamePrice = INT_MIN;
    EXPECT_EQ(data.SnowfieldBreakMoney(9), INT_MIN);
    data.CurGoodsTable[4].GamePrice = INT_MAX;
    data.CurGoodsTable[7].GamePrice = INT_MAX;
    data.CurGoodsTable[8].GamePrice = INT_MAX;
    // Plain addition has to saturate too: three prices of INT_MAX and no counts.
    EXPECT_EQ(data.HouseBreakMoney(10), INT_MAX);
}

#include "data/DataGame.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace {

struct Row { int row; float x; float y; };

// Rows that give a shifted or mistyped table away at once.
constexpr Row kLandmarks[] = {
    {0, 598.0f, 164.0f},   {1, 799.0f, 164.0f},   {8, 962.0f, 260.0f},
    {9, 1048.0f, 260.0f},  {10, 1135.0f, 260.0f}, {34, 1206.0f, 80.52f},
    {289, 430.0f, 323.0f}, {290, 548.0f, 323.0f}, {291, 667.0f, 323.0f},
    {320, 265.0f, 80.0f},  {323, 1120.0f, 80.0f},
};

// Places no screen puts anything at: tiers of fries, board foods and dough balls
// with fewer items, money seats of map 0, and the fourth seat of three-seat maps.
constexpr int kEmptyRows[] = {
    15, 16, 19, 22, 129, 130, 133, 262, 263, 266,
    316, 317, 318, 319, 327, 331, 335, 339, 343, 347,
};

// A spread of rows from every screen that places things.
constexpr Row kSamples[] = {
    // house
    {2, 608.0f, 235.0f}, {5, 406.0f, 276.0f}, {13, 1135.0f, 321.0f}, {14, 1008.0f, 139.0f},
    {18, 995.0f, 162.0f}, {20, 1015.0f, 122.0f}, {25, 1006.0f, 176.0f}, {27, 812.0f, 87.0f},
    {30, 1156.0f, 245.0f}, {31, 370.0f, 38.0f}, {33, 480.0f, 42.0f}, {43, 1145.38f, 153.97f},
    // forest
    {44, 423.0f, 143.0f}, {52, 981.0f, 380.0f}, {53, 241.0f, 379.0f}, {62, 303.0f, 365.0f},
    {70, 1063.0f, 360.0f}, {73, 1054.0f, 269.0f}, {77, 51.0f, 230.0f}, {79, 261.0f, 128.0f},
    {81, 1189.0f, 583.0f}, {82, 880.0f, 170.0f}, {85, 755.0f, 192.0f}, {86, 1125.22f, 28.94f},
    {95, 1032.02f, 78.24f},
    // ocean
    {96, 290.91f, 273.46f}, {107, 246.76f, 189.75f}, {111, 813.0f, 299.0f},
    {112, 560.25f, 65.78f}, {121, 478.29f, 86.59f}, {124, 1199.0f, 598.0f},
    {127, 1090.0f, 312.0f}, {128, 527.0f, 267.0f}, {132, 512.0f, 305.0f},
    {136, 578.0f, 318.0f}, {137, 432.0f, 193.0f},
    // snowfield
    {138, 701.0f, 186.0f}, {139, 260.88f, 290.51f}, {150, 195.89f, 163.51f},
    {162, 125.37f, 96.77f}, {164, 1121.0f, 78.0f}, {169, 1149.51f, 370.53f},
    {172, 926.0f, 316.0f}, {176, 509.0f, 282.0f}, {178, 512.0f, 384.0f},
    {179, 904.0f, 193.0f}, {182, 959.0f, 64.0f}, {186, 134.56f, 499.77f},
    {187, 497.59f, 33.72f}, {196, 489.22f, 94.65f},
    // vortex
    {199, 94.0f, 354.0f}, {200, 334.0f, 280.0f}, {202, 824.0f, 48.0f}, {206, 973.0f, 180.0f},
    {211, 1108.49f, 335.13f}, {212, 1161.22f, 195.24f}, {221, 1072.25f, 95.54f},
    {225, 1200.07f, 675.03f}, {226, 612.0f, 282.0f}, {227, 605.0f, 323.0f}, {228, 473.0f, 58.0f},
    // city
    {239, 577.0f, 203.0f}, {245, 863.0f, 328.0f}, {250, 451.67f, 250.65f},
    {255, 448.74f, 171.12f}, {260, 463.14f, 334.21f}, {261, 1043.0f, 294.0f},
    {265, 1021.49f, 284.28f}, {269, 1019.97f, 281.82f}, {272, 1157.0f, 41.0f},
    {277, 1223.1f, 541.54f}, {278, 483.96f, 47.35f}, {287, 461.47f, 32.76f}, {288, 460.0f, 56.0f},
    // marsh forest
    {292, 826.0f, 82.0f}, {296, 826.0f, 82.0f}, {301, 815.0f, 209.0f}, {306, 796.0f, 329.0f},
    {309, 145.0f, 270.0f}, {314, 1199.0f, 516.0f}, {315, 530.0f, 185.0f},
    // money on the tables, row 316 + 4 x map + seat
    {321, 550.0f, 80.0f}, {322, 835.0f, 80.0f}, {325, 648.0f, 400.0f}, {330, 1050.0f, 419.0f},
    {334, 1084.0f, 440.0f}, {337, 638.0f, 432.0f}, {342, 966.0f, 408.0f}, {346, 966.0f, 408.0f},
};

constexpr int kRows = 348;

void ExpectRow(const Row& r)
{
    SCOPED_TRACE(r.row);
    EXPECT_FLOAT_EQ(DataGame::LayoutPointTable[r.row].x, r.x);
    EXPECT_FLOAT_EQ(DataGame::LayoutPointTable[r.row].y, r.y);
}

bool IsEmptyRow(int row)
{
    return std::find(std::begin(kEmptyRows), std::end(kEmptyRows), row) != std::end(kEmptyRows);
}

}  // namespace

TEST(LayoutPointTable, HoldsEveryRow)
{
    EXPECT_EQ(int(std::size(DataGame::LayoutPointTable)), kRows);
}

TEST(LayoutPointTable, LandmarkRowsHoldTheirPoints)
{
    for (const Row& r : kLandmarks)
        ExpectRow(r);
}

// A lost or doubled entry moves every later row; the empty rows would no longer line up.
TEST(LayoutPointTable, OnlyTheUnusedPlacesAreEmpty)
{
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        const engine::Vec2& p = DataGame::LayoutPointTable[row];
        EXPECT_EQ(p == engine::Vec2(0.0f, 0.0f), IsEmptyRow(row));
    }
}

TEST(LayoutPointTable, EachScreenFindsItsPoints)
{
    for (const Row& r : kSamples)
        ExpectRow(r);
}

TEST(LayoutPointTable, PlacedPointsLieOnTheLayout)
{
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        const engine::Vec2& p = DataGame::LayoutPointTable[row];
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 1280.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 720.0f);
    }
}

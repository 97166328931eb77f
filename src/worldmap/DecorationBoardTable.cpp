/*
 * Keeps the layout of the decoration boards as constant rows and hands out pointers into them.
 * Each map has an array of decorations in slot order, some maps also have an array of background
 * pieces, and kBoards ties these to a background, its place and its scale. BoardOf turns a map
 * number into a row of kBoards, while the night set stays outside that table and is reached
 * through NightSlots. Nothing is built or copied on a call, so the pointers stay good for the
 * whole run and callers have nothing to free.
 */
#include "worldmap/DecorationBoardTable.h"

#include <iterator>

// Added to a place in the view, this gives the place on the panel: the house background at (435,
// 114) lies at (471, 232) there. The touch areas in the slot rows already count from the panel, so
// adding it to them would shift them twice.
const engine::Vec2 DecorationBoardTable::kViewAt(36, 118);

namespace {

// The house kitchen draws its wall over the whole screen; the board shows the
// strip of it where the decorations hang, a picture of its own.
constexpr DecorationSlotLook kHouse[] = {
    {"GameScene/Decotate/id_0.png", "1/Decor_0_deng.png", 100, {640, 290}, {1012, 241}, {727, 309}, {530, 399}},
    {"GameScene/Decotate/id_1.png", "1/Decor_1_zhuo.png", 30, {797, 121}, {853, 131}, {610, 225}, {420, 324}},
    {"GameScene/Decotate/id_2.png", "1/Decor_2_box.png", 20, {1087, 67}, {1097, 40}, {770, 174}, {582, 255}},
    {"GameScene/Decotate/id_3.png", "1/Decor_3_gen.png", 30, {482, 174}, {490, 105}, {375, 263}, {186, 316}},
    {"GameScene/Decotate/id_4.png", "1/Decor_4_sb.png", 20, {617, 229}, {620, 152}, {459, 276}, {275, 337}},
    {"GameScene/Decotate/id_5.png", "1/Decor_5_shu.png", 20, {173, 197}, {256, 148}, {165, 270}, {37, 346}},
    {"GameScene/Decotate/id_6.png", "1/Decor_6_dt.png", 20, {779, 94}, {700, 52}, {561, 185}, {327, 270}},
};

// The forest kitchen's room (slot 0) and fence (slot 3) lie on the middle of
// the wall: their touch areas lie on them, where each shows.
constexpr DecorationSlotLook kForest[] = {
    {"GameScene2/Decotate/good_0.png", "2/Decor_0_fang.png", 4, {640, 190}, {440, 245}, {472, 222}, {165, 370}},
    {"GameScene2/Decotate/good_1.png", "2/Decor_1_fang2.png", 2, {823, 302}, {807, 258}, {576, 299}, {407, 381}},
    {"GameScene2/Decotate/good_2.png", "2/Decor_2_fang3.png", 3, {991, 300}, {1006, 237}, {716, 297}, {536, 365}},
    {"GameScene2/Decotate/good_3.png", "2/Decor_3_hulan.png", 11, {640, 165}, {590, 124}, {472, 188}, {264, 293}},
    {"GameScene2/Decotate/good_4.png", "2/Decor_4_jingzi.png", 31, {640, 190}, {1199, 70}, {847, 236}, {672, 253}},
};
// Pieces and decorations lie on the same background, so their z values rank against each other.
// The fence at z 11 comes in front of bg_1 at 10, slot 4 at 31 in front of the side pieces at 30,
// and slots 0 to 2 (z 2 to 4) behind all three. A change of z in one table needs a look at the
// other.
constexpr DecorationPieceLook kForestPieces[] = {
    {"GameScene2/Decotate/bg_1.png", 10, {640, 80}},
    {"GameScene2/Decotate/bg_2_0.png", 30, {101, 191}},
    {"GameScene2/Decotate/bg_2_1.png", 30, {1179, 191}},
};

// The ocean kitchen's sea fills the screen; the board shows its own strip.
constexpr DecorationSlotLook kOcean[] = {
    {"GameScene3/Decorate/good_0.png", "3/Decor_0_tong.png", 101, {208, 55}, {231, 50}, {162, 178}, {22, 259}},
    {"GameScene3/Decorate/good_1.png", "3/Decor_1_chuan.png", 10, {616, 151}, {570, 104}, {453, 214}, {253, 295}},
    {"GameScene3/Decorate/good_2.png", "3/Decor_2_pingzi.png", 101, {983, 157}, {980, 83}, {701, 228}, {529, 283}},
    {"GameScene3/Decorate/good_3.png", "3/Decor_3_zhangyu.png", 8, {175, 207}, {257, 165}, {157, 283}, {41, 341}},
    {"GameScene3/Decorate/good_4.png", "3/Decor_4_shan.png", 7, {937, 219}, {771, 175}, {666, 288}, {387, 347}},
};
// The piece at z 100 covers slots 1, 3 and 4 (z 7 to 10) where they overlap, while slots 0 and 2
// stand in front of it at 101. The piece at z 0 is behind all five slots.
constexpr DecorationPieceLook kOceanPieces[] = {
    {"GameScene3/Decorate/bg_1.png", 100, {640, 157}},
    {"GameScene3/Decorate/bg_2.png", 0, {646, 267}},
};

// The snowfield kitchen's first decoration lies left of where a tap would
// look for it: its touch area lies on it.
constexpr DecorationSlotLook kSnowfield[] = {
    {"GameScene4/Decorate/good_0.png", "4/Touch_Decor_0.png", 2, {353, 273}, {185, 255}, {260, 275}, {-9, 354}},
    {"GameScene4/Decorate/good_1.png", "4/Touch_Decor_1.png", 2, {401, 200}, {405, 110}, {304, 207}, {142, 255}},
    {"GameScene4/Decorate/good_2.png", "4/Touch_Decor_2.png", 2, {746, 222}, {734, 140}, {540, 217}, {370, 282}},
    {"GameScene4/Decorate/good_3.png", "4/Touch_Decor_3.png", 2, {908, 252}, {914, 182}, {658, 246}, {494, 309}},
    {"GameScene4/Decorate/good_4.png", "4/Touch_Decor_4.png", 2, {1112, 194}, {1110, 121}, {800, 205}, {634, 264}},
};

// The vortex kitchen's fourth decoration lies left of where a tap would look
// for it: its touch area lies on it.
constexpr DecorationSlotLook kVortex[] = {
    {"GameScene5/Decorate/goods_0.png", "5/Touch_Decor_0.png", 15, {670, 280}, {680, 226}, {505, 292}, {323, 370}},
    {"GameScene5/Decorate/goods_1.png", "5/Touch_Decor_1.png", 15, {623, 300}, {688, 100}, {511, 195}, {327, 278}},
    {"GameScene5/Decorate/goods_2.png", "5/Touch_Decor_2.png", 11, {334, 257}, {329, 198}, {239, 285}, {81, 350}},
    {"GameScene5/Decorate/goods_3.png", "5/Touch_Decor_3.png", 11, {924, 158}, {1018, 96}, {700, 200}, {565, 275}},
    {"GameScene5/Decorate/goods_4.png", "5/Touch_Decor_4.png", 12, {278, 139}, {274, 80}, {203, 182}, {41, 261}},
    {"GameScene5/Decorate/goods_5.png", "5/Touch_Decor_5.png", 8, {940, 293}, {955, 248}, {681, 298}, {526, 369}},
    {"GameScene5/Decorate/goods_6.png", "5/Touch_Decor_6.png", 15, {488, 294}, {500, 233}, {374, 295}, {209, 360}},
};
// Slot 5 at z 8 lies behind bg_1 at 10; the other six, z 11 to 15, lie between it and the side
// pieces at 50. The side pieces mirror each other about x 640, as 118 + 1162 = 1280.
constexpr DecorationPieceLook kVortexPieces[] = {
    {"GameScene5/Decorate/bg_1.png", 10, {637, 182}},
    {"GameScene5/Decorate/bg_2_0.png", 50, {118, 188}},
    {"GameScene5/Decorate/bg_2_1.png", 50, {1162, 188}},
};

// Slot 0 (z 50) overlaps slot 1 (z 49), and both come in front of slots 2 to 4, whose z runs from
// 5 to 9.
constexpr DecorationSlotLook kCityDay[] = {
    {"GameScene6/Decorate/goods_0.png", "6/Touch_Decor_0.png", 50, {319, 92}, {385, 95}, {273, 170}, {125, 250}},
    {"GameScene6/Decorate/goods_1.png", "6/Touch_Decor_1.png", 49, {581, 143}, {587, 106}, {436, 174}, {275, 258}},
    {"GameScene6/Decorate/goods_2.png", "6/Touch_Decor_2.png", 8, {236, 292}, {255, 214}, {177, 278}, {38, 342}},
    {"GameScene6/Decorate/goods_3.png", "6/Touch_Decor_3.png", 9, {573, 278}, {643, 202}, {488, 278}, {318, 323}},
    {"GameScene6/Decorate/goods_4.png", "6/Touch_Decor_4.png", 5, {620, 198}, {500, 275}, {377, 295}, {216, 377}},
};
// No row of kBoards points here, so a caller that wants the night set takes both slots and count
// from NightSlots in place of those in map 6's row.
constexpr DecorationSlotLook kCityNight[] = {
    {"GameScene6/Decorate/n_goods_0.png", "6/N_Touch_Decor_0.png", 11, {266, 197}, {373, 105}, {265, 192}, {123, 262}},
    {"GameScene6/Decorate/n_goods_1.png", "6/N_Touch_Decor_1.png", 12, {917, 197}, {1090, 106}, {790, 232}, {624, 265}},
    {"GameScene6/Decorate/n_goods_2.png", "6/N_Touch_Decor_2.png", 13, {489, 349}, {505, 262}, {382, 303}, {216, 370}},
    {"GameScene6/Decorate/n_goods_3.png", "6/N_Touch_Decor_3.png", 14, {657, 222}, {723, 211}, {537, 285}, {371, 335}},
    {"GameScene6/Decorate/n_goods_4.png", "6/N_Touch_Decor_4.png", 20, {816, 98}, {823, 95}, {603, 177}, {438, 252}},
};

// Taking the array by reference lets the compiler read its length from the type: a row added to a
// slot table raises slotCount by itself, and a plain pointer does not compile.
template <size_t N>
constexpr size_t Count(const DecorationSlotLook (&)[N])
{
    return N;
}

template <size_t N>
constexpr size_t Count(const DecorationPieceLook (&)[N])
{
    return N;
}

// Background places are in the view: (36, 118) less than on the panel.
const DecorationBoardLook kBoards[] = {
    {"SceneHome/ChooseLevels/DecorationS/Board_House.png", {435, 114}, 0.68f, nullptr, 0, kHouse, Count(kHouse)},
    {"GameScene2/Decotate/bg_0.png", {436, 114}, 0.67f, kForestPieces, Count(kForestPieces), kForest, Count(kForest)},
    {"SceneHome/ChooseLevels/DecorationS/Board_Ocean.png", {436, 63}, 0.68f, kOceanPieces, Count(kOceanPieces), kOcean,
     Count(kOcean)},
    {"GameScene4/Decorate/bg.png", {436, 94}, 0.7f, nullptr, 0, kSnowfield, Count(kSnowfield)},
    {"GameScene5/Decorate/bg_0.png", {440, 103}, 0.7f, kVortexPieces, Count(kVortexPieces), kVortex, Count(kVortex)},
    {"GameScene6/Decorate/bg.png", {439, 98}, 0.7f, nullptr, 0, kCityDay, Count(kCityDay)},
};

} // namespace

const DecorationBoardLook* DecorationBoardTable::BoardOf(int map)
{
    // The cast keeps the comparison between signed numbers. Map 6 passes and map 7 gets null, as
    // do 0 and negative numbers, so callers have to test the result.
    if (map < 1 || map > int(std::size(kBoards)))
        return nullptr;
    // The order of kBoards is the map number less one: map 1 reads row 0, map 6 row 5. A row put
    // in the middle would move every later map to another board.
    return &kBoards[map - 1];
}

const DecorationSlotLook* DecorationBoardTable::NightSlots(size_t* count)
{
    // A caller that needs only the rows may pass null for the count.
    if (count)
        *count = Count(kCityNight);
    return kCityNight;
}

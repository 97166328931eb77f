// The city kitchen's share of the package (map 6): the pictures, hit boxes
// and studio files its code names, sheets sized so that layout rows fall
// where the stations put them, dish parts that keep apart on a shared plate,
// the dish table, the tutorial texts, and tutorial levels whose first
// customer orders what the tutorial teaches.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/TeachCityLayer.h"
#include "support/LevelOrders.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

class CityPackage
{
public:
    TestDriver game;
    PackageRoot root;
};

// The dish of a main, a magic and condiments, read from the dish table.
int DishRow(const CSVFile& dishes, int base, bool c12, bool c13, bool c14)
{
    for (int row = CityGoodsPanzi::kFirstDish; row <= CityGoodsPanzi::kLastDish; ++row)
        if (dishes.getInt(row, 1) == base && dishes.getInt(row, 2) == int(c12) && dishes.getInt(row, 3) == int(c13) &&
            dishes.getInt(row, 4) == int(c14))
            return row;
    return -1;
}

} // namespace

TEST(CityContent, PicturesTheKitchenNamesAreThere)
{
    CityPackage package;
    std::vector<std::string> pictures = {
        "GameScene5/GoodsTouch/t_trash.png", "GameScene6/BackGround/tb_bg_4.png",
        "GameScene6/MovGoods/Goods_0_pile.png", "GameScene6/MovGoods/unlock_panzi.png",
        "GameScene6/MovGoods/Goods_1_pile.png", "GameScene6/MovGoods/Goods_1.png",
        "GameScene6/MovGoods/apple_show.png", "GameScene6/MovGoods/apple_ripe.png",
        "GameScene6/MovGoods/apple_bad.png", "GameScene6/MovGoods/Goods_2_pile.png",
        "GameScene6/MovGoods/st.png", "GameScene6/MovGoods/Goods_15_pile.png",
        "GameScene6/MovGoods/Goods_15.png", "GameScene6/MovGoods/Goods_15_m.png",
        "GameScene6/MovGoods/Goods_7_pile.png", "GameScene6/MovGoods/Goods_16.png",
        "GameScene6/MovGoods/candies_0.png", "GameScene6/MovGoods/candies_1.png",
        "GameAct/Scene_6_Act/FazhenLightRes/Fazhen_zha.png",
    };
    for (int goods = 8; goods <= 10; ++goods) {
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/Goods_%d_pile.png", goods));
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/Goods_%d.png", goods));
    }
    for (int goods = 12; goods <= 14; ++goods) {
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/Goods_%d_pile.png", goods));
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/Goods_%d.png", goods));
    }
    for (int magic = 4; magic <= 6; ++magic) {
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/magic_%d_logo.png", magic));
        pictures.push_back(engine::StringFormat("GameScene6/MovGoods/magic_%d_bg.png", magic));
    }
    for (const char* circle : {"huo", "bing", "lei"})
        pictures.push_back(engine::StringFormat("GameAct/Scene_6_Act/FazhenLightRes/Fazhen_%s.png", circle));
    ExpectPictures(pictures);
}

TEST(CityContent, SheetsPutTheLayoutRowsWhereTheTopSheetDoes)
{
    CityPackage package;
    // tb_bg_0 stands at (width / 2, 204) on the layer, tb_bg_1 at (486, 189)
    // and tb_bg_2 at (764, 192) on it. tb_bg_0's and tb_bg_1's lower left
    // corners are the layout's origin; tb_bg_2's lies at (368, 0), where
    // the candy jar's places (its own points + (368, 0)) want it.
    const engine::Size counter = PictureSize("GameScene6/BackGround/tb_bg_0.png");
    const engine::Size first = PictureSize("GameScene6/BackGround/tb_bg_1.png");
    const engine::Size second = PictureSize("GameScene6/BackGround/tb_bg_2.png");
    const engine::Size top = PictureSize("GameScene6/BackGround/bg_top.png");
    EXPECT_FLOAT_EQ(counter.width, 1280);
    EXPECT_FLOAT_EQ(counter.height / 2, 204);
    EXPECT_FLOAT_EQ(486 - first.width / 2, 0);
    EXPECT_FLOAT_EQ(189 - first.height / 2, 0);
    EXPECT_FLOAT_EQ(764 - second.width / 2, 368);
    EXPECT_FLOAT_EQ(192 - second.height / 2, 0);
    EXPECT_FLOAT_EQ(top.width, 1280);
    EXPECT_FLOAT_EQ(top.height, 720);
    EXPECT_TRUE(DataGame::LayoutPointTable[278].equals(engine::Vec2(115.96f + 368, 47.35f)));
}

TEST(CityContent, HitBoxesOfOneTouchDoNotOverlap)
{
    CityPackage package;
    ExpectBoxesApart({
        {"GameScene5/GoodsTouch/t_trash.png", 284, 58},
        {"GameScene6/GoodsTouch/t_tangguo.png", 460, 56},
        {"GameScene6/GoodsTouch/t_panzidui.png", 624, 67},
        {"GameScene6/GoodsTouch/t_panzi.png", 577, 203},
        {"GameScene6/GoodsTouch/t_panzi.png", 729, 203},
        {"GameScene6/GoodsTouch/t_panzi.png", 581, 310},
        {"GameScene6/GoodsTouch/t_panzi.png", 726, 310},
        {"GameScene6/GoodsTouch/t_fashutai.png", 279, 280},
        {"GameScene6/GoodsTouch/t_mofacailiao.png", 98, 100},
        {"GameScene6/GoodsTouch/t_mofacailiao.png", 98, 207},
        {"GameScene6/GoodsTouch/t_mofacailiao.png", 98, 313},
        {"GameScene6/GoodsTouch/t_fashu.png", 432, 247},
        {"GameScene6/GoodsTouch/t_fashu.png", 428, 165},
        {"GameScene6/GoodsTouch/t_fashu.png", 435, 329},
        {"GameScene6/GoodsTouch/t_pingguodui.png", 794, 55},
        {"GameScene6/GoodsTouch/t_jianguo.png", 885, 162},
        {"GameScene6/GoodsTouch/t_jianguo.png", 878, 242},
        {"GameScene6/GoodsTouch/t_jianguo.png", 870, 322},
        {"GameScene6/GoodsTouch/t_xiaomaidui.png", 1067, 154},
        {"GameScene6/GoodsTouch/t_mianwork.png", 1045, 300},
        {"GameScene6/GoodsTouch/t_peiliao.png", 940, 60},
        {"GameScene6/GoodsTouch/t_peiliao.png", 1048, 60},
        {"GameScene6/GoodsTouch/t_peiliao.png", 1165, 60},
        {"GameScene6/GoodsTouch/t_qiaokeli.png", 1190, 520},
    });
}

TEST(CityContent, ADishsPartsShareThePlateAndFitAThreeDishOrder)
{
    CityPackage package;
    const engine::Size plate = PictureSize("GameScene6/MovGoods/FoodCom/panzi_bg.png");
    ASSERT_GT(plate.width, 0);
    std::vector<std::string> parts;
    for (int main : {11, 15, 16}) {
        parts.push_back(engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d.png", main));
        for (int magic = 4; magic <= 6; ++magic)
            parts.push_back(engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d_%d.png", main, magic));
    }
    for (int part : {4, 5, 6, 12, 13, 14})
        parts.push_back(engine::StringFormat("GameScene6/MovGoods/FoodCom/main_food_%d.png", part));
    for (const std::string& part : parts) {
        const engine::Size size = PictureSize(part);
        EXPECT_FLOAT_EQ(size.width, plate.width) << part;
        EXPECT_FLOAT_EQ(size.height, plate.height) << part;
    }
    // An order box shows three dishes 60 apart at scale 0.9, in a box 150 wide.
    EXPECT_LE(plate.height * 0.9f, 60);
    EXPECT_LE(plate.width * 0.9f, 150);
}

TEST(CityContent, StudioFilesPlayWhatTheKitchenAsks)
{
    CityPackage package;
    const StudioUse kStudio[] = {
        {"GameAct/Scene_6_Act/FazhenLightNode.csb", {}, 1},
        {"GameAct/Scene_6_Act/FashuEndHuo.csb", {}, 1},
        {"GameAct/Scene_6_Act/FashuEndBing.csb", {}, 1},
        {"GameAct/Scene_6_Act/FashuEndLei.csb", {}, 1},
        {"GameAct/Scene_6_Act/FashuErrorNode.csb", {}, 1},
        {"GameAct/Scene_6_Act/AppleFireNode.csb", {}, 1},
        // The kneading loops frames 80 to 153.
        {"GameAct/Scene_6_Act/RoumianNode.csb", {}, 153},
        // The dragon lets its chocolate go by 1.4667 s.
        {"GameAct/Scene_6_Act/DragonMoveNode.csb", {}, 88},
        {"GameAct/Scene_6_Act/ThunderAct.csb", {}, 1},
        {"GameAct/Scene_6_Act/ThunderBoomAct.csb", {}, 1},
        {"GameAct/Communal/FireballAct.csb", {}, 1},
        {"GameAct/Communal/IceballAct.csb", {}, 1},
        {"GameAct/Communal/FireBoomAct.csb", {}, 1},
        {"GameAct/Communal/IceboomAct.csb", {}, 1},
    };
    for (const StudioUse& use : kStudio)
        ExpectStudioPlays(use);
    // The magic circle shows its kind on the sprite tagged 30 in the node tagged 86.
    engine::Node* circle = engine::CSLoader::createNode("GameAct/Scene_6_Act/FazhenLightNode.csb");
    ASSERT_NE(circle, nullptr);
    engine::Node* ring = circle->getChildByTag(86);
    ASSERT_NE(ring, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(ring->getChildByTag(30)), nullptr);
}

TEST(CityContent, EveryPlateDishIsOneMainOneMagicAndItsOwnCondiments)
{
    CityPackage package;
    CSVFile dishes;
    ASSERT_TRUE(dishes.openFile(CityGoodsPanzi::kDishFile));
    std::set<std::vector<int>> seen;
    for (int row = CityGoodsPanzi::kFirstDish; row <= CityGoodsPanzi::kLastDish; ++row) {
        SCOPED_TRACE(row);
        const std::vector<int> key = {dishes.getInt(row, 1), dishes.getInt(row, 2), dishes.getInt(row, 3),
                                      dishes.getInt(row, 4)};
        EXPECT_GE(key[0], 1);
        EXPECT_LE(key[0], 9);
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(key[size_t(c)] == 0 || key[size_t(c)] == 1) << "condiment cells are 1 or 0";
        EXPECT_TRUE(seen.insert(key).second) << "two dishes of the same parts";
    }
    // Every main with every magic is a dish by itself.
    for (int base = 1; base <= 9; ++base)
        EXPECT_NE(DishRow(dishes, base, false, false, false), -1) << base;
}

TEST(CityContent, TutorialLevelsOrderWhatTheirTutorialsTeach)
{
    CityPackage package;
    CSVFile dishes;
    ASSERT_TRUE(dishes.openFile(CityGoodsPanzi::kDishFile));
    // The first customer of each scripted tutorial: the dish its steps make
    // (level 1 dough and fire, 5 a roasted apple and fire, 18 dough and
    // thunder), what its new magic goes with (level 2 dough and ice) or the
    // chocolate alone (level 10).
    struct Script { int level; int teachId; int dish; };
    const Script kScripts[] = {
        {1, TeachCityLayer::kPlateTeach, DishRow(dishes, 1, false, false, false)},
        {2, TeachCityLayer::kIceTeach, DishRow(dishes, 2, false, false, false)},
        {5, TeachCityLayer::kRoasterTeach, DishRow(dishes, 4, false, false, false)},
        {10, TeachCityLayer::kChocolateTeach, 1},
        {18, TeachCityLayer::kThunderTeach, DishRow(dishes, 3, false, false, false)},
    };
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.level);
        EXPECT_EQ(TeachCityLayer::TeachIdOfLevel(s.level), s.teachId);
        const auto orders = LevelOrders(6, s.level);
        ASSERT_FALSE(orders.empty());
        EXPECT_EQ(orders.front(), std::vector<int>{s.dish});
    }
    // The condiment tutorial's level brings the first condiment.
    DataReadGame data;
    data.ReadKitchenData(6);
    EXPECT_EQ(data.GoodsLevelTable[12][0].ClearLevel, 3);
    EXPECT_EQ(TeachCityLayer::TeachIdOfLevel(3), TeachCityLayer::kCondimentTeach);
    // Thunder, which ends tutorial 25, is open by its level.
    EXPECT_LE(data.GoodsLevelTable[6][0].ClearLevel, 18);
}

TEST(CityContent, TutorialTextsExistInEveryLanguage)
{
    CityPackage package;
    // The texts each tutorial shows: 20 steps 0 to 11, 21 0 to 3, 22 0, 23 0 to 5, 24 0 to 1, 25 0 to 3.
    struct Shown { int teachId; int last; };
    const Shown kShown[] = {{20, 11}, {21, 3}, {22, 0}, {23, 5}, {24, 1}, {25, 3}};
    std::vector<std::string> keys;
    for (const Shown& shown : kShown)
        for (int step = 0; step <= shown.last; ++step)
            keys.push_back(engine::StringFormat("Scene_6_Teach_ID_%d_%d", shown.teachId, step));
    ExpectTeachTexts(keys);
}

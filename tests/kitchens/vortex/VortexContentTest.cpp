// The vortex kitchen's share of the package (map 5): the pictures, hit
// boxes and studio files its code names, sheets sized so that layout rows
// fall where the stations put them, and the tutorial texts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/TeachLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// What each test here builds first. Members are constructed in the order written and destroyed in
// reverse, so the driver is there before the package root is set up and is still there when the
// root goes away. Swapping the two lines changes both.
class VortexPackage
{
public:
    TestDriver game;
    PackageRoot root;
};

} // namespace

// Gathers every name in one list and checks it at the end: first the names that stand alone, then
// the families that the loops build from a number. A picture added to a numbered family needs the
// loop's bounds widened, not a new line in the list.
TEST(VortexContent, PicturesTheKitchenNamesAreThere)
{
    VortexPackage package;
    std::vector<std::string> pictures = {
        "GameScene5/BackGround/tb_bg_1_0.png", "GameScene5/BackGround/tb_bg_1_1.png",
        "GameScene5/BackGround/lockrou.png", "GameScene5/Decorate/bg_0.png", "GameScene5/Decorate/bg_1.png",
        "GameScene5/Decorate/bg_3.png", "GameScene5/Decorate/bg_2_0.png", "GameScene5/Decorate/bg_2_1.png",
        "GameScene5/MovGoods/VeggieWork.png", "GameScene5/MovGoods/Goods_0_pile.png",
        "GameScene5/MovGoods/comwork/button_com_0.png", "GameScene5/MovGoods/comwork/button_com_1.png",
        "GameScene5/MovGoods/comwork/dabao.png", "GameScene5/MovGoods/Goods_6_bg.png",
        "GameScene5/MovGoods/Goods_6_pile.png", "GameScene5/MovGoods/skill_logo.png",
        "GameScene5/MovGoods/skill_bg.png", "GameScene5/MovGoods/candies.png",
        "GameScene5/MovGoods/recipe/recipe_button.png", "GameScene5/MovGoods/recipe/recipe_bg.png",
        "GameScene5/MovGoods/recipe/text_recipe.png", "GameScene5/MovGoods/recipe/text_recipe_cn.png",
        "GameScene5/MovGoods/recipe/close_1.png", "GameScene5/MovGoods/recipe/close_2.png",
        "GameScene5/MovGoods/recipe/label_0.png", "GameScene5/MovGoods/recipe/label_1.png",
        "GameScene5/MovGoods/recipe/food_bg.png", "GameScene5/MovGoods/recipe/food_equal.png",
        "GameScene5/MovGoods/recipe/food_null.png", "GameScene5/MovGoods/recipe/food_q.png",
        "GameScene5/MovGoods/recipe/food_add.png", "GameScene5/MovGoods/recipe/bg_quan.png",
        "GameScene5/MovGoods/foodgroup/group_404.png", "GameScene6/MovGoods/candies_0.png",
        "GameScene6/MovGoods/candies_1.png",
    };
    // Slot 1 is left out, so this adds six names: goods_0 and goods_2 to goods_6.
    for (int slot = 0; slot <= 6; ++slot)
        if (slot != 1)
            pictures.push_back(engine::StringFormat("GameScene5/Decorate/goods_%d.png", slot));
    // The three vegetables have a pile, a picture in the hand and one on the board each, nine
    // names in all.
    for (int goods = 7; goods <= 9; ++goods) {
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/Goods_%d_pile.png", goods));
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/Goods_%d_Move.png", goods));
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/VeggieWork_%d.png", goods));
    }
    // Kinds 7 to 13 are everything the pot takes: vegetables 7 to 9, meats 10 and 11, bread 12 and
    // seaweed 13. PutInPot of the level driver uses the same numbers.
    for (int kind = 7; kind <= 13; ++kind)
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/comwork/com_%d_mater.png", kind));
    // Each meat needs its pile and one picture per grilling stage, for example rou_10_s,
    // rou_10_shu and rou_10_bad for meat 10.
    for (int meat = 10; meat <= 11; ++meat) {
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/Goods_%d_pile.png", meat));
        for (const char* stage : {"s", "shu", "bad"})
            pictures.push_back(engine::StringFormat("GameScene5/MovGoods/rou_%d_%s.png", meat, stage));
    }
    // The upper bound is exclusive: group_0 to group_11. The picture group_404 lies outside this
    // run and stands in the list above.
    for (int dish = 0; dish < 12; ++dish)
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/foodgroup/group_%d.png", dish));
    // One index serves several families that happen to have three members each. A family that
    // grows to four needs a loop of its own, or the others would be asked for a picture they lack.
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/table_td_%d.png", i));
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/skill_%d.png", i));
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/recipe/text_%d_0.png", i));
        pictures.push_back(engine::StringFormat("GameScene5/MovGoods/recipe/text_%d_1.png", i));
        pictures.push_back(engine::StringFormat("GameAct/Scene_5_Act/SkillEndActRes/skill_%d.png", i));
    }
    ExpectPictures(pictures);
}

// A sheet is placed by its centre, so its lower left corner is the centre minus half its size. The
// checks below work that out for each sheet, which means that resizing a sheet breaks the layout
// even when the picture still looks right.
TEST(VortexContent, SheetsPutTheLayoutRowsWhereTheTopSheetDoes)
{
    VortexPackage package;
    // tb_bg_0 stands at (width / 2, 215) on the layer, tb_bg_1 at (639, 196)
    // and tb_bg_2 at (400, 193) on it: their lower left corners must be the
    // layout's origin, so piles placed at layout rows on them lie under the
    // top sheet's hit boxes at the same rows.
    const engine::Size lower = PictureSize("GameScene5/BackGround/tb_bg_0.png");
    const engine::Size first = PictureSize("GameScene5/BackGround/tb_bg_1.png");
    const engine::Size second = PictureSize("GameScene5/BackGround/tb_bg_2.png");
    const engine::Size top = PictureSize("GameScene5/BackGround/bg_top.png");
    EXPECT_FLOAT_EQ(lower.width, 1280);
    // A centre at height 215 puts the bottom edge at 0 only if the sheet is 430 high.
    EXPECT_FLOAT_EQ(lower.height / 2, 215);
    // The right side is the layout's left edge in the lower sheet's own coordinates: 1280 / 2 -
    // 640 = 0. The first sheet must therefore be 1278 wide, as 639 - 1278 / 2 = 0.
    EXPECT_FLOAT_EQ(639 - first.width / 2, lower.width / 2 - 640);
    EXPECT_FLOAT_EQ(196 - first.height / 2, 0);
    // By the same sum the second sheet has to be 800 wide and, for the line below, 386 high.
    EXPECT_FLOAT_EQ(400 - second.width / 2, lower.width / 2 - 640);
    EXPECT_FLOAT_EQ(193 - second.height / 2, 0);
    EXPECT_FLOAT_EQ(top.width, 1280);
    EXPECT_FLOAT_EQ(top.height, 720);
}

TEST(VortexContent, HitBoxesOfOneTouchDoNotOverlap)
{
    VortexPackage package;
    // The centres match the points in VortexPoints.h, so a station that moves has to move in both.
    // Several stations share one picture, which must then fit the tightest pair: the two meat
    // piles are 181 apart on one row, and neighbouring grill slots only 114, so a wider box would
    // reach into the next one.
    ExpectBoxesApart({
        {"GameScene5/GoodsTouch/t_trash.png", 284, 58},
        {"GameScene5/GoodsTouch/t_candies.png", 473, 58},
        {"GameScene5/GoodsTouch/t_veggie_shucai.png", 69, 75},
        {"GameScene5/GoodsTouch/t_veggie_xihongshi.png", 84, 215},
        {"GameScene5/GoodsTouch/t_veggie_xiaomai.png", 86, 356},
        {"GameScene5/GoodsTouch/t_veggie_work.png", 333, 294},
        {"GameScene5/GoodsTouch/t_workcom.png", 612, 281},
        {"GameScene5/GoodsTouch/t_rou.png", 645, 59},
        {"GameScene5/GoodsTouch/t_rou.png", 826, 59},
        {"GameScene5/GoodsTouch/t_vessel_rou.png", 1118, 340},
        {"GameScene5/GoodsTouch/t_vessel_rou.png", 1134, 206},
        {"GameScene5/GoodsTouch/t_kaolu_rou.png", 855, 282},
        {"GameScene5/GoodsTouch/t_kaolu_rou.png", 969, 282},
        {"GameScene5/GoodsTouch/t_kaolu_rou.png", 860, 181},
        {"GameScene5/GoodsTouch/t_kaolu_rou.png", 974, 181},
        {"GameScene5/GoodsTouch/t_kaomianbao.png", 1036, 67},
        {"GameScene5/GoodsTouch/t_shuguo.png", 1180, 597},
        {"GameScene5/GoodsTouch/t_skill.png", 365, 169},
        {"GameScene5/GoodsTouch/t_recipe.png", 242, 172},
        {"GameScene5/MovGoods/comwork/button_com_0.png", 745, 164},
    });
    // Map 6's jar box is there for the city's twin of the vortex jar.
    EXPECT_GT(PictureSize("GameScene6/GoodsTouch/t_tangguo.png").width, 0);
}

TEST(VortexContent, StudioFilesPlayWhatTheKitchenAsks)
{
    VortexPackage package;
    const StudioUse kStudio[] = {
        {"GameAct/Scene_5_Act/BubbleNode.csb", {"1", "2", "3"}, 1},
        {"GameAct/Scene_5_Act/DayuNode.csb", {"1", "2", "3"}, 1},
        {"GameAct/Scene_5_Act/GuogaiNode.csb", {"3"}, 54},
        {"GameAct/Scene_5_Act/HuoNode.csb", {}, 1},
        {"GameAct/Scene_5_Act/SkillbooksNode.csb", {"appear", "vanish"}, 1},
        {"GameAct/Scene_5_Act/SkillEndActNode.csb", {}, 1},
        {"GameAct/Scene_5_Act/HaizaoNode.csb", {"1", "2"}, 1},
        {"GameAct/Scene_5_Act/ClearMenuFoodNode.csb", {}, 1},
    };
    // Every file is checked by itself, so covering another one takes just a row in the table.
    for (const StudioUse& use : kStudio)
        ExpectStudioPlays(use);
    // The skill's banner shows its picture on these three children.
    engine::Node* banner = engine::CSLoader::createNode("GameAct/Scene_5_Act/SkillEndActNode.csb");
    // dynamic_cast gives null for a null child as well as for a child of another type, so one
    // check covers a missing tag and a wrong node. The tag is printed to tell which of the three
    // failed.
    for (int tag : {15, 16, 17})
        EXPECT_NE(dynamic_cast<engine::Sprite*>(banner->getChildByTag(tag)), nullptr) << tag;
}

TEST(VortexContent, TutorialTextsExistInEveryLanguage)
{
    VortexPackage package;
    // Tutorial 14 shows texts 0 to 14; 15 and 16 one each.
    std::vector<std::string> keys;
    // Both ends count: steps 0 to 14 are fifteen keys, and the two single ones below make
    // seventeen.
    for (int step = 0; step <= 14; ++step)
        keys.push_back(engine::StringFormat("Scene_5_Teach_ID_14_%d", step));
    keys.push_back("Scene_5_Teach_ID_15_0");
    keys.push_back("Scene_5_Teach_ID_16_0");
    ExpectTeachTexts(keys);
}

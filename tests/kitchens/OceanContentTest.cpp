// The ocean kitchen's share of the package (map 3): the pictures, hit boxes
// and studio files its code names, the tutorial texts, and the stations
// each tutorial needs open on its level.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataReadGame.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/ocean/TeachOceanLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

constexpr int kMap = 3;

// Gives each test a settings store of its own and puts another fresh one in its place at the end,
// so progress written by one test can't reach the next. The body of the constructor runs once
// m_root and m_game exist, and the body of the destructor runs while they still do.
class OceanPackage : public testing::Test
{
protected:
    OceanPackage() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }
    ~OceanPackage() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    // Declared before the driver, so it is set up first and torn down last; the driver lives
    // wholly within the package root's lifetime.
    PackageRoot m_root;
    TestDriver m_game;
};

} // namespace

TEST_F(OceanPackage, PicturesTheKitchenNamesAreThereAtTheirSizes)
{
    // The names are repeated here by hand, so a picture that the kitchen starts to use is covered
    // only once it is added to this list.
    const char* const kPictures[] = {
        "GameScene3/BackGround/bg_fashu.png", "GameScene3/BackGround/bg_1_0.png", "GameScene3/BackGround/bg_anban.png",
        "GameScene3/BackGround/bg_dao.png", "GameScene3/BackGround/move_dao.png", "GameScene3/Decorate/bg_0.png",
        "GameScene3/Decorate/bg_1.png", "GameScene3/Decorate/bg_2.png", "GameScene3/Decorate/water_0.png",
        "GameScene3/Decorate/water_1.png", "GameScene3/Decorate/good_0.png", "GameScene3/Decorate/good_4.png",
        "GameScene3/MovGoods/Goods_7_pile.png", "GameScene3/MovGoods/Goods_8_pile.png",
        "GameScene3/MovGoods/Goods_11_pile.png", "GameScene3/MovGoods/Goods_12_pile.png",
        "GameScene3/MovGoods/Goods_14_pile.png", "GameScene3/MovGoods/Move_Good_11.png",
        "GameScene3/MovGoods/Move_Good_12.png", "GameScene3/MovGoods/Move_Good_14.png",
        "GameScene3/MovGoods/YuGan/yugan.png", "GameScene3/MovGoods/YuGan/zhanggan.png",
        "GameScene3/MovGoods/YuGan/xian.png", "GameScene3/MovGoods/YuGan/tab_gan.png",
        "GameScene3/MovGoods/PanZi/panzi_0.png", "GameScene3/MovGoods/PanZi/unlock_panzi.png",
        "GameScene3/MovGoods/PanZi/panzi_yezi.png", "GameScene3/MovGoods/PanZi/panzi_jiang.png",
        "GameScene3/MovGoods/PanZi/panzi_bing.png", "GameScene3/MovGoods/PanZi/bing_top.png",
        "GameScene3/MovGoods/FaShu/flame_0.png", "GameScene3/MovGoods/FaShu/flame_0_bg.png",
        "GameScene3/MovGoods/FaShu/frozen_0.png", "GameScene3/MovGoods/FaShu/frozen_0_bg.png",
        "GameScene3/MovGoods/Drink/drink_0.png", "GameScene3/MovGoods/Drink/drink_z.png",
        "GameScene3/MovGoods/Drink/drink_h.png", "GameScene3/MovGoods/Drink/drink_b.png",
        "GameScene3/MovGoods/tang.png",
    };
    for (const char* picture : kPictures) {
        const engine::Size size = PictureSize(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }
    // Every main food a plate or an order shows.
    for (int main = 1; main <= 12; ++main)
        EXPECT_GT(PictureSize("GameScene3/MovGoods/YuCao/food_" + std::to_string(main) + ".png").width, 0) << main;

    // The backgrounds meet the layout: the counter, the floor and the
    // foreground from the screen's foot, the shelf with the wheat at its
    // top right.
    struct Size { const char* picture; float width; float height; };
    const Size kSizes[] = {
        {"GameScene3/BackGround/bg_top.png", 1280, 720}, {"GameScene3/BackGround/bg_1.png", 1280, 488},
        {"GameScene3/BackGround/bg_0.png", 1280, 422}, {"GameScene3/BackGround/bg_2.png", 862, 690},
    };
    // The sizes are whole pixel counts, which a float holds exactly, so plain equality is enough
    // here.
    for (const Size& s : kSizes) {
        EXPECT_EQ(PictureSize(s.picture).width, s.width) << s.picture;
        EXPECT_EQ(PictureSize(s.picture).height, s.height) << s.picture;
    }
    // A plate and what lies on it share one canvas, and a drink its cup's.
    auto same = [](const engine::Size& a, const engine::Size& b) { return a.width == b.width && a.height == b.height; };
    // Each part is compared with the bare plate panzi_0. Equal canvases let the plate and its
    // toppings share one position; a picture trimmed to another size could sit shifted on the
    // plate.
    for (const char* part : {"panzi_yezi", "panzi_jiang", "panzi_bing", "bing_top"})
        EXPECT_TRUE(same(PictureSize(std::string("GameScene3/MovGoods/PanZi/") + part + ".png"),
                         PictureSize("GameScene3/MovGoods/PanZi/panzi_0.png")))
            << part;
    for (const char* drink : {"drink_z", "drink_h", "drink_b"})
        EXPECT_TRUE(same(PictureSize(std::string("GameScene3/MovGoods/Drink/") + drink + ".png"),
                         PictureSize("GameScene3/MovGoods/Drink/drink_0.png")))
            << drink;
}

// The points repeat the stations of OceanPoints.h as plain numbers, such as 212, 519 for kRod and
// 78, 248 for kRodChange. A station that moves has to move in both places, or this test goes on
// checking the old layout. The board and the trash can are left out of the list: as drop targets
// their boxes are only checked for a width, at the end.
TEST_F(OceanPackage, BoxesOneTouchTriesInTurnDoNotOverlap)
{
    // Every box the kitchen's touch-began tries, at its layout point: an
    // overlap would let an earlier station take a touch aimed at a later one.
    ExpectBoxesApart({
        {"GameScene3/GoodsTouch/t_sauce.png", 1011, 163},      {"GameScene3/GoodsTouch/t_sauce.png", 992, 307},
        {"GameScene3/GoodsTouch/t_clickyugan.png", 212, 519},  {"GameScene3/GoodsTouch/tp_panzi.png", 785, 54},
        {"GameScene3/GoodsTouch/t_panzi2.png", 817, 152},      {"GameScene3/GoodsTouch/t_panzi2.png", 728, 229},
        {"GameScene3/GoodsTouch/t_panzi2.png", 910, 229},      {"GameScene3/GoodsTouch/t_panzi2.png", 817, 305},
        {"GameScene3/GoodsTouch/t_yucao.png", 274, 282},       {"GameScene3/GoodsTouch/t_yucao.png", 236, 150},
        {"GameScene3/GoodsTouch/t_fashu.png", 605, 75},        {"GameScene3/GoodsTouch/t_fashu.png", 449, 75},
        {"GameScene3/GoodsTouch/t_xiaomai.png", 1199, 598},    {"GameScene3/GoodsTouch/t_drink.png", 1140, 87},
        {"GameScene3/GoodsTouch/t_drink.png", 1120, 202},      {"GameScene3/GoodsTouch/t_drink.png", 1100, 312},
        {"GameScene3/GoodsTouch/t_dao.png", 426, 195},         {"GameScene3/GoodsTouch/tp_panzi.png", 974, 57},
        {"GameScene3/MovGoods/YuGan/tab_gan.png", 78, 248},
    });
    // The drop targets reach what lands on them.
    EXPECT_GT(PictureSize("GameScene3/GoodsTouch/t_anban.png").width, 0);
    EXPECT_GT(PictureSize("GameScene3/GoodsTouch/t_panzi3.png").width, 0);
    EXPECT_GT(PictureSize("GameScene3/GoodsTouch/t_trash.png").width, 0);
}

// For each studio file the checks go from the file to its timeline to its nodes. The first two are
// ASSERTs because the later lines use what they find: a missing file or a null timeline ends the
// test there, and the files after it in the list go unchecked in that run.
TEST_F(OceanPackage, StudioFilesPlayWhatTheKitchenAsks)
{
    // An empty animations list asks for no named animation; the file still needs a duration above
    // zero and at least one child node.
    struct Studio { const char* file; std::vector<const char*> animations; };
    const Studio kStudio[] = {
        {"GameAct/Communal/FireballAct.csb", {}}, {"GameAct/Communal/IceballAct.csb", {}},
        {"GameAct/Communal/FireBoomAct.csb", {}}, {"GameAct/Communal/IceboomAct.csb", {}},
        {"GameAct/Communal/TrashAct.csb", {"normal", "open"}}, {"GameAct/Communal/ElfinAct.csb", {}},
        {"GameAct/Scene_3_Act/ShuiwenAct.csb", {}}, {"GameAct/Scene_3_Act/YupiaoAct.csb", {"normal", "yu"}},
        {"GameAct/Scene_3_Act/QiecaiAct.csb", {}}, {"GameAct/Scene_3_Act/QieSuiAct.csb", {}},
        {"GameAct/Scene_3_Act/HuoxingAct.csb", {}}, {"GameAct/Scene_3_Act/DrinkAct.csb", {}},
    };
    for (const Studio& s : kStudio) {
        SCOPED_TRACE(s.file);
        ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(s.file));
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(s.file);
        ASSERT_NE(timeline, nullptr);
        EXPECT_GT(timeline->getDuration(), 0);
        for (const char* name : s.animations)
            EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << name;
        EXPECT_FALSE(engine::CSLoader::createNode(s.file)->getChildren().empty()) << "an empty animation shows nothing";
    }
}

TEST_F(OceanPackage, TutorialTextsExistInEveryLanguage)
{
    // Pairs of text id and step. Ids 19 and 9 are checked at step 0 only and id 8 at the steps 0
    // to 10, which makes 13 keys, from Scene_3_Teach_ID_19_0 to Scene_3_Teach_ID_8_10.
    std::vector<std::pair<int, int>> ids = {{19, 0}, {9, 0}};
    for (int step = 0; step <= 10; ++step)
        ids.emplace_back(8, step);
    std::vector<std::string> keys;
    for (const auto& [textId, step] : ids)
        keys.push_back("Scene_3_Teach_ID_" + std::to_string(textId) + "_" + std::to_string(step));
    ExpectTeachTexts(keys);
}

// Walks each tutorial through the same sequence: fresh settings, goods unlocked for the level, a
// new layer in the scene, then IfTeachBool, after which GetTeachId must name the tutorial. A
// station that the package opens later than its tutorial's level would show here as a wrong id.
TEST_F(OceanPackage, EveryTutorialStartsOnItsLevelWithThePackagesStations)
{
    struct Teach { int level; int teachId; };
    // These are the levels of kTeachLevels in OceanLevelDriver.cpp, which has the ids as numbers;
    // a tutorial moved to another level must be changed in both.
    const Teach kTeaches[] = {{1, TeachOceanLayer::kTeachDish}, {4, TeachOceanLayer::kTeachFlame},
                              {8, TeachOceanLayer::kTeachRodChange}};
    m_game.RunScene(engine::Scene::create());
    for (const Teach& t : kTeaches) {
        SCOPED_TRACE(t.level);
        // The stations a player has once this level opens, on a fresh save.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // Comes after the store is replaced, so the unlocking below works on the fresh one and not
        // on what the last level left.
        DataReadGame data;
        data.ClearGoodsLock(kMap, t.level, false);
        TeachOceanLayer* teach = TeachOceanLayer::create(nullptr);
        ASSERT_NE(teach, nullptr);
        m_game.Scene()->addChild(teach);
        teach->IfTeachBool(t.level);
        EXPECT_EQ(teach->GetTeachId(), t.teachId);
        // Taken out before the next pass, so that two tutorials never share the scene.
        teach->removeFromParent();
    }
}

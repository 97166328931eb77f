// The forest kitchen's share of the package (map 2): the pictures, hit boxes,
// studio and particle files its code names, the tutorial texts, and a first
// level whose stations and customer fit what the tutorial teaches.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "kitchens/ForestPoints.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/forest/TeachForestLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// The forest's map number, used for its goods, recipes and level files.
constexpr int kMap = 2;

// Set up at the top of each test. The game driver and the package root are members, so they are
// ready before the constructor's body puts in an empty settings store and still there when the
// destructor's body does so again. Goods opened by one test therefore do not show in the next.
class Package
{
public:
    Package() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }
    ~Package() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }

private:
    TestDriver m_game;
    PackageRoot m_root;
};

// Path of a hit box picture by its short name: t_fire gives GameScene2/GoodsTouch/t_fire.png. The
// size of that picture is the size of the hit box.
std::string Touch(const char* name)
{
    return std::string("GameScene2/GoodsTouch/") + name + ".png";
}

} // namespace

TEST(ForestContent, BackgroundsShareTheKitchenLayout)
{
    Package package;
    // The heights follow from where the pictures are centred: 260 high at y 130 spans 0 to 260,
    // and 514 high at y 257 spans 0 to 514. Another height would move the foot away from 0.
    struct Background { const char* file; float width; float height; };
    const Background kBackgrounds[] = {
        {"GameScene2/BackGround/bg_top.png", 1280, 720},
        {"GameScene2/BackGround/bg_1.png", 1280, 260},   // at y 130: from the foot up
        {"GameScene2/BackGround/bg_2.png", 1280, 514},   // at y 257: from the foot up
    };
    for (const Background& b : kBackgrounds) {
        const engine::Size size = PictureSize(b.file);
        EXPECT_EQ(size.width, b.width) << b.file;
        EXPECT_EQ(size.height, b.height) << b.file;
    }
}

TEST(ForestContent, PicturesTheKitchenNamesAreThere)
{
    Package package;
    // The single names are listed by hand; the numbered families are added by the loops below with
    // the ranges of goods they belong to. Two of the pictures come from GameScene, not GameScene2.
    std::vector<std::string> pictures = {
        "GameScene2/BackGround/bg_0.png", "GameScene2/BackGround/lazhu.png", "GameScene2/BackGround/bg_fushi.png",
        "GameScene2/BackGround/bg_long.png", "GameScene2/Decotate/bg_0.png", "GameScene2/Decotate/bg_1.png",
        "GameScene2/Decotate/bg_2_0.png", "GameScene2/Decotate/bg_2_1.png", "GameScene2/Decotate/good_4_1.png",
        "GameScene2/MovGoods/Guo/guo_1.png", "GameScene2/MovGoods/Guo/guo_h.png", "GameScene2/MovGoods/Guo/tang_0.png",
        "GameScene2/MovGoods/Guo/cooking.png", "GameScene2/MovGoods/Guo/fire.png", "GameScene2/MovGoods/Guo/bad_tang.png",
        "GameScene2/MovGoods/Panzi/move_tang.png", "GameScene2/MovGoods/MbPanzi/zhi.png", "GameScene2/MovGoods/Move_12.png",
        "GameScene2/MovGoods/Move_13.png", "GameScene2/MovGoods/Move_14.png", "GameScene2/MovGoods/Goods_13_l.png",
        "GameScene/MovGoods/Kaorou/pro_bg.png", "GameScene/MovGoods/Kaorou/pro_ripe.png",
    };
    for (int d = 0; d < 4; ++d)
        pictures.push_back("GameScene2/Decotate/good_" + std::to_string(d) + ".png");
    // Each of the goods 3 to 14 has a pile picture, both ends included.
    for (int goods = 3; goods <= 14; ++goods)
        pictures.push_back("GameScene2/MovGoods/Goods_" + std::to_string(goods) + "_pile.png");
    // Goods 3 to 5 are the bowls, 6 to 8 the powders and 9 to 11 the vegetables; the loops that
    // follow keep to these ranges.
    for (int goods = 3; goods <= 5; ++goods)
        pictures.push_back("GameScene2/MovGoods/Panzi/panzi_" + std::to_string(goods) + ".png");
    for (int powder = 6; powder <= 8; ++powder) {
        pictures.push_back("GameScene2/MovGoods/Panzi/panzi_" + std::to_string(powder) + "_e.png");
        pictures.push_back("GameScene2/MovGoods/Guo/veggie_" + std::to_string(powder) + "_e.png");
        pictures.push_back("GameScene2/MovGoods/Guo/tang_" + std::to_string(powder) + "_L.png");
    }
    for (int veg = 9; veg <= 11; ++veg) {
        pictures.push_back("GameScene2/MovGoods/Guo/veggie_" + std::to_string(veg) + ".png");
        pictures.push_back("GameScene2/MovGoods/Veggie/Veggie_" + std::to_string(veg) + ".png");
    }
    // Each variant is needed twice under the same file name, once in the Panzi folder and once in
    // the Guo folder.
    for (const char* variant : {"a_0", "a_1", "a_2", "b_1", "b_2", "b_3", "c_0"}) {
        pictures.push_back(std::string("GameScene2/MovGoods/Panzi/panzi_") + variant + ".png");
        pictures.push_back(std::string("GameScene2/MovGoods/Guo/panzi_") + variant + ".png");
    }
    for (int part = 0; part < 4; ++part)
        pictures.push_back("GameScene2/MovGoods/MbPanzi/mb_" + std::to_string(part) + ".png");
    // EXPECT lets the loop go on, so one run names every picture that is missing or empty.
    for (const std::string& picture : pictures) {
        const engine::Size size = PictureSize(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }
    // What lies on a bowl or a bread plate covers it exactly.
    EXPECT_EQ(PictureSize("GameScene2/MovGoods/Panzi/panzi_3.png").width, PictureSize("GameScene2/MovGoods/Panzi/panzi_c_0.png").width);
    EXPECT_EQ(PictureSize("GameScene2/MovGoods/MbPanzi/zhi.png").height, PictureSize("GameScene2/MovGoods/MbPanzi/mb_3.png").height);
}

TEST(ForestContent, HitBoxesOneTouchTestsInTurnDoNotOverlap)
{
    Package package;
    // A hit box before it is measured: its picture and the point it is centred on.
    struct Box { std::string file; engine::Vec2 at; };
    // The middle pot has a hit box picture of its own, t_guo2; the outer two share t_guo. The pots
    // are placed by their pick points, not by their drop points.
    std::vector<Box> boxes = {
        {Touch("t_mianbao"), kBreadBasket}, {Touch("t_fushi"), kCakes}, {Touch("t_longdan"), kEggs},
        {Touch("t_fire"), kFire}, {Touch("t_candies"), kForestCandyJar},
        {Touch("t_guo"), kPotPick[0]}, {Touch("t_guo2"), kPotPick[1]}, {Touch("t_guo"), kPotPick[2]},
    };
    for (int i = 0; i < 3; ++i) {
        boxes.push_back({Touch("t_panzi"), kBowlPile[i]});
        boxes.push_back({Touch("t_fen"), kPowderJar[i]});
        boxes.push_back({Touch("t_veggie"), kVeggieBox[i]});
    }
    for (int i = 0; i < 2; ++i) {
        boxes.push_back({Touch("t_mbpanzi"), kBreadPlate[i]});
        boxes.push_back({Touch("t_lazhu"), kForestCandle[i]});
    }
    // Bowls on the tables: side by side, which stand closest.
    for (int p = 0; p < 6; ++p)
        boxes.push_back({Touch("t_mwan"), kBowlSide[p]});
    std::vector<engine::Rect> rects;
    for (const Box& b : boxes) {
        const engine::Size size = PictureSize(b.file);
        // Stops the test instead of skipping the entry, because rects and boxes are matched by
        // index in the messages below.
        ASSERT_GT(size.width, 0) << b.file;
        // The points are centres and a Rect starts at its lower corner, so half the size is taken
        // off: a box 100 wide centred at x 882 starts at 832.
        rects.emplace_back(b.at.x - size.width / 2, b.at.y - size.height / 2, size.width, size.height);
    }
    // Starting j after i compares each pair once and no box with itself; the 27 boxes make 351
    // pairs.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersectsRect(rects[j]))
                << boxes[i].file << " at " << boxes[i].at.x << ", " << boxes[i].at.y << " overlaps " << boxes[j].file
                << " at " << boxes[j].at.x << ", " << boxes[j].at.y;

    // A drop finds one table under the finger, and the trash no station.
    const engine::Size table = PictureSize(Touch("t_twan"));
    // The tables stand in one row, so only x is compared. With centres at 298, 639 and 989 the hit
    // box has to be narrower than 341, the smaller of the two distances.
    for (int t = 0; t + 1 < 3; ++t)
        EXPECT_LT(kTable[t].x + table.width / 2, kTable[t + 1].x - table.width / 2) << "tables " << t << ", " << t + 1;
    // The trash is kept out of the pair list and tested against each station box on its own.
    const engine::Size trash = PictureSize(Touch("t_trash"));
    const engine::Rect trashRect(kForestTrash.x - trash.width / 2, kForestTrash.y - trash.height / 2, trash.width,
                                 trash.height);
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_FALSE(trashRect.intersectsRect(rects[i])) << "the trash overlaps " << boxes[i].file;
}

TEST(ForestContent, StudioAndParticleFilesPlayWhatTheKitchenAsks)
{
    Package package;
    for (const char* file : {"GameAct/Scene_2_Act/BoilAct.csb", "GameAct/Communal/FireballAct.csb",
                             "GameAct/Communal/FireBoomAct.csb", "GameAct/Communal/LazhuAct.csb",
                             "GameAct/Communal/TrashAct.csb", "GameAct/Communal/ElfinAct.csb"}) {
        SCOPED_TRACE(file);
        // Checked in this order so that a missing file is reported as missing, and not as a
        // timeline that failed to load.
        ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
        ASSERT_NE(engine::CSLoader::createTimeline(file), nullptr);
        EXPECT_FALSE(engine::CSLoader::createNode(file)->getChildren().empty()) << "an empty animation shows nothing";
    }
    for (const char* plist : {"Plist/yan_b.plist", "Plist/yan_h.plist"}) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
        // The particle count below needs a loaded system, so a null one ends the test here.
        ASSERT_NE(particles, nullptr) << plist;
        EXPECT_GT(particles->getTotalParticles(), 0) << plist;
    }
}

TEST(ForestContent, TutorialTextsExistInEveryLanguage)
{
    Package package;
    std::vector<std::string> keys;
    // Seven texts, with the last number running from 0 to 6; ExpectTeachTexts does the checking
    // for the whole list.
    for (int text = 0; text <= 6; ++text)
        keys.push_back("Scene_2_Teach_ID_7_" + std::to_string(text));
    ExpectTeachTexts(keys);
}

TEST(ForestContent, TheFirstLevelOpensWhatTheTutorialTeachesAndItsCustomerOrdersIt)
{
    Package package;
    // The goods open once level 1 of the forest is open, as the level list leaves them.
    DataReadGame data;
    // StationsReady depends on which goods are open, so the lock is cleared for level 1 first, in
    // the empty store that Package put in.
    data.ClearGoodsLock(kMap, 1, false);
    EXPECT_TRUE(TeachForestLayer::StationsReady())
        << "bowl place 1, a pot, and only the taught bowl, powder and vegetable open";

    // The customer the tutorial seats orders the soup it teaches, and nothing else.
    CSVFile recipes;
    ASSERT_TRUE(recipes.openFile(DataGame::MapInfo(kMap)->recipeFile));
    // Bowl goods start at 3 and the recipe column counts kinds from 1, so bowl 3 is written as 1
    // and bowl 5 as 3.
    const int bowlColumn = TeachForestLayer::kTaughtBowl - 3 + 1;   // the bowl kind + 1
    int taught = -1;
    // Stops at the first row with the taught bowl, powder and vegetable and with 0 in columns 4
    // and 5, meaning nothing else belongs to the order. The row number itself is kept, since that
    // is how the level file names a recipe; -1 means none was found.
    for (int row = 11; row < recipes.getRows() && taught == -1; ++row)
        if (recipes.getInt(row, 1) == bowlColumn &&
            recipes.getInt(row, 2) == TeachForestLayer::kTaughtPowder &&
            recipes.getInt(row, 3) == TeachForestLayer::kTaughtVeggie && recipes.getInt(row, 4) == 0 &&
            recipes.getInt(row, 5) == 0)
            taught = row;
    ASSERT_NE(taught, -1) << "no recipe for the taught soup";
    CSVFile level;
    ASSERT_TRUE(level.openFile(std::string(DataGame::LevelDataDir(kMap)) + "/F_Level_1.csv"));
    EXPECT_EQ(level.getInt(1, 2), taught);
    // A 0 in the next column means the customer has no second order.
    EXPECT_EQ(level.getInt(1, 3), 0);
}

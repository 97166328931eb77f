// The snowfield kitchen's share of the package (map 4): the pictures, hit
// boxes and studio files its code names, the tutorial texts, the recipes the
// bowls are looked up in, and level files whose orders the open stations can
// make and whose tutorial customers order what the tutorial's script teaches.

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "support/LevelOrders.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

constexpr int kMap = 4;
constexpr int kLevels = 40;
constexpr int kFirstBowl = 8;
constexpr int kLastBowl = 71;

// Holds the game and the package root for one test and swaps in an empty in-memory settings store
// at both ends, so that nothing a test saves reaches the next one. It has to be a named local
// declared before the first file is read, since its members are gone when it leaves scope.
class Package
{
public:
    Package() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }
    ~Package() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }

private:
    TestDriver m_game;
    PackageRoot m_root;
};

// A file that cannot be opened is reported by name but does not stop the test, and the caller gets
// the unopened table.
CSVFile Open(const std::string& name)
{
    CSVFile file;
    EXPECT_TRUE(file.openFile(engine::FileUtils::getInstance()->fullPathForFilename(name))) << name;
    return file;
}

// Reads the file anew on each call, so code that looks up many dishes should keep the result.
CSVFile Recipes()
{
    return Open(DataGame::MapInfo(kMap)->recipeFile);
}

std::string LevelFile(int level)
{
    return LevelFileOf(kMap, level);
}

std::vector<std::vector<int>> OrdersOf(int level)
{
    return LevelOrders(kMap, level);
}

using Content = std::array<int, 5>;   // slices of goods 9, 10, 11; strawberry 14; chocolate 15

// The row number is taken as the dish number, and column 0 repeats that number, so the five
// contents start at column 1.
Content BowlOf(const CSVFile& recipes, int dish)
{
    Content c{};
    for (int col = 0; col < 5; ++col)
        c[size_t(col)] = recipes.getInt(dish, 1 + col);
    return c;
}

// The bowl holding this content, as the recipe file names it; -1 none.
int DishOf(const Content& content)
{
    // The first matching row wins, so a second row with the same content would never be returned.
    const CSVFile recipes = Recipes();
    for (int dish = kFirstBowl; dish <= kLastBowl; ++dish)
        if (BowlOf(recipes, dish) == content)
            return dish;
    // Rows 8 to 71 are 64 bowls, while one to three slices of three kinds with two optional
    // toppings allow 19 * 4 = 76 contents, so even a permitted bowl can be missing.
    return -1;
}

// Every goods a dish needs open, with the count of a slice vessel it needs.
struct Needs
{
    std::set<int> goods;
    // Index k belongs to vessel goods 9 + k, the same order as the first three entries of Content.
    std::array<int, 3> slices{};
};

// Splits the dish numbers into three ranges: dish 1 on its own, 2 to 7 for the potions, and the
// rest as bowls read from the recipe file. The number is not checked here, so callers keep it
// within 1 to kLastBowl.
Needs NeedsOf(int dish)
{
    Needs needs;
    if (dish == 1) {
        needs.goods = {12, 19};
    } else if (dish >= 2 && dish <= 7) {
        // One row for each potion, from dish 2 on, holding powder indexes with -1 for no second
        // powder. Dish 5 is row 3, {0, 1}, so it needs goods 8, 16 and 17.
        constexpr int kPowders[6][2] = {{0, -1}, {1, -1}, {2, -1}, {0, 1}, {0, 2}, {1, 2}};
        needs.goods = {8};
        for (int p : kPowders[dish - 2])
            if (p >= 0)
                needs.goods.insert(16 + p);
    } else {
        const Content bowl = BowlOf(Recipes(), dish);
        // These are needed whatever the bowl holds; fruits, vessels and toppings are added by
        // content.
        needs.goods = {0, 1, 2, 3, 4, 13};
        for (int k = 0; k < 3; ++k) {
            if (bowl[size_t(k)] == 0)
                continue;
            // A slice needs both the fruit and its vessel. Two slices of kind 0 add goods 5 and 9
            // and set slices[0] to 2.
            needs.goods.insert({5 + k, 9 + k});
            needs.slices[size_t(k)] = bowl[size_t(k)];
        }
        // The topping columns hold the goods number itself, 14 or 15, and 0 when there is none, so
        // a value can go into the set unchanged.
        for (int topping : {bowl[3], bowl[4]})
            if (topping)
                needs.goods.insert(topping);
    }
    return needs;
}

// The tutorial's step table, seen from outside.
class ScriptProbe : public TeachSnowfieldLayer
{
public:
    // Follows the engine's two-step creation: a failed init deletes the object and gives null, and
    // a successful one goes to the autorelease pool. Callers therefore neither delete the probe
    // nor keep it beyond the current use.
    static ScriptProbe* create()
    {
        auto* probe = new ScriptProbe();
        if (!probe->init(nullptr)) {
            delete probe;
            return nullptr;
        }
        probe->autorelease();
        return probe;
    }
    using TeachSnowfieldLayer::GateOfStep;
};

// Counts the steps that open this gate, with both ends of the range included, so 100 to 103 looks
// at four steps.
int StepsWithGate(int first, int last, int gate)
{
    ScriptProbe* probe = ScriptProbe::create();
    int n = 0;
    for (int step = first; step <= last; ++step)
        n += probe->GateOfStep(step) == gate ? 1 : 0;
    return n;
}

// A picture that cannot be loaded gives an empty size, which lets callers use a width above zero
// as the test that it exists.
engine::Size SizeOf(const std::string& picture)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite->getContentSize() : engine::Size();
}

} // namespace

TEST(SnowfieldContent, EveryOrderCanBeMadeWithTheStationsOpenAtItsLevel)
{
    Package package;
    DataReadGame data;
    // Fills GoodsLevelTable, which the checks below compare with the orders.
    data.ReadKitchenData(kMap);
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(LevelFile(level));
        const auto orders = OrdersOf(level);
        EXPECT_FALSE(orders.empty());
        for (size_t n = 0; n < orders.size(); ++n) {
            EXPECT_FALSE(orders[n].empty()) << "customer " << n + 1 << " orders nothing";
            for (int dish : orders[n]) {
                // These two are fatal because NeedsOf would otherwise read a recipe row outside
                // the range it knows.
                ASSERT_GE(dish, 1) << "customer " << n + 1;
                ASSERT_LE(dish, kLastBowl) << "customer " << n + 1;
                const Needs needs = NeedsOf(dish);
                // A goods is open when its ClearLevel is no higher than the level. Entry 0 of its
                // row is the one compared, so an order may not depend on what the later entries
                // hold.
                for (int g : needs.goods)
                    EXPECT_LE(data.GoodsLevelTable[size_t(g)][0].ClearLevel, level)
                        << "customer " << n + 1 << " dish " << dish << " needs goods " << g;
                // Slices of one kind are compared with the Num of their own vessel, so a bowl with
                // three of kind 1 needs a Num of at least 3 for goods 10.
                for (int k = 0; k < 3; ++k)
                    EXPECT_LE(needs.slices[size_t(k)], data.GoodsLevelTable[size_t(9 + k)][0].Num)
                        << "dish " << dish << " needs more slices than one pie gives";
            }
        }
    }
}

TEST(SnowfieldContent, TutorialCustomersOrderWhatTheirScriptTeaches)
{
    Package package;
    // Tutorial 12 plates slices of the pie whose fruit came from the second
    // bin its order allows (the first is the cheese): the apple, vessel 0.
    ASSERT_EQ(TeachSnowfieldLayer::TeachIdOfLevel(1), 12);
    // The expected order is derived from the script: each step that opens the slice gate puts one
    // slice in the bowl. Two such steps would call for the dish with content {2, 0, 0, 0, 0}.
    // Adding or removing a step therefore changes which dish the level file must name.
    const int slices = StepsWithGate(1, 21, GameLayerSnowfield::kGateSlice);
    ASSERT_GT(slices, 0);
    // Comparing the whole vector also requires the first customer to order this one dish and
    // nothing else. Should no recipe fit, DishOf gives -1, which no valid order contains.
    EXPECT_EQ(OrdersOf(1).front(), std::vector<int>{DishOf({slices, 0, 0, 0, 0})});

    // Tutorial 13 pours the first powder, then the second.
    ASSERT_EQ(TeachSnowfieldLayer::TeachIdOfLevel(4), 13);
    EXPECT_EQ(StepsWithGate(100, 103, GameLayerSnowfield::kGatePowder), 2);
    // The two powder steps stand for powders 0 and 1, the pair that NeedsOf lists as dish 5.
    EXPECT_EQ(OrdersOf(4).front(), std::vector<int>{SnowfieldGoodsYaoping::PotionOf({true, true, false})});
}

TEST(SnowfieldContent, RecipesNameEachBowlOnceAndEveryPotion)
{
    Package package;
    const CSVFile recipes = Recipes();
    // Arrays compare entry by entry, so two bowls count as the same only if all three slice counts
    // and both toppings agree.
    std::set<Content> seen;
    for (int dish = kFirstBowl; dish <= kLastBowl; ++dish) {
        SCOPED_TRACE(dish);
        // BowlOf finds a dish by its row, so a row inserted or left out would give every later
        // dish the wrong content.
        EXPECT_EQ(recipes.getInt(dish, 0), dish);
        const Content bowl = BowlOf(recipes, dish);
        const int slices = bowl[0] + bowl[1] + bowl[2];
        EXPECT_GE(slices, 1) << "a bowl without slices";
        EXPECT_LE(slices, 3) << "a bowl holds three slices";
        EXPECT_TRUE(bowl[3] == 0 || bowl[3] == 14);
        EXPECT_TRUE(bowl[4] == 0 || bowl[4] == 15);
        EXPECT_TRUE(seen.insert(bowl).second) << "two dishes of one content: the later can never be served";
    }
    // Column 6 names the liquid. A set of exactly six values from six dishes means that no two
    // share one, and the order in which they are assigned is left free.
    std::set<int> pictures;
    for (int dish = 2; dish <= 7; ++dish)
        pictures.insert(recipes.getInt(dish, 6));
    EXPECT_EQ(pictures, (std::set<int>{1, 2, 3, 4, 5, 6})) << "each potion shows its own liquid";
}

TEST(SnowfieldContent, AnOpenFruitHasItsSliceVesselOpenAndWaresHavePrices)
{
    Package package;
    DataReadGame data;
    data.ReadKitchenData(kMap);
    // A fruit that opens at level 4 needs its vessel open at level 4 or earlier; the other way
    // round, a vessel without its fruit, does no harm.
    for (int k = 0; k < 3; ++k)
        EXPECT_LE(data.GoodsLevelTable[size_t(9 + k)][0].ClearLevel, data.GoodsLevelTable[size_t(5 + k)][0].ClearLevel)
            << "a pie of fruit " << 5 + k << " would have no vessel to go to";
    // All four entries are checked, not only the first, so a ware cannot become free further along
    // its row.
    for (int g = 4; g <= 8; ++g)
        for (int j = 0; j < 4; ++j)
            EXPECT_GT(data.GoodsLevelTable[size_t(g)][size_t(j)].Sell, 0) << "ware " << g << " is free";
}

TEST(SnowfieldContent, PicturesAndHitBoxesTheKitchenNamesAreThere)
{
    Package package;
    struct Sized { const char* file; float width; float height; };
    // The sheets the stations hang on: their own coordinates are the layout.
    const Sized kSheets[] = {
        {"GameScene4/BackGround/table_money.png", 1280, 720},
        {"GameScene4/BackGround/back_top.png", 1280, 720},
        {"GameScene4/BackGround/table_top.png", 1026, 414},
    };
    for (const Sized& s : kSheets) {
        // Compared exactly and not just for presence: a sheet saved at another size would shift
        // every station placed in its coordinates.
        const engine::Size size = SizeOf(s.file);
        EXPECT_EQ(size.width, s.width) << s.file;
        EXPECT_EQ(size.height, s.height) << s.file;
    }
    // Names written out in full come first; the loops below add the ones that follow a pattern.
    std::vector<std::string> pictures = {
        "GameScene4/BackGround/table_top_lan.png", "GameScene4/BackGround/table_top_pingzi.png",
        "GameScene4/BackGround/huo_0.png", "GameScene4/BackGround/huo_1.png", "GameScene4/BackGround/suo.png",
        "GameScene4/Decorate/bg.png", "GameScene4/small_bell.png", "GameScene4/MovGoods/Goods_13_pile.png",
        "GameScene4/MovGoods/Goods_12_pile.png", "GameScene4/MovGoods/Goods_12_pile_0.png",
        "GameScene4/MovGoods/Goods_14_pile.png", "GameScene4/MovGoods/Goods_15_pile.png",
        "GameScene4/MovGoods/unlock_panzi.png", "GameScene4/MovGoods/flame_0.png", "GameScene4/MovGoods/flame_0_bg.png",
        "GameScene4/MovGoods/Pingzi/p_8.png", "GameScene4/MovGoods/Wan/w_0.png", "GameScene4/MovGoods/Wan/w_14.png",
        "GameScene4/MovGoods/Wan/w_15.png", "GameScene4/MovGoods/Pai/P_13.png", "GameScene4/MovGoods/Pai/P_4.png",
        "GameScene4/MovGoods/table_candies.png", "NumBer/Merchant_Price.png", "NumBer/GetMoney_Num.png",
    };
    for (int i = 0; i < 5; ++i)
        pictures.push_back("GameScene4/Decorate/good_" + std::to_string(i) + ".png");
    for (const char* item : {"Goods_4_pile_0", "Goods_4_pile_1", "Goods_5_pile_0", "Goods_5_pile_1", "Goods_6_pile",
                             "Goods_7_pile", "Goods_16_pile", "Goods_17_pile", "Goods_18_pile"})
        pictures.push_back(std::string("GameScene4/MovGoods/") + item + ".png");
    // Each fruit needs three pictures, so fruit 5 adds P_5, E_5 and B_5.
    for (int k = 5; k <= 7; ++k)
        for (const char* form : {"P_%d", "E_%d", "B_%d"})
            pictures.push_back("GameScene4/MovGoods/Pai/" + engine::StringFormat(form, k) + ".png");
    // Each vessel adds three bowl layers, eight slice pictures and eleven pictures for the cutting
    // animation. The slice names come from SliceImage, so the check follows the names the kitchen
    // uses.
    for (int v = 0; v < 3; ++v) {
        for (int m = 0; m < 3; ++m)
            pictures.push_back(engine::StringFormat("GameScene4/MovGoods/Wan/f_%d_%d.png", v, m));
        for (int j = 0; j < 8; ++j)
            pictures.push_back(engine::StringFormat("GameScene4/MovGoods/Qie_pai/%s.png", SnowfieldGoodsMianbing::SliceImage(v, j)));
        for (int i = 0; i < 11; ++i)
            pictures.push_back(engine::StringFormat("GameAct/Scene_4_Act/QiePaiRes/p_%d_%d.png", v, i));
    }
    for (int p = 0; p < 6; ++p)
        pictures.push_back(engine::StringFormat("GameScene4/MovGoods/Pingzi/p_%d.png", p));
    // Count and names are taken from the kitchen, so a ware added there is checked here without a
    // change.
    for (int ware = 0; ware < GameLayerSnowfield::kWares; ++ware)
        pictures.push_back(engine::StringFormat("GameAct/Scene_4_Act/SrFruitsRes/%s.png", GameLayerSnowfield::WareName(ware)));
    for (int body = 1; body <= 3; ++body)
        pictures.push_back(engine::StringFormat("GameAct/Scene_4_Act/MerchantRes/body%d.png", body));
    for (const std::string& picture : pictures) {
        // Not fatal, so one run lists every picture that is missing.
        const engine::Size size = SizeOf(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }

    // Boxes one touch tests one after another must not overlap, or the
    // earlier station would take touches aimed at the later one. The
    // merchant's boxes answer only while he stands there and the tree's
    // only while he does not; they are left out.
    struct Box { const char* file; float x; float y; };
    // The positions are box centres and are written out here, not read from the kitchen; a station
    // moved in the kitchen has to be moved in this table as well.
    const Box kBoxes[] = {
        {"t_trash", 184, 58},      {"t_mianbing", 378, 56},  {"t_candies", 523, 61},    {"t_pingzi_dui", 665, 58},
        {"t_yaofen", 789, 57},     {"t_yaofen", 875, 57},    {"t_yaofen", 961, 57},     {"t_tmianb_max", 701, 186},
        {"t_rongqi", 634, 316},    {"t_rongqi", 780, 316},   {"t_rongqi", 926, 316},    {"t_panzi", 362, 181},
        {"t_panzi", 507, 181},     {"t_panzi", 372, 291},    {"t_panzi", 509, 291},     {"t_caoqiao", 384, 393},
        {"t_caoqiao", 508, 393},   {"t_cheese", 175, 327},   {"t_pingguo", 225, 212},   {"t_lanmei", 107, 212},
        {"t_oven", 1121, 232},     {"t_oven", 1121, 89},     {"t_fireball", 1119, 365}, {"t_pingzi", 903, 189},
        {"t_shuguo", 74, 576},     {"t_shuguo", 262, 596},   {"t_shuguo", 172, 576},    {"t_shuguo", 215, 500},
        {"t_shuguo", 143, 470},
    };
    std::vector<engine::Rect> rects;
    for (const Box& b : kBoxes) {
        const engine::Size size = SizeOf(std::string("GameScene4/GoodsTouch/") + b.file + ".png");
        // Fatal because a missing picture has no size, and an empty box would make the overlap
        // check meaningless.
        ASSERT_GT(size.width, 0) << b.file;
        // Turns the centre into the lower left corner that a Rect starts from: a box 100 wide at x
        // 184 would cover 134 to 234.
        rects.emplace_back(b.x - size.width / 2, b.y - size.height / 2, size.width, size.height);
    }
    // Starting j after i compares each pair once and no box with itself, which makes 29 * 28 / 2 =
    // 406 pairs.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersectsRect(rects[j]))
                << kBoxes[i].file << " at " << kBoxes[i].x << ", " << kBoxes[i].y << " overlaps " << kBoxes[j].file
                << " at " << kBoxes[j].x << ", " << kBoxes[j].y;
}

TEST(SnowfieldContent, StudioFilesCarryWhatTheKitchenPlaysAndLooksUp)
{
    Package package;
    // A tag path leads down the tree one child at a time: {28, 26} means the child tagged 28 and
    // then its own child tagged 26.
    struct Studio { const char* file; std::vector<const char*> animations; std::vector<std::vector<int>> tagPaths; };
    // A file with both lists empty is still checked for its presence, a timeline and at least one
    // child.
    const Studio kStudio[] = {
        {"GameAct/Scene_4_Act/OvenMenNode.csb", {"1", "2", "3", "4", "5"}, {}},
        {"GameAct/Scene_4_Act/QiePaiNode.csb", {"1", "2", "3"},
         {{11}, {12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20}, {21}}},
        {"GameAct/Scene_4_Act/SrFruitsNode.csb", {}, {{2}}},
        {"GameAct/Scene_4_Act/YaoshuiBoomNode.csb", {}, {}},
        {"GameAct/Scene_4_Act/FrutNode.csb", {"chusheng", "chengshu"}, {}},
        {"GameAct/Scene_4_Act/MerchantNode.csb", {"1"}, {{28}, {28, 26}, {28, 25}, {28, 29}, {28, 30}, {28, 31}}},
        {"GameAct/Scene_3_Act/HuoxingAct.csb", {}, {}},
        {"GameAct/Communal/FireballAct.csb", {}, {}},
        {"GameAct/Communal/FireBoomAct.csb", {}, {}},
        {"GameAct/PeopleAct/RunLangAct.csb", {}, {}},
    };
    for (const Studio& s : kStudio) {
        SCOPED_TRACE(s.file);
        ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(s.file));
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(s.file);
        // Fatal, since the timeline is used on the next lines.
        ASSERT_NE(timeline, nullptr);
        for (const char* name : s.animations)
            EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << name;
        engine::Node* tree = engine::CSLoader::createNode(s.file);
        EXPECT_FALSE(tree->getChildren().empty()) << "an empty animation shows nothing";
        for (const auto& path : s.tagPaths) {
            // Each path starts again at the root. Once a tag is missing the node stays null for
            // the rest of the path, so a broken path is reported instead of being followed.
            engine::Node* node = tree;
            for (int tag : path)
                node = node ? node->getChildByTag(tag) : nullptr;
            EXPECT_NE(node, nullptr) << "tag " << path.back();
        }
    }
    // The tree fruit shows nothing until it sprouts.
    engine::Node* fruit = engine::CSLoader::createNode("GameAct/Scene_4_Act/FrutNode.csb");
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("GameAct/Scene_4_Act/FrutNode.csb");
    // The timeline is run on the fruit first so that it has nodes to act on when it is set to
    // frame 0; the visibility checked below is the one that frame gives.
    fruit->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    for (engine::Node* child : fruit->getChildren())
        EXPECT_FALSE(child->isVisible()) << child->getName();
}

TEST(SnowfieldContent, TutorialTextsExistInEveryLanguage)
{
    Package package;
    const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    struct Script { int textId; int last; };
    // The second number is the last text step, counted from 0, so tutorial 12 has 18 texts and
    // tutorial 13 has 4. Lengthening a script means raising it here.
    for (const Script& s : {Script{12, 17}, Script{13, 3}}) {
        for (int step = 0; step <= s.last; ++step) {
            const std::string rest = engine::StringFormat("Scene_4_Teach_ID_%d_%d", s.textId, step);
            const auto english = texts.find("en_" + rest);
            // Fatal, because the iterator is read on the next line and again for every other
            // language.
            ASSERT_NE(english, texts.end()) << rest;
            EXPECT_FALSE(english->second.empty()) << rest;
            // Starts at 1 because the English texts, looked up above by their own prefix, are what
            // the others are compared with.
            for (int language = 1; language < DataGame::kLanguageCount; ++language) {
                const auto other = texts.find(TeachLayer::LanguagePrefix(language) + rest);
                ASSERT_NE(other, texts.end()) << TeachLayer::LanguagePrefix(language) << rest;
                EXPECT_FALSE(other->second.empty());
                // A text equal to the English one is taken as not translated, so a wording that
                // happens to be the same in both languages would fail here too.
                EXPECT_NE(other->second, english->second) << "language " << language << " shows English: " << rest;
            }
        }
    }
}

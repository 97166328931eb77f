// The house kitchen's share of the package (map 1): the pictures, hit boxes,
// studio and particle files its code names, the tutorial texts, and level
// files whose orders the open stations can make and whose tutorial customers
// order what the tutorial's script teaches.

#include <cstdint>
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
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "support/TestDriver.h"

namespace {

constexpr int kMap = 1;
// Levels are numbered from 1, so the order test reads files 1 to 40.
constexpr int kLevels = 40;
constexpr int kHouseGoods = 13;
// Dish ids run from 1 to 15; a 0 in a level file means no dish.
constexpr int kDishes = 15;

// House goods: stations and what they make.
enum Goods { kPlates = 0, kGrill = 1, kDrinks = 2, kFryer = 3, kMeat = 4, kDragon = 5, kFries = 6,
             // The values index the goods tables and are bit positions in PartsOf. Keep kMeat to
             // kDust2 (4 to 11) contiguous: the one-text tutorial check loops over that range to
             // find what newly opens.
             kRedChili = 7, kGreen = 8, kDust0 = 9, kDust1 = 10, kDust2 = 11, kBelt = 12 };

// While one of these lives, file lookups go to the real package and settings live in memory. Each
// test makes it first, because reading level files, pictures or texts before that would use
// whatever root was set earlier.
class Package
{
public:
    Package()
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Root and search paths are saved before they are replaced; the destructor puts them back
        // for other tests in the same process.
        m_oldRoot = files->getResourceRoot();
        m_oldPaths = files->getSearchPaths();
        files->setResourceRoot(HB_ASSETS_DIR);
        // With no search paths left over from before, a name cannot be found in another test's
        // folder.
        files->setSearchPaths({});
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }
    ~Package()
    {
        engine::FileUtils::getInstance()->setResourceRoot(m_oldRoot);
        engine::FileUtils::getInstance()->setSearchPaths(m_oldPaths);
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

private:
    TestDriver m_game;
    std::string m_oldRoot;
    std::vector<std::string> m_oldPaths;
};

// The goods a dish is made of, as a bit set, read through the game's own
// price rule with goods g priced 2^g.
int PartsOf(int dish)
{
    // With distinct powers of two as prices, the sum tells which goods were counted, provided the
    // price rule adds each part once. A dish of meat (4) and red chili (7) costs 16 + 128 = 144,
    // which are just bits 4 and 7. All 13 bits together make 8191, well within an int.
    DataReadGame data;
    for (int g = 0; g < kHouseGoods; ++g)
        data.CurGoodsTable[size_t(g)].GamePrice = 1 << g;
    return data.HouseBreakMoney(dish);
}

// Inverse of PartsOf by trying each dish in turn. The parts must match exactly, so a dish with one
// extra topping is not found, and the lowest id wins if two dishes share a set. Returns -1 when no
// dish fits.
int DishOfParts(int parts)
{
    for (int dish = 1; dish <= kDishes; ++dish)
        if (PartsOf(dish) == parts)
            return dish;
    return -1;
}

// Every goods a dish needs open: its parts and the stations that make and
// carry them (a dust shows only after the dusts before it).
std::set<int> NeedsOf(int dish)
{
    // Starts from the parts themselves and then adds the stations behind them. Meat with red chili
    // starts as {4, 7} and ends as {0, 1, 4, 7, 12}: plates, grill and belt come with the meat.
    const int parts = PartsOf(dish);
    std::set<int> needs;
    for (int g = 0; g < kHouseGoods; ++g)
        if (parts & (1 << g))
            needs.insert(g);
    if (needs.count(kMeat) || needs.count(kDragon))
        needs.insert({kPlates, kGrill, kBelt});
    if (needs.count(kFries))
        needs.insert({kPlates, kFryer, kBelt});
    if (needs.count(kRedChili) || needs.count(kGreen))
        needs.insert(kPlates);
    // The dust checks run from the last dust to the first, as each one reads what the one before
    // it inserted. Dust 2 alone (11) adds 10, then 9, then the drinks station 2; in the reverse
    // order the chain would stop after 10.
    if (needs.count(kDust2))
        needs.insert(kDust1);
    if (needs.count(kDust1))
        needs.insert(kDust0);
    if (needs.count(kDust0))
        needs.insert(kDrinks);
    return needs;
}

std::string LevelFile(int level)
{
    return std::string(DataGame::LevelDataDir(kMap)) + "/F_Level_" + std::to_string(level) + ".csv";
}

std::vector<std::vector<int>> OrdersOf(int level)
{
    CSVFile file;
    // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(file.openFile(engine::FileUtils::getInstance()->fullPathForFilename(LevelFile(level))))
        << LevelFile(level);
    std::vector<std::vector<int>> orders;
    // Row 0 is skipped, so orders[0] is the customer in row 1.
    for (int row = 1; row < file.getRows(); ++row) {
        std::vector<int> order;
        // Columns 2 to 4 hold up to three dishes and zeros are dropped: 3, 0, 5 becomes {3, 5}. A
        // row of zeros still adds an empty order, which keeps customer numbers aligned with rows
        // and lets the order test report it.
        for (int col = 2; col <= 4; ++col)
            if (file.getInt(row, col) != 0)
                order.push_back(file.getInt(row, col));
        orders.push_back(order);
    }
    return orders;
}

// The house tutorial's step table, seen from outside.
class ScriptProbe : public TeachHouseLayer
{
public:
    // Built without a kitchen (init gets nullptr) and never put in a scene: it exists to answer
    // GateOfStep, which the using declaration makes public.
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
    using TeachHouseLayer::GateOfStep;
};

// House gates.
enum Gate { kGatePlatePile = 0, kGateGrillPile = 1, kGatePiece = 2, kGatePlate = 3, kGateDust = 4,
            // These numbers must match what GateOfStep returns, since TaughtDishes switches on
            // them. kGatePiece and kGateBall have no case there: those steps leave the dish being
            // built unchanged.
            kGateBottle = 5, kGateBall = 6, kGateRedChili = 7 };

// The dishes a script teaches, in order: a plate on the circle serves the
// grill's first piece with the toppings put on it since the plate pile; a
// bottle taken after a seasoning tap serves the first dust's drink.
std::vector<int> TaughtDishes(int firstStep, int lastStep)
{
    // Replays the script's gates as a player would meet them. Gates 0, 1, 7, 3 clear the plate,
    // set bit 4, add bit 7 and then serve the dish whose parts are 16 + 128 = 144.
    ScriptProbe* probe = ScriptProbe::create();
    std::vector<int> dishes;
    int parts = 0;
    bool dusted = false;
    for (int step = firstStep; step <= lastStep; ++step) {
        switch (probe->GateOfStep(step)) {
        // A new plate starts empty; without this, toppings from the previous dish would carry over
        // to the next.
        case kGatePlatePile: parts = 0; break;
        case kGateGrillPile: parts |= 1 << kMeat; break;
        case kGateRedChili: parts |= 1 << kRedChili; break;
        // A part set no dish has goes in as -1, so the mistake shows up when compared with the
        // level's orders.
        case kGatePlate: dishes.push_back(DishOfParts(parts)); break;
        case kGateDust: dusted = true; break;
        case kGateBottle:
            // A bottle step before any dust step teaches no drink. The flag is never cleared, so
            // after the first dust step each bottle step adds one.
            if (dusted)
                dishes.push_back(DishOfParts(1 << kDust0));
            break;
        default: break;
        }
    }
    return dishes;
}

bool IsFile(const std::string& name)
{
    return engine::FileUtils::getInstance()->isFileExist(name);
}

} // namespace

TEST(HouseContent, EveryOrderCanBeMadeWithTheStationsOpenAtItsLevel)
{
    Package package;
    // Holds the real goods table of the map, unlike the made-up prices PartsOf uses in its own
    // copy.
    DataReadGame data;
    data.ReadKitchenData(kMap);
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(LevelFile(level));
        std::set<int> open;
        // Goods count as open from the ClearLevel of their first row onward: with ClearLevel 5
        // they are missing at level 4 and present at level 5.
        for (int g = 0; g < kHouseGoods; ++g)
            if (data.GoodsLevelTable[size_t(g)][0].ClearLevel <= level)
                open.insert(g);
        const auto orders = OrdersOf(level);
        EXPECT_FALSE(orders.empty());
        for (size_t n = 0; n < orders.size(); ++n) {
            EXPECT_FALSE(orders[n].empty()) << "customer " << n + 1 << " orders nothing";
            for (int dish : orders[n]) {
                // No parts means the price rule finds nothing in this dish. NeedsOf would then be
                // empty and the check below would pass without testing anything, so it is caught
                // here.
                EXPECT_GT(PartsOf(dish), 0) << "customer " << n + 1 << " orders no house dish: " << dish;
                for (int g : NeedsOf(dish))
                    EXPECT_TRUE(open.count(g)) << "customer " << n + 1 << " dish " << dish << " needs goods "
                                               << g << ", open from level "
                                               << data.GoodsLevelTable[size_t(g)][0].ClearLevel;
            }
        }
    }
}

TEST(HouseContent, TutorialCustomersOrderWhatTheirScriptTeaches)
{
    Package package;
    // Tutorial, level, its steps, and how many customers it seats itself.
    struct Script { int teachId; int level; int first; int last; size_t seated; };
    // Each row reads as tutorial id, level, first step, last step, customers. {6, 2, 100, 106, 2}
    // is tutorial 6 on level 2, with steps 100 to 106 and two seated customers.
    const Script kScripts[] = {{1, 1, 1, 11, 2}, {6, 2, 100, 106, 2}, {2, 3, 200, 206, 1}};
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.teachId);
        // Ties the table to the game's own mapping; if the ids disagreed, the steps below would
        // belong to another tutorial.
        ASSERT_EQ(TeachHouseLayer::TeachIdOfLevel(s.level), s.teachId);
        std::vector<int> taught = TaughtDishes(s.first, s.last);
        // Stops here when the script teaches nothing, since the padding below calls back() on this
        // vector.
        ASSERT_FALSE(taught.empty());
        // A script teaching one dish seats every customer with it.
        while (taught.size() < s.seated)
            taught.push_back(taught.back());
        const auto orders = OrdersOf(s.level);
        // Fatal, because the loop below indexes orders up to the seated count.
        ASSERT_GE(orders.size(), s.seated);
        // The whole order must equal the one taught dish, so a customer who wants it plus
        // something else fails too.
        for (size_t n = 0; n < s.seated; ++n)
            EXPECT_EQ(orders[n], std::vector<int>{taught[n]}) << "customer " << n + 1;
    }

    // The one-text tutorials name what opens at their level; the first
    // customer orders the dish made of exactly that.
    DataReadGame data;
    data.ReadKitchenData(kMap);
    for (int level : {5, 24}) {
        SCOPED_TRACE(level);
        EXPECT_NE(TeachHouseLayer::TeachIdOfLevel(level), -1);
        // Collects what opens at exactly this level as part bits. If green (8) were the only one,
        // fresh would be 256 and the first customer would have to order the dish made of green
        // alone.
        int fresh = 0;
        // Covers food parts only; stations (0 to 3) and the belt (12) opening at the same level
        // are left out, as they are not part of a dish.
        for (int g = kMeat; g <= kDust2; ++g)
            if (data.GoodsLevelTable[size_t(g)][0].ClearLevel == level)
                fresh |= 1 << g;
        ASSERT_NE(fresh, 0) << "nothing new opens at a tutorial's level";
        EXPECT_EQ(OrdersOf(level).front(), std::vector<int>{DishOfParts(fresh)});
    }
}

TEST(HouseContent, PicturesAndHitBoxesTheKitchenNamesAreThere)
{
    Package package;
    const char* const kPictures[] = {
        "GameScene/BackGround/bg_0.png", "GameScene/BackGround/bg_1.png", "GameScene/BackGround/bg_0_0.png",
        "GameScene/BackGround/bg_2_0.png", "GameScene/BackGround/unlock_kaolu.png",
        "GameScene/BackGround/saizi.png", "GameScene/BackGround/Num_0.png", "GameScene/BackGround/Num_2.png",
        "GameScene/Decotate/Desktop_Set.png", "GameScene/Decotate/id_0_0.png", "GameScene/Decotate/id_6.png",
        "GameScene/Decotate/w_shugen_saozhu.png", "GameScene/Decotate/d_ri.png", "GameScene/Decotate/d_ye.png",
        "GameScene/Conveyor/csd_1.png", "GameScene/Conveyor/table_0.png", "GameScene/Conveyor/table_1.png",
        "GameScene/MovGoods/Goods_0_pile.png", "GameScene/MovGoods/Goods_5_pile.png",
        "GameScene/MovGoods/Goods_7_m.png", "GameScene/MovGoods/Goods_11.png", "GameScene/MovGoods/qiu_3.png",
        "GameScene/MovGoods/tang_2.png", "GameScene/MovGoods/Kaolu/long_2.png",
        "GameScene/MovGoods/Kaorou/pro_burnt.png", "GameScene/MovGoods/Panzi/mater_8.png",
        "GameScene/MovGoods/Panzi/tang_top.png", "GameScene/MovGoods/Pingzi/w_2.png",
        "GameTeach/teach_info_bg.png", "GameTeach/teach_info_bg_big.png", "GameTeach/arrow.png",
        "GameCommon/CandiesMater/CandNeed.png", "GameCommon/CandiesMater/Price_Drill.png", "NumBer/lv_num.png",
    };
    // Non-fatal checks, so one run lists every bad picture.
    for (const char* picture : kPictures) {
        const engine::Size size = PictureSize(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }
    const engine::Size counter = PictureSize("GameScene/BackGround/bg_2.png");
    // The exact size matters because the layout places this picture by its centre: at y 222 a
    // height of 444 spans 0 to 444, and a shorter one would leave a gap at the bottom.
    EXPECT_EQ(counter.width, 1280);
    EXPECT_EQ(counter.height, 444) << "at y 222 it reaches down to the screen's foot";

    // Boxes a single touch tests one after another must not overlap, or the
    // earlier station would take touches aimed at the later one.
    ExpectBoxesApart({
        {"GameScene/GoodsTouch/t_trash.png", 240, 50},      {"GameScene/GoodsTouch/t_qiu.png", 356, 46},
        {"GameScene/GoodsTouch/t_qiu2.png", 420, 46},       {"GameScene/GoodsTouch/t_qiu.png", 485, 46},
        {"GameScene/GoodsTouch/panzi_pile.png", 578, 59},   {"GameScene/GoodsTouch/panzi_pile.png", 695, 57},
        {"GameScene/GoodsTouch/panzi_pile.png", 809, 57},   {"GameScene/GoodsTouch/rou_pile.png", 122, 290},
        {"GameScene/GoodsTouch/rou_pile.png", 98, 162},     {"GameScene/GoodsTouch/t_dust.png", 974, 244},
        {"GameScene/GoodsTouch/t_dust.png", 1067, 244},     {"GameScene/GoodsTouch/t_dust.png", 1160, 244},
        {"GameScene/GoodsTouch/pingzi.png", 962, 326},      {"GameScene/GoodsTouch/pingzi.png", 1048, 326},
        {"GameScene/GoodsTouch/pingzi.png", 1135, 326},     {"GameScene/GoodsTouch/t_candies.png", 1190, 92},
        {"GameScene/GoodsTouch/t_lazhu.png", 551, 315},     {"GameScene/GoodsTouch/t_lazhu.png", 832, 313},
        {"GameScene/GoodsTouch/panzi_table.png", 597, 159}, {"GameScene/GoodsTouch/panzi_table.png", 799, 159},
        {"GameScene/GoodsTouch/k_rou.png", 294, 276},       {"GameScene/GoodsTouch/k_rou.png", 406, 276},
        {"GameScene/GoodsTouch/k_rou.png", 277, 172},       {"GameScene/GoodsTouch/k_rou.png", 393, 172},
        {"GameScene/GoodsTouch/mofazhen.png", 690, 337},    {"GameScene/GoodsTouch/t_mianbao.png", 1010, 136},
    });
}

TEST(HouseContent, StudioAndParticleFilesPlayWhatTheKitchenAsks)
{
    Package package;
    // An empty list means no animation is asked for by name.
    const StudioUse kStudio[] = {
        {"GameAct/Communal/TrashAct.csb", {"normal", "open"}, 145},
        {"GameAct/Scene_1_Act/MofaAct.csb", {"normal", "dropfood"}, 155},
        {"GameAct/Communal/LazhuAct.csb", {}, 1},
        {"GameAct/Communal/ElfinAct.csb", {}, 1},
        {"GameAct/NewTeachAct/TeachArrowsAct2.csb", {}, 1},
    };
    for (const StudioUse& use : kStudio)
        ExpectStudioPlays(use);
    for (const char* plist : {"Plist/kaolu_1.plist", "Plist/yan_b.plist", "Plist/yan_h.plist"}) {
        SCOPED_TRACE(plist);
        engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
        // Fatal, since the next lines read from the particles.
        ASSERT_NE(particles, nullptr);
        EXPECT_GT(particles->getTotalParticles(), 0);
        // A plist can load and still name a texture that is not in the package, so the texture is
        // looked up separately.
        EXPECT_TRUE(IsFile(particles->getTextureFile())) << particles->getTextureFile();
    }
}

TEST(HouseContent, TutorialTextsExistInEveryLanguage)
{
    Package package;
    // One dictionary holds all languages; a key is a language prefix followed by a part the
    // languages share.
    const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    const std::string english = "en_Scene_1_Teach_ID_";
    int keys = 0;
    for (const auto& [key, text] : texts) {
        // Searching backward from position 0 can match only at the start, so this is a plain
        // "starts with" test.
        if (key.rfind(english, 0) != 0)
            continue;
        ++keys;
        // Drops the three characters "en_", leaving "Scene_1_Teach_ID_..." to be joined to each
        // other language's prefix.
        const std::string rest = key.substr(3);
        EXPECT_FALSE(text.empty()) << key;
        // Starts at 1 because index 0 is English, which the others are compared with.
        for (int language = 1; language < DataGame::kLanguageCount; ++language) {
            const auto other = texts.find(TeachLayer::LanguagePrefix(language) + rest);
            // Fatal, because the lines after it dereference the iterator.
            ASSERT_NE(other, texts.end()) << TeachLayer::LanguagePrefix(language) << rest;
            EXPECT_FALSE(other->second.empty()) << TeachLayer::LanguagePrefix(language) << rest;
            // Catches an English text copied in place of a translation. It also means that a text
            // which reads the same in both languages fails.
            EXPECT_NE(other->second, text) << "language " << language << " shows English: " << rest;
        }
    }
    // If the key prefix changed, the loop would skip everything and the test would pass without
    // checking a single text.
    EXPECT_GT(keys, 0);
}

namespace {

// The picture's pixels as the engine decodes them (RGBA rows).
std::vector<uint8_t> PixelsOf(const std::string& picture)
{
    // Returns an empty vector when the file is missing, empty or cannot be decoded; callers tell
    // that apart from a blank picture.
    const std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(picture);
    engine::Image image;
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size()))
        return {};
    return image.getData();
}

// True when each pixel is fully transparent, whatever its colour. Alpha is the fourth byte of a
// pixel, so the loop looks at bytes 3, 7, 11 and so on.
bool DrawsNothing(const std::vector<uint8_t>& rgba)
{
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0)
            return false;
    // No pixels at all gives false, so a missing hit box fails its check instead of counting as
    // invisible.
    return !rgba.empty();
}

} // namespace

TEST(HouseContent, StationsShowTheirOwnPicturesAndSharedHitBoxesDrawNothing)
{
    Package package;
    // A hit box several stations share would show one label over all of them:
    // those lie unseen under the stations' own pictures.
    for (const char* box : {"GameScene/GoodsTouch/panzi_pile.png", "GameScene/GoodsTouch/panzi_table.png",
                            "GameScene/GoodsTouch/rou_pile.png", "GameScene/GoodsTouch/k_rou.png",
                            "GameScene/GoodsTouch/pingzi.png", "GameScene/GoodsTouch/t_dust.png",
                            "GameScene/GoodsTouch/t_qiu.png"}) {
        SCOPED_TRACE(box);
        EXPECT_TRUE(DrawsNothing(PixelsOf(box)));
    }
    // What stands where those boxes are: one picture each, none like another.
    const char* const kStations[] = {
        "GameScene/MovGoods/Goods_0_pile.png", "GameScene/MovGoods/Goods_7.png",  "GameScene/MovGoods/Goods_8.png",
        "GameScene/MovGoods/Goods_4_pile.png", "GameScene/MovGoods/Goods_5_pile.png",
        "GameScene/MovGoods/Goods_9.png",      "GameScene/MovGoods/Goods_10.png", "GameScene/MovGoods/Goods_11.png",
        "GameScene/BackGround/Num_0.png",      "GameScene/BackGround/Num_1.png",  "GameScene/BackGround/Num_2.png",
    };
    // Keeps the full pixel data of the pictures already seen, so two files with different names
    // but the same content are still noticed.
    std::set<std::vector<uint8_t>> seen;
    for (const char* station : kStations) {
        SCOPED_TRACE(station);
        const std::vector<uint8_t> pixels = PixelsOf(station);
        // Needed before the next check: DrawsNothing is also false for a picture that failed to
        // load.
        ASSERT_FALSE(pixels.empty());
        EXPECT_FALSE(DrawsNothing(pixels));
        // insert reports false in second when equal pixels are already in the set.
        EXPECT_TRUE(seen.insert(pixels).second) << "looks like another station";
    }
}

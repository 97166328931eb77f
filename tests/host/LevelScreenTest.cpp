/*
 * Runs whole kitchen levels without a window and judges them by the pixels of captured frames. The
 * helpers turn a node's box into frame pixels and count which of those pixels differ between two
 * captures; hiding a node and capturing again tells how much of it the player can see. That works
 * only while nothing moves, so these checks step the game first and then compare captures with no
 * step in between. The clock test is the exception: it steps between its two captures and expects
 * the clock's box to differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "engine/ScratchDir.h"
#include "host/FrameCapture.h"
#include "host/HeadlessRunner.h"
#include "host/ScreenFit.h"
#include "level/GamePeople.h"
#include "kitchens/KitchenLayer.h"
#include "level/GameOver.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/LevelFixture.h"

using engine::Director;
using engine::Vec2;

namespace {

// Map 1 level 4 holds no tutorial, so its clock runs from the start.
constexpr int kMap = 1;
constexpr int kLevel = 4;

// The launch loop in the first test polls this until it stops being null.
SceneGame* RunningLevel()
{
    return LevelFixture::LevelOf(Director::getInstance()->getRunningScene());
}

void StepSeconds(float seconds)
{
    for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i)
        Director::getInstance()->stepFrame(HeadlessRunner::kFrame);
}

// The frame as the screenshot command writes it, read back from the file.
FrameCapture::Pixels Screenshot(const ScratchDir& dir, const std::string& name)
{
    const std::string path = dir.File(name);
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is recorded
    // and the code still goes on to read the file.
    EXPECT_TRUE(FrameCapture::SavePng(nullptr, path, &error)) << error;
    // With the variable set, a second copy goes to that folder for a person to look at. Its result
    // is dropped, so an unwritable folder does not fail the test.
    if (const char* keep = std::getenv("HB_SCREENSHOT_DIR"))
        FrameCapture::SavePng(nullptr, std::string(keep) + "/" + name, &error);
    const std::string bytes = ScratchDir::Read(path);
    engine::Image image;
    EXPECT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return FrameCapture::Pixels{image.getWidth(), image.getHeight(), image.getData()};
}

// Half-open: x1 and y1 are one past the last pixel, so the width is x1 - x0 and a default box
// holds no pixels.
struct PixelBox
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where a node's box lands on the frame, in pixels (y down).
PixelBox FrameBoxOf(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const Vec2 a = Director::getInstance()->convertDesignToFrame(node->convertToWorldSpace(Vec2(0, 0)));
    const Vec2 b =
        Director::getInstance()->convertDesignToFrame(node->convertToWorldSpace(Vec2(size.width, size.height)));
    // Design y points up and frame y down, so the corners swap order and min and max sort them
    // again. The + 1 makes the far edge exclusive: corners at 10.2 and 20.7 give 10 to 21, eleven
    // columns. A node of no size still gets a box one pixel wide and high.
    return PixelBox{int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)) + 1,
                    int(std::max(a.y, b.y)) + 1};
}

// Does no clipping of its own: the box has to lie inside both frames, and the frames must be of
// one size for the same x and y to mean the same spot.
int CountChanged(const FrameCapture::Pixels& a, const FrameCapture::Pixels& b, const PixelBox& box)
{
    int changed = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            changed += a.At(x, y) != b.At(x, y) ? 1 : 0;
    return changed;
}

} // namespace

TEST(LevelScreen, HouseLevelDrawsItsScreenAndItsClockTicksOnIt)
{
    ScratchDir dir;
    HostOptions options;
    // The fixed date and seed keep the run repeatable, and the store sits in the scratch directory
    // so that progress saved elsewhere plays no part.
    options.headless = true;
    options.storeDir = dir.File("store");
    options.assetsDir = HostOptions::DefaultAssetsDir();
    options.hasDate = true;
    options.date = 1798718400;
    options.hasSeed = true;
    options.seed = 7;
    // Opened as the level list opens it: through the slime curtain.
    options.levelMap = kMap;
    options.level = kLevel;
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err);
    ASSERT_TRUE(runner.Launch()) << err.str();
    // Waits at most 600 frames, ten seconds of game time, one frame a turn, and stops as soon as
    // the level is there.
    for (int i = 0; i < 10 * 60 && !RunningLevel(); ++i)
        StepSeconds(1.0f / 60);
    SceneGame* level = RunningLevel();
    ASSERT_NE(level, nullptr) << "the curtain did not open the level";
    ASSERT_EQ(level->GetMap(), kMap);
    ASSERT_NE(level->GetKitchenLayer(), nullptr);

    StepSeconds(6.0f);
    const FrameCapture::Pixels early = Screenshot(dir, "level_early.png");
    ASSERT_EQ(early.width, 1280);
    ASSERT_EQ(early.height, 720);
    // Not blank: several colours, and a fair share of the screen unlike its corner.
    std::set<uint32_t> colours;
    // Samples one pixel in sixteen: 320 x 180 = 57600 of them. The limit below is then 57024, so
    // at least 577 samples must differ from the top left corner.
    int likeCorner = 0;
    for (int y = 0; y < early.height; y += 4) {
        for (int x = 0; x < early.width; x += 4) {
            colours.insert(early.At(x, y));
            likeCorner += early.At(x, y) == early.At(0, 0) ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 4u);
    EXPECT_LT(likeCorner, (early.width / 4) * (early.height / 4) * 99 / 100);

    engine::Label* clock = level->GetGameStatus()->GetClockLabel();
    ASSERT_NE(clock, nullptr);
    const std::string shownEarly = clock->getString();
    const PixelBox box = FrameBoxOf(clock);
    // FrameBoxOf gives at least one pixel each way, so asking for more than four also catches a
    // label with no size.
    ASSERT_GT(box.x1 - box.x0, 4);
    ASSERT_GT(box.y1 - box.y0, 4);

    StepSeconds(3.0f);
    ASSERT_FALSE(level->GetGameStatus()->IsGameOver());
    const FrameCapture::Pixels later = Screenshot(dir, "level_later.png");
    // The string proves that the label got a new time, the pixels that the new text reached the
    // screen; either could hold without the other.
    EXPECT_NE(clock->getString(), shownEarly);
    EXPECT_GT(CountChanged(early, later, box), 20) << "clock " << shownEarly << " -> " << clock->getString();
}

namespace {

// Pixels of a node's frame box that change when the node is hidden: what of
// it the player sees on the frame shown.
int VisiblePixels(const FrameCapture::Pixels& shown, engine::Node* node)
{
    std::string error;
    FrameCapture::Pixels hidden;
    // Nothing is stepped between the shown frame and this one, so what differs is due to the
    // hidden node. The caller must pass a frame of the present moment and a visible node, since
    // the node is left visible whatever it was before.
    node->setVisible(false);
    EXPECT_TRUE(FrameCapture::Capture(nullptr, &hidden, &error)) << error;
    node->setVisible(true);
    PixelBox box = FrameBoxOf(node);
    // Clips to the frame, as CountChanged does not. A node wholly off the screen ends up with x1
    // <= x0 or y1 <= y0 and counts 0 pixels.
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, shown.width);
    box.y1 = std::min(box.y1, shown.height);
    return box.x1 > box.x0 && box.y1 > box.y0 ? CountChanged(shown, hidden, box) : 0;
}

// Not clipped, unlike VisiblePixels, so a node hanging off the screen loses by it: a 100 x 100 box
// half outside has an area of 10000 but at most 5000 visible pixels, and fails a three-quarters
// check.
int AreaOf(const engine::Node* node)
{
    const PixelBox box = FrameBoxOf(node);
    return (box.x1 - box.x0) * (box.y1 - box.y0);
}

// Looks at any depth below root; the caller checks the result for null before measuring it.
engine::Node* ChildNamed(engine::Node* root, const std::string& name)
{
    return TestDriver::Find(root, "**/" + name);
}

// A map's busiest kitchen: every station open at its top upgrade, as on the
// package's own kitchen file, and every seat taken by an order of three
// dishes that between them use every part a dish of the map can have.
struct SeatScreen
{
    const char* name;
    int map;
    int level;   // one with no tutorial
    std::vector<FixtureCustomer> orders;
};

// The number of inner lists is the number of seats the test expects: four for House, three for the
// others. An empty list still takes a seat.
const SeatScreen kSeatScreens[] = {
    {"House", 1, 39, {{10, 11, 13}, {12, 14, 7}, {4, 15, 9}, {6, 5, 3}}},
    {"Forest", 2, 39, {{10, 73, 1}, {2, 45, 7}, {17, 3, 59}}},
    {"Ocean", 3, 39, {{36, 25, 2}, {3, 33, 21}, {1, 35, 4}}},
    {"Snowfield", 4, 39, {{71, 2, 65}, {4, 48, 1}, {1, 35, 7}}},
    {"Vortex", 5, 39, {{10, 26, 11}, {25, 12, 1}, {14, 24, 5}}},
    {"City", 6, 39, {{1, 40, 22}, {64, 1, 16}, {46, 35, 13}}},
    // The marsh's customers order no dish the box shows.
    {"MarshForest", 7, 39, {{}, {}, {}}},
};

// Runs before the scene is created, so that the files and settings are in place when the level is
// built.
void OpenEveryStation(const LevelFixture& fixture, int map, int level)
{
    fixture.CopyFromPackage(std::string(DataGame::MapDataDir(map)) + "/Kitchen_" + std::to_string(map) + ".csv");
    // A null name means the map has no recipe file to copy.
    if (const char* recipes = DataGame::MapInfo(map)->recipeFile)
        fixture.CopyFromPackage(recipes);
    DataReadGame data;
    // Comes before the loop so that the loop's writes are the last ones. Stations count from 0 and
    // so do upgrades, which makes the top one kGoodsLevels - 1; for map 1 the first keys are
    // Game_Big1_Goods0_Save_Lock and Game_Big1_Goods0_Save_Level.
    data.ClearGoodsLock(map, level, false);
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    for (int g = 0; g < DataGame::GoodsCountByMap(map); ++g) {
        store->setBool(engine::StringFormat("Game_Big%d_Goods%d_Save_Lock", map, g), true);
        store->setInt(engine::StringFormat("Game_Big%d_Goods%d_Save_Level", map, g), DataReadGame::kGoodsLevels - 1);
    }
    store->setInt(engine::StringFormat("Game_Scene_%d_Level", map), level);
}

// What each part of a dish shows with the order's other dishes hidden: the
// most it can show in its box.
std::vector<int> ShownAlone(PeopleNeedFood* order, int slot)
{
    // Skips the slot under test and slots without an icon. Called with false and later with true,
    // it leaves the dishes visible again, which lets the caller go on using its earlier frame.
    auto showOthers = [order, slot](bool show) {
        for (int other = 0; other < order->GetCount(); ++other)
            if (other != slot && order->GetIcon(other))
                order->GetIcon(other)->setVisible(show);
    };
    showOthers(false);
    FrameCapture::Pixels alone;
    std::string error;
    EXPECT_TRUE(FrameCapture::Capture(nullptr, &alone, &error)) << error;
    std::vector<int> shown;
    // Measured against the frame taken with the others hidden, so no other dish can take pixels
    // from a part. Results follow the order of getChildren(), and the caller pairs them up by
    // index.
    for (engine::Node* part : order->GetIcon(slot)->getChildren())
        shown.push_back(VisiblePixels(alone, part));
    showOthers(true);
    return shown;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeatScreen; a failing case is then printed by name and not as raw bytes.
void PrintTo(const SeatScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

class SeatsOnScreen : public ::testing::TestWithParam<SeatScreen>
{
};

} // namespace

// One run per entry of kSeatScreens, and inside it one level per screen size: it fills the seats,
// waits for the customers, takes a single frame and measures the nodes against that.
TEST_P(SeatsOnScreen, EverySeatShowsItsFigureOrderAndPatience)
{
    const SeatScreen& map = GetParam();
    // Narrow, standard and wide screens.
    for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(1280, 720), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::string(map.name) + " " + std::to_string(int(frame.width)) + "x" +
                     std::to_string(int(frame.height)));
        // A new fixture for each size, so each level starts afresh. The frame is fitted before the
        // scene is created, so the level is built for that size.
        LevelFixture fixture;
        ScreenFit::Apply(frame);
        OpenEveryStation(fixture, map.map, map.level);
        fixture.WriteLevel(map.map, map.level, 300, 10, 20, 30, map.orders);
        fixture.Game().RunScene(SceneGame::scene(map.map, map.level, 5));
        SceneGame* level = LevelFixture::LevelOf(fixture.Game().Scene());
        ASSERT_NE(level, nullptr);
        // A seat without a customer yet counts as not ready, so null is tested before IsWaiting().
        auto allWaiting = [level, &map] {
            for (int i = 0; i < int(map.orders.size()); ++i)
                if (!level->GetPeople(i) || !level->GetPeople(i)->IsWaiting())
                    return false;
            return true;
        };
        ASSERT_TRUE(fixture.Game().StepUntil(allWaiting, 20));
        ASSERT_EQ(level->GetSeatCount(), int(map.orders.size()));
        fixture.Game().StepSeconds(2);   // the boxes have unfolded

        const bool standard = frame.width == 1280;
        FrameCapture::Pixels shown;
        std::string error;
        ASSERT_TRUE(FrameCapture::Capture(nullptr, &shown, &error)) << error;
        if (const char* keep = std::getenv("HB_SCREENSHOT_DIR"))
            FrameCapture::SavePng(nullptr, engine::StringFormat("%s/seats_%s_%dx%d.png", keep, map.name,
                                                                int(frame.width), int(frame.height)), &error);
        for (int i = 0; i < level->GetSeatCount(); ++i) {
            GamePeople* people = level->GetPeople(i);
            SCOPED_TRACE("seat " + std::to_string(people->GetSeat()));
            engine::Node* face = ChildNamed(people->GetFigure(), "Face");
            engine::Node* clothes = ChildNamed(people->GetFigure(), "Clothes");
            ASSERT_NE(face, nullptr);
            ASSERT_NE(clothes, nullptr);
            // The head sits on the body; of each the most is in sight.
            EXPECT_GT(VisiblePixels(shown, face), AreaOf(face) * 3 / 4);
            EXPECT_GT(VisiblePixels(shown, clothes), AreaOf(clothes) / 2);
            engine::Node* box = people->GetOrder()->getParent();
            EXPECT_GT(VisiblePixels(shown, box), AreaOf(box) * 3 / 4);
            // The bar shows its share of the patience left, all of it in sight.
            engine::ProgressTimer* bar = nullptr;
            // With several timers in the box the last one would win; with none, bar stays null and
            // the test stops below.
            for (engine::Node* child : box->getChildren())
                if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child))
                    bar = timer;
            ASSERT_NE(bar, nullptr);
            // A bar of 1000 pixels at 40 percent has about 400 filled, and more than 300 of them
            // must be in sight.
            EXPECT_GT(VisiblePixels(shown, bar), int(float(AreaOf(bar)) * bar->getPercentage() / 100 * 0.75f));
            // The floor of 120 pixels below is an absolute number that does not grow or shrink
            // with the frame, so dishes are checked at 1280 x 720 only.
            if (!standard)
                continue;
            // Every part of every dish shows, and no other dish of the order
            // hides what it shows on its own.
            PeopleNeedFood* order = people->GetOrder();
            // On map 7 the count is 0 and the loop below does not run.
            ASSERT_EQ(order->GetCount(), map.map == 7 ? 0 : 3);
            for (int slot = 0; slot < order->GetCount(); ++slot) {
                engine::Node* icon = order->GetIcon(slot);
                ASSERT_NE(icon, nullptr);
                const std::vector<int> alone = ShownAlone(order, slot);
                for (size_t n = 0; n < icon->getChildren().size(); ++n) {
                    engine::Node* part = icon->getChildren()[n];
                    SCOPED_TRACE("dish " + std::to_string(order->GetFoodId(slot)) + " " + part->getDescription());
                    const int visible = VisiblePixels(shown, part);
                    // The floor catches a part that is tiny even on its own, the ratio one that a
                    // neighbour covers. With 200 pixels alone, 150 must remain; with 140 alone,
                    // the ratio asks for 105 but the floor still wants 121.
                    EXPECT_GT(visible, 120);
                    EXPECT_GE(visible * 4, alone[n] * 3);
                }
            }
        }
    }
}

// The returned text becomes part of the test's name, so names in the table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelScreen, SeatsOnScreen, ::testing::ValuesIn(kSeatScreens),
                         [](const ::testing::TestParamInfo<SeatScreen>& info) { return std::string(info.param.name); });

namespace {

// Walks the tree with its own stack, root included, and goes on below an emitter too. The last
// child is visited first, so the result is not in tree order.
std::vector<engine::ParticleSystem*> EmittersBelow(engine::Node* root)
{
    std::vector<engine::ParticleSystem*> found;
    std::vector<engine::Node*> open{root};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(node))
            found.push_back(emitter);
        for (engine::Node* child : node->getChildren())
            open.push_back(child);
    }
    return found;
}

// Pixels of the frame an emitter's particles colour.
int DrawnBy(engine::ParticleSystem* emitter)
{
    std::string error;
    FrameCapture::Pixels shown, hidden;
    // Takes both frames itself, back to back with no step, because moving particles would
    // otherwise count as change.
    EXPECT_TRUE(FrameCapture::Capture(nullptr, &shown, &error)) << error;
    emitter->setVisible(false);
    EXPECT_TRUE(FrameCapture::Capture(nullptr, &hidden, &error)) << error;
    emitter->setVisible(true);
    return CountChanged(shown, hidden, PixelBox{0, 0, shown.width, shown.height});
}

} // namespace

TEST(LevelScreen, GrillFireSmokeAndTheResultConfettiAreDrawn)
{
    LevelFixture fixture;
    fixture.WriteKitchen(1, 10);
    fixture.WriteLevel(1, 4, 300, 10, 20, 30, {{1, 0, 0, 100, 0}});
    fixture.Game().RunScene(SceneGame::scene(1, 4, 5));
    SceneGame* level = LevelFixture::LevelOf(fixture.Game().Scene());
    ASSERT_NE(level, nullptr);
    // The tap comes half a second after serving starts, and the two seconds after it give the
    // emitters time to fill.
    fixture.StepTo(SceneGame::kServingStart + 0.5f);
    fixture.Game().Tap(Vec2(122, 290));   // meat on the grill: it smokes
    fixture.Game().StepSeconds(2);

    const std::vector<engine::ParticleSystem*> kitchen = EmittersBelow(level->GetKitchenLayer());
    ASSERT_GE(kitchen.size(), 2u) << "the grill's fire and the piece's smoke";
    for (engine::ParticleSystem* emitter : kitchen) {
        SCOPED_TRACE(emitter->getDescription());
        // Live particles do not prove that they reach the screen, so the count and the drawing are
        // checked apart.
        EXPECT_GT(emitter->getParticleCount(), 5);
        EXPECT_GT(DrawnBy(emitter), 50);
    }

    engine::Node* result = GameOver::create(level, 50);
    ASSERT_NE(result, nullptr);
    level->addChild(result, SceneGame::kResultZ);
    // An emitter needs some frames before it has anything to show, so the game runs on after the
    // window is added.
    fixture.Game().StepSeconds(1.5f);
    const std::vector<engine::ParticleSystem*> effects = EmittersBelow(result);
    ASSERT_FALSE(effects.empty()) << "a won window throws confetti";
    for (engine::ParticleSystem* emitter : effects) {
        SCOPED_TRACE(emitter->getDescription());
        EXPECT_GT(DrawnBy(emitter), 50);
    }
}

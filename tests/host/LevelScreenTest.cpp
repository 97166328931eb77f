#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScratchDir.h"
#include "host/FrameCapture.h"
#include "host/HeadlessRunner.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/LevelFixture.h"

using engine::Director;
using engine::Vec2;

namespace {

// Map 1 level 4 holds no tutorial, so its clock runs from the start.
constexpr int kMap = 1;
constexpr int kLevel = 4;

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
    EXPECT_TRUE(FrameCapture::SavePng(nullptr, path, &error)) << error;
    if (const char* keep = std::getenv("HB_SCREENSHOT_DIR"))
        FrameCapture::SavePng(nullptr, std::string(keep) + "/" + name, &error);
    const std::string bytes = ScratchDir::Read(path);
    engine::Image image;
    EXPECT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return FrameCapture::Pixels{image.getWidth(), image.getHeight(), image.getData()};
}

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
    return PixelBox{int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)) + 1,
                    int(std::max(a.y, b.y)) + 1};
}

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
    ASSERT_GT(box.x1 - box.x0, 4);
    ASSERT_GT(box.y1 - box.y0, 4);

    StepSeconds(3.0f);
    ASSERT_FALSE(level->GetGameStatus()->IsGameOver());
    const FrameCapture::Pixels later = Screenshot(dir, "level_later.png");
    EXPECT_NE(clock->getString(), shownEarly);
    EXPECT_GT(CountChanged(early, later, box), 20) << "clock " << shownEarly << " -> " << clock->getString();
}

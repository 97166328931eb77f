/*
 * Checks when textures are loaded, who keeps them alive and when a requested load reports back.
 * The first tests run without the decoding worker, so completions can be pinned to exact frame
 * numbers; the later ones decode on a worker thread and can only wait for a result within a limit.
 * Completions run inside stepped frames, so a test requests, steps the driver and then looks at
 * what its callbacks recorded. Live object counts show whether removed textures and abandoned
 * requests are really gone.
 */
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PackageFiles.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// One finished request as its callback saw it: the frame number at that moment, and a null texture
// if the load failed.
struct Completion
{
    std::string path;
    unsigned long long frame;
    Texture2D* texture;
};

} // namespace

TEST(TextureCache, AsyncLoadsCompleteOnLaterFramesInRequestOrderOncePerRequest)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("a.png", 4, 2);
    files.WritePng("c.png", 3, 5);
    TextureCache* cache = TextureCache::getInstance();
    TestLog log;

    std::vector<Completion> done;
    // The path is captured by value because the callback runs long after this call has returned.
    // The list and the driver outlive the callbacks and can be captured by reference.
    auto request = [&](const std::string& path) {
        cache->addImageAsync(path, [&done, &game, path](Texture2D* texture) {
            done.push_back({path, game.Frame(), texture});
        });
    };
    request("a.png");
    request("missing.png");
    request("c.png");
    EXPECT_TRUE(done.empty());   // never inside the request

    game.Step(10);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].path, "a.png");
    EXPECT_EQ(done[1].path, "missing.png");
    EXPECT_EQ(done[2].path, "c.png");
    // Strictly later each time: one request completes per frame, and the failed one takes up a
    // frame as well.
    EXPECT_LT(done[0].frame, done[1].frame);
    EXPECT_LT(done[1].frame, done[2].frame);
    ASSERT_NE(done[0].texture, nullptr);
    EXPECT_EQ(done[0].texture->getContentSize(), Size(4, 2));
    EXPECT_EQ(done[1].texture, nullptr);
    ASSERT_NE(done[2].texture, nullptr);
    EXPECT_EQ(done[2].texture->getContentSize(), Size(3, 5));
    EXPECT_EQ(cache->getTextureForKey("a.png"), done[0].texture);
    EXPECT_EQ(cache->getTextureForKey("c.png"), done[2].texture);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("missing.png"));
    EXPECT_EQ(cache->getPendingAsyncCount(), 0u);
}

TEST(TextureCache, ARequestMadeInsideAFrameWaitsForALaterOne)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("a.png", 4, 2);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* cached = cache->addImage("a.png");

    struct Load { unsigned long long asked, done; };
    std::vector<Load> loads;
    auto request = [&] {
        // The callback keeps an index, not a reference, because later requests grow the vector and
        // may move its elements.
        const size_t i = loads.size();
        loads.push_back({game.Frame(), 0});
        cache->addImageAsync("a.png", [&, i](Texture2D* texture) {
            EXPECT_EQ(texture, cached);   // already cached: still on a later frame
            loads[i].done = game.Frame();
        });
    };
    // Asked between frames, from inside a completion and from a timer.
    cache->addImageAsync("a.png", [&](Texture2D*) { request(); });
    request();
    game.RunScene(Scene::create());
    game.Scene()->scheduleOnce([&](float) { request(); }, 0, "load");
    game.Step(5);

    ASSERT_EQ(loads.size(), 3u);
    for (const Load& load : loads)
        EXPECT_GT(load.done, load.asked);
    // The first request was queued ahead of loads[0], which therefore waits until frame 2. The two
    // requests made while frames were running join behind it and take frames 3 and 4, although the
    // texture was cached all along.
    EXPECT_EQ(loads[0].done, 2u);   // the first request took frame 1
    EXPECT_EQ(loads[1].done, 3u);
    EXPECT_EQ(loads[2].done, 4u);
}

TEST(TextureCache, UnboundAndResetRequestsNeverComplete)
{
    // Declared outside the inner block so that the files still exist for the second driver. A
    // request that wrongly survived would then find its file and be counted.
    PackageFiles files;
    files.WritePng("a.png", 1, 1);
    files.WritePng("b.png", 1, 1);
    int calls = 0;
    {
        TestDriver game;
        TextureCache* cache = TextureCache::getInstance();
        cache->addImageAsync("a.png", [&](Texture2D*) { ++calls; });
        cache->addImageAsync("b.png", [&](Texture2D*) { calls += 10; });
        cache->addImageAsync("a.png", [&](Texture2D*) { ++calls; });
        // Drops both waiting requests for a.png, the one before b.png and the one after it. Only
        // b.png reports, so the sum is 10 and not 11 or 12.
        cache->unbindImageAsync("a.png");
        game.Step(5);
        EXPECT_EQ(calls, 10);

        // Still waiting when the block ends and the driver goes away.
        cache->addImageAsync("a.png", [&](Texture2D*) { ++calls; });
    }
    // The driver reset the director: the scene that asked is gone.
    TestDriver game;
    game.Step(5);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST(TextureCache, ARemovedTextureLivesOnWhileASpriteShowsIt)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("logo.png", 6, 4);
    TextureCache* cache = TextureCache::getInstance();
    game.RunScene(Scene::create());
    // Taken with the scene already running, so the final comparison covers just the sprite and
    // what it brought along.
    const int liveBefore = Ref::liveObjectCount();

    Sprite* sprite = Sprite::create("logo.png");
    game.Scene()->addChild(sprite);
    Texture2D* texture = sprite->getTexture();
    ASSERT_EQ(cache->getTextureForKey("logo.png"), texture);

    // This ends only the cache's own hold on the texture. The sprite still has it, so the pointer
    // kept above remains valid.
    cache->removeTextureForKey("logo.png");
    game.Step();
    EXPECT_EQ(cache->getTextureForKey("logo.png"), nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));

    // Asked for again, the file is read anew.
    Texture2D* again = cache->addImage("logo.png");
    ASSERT_NE(again, nullptr);
    // The old texture is still alive at this point, so its address can't have been reused and
    // different pointers do mean different objects.
    EXPECT_NE(again, texture);
    // Removed again, or the new texture would remain in the cache and spoil the count at the end.
    cache->removeTexture(again);

    sprite->removeFromParent();
    game.Step();
    EXPECT_EQ(Ref::liveObjectCount(), liveBefore);   // sprite, its frame and the old texture are gone
}

TEST(TextureCache, RemoveUnusedKeepsWhatSpritesShow)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("used.png", 2, 2);
    files.WritePng("idle.png", 2, 2);
    TextureCache* cache = TextureCache::getInstance();
    game.RunScene(Scene::create());
    game.Scene()->addChild(Sprite::create("used.png"));
    cache->addImage("idle.png");
    game.Step();   // the pool lets go of the fresh textures

    cache->removeUnusedTextures();
    EXPECT_NE(cache->getTextureForKey("used.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("idle.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // Unlike the call above, this also drops textures in use from the cache; the sprite keeps its
    // own hold and its size.
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(static_cast<Sprite*>(game.Scene()->getChildren()[0])->getContentSize(), Size(2, 2));
}

namespace {

// The game as a window runs it: pixels kept, decoded on the worker thread.
class WorkerDecodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cache->setKeepPixelData(true);
        cache->setDecodeOnWorker(true);
    }
    // The cache is a shared instance, so both settings must go back for tests that expect loads
    // without the worker.
    void TearDown() override
    {
        cache->setDecodeOnWorker(false);
        cache->setKeepPixelData(false);
    }
    // Frames until done holds; the worker runs on its own time meanwhile.
    bool StepUntil(const std::function<bool()>& done)
    {
        // Sleeping gives the worker time to get on, as stepped frames alone could be over before
        // it finishes. The limit of 5000 rounds turns a lost completion into a failed test after
        // some seconds instead of a hang.
        for (int i = 0; i < 5000 && !done(); ++i) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more because the last step may have been the one that fulfilled it.
        return done();
    }

    TestDriver game;
    PackageFiles files;
    TextureCache* cache = TextureCache::getInstance();
};

} // namespace

TEST_F(WorkerDecodes, AsyncLoadsStillCompleteInRequestOrderOncePerRequestWithTheirPixels)
{
    // The colour's four bytes are stored from the highest down, so byte 3 of the first pixel is
    // 0x80.
    files.Write("a.png", PackageFiles::Png(4, 2, 0x10204080));
    files.WritePng("c.png", 3, 5);
    files.Write("text.png", "not a picture");
    TestLog log;
    std::vector<Completion> done;
    auto request = [&](const std::string& path) {
        cache->addImageAsync(path, [&done, this, path](Texture2D* texture) {
            done.push_back({path, game.Frame(), texture});
        });
    };
    const unsigned long long asked = game.Frame();
    // Mixes good files with one that is missing and one that is no picture, and asks for a.png
    // twice. Neither the failures nor the repeat may change the order or lose a callback.
    for (const char* path : {"a.png", "missing.png", "c.png", "text.png", "a.png"})
        request(path);
    EXPECT_TRUE(done.empty());   // never inside the request

    ASSERT_TRUE(StepUntil([&] { return done.size() == 5; }));
    const std::vector<std::string> order = {"a.png", "missing.png", "c.png", "text.png", "a.png"};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(done[i].path, order[i]);
        // Only later than the request: which frame it is depends on how fast the worker is.
        EXPECT_GT(done[i].frame, asked);
    }
    ASSERT_NE(done[0].texture, nullptr);
    EXPECT_EQ(done[0].texture->getContentSize(), Size(4, 2));
    ASSERT_TRUE(done[0].texture->hasPixelData());
    EXPECT_EQ(done[0].texture->getPixelData()[3], 0x80);
    EXPECT_EQ(done[1].texture, nullptr);
    EXPECT_EQ(done[2].texture->getContentSize(), Size(3, 5));
    EXPECT_EQ(done[3].texture, nullptr);
    EXPECT_EQ(done[4].texture, done[0].texture);   // one texture for the file
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("missing.png"));
    EXPECT_TRUE(log.Contains("text.png"));
    EXPECT_EQ(cache->getPendingAsyncCount(), 0u);
}

TEST_F(WorkerDecodes, APictureUsedAtOnceHasItsSizeNowAndItsPixelsAFewFramesLater)
{
    files.Write("bg.png", PackageFiles::Png(6, 4, 0x11223344));
    files.WritePng("broken.png", 5, 5);
    std::string garbled = PackageFiles::Png(5, 5);
    // Adding 6 skips the four letters of the chunk type and the two-byte zlib header, so the first
    // compressed byte is damaged. The picture's header stays readable, which is why the size 5 x 5
    // is known before decoding fails.
    garbled[garbled.find("IDAT") + 6] ^= 0x55;   // whole chunks, pixel data that does not inflate
    files.Write("broken.png", garbled);
    game.RunScene(Scene::create());
    TestLog log;

    Sprite* sprite = Sprite::create("bg.png");
    game.Scene()->addChild(sprite);
    Texture2D* texture = sprite->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    // Asking again while the pixels may still be on their way returns the same texture and does
    // not start a second one.
    EXPECT_EQ(cache->addImage("bg.png"), texture);
    ASSERT_TRUE(StepUntil([&] { return !texture->isPixelDataPending(); }));
    ASSERT_TRUE(texture->hasPixelData());
    EXPECT_EQ(texture->getPixelData()[0], 0x11);

    Texture2D* broken = cache->addImage("broken.png");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getContentSize(), Size(5, 5));
    cache->waitForPixels();
    // A failed decode must also end the pending state, or code waiting for the pixels would never
    // go on.
    EXPECT_FALSE(broken->isPixelDataPending());
    EXPECT_FALSE(broken->hasPixelData());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("broken.png"));
    // Comes after the log count because a missing file is reported as well and would add a line.
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);   // still known at once
}

TEST_F(WorkerDecodes, DecodesLeftBehindByAResetReachNothing)
{
    files.WritePng("a.png", 64, 64);
    files.WritePng("b.png", 64, 64);
    game.RunScene(Scene::create());
    game.Step();
    const int live = Ref::liveObjectCount();
    int calls = 0;
    cache->addImageAsync("a.png", [&](Texture2D*) { ++calls; });
    // Loading b.png starts a decode, and removing the sprite straight away leaves that decode
    // without anyone to show it. The reset then meets both this and the waiting request for a.png.
    game.Scene()->addChild(Sprite::create("b.png"));
    game.Scene()->removeAllChildren();
    engine::Director::getInstance()->reset();
    // Lets the worker finish first, so that the frames stepped next would deliver any result that
    // had wrongly survived the reset.
    cache->waitForPixels();
    game.Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), live - 1);   // the scene went with the reset, and nothing else stays

    // Turned off with a decode in flight, the request still completes, on the main thread.
    game.RunScene(Scene::create());
    // Adds 10 for a texture and 100 for a null one, so the sum shows both that the callback ran
    // once and that the load succeeded.
    cache->addImageAsync("a.png", [&](Texture2D* texture) { calls += texture ? 10 : 100; });
    cache->setDecodeOnWorker(false);
    game.Step(2);
    EXPECT_EQ(calls, 10);
}

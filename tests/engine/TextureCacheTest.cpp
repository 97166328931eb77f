#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageFiles.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(loads[0].done, 2u);   // the first request took frame 1
    EXPECT_EQ(loads[1].done, 3u);
    EXPECT_EQ(loads[2].done, 4u);
}

TEST(TextureCache, UnboundAndResetRequestsNeverComplete)
{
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
        cache->unbindImageAsync("a.png");
        game.Step(5);
        EXPECT_EQ(calls, 10);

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
    const int liveBefore = Ref::liveObjectCount();

    Sprite* sprite = Sprite::create("logo.png");
    game.Scene()->addChild(sprite);
    Texture2D* texture = sprite->getTexture();
    ASSERT_EQ(cache->getTextureForKey("logo.png"), texture);

    cache->removeTextureForKey("logo.png");
    game.Step();
    EXPECT_EQ(cache->getTextureForKey("logo.png"), nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));

    // Asked for again, the file is read anew.
    Texture2D* again = cache->addImage("logo.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, texture);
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

    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(static_cast<Sprite*>(game.Scene()->getChildren()[0])->getContentSize(), Size(2, 2));
}

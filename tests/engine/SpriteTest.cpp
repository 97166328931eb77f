/*
 * Checks what a sprite shows and how large it is after each way of giving it a picture: by file,
 * by cached frame name, by texture or by a part of one. The fixture puts one file, one sheet and
 * one named frame in place, and the tests switch sprites between them. The last test covers the
 * progress timer, which takes its size from a sprite it holds, and counts live objects to show
 * that nothing is left behind.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PackageFiles.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// A 30 x 20 picture and a frame "pot.png" of original size 24 x 16.
class SpriteTest : public ::testing::Test
{
protected:
    // The sizes all differ on purpose: 30 x 20 for the file, 64 x 64 for the sheet, 20 x 10 for
    // the frame's rectangle and 24 x 16 untrimmed. A wrong content size therefore tells where it
    // was taken from.
    void SetUp() override
    {
        m_files.WritePng("SceneLoading/logo.png", 30, 20);
        m_files.WritePng("sheet.png", 64, 64);
        m_sheet = TextureCache::getInstance()->addImage("sheet.png");
        SpriteFrame* pot = SpriteFrame::create(m_sheet, Rect(0, 0, 20, 10), false, Vec2(1, 1), Size(24, 16));
        SpriteFrameCache::getInstance()->addSpriteFrame(pot, "pot.png");
    }

    TestDriver m_game;
    PackageFiles m_files;
    // A plain pointer that holds no reference; the texture stays alive through the cache and the
    // frame made from it.
    Texture2D* m_sheet = nullptr;
};

} // namespace

TEST_F(SpriteTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine)
{
    struct Case
    {
        const char* what;
        std::function<Sprite*()> make;
        const char* name;
    };
    // The last two rows start from a picture that loads, so a failed change must also clear the
    // old texture, frame and size. The name that failed is kept, which lets the description say
    // what is missing.
    const Case cases[] = {
        {"file", [] { return Sprite::create("missing.png"); }, "missing.png"},
        {"frame name", [] { return Sprite::createWithSpriteFrameName("nope.png"); }, "nope.png"},
        {"file on a shown sprite",
         [] {
             Sprite* s = Sprite::create("SceneLoading/logo.png");
             s->setTexture("missing.png");
             return s;
         },
         "missing.png"},
        {"frame on a shown sprite",
         [] {
             Sprite* s = Sprite::createWithSpriteFrameName("pot.png");
             s->setSpriteFrame("nope.png");
             return s;
         },
         "nope.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLog log;
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
        EXPECT_EQ(sprite->getResourceName(), c.name);
        EXPECT_EQ(sprite->getDescription(), std::string("Sprite ") + c.name);
        // Counted after the getters have run, so reading an empty sprite must not log anything
        // more.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.name));
    }
}

TEST_F(SpriteTest, ContentSizeFollowsThePicture)
{
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    sprite->setTexture("SceneLoading/logo.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(sprite->getDescription(), "Sprite SceneLoading/logo.png");

    sprite->setSpriteFrame("pot.png");
    EXPECT_EQ(sprite->getContentSize(), Size(24, 16));   // the untrimmed size
    EXPECT_EQ(sprite->getTexture(), m_sheet);
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->findSpriteFrame("pot.png")));

    // A whole texture replaces the frame as well: the sprite gets a frame covering all 64 x 64,
    // not the rectangle of pot.png.
    sprite->setTexture(m_sheet);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 64, 64));

    // A part of the texture; the cached frame it came from is left alone.
    sprite->setSpriteFrame("pot.png");
    // The sprite needs a frame of its own for this. Changing the cached one in place would alter
    // pot.png for its other users.
    sprite->setTextureRect(Rect(4, 4, 10, 12));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
    EXPECT_EQ(sprite->getTexture(), m_sheet);
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("pot.png")->getRect(), Rect(0, 0, 20, 10));

    EXPECT_EQ(Sprite::create("SceneLoading/logo.png", Rect(0, 0, 5, 6))->getContentSize(), Size(5, 6));
    EXPECT_EQ(Sprite::createWithTexture(m_sheet, Rect(0, 0, 7, 3))->getContentSize(), Size(7, 3));
    EXPECT_EQ(Sprite::createWithSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame("pot.png"))
                  ->getResourceName(),
              "pot.png");
}

TEST_F(SpriteTest, ProgressTimerTakesItsSizeFromItsSpriteAndHoldsIt)
{
    m_game.RunScene(Scene::create());
    // Loaded before the count is taken. Otherwise the texture that stays in the cache would make
    // the final count one too high.
    TextureCache::getInstance()->addImage("SceneLoading/logo.png");   // the cache's, not the bar's
    const int live = Ref::liveObjectCount();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("SceneLoading/logo.png"));
    m_game.Scene()->addChild(bar);
    m_game.Step();   // the pool lets go; the timer keeps the sprite
    ASSERT_NE(bar->getSprite(), nullptr);
    EXPECT_EQ(bar->getSprite()->getContentSize(), Size(30, 20));
    EXPECT_EQ(bar->getContentSize(), Size(30, 20));
    EXPECT_EQ(bar->getDescription(), "ProgressTimer SceneLoading/logo.png");

    // Without a sprite the timer has no size, and its hold on the old sprite must end here for the
    // count to come out even.
    bar->setSprite(nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(0, 0));
    bar->removeFromParent();
    // The count is taken after a further frame, once the pool has let go of what was removed.
    m_game.Step();
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

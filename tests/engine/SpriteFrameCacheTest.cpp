/*
 * Writes small property lists and blank pictures, loads them through the sprite frame cache, and
 * checks the frames that come out by name. The text helpers build a list from the inside out:
 * fields go into an entry, entries into the frames dictionary, and that into the whole document. A
 * log object is created just before a load whose messages matter, so the lines counted belong to
 * that load. The cache is reached through its shared instance, so tests that load the same frame
 * names several times remove each list before the next one.
 */
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageFiles.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// Wraps ready-made entries in a complete document. With empty metadata the whole metadata
// dictionary is left out, not written empty, so a list without a format number can be tested too.
std::string Plist(const std::string& frames, const std::string& metadata = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" + frames + "</dict>" +
           (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") + "</dict></plist>\n";
}

// The name and fields go in as they are, without escaping, so both must already be valid XML text.
std::string Entry(const std::string& name, const std::string& fields)
{
    return "<key>" + name + "</key><dict>" + fields + "</dict>";
}

std::string Text(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><string>" + value + "</string>";
}

std::string Flag(const std::string& key, bool value)
{
    return "<key>" + key + "</key>" + (value ? "<true/>" : "<false/>");
}

std::string Integer(const std::string& key, int value)
{
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

// Takes the number as text so that the list holds exactly what the test wrote: "1.5" stays "1.5",
// where std::to_string would write 1.500000.
std::string Real(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><real>" + value + "</real>";
}

std::string Format(int format)
{
    return Integer("format", format);
}

// Frames with one name each, for lists that only need to exist.
std::string Names(const std::vector<std::string>& names)
{
    // The frames share one 4 x 4 rectangle, so tests built on this can tell them apart only by
    // name and texture. The size 4 x 4 expected of their sprites comes from here.
    std::string frames;
    for (const std::string& name : names)
        frames += Entry(name, Text("frame", "{{0,0},{4,4}}"));
    return frames;
}

SpriteFrameCache* Frames()
{
    return SpriteFrameCache::getInstance();
}

} // namespace

TEST(SpriteFrameCache, BothFieldStylesGiveTheSameFrames)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("Sheets/sheet.png", 64, 32);
    // A trimmed picture lying rotated in the sheet, and a plain one.
    files.Write("Sheets/classic.plist",
                Plist(Entry("pot.png", Text("frame", "{{2,3},{20,10}}") + Text("offset", "{1,-2}") +
                                           Flag("rotated", true) + Text("sourceSize", "{24,16}") +
                                           Text("sourceColorRect", "{{3,1},{20,10}}")) +
                      Entry("lid.png", Text("frame", "{{30,0},{8,6}}") + Text("offset", "{0,0}") +
                                           Flag("rotated", false) + Text("sourceSize", "{8,6}")),
                      "<key>format</key><integer>2</integer>"));
    // Describes the same two frames as the classic list under the other set of keys. Here
    // spriteSourceSize carries the untrimmed 24 x 16, while spriteSize is the trimmed 20 x 10.
    files.Write("Sheets/packed.plist",
                Plist(Entry("pot.png", Text("textureRect", "{{2,3},{20,10}}") + Text("spriteOffset", "{1,-2}") +
                                           Flag("textureRotated", true) + Text("spriteSize", "{20,10}") +
                                           Text("spriteSourceSize", "{24,16}")) +
                      Entry("lid.png", Text("textureRect", "{{30,0},{8,6}}") + Text("spriteOffset", "{0,0}") +
                                           Flag("textureRotated", false) + Text("spriteSize", "{8,6}") +
                                           Text("spriteSourceSize", "{8,6}")),
                      "<key>format</key><integer>3</integer>"));
    // Loaded up front so the frames' texture can be compared by pointer: both lists must use this
    // cached texture instead of making their own.
    Texture2D* sheet = TextureCache::getInstance()->addImage("Sheets/sheet.png");

    for (const char* plist : {"Sheets/classic.plist", "Sheets/packed.plist"}) {
        SCOPED_TRACE(plist);
        TestLog log;
        Frames()->addSpriteFramesWithFile(plist, "Sheets/sheet.png");
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_TRUE(Frames()->isSpriteFramesWithFileLoaded(plist));

        SpriteFrame* pot = Frames()->getSpriteFrameByName("pot.png");
        ASSERT_NE(pot, nullptr);
        EXPECT_EQ(pot->getTexture(), sheet);
        // The rectangle keeps the width and height written in the list, 20 x 10, although the
        // picture lies rotated in the sheet.
        EXPECT_EQ(pot->getRect(), Rect(2, 3, 20, 10));
        EXPECT_TRUE(pot->isRotated());
        EXPECT_EQ(pot->getOffset(), Vec2(1, -2));
        EXPECT_EQ(pot->getOriginalSize(), Size(24, 16));
        SpriteFrame* lid = Frames()->getSpriteFrameByName("lid.png");
        ASSERT_NE(lid, nullptr);
        EXPECT_EQ(lid->getRect(), Rect(30, 0, 8, 6));
        EXPECT_FALSE(lid->isRotated());

        // A sprite is as large as the untrimmed picture.
        Sprite* sprite = Sprite::createWithSpriteFrameName("pot.png");
        EXPECT_EQ(sprite->getContentSize(), Size(24, 16));
        EXPECT_EQ(sprite->getTexture(), sheet);
        EXPECT_EQ(sprite->getDescription(), "Sprite pot.png");

        // Both lists define the same names. Removing the first one here, and checking that its
        // frame is gone, ensures that the second pass reads frames from its own list.
        Frames()->removeSpriteFramesFromFile(plist);
        EXPECT_EQ(Frames()->findSpriteFrame("pot.png"), nullptr);
    }
}

TEST(SpriteFrameCache, EachFormatOfThePackingToolsLoadsItsFramesExactly)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("s.png", 64, 64);
    // What one frame must look like after loading. The rect is the part of the sheet it uses, and
    // original is its size before trimming.
    struct Want { const char* name; Rect rect; bool rotated; Vec2 offset; Size original; };
    // One row per format. In the format 0 row an original width of -24 must come out as 24, and an
    // original size of 0 x 0 falls back to the frame's own 8 x 6. The format 2 name contains UTF-8
    // bytes that must survive as the lookup key. Its literal is split after \xbc because the
    // following "c" is a hex digit and would be read as part of the escape.
    const struct Case {
        const char* plist;
        std::string text;
        std::vector<Want> frames;
    } cases[] = {
        {"format0.plist",   // no metadata: format 0, plain numbers
         Plist(Entry("pot.png", Integer("x", 2) + Integer("y", 3) + Integer("width", 20) + Integer("height", 10) +
                                    Real("offsetX", "1.5") + Integer("offsetY", -2) +
                                    Integer("originalWidth", -24) + Integer("originalHeight", 16)) +
               Entry("lid.png", Integer("x", 30) + Integer("y", 0) + Integer("width", 8) + Integer("height", 6) +
                                    Integer("originalWidth", 0) + Integer("originalHeight", 0))),
         {{"pot.png", Rect(2, 3, 20, 10), false, Vec2(1.5f, -2), Size(24, 16)},
          {"lid.png", Rect(30, 0, 8, 6), false, Vec2(0, 0), Size(8, 6)}}},
        {"format1.plist",
         Plist(Entry("pot.png", Text("frame", "{{2,3},{20,10}}") + Text("offset", "{1,-2}") +
                                    Text("sourceSize", "{24,16}")),
               Format(1)),
         {{"pot.png", Rect(2, 3, 20, 10), false, Vec2(1, -2), Size(24, 16)}}},
        {"format2.plist",
         Plist(Entry("k\xc3\xbc" "che.png", Text("frame", "{{2,3},{20,10}}") + Text("offset", "{1,-2}") +
                                         Flag("rotated", true) + Text("sourceSize", "{24,16}")),
               Format(2)),
         {{"k\xc3\xbc" "che.png", Rect(2, 3, 20, 10), true, Vec2(1, -2), Size(24, 16)}}},
        {"format3.plist",   // the frame's size comes from spriteSize, not the rect
         Plist(Entry("pot.png", Text("textureRect", "{{2,3},{22,12}}") + Text("spriteSize", "{20,10}") +
                                    Text("spriteOffset", "{1,-2}") + Flag("textureRotated", true) +
                                    Text("spriteSourceSize", "{24,16}")),
               Format(3)),
         {{"pot.png", Rect(2, 3, 20, 10), true, Vec2(1, -2), Size(24, 16)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Works on a copy because the table is const. Each insertion pushes the tag two characters
        // along, so the search resumes at at + 7, past the two line end characters and the five of
        // "<key>". With a tag found at 10, the break goes in at 10, the tag moves to 12..16 and
        // the search goes on at 17. Resuming any earlier than the moved tag's start would find the
        // same tag again without end.
        std::string text = c.text;
        // Lists come with Windows line ends too.
        for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 7))
            text.insert(at, "\r\n");
        files.Write(c.plist, text);
        TestLog log;
        Frames()->addSpriteFramesWithFile(c.plist, "s.png");
        // The added line ends must not cause a message, and neither may the negative or zero
        // original sizes of format 0.
        EXPECT_TRUE(log.Lines().empty());
        for (const Want& w : c.frames) {
            SCOPED_TRACE(w.name);
            SpriteFrame* frame = Frames()->findSpriteFrame(w.name);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getRect(), w.rect);
            EXPECT_EQ(frame->isRotated(), w.rotated);
            EXPECT_EQ(frame->getOffset(), w.offset);
            EXPECT_EQ(frame->getOriginalSize(), w.original);
        }
        // Several rows use the name pot.png, so a frame left over from one row could hide a failed
        // load in the next.
        Frames()->removeSpriteFramesFromFile(c.plist);
    }
}

TEST(SpriteFrameCache, PacksMayNameFramesByAlias)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("a.png", 8, 8);
    files.Write("a.plist",
                Plist(Entry("pot.png", Text("textureRect", "{{0,0},{4,4}}") +
                                           "<key>aliases</key><array><string>pan.png</string></array>")));
    Frames()->addSpriteFramesWithFile("a.plist", "a.png");
    // The alias leads to the same SpriteFrame object as the main name, not to an equal copy. It
    // also belongs to the list, so removing the list takes the alias away too.
    EXPECT_EQ(Frames()->findSpriteFrame("pan.png"), Frames()->findSpriteFrame("pot.png"));
    Frames()->removeSpriteFramesFromFile("a.plist");
    EXPECT_EQ(Frames()->findSpriteFrame("pan.png"), nullptr);
}

TEST(SpriteFrameCache, TextureComesFromTheListsMetadataOrItsName)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("UI/art.png", 10, 10);
    files.WritePng("UI/bare.png", 12, 12);
    // The image name is taken relative to the folder of the list: "art.png" in UI/named.plist
    // means UI/art.png.
    files.Write("UI/named.plist", Plist(Names({"a.png"}), Text("textureFileName", "art.png")));
    // Without metadata the image is found from the list's own path with the extension changed, so
    // UI/bare.plist leads to UI/bare.png.
    files.Write("UI/bare.plist", Plist(Names({"b.png"})));

    Frames()->addSpriteFramesWithFile("UI/named.plist");
    Frames()->addSpriteFramesWithFile("UI/bare.plist");
    ASSERT_NE(Frames()->findSpriteFrame("a.png"), nullptr);
    ASSERT_NE(Frames()->findSpriteFrame("b.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("a.png")->getTexture(), TextureCache::getInstance()->getTextureForKey("UI/art.png"));
    EXPECT_EQ(Frames()->findSpriteFrame("b.png")->getTexture(), TextureCache::getInstance()->getTextureForKey("UI/bare.png"));
}

TEST(SpriteFrameCache, RemovingAListDropsOnlyTheFramesItStillOwns)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("a.png", 8, 8);
    files.WritePng("b.png", 8, 8);
    // Both lists name shared.png. They are loaded with different textures, so the texture of a
    // frame tells which list it came from.
    files.Write("A.plist", Plist(Names({"a1.png", "shared.png"})));
    files.Write("B.plist", Plist(Names({"shared.png", "b1.png"})));
    Frames()->addSpriteFramesWithFile("A.plist", "a.png");
    // The order matters: B is loaded last and so owns shared.png when A is removed.
    Frames()->addSpriteFramesWithFile("B.plist", "b.png");
    game.RunScene(Scene::create());
    // Created while A is still loaded, since the name can't be looked up afterwards. Being in the
    // scene keeps the sprite alive through the frame stepped below.
    Sprite* shown = Sprite::createWithSpriteFrameName("a1.png");
    game.Scene()->addChild(shown);

    Frames()->removeSpriteFramesFromFile("A.plist");
    EXPECT_FALSE(Frames()->isSpriteFramesWithFileLoaded("A.plist"));
    EXPECT_TRUE(Frames()->isSpriteFramesWithFileLoaded("B.plist"));
    EXPECT_EQ(Frames()->findSpriteFrame("a1.png"), nullptr);
    ASSERT_NE(Frames()->findSpriteFrame("shared.png"), nullptr);   // B took the name over
    EXPECT_EQ(Frames()->findSpriteFrame("shared.png")->getTexture(), TextureCache::getInstance()->getTextureForKey("b.png"));
    // What is on screen keeps its picture.
    game.Step();
    EXPECT_EQ(shown->getContentSize(), Size(4, 4));
    // The sprite holds its frame itself, so the frame outlives its removal from the cache and
    // still knows its name.
    ASSERT_NE(shown->getSpriteFrame(), nullptr);
    EXPECT_EQ(shown->getSpriteFrame()->getName(), "a1.png");

    // Loading a list again replaces its frames, with the new texture.
    files.WritePng("c.png", 8, 8);
    Frames()->addSpriteFramesWithFile("B.plist", "c.png");
    EXPECT_EQ(Frames()->findSpriteFrame("b1.png")->getTexture(), TextureCache::getInstance()->getTextureForKey("c.png"));
    // Only shared.png and b1.png are left. Loading B twice replaced its two frames and did not add
    // two more.
    EXPECT_EQ(Frames()->getSpriteFrameCount(), 2u);
}

TEST(SpriteFrameCache, DamagedListsLoadWhatTheyCanWithOneLinePerFault)
{
    TestDriver game;
    PackageFiles files;
    files.WritePng("s.png", 8, 8);
    files.Write("noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    // One good entry and five faulty ones: no rectangle, a size with one number, a negative width,
    // an unreadable sourceSize, and a height that is a word. Each fault costs one log line, which
    // makes the five lines expected below.
    files.Write("mixed.plist", Plist(Entry("good.png", Text("frame", "{{0,0},{4,2}}")) +
                                     Entry("norect.png", Text("offset", "{0,0}")) +
                                     Entry("badrect.png", Text("frame", "{{0,0},{4}}")) +
                                     Entry("negative.png", Text("frame", "{{0,0},{-4,2}}")) +
                                     Entry("badsize.png", Text("frame", "{{0,0},{4,2}}") +
                                                              Text("sourceSize", "{{huge}}")) +
                                     Entry("tallzero.png", Integer("x", 0) + Integer("y", 0) + Integer("width", 4) +
                                                               Text("height", "tall"))));

    // Here loaded tells whether the cache counts the list as loaded. A list with some faulty
    // entries does count, while one that is missing or has no frames does not.
    struct Case { const char* plist; size_t lines; bool loaded; };
    const Case cases[] = {
        {"missing.plist", 1, false},
        {"noframes.plist", 1, false},
        {"mixed.plist", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        TestLog log;
        // The image exists, so the lines counted come from the lists alone.
        Frames()->addSpriteFramesWithFile(c.plist, "s.png");
        EXPECT_EQ(log.Lines().size(), c.lines);
        EXPECT_EQ(Frames()->isSpriteFramesWithFileLoaded(c.plist), c.loaded);
    }
    ASSERT_NE(Frames()->findSpriteFrame("good.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("norect.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("badrect.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("negative.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("tallzero.png"), nullptr);
    // An unreadable sourceSize is reported but does not cost the frame, which takes the 4 x 2 of
    // its rectangle as its original size. The faults in the rectangle itself drop the entry.
    ASSERT_NE(Frames()->findSpriteFrame("badsize.png"), nullptr);
    EXPECT_EQ(Frames()->findSpriteFrame("badsize.png")->getOriginalSize(), Size(4, 2));
}

TEST(SpriteFrameCache, AListWithoutItsImageStillGivesSpritesTheirSize)
{
    TestDriver game;
    PackageFiles files;
    files.Write("s.plist", Plist(Entry("pot.png", Text("frame", "{{0,0},{20,10}}") + Text("sourceSize", "{24,16}"))));
    TestLog log;
    // The cast selects the overload that takes a texture, since other calls pass an image path in
    // this place. The missing texture is reported once and the frames are added anyway.
    Frames()->addSpriteFramesWithFile("s.plist", static_cast<Texture2D*>(nullptr));
    EXPECT_EQ(log.Lines().size(), 1u);
    Sprite* sprite = Sprite::createWithSpriteFrameName("pot.png");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // The size comes from sourceSize in the list, so layout that depends on it works without any
    // picture.
    EXPECT_EQ(sprite->getContentSize(), Size(24, 16));
}

// The loading screens: the scrambled image through the async cache, then its
// frames with the delivered texture; later the sheet is released by name.
TEST(SpriteFrameCache, AnAsyncSheetLoadFeedsItsFrameList)
{
    TestDriver game;
    PackageFiles files;
    std::string scrambled = PackageFiles::Png(32, 32);
    // XOR with the same value twice gives back the original byte, so the hook below undoes this
    // exactly: 0x89 becomes 0xA8 here and 0x89 again there.
    for (char& c : scrambled)
        c = char(c ^ 0x21);
    files.Write("GameAct/ScenePlist.yps", scrambled);
    files.Write("GameAct/ScenePlist.plist", Plist(Names({"GameAct/logo.png"})));
    // The hook is shared by the whole program and sees the path of each picture, so it changes
    // only names ending in ".yps" and passes other bytes on as they are. The length test must come
    // first: on a shorter path size() - 4 would wrap around to a huge position and compare would
    // throw.
    Image::setDecodeHook([](const std::string& path, std::vector<uint8_t>& bytes) {
        if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".yps") == 0)
            for (uint8_t& b : bytes)
                b ^= 0x21;
        return true;
    });

    int loaded = 0;
    TextureCache::getInstance()->addImageAsync("GameAct/ScenePlist.yps", [&](Texture2D* texture) {
        // The delivered texture is handed over directly. The list has no metadata, and no
        // GameAct/ScenePlist.png was written for it to find under its own name.
        Frames()->addSpriteFramesWithFile("GameAct/ScenePlist.plist", texture);
        ++loaded;
    });
    game.Step(2);
    // The hook would outlive this test, so it is cleared before the first ASSERT, which leaves the
    // function at once when it fails.
    Image::setDecodeHook(nullptr);
    ASSERT_EQ(loaded, 1);
    Sprite* logo = Sprite::createWithSpriteFrameName("GameAct/logo.png");
    ASSERT_NE(logo->getTexture(), nullptr);
    EXPECT_EQ(logo->getTexture()->getContentSize(), Size(32, 32));

    // Both caches let go of the sheet while the sprite still shows it. The counts drop to zero
    // because they cover only what the caches hold, and the sprite keeps its frame and size.
    TextureCache::getInstance()->removeTextureForKey("GameAct/ScenePlist.yps");
    Frames()->removeSpriteFramesFromFile("GameAct/ScenePlist.plist");
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_EQ(Frames()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(logo->getContentSize(), Size(4, 4));
}

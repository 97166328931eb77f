/*
 * Checks image loading at two levels: Image, which reads or probes one file, and TextureCache,
 * which loads by name and logs failures. Test pictures are generated in memory and then scrambled,
 * cut short or patched before being written, so each failure has one known cause. The decode hook
 * is global to Image, so ScrambleHook installs it for one scope and records the names it was
 * given. The same inputs go through full decoding, probing and the cache, which shows where the
 * three differ.
 */
#include "engine/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageFiles.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

constexpr uint8_t kKey = 0x5a;

// XOR with the same byte is its own inverse, so the hook gets the picture back with the same
// operation: 0x89, the first byte of a PNG, becomes 0xd3, and 0xd3 becomes 0x89 again.
std::string Scrambled(std::string bytes)
{
    for (char& c : bytes)
        c = char(uint8_t(c) ^ kKey);
    return bytes;
}

// CRC-32 of PNG chunks, so an edited header still reads as well formed.
uint32_t Crc(const std::string& bytes, size_t from, size_t count)
{
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < from + count; ++i) {
        // The cast matters where char is signed: a byte such as 0xff would otherwise widen to
        // 0xffffffff and disturb the upper bits.
        crc ^= uint8_t(bytes[i]);
        // Works bit by bit without a table. 0 - 1 in unsigned arithmetic gives a mask of all ones,
        // so the polynomial is mixed in only when the lowest bit is set.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, and does not grow the string: 20000 is 0x4e20 and
// is written as 00 00 4e 20.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char(uint8_t(value >> (24 - 8 * i)));
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size is compared first; with a shorter text the subtraction would wrap around to a huge
    // offset.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The hook the game installs for its scrambled sheet images.
class ScrambleHook
{
public:
    // The hook captures this object, so the object must stay in place while installed, and the
    // destructor takes the hook out again. Bytes are changed in place, and a false result refuses
    // the file.
    ScrambleHook()
    {
        Image::setDecodeHook([this](const std::string& path, std::vector<uint8_t>& bytes) {
            seen.push_back(path);
            if (EndsWith(path, ".yps"))
                for (uint8_t& b : bytes)
                    b ^= kKey;
            return path != "refused.png";
        });
    }
    ~ScrambleHook() { Image::setDecodeHook(nullptr); }
    std::vector<std::string> seen;
};

} // namespace

TEST(Image, DecodeHookTurnsAScrambledSheetBackBeforeDecoding)
{
    TestDriver game;
    PackageFiles files;
    files.Write("Sheets/HomePlist.yps", Scrambled(PackageFiles::Png(37, 21)));
    files.WritePng("Sheets/plain.png", 5, 3);

    {
        // This attempt has to run before the hook exists; that is also why it is missing from the
        // list of seen names at the end.
        Image image;
        EXPECT_FALSE(image.initWithImageFile("Sheets/HomePlist.yps"));   // no hook: not an image
    }

    ScrambleHook hook;
    Image image;
    ASSERT_TRUE(image.initWithImageFile("Sheets/HomePlist.yps")) << image.getError();
    EXPECT_EQ(image.getWidth(), 37);
    EXPECT_EQ(image.getHeight(), 21);
    EXPECT_EQ(image.getData().size(), 37u * 21u * 4u);

    Texture2D* plain = TextureCache::getInstance()->addImage("Sheets/plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(5, 3));
    // The Image above was loaded outside the cache, so the cache reads the sheet itself and the
    // hook sees its name a second time.
    Texture2D* sheet = TextureCache::getInstance()->addImage("Sheets/HomePlist.yps");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getContentSize(), Size(37, 21));
    // The hook sees each name as the caller wrote it.
    EXPECT_EQ(hook.seen, (std::vector<std::string>{"Sheets/HomePlist.yps", "Sheets/plain.png",
                                                   "Sheets/HomePlist.yps"}));
}

TEST(Image, PixelsComeOutAsRgbaRowsWhateverTheFileFormat)
{
    TestDriver game;
    PackageFiles files;
    files.Write("rgba.png", PackageFiles::Png(2, 2, 0x10204080));
    // One grey byte per pixel in the file comes out as four: 0x7f is repeated for red, green and
    // blue, and alpha is filled in as 0xff.
    files.Write("grey.png", PackageFiles::Png(3, 1, 0x7f000000, PNG_FORMAT_GRAY));

    Image rgba;
    ASSERT_TRUE(rgba.initWithImageFile("rgba.png"));
    EXPECT_EQ(rgba.getData(), (std::vector<uint8_t>{0x10, 0x20, 0x40, 0x80, 0x10, 0x20, 0x40, 0x80,
                                                   0x10, 0x20, 0x40, 0x80, 0x10, 0x20, 0x40, 0x80}));
    Image grey;
    ASSERT_TRUE(grey.initWithImageFile("grey.png"));
    EXPECT_EQ(grey.getData(), (std::vector<uint8_t>{0x7f, 0x7f, 0x7f, 0xff, 0x7f, 0x7f, 0x7f, 0xff,
                                                   0x7f, 0x7f, 0x7f, 0xff}));

    // Textures keep pixels only for a renderer that asks.
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_FALSE(cache->addImage("rgba.png")->hasPixelData());
    // Switched on before grey.png is first loaded, as rgba.png was loaded without its pixels. The
    // cache is shared, so the setting is switched back afterwards.
    cache->setKeepPixelData(true);
    EXPECT_EQ(cache->addImage("grey.png")->getPixelData(), grey.getData());
    cache->setKeepPixelData(false);
}

TEST(Image, UnreadableFilesFailWithAReasonAndTheCacheLogsOneLine)
{
    TestDriver game;
    PackageFiles files;
    ScrambleHook hook;
    const std::string png = PackageFiles::Png(8, 8);
    files.Write("empty.png", "");
    files.Write("text.png", "just some words, not a picture");
    files.Write("truncated.png", png.substr(0, png.size() / 2));
    files.Write("refused.png", png);
    // A well-formed header claiming 20000 x 8: we refuse before allocating.
    std::string huge = png;
    // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, hence offset
    // 16. The header's CRC covers its type and 13 data bytes, 17 bytes from offset 12, and is
    // stored right behind them at 29.
    PutBigEndian(huge, 16, 20000);
    PutBigEndian(huge, 29, Crc(huge, 12, 17));
    files.Write("huge.png", huge);

    for (const char* name : {"missing.png", "empty.png", "text.png", "truncated.png", "refused.png", "huge.png"}) {
        SCOPED_TRACE(name);
        Image image;
        EXPECT_FALSE(image.initWithImageFile(name));
        EXPECT_FALSE(image.getError().empty());
        // A failed load leaves no partial result: the width stays 0 even for truncated.png, whose
        // header is intact.
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_TRUE(image.getData().empty());

        // Opened after the direct attempt, so the one line counted comes from the cache.
        TestLog log;
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(name));
    }
}

TEST(Image, AProbeTellsTheSizeWithoutDecodingAndRefusesWhatIsCutOff)
{
    TestDriver game;
    PackageFiles files;
    ScrambleHook hook;
    const std::string png = PackageFiles::Png(37, 21);
    files.Write("Sheets/HomePlist.yps", Scrambled(png));
    // A PNG ends in a 12-byte IEND chunk, so losing 6 bytes cuts into that chunk and leaves the
    // pixel data whole; the probe must still refuse the file.
    files.Write("truncated.png", png.substr(0, png.size() - 6));
    // Pixel data that does not inflate, in chunks that are whole.
    std::string garbled = png;
    const size_t idat = garbled.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The chunk data begins 4 bytes after the "IDAT" found, so this changes its third byte, just
    // past the two-byte zlib header. The chunk's stored CRC is not updated, so a probe that
    // compared CRCs would refuse the file too.
    garbled[idat + 6] = char(garbled[idat + 6] ^ 0x55);
    files.Write("garbled.png", garbled);

    Image sheet;
    // Probing goes through the hook as well, or the scrambled header could not be read.
    ASSERT_TRUE(sheet.probeImageFile("Sheets/HomePlist.yps")) << sheet.getError();
    EXPECT_EQ(sheet.getWidth(), 37);
    EXPECT_EQ(sheet.getHeight(), 21);
    EXPECT_TRUE(sheet.getData().empty());

    Image truncated;
    EXPECT_FALSE(truncated.probeImageFile("truncated.png"));
    EXPECT_FALSE(truncated.getError().empty());
    EXPECT_EQ(truncated.getWidth(), 0);

    // Only a decode finds damage inside the pixel data: nothing headless draws it.
    Image probed, decoded;
    EXPECT_TRUE(probed.probeImageFile("garbled.png"));
    EXPECT_FALSE(decoded.initWithImageFile("garbled.png"));
}

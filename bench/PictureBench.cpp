/*
 * Times picture and text work apart from the game: decoding a PNG held in memory, loading one
 * through the texture cache without keeping its pixels, and wrapping a long label again. The PNGs
 * are encoded before the timed loops, so only their use is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ArtPictures.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/PackageOverlay.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

std::vector<uint8_t> SheetPng(int side)
{
    const std::string bytes = ArtLikePng(side, side);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

// One sheet decode: the texture cache finishes one asynchronous load per frame.
static void BM_DecodeSheet(benchmark::State& state)
{
    const std::vector<uint8_t> png = SheetPng(int(state.range(0)));
    for (auto _ : state) {
        Image image;
        benchmark::DoNotOptimize(image.initWithImageData(png.data(), png.size()));
    }
    // Counts decoded pixels at 4 bytes each, not the PNG's length: side 1024 gives 4,194,304 bytes
    // per decode.
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_DecodeSheet)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// A picture loaded where nothing draws it (headless): only its size is used.
static void BM_HeadlessPictureLoad(benchmark::State& state)
{
    TestDriver game;
    PackageOverlay files("hb-bench-picture");
    const int side = int(state.range(0));
    files.Write("Bench/art.png", ArtLikePng(side, side));
    TextureCache* cache = TextureCache::getInstance();
    cache->setKeepPixelData(false);
    for (auto _ : state) {
        Texture2D* texture = cache->addImage("Bench/art.png");
        benchmark::DoNotOptimize(texture->getContentSize());
        // Dropping the entry makes the next round load the file again instead of finding the
        // texture in the cache. The texture pointer isn't used after this.
        cache->removeTextureForKey("Bench/art.png");
    }
}
BENCHMARK(BM_HeadlessPictureLoad)->Arg(1024)->Unit(benchmark::kMicrosecond);

// Re-measuring a wrapped tutorial paragraph on every setString.
static void BM_LabelWrapParagraph(benchmark::State& state)
{
    TestDriver game;
    Label* label = Label::createWithTTF("", "GameFonts/fonts_en.ttf", 28, Size(600, 0));
    // The benchmark's own reference keeps the label alive until the matching release after the
    // loop.
    label->retain();
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Drag the fish onto the plate. ";
    bool flip = false;
    for (auto _ : state) {
        // The full stop comes and goes, so no call sets the same string as the one before.
        label->setString(flip ? text : text + ".");
        flip = !flip;
    }
    benchmark::DoNotOptimize(label->getContentSize());
    label->release();
}
BENCHMARK(BM_LabelWrapParagraph)->Unit(benchmark::kMicrosecond);

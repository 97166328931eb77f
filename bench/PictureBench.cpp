#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Label.h"
#include "support/EncodePng.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// A side x side sheet of soft gradients with some noise, about as hard to
// inflate as packed art.
std::vector<uint8_t> SheetPng(int side)
{
    std::vector<uint8_t> pixels(size_t(side) * size_t(side) * 4);
    uint32_t seed = 12345;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        pixels[i] = uint8_t((i / 4 % size_t(side)) / 8 + (seed >> 28));
    }
    const std::string bytes = EncodePng(side, side, pixels);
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
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_DecodeSheet)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// Re-measuring a wrapped tutorial paragraph on every setString.
static void BM_LabelWrapParagraph(benchmark::State& state)
{
    TestDriver game;
    Label* label = Label::createWithTTF("", "GameFonts/fonts_en.ttf", 28, Size(600, 0));
    label->retain();
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Drag the fish onto the plate. ";
    bool flip = false;
    for (auto _ : state) {
        label->setString(flip ? text : text + ".");
        flip = !flip;
    }
    benchmark::DoNotOptimize(label->getContentSize());
    label->release();
}
BENCHMARK(BM_LabelWrapParagraph)->Unit(benchmark::kMicrosecond);

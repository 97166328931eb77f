/*
 * Draws a node tree into memory with SDL's software renderer and hands the result out as raw RGBA
 * bytes or as a PNG. Both public entry points go through Draw, which fills a Canvas owned by the
 * caller, and read the surface before that Canvas leaves scope.
 */
#include "host/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "host/SdlRenderer.h"

namespace {

// The surface and its renderer, freed together on every way out.
struct Canvas
{
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Canvas()
    {
        // The renderer draws into the surface, so it goes first; either is null when Draw stopped
        // early.
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

bool Draw(engine::Node* root, Canvas* canvas, std::string* error)
{
    engine::Director* director = engine::Director::getInstance();
    if (!root)
        root = director->getRunningScene();
    const engine::Size frame = director->getFrameSize();
    const int w = int(std::lround(frame.width)), h = int(std::lround(frame.height));
    if (w <= 0 || h <= 0) {
        *error = "the frame has no size";
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which At and the row copy
    // rely on.
    canvas->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (canvas->surface)
        canvas->renderer = SDL_CreateSoftwareRenderer(canvas->surface);
    if (!canvas->renderer) {
        *error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    SdlRenderer renderer(canvas->renderer);
    renderer.Render(root);
    // SDL may batch drawing; presenting flushes it into the surface before anyone reads the
    // pixels.
    SDL_RenderPresent(canvas->renderer);
    return true;
}

} // namespace

uint32_t FrameCapture::Pixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Four bytes a pixel: in a 10 wide frame, (3, 2) starts at byte 92.
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool FrameCapture::Capture(engine::Node* root, Pixels* pixels, std::string* error)
{
    Canvas canvas;
    if (!Draw(root, &canvas, error))
        return false;
    SDL_Surface* s = canvas.surface;
    pixels->width = s->w;
    pixels->height = s->h;
    pixels->rgba.resize(size_t(s->w) * size_t(s->h) * 4);
    // Copied row by row because the surface's pitch may be wider than w * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&pixels->rgba[size_t(y) * size_t(s->w) * 4], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(s->w) * 4);
    return true;
}

bool FrameCapture::SavePng(engine::Node* root, const std::string& path, std::string* error)
{
    Canvas canvas;
    if (!Draw(root, &canvas, error))
        return false;
    if (IMG_SavePNG(canvas.surface, path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

// A picture the renderer can draw. Headless it keeps its pixel size, where it
// came from and, when asked to, the RGBA pixels.
class Texture2D : public Ref
{
public:
    // Takes the image's pixels when keepPixels; the image is left without them.
    static Texture2D* create(Image& image, const std::string& path, bool keepPixels);
    // A blank picture of a given size (tests, generated pictures).
    static Texture2D* create(int width, int height, const std::string& path);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    // The name it was asked for by, and the file it was read from.
    const std::string& getPath() const { return m_path; }
    const std::string& getFullPath() const { return m_fullPath; }
    bool hasPixelData() const { return !m_pixels.empty(); }
    const std::vector<uint8_t>& getPixelData() const { return m_pixels; }
    // The size is known and the pixels are being decoded: a renderer draws
    // nothing of it until they are in, a frame or two later.
    bool isPixelDataPending() const { return m_pixelsPending; }

protected:
    Texture2D() = default;

private:
    friend class TextureCache;   // hands in pixels decoded elsewhere
    bool m_pixelsPending = false;

    int m_width = 0;
    int m_height = 0;
    std::string m_path;
    std::string m_fullPath;
    std::vector<uint8_t> m_pixels;   // RGBA, rows from the top; empty unless kept
};

} // namespace engine

/*
 * Builds autoreleased textures from an image, taking its size and file path and, on request, its
 * pixels, or from a bare size; a caller that wants to keep one must retain it.
 */
#include "engine/Texture2D.h"

#include <algorithm>

#include "engine/Image.h"

namespace engine {

Texture2D* Texture2D::create(Image& image, const std::string& path, bool keepPixels)
{
    auto* texture = new Texture2D();
    texture->m_width = image.getWidth();
    texture->m_height = image.getHeight();
    texture->m_path = path;
    texture->m_fullPath = image.getFilePath();
    if (keepPixels)
        texture->m_pixels = image.takeData();
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::create(int width, int height, const std::string& path)
{
    auto* texture = new Texture2D();
    // Negative sizes become 0: (-5, 8) gives 0 by 8.
    texture->m_width = std::max(0, width);
    texture->m_height = std::max(0, height);
    texture->m_path = path;
    texture->autorelease();
    return texture;
}

} // namespace engine

/*
 * Encodes raw pixels into an in-memory PNG through libpng's simplified API; the one-colour
 * overload fills a buffer and hands it to the other.
 */
#include "support/EncodePng.h"

std::string EncodePng(int width, int height, const std::vector<uint8_t>& pixels, png_uint_32 format)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    // A short buffer would be read past its end.
    if (pixels.size() < size_t(PNG_IMAGE_SIZE(image)))
        return {};
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed, which the string
    // must have before the second call. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

std::string EncodePng(int width, int height, uint32_t rgba, png_uint_32 format)
{
    const size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * channels);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(rgba >> (8 * (3 - i % 4 % channels)));
    return EncodePng(width, height, pixels, format);
}

#include "engine/Image.h"

#include <png.h>

#include <cstring>
#include <utility>

#include "engine/FileUtils.h"

namespace engine {

namespace {

// A damaged header must not make us allocate gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

Image::DecodeHook& Hook()
{
    static Image::DecodeHook hook;
    return hook;
}

} // namespace

void Image::setDecodeHook(DecodeHook hook)
{
    Hook() = std::move(hook);
}

bool Image::fail(const std::string& why)
{
    m_width = m_height = 0;
    m_pixels.clear();
    m_error = why;
    return false;
}

bool Image::initWithImageFile(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    m_filePath = files->fullPathForFilename(path);
    if (m_filePath.empty())
        return fail("file not found");
    std::vector<uint8_t> bytes = files->getDataFromFile(m_filePath);
    if (bytes.empty())
        return fail("file is empty");
    if (Hook() && !Hook()(path, bytes))
        return fail("refused by the decode hook");
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return fail("no data");
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        const std::string why = std::string("bad PNG header: ") + png.message;
        png_image_free(&png);
        return fail(why);
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return fail("unreasonable size");
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(size_t(png.width) * png.height * 4);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = std::string("damaged PNG: ") + png.message;
        png_image_free(&png);
        return fail(why);
    }
    m_width = int(png.width);
    m_height = int(png.height);
    m_pixels = std::move(pixels);
    m_error.clear();
    return true;
}

} // namespace engine

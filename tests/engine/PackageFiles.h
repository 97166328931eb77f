#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/FileUtils.h"

// A scratch directory serving as the package's resource root for one test;
// the old root and search paths come back afterwards.
class PackageFiles
{
public:
    PackageFiles()
        : m_root(Files()->getResourceRoot()), m_searchPaths(Files()->getSearchPaths())
    {
        Files()->setResourceRoot(m_dir.Path());
        Files()->setSearchPaths({});
    }
    ~PackageFiles()
    {
        Files()->setResourceRoot(m_root);
        Files()->setSearchPaths(m_searchPaths);
    }
    PackageFiles(const PackageFiles&) = delete;
    PackageFiles& operator=(const PackageFiles&) = delete;

    std::string Write(const std::string& name, const std::string& bytes) const { return m_dir.Write(name, bytes); }

    // A width x height PNG, every pixel 0xRRGGBBAA (a grey format takes the red).
    static std::string Png(int width, int height, uint32_t rgba = 0x336699ff,
                           png_uint_32 format = PNG_FORMAT_RGBA)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = format;
        const size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
        std::vector<uint8_t> pixels(size_t(width) * size_t(height) * channels);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(rgba >> (8 * (3 - i % 4 % channels)));
        png_alloc_size_t size = 0;
        png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
        std::string bytes(size, '\0');
        png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
        bytes.resize(size);
        return bytes;
    }

    std::string WritePng(const std::string& name, int width, int height) const
    {
        return Write(name, Png(width, height));
    }

private:
    static engine::FileUtils* Files() { return engine::FileUtils::getInstance(); }

    ScratchDir m_dir;
    std::string m_root;
    std::vector<std::string> m_searchPaths;
};

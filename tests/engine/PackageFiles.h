#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/FileUtils.h"
#include "support/EncodePng.h"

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
        return EncodePng(width, height, rgba, format);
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

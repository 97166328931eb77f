#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pictures for the benchmarks, about as costly to decode as packed art.

// A width x height picture of soft gradients with some noise, as PNG bytes.
std::string ArtLikePng(int width, int height, uint32_t seed = 12345);

// A folder searched before the package in which every sheet picture is
// 1024 x 1024 and every other picture keeps its size, all with art-like
// content: the package as it would be with its real art. Made once per run in
// a temporary folder that goes when the run ends; nothing is committed.
class RealSizeArt
{
public:
    static constexpr int kSheetSide = 1024;

    // Package root and search paths pointing at the real-size pictures while it lives.
    RealSizeArt();
    ~RealSizeArt();
    RealSizeArt(const RealSizeArt&) = delete;
    RealSizeArt& operator=(const RealSizeArt&) = delete;

    static const std::string& Folder();

private:
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchPaths;
};

/*
 * Builds a temporary copy of the picture tree under HB_ASSETS_DIR with generated content, and
 * points the engine's file lookup at it while a RealSizeArt object lives. The first call of
 * Folder() makes the tree through a function-local static, whose destructor removes it at normal
 * exit. One thread lists the jobs, then four workers share the finished list through an atomic
 * index.
 */
#include "ArtPictures.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/FileUtils.h"
#include "loading/SpriteSheet.h"
#include "support/EncodePng.h"

namespace fs = std::filesystem;

std::string ArtLikePng(int width, int height, uint32_t seed)
{
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // i / 4 is the pixel and the remainder its column, so the gradient rises by one every 8
        // columns; the top four bits of seed add noise of 0 to 15. At column 1023 that is 127 + 15
        // = 142 at most, which fits a byte.
        pixels[i] = uint8_t((i / 4 % size_t(width)) / 8 + (seed >> 28));
    }
    return EncodePng(width, height, pixels);
}

namespace {

bool PngSize(const std::string& path, int* width, int* height)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    // PNG stores both sizes big-endian after the 8-byte signature and the chunk's length and type:
    // bytes 00 00 04 00 at offset 16 mean a width of 1024.
    auto big = [&](int at) { return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]); };
    *width = big(16);
    *height = big(20);
    return *width > 0 && *height > 0;
}

struct Job
{
    std::string from;   // package file
    std::string to;     // file in the folder
    bool sheet = false;
};

void Make(const Job& job, uint32_t seed)
{
    std::string bytes;
    if (job.sheet) {
        bytes = ArtLikePng(RealSizeArt::kSheetSide, RealSizeArt::kSheetSide, seed);
        // XOR undoes itself, so applying the same key again gives back the PNG bytes.
        for (char& c : bytes)
            c = char(uint8_t(c) ^ SpriteSheet::kYpsXorKey);
    } else {
        int w = 0, h = 0;
        if (!PngSize(job.from, &w, &h))
            return;
        bytes = ArtLikePng(w, h, seed);
    }
    std::error_code ec;
    // Several workers may create the same parent folder at once. The error_code form doesn't throw
    // on a file system error; an exception leaving a worker thread would end the process.
    fs::create_directories(fs::path(job.to).parent_path(), ec);
    std::ofstream(job.to, std::ios::binary) << bytes;
}

class Generated
{
public:
    Generated()
    {
        std::string pattern = (fs::temp_directory_path() / "hb-bench-art-XXXXXX").string();
        // mkdtemp replaces the X's in place and returns a pointer into pattern, so the name is
        // copied to m_dir before pattern goes.
        const char* dir = mkdtemp(pattern.data());
        m_dir = dir ? dir : "";
        if (m_dir.empty())
            return;
        const fs::path root = HB_ASSETS_DIR;
        std::vector<Job> jobs;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".png" && ext != ".yps"))
                continue;
            const fs::path rel = fs::relative(entry.path(), root);
            jobs.push_back({entry.path().string(), (fs::path(m_dir) / rel).string(), ext == ".yps"});
        }
        // A few threads: the machine is shared.
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < 4; ++t)
            workers.emplace_back([&] {
                // next++ gives each index to one worker, and jobs no longer changes, so no lock is
                // needed. The seed follows the index, not the thread.
                for (size_t i; (i = next++) < jobs.size();)
                    Make(jobs[i], uint32_t(12345 + i));
            });
        for (std::thread& w : workers)
            w.join();
    }
    ~Generated()
    {
        std::error_code ec;
        if (!m_dir.empty())
            fs::remove_all(m_dir, ec);
    }
    const std::string& Dir() const { return m_dir; }

private:
    std::string m_dir;
};

} // namespace

const std::string& RealSizeArt::Folder()
{
    static Generated generated;
    return generated.Dir();
}

RealSizeArt::RealSizeArt()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    m_oldRoot = files->getResourceRoot();
    m_oldSearchPaths = files->getSearchPaths();
    files->setResourceRoot(HB_ASSETS_DIR);
    files->setSearchPaths({Folder()});
}

RealSizeArt::~RealSizeArt()
{
    // Puts back what the constructor saved, so overlapping objects must end in reverse order of
    // their creation.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(m_oldRoot);
    files->setSearchPaths(m_oldSearchPaths);
}

/*
 * Redirects the engine's shared file lookup while an object lives: the constructor saves the old
 * root and search paths before replacing them, and the destructor puts them back. Nested overlays
 * must therefore end in reverse order.
 */
#include "support/PackageOverlay.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"

PackageOverlay::PackageOverlay(const std::string& prefix)
{
    // mkdtemp overwrites the six X characters in place, so it needs this writable string.
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    const char* dir = mkdtemp(pattern.data());
    m_dir = dir ? dir : "/tmp";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    m_oldRoot = files->getResourceRoot();
    m_oldSearchPaths = files->getSearchPaths();
    files->setResourceRoot(HB_ASSETS_DIR);
    files->setSearchPaths({m_dir});
}

PackageOverlay::~PackageOverlay()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(m_oldRoot);
    files->setSearchPaths(m_oldSearchPaths);
    // With an error code, remove_all reports a file system failure instead of throwing out of the
    // destructor.
    std::error_code ec;
    // Without a folder of our own the files went to /tmp itself: never remove that.
    if (m_dir != "/tmp")
        std::filesystem::remove_all(m_dir, ec);
}

void PackageOverlay::Write(const std::string& name, const std::string& content) const
{
    const std::filesystem::path path = std::filesystem::path(m_dir) / name;
    std::error_code ec;
    // The name may hold subfolders, as in Data/SceneData/x.csv.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary stream closes at the end of this statement, so the file can be read once Write
    // returns.
    std::ofstream(path, std::ios::binary) << content;
}

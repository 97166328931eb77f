/*
 * Resolves package names to full paths, reads whole files, and picks and creates the writable
 * directory. Reads by name run from fullPathForFilename to the static readFile, with
 * getStringFromFile layered on getDataFromFile. The root, search paths and writable path sit in
 * one shared instance without a lock.
 */
#include "engine/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Puts one slash at the seam: "a/" and "/b" give "a/b", as do "a" and "b". An empty side yields
// the other unchanged.
std::string JoinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (name.empty())
        return dir;
    if (dir.back() == '/')
        return name.front() == '/' ? dir + name.substr(1) : dir + name;
    return name.front() == '/' ? dir + name : dir + "/" + name;
}

bool IsRegularFile(const std::string& path)
{
    // The error_code overload reports trouble as false instead of throwing; a directory is false
    // too.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::string(value) : fallback;
}

std::string DefaultWritableDir()
{
    const std::string explicitDir = EnvOr("HB_WRITABLE_DIR", "");
    if (!explicitDir.empty())
        return explicitDir;
    const std::string xdg = EnvOr("XDG_DATA_HOME", "");
    if (!xdg.empty())
        return JoinPath(xdg, "hearthbrew");
    const std::string home = EnvOr("HOME", "");
    if (!home.empty())
        return JoinPath(home, ".local/share/hearthbrew");
    return "hearthbrew-data";   // no home at all: beside the working directory
}

// Full paths handed out must resolve to themselves, so the root is made absolute.
std::string AbsoluteDir(const std::string& dir)
{
    // An empty root stays empty, and JoinPath then leaves names relative to the working directory.
    if (dir.empty() || dir.front() == '/')
        return dir;
    std::error_code ec;
    // Fixed to the working directory of this moment, so a later change of directory does not move
    // the root.
    const fs::path abs = fs::absolute(dir, ec);
    return ec ? dir : abs.lexically_normal().string();
}

} // namespace

FileUtils::FileUtils()
    : m_root(AbsoluteDir(EnvOr("HB_ASSETS_DIR", "assets")))
{
}

FileUtils* FileUtils::getInstance()
{
    // Built on the first call, which is when HB_ASSETS_DIR is read; later changes to the variable
    // have no effect.
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& dir)
{
    m_root = AbsoluteDir(dir);
}

void FileUtils::addSearchPath(const std::string& dir, bool front)
{
    // Adding a path again moves it instead of trying it twice.
    m_searchPaths.erase(std::remove(m_searchPaths.begin(), m_searchPaths.end(), dir), m_searchPaths.end());
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), dir);
    else
        m_searchPaths.push_back(dir);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs)
{
    // Takes the list as it stands; unlike addSearchPath, it does not drop repeats.
    m_searchPaths = dirs;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return "";
    // Absolute names bypass the search paths, which lets a path returned from here be passed in
    // again.
    if (name.front() == '/')
        return IsRegularFile(name) ? name : "";

    for (const std::string& dir : m_searchPaths) {
        // An absolute search path stands on its own; others hang off the root.
        const std::string base = !dir.empty() && dir.front() == '/' ? dir : JoinPath(m_root, dir);
        // With root "/game", search path "hd" and name "a.png", this tries "/game/hd/a.png"; the
        // root's own "/game/a.png" comes last.
        const std::string candidate = JoinPath(base, name);
        if (IsRegularFile(candidate))
            return candidate;
    }
    const std::string inRoot = JoinPath(m_root, name);
    return IsRegularFile(inRoot) ? inRoot : "";
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::readFile(const std::string& fullPath, std::vector<uint8_t>& data)
{
    data.clear();
    // Opened at the end so that tellg gives the size.
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in)
        return "cannot open " + fullPath;
    const std::streamoff size = in.tellg();
    // An empty file is no error: the result is "" with no data.
    if (size <= 0)
        return "";
    data.resize(size_t(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), size);
    if (in.gcount() != size) {
        const std::string why = "short read of " + fullPath + ": " + std::to_string(in.gcount()) + " of " +
                                std::to_string(size) + " bytes";
        // The bytes that did arrive are kept, so data can be non-empty alongside an error.
        data.resize(size_t(in.gcount()));
        return why;
    }
    return "";
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const
{
    std::vector<uint8_t> data;
    const std::string path = fullPathForFilename(name);
    // A missing file is not logged, a failed read is. Callers see empty data for a missing file
    // and an empty one alike.
    if (path.empty())
        return data;
    const std::string error = readFile(path, data);
    if (!error.empty())
        Log("%s", error.c_str());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    const std::vector<uint8_t> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

void FileUtils::setWritablePath(const std::string& dir)
{
    // An empty dir brings back the default.
    m_writable = dir;
}

std::string FileUtils::getWritablePath() const
{
    std::string dir = m_writable.empty() ? DefaultWritableDir() : m_writable;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Failure is only logged; the path is still returned, and the caller's own write will fail.
    if (ec)
        Log("cannot create writable directory %s: %s", dir.c_str(), ec.message().c_str());
    // back() needs a non-empty string, which holds because DefaultWritableDir falls back to a
    // literal name.
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

} // namespace engine

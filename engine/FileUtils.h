#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The package's files: a resource root with search paths, and a writable
// directory for the player's data.
class FileUtils
{
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::string& dir);      // default: $HB_ASSETS_DIR, else "assets"
    const std::string& getResourceRoot() const { return m_root; }
    // Relative to the root (an absolute dir is taken as is); tried in order, then the root.
    void addSearchPath(const std::string& dir, bool front = false);
    void setSearchPaths(const std::vector<std::string>& dirs);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Full path of a package name by the search paths; an absolute name that
    // exists is returned as is; "" when the file is found nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole file, binary (carriage returns survive). Missing: empty.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // The whole file at a full path; "" or why not. Touches no shared state
    // and logs nothing, so any thread may call it.
    static std::string readFile(const std::string& fullPath, std::vector<uint8_t>& data);
    std::string getStringFromFile(const std::string& name) const;

    // Default: $HB_WRITABLE_DIR, else $XDG_DATA_HOME/hearthbrew, else
    // ~/.local/share/hearthbrew. Created on demand.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;                // ends with '/'

private:
    FileUtils();

    std::string m_root;
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};

} // namespace engine

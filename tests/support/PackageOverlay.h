#pragma once

#include <string>
#include <vector>

// A throw-away folder searched before the package, which stays the resource
// root, so a test's own data files and pictures take the place of the
// package's. The old root and search paths come back, and the folder goes,
// with the overlay.
class PackageOverlay
{
public:
    // The folder is /tmp/<prefix>-XXXXXX.
    explicit PackageOverlay(const std::string& prefix);
    ~PackageOverlay();
    PackageOverlay(const PackageOverlay&) = delete;
    PackageOverlay& operator=(const PackageOverlay&) = delete;

    // Writes a file below the folder, creating its folders.
    void Write(const std::string& name, const std::string& content) const;

private:
    std::string m_dir;
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchPaths;
};

#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

// A throw-away package root holding only the files a test writes, with a fresh
// in-memory settings store; both are put back when the test ends.
class TempAssets
{
public:
    TempAssets()
    {
        char pattern[] = "/tmp/hb-data-XXXXXX";
        const char* dir = mkdtemp(pattern);
        m_dir = dir ? dir : "/tmp";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_oldRoot = files->getResourceRoot();
        m_oldSearchPaths = files->getSearchPaths();
        files->setResourceRoot(m_dir);
        files->setSearchPaths({});
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    ~TempAssets()
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(m_oldRoot);
        files->setSearchPaths(m_oldSearchPaths);
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        std::error_code ec;
        if (m_dir != "/tmp")
            std::filesystem::remove_all(m_dir, ec);
    }

    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a package file by its package name, bytes as given.
    void Write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / name;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream(path, std::ios::binary) << content;
    }

    const std::string& Dir() const { return m_dir; }

    engine::SettingsStore& Store() const { return *engine::SettingsStore::getInstance(); }

private:
    std::string m_dir;
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchPaths;
};

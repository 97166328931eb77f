/*
 * Gives a test a directory of its own on disk: the constructor makes it, File and Write name paths
 * below it, and the destructor deletes the tree, so those paths are good only while the object
 * lives.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh directory under the system's temp dir, removed with everything in it.
class ScratchDir
{
public:
    ScratchDir()
    {
        const std::string pattern = (std::filesystem::temp_directory_path() / "hb-engine-XXXXXX").string();
        // mkdtemp overwrites the X characters in place and returns a pointer into this buffer, so
        // it must be writable and last until m_path has its copy.
        std::string buffer = pattern;
        const char* dir = mkdtemp(buffer.data());
        m_path = dir ? dir : "";
    }
    ~ScratchDir()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    // Two owners would delete the same tree.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    // Writes bytes to a file below the directory, creating its folders.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

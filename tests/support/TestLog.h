#pragma once

#include <string>
#include <vector>

// Captures engine::Log lines for the lifetime of the object.
class TestLog
{
public:
    TestLog();
    ~TestLog();
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(const std::string& text) const;
    // The lines that tell of a picture, frame or studio file the package lacks.
    std::vector<std::string> MissingFiles() const;
    void Clear() { m_lines.clear(); }
private:
    std::vector<std::string> m_lines;
};

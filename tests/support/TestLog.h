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
    // Lines that tell of something the package lacks: a picture, frame, font,
    // studio file, animation or a tagged node a screen looks for.
    std::vector<std::string> MissingContent() const;
    void Clear() { m_lines.clear(); }
private:
    std::vector<std::string> m_lines;
};

#include "support/TestLog.h"

#include "engine/Log.h"

TestLog::TestLog()
{
    engine::SetLogSink([this](const std::string& line) { m_lines.push_back(line); });
}

TestLog::~TestLog()
{
    engine::SetLogSink({});
}

bool TestLog::Contains(const std::string& text) const
{
    for (const std::string& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> TestLog::MissingFiles() const
{
    std::vector<std::string> missing;
    for (const std::string& line : m_lines)
        if (line.find("cannot load image") != std::string::npos || line.find("not found") != std::string::npos ||
            line.find("no sprite frame") != std::string::npos || line.find("studio file") != std::string::npos)
            missing.push_back(line);
    return missing;
}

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

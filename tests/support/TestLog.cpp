/*
 * Collects engine log lines by installing itself as the log sink, and searches them by phrase. The
 * engine's sink is shared and the destructor leaves an empty one, so logs should not overlap in
 * time.
 */
#include "support/TestLog.h"

#include "engine/Log.h"

TestLog::TestLog()
{
    // The sink holds this object's address, so the object must stay in place while it listens.
    engine::SetLogSink([this](const std::string& line) { m_lines.push_back(line); });
}

TestLog::~TestLog()
{
    // The sink is removed before m_lines is destroyed; otherwise a later log line would write to a
    // dead object.
    engine::SetLogSink({});
}

bool TestLog::Contains(const std::string& text) const
{
    for (const std::string& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> TestLog::MissingContent() const
{
    static const char* const kSigns[] = {"cannot load image", "not found", "no sprite frame", "studio file",
                                         "has no animation", "not built from that file", "has no holder",
                                         "has no picture", "has no number"};
    std::vector<std::string> missing;
    for (const std::string& line : m_lines)
        for (const char* sign : kSigns)
            if (line.find(sign) != std::string::npos) {
                missing.push_back(line);
                // Stops at the first matching phrase, so a line is listed once.
                break;
            }
    return missing;
}

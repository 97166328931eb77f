#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style diagnostic line to the platform log. The sink is replaceable so
// tests can read what was logged; the default writes to standard error.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
void SetLogSink(LogSink sink);   // empty sink restores standard error

} // namespace engine

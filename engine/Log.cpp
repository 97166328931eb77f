/*
 * Formats a printf-style message into one line and passes it to the installed sink, or to standard
 * error when the sink is empty.
 */
#include "engine/Log.h"

#include "engine/StringUtils.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
// The function-local static is built on first use, so code running during static initialisation
// can already log.
LogSink& Sink()
{
    static LogSink sink;
    return sink;
}
} // namespace

void Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = StringFormatV(format, args);
    va_end(args);

    if (Sink())
        Sink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void SetLogSink(LogSink sink)
{
    Sink() = std::move(sink);
}

} // namespace engine

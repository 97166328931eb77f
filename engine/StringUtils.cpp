/*
 * Formats printf-style text, parses and clamps numbers, writes the shortest text that reads back
 * unchanged, and compares words regardless of case; nothing here keeps state between calls.
 */
#include "engine/StringUtils.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {

std::string StringFormatV(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and it uses up the list it is given, so it runs on a copy and
    // leaves args for the second.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    std::vector<char> buf(size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), size_t(n));
}

std::string StringFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = StringFormatV(format, args);
    va_end(args);
    return out;
}

bool ParseNumber(const std::string& text, double* out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || std::isnan(v))
        return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end)
        return false;
    *out = v;
    return true;
}

int ClampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // Casting a double outside int's range is undefined, so both ends are settled before the cast.
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);   // toward zero
}

namespace {

template <typename T>
std::string ShortestTextOf(T v)
{
    char buf[40];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, double(v));
        // Narrowing to T lets a float stop early: 0.1f passes as "0.1" at precision 6, while
        // 16777216 needs 8 digits. A NaN equals nothing, so it runs on to 17.
        if (T(std::strtod(buf, nullptr)) == v)
            break;
    }
    return buf;
}

} // namespace

std::string ShortestText(double v)
{
    return ShortestTextOf(v);
}

std::string ShortestText(float v)
{
    return ShortestTextOf(v);
}

bool EqualsNoCase(const std::string& a, const char* lowerWord)
{
    size_t i = 0;
    for (; i < a.size() && lowerWord[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != lowerWord[i])
            return false;
    return i == a.size() && !lowerWord[i];
}

} // namespace engine

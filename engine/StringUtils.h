#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// printf into a std::string of any length (texts, keys, file names).
std::string StringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StringFormatV(const char* format, va_list args);

// The whole text as a number, blanks around it allowed; false for anything
// else, a NaN included.
bool ParseNumber(const std::string& text, double* out);
// Saturates at the ends of int, truncates toward zero, and a NaN gives 0.
int ClampToInt(double v);
// The shortest text that reads back as the same value.
std::string ShortestText(double v);
std::string ShortestText(float v);
// a equals the lower-case word, in any case ("True", "YES").
bool EqualsNoCase(const std::string& a, const char* lowerWord);

} // namespace engine

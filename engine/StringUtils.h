#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// printf into a std::string of any length (texts, keys, file names).
std::string StringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StringFormatV(const char* format, va_list args);

} // namespace engine

#pragma once

#include <string>
#include <unordered_map>

#include "engine/Value.h"

namespace engine {

// XML property lists from the package: dictionaries of texts, numbers and
// nested arrays and dictionaries. <date> and <data> are kept as their text.
// A missing or malformed file logs one line and reads as an empty dictionary.
class PropertyList
{
public:
    // The name is resolved through FileUtils.
    static ValueMap readDictionary(const std::string& file);
    static ValueMap parseDictionary(const std::string& xmlText);

    // A text dictionary: every string value of the top dictionary by its key;
    // values of other types are left out.
    static std::unordered_map<std::string, std::string> readStringDictionary(const std::string& file);

private:
    static ValueMap parse(const std::string& xmlText, const std::string& source);
};

} // namespace engine

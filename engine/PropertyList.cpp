/*
 * Turns XML property list text into nested Value maps and vectors, with pugixml handling the
 * syntax. The readers all end up in parse, which loads the document, steps through an optional
 * plist wrapper to the top dict and lets a Converter walk the tree, where Convert, ConvertDict and
 * ConvertArray call each other. Broken XML or a missing top dictionary gives an empty map. Smaller
 * structural faults spoil only their own entry, and the first one is logged once the walk is over.
 */
#include "engine/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Nesting beyond this is no real data file; cut it off instead of recursing on.
constexpr int kMaxDepth = 200;

// All character data of an element: plain text and CDATA, comments skipped.
std::string TextOf(const pugi::xml_node& node)
{
    std::string text;
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

struct Converter
{
    std::string problem;   // first structural fault, reported once per file

    void Note(const std::string& what)
    {
        if (problem.empty())
            problem = what;
    }

    // Turns one element into a Value, containers by recursion. depth is 0 for the top dictionary
    // and grows by one per level, so 200 nested containers convert and one at depth 200 becomes an
    // empty Value.
    Value Convert(const pugi::xml_node& node, int depth)
    {
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0)
            return depth < kMaxDepth ? Value(ConvertDict(node, depth)) : TooDeep();
        if (std::strcmp(name, "array") == 0)
            return depth < kMaxDepth ? Value(ConvertArray(node, depth)) : TooDeep();
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0)
            return Value(TextOf(node));
        // The text goes through a string Value, so Value's own conversion decides how the number
        // reads.
        if (std::strcmp(name, "integer") == 0)
            return Value(Value(TextOf(node)).asInt());
        if (std::strcmp(name, "real") == 0)
            return Value(Value(TextOf(node)).asDouble());
        if (std::strcmp(name, "true") == 0)
            return Value(true);
        if (std::strcmp(name, "false") == 0)
            return Value(false);
        // The empty Value still goes into the parent, so the key stays present and later array
        // items keep their index.
        Note(std::string("unknown element <") + name + ">");
        return Value();
    }

    Value TooDeep()
    {
        Note("nesting too deep");
        return Value();
    }

    // Pairs each key element with the next element after it. In key a, key b, integer 1, the
    // search for a's value meets another key: a is noted and dropped, and b gets 1.
    ValueMap ConvertDict(const pugi::xml_node& dict, int depth)
    {
        ValueMap map;
        pugi::xml_node child = dict.first_child();
        while (child) {
            if (child.type() != pugi::node_element) {
                child = child.next_sibling();
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                Note(std::string("value <") + child.name() + "> without a key");
                child = child.next_sibling();
                continue;
            }
            const std::string key = TextOf(child);
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element)
                value = value.next_sibling();
            if (!value || std::strcmp(value.name(), "key") == 0) {
                Note("key \"" + key + "\" without a value");
                // value is the next key or null; going on from it lets that key find its own
                // value, or ends the loop.
                child = value;
                continue;
            }
            map[key] = Convert(value, depth + 1);   // a repeated key: the last one wins
            child = value.next_sibling();
        }
        return map;
    }

    ValueVector ConvertArray(const pugi::xml_node& array, int depth)
    {
        ValueVector items;
        for (const pugi::xml_node& child : array.children())
            if (child.type() == pugi::node_element)
                items.push_back(Convert(child, depth + 1));
        return items;
    }
};

} // namespace

ValueMap PropertyList::readDictionary(const std::string& file)
{
    const FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        Log("property list %s not found", file.c_str());
        return {};
    }
    return parse(files->getStringFromFile(file), file);
}

ValueMap PropertyList::parseDictionary(const std::string& xmlText)
{
    return parse(xmlText, "text");
}

std::unordered_map<std::string, std::string> PropertyList::readStringDictionary(const std::string& file)
{
    std::unordered_map<std::string, std::string> texts;
    // Date and data entries pass as well, since Convert keeps them as text.
    for (const auto& entry : readDictionary(file))
        if (entry.second.getType() == Value::Type::STRING)
            texts.emplace(entry.first, entry.second.asString());
    return texts;
}

ValueMap PropertyList::parse(const std::string& xmlText, const std::string& source)
{
    pugi::xml_document doc;
    // Keep a string that holds only blanks: in a text dictionary they are the text.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result = doc.load_buffer(xmlText.data(), xmlText.size(), options);
    if (!result) {
        Log("property list %s is malformed: %s at offset %lld", source.c_str(), result.description(),
            static_cast<long long>(result.offset));
        return {};
    }

    pugi::xml_node top = doc.document_element();
    if (std::strcmp(top.name(), "plist") == 0) {
        // The dictionary is the wrapper's first child element; other nodes before it are skipped.
        top = top.first_child();
        while (top && top.type() != pugi::node_element)
            top = top.next_sibling();
    }
    if (!top || std::strcmp(top.name(), "dict") != 0) {
        Log("property list %s has no top dictionary", source.c_str());
        return {};
    }

    Converter converter;
    ValueMap map = converter.ConvertDict(top, 0);
    if (!converter.problem.empty())
        Log("property list %s: %s", source.c_str(), converter.problem.c_str());
    return map;
}

} // namespace engine

/*
 * Looks nodes up by path and prints a scene graph as indented text, without changing it. Find
 * walks the path segment by segment, each step starting from the node the last one found, with
 * FindChild for direct children or FindDeep after a double star. Tree runs Dump from the root
 * down, parents before children.
 */
#include "engine/SceneInspector.h"

#include <cstdlib>
#include <sstream>

#include "engine/Node.h"

namespace engine {

namespace {

// A tag must be a whole number: #12 matches tag 12, #12a matches nothing, and a lone # is compared
// as a name.
bool Matches(const Node* node, const std::string& segment)
{
    if (segment.size() > 1 && segment[0] == '#') {
        char* end = nullptr;
        const long tag = std::strtol(segment.c_str() + 1, &end, 10);
        return *end == '\0' && node->getTag() == tag;
    }
    return node->getName() == segment;
}

Node* FindChild(Node* parent, const std::string& segment)
{
    for (Node* child : parent->getChildren())
        if (Matches(child, segment))
            return child;
    return nullptr;
}

// Goes to the bottom of one child before trying the next, so a match inside the first child beats
// a second child that matches itself.
Node* FindDeep(Node* parent, const std::string& segment)
{
    for (Node* child : parent->getChildren()) {
        if (Matches(child, segment))
            return child;
        if (Node* found = FindDeep(child, segment))
            return found;
    }
    return nullptr;
}

void Dump(const Node* node, int depth, std::ostringstream& out)
{
    out << std::string(size_t(depth) * 2, ' ') << node->getDescription();
    if (!node->getName().empty())
        out << " name=" << node->getName();
    if (node->getTag() != Node::kInvalidTag)
        out << " tag=" << node->getTag();
    out << " z=" << node->getLocalZOrder() << " pos=(" << node->getPositionX() << ","
        << node->getPositionY() << ")";
    if (node->getGlobalZOrder() != 0.0f)
        out << " globalZ=" << node->getGlobalZOrder();
    if (!node->isVisible())
        out << " hidden";
    if (node->getOpacity() != 255)
        out << " opacity=" << int(node->getOpacity());
    out << "\n";
    for (const Node* child : node->getChildren())
        Dump(child, depth + 1, out);
}

} // namespace

Node* SceneInspector::Find(Node* root, const std::string& path)
{
    Node* node = root;
    std::istringstream in(path);
    std::string segment;
    bool deep = false;
    while (node && std::getline(in, segment, '/')) {
        if (segment.empty())
            continue;
        if (segment == "**") {
            deep = true;
            continue;
        }
        // The first match is final: if it lacks the next segment, the result is null and no other
        // match is tried.
        node = deep ? FindDeep(node, segment) : FindChild(node, segment);
        deep = false;
    }
    // "a/**" with nothing after it names no node.
    return deep ? nullptr : node;
}

std::string SceneInspector::Tree(const Node* root)
{
    std::ostringstream out;
    if (root)
        Dump(root, 0, out);
    return out.str();
}

} // namespace engine

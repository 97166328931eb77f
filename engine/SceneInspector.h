#pragma once

#include <string>

namespace engine {

class Node;

// Reads the scene graph for the headless host and the tests: node lookup by
// path and a printable tree.
class SceneInspector
{
public:
    // Segments split by '/', each a child's name or "#tag"; "**/" before a
    // segment searches all depths, depth first. Null when nothing matches.
    static Node* Find(Node* root, const std::string& path);
    // One line per node, indented two spaces a level: kind, name, tag, z,
    // position, and global z / hidden / opacity when they differ from the default.
    static std::string Tree(const Node* root);
};

} // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// The root of a tree built from a studio file. It remembers the nodes it was
// built with, by their place in the file, so a timeline of the same file finds
// them again however the game has added to or rearranged the tree since.
class StudioNode : public Node
{
public:
    static StudioNode* create(const std::string& sourceFile);

    // Full path of the file, or the name asked for when it was missing.
    const std::string& getSourceFile() const { return m_source; }
    // index 0 is this node; null past the end.
    Node* getFileNode(int index);
    int getFileNodeCount() const { return int(m_fileNodes.size()) + 1; }
    // Keeps a node built from the file; call in file order, after the root.
    void addFileNode(Node* node);
    std::string getDescription() const override { return "StudioNode"; }

protected:
    StudioNode() = default;
    ~StudioNode() override;

private:
    std::string m_source;
    std::vector<Node*> m_fileNodes;   // retained: a node the game removed is still a valid target
};

} // namespace engine

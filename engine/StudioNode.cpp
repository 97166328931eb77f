/*
 * Creates the root of a studio tree and holds a reference to each node registered with it,
 * released when the root is destroyed.
 */
#include "engine/StudioNode.h"

namespace engine {

StudioNode* StudioNode::create(const std::string& sourceFile)
{
    auto* node = new StudioNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->m_source = sourceFile;
    node->autorelease();
    return node;
}

StudioNode::~StudioNode()
{
    for (Node* node : m_fileNodes)
        node->release();
}

Node* StudioNode::getFileNode(int index)
{
    if (index == 0)
        return this;
    // The list leaves out the root, so an index equal to its size is valid: with two stored nodes,
    // index 2 is the last.
    if (index < 0 || index > int(m_fileNodes.size()))
        return nullptr;
    return m_fileNodes[size_t(index) - 1];
}

void StudioNode::addFileNode(Node* node)
{
    if (!node || node == this)
        return;
    node->retain();
    m_fileNodes.push_back(node);
}

} // namespace engine

#pragma once

#include <string>

namespace engine {

class ActionTimeline;
class Node;

// Builds nodes and timelines from studio files (the format is described in
// engine/README.md, "Studio files"). Never null: a missing or damaged file
// gives an empty node and a timeline of no frames, after a log line.
class CSLoader
{
public:
    // The root is a StudioNode; look children up by tag or name.
    static Node* createNode(const std::string& file);
    // Run it on the node built from the same file, then play.
    static ActionTimeline* createTimeline(const std::string& file);
};

} // namespace engine

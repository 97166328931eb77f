/*
 * Filters captured log lines by fixed phrases and measures a node in world space, changing neither
 * the log nor the node.
 */
#include "support/PackageChecks.h"

#include "engine/Node.h"
#include "support/TestLog.h"

std::vector<std::string> MissingFiles(const TestLog& log)
{
    std::vector<std::string> missing;
    // A line matching several phrases is taken once, while a line logged twice is listed twice.
    for (const std::string& line : log.Lines())
        if (line.find("cannot load image") != std::string::npos || line.find("not found") != std::string::npos ||
            line.find("no sprite frame") != std::string::npos || line.find("studio file") != std::string::npos)
            missing.push_back(line);
    return missing;
}

engine::Rect WorldBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // The size is the distance between the transformed corners, so content 100 wide under a scale
    // of 0.5 gives a width of 50.
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

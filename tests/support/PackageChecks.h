#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}

class TestLog;

// Log lines that tell of a file the package lacks: a picture, a sheet frame,
// a studio file or a font.
std::vector<std::string> MissingFiles(const TestLog& log);
// A node's box in world space, its content size taken through its transforms.
engine::Rect WorldBox(const engine::Node* node);

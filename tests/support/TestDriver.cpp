#include "support/TestDriver.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Touch.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

TestDriver::TestDriver()
{
    engine::Services::reset();
    engine::Services::useSimulatedClock(kEpoch);
    Director::getInstance()->reset();
}

TestDriver::~TestDriver()
{
    Director::getInstance()->reset();
    engine::Services::reset();
}

void TestDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->stepFrame(kFrame);
}

void TestDriver::StepSeconds(float seconds)
{
    Step(int(std::lround(seconds * 60.0f)));
}

unsigned long long TestDriver::Frame() const
{
    return Director::getInstance()->getTotalFrames();
}

void TestDriver::RunScene(engine::Scene* scene)
{
    Director::getInstance()->runWithScene(scene);
    Step();
}

engine::Scene* TestDriver::Scene() const
{
    return Director::getInstance()->getRunningScene();
}

void TestDriver::TouchDown(const Vec2& point, int id)
{
    Director::getInstance()->getEventDispatcher()->touchBegan(id, point);
}

void TestDriver::TouchMove(const Vec2& point, int id)
{
    Director::getInstance()->getEventDispatcher()->touchMoved(id, point);
}

void TestDriver::TouchUp(const Vec2& point, int id)
{
    Director::getInstance()->getEventDispatcher()->touchEnded(id, point);
}

void TestDriver::TouchCancel(int id)
{
    Director::getInstance()->getEventDispatcher()->touchCancelled(id);
}

void TestDriver::Tap(const Vec2& point, int id)
{
    TouchDown(point, id);
    TouchUp(point, id);
}

void TestDriver::Tap(const Node* node)
{
    Tap(WorldCenter(node));
}

void TestDriver::Drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    TouchDown(from, id);
    for (int i = 1; i <= steps; ++i)
        TouchMove(from + (to - from) * (float(i) / float(steps)), id);
    TouchUp(to, id);
}

void TestDriver::Back()
{
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(engine::KeyCode::Back);
    dispatcher->keyReleased(engine::KeyCode::Back);
}

Vec2 TestDriver::WorldCenter(const Node* node)
{
    if (!node)
        return Vec2();
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

namespace {

bool Matches(const Node* node, const std::string& segment)
{
    if (!segment.empty() && segment[0] == '#')
        return node->getTag() == std::atoi(segment.c_str() + 1);
    return node->getName() == segment;
}

Node* FindDeep(Node* root, const std::string& segment)
{
    for (Node* child : root->getChildren()) {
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
    if (!node->isVisible())
        out << " hidden";
    if (node->getOpacity() != 255)
        out << " opacity=" << int(node->getOpacity());
    out << "\n";
    for (const Node* child : node->getChildren())
        Dump(child, depth + 1, out);
}

} // namespace

Node* TestDriver::Find(Node* root, const std::string& path)
{
    Node* node = root;
    std::stringstream in(path);
    std::string segment;
    bool deep = false;
    while (node && std::getline(in, segment, '/')) {
        if (segment.empty())
            continue;
        if (segment == "**") {
            deep = true;
            continue;
        }
        if (deep) {
            node = FindDeep(node, segment);
            deep = false;
            continue;
        }
        Node* next = nullptr;
        for (Node* child : node->getChildren())
            if (Matches(child, segment)) {
                next = child;
                break;
            }
        node = next;
    }
    return node;
}

Node* TestDriver::Find(const std::string& path) const
{
    return Find(Scene(), path);
}

std::string TestDriver::Tree(const Node* root)
{
    std::ostringstream out;
    if (root)
        Dump(root, 0, out);
    return out.str();
}

std::string TestDriver::Tree() const
{
    return Tree(Scene());
}

/*
 * Runs the engine by stepping the Director by hand and passing touches and keys straight to its
 * event dispatcher. A test constructs the driver, runs a scene, sends input and then steps frames
 * to let timed reactions play out, as input itself advances no frame. Director and Services are
 * shared by the whole process, so a second driver would reset the first one's state.
 */
#include "support/TestDriver.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneInspector.h"
#include "engine/Services.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

TestDriver::TestDriver()
{
    engine::Services::reset();
    engine::Services::useSimulatedClock(kEpoch);
    // Pictures decode on the main thread, so loads finish on fixed frames.
    engine::TextureCache::getInstance()->setDecodeOnWorker(false);
    Director::getInstance()->reset();
}

TestDriver::~TestDriver()
{
    // The director is reset while the services are still set up, the reverse of the order in the
    // constructor.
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
    // Rounding keeps a product just under a whole number from losing a frame: 0.5 s is 30 frames,
    // and 0.01 s (0.6) is 1.
    Step(int(std::lround(seconds * 60.0f)));
}

bool TestDriver::StepUntil(const std::function<bool()>& done, float seconds)
{
    // The condition is asked before each frame, so one that already holds costs no frame. The
    // limit is cut, not rounded: 0.5 s allows 30 frames, 0.01 s none.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        if (done())
            return true;
        Step();
    }
    // Asked once more, so a condition met by the last frame counts.
    return done();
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
    // Both events fall in the same frame; nothing scheduled runs between them.
    TouchUp(point, id);
}

void TestDriver::Tap(const Node* node)
{
    // The centre is worked out once, at the moment of the tap, so a moving node is hit where it is
    // now.
    Tap(WorldCenter(node));
}

void TestDriver::Drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    TouchDown(from, id);
    // Four steps from y 0 to 100 move to 25, 50, 75 and 100, so the last move already lies on the
    // release point. With steps at 0 there are no moves and no division.
    for (int i = 1; i <= steps; ++i)
        TouchMove(from + (to - from) * (float(i) / float(steps)), id);
    TouchUp(to, id);
}

void TestDriver::Back()
{
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(engine::KeyCode::Back);
    // Press and release go out together, so the key does not stay down for later input.
    dispatcher->keyReleased(engine::KeyCode::Back);
}

Vec2 TestDriver::WorldCenter(const Node* node)
{
    if (!node)
        return Vec2();
    // Half the content size is a point in the node's own space; the transform then brings in
    // position and scale, including those of its parents.
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

engine::Rect TestDriver::WorldBox(const Node* node)
{
    // A null node gives a default box, so callers that need a real one must check the node first.
    if (!node)
        return engine::Rect();
    const engine::Size s = node->getContentSize();
    const Vec2 low = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 high = node->convertToWorldSpace(Vec2(s.width, s.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

Node* TestDriver::Find(Node* root, const std::string& path)
{
    return engine::SceneInspector::Find(root, path);
}

Node* TestDriver::Find(const std::string& path) const
{
    // The search starts at the scene running now, so a scene that was replaced is no longer
    // searched.
    return Find(Scene(), path);
}

std::string TestDriver::Tree(const Node* root)
{
    return engine::SceneInspector::Tree(root);
}

std::string TestDriver::Tree() const
{
    return Tree(Scene());
}

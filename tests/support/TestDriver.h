#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Scene;
}

// Drives the real engine headless: fixed 1/60 s frames on a simulated clock,
// touches at points or on nodes, the back key, node lookup and tree dumps.
// Construction and destruction reset the director and the platform services;
// construction also turns the picture worker off, so loads finish on fixed frames.
class TestDriver
{
public:
    static constexpr float kFrame = 1.0f / 60;
    // 2026-12-31 12:00:00 UTC: a fixed date for every test.
    static constexpr long long kEpoch = 1798718400;

    TestDriver();
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    void Step(int frames = 1);
    void StepSeconds(float seconds);   // rounded to whole frames
    // Steps until the condition holds or the seconds are up; true if it held.
    bool StepUntil(const std::function<bool()>& done, float seconds);
    unsigned long long Frame() const;

    void RunScene(engine::Scene* scene);   // runs it and steps one frame so it enters
    engine::Scene* Scene() const;

    void TouchDown(const engine::Vec2& point, int id = 0);
    void TouchMove(const engine::Vec2& point, int id = 0);
    void TouchUp(const engine::Vec2& point, int id = 0);
    void TouchCancel(int id = 0);
    void Tap(const engine::Vec2& point, int id = 0);
    void Tap(const engine::Node* node);
    // Down at from, `steps` moves towards to, up at to; no frames in between.
    void Drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 4, int id = 0);
    void Back();

    static engine::Vec2 WorldCenter(const engine::Node* node);
    // The node's content box taken into world space.
    static engine::Rect WorldBox(const engine::Node* node);
    // Path from the running scene (or root): segments split by '/', each a
    // child's name or "#tag"; "**/" before a segment searches all depths.
    engine::Node* Find(const std::string& path) const;
    static engine::Node* Find(engine::Node* root, const std::string& path);
    static std::string Tree(const engine::Node* root);
    std::string Tree() const;
};

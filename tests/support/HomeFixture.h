#pragma once

#include <string>

#include "engine/Node.h"
#include "support/PackageOverlay.h"
#include "support/TestDriver.h"

class HomeStatusBar;
class SceneSelectLevel;

// A headless game over the real package for the home screens: a fresh
// settings store, sound effects on with the audio call log cleared, and a
// throw-away folder searched before the package for a test's own files.
class HomeFixture
{
public:
    HomeFixture();
    ~HomeFixture();
    HomeFixture(const HomeFixture&) = delete;
    HomeFixture& operator=(const HomeFixture&) = delete;

    TestDriver& Game() { return m_game; }
    void Write(const std::string& name, const std::string& content) const { m_files.Write(name, content); }

    // Runs a new home map as the loading scenes do and steps one frame. The
    // curtain kind defaults to 5, which shows none, so touches reach it at once.
    SceneSelectLevel* Enter(int map, int entryKind, int area = 0, int loadKind = 5);
    // The home map on the running scene, null if none.
    SceneSelectLevel* Home() const;
    HomeStatusBar* Bar() const;

    // A map's top open level, as level play leaves it.
    static void OpenLevels(int map, int top);
    // Today's sign-in taken (cycle day 1), so no sign-in window stands over the map.
    static void SignInToday();

    // The last direct child of that type at local z, null if none.
    template <class T>
    static T* ChildAt(const engine::Node* parent, int z)
    {
        T* found = nullptr;
        if (parent)
            for (engine::Node* child : parent->getChildren())
                if (child->getLocalZOrder() == z)
                    if (auto* t = dynamic_cast<T*>(child))
                        found = t;
        return found;
    }
    // Direct children of that type.
    template <class T>
    static int CountOf(const engine::Node* parent)
    {
        int n = 0;
        if (parent)
            for (engine::Node* child : parent->getChildren())
                n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }

private:
    TestDriver m_game;
    PackageOverlay m_files;   // outlives the scenes (~HomeFixture ends them), not m_game
};

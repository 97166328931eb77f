#pragma once

#include <string>

#include "common/TouchParentLayer.h"

namespace engine {
class Node;
class Sprite;
}

// A screen of a feature still to come: the dimming, a window picture that
// names the screen, and a tap anywhere that closes it. Such screens stand in
// under their final names so that every button opens something.
class PlaceholderLayer : public TouchParentLayer
{
public:
    static constexpr const char* kPictureFolder = "SceneHome/Placeholder/";

    // "SceneHome/Placeholder/<name>.png": each stand-in has its own picture.
    static std::string PictureOf(const std::string& name);
    // The picture of name, added to parent at position and z; for stand-ins
    // that sit inside another screen instead of over it.
    static engine::Sprite* AddPicture(engine::Node* parent, const std::string& name, const engine::Vec2& position,
                                      int z);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The window; null until ShowWindow.
    engine::Sprite* GetWindow() const { return m_window; }
    bool IsClosing() const { return m_closing; }

protected:
    PlaceholderLayer() = default;

    // Dims, opens the window of name at the centre and claims every touch.
    void ShowWindow(const std::string& name);
    // Runs once, when a tap starts the closing.
    virtual void OnClose() {}

private:
    engine::Sprite* m_window = nullptr;   // our child
    bool m_closing = false;
};

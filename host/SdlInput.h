#pragma once

#include "engine/Types.h"

union SDL_Event;

// Turns the window's mouse and keys into what a phone would send: the left
// button is finger 0 (press, drag, release) at the design point under the
// pointer, Escape is the back key. Window events come back as requests for
// the window to act on.
class SdlInput
{
public:
    static constexpr int kTouchId = 0;
    enum class Request { None, Quit, Resize, Minimise, Restore };

    // Frame pixels per window point on each axis (above 1 on a high-density screen).
    void SetPixelRatio(float x, float y);
    Request Handle(const SDL_Event& event);
    // A finger that is down is lifted without a tap (the window went away under it).
    void CancelTouch();
    bool IsTouching() const { return m_touching; }

private:
    engine::Vec2 ToDesign(int x, int y) const;

    float m_ratioX = 1.0f;
    float m_ratioY = 1.0f;
    bool m_touching = false;
};

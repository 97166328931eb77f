/*
 * Feeds left-button drags and the back key to the engine's event dispatcher, and returns window
 * events to the caller as requests. m_touching links the handlers: a press sets it, and moves,
 * releases and cancels are passed on only while it is set, so each of them follows a touchBegan.
 * Positions go from window points to frame pixels to design points on the way.
 */
#include "host/SdlInput.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace {

engine::EventDispatcher* Dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

bool IsBackKey(const SDL_KeyboardEvent& key)
{
    return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
}

} // namespace

void SdlInput::SetPixelRatio(float x, float y)
{
    // A ratio of zero or less would collapse every touch onto one edge, so it counts as 1.
    m_ratioX = x > 0 ? x : 1.0f;
    m_ratioY = y > 0 ? y : 1.0f;
}

engine::Vec2 SdlInput::ToDesign(int x, int y) const
{
    // With a ratio of 2, a pointer at (100, 50) is frame pixel (200, 100).
    const engine::Vec2 frame(float(x) * m_ratioX, float(y) * m_ratioY);
    return engine::Director::getInstance()->convertFrameToDesign(frame);
}

void SdlInput::CancelTouch()
{
    if (!m_touching)
        return;
    // Cleared before the dispatch, so a handler that calls CancelTouch again finds no touch to
    // cancel.
    m_touching = false;
    Dispatcher()->touchCancelled(kTouchId);
}

SdlInput::Request SdlInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !m_touching) {
            m_touching = true;
            Dispatcher()->touchBegan(kTouchId, ToDesign(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Plain hovering has no counterpart on a touch screen and is dropped.
        if (m_touching)
            Dispatcher()->touchMoved(kTouchId, ToDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_touching) {
            m_touching = false;
            Dispatcher()->touchEnded(kTouchId, ToDesign(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
        // A held key repeats; a phone's back key does not.
        if (IsBackKey(event.key) && !event.key.repeat)
            Dispatcher()->keyPressed(engine::KeyCode::Back);
        break;
    case SDL_KEYUP:
        if (IsBackKey(event.key))
            Dispatcher()->keyReleased(engine::KeyCode::Back);
        break;
    case SDL_QUIT:
        return Request::Quit;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return Request::Quit;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Request::Resize;
        case SDL_WINDOWEVENT_MINIMIZED:
            CancelTouch();
            return Request::Minimise;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may now happen in another window and never come here.
            CancelTouch();
            break;
        case SDL_WINDOWEVENT_RESTORED: return Request::Restore;
        default: break;
        }
        break;
    default:
        break;
    }
    return Request::None;
}

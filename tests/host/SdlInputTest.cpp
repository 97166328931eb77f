/*
 * Feeds hand-made SDL events to SdlInput and checks what arrives at the game's own listeners.
 * Probe registers touch and key listeners with the Director and writes down what they receive as
 * short strings, which the tests compare. Where a Probe is used, a TestDriver is created before
 * it, and no frame has to be stepped: the strings are there as soon as Handle() returns.
 */
#include "host/SdlInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"
#include "host/ScreenFit.h"
#include "support/TestDriver.h"

using engine::Director;

namespace {

// Records what reaches the game, in design points.
struct Probe
{
    // In order of arrival; a touch reads like "began 590,360", a key like "back down".
    std::vector<std::string> events;

    Probe()
    {
        // The lambdas hold this, so a Probe must stay at one address and live as long as events
        // are sent to it.
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return Record("began", t); };
        touch->onTouchMoved = [this](engine::Touch* t, engine::Event*) { Record("moved", t); };
        touch->onTouchEnded = [this](engine::Touch* t, engine::Event*) { Record("ended", t); };
        touch->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { Record("cancelled", t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touch, -1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
            events.push_back(key == engine::KeyCode::Back ? "back down" : "other key down");
        };
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            events.push_back(key == engine::KeyCode::Back ? "back up" : "other key up");
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, -1);
    }

    bool Record(const char* phase, engine::Touch* t)
    {
        std::ostringstream line;
        line << phase << " " << t->getLocation().x << "," << t->getLocation().y;
        events.push_back(line.str());
        // For onTouchBegan this true claims the touch, so that its moves and its end follow; the
        // other callbacks drop it.
        return true;
    }
};

SDL_Event Button(Uint32 type, Uint8 button, int x, int y)
{
    // Zeroed first, so fields not set here are 0. SDL_Event is a union whose type is shared by its
    // members, so setting e.type also sets e.button.type.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    // SDL marks the key-downs of a held key with a nonzero repeat.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Window events share one type; which of them it is sits in this field.
    e.window.event = what;
    return e;
}

} // namespace

TEST(SdlInput, LeftButtonIsOneFingerAtTheDesignPointUnderIt)
{
    TestDriver driver;
    // 1000 x 720 shows the 1180-wide design whole: scale 1000/1180, bands above and below.
    ScreenFit::Apply(engine::Size(1000, 720));
    Probe probe;
    SdlInput input;
    // A dense screen: two frame pixels per window point.
    input.SetPixelRatio(2, 2);
    // The width is the tight side: 720 design points become about 610 pixels, which leaves a band
    // of about 55 above and below.
    const float scale = 1000.0f / 1180.0f;
    const float band = (720 - 720 * scale) / 2;
    auto windowPoint = [&](float x, float y) {   // design point (y up) to window points
        // The reverse of what SdlInput has to do: flip y, scale, add the band, then halve for the
        // pixel ratio. (590, 360) lands on (250, 180), the middle of the 500 x 360 window, and
        // (118, 72) on about (50, 302).
        return std::pair<int, int>(int(x * scale / 2), int(((720 - y) * scale + band) / 2));
    };
    const auto a = windowPoint(590, 360), b = windowPoint(118, 72);
    input.Handle(Motion(a.first, a.second));   // a hover is no touch
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, a.first, a.second));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, b.first, b.second));
    input.Handle(Motion(b.first, b.second));
    input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, b.first, b.second));
    input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, b.first, b.second));
    input.Handle(Motion(a.first, a.second));
    // Seven events go in and three come out: the hover, both right-button events and the motion
    // after the release leave no trace.
    ASSERT_EQ(probe.events.size(), 3u);
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(probe.events[0].c_str(), "began %f,%f", &x, &y), 2) << probe.events[0];
    // Window points are whole numbers and one of them spans about 2.4 design points here, so exact
    // equality cannot be asked.
    EXPECT_NEAR(x, 590, 2);
    EXPECT_NEAR(y, 360, 2);
    ASSERT_EQ(std::sscanf(probe.events[1].c_str(), "moved %f,%f", &x, &y), 2) << probe.events[1];
    EXPECT_NEAR(x, 118, 2);
    EXPECT_NEAR(y, 72, 2);
    EXPECT_EQ(probe.events[2].rfind("ended ", 0), 0u) << probe.events[2];
    EXPECT_FALSE(input.IsTouching());
}

TEST(SdlInput, EscapeIsTheBackKeyOncePerPress)
{
    TestDriver driver;
    Probe probe;
    SdlInput input;
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));   // held: the system repeats it
    input.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    // Space must not show up at all, not even as "other key down".
    input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    const std::vector<std::string> expected = {"back down", "back up"};
    EXPECT_EQ(probe.events, expected);
}

TEST(SdlInput, WindowEventsBecomeRequestsAndEndAHeldFinger)
{
    using Request = SdlInput::Request;
    // cancels says whether a finger held down at that moment is taken away.
    struct Case { Uint8 event; Request request; bool cancels; };
    const Case kCases[] = {
        {SDL_WINDOWEVENT_CLOSE, Request::Quit, false},
        {SDL_WINDOWEVENT_SIZE_CHANGED, Request::Resize, false},
        {SDL_WINDOWEVENT_MINIMIZED, Request::Minimise, true},
        {SDL_WINDOWEVENT_RESTORED, Request::Restore, false},
        // Another window took the mouse: its release would never come back here.
        {SDL_WINDOWEVENT_FOCUS_LOST, Request::None, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.event));
        // Made anew for each case, so the last recorded event belongs to this case.
        TestDriver driver;
        Probe probe;
        SdlInput input;
        input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
        EXPECT_EQ(input.Handle(Window(c.event)), c.request);
        EXPECT_EQ(input.IsTouching(), !c.cancels);
        ASSERT_FALSE(probe.events.empty());
        // Where nothing is cancelled the last event is still the "began" of the press, so both
        // sides are false.
        EXPECT_EQ(probe.events.back().rfind("cancelled", 0) == 0, c.cancels) << probe.events.back();
        // A new press starts a new touch once the old one is gone.
        input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100));
        input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 100));
        EXPECT_EQ(probe.events.back().rfind("began", 0), 0u) << probe.events.back();
    }
    // SDL_QUIT is an event type of its own and not a window event, so it stands outside the table.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlInput input;
    EXPECT_EQ(input.Handle(quit), Request::Quit);
}

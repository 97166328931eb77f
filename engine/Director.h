#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;
class TextureCache;

enum class ResolutionPolicy { ShowAll, FixedHeight };

// Runs the frames. One frame: actions step, then timers and updates, then the
// frame hooks, then a pending scene change takes effect, then drawing, then
// the autorelease pool drains. Touches and keys arrive between frames.
class Director
{
public:
    static Director* getInstance();

    void runWithScene(Scene* scene);
    // Takes effect at the scene-change point of a frame: of the frame that asked,
    // when asked from its actions, timers or hooks, else of the next one. Safe
    // inside the old scene's own callbacks.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running; }
    Scene* getPendingScene() const { return m_next; }

    // One frame of dt seconds (tests and the headless host).
    void stepFrame(float dt);
    // One frame at host time `now` (seconds, any monotonic origin): dt is the
    // gap since the last call, except just after startAnimation, and at most
    // kMaxFrameDelta (a stall is not game time); a clock that went back gives 0.
    static constexpr double kMaxFrameDelta = 0.25;
    void mainLoop(double now);
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return !m_stopped; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }
    // Stops the loop at once and lets the running scene go.
    void end();
    bool hasEnded() const { return m_ended; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_design; }
    // The frame size comes from the platform services unless set here.
    void setFrameSize(const Size& size);
    Size getFrameSize() const { return m_frame; }
    Size getWinSize() const { return m_winSize; }
    Size getVisibleSize() const { return m_visibleSize; }
    Vec2 getVisibleOrigin() const { return m_visibleOrigin; }
    float getContentScale() const { return m_scale; }
    // Frame pixels (origin top-left, y down) to design points (y up), and back.
    Vec2 convertFrameToDesign(const Vec2& framePoint) const;
    Vec2 convertDesignToFrame(const Vec2& designPoint) const;

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actions.get(); }
    EventDispatcher* getEventDispatcher() const { return m_dispatcher.get(); }
    TextureCache* getTextureCache() const;

    // Once-a-frame work of engine services that have no node to hang a timer
    // on (finishing image loads, ...). Run in the order added; adding a key
    // again replaces its hook. Hooks outlive reset().
    using FrameHook = std::function<void(float)>;
    void addFrameHook(const std::string& key, FrameHook hook);
    void removeFrameHook(const std::string& key);

    uint64_t getTotalFrames() const { return m_frames; }
    double getTotalTime() const { return m_totalTime; }

    // Drawing: called once a frame after the scene change, when set.
    void setRenderer(std::function<void(Scene*)> renderer) { m_renderer = std::move(renderer); }

    // A transition that has run its course hands over to its incoming scene.
    void finishTransition(Scene* transition, Scene* incoming);

    // Back to a fresh director: no scene, no timers, no actions, no listeners,
    // no pending image loads, no cached textures or sprite frames.
    void reset();

private:
    Director();
    void applyPendingScene();
    void updateViewport();
    void runFrameHooks(float dt);

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actions;
    std::unique_ptr<EventDispatcher> m_dispatcher;
    Scene* m_running = nullptr;
    Scene* m_next = nullptr;
    std::function<void(Scene*)> m_renderer;
    std::vector<std::pair<std::string, FrameHook>> m_frameHooks;

    double m_interval = 1.0 / 60;
    bool m_stopped = false;
    bool m_ended = false;
    bool m_freshStart = true;
    double m_lastTime = 0;
    uint64_t m_frames = 0;
    double m_totalTime = 0;

    Size m_design{1280, 720};
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    Size m_frame{1280, 720};
    bool m_frameFixed = false;
    Size m_winSize{1280, 720};
    Size m_visibleSize{1280, 720};
    Vec2 m_visibleOrigin;
    float m_scale = 1.0f;
    Vec2 m_viewOffset;   // frame pixels of the letterbox on show-all
};

} // namespace engine

/*
 * Drives the frame loop and looks after the running scene, the scheduler, the actions and the
 * event dispatcher. mainLoop turns clock readings into a bounded time step, and stepFrame uses it
 * to run actions, scheduler, hooks, scene switch, drawing and autorelease drain in that order. A
 * scene passed to replaceScene waits in m_next until the switch, so the updates of that step
 * finish with the old scene still running. The viewport values are derived from frame size, design
 * size and policy, and updateViewport has to follow a change to one of them.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Director* Director::getInstance()
{
    // Never destroyed: nodes freed during static destruction still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actions(std::make_unique<ActionManager>()),
      m_dispatcher(std::make_unique<EventDispatcher>())
{
    updateViewport();
}

void Director::runWithScene(Scene* scene)
{
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    // Repeating the pending request changes nothing, so it holds one reference however often it is
    // made.
    if (!scene || scene == m_next)
        return;
    // The scene may have only an autorelease reference, which a drain would take away; this one
    // lasts until the scene is ended.
    scene->retain();
    if (m_next)
        m_next->release();   // only the last request of a frame wins
    m_next = scene;
    m_ended = false;
}

void Director::applyPendingScene()
{
    if (!m_next)
        return;
    Scene* incoming = m_next;
    // Cleared before the callbacks run, so a replaceScene made in onEnter becomes a new request
    // that waits for the next step.
    m_next = nullptr;
    Scene* outgoing = m_running;
    m_running = incoming;   // held by the reference taken in replaceScene

    if (incoming->takeOutgoingScene(outgoing)) {
        // A transition owns the old scene from now on and ends it itself.
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
        return;
    }
    // The old scene is ended completely before the new one enters, though m_running already names
    // the new one during its exit callbacks.
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
        outgoing->release();
    }
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::finishTransition(Scene* transition, Scene* incoming)
{
    // Only the transition that is still running may hand over. If another scene has replaced it,
    // or end has cleared m_running, a late call does nothing.
    if (m_running != transition || !incoming)
        return;
    // m_running needs a reference of its own, because the transition may drop its hold on the
    // scene when it is released below.
    incoming->retain();
    m_running = incoming;
    incoming->onEnterTransitionDidFinish();
    transition->onExitTransitionDidStart();
    transition->onExit();
    transition->cleanup();
    transition->release();
}

void Director::stepFrame(float dt)
{
    if (m_stopped)
        return;
    ++m_frames;
    m_totalTime += dt;
    // The clock moves first, so updates that read it see this frame's time.
    Services::advanceClock(dt);
    m_actions->update(dt);
    m_scheduler->update(dt);
    runFrameHooks(dt);
    // After the updates and before drawing, so a scene requested during this step is also drawn in
    // it.
    applyPendingScene();
    if (m_renderer && m_running)
        m_renderer(m_running);
    // Drained last, so objects autoreleased during the step remain usable until it ends.
    AutoreleasePool::get().drain();
}

TextureCache* Director::getTextureCache() const
{
    return TextureCache::getInstance();
}

void Director::addFrameHook(const std::string& key, FrameHook hook)
{
    for (auto& entry : m_frameHooks) {
        if (entry.first == key) {
            // Replaced in place, so the hook keeps its turn in the calling order.
            entry.second = std::move(hook);
            return;
        }
    }
    m_frameHooks.emplace_back(key, std::move(hook));
}

void Director::removeFrameHook(const std::string& key)
{
    m_frameHooks.erase(std::remove_if(m_frameHooks.begin(), m_frameHooks.end(),
                                      [&](const auto& entry) { return entry.first == key; }),
                       m_frameHooks.end());
}

void Director::runFrameHooks(float dt)
{
    // A hook may add or remove hooks: walk a copy, skip the ones removed meanwhile.
    const auto hooks = m_frameHooks;
    for (const auto& entry : hooks) {
        auto alive = std::find_if(m_frameHooks.begin(), m_frameHooks.end(),
                                  [&](const auto& e) { return e.first == entry.first; });
        // The check is by key, so a hook replaced during the walk still runs its old function this
        // time, and one added under a new key waits for the next frame. Empty hooks are skipped
        // because calling an empty std::function throws.
        if (alive != m_frameHooks.end() && entry.second)
            entry.second(dt);
    }
}

void Director::mainLoop(double now)
{
    if (m_stopped)
        return;
    // A fresh start has no earlier reading to subtract, so it counts as one nominal interval.
    double dt = m_freshStart ? m_interval : now - m_lastTime;
    m_freshStart = false;
    m_lastTime = now;
    // A clock that steps back gives 0, and a long stall is cut to kMaxFrameDelta, so game time
    // does not leap.
    dt = std::clamp(dt, 0.0, kMaxFrameDelta);
    stepFrame(float(dt));
}

void Director::stopAnimation()
{
    m_stopped = true;
}

void Director::startAnimation()
{
    m_stopped = false;
    m_freshStart = true;   // the first step after a restart is not the gap
}

void Director::end()
{
    m_stopped = true;
    m_ended = true;
    if (m_next) {
        m_next->release();
        m_next = nullptr;
    }
    if (m_running) {
        Scene* scene = m_running;
        // Cleared before the exit callbacks, so a finishTransition call made from them finds no
        // running scene and returns.
        m_running = nullptr;
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    AutoreleasePool::get().drain();
}

void Director::reset()
{
    // Goes first, so the scene's exit and cleanup run while the scheduler, actions and listeners
    // are still in place.
    end();
    m_scheduler->clear();
    m_actions->clear();
    m_dispatcher->removeAllEventListeners();
    m_dispatcher->setEnabled(true);
    AutoreleasePool::get().drain();
    // Loads still pending belong to the scenes just ended.
    TextureCache::getInstance()->unbindAllImageAsync();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    m_renderer = nullptr;
    m_stopped = false;
    m_ended = false;
    m_freshStart = true;
    m_frames = 0;
    m_totalTime = 0;
    m_interval = 1.0 / 60;
    m_frameFixed = false;
    m_design = Size(1280, 720);
    m_policy = ResolutionPolicy::ShowAll;
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    m_design = Size(width, height);
    m_policy = policy;
    updateViewport();
}

void Director::setFrameSize(const Size& size)
{
    m_frame = size;
    // From here until reset the given size stands, and updateViewport no longer asks Services for
    // it.
    m_frameFixed = true;
    updateViewport();
}

void Director::updateViewport()
{
    if (!m_frameFixed)
        m_frame = Services::frameSize();
    // Sizes below 1 count as 1, which keeps m_scale above zero for the divisions here and in
    // convertFrameToDesign.
    const float fw = std::max(1.0f, m_frame.width), fh = std::max(1.0f, m_frame.height);
    const float dw = std::max(1.0f, m_design.width), dh = std::max(1.0f, m_design.height);
    if (m_policy == ResolutionPolicy::FixedHeight) {
        // The design height fills the frame and the width follows: a 2400 x 1080 frame with a 1280
        // x 720 design gives a scale of 1.5 and a window of 1600 x 720.
        m_scale = fh / dh;
        m_winSize = Size(fw / m_scale, dh);
        m_viewOffset = Vec2();
    } else {
        // The smaller ratio fits the whole design in, and the space left is split evenly: the same
        // frame gives min(1.875, 1.5) = 1.5, a picture 1920 wide and an offset of 240 at the left.
        m_scale = std::min(fw / dw, fh / dh);
        m_winSize = Size(dw, dh);
        m_viewOffset = Vec2((fw - dw * m_scale) / 2, (fh - dh * m_scale) / 2);
    }
    m_visibleSize = m_winSize;
    m_visibleOrigin = Vec2();
}

Vec2 Director::convertFrameToDesign(const Vec2& p) const
{
    // Frame y grows downwards and design y upwards, hence the flip at the end: with that offset of
    // 240, frame point (240, 0) becomes (0, 720).
    const float x = (p.x - m_viewOffset.x) / m_scale;
    const float yDown = (p.y - m_viewOffset.y) / m_scale;
    return Vec2(x, m_winSize.height - yDown);
}

Vec2 Director::convertDesignToFrame(const Vec2& p) const
{
    // The same steps in reverse, so (0, 720) goes back to (240, 0).
    return Vec2(p.x * m_scale + m_viewOffset.x, (m_winSize.height - p.y) * m_scale + m_viewOffset.y);
}

} // namespace engine

/*
 * Runs a scene change as a scene of its own: a coloured curtain fades in over the outgoing scene,
 * the two scenes swap behind it, and it fades out over the incoming one. takeOutgoingScene() must
 * come before onEnter(), which starts the sequence; finish() ends it by tearing down the old scene
 * and handing the new one to the director. If the transition is cleaned up before that, cleanup()
 * tears both down instead. Event dispatch stays off from onEnter() until one of these two turns it
 * on again.
 */
#include "engine/TransitionFade.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene, color)) {
        // The destructor copes with a failed init, as m_in and m_out are still null.
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    if (!scene || !Scene::init())
        return false;
    m_duration = duration;
    m_in = scene;
    m_in->retain();
    const Size win = Director::getInstance()->getWinSize();
    // Alpha starts at 0, so the old scene shows through until FadeIn raises it.
    m_curtain = LayerColor::create(Color4B(color.r, color.g, color.b, 0), win.width, win.height);
    addChild(m_curtain, 1000);
    return true;
}

TransitionFade::~TransitionFade()
{
    if (m_in)
        m_in->release();
    // Null after finish(), which has released it; still set when the transition was replaced
    // early.
    if (m_out)
        m_out->release();
}

bool TransitionFade::takeOutgoingScene(Scene* outgoing)
{
    m_out = outgoing;   // the director's reference to it is now ours
    return true;
}

void TransitionFade::onEnter()
{
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (m_out)
        m_out->onExitTransitionDidStart();
    m_in->setVisible(false);
    m_in->onEnter();
    // A duration of 1.0 gives each fade 0.5.
    const float half = m_duration / 2;
    m_curtain->runAction(Sequence::create(
        FadeIn::create(half),
        CallFunc::create([this]() {
            if (m_out)
                m_out->setVisible(false);
            m_in->setVisible(true);
        }),
        FadeOut::create(half),
        CallFunc::create([this]() { finish(); }),
        nullptr));
}

void TransitionFade::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_out) {
        Scene* out = m_out;
        // Cleared first, so that the destructor does not release it a second time.
        m_out = nullptr;
        out->onExit();
        out->cleanup();
        out->release();
    }
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    Scene* in = m_in;
    in->setVisible(true);
    Director::getInstance()->finishTransition(this, in);
}

// Leaves both scenes alone: m_in has to stay entered when the director takes it over.
void TransitionFade::onExit()
{
    Scene::onExit();
}

void TransitionFade::cleanup()
{
    Scene::cleanup();
    if (m_finished)
        return;
    // Replaced before it ended: neither scene will ever run.
    m_finished = true;
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Only exits and cleans up; the references are still held and go in the destructor.
    for (Scene* scene : {m_out, m_in}) {
        if (!scene)
            continue;
        if (scene->isRunning())
            scene->onExit();
        scene->cleanup();
    }
}

} // namespace engine

/*
 * Plays key-framed tracks on a node tree. bind matches tracks to nodes under the target; the play
 * calls all go through begin, which sets the range and restarts the clock; step turns elapsed time
 * into frame positions, fires the callbacks that fall due and shows the last frame reached. A
 * callback may start another play or stop the action, so step checks for both after each one and
 * gives up the rest of its work.
 */
#include "engine/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/StudioNode.h"

namespace engine {

namespace {

// A step longer than this many frames only fires the callbacks of its last ones.
constexpr long long kMaxCatchUp = 100000;

// Needs at least one key, sorted by frame; outside the keys the first or last value holds. With
// tweened keys of 0 at frame 10 and 50 at frame 20, frame 14 gives t = 0.4 and the value 20.
float NumberAt(const std::vector<StudioNumberKey>& keys, int frame)
{
    if (frame <= keys.front().frame)
        return keys.front().value;
    if (frame >= keys.back().frame)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const StudioNumberKey& k) { return f < k.frame; });
    auto prev = next - 1;
    if (!prev->tween || next->frame == prev->frame)
        return prev->value;
    const float t = float(frame - prev->frame) / float(next->frame - prev->frame);
    return prev->value + (next->value - prev->value) * t;
}

// The last key at or before the frame; before the first key, the first.
template <class K>
const K& StepAt(const std::vector<K>& keys, int frame)
{
    auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const K& k) { return f < k.frame; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

bool IsWithin(const Node* node, const Node* root)
{
    for (const Node* n = node; n; n = n->getParent())
        if (n == root)
            return true;
    return false;
}

} // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const StudioTimelineData> data)
{
    auto* timeline = new ActionTimeline();
    // Null data becomes an empty timeline, so the other methods can read m_data without a check.
    timeline->m_data = data ? std::move(data) : std::make_shared<StudioTimelineData>();
    timeline->m_end = timeline->m_data->duration;
    timeline->autorelease();
    return timeline;
}

ActionTimeline::~ActionTimeline()
{
    unbind();
}

ActionTimeline* ActionTimeline::clone() const
{
    ActionTimeline* copy = create(m_data);
    copy->m_lastFrame = m_lastFrame;
    copy->m_frameEvent = m_frameEvent;
    copy->m_speed = m_speed;
    // The copy has no target yet, so begin touches no node. It starts over at m_first, not at the
    // frame reached here, and m_positioned is restored afterwards because begin sets it.
    copy->begin(m_start, m_end, m_first, m_loop, m_playing);
    copy->m_positioned = m_positioned;
    return copy;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop)
{
    gotoFrameAndPlay(startFrame, m_data->duration, startFrame, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop)
{
    gotoFrameAndPlay(startFrame, endFrame, startFrame, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop)
{
    begin(startFrame, endFrame, currentFrame, loop, true);
}

void ActionTimeline::play(const std::string& animationName, bool loop)
{
    for (const AnimationInfo& info : m_data->animations)
        if (info.name == animationName) {
            begin(info.startIndex, info.endIndex, info.startIndex, loop, true);
            return;
        }
    Log("timeline of %s has no animation \"%s\"", m_data->source.c_str(), animationName.c_str());
}

// The range shrinks to this one frame, so a later resume finds the end already reached and does
// nothing.
void ActionTimeline::gotoFrameAndPause(int frame)
{
    begin(frame, frame, frame, false, false);
}

void ActionTimeline::resume()
{
    // A finished pass that does not loop stays finished.
    if (!m_loop && m_current >= m_end)
        return;
    // Go on from the frame shown: the play restarts its clock there.
    const int current = m_current;
    const bool positioned = m_positioned;
    begin(m_start, m_end, current, m_loop, true);
    m_positioned = positioned;
}

void ActionTimeline::begin(int start, int end, int current, bool loop, bool playing)
{
    start = std::max(0, start);
    end = std::max(start, end);
    m_start = start;
    m_end = end;
    // The two lines above ensure 0 <= start <= end, which clamp relies on. The current frame may
    // lie below start: with a range of 10 to 20, 3 stays 3 and 25 becomes 20.
    m_first = std::clamp(current, 0, end);
    m_loop = loop;
    m_playing = playing;
    m_elapsed = 0;
    // Position 0 is the first frame itself, so -1 lets the next step fire that frame's callbacks
    // too.
    m_reported = -1;
    m_positioned = true;
    ++m_generation;
    if (m_target)
        showFrame(m_first);
    else
        m_current = m_first;
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const
{
    for (const AnimationInfo& info : m_data->animations)
        if (info.name == name)
            return true;
    return false;
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const
{
    for (const AnimationInfo& info : m_data->animations)
        if (info.name == name)
            return info;
    return AnimationInfo();
}

void ActionTimeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    bind(target);
    if (m_positioned)
        showFrame(m_current);
}

void ActionTimeline::stop()
{
    unbind();
    Action::stop();
}

void ActionTimeline::bind(Node* target)
{
    unbind();
    if (!target || m_data->tracks.empty())
        return;
    StudioNode* root = nullptr;
    // The nearest matching node wins, the target itself included, so a tree nested in another of
    // the same file binds to its own root.
    for (Node* n = target; n && !root; n = n->getParent()) {
        auto* studio = dynamic_cast<StudioNode*>(n);
        if (studio && studio->getSourceFile() == m_data->source)
            root = studio;
    }
    if (!root) {
        Log("timeline of %s runs on a node not built from that file", m_data->source.c_str());
        return;
    }
    for (const StudioTrack& track : m_data->tracks) {
        Node* node = root->getFileNode(track.node);
        if (!node || !IsWithin(node, target))
            continue;
        Binding b;
        // Points into m_data, which is not replaced after create, so the pointer lasts as long as
        // the timeline.
        b.track = &track;
        b.node = node;
        b.retained = node != target;
        if (b.retained)
            node->retain();   // a node the game removes meanwhile stays safe to touch
        m_bindings.push_back(b);
    }
}

void ActionTimeline::unbind()
{
    // Emptied before any release, as a release may destroy a node and lead back into this
    // timeline.
    std::vector<Binding> old;
    old.swap(m_bindings);
    for (const Binding& b : old)
        if (b.retained)
            b.node->release();
}

// Turns steps since the play began into a frame. In a loop over 10 to 14 begun at 12, position 2
// gives 14 and position 3 gives (2 + 3) % 5 = 0, so frame 10. Begun at 7, position 1 gives 8:
// below start it counts straight up.
int ActionTimeline::frameAt(long long position) const
{
    if (!m_loop)
        return int(std::min<long long>(m_first + position, m_end));
    const long long a = (m_first - m_start) + position;
    if (a < 0)
        return int(m_start + a);
    return int(m_start + a % (static_cast<long long>(m_end - m_start) + 1));
}

void ActionTimeline::step(float dt)
{
    if (!m_playing)
        return;
    m_elapsed += double(dt) * m_speed;
    // Worked out from the whole elapsed time, so fractions of a frame carry over between steps.
    // The tolerance covers rounding: at 60 frames a second, 0.05 s that came out slightly low
    // still gives position 3.
    long long now = static_cast<long long>(std::floor((m_elapsed + kEpsilon) * m_data->fps));
    if (!m_loop)
        now = std::min<long long>(now, m_end - m_first);
    long long from = m_reported + 1;
    if (now - from > kMaxCatchUp)
        from = now - kMaxCatchUp;
    m_reported = std::max(m_reported, now);

    const unsigned generation = m_generation;
    for (long long p = from; p <= now; ++p) {
        const int frame = frameAt(p);
        const bool atEnd = frame == m_end;
        bool hasEvent = false;
        if (m_frameEvent)
            for (const Binding& b : m_bindings)
                for (const StudioEventKey& e : b.track->events)
                    hasEvent = hasEvent || e.frame == frame;
        // Frames without callbacks are passed over unshown; the last one reached is applied after
        // the loop.
        if (!hasEvent && !(atEnd && m_lastFrame))
            continue;
        // Nodes are moved first, so a callback sees them as this frame has them.
        showFrame(frame);
        if (hasEvent) {
            // Copied: a callback may rebind or stop this timeline.
            std::vector<TimelineEvent> due;
            for (const Binding& b : m_bindings)
                for (const StudioEventKey& e : b.track->events)
                    if (e.frame == frame)
                        due.push_back({e.name, frame, b.node});
            for (const TimelineEvent& e : due) {
                // A copy runs, since the callback may replace or clear m_frameEvent while still
                // executing; the test covers a clear made by an earlier event of this frame.
                FrameEventCallback callback = m_frameEvent;
                if (callback)
                    callback(e);
                if (ActionManager::isStepCancelled() || generation != m_generation)
                    return;
            }
        }
        if (atEnd && m_lastFrame) {
            LastFrameCallback callback = m_lastFrame;
            callback();
            if (ActionManager::isStepCancelled() || generation != m_generation)
                return;
        }
    }
    showFrame(frameAt(now));
    if (!m_loop && m_current >= m_end)
        m_playing = false;
}

void ActionTimeline::showFrame(int frame)
{
    m_current = frame;
    for (Binding& b : m_bindings)
        apply(b, frame);
}

void ActionTimeline::apply(Binding& b, int frame)
{
    const StudioTrack& t = *b.track;
    Node* node = b.node;
    if (!t.x.empty() || !t.y.empty()) {
        // Starts from the node's own position, so an axis without keys keeps its value.
        Vec2 p = node->getPosition();
        if (!t.x.empty())
            p.x = NumberAt(t.x, frame);
        if (!t.y.empty())
            p.y = NumberAt(t.y, frame);
        node->setPosition(p);
    }
    if (!t.scaleX.empty())
        node->setScaleX(NumberAt(t.scaleX, frame));
    if (!t.scaleY.empty())
        node->setScaleY(NumberAt(t.scaleY, frame));
    if (!t.rotation.empty())
        node->setRotation(NumberAt(t.rotation, frame));
    if (!t.opacity.empty()) {
        // Clamped before the cast, as a value such as 260 would wrap to 4 in a byte.
        const float o = std::clamp(NumberAt(t.opacity, frame), 0.0f, 255.0f);
        node->setOpacity(uint8_t(std::lround(o)));
    }
    if (!t.visible.empty())
        node->setVisible(StepAt(t.visible, frame).value);
    if (!t.picture.empty()) {
        const StudioPictureKey& key = StepAt(t.picture, frame);
        // The prefix keeps a frame and a file of the same name apart.
        const std::string id = (key.fromFrame ? "frame:" : "file:") + key.name;
        if (!b.pictureSet || b.picture != id) {
            b.picture = id;
            b.pictureSet = true;
            if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                if (key.fromFrame)
                    sprite->setSpriteFrame(key.name);
                else
                    sprite->setTexture(key.name);
            }
        }
    }
}

} // namespace engine

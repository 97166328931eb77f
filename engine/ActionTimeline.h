#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/StudioFile.h"

namespace engine {

class Node;
class StudioNode;

// What a frame event hands to its callback.
struct TimelineEvent
{
    std::string name;
    int frame = 0;
    Node* node = nullptr;   // the node whose key carries the event
};

// Plays the key frames of a studio file on the tree built from the same file:
// node->runAction(timeline), then one of the play calls. Run on a node inside
// such a tree, it moves only that node and its descendants.
//
// Frames advance by elapsed time x the file's frame rate (60), with the
// engine's 1e-4 s tolerance, one frame per 1/60 s step: played from frame s,
// frame s + k shows after k steps, so a range of 40 frames reaches its end on
// the 40th step. A looping pass shows every frame of its range once, the end
// frame included, then starts again at the range's first frame. A timeline
// that is not looping holds its end frame. It is never done by itself:
// stopAllActions (or stopAction) ends it.
class ActionTimeline : public Action
{
public:
    using LastFrameCallback = std::function<void()>;
    using FrameEventCallback = std::function<void(const TimelineEvent&)>;

    static ActionTimeline* create(std::shared_ptr<const StudioTimelineData> data);

    // From start to the last frame of the file.
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Starts at currentFrame, then passes over start..end; a current frame
    // below start plays up to the range first.
    void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
    // A named animation's range; an unknown name logs a line and leaves the
    // timeline as it was.
    void play(const std::string& animationName, bool loop);
    // Shows one frame and stays there.
    void gotoFrameAndPause(int frame);
    void pause() { m_playing = false; }
    void resume();

    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }
    int getCurrentFrame() const { return m_current; }
    int getStartFrame() const { return m_start; }
    int getEndFrame() const { return m_end; }
    // The last frame of the file (0 for a missing one).
    int getDuration() const { return m_data->duration; }
    float getFrameRate() const { return m_data->fps; }
    void setTimeSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    float getTimeSpeed() const { return m_speed; }

    bool IsAnimationInfoExists(const std::string& name) const;
    // An unknown name gives an empty info (name "", frames 0 to 0).
    AnimationInfo getAnimationInfo(const std::string& name) const;
    const std::vector<AnimationInfo>& getAnimationInfos() const { return m_data->animations; }

    // Called each time the end frame of the range shows: once for a timeline
    // that does not loop, once per pass for one that does.
    void setLastFrameCallFunc(const LastFrameCallback& callback) { m_lastFrame = callback; }
    void clearLastFrameCallFunc() { m_lastFrame = nullptr; }
    // Called when a frame carrying an event key shows.
    void setFrameEventCallFunc(const FrameEventCallback& callback) { m_frameEvent = callback; }
    void clearFrameEventCallFunc() { m_frameEvent = nullptr; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionTimeline* clone() const override;

protected:
    ActionTimeline() = default;
    ~ActionTimeline() override;

private:
    struct Binding
    {
        const StudioTrack* track = nullptr;
        Node* node = nullptr;
        bool retained = false;           // all but the target: it owns the others, not us
        std::string picture;             // the picture it shows, so it is set only on change
        bool pictureSet = false;
    };

    void bind(Node* target);
    void unbind();
    void begin(int start, int end, int current, bool loop, bool playing);
    int frameAt(long long position) const;
    void showFrame(int frame);
    void apply(Binding& binding, int frame);

    std::shared_ptr<const StudioTimelineData> m_data;
    std::vector<Binding> m_bindings;
    LastFrameCallback m_lastFrame;
    FrameEventCallback m_frameEvent;

    int m_start = 0;
    int m_end = 0;
    int m_first = 0;             // the frame the play began at
    int m_current = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_positioned = false;   // a play call chose a frame; until then the nodes are left alone
    unsigned m_generation = 0;   // bumped by every play call, so a callback's new play wins
    float m_speed = 1.0f;
    double m_elapsed = 0;        // seconds since the play began
    long long m_reported = -1;   // steps whose frames have fired their callbacks
};

} // namespace engine

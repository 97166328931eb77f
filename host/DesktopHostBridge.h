#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/HostBridge.h"

// The desktop stand-in for the phone's host activity. Logins and videos are
// answered as set: the queued answers first, in order, then the default one.
// Answers go through HostCallbacks, so the game sees them in the next frame.
class DesktopHostBridge : public HostBridge
{
public:
    enum class Answer
    {
        Success,   // login result 1 / the video was watched
        Failure,   // login result 0 / the video failed
        None,      // the request is taken and never answered
        Missing,   // the host has no such method
    };

    void QueueLoginAnswer(Answer answer) { m_loginAnswers.push_back(answer); }
    void QueueVideoAnswer(Answer answer) { m_videoAnswers.push_back(answer); }
    void SetDefaultLoginAnswer(Answer answer) { m_defaultLogin = answer; }
    void SetDefaultVideoAnswer(Answer answer) { m_defaultVideo = answer; }
    // As the login channel does when it knows the player.
    void ReportUserId(const std::string& userId);

    // Every request the host took, one line each ("ChannelLoginGameMsg Null 1").
    const std::vector<std::string>& Requests() const { return m_requests; }

    HostCall ChannelLoginGameMsg(const std::string& userId, int kind) override;
    HostCall PlayZephVideoMsg() override;
    HostCall CommentGoodGameMsg() override;
    HostCall sendFirebaseCustomEventMsg(const std::string& name) override;
    HostCall StarAndroidGameMsg() override;

private:
    static Answer Next(std::deque<Answer>& queue, Answer fallback);

    std::deque<Answer> m_loginAnswers;
    std::deque<Answer> m_videoAnswers;
    Answer m_defaultLogin = Answer::Success;
    Answer m_defaultVideo = Answer::Success;
    std::vector<std::string> m_requests;
};

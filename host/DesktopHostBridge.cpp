#include "host/DesktopHostBridge.h"

#include "platform/HostCallbacks.h"

DesktopHostBridge::Answer DesktopHostBridge::Next(std::deque<Answer>& queue, Answer fallback)
{
    if (queue.empty())
        return fallback;
    const Answer answer = queue.front();
    queue.pop_front();
    return answer;
}

void DesktopHostBridge::ReportUserId(const std::string& userId)
{
    HostCallbacks::SaveUseIdString(userId);
}

HostCall DesktopHostBridge::ChannelLoginGameMsg(const std::string& userId, int kind)
{
    const Answer answer = Next(m_loginAnswers, m_defaultLogin);
    if (answer == Answer::Missing)
        return HostCall::MethodMissing;
    m_requests.push_back("ChannelLoginGameMsg " + userId + " " + std::to_string(kind));
    if (answer == Answer::Success)
        HostCallbacks::GetLoginChannelId(1);
    else if (answer == Answer::Failure)
        HostCallbacks::GetLoginChannelId(0);
    return HostCall::Sent;
}

HostCall DesktopHostBridge::PlayZephVideoMsg()
{
    const Answer answer = Next(m_videoAnswers, m_defaultVideo);
    if (answer == Answer::Missing)
        return HostCall::MethodMissing;
    m_requests.push_back("PlayZephVideoMsg");
    if (answer == Answer::Success)
        HostCallbacks::SucceedAdsVideoAwardJava();
    else if (answer == Answer::Failure)
        HostCallbacks::FailAdsVideoAwardJava();
    return HostCall::Sent;
}

HostCall DesktopHostBridge::CommentGoodGameMsg()
{
    m_requests.push_back("CommentGoodGameMsg");
    return HostCall::Sent;
}

HostCall DesktopHostBridge::sendFirebaseCustomEventMsg(const std::string& name)
{
    m_requests.push_back("sendFirebaseCustomEventMsg " + name);
    return HostCall::Sent;
}

HostCall DesktopHostBridge::StarAndroidGameMsg()
{
    m_requests.push_back("StarAndroidGameMsg");
    return HostCall::Sent;
}

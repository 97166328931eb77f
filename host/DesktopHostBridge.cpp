/*
 * Records the game's host requests as text lines and plays back prepared outcomes for logins,
 * videos and payments. Requests with an outcome pass through TakeAnswered, readiness questions
 * through Ready and the rest straight through Take. The method name is the shared key for the
 * missing set, the readiness numbers and the recorded lines, so its spelling must agree wherever
 * it appears. A request is recorded before its callback is made.
 */
#include "host/DesktopHostBridge.h"

#include <algorithm>

#include "platform/HostCallbacks.h"

namespace {

// These must match the names passed to Ready, or a number set for them would never be found.
constexpr const char* kReadiness[] = {"ReadyAdmobVideo", "IsZephVideoReadyMeg"};

} // namespace

const std::vector<std::string>& DesktopHostBridge::MethodNames()
{
    // SetMethodMissing accepts only names in this list, so a new host method has to be added here
    // before it can be taken away.
    static const std::vector<std::string> names = {
        "ChannelLoginGameMsg", "PlayZephVideoMsg", "CommentGoodGameMsg", "sendFirebaseCustomEventMsg",
        "StarAndroidGameMsg", "isAdmobVideoMeg", "PlayAdmobVideoMeg", "ReadyAdmobVideo", "PlayVungleMeg",
        "sendViewInMarketMsg", "PlayAliPayMeg", "PlayWeixinPayMeg", "PlayWeixinSendXmlMeg", "PlayChannelPayMeg",
        "FirebasePlaySendMeg", "IsZephVideoReadyMeg", "PlayZephInsertMsg", "AnalyticsLevelMsg",
        "AnalyticsRegisterExitMsg", "AntiAddictionKitMsg",
    };
    return names;
}

bool DesktopHostBridge::IsReadinessMethod(const std::string& method)
{
    return std::find(std::begin(kReadiness), std::end(kReadiness), method) != std::end(kReadiness);
}

bool DesktopHostBridge::SetMethodMissing(const std::string& method, bool missing)
{
    const auto& names = MethodNames();
    if (std::find(names.begin(), names.end(), method) == names.end())
        return false;
    // A set keeps no count: after two calls with true, a single false brings the method back.
    if (missing)
        m_missing.insert(method);
    else
        m_missing.erase(method);
    return true;
}

bool DesktopHostBridge::SetReadyAnswer(const std::string& method, int ready)
{
    if (!IsReadinessMethod(method))
        return false;
    // Unlike a queued answer, this number isn't used up; it holds until it is set again.
    m_ready[method] = ready;
    return true;
}

// Takes the oldest queued answer, or the fallback once the queue is empty. With Success queued and
// Failure as the default, the first request succeeds and later ones fail.
DesktopHostBridge::Answer DesktopHostBridge::Next(std::deque<Answer>& queue, Answer fallback)
{
    if (queue.empty())
        return fallback;
    // Copied, because pop_front destroys the element that front() refers to.
    const Answer answer = queue.front();
    queue.pop_front();
    return answer;
}

HostCall DesktopHostBridge::Take(const char* method, const std::string& arguments)
{
    // A missing method leaves no line in Requests().
    if (m_missing.count(method))
        return HostCall::MethodMissing;
    m_requests.push_back(arguments.empty() ? std::string(method) : std::string(method) + " " + arguments);
    return HostCall::Sent;
}

void DesktopHostBridge::ReportUserId(const std::string& userId)
{
    // This is not a request from the game, so nothing is recorded and m_missing isn't consulted.
    HostCallbacks::SaveUseIdString(userId);
}

// A method taken away is not asked, so its queued answer waits for the next request.
HostCall DesktopHostBridge::TakeAnswered(const char* method, const std::string& arguments, std::deque<Answer>& queue,
                                         Answer fallback, Answer* answer)
{
    if (m_missing.count(method))
        return HostCall::MethodMissing;
    *answer = Next(queue, fallback);
    // A queued Missing is used up and affects this one request, which isn't recorded;
    // SetMethodMissing lasts until it is undone.
    return *answer == Answer::Missing ? HostCall::MethodMissing : Take(method, arguments);
}

HostCall DesktopHostBridge::ChannelLoginGameMsg(const std::string& userId, int kind)
{
    Answer answer = Answer::None;
    if (TakeAnswered("ChannelLoginGameMsg", userId + " " + std::to_string(kind), m_loginAnswers, m_defaultLogin,
                     &answer) != HostCall::Sent)
        return HostCall::MethodMissing;
    // Missing has already returned above, and None matches neither branch: the request counts as
    // sent and no callback follows.
    if (answer == Answer::Success)
        HostCallbacks::GetLoginChannelId(1);
    else if (answer == Answer::Failure)
        HostCallbacks::GetLoginChannelId(0);
    return HostCall::Sent;
}

HostCall DesktopHostBridge::PlayZephVideoMsg()
{
    // The only video request that draws on the video answers.
    Answer answer = Answer::None;
    if (TakeAnswered("PlayZephVideoMsg", "", m_videoAnswers, m_defaultVideo, &answer) != HostCall::Sent)
        return HostCall::MethodMissing;
    if (answer == Answer::Success)
        HostCallbacks::SucceedAdsVideoAwardJava();
    else if (answer == Answer::Failure)
        HostCallbacks::FailAdsVideoAwardJava();
    return HostCall::Sent;
}

// The payment methods that come here share one queue. With Success and Failure queued,
// PlayAliPayMeg followed by PlayWeixinPayMeg gives a purchase and then a failure.
HostCall DesktopHostBridge::Pay(const char* method, const std::string& order)
{
    Answer answer = Answer::None;
    if (TakeAnswered(method, order, m_payAnswers, m_defaultPay, &answer) != HostCall::Sent)
        return HostCall::MethodMissing;
    if (answer == Answer::Success)
        HostCallbacks::productPurchased();
    else if (answer == Answer::Failure)
        HostCallbacks::productFailHandler();
    return HostCall::Sent;
}

HostCall DesktopHostBridge::Ready(const char* method, int* ready)
{
    const HostCall call = Take(method);
    // A null pointer is allowed and the question is still recorded. When the method is missing,
    // *ready keeps the caller's value.
    if (call == HostCall::Sent && ready) {
        // Looked up with find, since operator[] would insert 0 for a method that was never set, in
        // place of the default 1.
        const auto set = m_ready.find(method);
        *ready = set == m_ready.end() ? 1 : set->second;
    }
    return call;
}

HostCall DesktopHostBridge::CommentGoodGameMsg()
{
    return Take("CommentGoodGameMsg");
}

HostCall DesktopHostBridge::sendFirebaseCustomEventMsg(const std::string& name)
{
    return Take("sendFirebaseCustomEventMsg", name);
}

HostCall DesktopHostBridge::StarAndroidGameMsg()
{
    return Take("StarAndroidGameMsg");
}

HostCall DesktopHostBridge::isAdmobVideoMeg()
{
    // Not a readiness method despite its name: it is recorded and gives back no number.
    return Take("isAdmobVideoMeg");
}

HostCall DesktopHostBridge::PlayAdmobVideoMeg()
{
    // Recorded only: no video callback follows and the queued video answers stay untouched.
    return Take("PlayAdmobVideoMeg");
}

HostCall DesktopHostBridge::ReadyAdmobVideo(int* ready)
{
    return Ready("ReadyAdmobVideo", ready);
}

HostCall DesktopHostBridge::PlayVungleMeg()
{
    return Take("PlayVungleMeg");
}

HostCall DesktopHostBridge::sendViewInMarketMsg()
{
    return Take("sendViewInMarketMsg");
}

HostCall DesktopHostBridge::PlayAliPayMeg(const std::string& order)
{
    return Pay("PlayAliPayMeg", order);
}

HostCall DesktopHostBridge::PlayWeixinPayMeg(const std::string& order)
{
    return Pay("PlayWeixinPayMeg", order);
}

HostCall DesktopHostBridge::PlayWeixinSendXmlMeg(const std::string& order)
{
    // Takes an order but bypasses Pay, so it uses up no payment answer and reports no purchase.
    return Take("PlayWeixinSendXmlMeg", order);
}

HostCall DesktopHostBridge::PlayChannelPayMeg(const std::string& order)
{
    return Pay("PlayChannelPayMeg", order);
}

HostCall DesktopHostBridge::FirebasePlaySendMeg(const std::string& event)
{
    // An empty event leaves just the method name on the line, without a trailing space.
    return Take("FirebasePlaySendMeg", event);
}

HostCall DesktopHostBridge::IsZephVideoReadyMeg(int* ready)
{
    return Ready("IsZephVideoReadyMeg", ready);
}

HostCall DesktopHostBridge::PlayZephInsertMsg()
{
    return Take("PlayZephInsertMsg");
}

HostCall DesktopHostBridge::AnalyticsLevelMsg(const std::string& level, int state)
{
    // Level "3" with state 1 is recorded as "AnalyticsLevelMsg 3 1".
    return Take("AnalyticsLevelMsg", level + " " + std::to_string(state));
}

HostCall DesktopHostBridge::AnalyticsRegisterExitMsg(int kind)
{
    return Take("AnalyticsRegisterExitMsg", std::to_string(kind));
}

HostCall DesktopHostBridge::AntiAddictionKitMsg(int kind)
{
    // The kind goes into the line as a number, even when it is 0, and no callback follows.
    return Take("AntiAddictionKitMsg", std::to_string(kind));
}

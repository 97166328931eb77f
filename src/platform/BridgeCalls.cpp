/*
 * Turns plain function calls into calls on the host that AdAndAnalysis holds. Ask fetches the host
 * and runs the given lambda on it, while AskReady adds an int for the host to fill in and turns it
 * into a bool. The functions below wrap one host method apiece, except the last three, which reach
 * no host. No state is kept here, so a host replaced through SetHost is used from the next call
 * on.
 */
#include "platform/BridgeCalls.h"

#include "platform/AdAndAnalysis.h"

namespace {

// One call of a host method; no host counts as a host without the method.
template <class Call>
HostCall Ask(Call call)
{
    HostBridge* host = AdAndAnalysis::Host();
    return host ? call(*host) : HostCall::MethodMissing;
}

// A readiness method: the host's int compared with 1; missing reads as not ready.
template <class Call>
bool AskReady(Call call)
{
    int ready = 0;
    // Both tests are needed: a host may return Sent without writing its answer, and ready is then
    // still 0, or write something and return MethodMissing. An answer of 2 also reads as not
    // ready.
    return Ask([&](HostBridge& host) { return call(host, &ready); }) == HostCall::Sent && ready == 1;
}

} // namespace

HostCall ChannelLoginGameC(const std::string& userId, int kind)
{
    // The lambda borrows userId by reference, which holds because Ask runs it before returning.
    return Ask([&](HostBridge& host) { return host.ChannelLoginGameMsg(userId, kind); });
}

HostCall PlayZephVideoC()
{
    return Ask([](HostBridge& host) { return host.PlayZephVideoMsg(); });
}

HostCall CommentGoodGameC()
{
    return Ask([](HostBridge& host) { return host.CommentGoodGameMsg(); });
}

HostCall StarAndroidGameInC()
{
    return Ask([](HostBridge& host) { return host.StarAndroidGameMsg(); });
}

HostCall sendFirebaseCustomInC(const std::string& text)
{
    return Ask([&](HostBridge& host) { return host.sendFirebaseCustomEventMsg(text); });
}

bool isAdmobVideoReady()
{
    // The result is dropped, unlike in the two functions built on AskReady: the call gives the
    // host its turn but has no part in the answer.
    Ask([](HostBridge& host) { return host.isAdmobVideoMeg(); });
    return true;
}

HostCall playAdmobVideo()
{
    return Ask([](HostBridge& host) { return host.PlayAdmobVideoMeg(); });
}

bool isAndroidVungleReady()
{
    return AskReady([](HostBridge& host, int* ready) { return host.ReadyAdmobVideo(ready); });
}

HostCall playAndroidVungle()
{
    return Ask([](HostBridge& host) { return host.PlayVungleMeg(); });
}

HostCall viewAppInMarketInC()
{
    return Ask([](HostBridge& host) { return host.sendViewInMarketMsg(); });
}

HostCall PlayAliPayInC(const std::string& order)
{
    return Ask([&](HostBridge& host) { return host.PlayAliPayMeg(order); });
}

HostCall PlayWeixinPayInC(const std::string& order)
{
    return Ask([&](HostBridge& host) { return host.PlayWeixinPayMeg(order); });
}

HostCall PlayWeixinSendXmlC(const std::string& order)
{
    return Ask([&](HostBridge& host) { return host.PlayWeixinSendXmlMeg(order); });
}

HostCall PlayChannelPayC(const std::string& order)
{
    return Ask([&](HostBridge& host) { return host.PlayChannelPayMeg(order); });
}

HostCall FirebasePlaySend(const std::string& event)
{
    return Ask([&](HostBridge& host) { return host.FirebasePlaySendMeg(event); });
}

bool IsZephVideoReadyC()
{
    return AskReady([](HostBridge& host, int* ready) { return host.IsZephVideoReadyMeg(ready); });
}

HostCall PlayZephInsertC()
{
    return Ask([](HostBridge& host) { return host.PlayZephInsertMsg(); });
}

HostCall AnalyticsLevelC(const std::string& level, int state)
{
    return Ask([&](HostBridge& host) { return host.AnalyticsLevelMsg(level, state); });
}

HostCall AnalyticsRegisterExitC(int kind)
{
    return Ask([&](HostBridge& host) { return host.AnalyticsRegisterExitMsg(kind); });
}

HostCall AntiAddictionKitC(int kind)
{
    return Ask([&](HostBridge& host) { return host.AntiAddictionKitMsg(kind); });
}

std::string PlayGooglePayC(const std::string& productId)
{
    return productId;
}

void ChannelExitGameButtonC() {}

bool ChannelGetBoolExit()
{
    return false;
}

/*
 * Stands in for the host in bridge tests by turning each request into one line of text, the method
 * name followed by its arguments. The overrides funnel into TakeIf, which either refuses with
 * MethodMissing or logs the line and returns Sent. Take decides by looking the name up in the
 * missing set, while three methods pass a flag of their own. Tests set these switches before a
 * call and read the log after it.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/HostBridge.h"

// A host that writes down what it was asked and never answers by itself: the
// tests answer through HostCallbacks. Each method can be missing.
class FakeHostBridge : public HostBridge
{
public:
    // These three flags are the only switch for login, video and custom events; putting those
    // names into the missing set has no effect.
    bool loginMissing = false;
    bool videoMissing = false;
    bool analyticsMissing = false;
    std::set<std::string> missing;    // any other method by name
    int ready = 1;                    // what both readiness methods answer
    std::vector<std::string> calls;   // only the requests that reached the host

    HostCall ChannelLoginGameMsg(const std::string& userId, int kind) override
    {
        return TakeIf(loginMissing, "ChannelLoginGameMsg " + userId + " " + std::to_string(kind));
    }
    HostCall PlayZephVideoMsg() override { return TakeIf(videoMissing, "PlayZephVideoMsg"); }
    HostCall CommentGoodGameMsg() override { return Take("CommentGoodGameMsg"); }
    HostCall sendFirebaseCustomEventMsg(const std::string& name) override
    {
        return TakeIf(analyticsMissing, "sendFirebaseCustomEventMsg " + name);
    }
    HostCall StarAndroidGameMsg() override { return Take("StarAndroidGameMsg"); }
    // Has no answer parameter, so it is only logged and the ready value plays no part.
    HostCall isAdmobVideoMeg() override { return Take("isAdmobVideoMeg"); }
    HostCall PlayAdmobVideoMeg() override { return Take("PlayAdmobVideoMeg"); }
    HostCall ReadyAdmobVideo(int* answer) override { return Ready("ReadyAdmobVideo", answer); }
    HostCall PlayVungleMeg() override { return Take("PlayVungleMeg"); }
    HostCall sendViewInMarketMsg() override { return Take("sendViewInMarketMsg"); }
    HostCall PlayAliPayMeg(const std::string& order) override { return Take("PlayAliPayMeg", order); }
    HostCall PlayWeixinPayMeg(const std::string& order) override { return Take("PlayWeixinPayMeg", order); }
    HostCall PlayWeixinSendXmlMeg(const std::string& order) override { return Take("PlayWeixinSendXmlMeg", order); }
    HostCall PlayChannelPayMeg(const std::string& order) override { return Take("PlayChannelPayMeg", order); }
    HostCall FirebasePlaySendMeg(const std::string& event) override { return Take("FirebasePlaySendMeg", event); }
    HostCall IsZephVideoReadyMeg(int* answer) override { return Ready("IsZephVideoReadyMeg", answer); }
    HostCall PlayZephInsertMsg() override { return Take("PlayZephInsertMsg"); }
    HostCall AnalyticsLevelMsg(const std::string& level, int state) override
    {
        return Take("AnalyticsLevelMsg", level + " " + std::to_string(state));
    }
    HostCall AnalyticsRegisterExitMsg(int kind) override
    {
        return Take("AnalyticsRegisterExitMsg", std::to_string(kind));
    }
    HostCall AntiAddictionKitMsg(int kind) override { return Take("AntiAddictionKitMsg", std::to_string(kind)); }

private:
    // The check comes before the push, so a refused request leaves no trace in the log.
    HostCall TakeIf(bool isMissing, const std::string& call)
    {
        if (isMissing)
            return HostCall::MethodMissing;
        calls.push_back(call);
        return HostCall::Sent;
    }
    // Empty arguments add no trailing space: an empty order logs just "PlayAliPayMeg", while
    // "order 1" logs "PlayAliPayMeg order 1".
    HostCall Take(const std::string& method, const std::string& arguments = "")
    {
        return TakeIf(missing.count(method) > 0, arguments.empty() ? method : method + " " + arguments);
    }
    // Writes the answer only when the request was taken. If the method is missing, the caller's
    // variable keeps its old value, so the returned HostCall has to be looked at as well.
    HostCall Ready(const std::string& method, int* answer)
    {
        const HostCall call = Take(method);
        if (call == HostCall::Sent)
            *answer = ready;
        return call;
    }
};

#pragma once

#include <string>
#include <vector>

#include "platform/HostBridge.h"

// A host that writes down what it was asked and never answers by itself: the
// tests answer through HostCallbacks. Each method can be missing.
class FakeHostBridge : public HostBridge
{
public:
    bool loginMissing = false;
    bool videoMissing = false;
    bool analyticsMissing = false;
    std::vector<std::string> calls;   // only the requests that reached the host

    HostCall ChannelLoginGameMsg(const std::string& userId, int kind) override
    {
        return Take(loginMissing, "ChannelLoginGameMsg " + userId + " " + std::to_string(kind));
    }
    HostCall PlayZephVideoMsg() override { return Take(videoMissing, "PlayZephVideoMsg"); }
    HostCall CommentGoodGameMsg() override { return Take(false, "CommentGoodGameMsg"); }
    HostCall sendFirebaseCustomEventMsg(const std::string& name) override
    {
        return Take(analyticsMissing, "sendFirebaseCustomEventMsg " + name);
    }

private:
    HostCall Take(bool missing, const std::string& call)
    {
        if (missing)
            return HostCall::MethodMissing;
        calls.push_back(call);
        return HostCall::Sent;
    }
};

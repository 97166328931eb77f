#pragma once

#include <string>

// What a request to the host came to.
enum class HostCall
{
    Sent,            // the host took the request; any answer comes through HostCallbacks
    MethodMissing,   // the host has no such method: nothing was sent
};

// The host activity as the game reaches it: one entry point per static method
// of the host, named after it. A host that lacks a method answers
// MethodMissing, which is also what every entry does unless a host overrides it.
// Called on the main thread only.
class HostBridge
{
public:
    virtual ~HostBridge();

    // Login with (user id, kind): kind 1 without a saved id ("Null"), 2 with it.
    // The host answers GetLoginChannelId, maybe GetLoginChannelString and SaveUseIdString.
    virtual HostCall ChannelLoginGameMsg(const std::string& userId, int kind);
    // A rewarded video; the host answers SucceedAdsVideoAwardJava or FailAdsVideoAwardJava.
    virtual HostCall PlayZephVideoMsg();
    // Opens the game's page in the store; no answer.
    virtual HostCall CommentGoodGameMsg();
    // An analytics custom event with that name; no answer.
    virtual HostCall sendFirebaseCustomEventMsg(const std::string& name);
    virtual HostCall StarAndroidGameMsg();

protected:
    HostBridge() = default;
};

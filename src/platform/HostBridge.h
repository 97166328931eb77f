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
// Called on the main thread only, through the functions of BridgeCalls.h.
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

    // Methods of the host that no screen reaches; none is answered.
    virtual HostCall isAdmobVideoMeg();
    virtual HostCall PlayAdmobVideoMeg();
    // *ready: 1 when a video of that network can play.
    virtual HostCall ReadyAdmobVideo(int* ready);
    virtual HostCall PlayVungleMeg();
    virtual HostCall sendViewInMarketMsg();
    // Payments with the order text; the host may answer productPurchased or productFailHandler.
    virtual HostCall PlayAliPayMeg(const std::string& order);
    virtual HostCall PlayWeixinPayMeg(const std::string& order);
    virtual HostCall PlayWeixinSendXmlMeg(const std::string& order);
    virtual HostCall PlayChannelPayMeg(const std::string& order);
    virtual HostCall FirebasePlaySendMeg(const std::string& event);
    virtual HostCall IsZephVideoReadyMeg(int* ready);
    virtual HostCall PlayZephInsertMsg();
    virtual HostCall AnalyticsLevelMsg(const std::string& level, int state);
    virtual HostCall AnalyticsRegisterExitMsg(int kind);
    virtual HostCall AntiAddictionKitMsg(int kind);

protected:
    HostBridge() = default;
};

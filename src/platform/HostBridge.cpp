/*
 * Supplies the defaults behind the host interface: each entry ignores its arguments and returns
 * MethodMissing, so a host subclass overrides just the methods it has. The functions of
 * BridgeCalls.cpp can then tell a missing method from a sent one by the result alone, without
 * asking beforehand. A new entry needs the same default, because a default of Sent would make
 * hosts without the method look as if they had taken the request.
 */
#include "platform/HostBridge.h"

// A host overrides what it has; everything else is missing, as on a phone
// whose host class lacks the method.

HostBridge::~HostBridge() = default;

HostCall HostBridge::ChannelLoginGameMsg(const std::string& /*userId*/, int /*kind*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayZephVideoMsg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::CommentGoodGameMsg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::sendFirebaseCustomEventMsg(const std::string& /*name*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::StarAndroidGameMsg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::isAdmobVideoMeg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayAdmobVideoMeg()
{
    return HostCall::MethodMissing;
}

// The int stays as the caller set it. AskReady starts it at 0 and tests the result too, so a
// missing method reads as not ready.
HostCall HostBridge::ReadyAdmobVideo(int* /*ready*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayVungleMeg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::sendViewInMarketMsg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayAliPayMeg(const std::string& /*order*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayWeixinPayMeg(const std::string& /*order*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayWeixinSendXmlMeg(const std::string& /*order*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayChannelPayMeg(const std::string& /*order*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::FirebasePlaySendMeg(const std::string& /*event*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::IsZephVideoReadyMeg(int* /*ready*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::PlayZephInsertMsg()
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::AnalyticsLevelMsg(const std::string& /*level*/, int /*state*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::AnalyticsRegisterExitMsg(int /*kind*/)
{
    return HostCall::MethodMissing;
}

HostCall HostBridge::AntiAddictionKitMsg(int /*kind*/)
{
    return HostCall::MethodMissing;
}

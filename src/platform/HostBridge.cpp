#include "platform/HostBridge.h"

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

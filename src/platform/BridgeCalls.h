#pragma once

#include <string>

#include "platform/HostBridge.h"

// The bridge's outgoing calls, one per host method, reached only from the
// facade (AdAndAnalysis) and the analytics hook. Each asks the facade's host;
// without a host, or from a host that lacks the method, nothing is sent and
// nothing is reported: the game goes on as if the call was never answered.

HostCall ChannelLoginGameC(const std::string& userId, int kind);
HostCall PlayZephVideoC();
HostCall CommentGoodGameC();

// No screen reaches these.
HostCall StarAndroidGameInC();
HostCall sendFirebaseCustomInC(const std::string& text);
// True whatever the host says, or whether it has the method.
bool isAdmobVideoReady();
HostCall playAdmobVideo();
// True only when the host has the method and answers 1.
bool isAndroidVungleReady();
HostCall playAndroidVungle();
HostCall viewAppInMarketInC();
HostCall PlayAliPayInC(const std::string& order);
HostCall PlayWeixinPayInC(const std::string& order);
HostCall PlayWeixinSendXmlC(const std::string& order);
HostCall PlayChannelPayC(const std::string& order);
HostCall FirebasePlaySend(const std::string& event);
// True only when the host has the method and answers 1.
bool IsZephVideoReadyC();
HostCall PlayZephInsertC();
HostCall AnalyticsLevelC(const std::string& level, int state);
HostCall AnalyticsRegisterExitC(int kind);
HostCall AntiAddictionKitC(int kind);

// Empty here: this platform has no store payment and no exit dialog of its own.
// The product id comes back unchanged; nothing is asked of the host.
std::string PlayGooglePayC(const std::string& productId);
void ChannelExitGameButtonC();
bool ChannelGetBoolExit();

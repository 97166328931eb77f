#pragma once

#include <memory>
#include <string>

class HostBridge;

// Kind of rewarded video.
enum ADSVIDEO_TYPE_ENUM
{
    kAdsVideoGameOver = 0,   // the result screen's double money
    kAdsVideoWatchTv = 1,    // the home map's video gift
};

// Kind of login request.
enum Java_Type_Enum
{
    kLoginFirst = 1,    // no saved user id: sent with "Null"
    kLoginWithId = 2,   // with the saved user id
};

// The one way the screens ask the host for something, and the way the host's
// answers (through HostCallbacks) reach the live screens (through the pointers
// of ScreenHooks.h). Main thread only.
class AdAndAnalysis
{
public:
    static constexpr int kVideoCoolDown = 10;   // seconds after the last video ended
    static constexpr float kVideoRewardDelay = 0.2f;
    static constexpr float kLoginHintDelay = 1.0f;
    static constexpr const char* kVideoWaitKey = "Game_Time_Video_Wait_Time";
    static constexpr const char* kLoginInfoKey = "String_Login_Info";
    static constexpr const char* kUserIdKey = "String_Use_Id";

    // The host to talk to (null: every method counts as missing). Also routes
    // the game's analytics events to it and forgets any video in flight.
    static void SetHost(std::unique_ptr<HostBridge> host);
    static HostBridge* Host();

    static void PlayAdsVideo(int kind);
    static void SucceedAdsVideoAward();
    static void FailAdsVideoAward(int reason);
    // True between a video request the host took and its first answer.
    static bool IsVideoPending();

    static void ChanneLoginGame(int kind, const std::string& userId);
    static void ChanneLoginReturn(int result);
    static void ChanneLoginReturnString(const std::string& text);
    static void SaveReturnUseIdString(const std::string& userId);

    static void buyItemFailHandler();
    static void productPurchasedHandler() {}
    static void viewCurAppInStore();
    static void playInterstitialAds() {}
    static void StarAndroidGame();
    static void sendFirebaseCustomInC(const std::string& name);
};

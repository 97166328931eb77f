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
    // the game's analytics events to it and forgets any video in flight, the
    // product list and the ignored version read so far.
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

    // --- what no screen of this game calls yet ---

    // The product list: id -> price text, as the store reported them.
    static constexpr int kProductQueryInterval = 60;   // seconds between product queries
    static void addOneProductItem2Map(const std::string& key, const std::string& price);
    static void addOneProductItem2MapAndroid(const std::string& key, const std::string& price);
    // The price text of a product, "" when the store has not reported it.
    static std::string GetProductPrice(const std::string& key);
    static void updateGetProductTime();
    static void initProductDataIfNeeded();
    static void initProductsData();
    static void restoreBoughtItems() {}
    // The place of a product in PRODUCT_ITEM_NAMES, kStoreProductCount when absent.
    static int getProductType(const std::string& productId);

    // Purchases: asks nothing of the host on this platform (the pay function is empty).
    static void buyItem(const std::string& productId);
    // A bought product grants the first diamond pack, through the status bar
    // while the home map lives, else straight into the store.
    static void buyItemSuccessHandler(const std::string& productId);
    static void ChanneItemSuccessHandler(int kind);

    // Rating and the other platforms' leftovers.
    static constexpr const char* kRatedKey = "Game_Good";
    static void showRateDialog() {}
    static void playIosAdmob() {}
    static void playInterstitialAds() {}
    static int showIosComments() { return 0; }
    static int getCurVersion() { return 0; }
    static void rateOKBtnHdlr();
    static void rateCancelBtnHdlr();
    static void viewAppInStore(const std::string& name);
    static void StarAndroidGame();
    // Pauses or resumes the music, only while music is on.
    static void PauseResumeGameBGM(bool pause);
    static void hideAdmobBanner();
    static void hideAdmobBannerWithOffset();

    // Counters and settings.
    static constexpr const char* kVideosTodayKey = "Ads_Video_Day_Play_Num";
    static constexpr const char* kAdClicksDayKey = "Ads_Insert_Day_Num";
    static constexpr const char* kAdClickTimeKey = "Time_Value_Play_Insert";
    static constexpr const char* kIgnoreVersionKey = "IgnoreVersion";
    static constexpr const char* kHeronInterKey = "Heron_Inter_Set_Show_Ad";
    static constexpr const char* kHeronVideoCdKey = "Heron_Level_Video_Cd_Time_Ad";
    static constexpr int kNotificationDelay = 30 * 24 * 3600;
    static void VideoPlayNumStting();
    static void AddAdmobClickNum();
    static void saveIgoreVersion(const std::string& version);
    // Read from the store once per run, then the same text every time.
    static std::string getIgoreVersion();
    static int getNotificationDelaySec() { return kNotificationDelay; }
    static void SetHeronInterShowAd(bool show);
    // Only 1 to 1000 seconds are kept; anything else leaves the stored value.
    static void SetHeronLevelVideoCdTime(int seconds);
};

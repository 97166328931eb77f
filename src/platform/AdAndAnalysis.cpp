/*
 * Connects the game with its host platform: requests go out through the bridge calls, and the
 * host's answers come back through handlers that change counters, stored settings or the screen on
 * show. A video runs from PlayAdsVideo, which checks the cool-down and marks the request as
 * pending, to a success or failure answer, which must take that mark before it does anything else.
 * Host, mark, prices and cached version share one state object, which SetHost resets. Screens are
 * reached through global pointers that are tested before use, as a screen may have left by the
 * time an answer arrives.
 */
#include "platform/AdAndAnalysis.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "app/GameApplication.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "level/LevelMath.h"
#include "platform/BridgeCalls.h"
#include "platform/HostBridge.h"
#include "platform/ScreenHooks.h"
#include "platform/StoreProducts.h"

namespace {

struct Bridge
{
    std::unique_ptr<HostBridge> host;
    // One reward per video: a host that reports the same video twice, or an
    // answer nobody asked for, pays nothing more.
    bool videoPending = false;
    std::map<std::string, std::string> products;   // product id -> price text
    int productQueryTime = 0;                      // 0: never asked this run
    std::optional<std::string> ignoredVersion;     // read once per run
};

Bridge& State()
{
    // Built on the first call, so it does not depend on the order in which the program's global
    // objects are set up.
    static Bridge bridge;
    return bridge;
}

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Later, on the running scene: the step dies with the scene if it goes first.
void RunOnScene(float delay, std::function<void()> step)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // With no scene to carry the action the step is dropped, not kept for a later scene.
    if (!scene) {
        engine::Log("no running scene for a host answer");
        return;
    }
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::CallFunc::create(std::move(step))));
}

void GiveVideoReward()
{
    // The kind comes from the slot PlayAdsVideo fills. If the matching screen is no longer there,
    // the reward is not given.
    switch (GameComData[kComVideoKind]) {
    case kAdsVideoGameOver:
        if (GAME_SCENE_OVER_THIS)
            GAME_SCENE_OVER_THIS->PlayVideoEnd();
        break;
    case kAdsVideoWatchTv:
        if (GAME_HOME_STATUS_THIS && GAME_HOME_SCENE_THIS)
            if (WatchTvHook* tv = GAME_HOME_SCENE_THIS->GetWatchTvLayer())
                tv->GetWatchTvAward();
        break;
    default:
        break;
    }
}

// Takes the video in flight, if any: each video is answered once.
bool TakePendingVideo()
{
    if (!State().videoPending) {
        engine::Log("video answer without a request in flight: ignored");
        return false;
    }
    // Cleared before the caller acts on the answer, so a second report of the same video stops at
    // the test above.
    State().videoPending = false;
    return true;
}

} // namespace

void AdAndAnalysis::SetHost(std::unique_ptr<HostBridge> host)
{
    Bridge& state = State();
    // The previous host is destroyed here. What belongs to it is cleared below, so an answer to a
    // video requested from it finds no mark and a new price query is due.
    state.host = std::move(host);
    state.videoPending = false;
    state.products.clear();
    state.productQueryTime = 0;
    state.ignoredVersion.reset();
    GameControl::SetAnalyticsHook([](const std::string& name) { sendFirebaseCustomInC(name); });
}

HostBridge* AdAndAnalysis::Host()
{
    // Ownership stays with the shared state: the pointer is null before a host is set and must not
    // be kept across the next SetHost.
    return State().host.get();
}

void AdAndAnalysis::PlayAdsVideo(int kind)
{
    engine::Log("----------- PlayAdsVideo xxxxxx");
    GameComData[kComVideoKind] = kind;
    // No stamp yet means no video yet: nothing to wait for.
    const bool stamped = engine::SettingsStore::getInstance()->hasKey(kVideoWaitKey);
    // Without a stamp the elapsed time is set to the full cool-down, so the test below lets the
    // first video through.
    const int elapsed = stamped ? GameControl::GetSaveNameTimeDiffTime(kVideoWaitKey) : kVideoCoolDown;
    // With a cool-down of 30, for example, 10 elapsed gives a wait of 20, and a clock set back by
    // 5 gives 35. The difference is taken as long long and capped at INT_MAX, so the cast to int
    // below holds. This path returns before the shield goes up or the request is marked.
    if (elapsed < kVideoCoolDown) {
        // A clock set back makes elapsed negative: the wait grows, without overflow.
        const long long left = std::min<long long>(INT_MAX, (long long)kVideoCoolDown - elapsed);
        GameControl::AdsVedioWaitTextNode(int(left));
        return;
    }
    // Put up before asking: without an answer it still goes after its own delay.
    GameControl::AdsVedioCreateShieldLayer();
    // The mark is set only for a request that was really sent. If the call did not go out, a later
    // answer is ignored by TakePendingVideo.
    if (PlayZephVideoC() == HostCall::Sent)
        State().videoPending = true;
}

void AdAndAnalysis::SucceedAdsVideoAward()
{
    if (!TakePendingVideo())
        return;
    GameControl::TimeGetNowTimeDiffTimeSec(kVideoWaitKey);
    GameControl::PayRemoveChildLayerIng(0.65f);
    // The receiver is looked up when the delay ends: it may have left meanwhile.
    RunOnScene(kVideoRewardDelay, GiveVideoReward);
}

void AdAndAnalysis::FailAdsVideoAward(int /*reason*/)
{
    // A failure uses up the pending mark like a success, so a success reported afterwards for the
    // same video pays nothing.
    if (!TakePendingVideo())
        return;
    GameControl::TimeGetNowTimeDiffTimeSec(kVideoWaitKey);
    engine::Log("----------- FailAdsVideoAward");
    GameControl::PayRemoveChildLayerIng(0.2f);
}

bool AdAndAnalysis::IsVideoPending()
{
    return State().videoPending;
}

void AdAndAnalysis::ChanneLoginGame(int kind, const std::string& userId)
{
    ChannelLoginGameC(userId, kind);
}

void AdAndAnalysis::ChanneLoginReturn(int result)
{
    // 1 starts the game if the loading screen is still there, 0 shows a hint after a delay, and
    // any other result does nothing.
    if (result == 1) {
        GameComData[kComStartArmed] = 0;
        if (GAME_SCENE_LOADING_THIS)
            GAME_SCENE_LOADING_THIS->GoBeginGameScene();
    } else if (result == 0) {
        RunOnScene(kLoginHintDelay, [] { GameControl::NeedMoreMoneyHintText(); });
    }
}

void AdAndAnalysis::ChanneLoginReturnString(const std::string& text)
{
    // Stored before the hint is scheduled, so the text is already in place when the hint runs.
    Store().setString(kLoginInfoKey, text);
    RunOnScene(kLoginHintDelay, [] { GameControl::NeedMoreHintString(); });
}

void AdAndAnalysis::SaveReturnUseIdString(const std::string& userId)
{
    Store().setString(kUserIdKey, userId);
}

void AdAndAnalysis::buyItemFailHandler()
{
    engine::Log("----------- buyItemFailHandler xxxxxx");
    if (GAME_HOME_SCENE_THIS)
        GAME_HOME_SCENE_THIS->ShowBuyLayer(false);
}

void AdAndAnalysis::viewCurAppInStore()
{
    engine::Log("AdAndAnalysis::viewCurAppInStore  ");
    CommentGoodGameC();
}

void AdAndAnalysis::addOneProductItem2Map(const std::string& key, const std::string& price)
{
    // A product reported again replaces its earlier price.
    State().products[key] = price;
}

void AdAndAnalysis::addOneProductItem2MapAndroid(const std::string& key, const std::string& price)
{
    // Store texts go in as values, never as the format.
    engine::Log("------ addOneProductItem2MapAndroid key: %s  price: %s", key.c_str(), price.c_str());
    addOneProductItem2Map(key, price);
}

std::string AdAndAnalysis::GetProductPrice(const std::string& key)
{
    // Uses find because operator[] would insert an empty price for an unknown id, and
    // initProductDataIfNeeded would then take the map as filled and stop asking.
    const auto found = State().products.find(key);
    return found == State().products.end() ? std::string() : found->second;
}

void AdAndAnalysis::updateGetProductTime()
{
    // Ends the "never asked" state: from here an empty price map leads to a new query only after
    // the interval has passed.
    State().productQueryTime = GameControl::GetNowTimeStamp();
}

void AdAndAnalysis::initProductDataIfNeeded()
{
    const Bridge& state = State();
    // Unsigned difference: a stamp from a clock set back wraps instead of overflowing.
    const unsigned age = unsigned(GameControl::GetNowTimeStamp()) - unsigned(state.productQueryTime);
    // With a stamp of 1000 and a clock set back to 900, the unsigned age wraps and reads as -100
    // once cast to int, which is not above a positive interval, so no query starts. Once prices
    // are in, none starts at any age.
    if (state.products.empty() && (state.productQueryTime == 0 || int(age) > kProductQueryInterval))
        initProductsData();
}

void AdAndAnalysis::initProductsData()
{
    engine::Log("==== initProductsData ");
}

int AdAndAnalysis::getProductType(const std::string& productId)
{
    // The result is the position in PRODUCT_ITEM_NAMES. An unknown id gives kStoreProductCount,
    // one past the last position, so callers must test for it before using it as an index.
    for (int i = 0; i < kStoreProductCount; ++i)
        if (PRODUCT_ITEM_NAMES[size_t(i)] == productId)
            return i;
    return kStoreProductCount;
}

void AdAndAnalysis::buyItem(const std::string& productId)
{
    engine::Log("============   buyItem: %s", productId.c_str());
    // Only sends the request; diamonds are added when the host reports the purchase to a success
    // handler.
    PlayGooglePayC(productId);
}

namespace {

// The status bar's key: without a home map the diamonds go straight into the store.
constexpr const char* kDiamondKey = "Game_Gem_Save_Num";

void GrantBoughtDiamonds()
{
    const int diamonds = kDiamondPackAmounts[0];
    // The status bar route needs both the home scene and its status object. The return keeps a
    // purchase to one route, so the same diamonds are not added to the store a second time here.
    if (GAME_HOME_SCENE_THIS && GAME_HOME_STATUS_THIS) {
        GAME_HOME_STATUS_THIS->UpdataGameDiamond(diamonds);
        return;
    }
    Store().setInt(kDiamondKey, LevelMath::Add(Store().getInt(kDiamondKey, 0), diamonds));
}

} // namespace

void AdAndAnalysis::buyItemSuccessHandler(const std::string& /*productId*/)
{
    GrantBoughtDiamonds();
    // Also takes down the payment layer, which the channel's success handler below does not do.
    GameControl::PayRemoveChildLayerIng(0.5f);
}

void AdAndAnalysis::ChanneItemSuccessHandler(int /*kind*/)
{
    GrantBoughtDiamonds();
}

void AdAndAnalysis::rateOKBtnHdlr()
{
    engine::Log("RATE OK");
    // Written only on OK; a cancel leaves the stored value as it was.
    Store().setBool(kRatedKey, true);
}

void AdAndAnalysis::rateCancelBtnHdlr()
{
    engine::Log("RATE CANCEL");
}

void AdAndAnalysis::viewAppInStore(const std::string& name)
{
    engine::Log("AdAndAnalysis::viewAppInStore %s", name.c_str());
}

void AdAndAnalysis::StarAndroidGame()
{
    StarAndroidGameInC();
}

void AdAndAnalysis::PauseResumeGameBGM(bool pause)
{
    // With music switched off, neither call goes through, so a resume cannot start music that was
    // turned off.
    if (!GameApplication::enableBGM)
        return;
    if (pause)
        McAudio::pauseBGM();
    else
        McAudio::resumeBGM();
}

void AdAndAnalysis::hideAdmobBanner()
{
    engine::Log("AdAndAnalysis::hideAdmobBanner");
}

void AdAndAnalysis::hideAdmobBannerWithOffset()
{
    engine::Log("AdAndAnalysis::hideAdmobBannerWithOffset");
}

void AdAndAnalysis::VideoPlayNumStting()
{
    GameComData[kComVideosToday] = LevelMath::Add(GameComData[kComVideosToday], 1);
    // Writes the count just raised in memory, so the stored number and the running one stay equal.
    Store().setInt(kVideosTodayKey, GameComData[kComVideosToday]);
}

void AdAndAnalysis::AddAdmobClickNum()
{
    // Raises the run and the day count together. Only the day count is stored below, along with
    // the time of the click, so the run count lives in memory alone.
    for (int index : {int(kComAdClicksRun), int(kComAdClicksDay)})
        GameComData[size_t(index)] = LevelMath::Add(GameComData[size_t(index)], 1);
    // Lives until the end of the method, so it spans both writes.
    engine::SettingsStore::Batch batch(Store());
    Store().setInt(kAdClicksDayKey, GameComData[kComAdClicksDay]);
    Store().setInt(kAdClickTimeKey, GameControl::GetNowTimeStamp());
}

void AdAndAnalysis::saveIgoreVersion(const std::string& version)
{
    Store().setString(kIgnoreVersionKey, version);
}

std::string AdAndAnalysis::getIgoreVersion()
{
    Bridge& state = State();
    // The optional tells "not read yet" from "read, but nothing stored", which is kept as an empty
    // string. Once filled it answers without the store until SetHost clears it, so a version saved
    // after the first read shows up only then or in the next run.
    if (!state.ignoredVersion)
        state.ignoredVersion = Store().getString(kIgnoreVersionKey, "");
    return *state.ignoredVersion;
}

void AdAndAnalysis::SetHeronInterShowAd(bool show)
{
    Store().setBool(kHeronInterKey, show);
}

void AdAndAnalysis::SetHeronLevelVideoCdTime(int seconds)
{
    // Both ends count: 1 and 1000 are stored, while 0 or 1001 is ignored and the earlier value
    // stays.
    if (seconds >= 1 && seconds <= 1000)
        Store().setInt(kHeronVideoCdKey, seconds);
}

#include "platform/AdAndAnalysis.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "common/GameComData.h"
#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "platform/HostBridge.h"
#include "platform/ScreenHooks.h"

namespace {

struct Bridge
{
    std::unique_ptr<HostBridge> host;
    // One reward per video: a host that reports the same video twice, or an
    // answer nobody asked for, pays nothing more.
    bool videoPending = false;
};

Bridge& State()
{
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
    if (!scene) {
        engine::Log("no running scene for a host answer");
        return;
    }
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::CallFunc::create(std::move(step))));
}

void GiveVideoReward()
{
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
    State().videoPending = false;
    return true;
}

} // namespace

void AdAndAnalysis::SetHost(std::unique_ptr<HostBridge> host)
{
    State().host = std::move(host);
    State().videoPending = false;
    GameControl::SetAnalyticsHook([](const std::string& name) { sendFirebaseCustomInC(name); });
}

HostBridge* AdAndAnalysis::Host()
{
    return State().host.get();
}

void AdAndAnalysis::PlayAdsVideo(int kind)
{
    engine::Log("----------- PlayAdsVideo xxxxxx");
    GameComData[kComVideoKind] = kind;
    // No stamp yet means no video yet: nothing to wait for.
    const bool stamped = engine::SettingsStore::getInstance()->hasKey(kVideoWaitKey);
    const int elapsed = stamped ? GameControl::GetSaveNameTimeDiffTime(kVideoWaitKey) : kVideoCoolDown;
    if (elapsed < kVideoCoolDown) {
        // A clock set back makes elapsed negative: the wait grows, without overflow.
        const long long left = std::min<long long>(INT_MAX, (long long)kVideoCoolDown - elapsed);
        GameControl::AdsVedioWaitTextNode(int(left));
        return;
    }
    // Put up before asking: without an answer it still goes after its own delay.
    GameControl::AdsVedioCreateShieldLayer();
    if (Host() && Host()->PlayZephVideoMsg() == HostCall::Sent)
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
    if (Host())
        Host()->ChannelLoginGameMsg(userId, kind);
}

void AdAndAnalysis::ChanneLoginReturn(int result)
{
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
    if (Host())
        Host()->CommentGoodGameMsg();
}

void AdAndAnalysis::StarAndroidGame()
{
    if (Host())
        Host()->StarAndroidGameMsg();
}

void AdAndAnalysis::sendFirebaseCustomInC(const std::string& name)
{
    if (Host())
        Host()->sendFirebaseCustomEventMsg(name);
}

#include "host/DesktopHostBridge.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameComData.h"
#include "common/GameControl.h"
#include "engine/SettingsStore.h"
#include "platform/AdAndAnalysis.h"
#include "platform/BridgeCalls.h"
#include "platform/HostCallbacks.h"
#include "platform/ScreenHooks.h"

using Answer = DesktopHostBridge::Answer;

namespace {

// Takes the place of the loading scene; a successful login shows up as one more call to
// GoBeginGameScene.
struct CountingLoading : LoadingSceneHook
{
    int begun = 0;
    void GoBeginGameScene() override { ++begun; }
};

// The desktop host plugged into the facade, its answers delivered by hand.
class DesktopHostBridgeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // Answers left over from an earlier test would otherwise be delivered into this one.
        HostCallbacks::DropPending();
        auto host = std::make_unique<DesktopHostBridge>();
        // Kept before the move, because the facade owns the host from then on. The pointer is good
        // only until TearDown sets the host to null.
        m_host = host.get();
        AdAndAnalysis::SetHost(std::move(host));
        GAME_SCENE_LOADING_THIS = &m_loading;
        // Login starts from an armed button; a success sets this to 0 and a failure leaves it at
        // 1.
        GameComData[kComStartArmed] = 1;
    }
    void TearDown() override
    {
        // The hook points at a member of this fixture, which is destroyed soon after, so it must
        // not stay set.
        GAME_SCENE_LOADING_THIS = nullptr;
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
        GameComData = {0, 0, 0, 3, 0, 0, 0};
    }
    // One login request and whatever it answered.
    void Login()
    {
        // Request and delivery go together here; a test that looks at the time between them calls
        // the facade itself.
        AdAndAnalysis::ChanneLoginGame(kLoginFirst, "Null");
        HostCallbacks::DeliverPending();
    }

    DesktopHostBridge* m_host = nullptr;
    CountingLoading m_loading;
};

} // namespace

TEST_F(DesktopHostBridgeTest, QueuedLoginAnswersComeFirstThenTheDefault)
{
    // Answers are used first in, first out, and the default applies only once the queue is empty.
    m_host->QueueLoginAnswer(Answer::Failure);
    m_host->QueueLoginAnswer(Answer::None);
    m_host->QueueLoginAnswer(Answer::Missing);
    m_host->SetDefaultLoginAnswer(Answer::Success);

    Login();   // failure: the network hint, the button stays armed
    EXPECT_EQ(m_loading.begun, 0);
    EXPECT_EQ(GameComData[kComStartArmed], 1);
    Login();   // no answer
    EXPECT_EQ(HostCallbacks::PendingCount(), 0u);
    Login();   // missing: not even asked
    // Missing uses up its place in the queue but leaves no log entry: three logins so far, two
    // requests. The fourth makes it three.
    EXPECT_EQ(m_host->Requests().size(), 2u);
    Login();   // the default
    EXPECT_EQ(m_loading.begun, 1);
    EXPECT_EQ(GameComData[kComStartArmed], 0);
    EXPECT_EQ(m_host->Requests(), (std::vector<std::string>{"ChannelLoginGameMsg Null 1", "ChannelLoginGameMsg Null 1",
                                                            "ChannelLoginGameMsg Null 1"}));
}

TEST_F(DesktopHostBridgeTest, AnswersArriveThroughTheQueueNotDuringTheRequest)
{
    AdAndAnalysis::ChanneLoginGame(kLoginWithId, "player-7");
    EXPECT_EQ(m_loading.begun, 0);
    EXPECT_EQ(HostCallbacks::PendingCount(), 1u);
    // Reported after the request but before delivery: player-7 went out with the login, yet
    // player-8 is the id that ends up saved.
    m_host->ReportUserId("player-8");
    HostCallbacks::DeliverPending();
    EXPECT_EQ(m_loading.begun, 1);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getString(AdAndAnalysis::kUserIdKey), "player-8");
}

TEST_F(DesktopHostBridgeTest, VideoAnswersFollowTheirOwnQueue)
{
    m_host->QueueVideoAnswer(Answer::Missing);
    m_host->QueueVideoAnswer(Answer::Failure);
    m_host->SetDefaultVideoAnswer(Answer::None);
    // A missing method is told to the caller at once through the return value; nothing is logged
    // and no answer is queued.
    EXPECT_EQ(m_host->PlayZephVideoMsg(), HostCall::MethodMissing);
    EXPECT_EQ(m_host->PlayZephVideoMsg(), HostCall::Sent);
    EXPECT_EQ(HostCallbacks::PendingCount(), 1u);   // the failure
    // Sent says only that the request went out, not that an answer will come: here the default is
    // None and the pending count stays at 1.
    EXPECT_EQ(m_host->PlayZephVideoMsg(), HostCall::Sent);
    EXPECT_EQ(HostCallbacks::PendingCount(), 1u);   // and then silence
    EXPECT_EQ(m_host->Requests(), (std::vector<std::string>{"PlayZephVideoMsg", "PlayZephVideoMsg"}));
}

TEST_F(DesktopHostBridgeTest, PaymentsAreAnsweredAsSetAndAFailureHidesThePurchaseOverlay)
{
    struct CountingHome : HomeSceneHook
    {
        std::vector<bool> shown;
        // Keeps every argument in order, so the test sees both how often the overlay was switched
        // and which way.
        void ShowBuyLayer(bool show) override { shown.push_back(show); }
        WatchTvHook* GetWatchTvLayer() override { return nullptr; }
    } home;
    GAME_HOME_SCENE_THIS = &home;
    // All three payment calls draw on this one queue: order 1 succeeds, order 2 finds no method,
    // order 3 gets no answer, and order 4 falls to the default.
    m_host->QueuePayAnswer(Answer::Success);
    m_host->QueuePayAnswer(Answer::Missing);
    m_host->QueuePayAnswer(Answer::None);
    EXPECT_EQ(PlayChannelPayC("order 1"), HostCall::Sent);    // bought: nothing to hide
    EXPECT_EQ(PlayAliPayInC("order 2"), HostCall::MethodMissing);
    EXPECT_EQ(PlayWeixinPayInC("order 3"), HostCall::Sent);   // never answered
    HostCallbacks::DeliverPending();
    EXPECT_TRUE(home.shown.empty());
    EXPECT_EQ(PlayAliPayInC("order 4"), HostCall::Sent);      // the default: a desktop sells nothing
    HostCallbacks::DeliverPending();
    // Exactly one call, with false: only the failed order 4 hides the overlay.
    EXPECT_EQ(home.shown, std::vector<bool>{false});
    EXPECT_EQ(m_host->Requests(), (std::vector<std::string>{"PlayChannelPayMeg order 1", "PlayWeixinPayMeg order 3",
                                                            "PlayAliPayMeg order 4"}));
    // home is a local of this test, so the global must let go of it before it goes out of scope.
    GAME_HOME_SCENE_THIS = nullptr;
}

TEST_F(DesktopHostBridgeTest, AnyMethodCanBeTakenAwayAndReadinessAnswersTheNumberSet)
{
    EXPECT_TRUE(IsZephVideoReadyC()) << "ready by default";
    EXPECT_TRUE(m_host->SetReadyAnswer("IsZephVideoReadyMeg", 0));
    EXPECT_TRUE(m_host->SetReadyAnswer("ReadyAdmobVideo", 1));
    // Only readiness methods take a number; any other name is refused with false.
    EXPECT_FALSE(m_host->SetReadyAnswer("PlayVungleMeg", 1)) << "not a readiness method";
    EXPECT_FALSE(IsZephVideoReadyC());
    EXPECT_TRUE(isAndroidVungleReady());

    for (const std::string& method : DesktopHostBridge::MethodNames())
        EXPECT_TRUE(m_host->SetMethodMissing(method, true)) << method;
    // A name the host does not know is refused too, so a misspelt method cannot pass unnoticed.
    EXPECT_FALSE(m_host->SetMethodMissing("PlayGooglePayMsg", true));
    // Counted after the readiness calls above, so the later comparison covers only the calls made
    // while the methods are missing.
    const size_t asked = m_host->Requests().size();
    // Unlike a queued Missing, a method taken away does not use up an answer, so this one is still
    // waiting when the method returns.
    m_host->QueueLoginAnswer(Answer::Success);
    Login();
    EXPECT_EQ(m_loading.begun, 0);
    AdAndAnalysis::viewCurAppInStore();
    AdAndAnalysis::StarAndroidGame();
    GameControl::SendFirebaseGameNode("Novice_1");
    EXPECT_FALSE(isAndroidVungleReady());
    // A missing method does not read the same everywhere: this check answers true while
    // isAndroidVungleReady answers false.
    EXPECT_TRUE(isAdmobVideoReady());
    EXPECT_EQ(PlayZephInsertC(), HostCall::MethodMissing);
    EXPECT_EQ(m_host->Requests().size(), asked);

    m_host->SetMethodMissing("ChannelLoginGameMsg", false);
    Login();   // the answer queued while the method was away is still the next one
    EXPECT_EQ(m_loading.begun, 1);
}

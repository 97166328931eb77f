// The bridge's outgoing calls: each reaches the host method of its name with
// its arguments, and a host without the method (or no host) sends nothing and
// changes nothing.

#include "platform/BridgeCalls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"

namespace {

// A host class with none of the methods.
class BareHost : public HostBridge
{
};

// One row of the table that two tests walk. The method must be spelled as FakeHostBridge spells
// it, because a test puts it into the fake's set of missing methods; request is compared with the
// whole logged line, spaces and arguments included.
struct Outgoing
{
    const char* method;                  // the host method it must reach
    std::function<HostCall()> call;
    const char* request;                 // what the host is handed
};

// A call needs a row here to be checked both as sent and as missing. The login row has a percent
// sign in its argument, and the expected line keeps it as plain text.
const std::vector<Outgoing>& Calls()
{
    static const std::vector<Outgoing> calls = {
        {"ChannelLoginGameMsg", [] { return ChannelLoginGameC("%s id", 2); }, "ChannelLoginGameMsg %s id 2"},
        {"PlayZephVideoMsg", [] { return PlayZephVideoC(); }, "PlayZephVideoMsg"},
        {"CommentGoodGameMsg", [] { return CommentGoodGameC(); }, "CommentGoodGameMsg"},
        {"StarAndroidGameMsg", [] { return StarAndroidGameInC(); }, "StarAndroidGameMsg"},
        {"sendFirebaseCustomEventMsg", [] { return sendFirebaseCustomInC("Novice_1"); },
         "sendFirebaseCustomEventMsg Novice_1"},
        {"PlayAdmobVideoMeg", [] { return playAdmobVideo(); }, "PlayAdmobVideoMeg"},
        {"PlayVungleMeg", [] { return playAndroidVungle(); }, "PlayVungleMeg"},
        {"sendViewInMarketMsg", [] { return viewAppInMarketInC(); }, "sendViewInMarketMsg"},
        {"PlayAliPayMeg", [] { return PlayAliPayInC("order 1"); }, "PlayAliPayMeg order 1"},
        {"PlayWeixinPayMeg", [] { return PlayWeixinPayInC("order 2"); }, "PlayWeixinPayMeg order 2"},
        {"PlayWeixinSendXmlMeg", [] { return PlayWeixinSendXmlC("<xml/>"); }, "PlayWeixinSendXmlMeg <xml/>"},
        {"PlayChannelPayMeg", [] { return PlayChannelPayC("order 3"); }, "PlayChannelPayMeg order 3"},
        {"FirebasePlaySendMeg", [] { return FirebasePlaySend("level_up"); }, "FirebasePlaySendMeg level_up"},
        {"PlayZephInsertMsg", [] { return PlayZephInsertC(); }, "PlayZephInsertMsg"},
        {"AnalyticsLevelMsg", [] { return AnalyticsLevelC("1_4", 1); }, "AnalyticsLevelMsg 1_4 1"},
        {"AnalyticsRegisterExitMsg", [] { return AnalyticsRegisterExitC(3); }, "AnalyticsRegisterExitMsg 3"},
        {"AntiAddictionKitMsg", [] { return AntiAddictionKitC(0); }, "AntiAddictionKitMsg 0"},
    };
    return calls;
}

class BridgeCallsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // ExpectNothingChanged wants an empty store and no pending callbacks, so anything left by
        // an earlier test would make it fail.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        HostCallbacks::DropPending();
    }
    void TearDown() override
    {
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
    }
    // The host is moved into AdAndAnalysis and the returned pointer only borrows it, so it must
    // not be used after the next SetHost.
    FakeHostBridge* UseFake()
    {
        auto host = std::make_unique<FakeHostBridge>();
        FakeHostBridge* fake = host.get();
        AdAndAnalysis::SetHost(std::move(host));
        return fake;
    }
    // Nothing was kept and nothing waits to be answered.
    static void ExpectNothingChanged()
    {
        EXPECT_TRUE(engine::SettingsStore::getInstance()->dump().empty());
        EXPECT_EQ(HostCallbacks::PendingCount(), 0u);
    }
};

} // namespace

TEST_F(BridgeCallsTest, EachCallReachesItsHostMethodWithItsArguments)
{
    FakeHostBridge* host = UseFake();
    for (const Outgoing& c : Calls()) {
        SCOPED_TRACE(c.method);
        // The log is compared with a one-element list, which also catches a request sent twice, so
        // the previous row's line has to go first.
        host->calls.clear();
        EXPECT_EQ(c.call(), HostCall::Sent);
        EXPECT_EQ(host->calls, std::vector<std::string>{c.request});
    }
}

TEST_F(BridgeCallsTest, AHostWithoutTheMethodIsAskedNothingAndNothingHappens)
{
    // The same host class lacking one method at a time, then a host with none, then no host.
    FakeHostBridge* host = UseFake();
    for (const Outgoing& c : Calls()) {
        SCOPED_TRACE(c.method);
        host->calls.clear();
        // Assigning replaces the set, so the previous row's method is present again. Three methods
        // of the fake look at a flag of their own instead of this set: the "PlayZephVideoMsg" row
        // sets videoMissing and turns the other two flags off.
        host->missing = {c.method};
        host->loginMissing = std::string(c.method) == "ChannelLoginGameMsg";
        host->videoMissing = std::string(c.method) == "PlayZephVideoMsg";
        host->analyticsMissing = std::string(c.method) == "sendFirebaseCustomEventMsg";
        EXPECT_EQ(c.call(), HostCall::MethodMissing);
        EXPECT_TRUE(host->calls.empty());
    }
    for (bool bare : {true, false}) {
        SCOPED_TRACE(bare ? "a host with no method" : "no host");
        // The fake stops being the host here, so the checks below use return values and leave the
        // host pointer alone.
        AdAndAnalysis::SetHost(bare ? std::make_unique<BareHost>() : nullptr);
        for (const Outgoing& c : Calls()) {
            SCOPED_TRACE(c.method);
            EXPECT_EQ(c.call(), HostCall::MethodMissing);
        }
        EXPECT_FALSE(isAndroidVungleReady());
        EXPECT_FALSE(IsZephVideoReadyC());
        EXPECT_TRUE(isAdmobVideoReady()) << "ready whatever happens";
    }
    ExpectNothingChanged();
}

TEST_F(BridgeCallsTest, ReadinessIsTheHostsAnswerComparedWithOne)
{
    FakeHostBridge* host = UseFake();
    struct Case { int answer; bool ready; };
    // Only exactly 1 counts as ready: 2 and -1 would turn into true in a plain bool conversion,
    // yet both must give false.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.answer);
        host->ready = c.answer;
        host->calls.clear();
        EXPECT_EQ(isAndroidVungleReady(), c.ready);
        EXPECT_EQ(IsZephVideoReadyC(), c.ready);
        EXPECT_TRUE(isAdmobVideoReady());
        // The log follows the order of the three checks above: the Vungle one asks
        // ReadyAdmobVideo, the Zeph one IsZephVideoReadyMeg. The last one asks too, but stays true
        // even when ready is 0.
        EXPECT_EQ(host->calls, (std::vector<std::string>{"ReadyAdmobVideo", "IsZephVideoReadyMeg", "isAdmobVideoMeg"}));
    }
}

TEST_F(BridgeCallsTest, TheEmptyCallsAskTheHostNothing)
{
    FakeHostBridge* host = UseFake();
    // The installed host has all its methods, so an empty log at the end means that no request was
    // made, not that one was refused.
    EXPECT_EQ(PlayGooglePayC("com.hearthbrew.game.12gdiamond"), "com.hearthbrew.game.12gdiamond");
    ChannelExitGameButtonC();
    EXPECT_FALSE(ChannelGetBoolExit());
    EXPECT_TRUE(host->calls.empty());
    ExpectNothingChanged();
}

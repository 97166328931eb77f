/*
 * Exercises the bridge between the game and its host platform: videos, login, purchases,
 * analytics, music and the saved advert settings. Calls go out through AdAndAnalysis to a
 * FakeHostBridge that records them. Answers come in through HostCallbacks, are queued, and take
 * effect on a later frame, so a test has to step the game before it looks. Results show in shared
 * state: GameComData, the settings store, the log, and the GAME_..._THIS pointers through which a
 * living screen is reached. SetUp puts most of that state in a known condition and TearDown takes
 * the fakes out again.
 */
#include "platform/AdAndAnalysis.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ScratchDir.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "platform/ScreenHookFakes.h"
#include "platform/StoreProducts.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

namespace {

// The texts the tests expect as hints. The first is a format that takes the seconds left, so "Wait
// 9 s" proves that the file was read and the number filled in.
constexpr const char* kTexts =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\"><dict>\n"
    "<key>Ads_WaitFail_Info_Language_0</key><string>Wait %d s</string>\n"
    "<key>Pay_NetworkHint_Language</key><string>Network</string>\n"
    "</dict></plist>\n";

// A running scene, an empty store, a host that answers only when told, and
// no screens until a test plugs its fakes in.
class BridgeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The old root is saved before it is replaced, because TearDown has to give it back to the
        // tests that follow.
        m_oldRoot = engine::FileUtils::getInstance()->getResourceRoot();
        m_files.Write("GameFonts/PublicInfo.xml", kTexts);
        engine::FileUtils::getInstance()->setResourceRoot(m_files.Path());
        // An in-memory store starts empty, so a test can check the whole dump to prove that
        // nothing else was written.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        GameComData = {0, 0, 0, 3, 0, 0, 0};
        // Answers still queued from an earlier test would otherwise run on this test's first
        // frame.
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        auto host = std::make_unique<FakeHostBridge>();
        // The bridge takes ownership in the next line. m_host is a plain pointer for looking at
        // the recorded calls and is valid only until SetHost is called again.
        m_host = host.get();
        AdAndAnalysis::SetHost(std::move(host));
        m_game.RunScene(engine::Scene::create());
    }
    void TearDown() override
    {
        // These globals point at fakes that are members of this fixture. They are cleared here,
        // before the members are destroyed, so no later answer can reach a dead object.
        GAME_SCENE_LOADING_THIS = nullptr;
        GAME_SCENE_OVER_THIS = nullptr;
        GAME_HOME_SCENE_THIS = nullptr;
        GAME_HOME_STATUS_THIS = nullptr;
        AdAndAnalysis::SetHost(nullptr);
        GameControl::SetAnalyticsHook({});
        HostCallbacks::DropPending();
        engine::FileUtils::getInstance()->setResourceRoot(m_oldRoot);
    }

    static engine::SettingsStore& Store() { return *engine::SettingsStore::getInstance(); }
    // Sets the time of the last video relative to now. A negative argument puts it in the future,
    // as after the device clock was set back.
    static void StampVideo(int secondsAgo)
    {
        Store().setInt(AdAndAnalysis::kVideoWaitKey, GameControl::GetNowTimeStamp() - secondsAgo);
    }
    // Texts of the hints on the running scene.
    std::vector<std::string> Hints() const
    {
        std::vector<std::string> texts;
        // Looks at direct children only, so a hint counts when it was added to the scene itself.
        for (engine::Node* child : m_game.Scene()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                texts.push_back(label->getString());
        return texts;
    }
    // Null when no wait shield is up.
    engine::Node* Shield() const { return m_game.Scene()->getChildByTag(GameControl::kWaitShieldTag); }
    // A video of that kind that the host took.
    void RequestVideo(int kind)
    {
        // A minute is far beyond the ten-second cool-down, so the request cannot be refused for
        // that reason.
        StampVideo(60);
        AdAndAnalysis::PlayAdsVideo(kind);
        ASSERT_TRUE(AdAndAnalysis::IsVideoPending());
    }

    TestDriver m_game;
    ScratchDir m_files;
    std::string m_oldRoot;
    FakeHostBridge* m_host = nullptr;
    FakeLoadingScene m_loading;
    FakeGameOver m_over;
    FakeHomeScene m_home;
    FakeHomeStatus m_status;
    FakeWatchTv m_watchTv;
};

} // namespace

TEST_F(BridgeTest, VideoWithinTheCoolDownShowsTheSecondsLeft)
{
    struct Case { int secondsAgo; const char* hint; };   // hint nullptr: the host is asked
    // Seconds left are 10 minus the seconds gone by: 10 - 9 = 1, 10 - 0 = 10, 10 - (-5) = 15. At
    // exactly 10 nothing is left and the host is asked.
    const Case cases[] = {{9, "Wait 1 s"}, {0, "Wait 10 s"}, {-5, "Wait 15 s"}, {10, nullptr}, {3600, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // A fresh scene for each case, so the hint or shield of the previous case is not counted
        // again.
        m_game.RunScene(engine::Scene::create());
        m_host->calls.clear();
        StampVideo(c.secondsAgo);
        AdAndAnalysis::PlayAdsVideo(kAdsVideoWatchTv);
        // The kind is recorded even when the cool-down refuses the video.
        EXPECT_EQ(GameComData[kComVideoKind], kAdsVideoWatchTv);
        if (c.hint) {
            EXPECT_EQ(Hints(), std::vector<std::string>{c.hint});
            EXPECT_TRUE(m_host->calls.empty());
            EXPECT_EQ(Shield(), nullptr);
        } else {
            EXPECT_TRUE(Hints().empty());
            EXPECT_EQ(m_host->calls, std::vector<std::string>{"PlayZephVideoMsg"});
            EXPECT_NE(Shield(), nullptr);
        }
        AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());   // forget the video in flight
        // The previous host was destroyed by the call above, so the pointer has to be fetched
        // again.
        m_host = static_cast<FakeHostBridge*>(AdAndAnalysis::Host());
    }
}

TEST_F(BridgeTest, VideoWithoutAnyStampAsksTheHost)
{
    m_game.RunScene(engine::Scene::create());
    // A missing stamp must not read as a video watched just now, or a new player would have to
    // wait before the first one.
    Store().remove(AdAndAnalysis::kVideoWaitKey);
    AdAndAnalysis::PlayAdsVideo(kAdsVideoWatchTv);
    EXPECT_TRUE(Hints().empty()) << "no earlier video to wait for";
    EXPECT_EQ(m_host->calls, std::vector<std::string>{"PlayZephVideoMsg"});
}

TEST_F(BridgeTest, WatchedDoubleVideoPaysTheResultScreenOnceAfterAFifthOfASecond)
{
    GAME_SCENE_OVER_THIS = &m_over;
    RequestVideo(kAdsVideoGameOver);
    HostCallbacks::SucceedAdsVideoAwardJava();
    // The first answer ends the pending video. The second finds none pending and must not queue
    // another reward.
    HostCallbacks::SucceedAdsVideoAwardJava();   // the same video reported twice
    m_game.Step();                               // both answers arrive
    EXPECT_EQ(Store().getInt(AdAndAnalysis::kVideoWaitKey), GameControl::GetNowTimeStamp());
    // The answer is taken on the first frame and the reward follows 12 frames later: 11 are not
    // enough, the next one pays.
    m_game.Step(11);
    EXPECT_EQ(m_over.paid, 0);
    m_game.Step();   // 0.2 s after the answer
    EXPECT_EQ(m_over.paid, 1);
    HostCallbacks::FailAdsVideoAwardJava();      // a late word on the same video
    m_game.StepSeconds(2.0f);
    EXPECT_EQ(m_over.paid, 1);
    EXPECT_EQ(Shield(), nullptr);

    // The watched video restarted the cool-down, and this call sets no new stamp, so the ten
    // seconds have to pass.
    m_game.StepSeconds(10.0f);                   // a new video is a new reward
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
    HostCallbacks::SucceedAdsVideoAwardJava();
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_over.paid, 2);
}

TEST_F(BridgeTest, RewardGoesOnlyToTheScreenOfItsKindWhileItLives)
{
    GAME_HOME_SCENE_THIS = &m_home;
    GAME_HOME_STATUS_THIS = &m_status;
    // The watch-TV reward is reached through the home scene's pop-up pointer. All screens are
    // present here, so a reward sent to the wrong one would show.
    m_home.watchTv = &m_watchTv;
    GAME_SCENE_OVER_THIS = &m_over;
    RequestVideo(kAdsVideoWatchTv);
    HostCallbacks::SucceedAdsVideoAwardJava();
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_watchTv.awards, 1);
    EXPECT_EQ(m_over.paid, 0);

    // The pop-up closes while the reward is on its way.
    m_game.StepSeconds(10.0f);
    RequestVideo(kAdsVideoWatchTv);
    HostCallbacks::SucceedAdsVideoAwardJava();
    // Five frames lie between the answer and the reward at frame 12. The receiver must be looked
    // up when the reward is paid; one remembered from the answer would be gone by then.
    m_game.Step(5);
    m_home.watchTv = nullptr;
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_watchTv.awards, 1);

    // The result screen leaves before the reward.
    RequestVideo(kAdsVideoGameOver);
    HostCallbacks::SucceedAdsVideoAwardJava();
    m_game.Step(5);
    // The same gap for the result screen: its pointer is cleared while the reward is on its way,
    // and the reward is dropped.
    GAME_SCENE_OVER_THIS = nullptr;
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_over.paid, 0);
}

TEST_F(BridgeTest, FailedVideoPaysNothingAndRestartsTheCoolDown)
{
    GAME_SCENE_OVER_THIS = &m_over;
    RequestVideo(kAdsVideoGameOver);
    ASSERT_NE(Shield(), nullptr);
    HostCallbacks::FailAdsVideoAwardJava();
    // The first answer settles the video, whichever it is.
    HostCallbacks::SucceedAdsVideoAwardJava();   // contradicts the failure: ignored
    m_game.StepSeconds(1.0f);
    EXPECT_EQ(m_over.paid, 0);
    EXPECT_EQ(Shield(), nullptr);
    m_host->calls.clear();
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
    EXPECT_TRUE(m_host->calls.empty());
    // A failure stamps the time as well: one second has passed since, so 10 - 1 = 9 are left.
    EXPECT_EQ(Hints(), std::vector<std::string>{"Wait 9 s"});
}

TEST_F(BridgeTest, LoginSuccessLeavesTheLoadingSceneOncePerAnswer)
{
    GAME_SCENE_LOADING_THIS = &m_loading;
    GameComData[kComStartArmed] = 1;
    HostCallbacks::GetLoginChannelId(1);
    EXPECT_EQ(m_loading.begun, 0);   // answers wait for the frame
    m_game.Step();
    EXPECT_EQ(m_loading.begun, 1);
    EXPECT_EQ(GameComData[kComStartArmed], 0);
    // The flag is already 0 here, and the answer still starts the game: it is the answer that
    // counts, not the flag.
    HostCallbacks::GetLoginChannelId(1);
    m_game.Step();
    EXPECT_EQ(m_loading.begun, 2);

    GAME_SCENE_LOADING_THIS = nullptr;   // a late answer finds the scene gone
    HostCallbacks::GetLoginChannelId(1);
    m_game.Step();
    EXPECT_EQ(m_loading.begun, 2);
    EXPECT_TRUE(Hints().empty());
}

TEST_F(BridgeTest, LoginFailureShowsTheNetworkHintASecondLater)
{
    GAME_SCENE_LOADING_THIS = &m_loading;
    GameComData[kComStartArmed] = 1;
    HostCallbacks::GetLoginChannelId(0);
    HostCallbacks::GetLoginChannelId(7);   // not an answer the game knows
    // The answer is taken on frame 1 and the hint waits a full second after that, so it appears on
    // frame 61 and not on frame 60.
    m_game.Step(60);
    EXPECT_TRUE(Hints().empty());
    m_game.Step();
    // Exactly one hint for two answers: 0 is a failure, while 7 is ignored.
    EXPECT_EQ(Hints(), std::vector<std::string>{"Network"});
    m_game.StepSeconds(2.0f);
    EXPECT_EQ(m_loading.begun, 0);
    EXPECT_EQ(GameComData[kComStartArmed], 1);   // the player may try again
}

TEST_F(BridgeTest, HostTextsAreKeptAndShownVerbatim)
{
    // Both texts contain format signs. They must be stored and shown as plain text, because using
    // them as a format would read arguments that do not exist.
    HostCallbacks::SaveUseIdString("%s%n%d");
    HostCallbacks::GetLoginChannelString("50% off %s%n");
    m_game.Step();
    EXPECT_EQ(Store().getString(AdAndAnalysis::kUserIdKey), "%s%n%d");
    EXPECT_EQ(Store().getString(AdAndAnalysis::kLoginInfoKey), "50% off %s%n");
    m_game.StepSeconds(1.0f);
    // Only the login text becomes a hint; the user id is stored without being shown.
    EXPECT_EQ(Hints(), std::vector<std::string>{"50% off %s%n"});
}

TEST_F(BridgeTest, LoginRequestCarriesTheKindAndTheId)
{
    AdAndAnalysis::ChanneLoginGame(kLoginFirst, "Null");
    AdAndAnalysis::ChanneLoginGame(kLoginWithId, "%s-42");
    // The id comes first and the login kind last. The id is passed on as it stands, even with "%s"
    // in it.
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"ChannelLoginGameMsg Null 1", "ChannelLoginGameMsg %s-42 2"}));
}

TEST_F(BridgeTest, MissingHostMethodsSendNothingAndTheGameGoesOn)
{
    // The fake now acts as a host that lacks these methods, so calls fail without being recorded.
    m_host->loginMissing = true;
    m_host->videoMissing = true;
    m_host->analyticsMissing = true;
    GAME_SCENE_OVER_THIS = &m_over;
    AdAndAnalysis::ChanneLoginGame(kLoginFirst, "Null");
    GameControl::SendFirebaseGameNode("level_1");
    StampVideo(60);
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
    EXPECT_TRUE(m_host->calls.empty());
    // Nothing was sent, so no video may stay pending; otherwise a stray success would pay for it.
    EXPECT_FALSE(AdAndAnalysis::IsVideoPending());
    EXPECT_EQ(HostCallbacks::PendingCount(), 0u);
    EXPECT_NE(Shield(), nullptr);   // as if asked and never answered
    // The shield takes itself down after a while, so a host that never answers cannot lock the
    // player out for good.
    m_game.StepSeconds(5.5f);
    EXPECT_EQ(Shield(), nullptr);

    // This destroys the fake, so m_host must not be used from here on.
    AdAndAnalysis::SetHost(nullptr);   // no host at all
    AdAndAnalysis::ChanneLoginGame(kLoginWithId, "id");
    AdAndAnalysis::viewCurAppInStore();
    m_game.StepSeconds(10.0f);
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
    // A success without a pending video pays nothing.
    HostCallbacks::SucceedAdsVideoAwardJava();
    m_game.StepSeconds(1.0f);
    EXPECT_EQ(m_over.paid, 0);
}

TEST_F(BridgeTest, AnalyticsAndTheStorePageReachTheHost)
{
    GameControl::SendFirebaseGameNode("Novice_1_1_0");
    AdAndAnalysis::viewCurAppInStore();
    AdAndAnalysis::playInterstitialAds();
    // playInterstitialAds is called as well but leaves no entry: exact equality shows that it
    // sends nothing.
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"sendFirebaseCustomEventMsg Novice_1_1_0",
                                                       "CommentGoodGameMsg"}));
}

TEST_F(BridgeTest, PurchaseAnswersReachOnlyTheHomeMap)
{
    HostCallbacks::productFailHandler();   // no home map: nothing to hide
    m_game.Step();
    GAME_HOME_SCENE_THIS = &m_home;
    HostCallbacks::productFailHandler();
    HostCallbacks::productPurchased();
    HostCallbacks::HeronVideoSucc();
    m_game.Step();
    // One entry from three answers: only the failed purchase hides the buy layer. The other two
    // touch neither the home map nor the store.
    EXPECT_EQ(m_home.buyLayer, std::vector<bool>{false});
    EXPECT_TRUE(Store().dump().empty());
}

TEST_F(BridgeTest, AnswersWaitWhileTheLoopIsStopped)
{
    GAME_SCENE_LOADING_THIS = &m_loading;
    // While the loop is stopped no frame runs, so the answer stays in the queue and is neither
    // lost nor handled early. The first frame after the restart delivers it.
    engine::Director::getInstance()->stopAnimation();
    HostCallbacks::GetLoginChannelId(1);
    m_game.Step(10);
    EXPECT_EQ(m_loading.begun, 0);
    EXPECT_EQ(HostCallbacks::PendingCount(), 1u);
    engine::Director::getInstance()->startAnimation();
    m_game.Step();
    EXPECT_EQ(m_loading.begun, 1);
}

TEST_F(BridgeTest, ProductListKeepsPricesAndAsksForProductsOnlyWhenNoneIsKnownForAMinute)
{
    TestLog log;
    AdAndAnalysis::initProductDataIfNeeded();   // never asked this run
    // The request shows only as this log line, which makes the log the way to see whether products
    // were asked for.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"==== initProductsData "});

    log.Clear();
    AdAndAnalysis::updateGetProductTime();
    // The limit has to be passed, not just reached: at 60 seconds nothing is asked, at 61 it is.
    engine::Services::advanceClock(60);
    AdAndAnalysis::initProductDataIfNeeded();
    EXPECT_TRUE(log.Lines().empty()) << "asked a minute ago";
    engine::Services::advanceClock(1);
    AdAndAnalysis::initProductDataIfNeeded();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"==== initProductsData "});

    log.Clear();
    AdAndAnalysis::addOneProductItem2Map(PRODUCT_ITEM_NAMES[0], "$0.99");
    AdAndAnalysis::addOneProductItem2MapAndroid("odd %s%n", "1,99 %d");
    // Only the Android variant writes a line; both variants store the price. Names and prices with
    // percent signs come through unchanged.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"------ addOneProductItem2MapAndroid key: odd %s%n  price: 1,99 %d"});
    EXPECT_EQ(AdAndAnalysis::GetProductPrice(PRODUCT_ITEM_NAMES[0]), "$0.99");
    EXPECT_EQ(AdAndAnalysis::GetProductPrice("odd %s%n"), "1,99 %d");
    // A product without a known price gives an empty text.
    EXPECT_EQ(AdAndAnalysis::GetProductPrice(PRODUCT_ITEM_NAMES[1]), "");
    engine::Services::advanceClock(3600);
    AdAndAnalysis::initProductDataIfNeeded();
    AdAndAnalysis::restoreBoughtItems();
    // Still just the line from the Android call: with prices known, even an hour later nothing is
    // asked, and restoring adds no line either.
    EXPECT_EQ(log.Lines().size(), 1u) << "the list is known";
    EXPECT_TRUE(m_host->calls.empty());
    EXPECT_TRUE(Store().dump().empty());
}

TEST_F(BridgeTest, ProductTypeIsThePlaceInTheProductTable)
{
    ASSERT_EQ(PRODUCT_ITEM_NAMES.size(), 16u);
    for (int i = 0; i < kStoreProductCount; ++i)
        EXPECT_EQ(AdAndAnalysis::getProductType(PRODUCT_ITEM_NAMES[size_t(i)]), i) << PRODUCT_ITEM_NAMES[size_t(i)];
    EXPECT_EQ(PRODUCT_ITEM_NAMES[0], "com.hearthbrew.game.12gdiamond");
    EXPECT_EQ(PRODUCT_ITEM_NAMES[15], "com.hearthbrew.game.flashsale.time.144diamond");
    // Whole names are compared: neither the prefix nor the ending alone matches. The count itself
    // stands for "unknown", one past the last valid type.
    for (const char* other : {"", "12gdiamond", "com.hearthbrew.game.", "com.other.12gdiamond"})
        EXPECT_EQ(AdAndAnalysis::getProductType(other), kStoreProductCount) << other;
}

TEST_F(BridgeTest, APurchaseAsksNothingAndABoughtProductGrantsTheFirstDiamondPack)
{
    TestLog log;
    AdAndAnalysis::buyItem(PRODUCT_ITEM_NAMES[2]);
    // Buying leaves a log line and nothing else: no host call and no change in the store.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"============   buyItem: " + PRODUCT_ITEM_NAMES[2]});
    EXPECT_TRUE(m_host->calls.empty());
    EXPECT_TRUE(Store().dump().empty());

    // The home map lives: through its status bar, and the wait shield goes half a second later.
    GAME_HOME_SCENE_THIS = &m_home;
    GAME_HOME_STATUS_THIS = &m_status;
    GameControl::AdsVedioCreateShieldLayer();
    AdAndAnalysis::buyItemSuccessHandler(PRODUCT_ITEM_NAMES[1]);
    AdAndAnalysis::ChanneItemSuccessHandler(7);
    // Both handlers grant 12 whatever product is named, here the second name and type 7.
    EXPECT_EQ(m_status.diamonds, (std::vector<int>{12, 12}));
    // With the home map alive the gems go through its status bar, so the bridge must not add them
    // to the store as well.
    EXPECT_FALSE(Store().hasKey("Game_Gem_Save_Num"));
    // 0.45 s is just under the half second and the next 0.1 s passes it.
    m_game.StepSeconds(0.45f);
    EXPECT_NE(Shield(), nullptr);
    m_game.StepSeconds(0.1f);
    EXPECT_EQ(Shield(), nullptr);

    // No home map (a status bar alone is not enough): straight into the store, without overflow.
    GAME_HOME_SCENE_THIS = nullptr;
    struct Case { int before; int after; };
    // 5 + 12 = 17 and -20 + 12 = -8. INT_MAX - 3 has room for only 3 more, so the sum stops at
    // INT_MAX instead of wrapping to a negative balance.
    for (const Case c : {Case{5, 17}, Case{INT_MAX - 3, INT_MAX}, Case{-20, -8}}) {
        SCOPED_TRACE(c.before);
        Store().setInt("Game_Gem_Save_Num", c.before);
        AdAndAnalysis::ChanneItemSuccessHandler(0);
        EXPECT_EQ(Store().getInt("Game_Gem_Save_Num"), c.after);
    }
    // Still the two grants from before, although the status bar pointer is set: without the home
    // map it is not used.
    EXPECT_EQ(m_status.diamonds.size(), 2u);
}

TEST_F(BridgeTest, RatingAnswersAndThePlatformLeftovers)
{
    TestLog log;
    AdAndAnalysis::rateCancelBtnHdlr();
    // Cancelling leaves the key absent rather than storing false.
    EXPECT_FALSE(Store().hasKey(AdAndAnalysis::kRatedKey));
    AdAndAnalysis::rateOKBtnHdlr();
    EXPECT_TRUE(Store().getBool(AdAndAnalysis::kRatedKey, false));
    AdAndAnalysis::viewAppInStore("HearthBrew %s");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"RATE CANCEL", "RATE OK", "AdAndAnalysis::viewAppInStore HearthBrew %s"}));

    AdAndAnalysis::showRateDialog();
    AdAndAnalysis::playIosAdmob();
    AdAndAnalysis::playInterstitialAds();
    AdAndAnalysis::hideAdmobBanner();
    AdAndAnalysis::hideAdmobBannerWithOffset();
    EXPECT_EQ(AdAndAnalysis::showIosComments(), 0);
    EXPECT_EQ(AdAndAnalysis::getCurVersion(), 0);
    // 30 days in seconds: 30 * 86400 = 2592000.
    EXPECT_EQ(AdAndAnalysis::getNotificationDelaySec(), 2592000);
    AdAndAnalysis::StarAndroidGame();
    // Of the calls in this test only StarAndroidGame reaches the host.
    EXPECT_EQ(m_host->calls, std::vector<std::string>{"StarAndroidGameMsg"});
    EXPECT_EQ(Store().dump().size(), 1u) << "only the rating";
}

TEST_F(BridgeTest, TheMusicPausesAndResumesOnlyWhileItIsOn)
{
    // The switch is global to the application, so its value is kept and put back at the end for
    // other tests.
    const bool wasOn = GameApplication::enableBGM;
    GameApplication::enableBGM = true;
    engine::AudioEngine::playBackgroundMusic("sfx/BGM/home.mp3", true);
    AdAndAnalysis::PauseResumeGameBGM(true);
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPaused());
    AdAndAnalysis::PauseResumeGameBGM(false);
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPlaying());

    // Paused directly on the engine, so the resume below is tested against music that really is
    // paused.
    engine::AudioEngine::pauseBackgroundMusic();
    GameApplication::enableBGM = false;   // music off: paused music stays paused
    AdAndAnalysis::PauseResumeGameBGM(false);
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPaused());
    engine::AudioEngine::resumeBackgroundMusic();
    // The switch works both ways: with music off, a pause request leaves playing music alone.
    AdAndAnalysis::PauseResumeGameBGM(true);
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPlaying());
    engine::AudioEngine::end();
    GameApplication::enableBGM = wasOn;
}

TEST_F(BridgeTest, CountersAndSettingsOfTheAdverts)
{
    GameComData[kComVideosToday] = 3;
    AdAndAnalysis::VideoPlayNumStting();
    AdAndAnalysis::VideoPlayNumStting();
    // Counted up from 3 twice. The count in memory and the stored one must agree.
    EXPECT_EQ(GameComData[kComVideosToday], 5);
    EXPECT_EQ(Store().getInt(AdAndAnalysis::kVideosTodayKey), 5);

    GameComData[kComAdClicksRun] = 1;
    GameComData[kComAdClicksDay] = 6;
    // Moving the clock makes the click time differ from the start of the test, so an old time
    // would not pass.
    engine::Services::advanceClock(30);
    AdAndAnalysis::AddAdmobClickNum();
    // The count for the run is checked in memory only; the count for the day is also stored,
    // together with the time of the click.
    EXPECT_EQ(GameComData[kComAdClicksRun], 2);
    EXPECT_EQ(GameComData[kComAdClicksDay], 7);
    EXPECT_EQ(Store().getInt(AdAndAnalysis::kAdClicksDayKey), 7);
    EXPECT_EQ(Store().getInt(AdAndAnalysis::kAdClickTimeKey), GameControl::GetNowTimeStamp());
    GameComData[kComVideosToday] = INT_MAX;
    AdAndAnalysis::VideoPlayNumStting();
    // The counter stays at its largest value instead of overflowing.
    EXPECT_EQ(Store().getInt(AdAndAnalysis::kVideosTodayKey), INT_MAX);

    // The ignored version is read once per run.
    AdAndAnalysis::saveIgoreVersion("1.2 %s");
    EXPECT_EQ(AdAndAnalysis::getIgoreVersion(), "1.2 %s");
    AdAndAnalysis::saveIgoreVersion("1.3");
    EXPECT_EQ(Store().getString(AdAndAnalysis::kIgnoreVersionKey), "1.3");
    // The first read is remembered, so a version saved later reaches the store but not this run.
    EXPECT_EQ(AdAndAnalysis::getIgoreVersion(), "1.2 %s");
    // Replacing the host clears the remembered version, and the next read takes "1.3" from the
    // store.
    AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());   // a new run of the bridge
    EXPECT_EQ(AdAndAnalysis::getIgoreVersion(), "1.3");

    AdAndAnalysis::SetHeronInterShowAd(true);
    // The default is the opposite of what is expected, here and below, so a key that was never
    // written would fail.
    EXPECT_TRUE(Store().getBool(AdAndAnalysis::kHeronInterKey, false));
    AdAndAnalysis::SetHeronInterShowAd(false);
    EXPECT_FALSE(Store().getBool(AdAndAnalysis::kHeronInterKey, true));
    struct Cd { int seconds; int kept; };
    // The cases build on each other, since kept is what the store holds after the call. 30 is
    // stored and 0 leaves it alone; 1 and 1000 are the ends of the range and are stored; after
    // 1001 and -5 the store still holds 1000.
    for (const Cd c : {Cd{30, 30}, Cd{0, 30}, Cd{1, 1}, Cd{1000, 1000}, Cd{1001, 1000}, Cd{-5, 1000}}) {
        SCOPED_TRACE(c.seconds);
        AdAndAnalysis::SetHeronLevelVideoCdTime(c.seconds);
        EXPECT_EQ(Store().getInt(AdAndAnalysis::kHeronVideoCdKey), c.kept);
    }
}

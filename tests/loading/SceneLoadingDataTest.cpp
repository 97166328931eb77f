/*
 * Plays the start of the game from the logo through the cartoon and the loading bar to the home
 * map, and checks what is stored, loaded and asked of the host at each stage. The logo takes 2 s,
 * the cartoon runs only while its key has not been set to false, and the sheets are requested
 * after another 2 s of idle bar. Once the last sheet is in, a start button asks the host for a
 * login, and only a success leads on to the home map. Most tests set keys in the store before
 * Start to choose their path. The last tests cover the scrambling of picture files.
 */
#include "loading/SceneLoadingData.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/ScratchDir.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "loading/LoadingWorld.h"
#include "worldmap/SceneSelectLevel.h"

using engine::Services;

namespace {

// The home sheets, those of area 0 and the start sheets: 15 + 8 + 2.
constexpr int kAllSheets = 25;

class SceneLoadingDataTest : public testing::Test
{
protected:
    SceneLoadingData* Start()
    {
        w.m_game.RunScene(SceneLoadingData::scene());
        return Loading();
    }
    // Null once another scene has taken over, which is how tests tell that the loading scene has
    // been left.
    SceneLoadingData* Loading() const { return w.Top<SceneLoadingData>(); }
    // Anywhere below the running scene.
    engine::Node* Find(const std::string& path) const { return w.m_game.Find("**/" + path); }
    // From the start of the loading stage to the last sheet in.
    void StepUntilLoaded()
    {
        // Stops without a failure after 600 frames or when the scene is gone, so callers check the
        // result themselves. It suits only starts that load all 25 sheets; an area with fewer
        // would run to the limit.
        for (int i = 0; i < 600 && Loading() && Loading()->GetLoadedCount() < kAllSheets; ++i)
            w.m_game.Step();
    }
    // The start button once it has popped in.
    engine::Button* ReadyButton()
    {
        w.m_game.StepSeconds(1.5f);
        return dynamic_cast<engine::Button*>(Find(std::string(SceneLoadingData::kStartButtonName)));
    }
    // The extra frame lets the game act on the answer before the test looks.
    void AnswerLogin(int result)
    {
        HostCallbacks::GetLoginChannelId(result);
        w.m_game.Step();
    }

    LoadingWorld w;
};

} // namespace

TEST_F(SceneLoadingDataTest, FirstStartInFrenchRunsToTheHomeMapOnce)
{
    Services::setDeviceLanguage(engine::Language::French);
    SceneLoadingData* loading = Start();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(GAME_SCENE_LOADING_THIS, loading);
    EXPECT_TRUE(w.Store().getBool("Language_Save"));
    // French has no entry of its own here and is stored as 0. The default of -1 keeps a missing
    // key from passing as that 0.
    EXPECT_EQ(w.Store().getInt("Game_Language_String", -1), 0);
    EXPECT_TRUE(GameApplication::enableBGM && GameApplication::enableSoundEffectt);
    ASSERT_NE(Find(SceneLoadingData::kLogoNodeName), nullptr);

    // The logo gives way to the cartoon under full black at 2 s.
    w.m_game.StepSeconds(2.0f);
    EXPECT_EQ(Find(SceneLoadingData::kLogoNodeName), nullptr);
    engine::Node* cartoon = Find(SceneLoadingData::kCartoonNodeName);
    ASSERT_NE(cartoon, nullptr);
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicPath(), SceneLoadingData::kCartoonMusic);
    auto* skip = dynamic_cast<engine::Button*>(Find(std::string(SceneLoadingData::kSkipButtonName)));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getShownPicture(), "SceneLoading/skip_en.png");
    engine::Node* english = TestDriver::Find(cartoon, "**/#109");
    engine::Node* chinese = TestDriver::Find(cartoon, "**/#110");
    ASSERT_TRUE(english && chinese);
    EXPECT_TRUE(english->isVisible());
    EXPECT_FALSE(chinese->isVisible());
    // The first-run defaults belong to the loading stage, so no money is stored while the cartoon
    // plays.
    EXPECT_FALSE(w.Store().hasKey("Game_Money_Save_Num"));

    w.m_game.StepSeconds(3.0f);
    w.m_game.Tap(skip);
    // Read with a default of true, so the check passes only if false was really written.
    EXPECT_FALSE(w.Store().getBool(SceneLoadingData::kCartoonKey, true));
    EXPECT_FALSE(skip->isEnabled());

    // One second of curtain, then the loading stage with the first-run defaults.
    w.m_game.StepSeconds(1.0f);
    EXPECT_EQ(Find(SceneLoadingData::kCartoonNodeName), nullptr);
    ASSERT_NE(Find(SceneLoadingData::kProgressBarName), nullptr);
    EXPECT_EQ(w.Store().getInt("Game_Money_Save_Num"), 900);
    EXPECT_EQ(w.Store().getInt("Game_Scene_1_Level"), 1);
    EXPECT_EQ(w.Store().getInt("Data_Play_Level"), 1);
    EXPECT_FLOAT_EQ(w.Store().getFloat("Game_Sound_Volume"), 0.8f);
    EXPECT_FLOAT_EQ(w.Store().getFloat("Game_Music_Volume"), 0.5f);
    EXPECT_EQ(w.Store().getInt("Game_Time_Video_Wait_Time"), GameControl::GetNowTimeStamp());
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicPath(), "sfx/BGM/Bgm_Home.mp3");

    // The sheets are asked for after 2 s of idle bar.
    w.m_game.StepSeconds(2.0f);
    EXPECT_EQ(loading->GetSheetTotal(), kAllSheets);
    StepUntilLoaded();
    EXPECT_EQ(w.CountLoaded(SpriteSheet::HomeSheetList), 15);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(0)), 8);
    EXPECT_EQ(w.CountLoaded(SpriteSheet::StartSheetList), 2);
    EXPECT_EQ(w.CountLog("preloadEffect sfx/01_GameScene/"), 70);
    EXPECT_EQ(GameComData[kComStartArmed], 1);

    engine::Button* start = ReadyButton();
    ASSERT_NE(start, nullptr);
    w.m_game.Tap(start);
    // With no user id saved, the request carries "Null" and 1; the test with a saved id gets that
    // id and 2.
    EXPECT_EQ(w.HostCalls(), (std::vector<std::string>{"ChannelLoginGameMsg Null 1"}));

    // The host reports success twice, a few frames apart; taps in between ask nothing.
    AnswerLogin(1);
    // The first success disarms the button, so the tap and the second success that follow must
    // change nothing.
    EXPECT_EQ(GameComData[kComStartArmed], 0);
    w.m_game.Tap(start);
    w.m_game.Step(10);
    AnswerLogin(1);
    EXPECT_EQ(w.HostCalls().size(), 1u);

    // Every home map built from now on shows up in the hook pointer.
    std::set<HomeSceneHook*> homes;
    for (int i = 0; i < 5 * 60; ++i) {
        w.m_game.Step();
        if (GAME_HOME_SCENE_THIS)
            homes.insert(GAME_HOME_SCENE_THIS);
    }
    EXPECT_EQ(homes.size(), 1u);
    auto* home = w.Top<SceneSelectLevel>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(GAME_SCENE_LOADING_THIS, nullptr);
    EXPECT_EQ((std::vector<int>{home->GetMap(), home->GetEntryKind(), home->GetArea(), home->GetLoadKind()}),
              (std::vector<int>{1, 4, 0, 5}));
    // Still 70 in total, so neither the home map nor the second answer preloaded more effects.
    EXPECT_EQ(w.CountLog("preloadEffect "), 70);
}

TEST_F(SceneLoadingDataTest, SecondStartGoesFromTheLogoStraightToLoading)
{
    w.Store().setBool("Language_Save", true);
    w.Store().setInt("Game_Language_String", 3);   // picked in the settings
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    // With this flag set the first-run defaults are not written, so the 45 coins survive instead
    // of becoming 900. The stored language likewise wins over the German device.
    w.Store().setBool("Kitchen_Save_One", true);
    w.Store().setInt("Game_Money_Save_Num", 45);
    Services::setDeviceLanguage(engine::Language::German);

    Start();
    EXPECT_EQ(w.Store().getInt("Game_Language_String"), 3);
    w.m_game.StepSeconds(2.0f);
    EXPECT_EQ(Find(SceneLoadingData::kCartoonNodeName), nullptr);
    EXPECT_NE(Find(SceneLoadingData::kProgressBarName), nullptr);
    EXPECT_EQ(w.Store().getInt("Game_Money_Save_Num"), 45);
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicPath(), "sfx/BGM/Bgm_Home.mp3");
}

TEST_F(SceneLoadingDataTest, FirstRunDefaultsAreOnDiskOnceTheLoadingStageBegins)
{
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    // Locals are destroyed in reverse order, so the store is released before dir, which was
    // declared first.
    struct Restore { ~Restore() { engine::SettingsStore::setInstance(nullptr); } } restore;   // before the folder goes
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(path));
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    Start();
    // A second store on the same file sees only what has really been written out. It is opened
    // before the defaults exist, so finding them later shows that they reached the file and did
    // not stay in an open batch.
    engine::SettingsStore disk(path);   // what a crash right now would leave
    EXPECT_TRUE(disk.getBool("Language_Save"));
    w.m_game.StepSeconds(2.0f);
    ASSERT_NE(Find(SceneLoadingData::kProgressBarName), nullptr);
    EXPECT_FALSE(w.Store().inBatch());
    EXPECT_TRUE(disk.getBool("Kitchen_Save_One"));
    EXPECT_EQ(disk.getInt("Game_Money_Save_Num"), 900);
    EXPECT_EQ(disk.getFloat("Game_Music_Volume"), 0.5f);
    EXPECT_EQ(disk.getInt("Watch_Tv_Game_Scene_Time_Cd_Year"), 126);
    EXPECT_EQ(disk.getInt("Game_Time_Video_Wait_Time"), int(Services::time()));
}

TEST_F(SceneLoadingDataTest, ChineseStartShowsTheChineseCartoonAndLogo)
{
    Services::setDeviceLanguage(engine::Language::Chinese);
    Start();
    EXPECT_EQ(w.Store().getInt("Game_Language_String"), 2);
    w.m_game.StepSeconds(2.0f);
    auto* skip = dynamic_cast<engine::Button*>(Find(std::string(SceneLoadingData::kSkipButtonName)));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getShownPicture(), "SceneLoading/skip_cn.png");
    engine::Node* cartoon = Find(SceneLoadingData::kCartoonNodeName);
    // The two nodes swap roles compared with the French start: #109 is the English version and
    // #110 the Chinese one.
    EXPECT_FALSE(TestDriver::Find(cartoon, "**/#109")->isVisible());
    EXPECT_TRUE(TestDriver::Find(cartoon, "**/#110")->isVisible());

    // Left to run out, the cartoon ends at 32.5 s and the stage after it shows the Chinese logo.
    w.m_game.StepSeconds(32.5f);
    EXPECT_FALSE(w.Store().getBool(SceneLoadingData::kCartoonKey, true));
    w.m_game.StepSeconds(1.0f);
    auto* logo = dynamic_cast<engine::Sprite*>(Find(std::string(SceneLoadingData::kBackgroundName) + "/#105/#16"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getResourceName(), "SceneLoading/HomeRes/logo_cn.png");
}

TEST_F(SceneLoadingDataTest, CartoonEndsOnceWhateverEndsIt)
{
    Start();
    w.m_game.StepSeconds(2.0f);
    SceneLoadingData* loading = Loading();
    // Called directly, so the disabled button cannot hide a repeat. The second call comes 0.5 s
    // later, within the one second of curtain, when the cartoon is already ending.
    loading->SkipButtonFunc(nullptr);
    w.m_game.StepSeconds(0.5f);
    loading->SkipButtonFunc(nullptr);
    // Past the 32.5 s timer too: one loading stage, one bar.
    w.m_game.StepSeconds(33.0f);
    // Counts the bars by name, since a lookup would stop at the first and miss a second one. A
    // stage begun twice could also show in the sheet counts below.
    int bars = 0;
    for (engine::Node* child : loading->getChildren())
        bars += child->getName() == SceneLoadingData::kProgressBarName ? 1 : 0;
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(loading->GetSheetTotal(), kAllSheets);
    EXPECT_EQ(loading->GetLoadedCount(), kAllSheets);
}

// An unreadable area is taken as area 0, so the home map never opens without its map.
TEST_F(SceneLoadingDataTest, SheetTotalFollowsTheSavedArea)
{
    struct Case { int area; int total; };
    // Area 1 has four sheets instead of eight, which gives 15 + 4 + 2 = 21. Both 7 and -1 fall
    // back to area 0 and its 25.
    constexpr Case kCases[] = {{0, 25}, {1, 21}, {7, 25}, {-1, 25}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        engine::Director::getInstance()->reset();
        w.Store().setBool(SceneLoadingData::kCartoonKey, false);
        w.Store().setInt(SpriteSheet::kAreaKey, c.area);
        Start();
        // 2 s of logo and 2 s of idle bar; before that no sheets have been requested and the total
        // says nothing.
        w.m_game.StepSeconds(4.0f);
        EXPECT_EQ(Loading()->GetSheetTotal(), c.total);
        for (int i = 0; i < 60 && Loading()->GetLoadedCount() < c.total; ++i)
            w.m_game.Step();
        EXPECT_EQ(Loading()->GetLoadedCount(), c.total);
        EXPECT_EQ(w.CountLoaded(SpriteSheet::AreaSheetList(c.area == 1 ? 1 : 0)), c.area == 1 ? 4 : 8);
        EXPECT_EQ(GameComData[kComStartArmed], 1);
    }
}

TEST_F(SceneLoadingDataTest, EffectsArePreloadedOnceWhenTheBarFirstReachesEightyPercent)
{
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    Start();
    w.m_game.StepSeconds(4.0f);
    SceneLoadingData* loading = Loading();
    // Stops one sheet short of the threshold: 19 of 25 is 76 %, and the next one makes 80 %.
    while (loading->GetLoadedCount() < 19)
        w.m_game.Step();
    EXPECT_FALSE(loading->IsEffectsPreloaded());
    EXPECT_EQ(w.CountLog("preloadEffect "), 0);
    w.m_game.Step();   // 20 of 25
    EXPECT_TRUE(loading->IsEffectsPreloaded());
    EXPECT_EQ(w.CountLog("preloadEffect "), 70);
    StepUntilLoaded();
    EXPECT_EQ(w.CountLog("preloadEffect "), 70);
    // Looks at the first of the last 70 log lines; with 80 lines that is index 10. It also shows
    // that nothing else was logged after the effects began.
    EXPECT_EQ(engine::AudioEngine::callLog()[size_t(engine::AudioEngine::callLog().size()) - 70],
              "preloadEffect sfx/01_GameScene/menufold.mp3");
}

TEST_F(SceneLoadingDataTest, FullBarLeavesAfterItsLastStep)
{
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    Start();
    w.m_game.StepSeconds(4.0f);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(Find(SceneLoadingData::kProgressBarName));
    ASSERT_NE(bar, nullptr);
    // The head is the bar's first child and moves with the progress. At 100 % it has reached x =
    // 1160 and is hidden.
    engine::Node* head = bar->getChildren().at(0);
    StepUntilLoaded();
    w.m_game.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
    EXPECT_NEAR(head->getPositionX(), 1160.0f, 0.01f);
    EXPECT_FALSE(head->isVisible());
    // The leaving step takes 5/12 s, or 25 frames, in which the bar fades out and grows to 1.2.
    w.m_game.StepSeconds(5.0f / 12);
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_NEAR(bar->getScale(), 1.2f, 1e-4);
}

TEST_F(SceneLoadingDataTest, StartButtonAsksWithTheSavedIdAndStaysArmedAfterAFailure)
{
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    w.Store().setString(AdAndAnalysis::kUserIdKey, "player-42");
    Start();
    w.m_game.StepSeconds(4.0f);
    // Before the last sheet there is no button to tap.
    EXPECT_EQ(Find(SceneLoadingData::kStartButtonName), nullptr);
    StepUntilLoaded();
    engine::Button* start = ReadyButton();
    ASSERT_NE(start, nullptr);
    w.m_game.Tap(start);
    // A result of 0 is a refusal. The button stays armed, so the tap two seconds later sends the
    // same request again and the scene stays.
    AnswerLogin(0);
    EXPECT_EQ(GameComData[kComStartArmed], 1);
    w.m_game.StepSeconds(2.0f);
    w.m_game.Tap(start);
    EXPECT_EQ(w.HostCalls(), (std::vector<std::string>{"ChannelLoginGameMsg player-42 2",
                                                       "ChannelLoginGameMsg player-42 2"}));
    EXPECT_NE(w.Top<SceneLoadingData>(), nullptr);
    EXPECT_FALSE(Loading()->IsLeaving());
}

TEST_F(SceneLoadingDataTest, DraggingOffTheStartButtonAsksNothing)
{
    w.Store().setBool(SceneLoadingData::kCartoonKey, false);
    Start();
    w.m_game.StepSeconds(4.0f);
    StepUntilLoaded();
    engine::Button* start = ReadyButton();
    ASSERT_NE(start, nullptr);
    const engine::Vec2 centre = TestDriver::WorldCenter(start);
    w.m_game.TouchDown(centre);
    // The tint shows the press was taken. Moving off restores the colour while the finger is still
    // down, and the release out there must not reach the host.
    EXPECT_EQ(start->getColor(), engine::Color3B(166, 166, 166));
    w.m_game.TouchMove(engine::Vec2(10, 700));
    EXPECT_EQ(start->getColor(), engine::Color3B::WHITE);
    w.m_game.TouchUp(engine::Vec2(10, 700));
    EXPECT_TRUE(w.HostCalls().empty());
}

// A success that nobody asked for, while the cartoon runs, does not skip the loading.
TEST_F(SceneLoadingDataTest, LoginSuccessBeforeTheButtonIsIgnored)
{
    Start();
    w.m_game.StepSeconds(3.0f);
    // At 3 s the cartoon has been running for one second and no button exists yet.
    AnswerLogin(1);
    w.m_game.StepSeconds(3.0f);
    EXPECT_NE(w.Top<SceneLoadingData>(), nullptr);
    EXPECT_FALSE(Loading()->IsLeaving());
}

TEST_F(SceneLoadingDataTest, ScrambledPicturesDecodeOnlyByTheirSuffix)
{
    // Loads a packaged picture the usual way; LoadingWorld has installed the decode hook that this
    // relies on.
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(SpriteSheet::ImageFile("GameAct/ScenePlist")));
    EXPECT_GT(image.getWidth(), 0);

    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G'};
    // None of these counts as scrambled: no .yps suffix at all, a bare name without the dot,
    // capitals, and a .yps that is not at the end. The call still returns true and leaves the
    // bytes alone.
    for (const char* path : {"a.png", "yps", "a.YPS", "a.yps.png"}) {
        std::vector<uint8_t> copy = bytes;
        EXPECT_TRUE(SpriteSheet::DecodeYps(path, copy));
        EXPECT_EQ(copy, bytes) << path;
    }
    std::vector<uint8_t> scrambled = bytes;
    SpriteSheet::DecodeYps("x.yps", scrambled);
    // XOR with one key is its own inverse, so the same step scrambles and restores. The cast
    // brings the promoted int back to one byte.
    EXPECT_EQ(scrambled[0], uint8_t(0x89 ^ SpriteSheet::kYpsXorKey));
}

TEST(SceneLoadingDataFiles, DofileScramblesAndWritesNothingWithoutASource)
{
    ScratchDir dir;
    // The length is given explicitly and covers 0x89, P, N, G, CR and LF. The hex escape ends
    // before the P, which is no hex digit.
    const std::string source = dir.Write("plain.png", std::string("\x89PNG\r\n", 6));
    SceneLoadingData::dofile(source, dir.File("out.yps"));
    // Binary mode keeps the line-end bytes as they are, so the size can be compared exactly.
    std::ifstream in(dir.File("out.yps"), std::ios::binary);
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(uint8_t(out[0]), uint8_t(0x89 ^ SpriteSheet::kYpsXorKey));

    // Without a source the target must not even be created as an empty file.
    SceneLoadingData::dofile2(dir.File("missing.png"), dir.File("never.yps"));
    EXPECT_FALSE(std::ifstream(dir.File("never.yps")).good());

    uint8_t data[3] = {1, 2, 3};
    // A length of 0 and a null buffer both leave everything untouched. The last call covers two
    // bytes only: 1 ^ 0x0F is 0x0E, 2 ^ 0x0F is 0x0D, and the third stays 3.
    SceneLoadingData::XorDecrypt(0xFF, data, 0);
    SceneLoadingData::XorEncrypt(0xFF, nullptr, 3);
    SceneLoadingData::XorEncrypt(0x0F, data, 2);
    EXPECT_EQ((std::vector<int>{data[0], data[1], data[2]}), (std::vector<int>{0x0E, 0x0D, 3}));
}

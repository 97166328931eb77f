// The settings pop-up over the home map: the volumes its sliders set (the
// music at once, the effects at OK), the language its tabs choose and save,
// OK saving and closing, and the exit question it opens over itself; the
// exit question's Yes ends the game, also from the back key.

#include "home/HomeSettingLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Texture2D.h"
#include "home/HomeExitLayer.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// The tests share this singleton store with the screens. What a test writes before a screen opens
// is what that screen finds, and what it reads after a tap shows what was saved. Reads of saved
// values pass -1 as the fallback, so a missing key can't pass for a stored 0.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A point along a slider's bar, 0 to 1 from its low end, in world space.
engine::Vec2 AlongSlider(const engine::Slider* slider, float fraction)
{
    // The point is built in the slider's own space, at half its height so that the touch lies on
    // the bar, and then converted, because touches are sent in world space. On a bar 200 wide, a
    // fraction of 0.25 gives x = 50 before the conversion.
    const engine::Size size = slider->getContentSize();
    return slider->convertToWorldSpace(engine::Vec2(fraction * size.width, size.height / 2));
}

// Takes the expected caption from the dictionary file instead of repeating it in the tests. A
// missing key could leave both sides of a comparison empty and equal, so the callers also check
// that the caption isn't empty.
std::string LevelInfoText(const std::string& key)
{
    return GameControl::DictionaryText("GameFonts/GameLevelInfo.xml", key);
}

class SettingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        HomeFixture::OpenLevels(1, 1);
        HomeFixture::SignInToday();
        // Gives both volumes a known start that differs from the values the slides end on. The
        // store isn't written here, so a test can still see whether a volume key exists. The never
        // saved case expects the same figures as percentages, 80 and 50.
        engine::AudioEngine::setEffectsVolume(0.8f);
        engine::AudioEngine::setBackgroundMusicVolume(0.5f);
    }

    // Opens the settings through the home map's own button. Each call enters the home map again,
    // so use the layer from the latest call. The layer is looked up by type and depth, and callers
    // assert it isn't null before using it.
    HomeSettingLayer* Open()
    {
        SceneSelectLevel* home = m_home.Enter(1, 3);
        m_home.Game().Tap(home->GetSettingsButton());
        m_home.Game().StepSeconds(0.5f);   // opened
        return HomeFixture::ChildAt<HomeSettingLayer>(home, SceneSelectLevel::kZHomePopup);
    }
    void Slide(const engine::Slider* slider, float from, float to)
    {
        // The finger passes the midpoint before the end, so the slider gets two moves, and it
        // lifts exactly where the last move left it. Sliding from 0.5 to 1.0 goes through 0.75.
        // Callers pass the slider's present value as the start.
        m_home.Game().TouchDown(AlongSlider(slider, from));
        m_home.Game().TouchMove(AlongSlider(slider, (from + to) / 2));
        m_home.Game().TouchMove(AlongSlider(slider, to));
        m_home.Game().TouchUp(AlongSlider(slider, to));
    }

    // googletest makes a new fixture object for each test, so this member is built before SetUp
    // writes its data and no test inherits another's home map.
    HomeFixture m_home;
};

} // namespace

TEST_F(SettingTest, TheSlidersShowTheSavedVolumesAndTheDefaultsAtFirst)
{
    struct Case { const char* name; bool saved; float sound; float music; int soundPercent; int musicPercent; };
    // The order matters: nothing removes the volume keys between cases, so the never saved one
    // must come first. A stored volume is limited to 0 to 1 and shown as a percentage: 0.3 gives
    // 30, 3.0 is cut to 1.0 and gives 100, and -1.0 is raised to 0.
    const Case cases[] = {
        {"never saved", false, 0, 0, 80, 50},
        {"saved", true, 0.3f, 0.9f, 30, 90},
        {"damaged values are clamped", true, 3.0f, -1.0f, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved) {
            Store().setFloat(McAudio::kSoundVolumeKey, c.sound);
            Store().setFloat(McAudio::kMusicVolumeKey, c.music);
        }
        HomeSettingLayer* settings = Open();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetSoundSlider()->getPercent(), c.soundPercent);
        EXPECT_EQ(settings->GetMusicSlider()->getPercent(), c.musicPercent);
        EXPECT_EQ(settings->GetLanguage(), 0);
        // The marker stands at (197, 374) for language 0. For language 1 the tab test expects x =
        // 395 at the same height.
        EXPECT_EQ(settings->GetLanguageMarker()->getPosition(), engine::Vec2(121 + 76, 387 - 13));
    }
    // Stored after the loop, so that only this last opening reads it.
    Store().setInt("Game_Language_String", 9);
    HomeSettingLayer* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetLanguage(), 0) << "a language past the six reads as English";
}

TEST_F(SettingTest, TheMusicFollowsItsSliderAtOnceTheEffectsOnlyAtOk)
{
    HomeSettingLayer* settings = Open();
    ASSERT_NE(settings, nullptr);
    Slide(settings->GetMusicSlider(), 0.5f, 1.0f);
    EXPECT_EQ(settings->GetMusicSlider()->getPercent(), 100);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), 1.0f) << "heard at once";
    Slide(settings->GetSoundSlider(), 0.8f, 0.0f);
    EXPECT_EQ(settings->GetSoundSlider()->getPercent(), 0);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getEffectsVolume(), 0.8f) << "not until OK";
    // The volume check alone would miss a slide that saved without applying. No key was written
    // earlier in this test, so its absence shows that the slide left the store alone.
    EXPECT_FALSE(Store().hasKey(McAudio::kSoundVolumeKey));

    // This one tap applies the effects volume, saves both volumes and the language, and starts the
    // closing.
    m_home.Game().Tap(settings->GetOkButton());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Store().getFloat(McAudio::kSoundVolumeKey, -1), 0.0f);
    EXPECT_FLOAT_EQ(Store().getFloat(McAudio::kMusicVolumeKey, -1), 1.0f);
    EXPECT_EQ(Store().getInt("Game_Language_String", -1), 0);
    // The button is off as soon as it has been tapped, while the layer still has up to half a
    // second to go, so a second tap can't save and close again.
    EXPECT_FALSE(settings->GetOkButton()->isEnabled());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomeSettingLayer>(m_home.Home()), 0);
}

TEST_F(SettingTest, ATabChoosesAndSavesTheLanguageTheHomeFollowsAtOk)
{
    HomeSettingLayer* settings = Open();
    ASSERT_NE(settings, nullptr);

    // Released beside the tab: nothing chosen.
    const engine::Vec2 tab2 = TestDriver::WorldCenter(settings->GetTab(2));
    m_home.Game().TouchDown(tab2);
    m_home.Game().TouchMove(tab2 + engine::Vec2(0, 200));
    m_home.Game().TouchUp(tab2 + engine::Vec2(0, 200));
    EXPECT_EQ(settings->GetLanguage(), 0);
    // The same count becomes 1 after the complete tap that follows, so the sound belongs to a
    // choice made and not to the finger going down.
    EXPECT_EQ(EffectsPlayed(0), 0);

    m_home.Game().Tap(settings->GetTab(1));
    EXPECT_EQ(EffectsPlayed(0), 1);
    EXPECT_EQ(settings->GetLanguage(), 1);
    EXPECT_EQ(Store().getInt("Game_Language_String", -1), 1) << "saved at once";
    EXPECT_EQ(settings->GetLanguageMarker()->getPosition(), engine::Vec2(319 + 76, 387 - 13));
    // The pop-up changes its own OK picture and exit caption at the tap, while the badge on the
    // home map keeps the old picture. A tab thus acts on the store and the pop-up first, and OK
    // carries the language to the home map.
    EXPECT_EQ(settings->GetOkCaption()->getTexture()->getPath(), "SceneHome/SettingLayer/true_1.png");
    EXPECT_EQ(settings->GetExitCaption()->getString(), LevelInfoText("Lang_1_Exit_Button_Text"));
    EXPECT_FALSE(settings->GetExitCaption()->getString().empty());
    EXPECT_EQ(m_home.Bar()->GetBadge()->getResourceName(), "SelectLevel/StatusBar/LV_1.png") << "until OK";

    m_home.Game().Tap(settings->GetOkButton());
    // Checked without waiting for the closing, so the badge must change with the tap on OK and not
    // when the layer goes away.
    EXPECT_EQ(m_home.Bar()->GetBadge()->getResourceName(), "SelectLevel/StatusBar/LV_1_cn.png");
}

TEST_F(SettingTest, ExitOpensTheQuestionOverTheSettingsWhichStayAfterNo)
{
    HomeSettingLayer* settings = Open();
    ASSERT_NE(settings, nullptr);
    m_home.Game().Tap(settings->GetExitButton());
    auto* question = HomeFixture::ChildAt<HomeExitLayer>(settings, HomeSettingLayer::kExitZ);
    ASSERT_NE(question, nullptr);
    // The question is a child of the settings layer, yet it is the home map that reports it as
    // shown. The report must turn false at the tap on No, before the half second in which the
    // question is removed.
    EXPECT_TRUE(m_home.Home()->IsExitLayerShown());
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(question->GetNoButton());
    EXPECT_FALSE(m_home.Home()->IsExitLayerShown());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomeExitLayer>(settings), 0);
    EXPECT_EQ(HomeFixture::CountOf<HomeSettingLayer>(m_home.Home()), 1);
    EXPECT_TRUE(settings->GetOkButton()->isEnabled());
}

TEST_F(SettingTest, ALanguageChosenThenLeavingTheGameKeepsIt)
{
    HomeSettingLayer* settings = Open();
    ASSERT_NE(settings, nullptr);
    // OK is never tapped in this test, so the 5 found after the game has ended can only come from
    // the save the tab makes itself.
    m_home.Game().Tap(settings->GetTab(5));
    m_home.Game().Tap(settings->GetExitButton());
    auto* question = HomeFixture::ChildAt<HomeExitLayer>(settings, HomeSettingLayer::kExitZ);
    ASSERT_NE(question, nullptr);
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(question->GetYesButton());
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_EQ(Store().getInt("Game_Language_String", -1), 5);
}

TEST_F(SettingTest, TheBackKeyAndYesEndTheGame)
{
    m_home.Enter(1, 3);
    m_home.Game().Back();
    // From the back key the question hangs directly on the home map at the overlay depth. From the
    // exit button it hangs on the settings layer instead.
    auto* question = HomeFixture::ChildAt<HomeExitLayer>(m_home.Home(), SceneSelectLevel::kZOverlay);
    ASSERT_NE(question, nullptr);
    m_home.Game().StepSeconds(0.5f);

    // Released beside Yes: nothing happens.
    const engine::Vec2 yes = TestDriver::WorldCenter(question->GetYesButton());
    m_home.Game().TouchDown(yes);
    m_home.Game().TouchMove(yes + engine::Vec2(0, 150));
    m_home.Game().TouchUp(yes + engine::Vec2(0, 150));
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    // A press that ends off the button must leave it usable, or the real tap that follows could
    // not end the game.
    EXPECT_TRUE(question->GetYesButton()->isEnabled());

    m_home.Game().Tap(question->GetYesButton());
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded()) << "the loop stops at once";
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    // The running scene is gone once the game has ended, so from the tap on only the director is
    // asked and the question's pointer is left alone.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(SettingTest, TheQuestionSpeaksEachLanguage)
{
    struct Case { int language; const char* font; float size; float y; };
    // Each language brings its own font, size and height. The expected text comes from a key built
    // with the language number, so language 3 reads Lang_3_Exit_Text.
    const Case cases[] = {{0, "GameFonts/fonts_en.ttf", 38, 180}, {3, "GameFonts/fonts_jp.ttf", 25, 165},
                          {4, "GameFonts/fonts_ko.ttf", 30, 165}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Stored before the home map is entered, so that everything built afterwards, the question
        // included, finds the new language.
        Store().setInt("Game_Language_String", c.language);
        m_home.Enter(1, 3);
        m_home.Game().Back();
        auto* question = HomeFixture::ChildAt<HomeExitLayer>(m_home.Home(), SceneSelectLevel::kZOverlay);
        ASSERT_NE(question, nullptr);
        engine::Label* text = question->GetQuestion();
        EXPECT_EQ(text->getString(), LevelInfoText(engine::StringFormat("Lang_%d_Exit_Text", c.language)));
        EXPECT_FALSE(text->getString().empty());
        EXPECT_EQ(text->getFontFile(), c.font);
        EXPECT_FLOAT_EQ(text->getFontSize(), c.size);
        EXPECT_FLOAT_EQ(text->getPositionY(), c.y);
    }
}

TEST_F(SettingTest, EndingTheGameWithoutItsButtonEndsItAsYesDoes)
{
    m_home.Enter(1, 3);
    HomeExitLayer* question = HomeExitLayer::create();
    ASSERT_NE(question, nullptr);
    m_home.Home()->addChild(question, SceneSelectLevel::kZOverlay);
    // Called with no press of Yes before it, so ending the game must not rely on a button having
    // started it.
    question->ExitGameButton();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

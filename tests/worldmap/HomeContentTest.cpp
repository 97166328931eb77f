// The home map's share of the package: every picture, studio file and text
// the home screens name is there, the buttons a finger must tell apart do
// not overlap, and the home texts exist in the six languages.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "home/HomeStatusBar.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

} // namespace

TEST(HomeContent, EveryPictureStudioFileAndTextTheHomeScreensNameIsThere)
{
    HomeFixture home;
    TestLog log;
    // Everything the home map can show: each area, every feature, the lucky
    // box, the tap-here hint, both name scripts and the list on every tab.
    for (int map = 1; map <= 7; ++map)
        HomeFixture::OpenLevels(map, map == 1 ? 20 : 1);
    // The language is stored before each entry, so the screens are built with it and ask for that
    // language's pictures and texts.
    for (int language : {0, 1}) {
        Store().setInt("Game_Language_String", language);
        for (int area : {0, 1}) {
            SceneSelectLevel* scene = home.Enter(1, 0, area);
            ASSERT_NE(scene, nullptr);
            auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(scene, SceneSelectLevel::kZPopup);
            ASSERT_NE(list, nullptr);
            list->TabOptionGoId(ChooseLevelLayer::kTabKitchen);
            list->TabOptionGoId(ChooseLevelLayer::kTabDecorations);
            // Each of the four kinds is shown in turn, so that what every shortage hint names is
            // asked for too.
            for (int kind = 0; kind <= 3; ++kind)
                scene->GetStatusBar()->ShowNeedMoreCoinOrDiamond(kind);
            home.Game().StepSeconds(0.2f);
        }
    }
    // Comparing with an empty list, and not just checking for emptiness, makes a failure print the
    // names of what is missing.
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});
}

TEST(HomeContent, ButtonsAFingerMustTellApartDoNotOverlap)
{
    HomeFixture home;
    for (int map = 1; map <= 7; ++map)
        HomeFixture::OpenLevels(map, 20);
    for (int area : {0, 1}) {
        SCOPED_TRACE(area);
        SceneSelectLevel* scene = home.Enter(1, 3, area);
        std::vector<std::pair<std::string, const engine::Node*>> buttons;
        // Area 0 gives slots 0 to 4 and area 1 starts at slot 5, cut off at kTappableSlots when
        // that comes before slot 10. The labels count from 1, so slot 5 is reported as "map 6".
        for (int slot = area * 5; slot < std::min(area * 5 + 5, SceneSelectLevel::kTappableSlots); ++slot)
            buttons.emplace_back("map " + std::to_string(slot + 1), scene->GetMapButton(slot));
        buttons.emplace_back("area", scene->GetAreaButton());
        buttons.emplace_back("settings", scene->GetSettingsButton());
        buttons.emplace_back("rate", scene->GetRateButton());
        // The lucky box may be absent, and is then left out; a null for any of the other buttons
        // fails the test below.
        if (scene->GetLuckyBoxButton())
            buttons.emplace_back("lucky box", scene->GetLuckyBoxButton());
        for (int i = 0; i < SceneSelectLevel::kFeatureCount; ++i)
            buttons.emplace_back("feature " + std::to_string(i), scene->GetFeatureButton(i));
        for (const auto& b : buttons) {
            ASSERT_NE(b.second, nullptr) << b.first;
            // A box without width gives a finger nothing to hit, and the overlap check would say
            // little about it.
            EXPECT_GT(b.second->getContentSize().width, 0) << b.first << ": its hit box has a size";
        }
        // Starting j after i compares each pair once and no button with itself: four buttons make
        // six checks. World boxes put buttons with different parents into the same coordinates.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(TestDriver::WorldBox(buttons[i].second)
                                 .intersectsRect(TestDriver::WorldBox(buttons[j].second)))
                    << buttons[i].first << " overlaps " << buttons[j].first;
    }
}

TEST(HomeContent, HomeTextsComeInEveryLanguage)
{
    HomeFixture home;
    const auto info = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    for (const char* hint : {"need_Level", "need_diamond", "need_money", "need_Time"})
        for (int language = 0; language < 6; ++language) {
            // Four hints in six languages make 24 keys, such as Lang_0_need_Level. The presence
            // check comes first because at() would throw on a missing key.
            const std::string key = "Lang_" + std::to_string(language) + "_" + hint;
            ASSERT_TRUE(info.count(key)) << key;
            EXPECT_FALSE(info.at(key).empty()) << key;
        }
    EXPECT_TRUE(info.count("en_target_name")) << "level play's own texts stay beside them";
    const auto teach = engine::PropertyList::readStringDictionary("GameFonts/GameTeachHome.xml");
    // This hint has three texts, numbered 0 to 2, not one for each of the six languages.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(teach.at("tap_here_to_enter_" + std::to_string(k)).empty()) << k;
}

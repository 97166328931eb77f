// The decorations tab's share of the package: every picture, studio file and
// text it names is there in each language, every touch area lies on its
// decoration and apart from the others, and the tutorial's targets lie over
// what they point at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/ChooseDecotate.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/DecotateTeachLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Callers pass boxes in world coordinates, so the result can be compared with nodes under other
// parents.
engine::Vec2 Centre(const engine::Rect& box)
{
    return engine::Vec2(box.getMidX(), box.getMidY());
}

// A map's decorations tab on the home map, map 1 and the map at level 12.
ChooseDecotate* OpenTab(HomeFixture& home, int map)
{
    // Map 1's progress decides whether the decorations tab is offered, so it is opened even when
    // another map is under test. Level 12 is past the 5 that the tab needs.
    HomeFixture::OpenLevels(1, 12);
    HomeFixture::OpenLevels(map, 12);
    SceneSelectLevel* scene = home.Enter(map, 2, map >= 6 ? 1 : 0);
    // The scene puts the list up by itself here, so it has to be looked up among the scene's
    // children.
    auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(scene, SceneSelectLevel::kZPopup);
    home.Game().StepSeconds(0.5f);
    // The result is null when there is no list, and also when the list shows another tab. Callers
    // must check it before use.
    return list ? list->GetDecorationPanel() : nullptr;
}

} // namespace

TEST(DecorationContent, EveryPictureStudioFileAndTextTheTabNamesIsThere)
{
    HomeFixture home;
    // The log has to exist before the first panel opens, as the whole test rests on what it has
    // gathered by the end.
    TestLog log;
    // These are set once and never refilled, so they have to last for all 36 panels, six languages
    // with six maps each.
    Store().setInt(HomeStatusBar::kCoinKey, 100000);
    Store().setInt(HomeStatusBar::kDiamondKey, 100);
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        Store().setInt("Game_Language_String", language);
        // True asks for the tutorial. The flags are set again for each language, so that a
        // tutorial finished in one language does not keep the next one's texts from loading.
        Store().setBool("Save_Teach_Data_11", true);
        Store().setBool("Save_Teach_Data_26", true);
        for (int map = 1; map <= 6; ++map) {
            // Slots 0, 2, 4 and 6 get level 0 and slots 1, 3 and 5 level 1. The posts opened below
            // for slots 0 and 1 therefore cover both states.
            for (int slot = 0; slot < 7; ++slot)
                Store().setInt("Game_Big" + std::to_string(map) + "_Decotate_ID_" + std::to_string(slot) + "_Level",
                               slot % 2);
            ChooseDecotate* panel = OpenTab(home, map);
            ASSERT_NE(panel, nullptr) << map;
            // The tutorial's steps show every picture it has.
            for (int tap = 0; tap < 4; ++tap)
                if (DecotateTeachLayer* teach = panel->GetTeach())
                    home.Game().Tap(tap == 1 ? teach->GetGoodsTarget() : teach->GetUpgradeTarget());
            // By now the tutorial has had up to four taps: the upgrade target, the goods target,
            // then the upgrade target twice. It is fetched anew before each tap, because a tap may
            // have ended it.
            home.Game().StepSeconds(0.5f);
            panel->ShowDecorationPost(0);
            panel->UpGoodsEndData();
            panel->ShowDecorationPost(1);
            home.Game().StepSeconds(1.2f);
            if (map == 6)
                for (int change = 0; change < 2; ++change) {
                    panel->ClearInfoLayerButton(nullptr);
                    home.Game().Tap(panel->GetDayNightToggle());
                }
        }
    }
    // Comparing with an empty vector, instead of asking whether the list is empty, makes a failure
    // print the names that are missing.
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});
}

TEST(DecorationContent, EachTouchAreaLiesOnItsDecorationAndApartFromTheOthers)
{
    HomeFixture home;
    for (int map = 1; map <= 6; ++map) {
        for (bool night : {false, true}) {
            // Only map 6 is measured by night as well, which makes seven panels in all.
            if (night && map != 6)
                continue;
            SCOPED_TRACE(::testing::Message() << "map " << map << (night ? " night" : ""));
            // Both values are stored before the tab opens, so that the panel is built for the
            // right time of day and without the tutorial.
            Store().setBool("Game_Save_Scene_6_Decotate_Day_Night", night);
            Store().setBool("Save_Teach_Data_26", false);
            ChooseDecotate* panel = OpenTab(home, map);
            ASSERT_NE(panel, nullptr);
            std::vector<engine::Rect> areas;
            for (int slot = 0; slot < panel->SlotCount(); ++slot) {
                const engine::Rect touch = TestDriver::WorldBox(panel->GetSlotTouch(slot));
                EXPECT_GE(touch.size.width, 30) << slot << ": a finger finds it";
                EXPECT_GE(touch.size.height, 30) << slot;
                // Only the centre of the touch area has to lie on the picture; its edges may reach
                // past it.
                EXPECT_TRUE(TestDriver::WorldBox(panel->GetSlotPicture(slot)).containsPoint(Centre(touch)))
                    << "slot " << slot << " lies beside its picture";
                // Each area is compared with those before it, so every pair is checked once: slot
                // 2 against 0 and 1. The list starts empty for each panel, so areas of different
                // maps never meet.
                for (size_t other = 0; other < areas.size(); ++other)
                    EXPECT_FALSE(areas[other].intersectsRect(touch)) << "slot " << slot << " overlaps slot " << other;
                areas.push_back(touch);
            }
        }
    }

    // The tutorial's targets lie over the tablecloth's touch area and the upgrade button.
    Store().setBool("Save_Teach_Data_11", true);
    ChooseDecotate* panel = OpenTab(home, 1);
    DecotateTeachLayer* teach = panel->GetTeach();
    ASSERT_NE(teach, nullptr);
    // Slot 6 is the tablecloth. The target must cover the centre of its touch area, not the whole
    // of it.
    const engine::Vec2 tablecloth = Centre(TestDriver::WorldBox(panel->GetSlotTouch(6)));
    EXPECT_TRUE(TestDriver::WorldBox(teach->GetGoodsTarget()).containsPoint(tablecloth));
    panel->ShowDecorationPost(6);
    home.Game().StepSeconds(0.5f);
    // The button is measured with slot 6's post open and half a second of frames run.
    const engine::Vec2 button = Centre(TestDriver::WorldBox(panel->GetUpgradeButton()));
    EXPECT_TRUE(TestDriver::WorldBox(teach->GetUpgradeTarget()).containsPoint(button));
}

TEST(DecorationContent, TheTabsTextsComeInEveryLanguage)
{
    HomeFixture home;
    const auto names = engine::PropertyList::readStringDictionary("GameFonts/GameDecotate.xml");
    const auto steps = engine::PropertyList::readStringDictionary("GameFonts/GameTeachHome.xml");
    const auto intro = engine::PropertyList::readStringDictionary("GameFonts/GameTeach.xml");
    std::vector<std::string> keys;
    // Six languages with four rows each make 24 keys, from Lang_0_info_name_0 to
    // Lang_5_info_name_3.
    for (int language = 0; language < 6; ++language)
        for (int row = 0; row < 4; ++row)
            keys.push_back("Lang_" + std::to_string(language) + "_info_name_" + std::to_string(row));
    // A missing key counts as an empty text, so both fail with the key's name. Asking count first
    // keeps at from throwing and ending the test early.
    for (const std::string& key : keys)
        EXPECT_FALSE(names.count(key) ? names.at(key).empty() : true) << key;
    // The step texts are checked for languages 0 to 2 only, unlike the other two groups, which
    // cover six. Every entry of the braced list below must be a std::string, or its type cannot be
    // deduced.
    for (int language = 0; language < 3; ++language) {
        const std::string t = std::to_string(language);
        for (const std::string& key : {"decorate_teach_free_langue_" + t, "decorate_teach_langue_" + t + "_id_0",
                                       "decorate_teach_langue_" + t + "_id_1"})
            EXPECT_FALSE(steps.count(key) ? steps.at(key).empty() : true) << key;
    }
    // The keys come from the game's own day and night tables, so a key changed there is checked
    // here without touching the test.
    for (int language = 0; language < 6; ++language)
        for (const char* key : {DataGame::DecotateTeachKeyDay[language], DataGame::DecotateTeachKeyNight[language]})
            EXPECT_FALSE(intro.count(key) ? intro.at(key).empty() : true) << key;
    EXPECT_TRUE(steps.count("tap_here_to_enter_0")) << "the home map's own texts stay beside them";
}

// The kitchen tab's share of the package: every picture, studio file and
// text the panel, the new-station show, the explanation and the kitchen
// tutorial name is there in every language, and map 1's stations stand where
// the tutorial's steps point.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataReadGame.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenEventLayer.h"
#include "worldmap/KitchenTeachLayer.h"
#include "worldmap/KitchenUnlockLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

} // namespace

TEST(KitchenPanelContent, EveryPictureStudioFileAndTextOfTheKitchenTabIsThere)
{
    HomeFixture home;
    TestLog log;
    for (int language : {0, 1, 3}) {
        SCOPED_TRACE(language);
        Store().setInt("Game_Language_String", language);
        for (int map = 1; map <= 7; ++map) {
            SCOPED_TRACE(map);
            Store().clear();
            Store().setInt("Game_Language_String", language);
            HomeFixture::OpenLevels(1, map == 1 ? 20 : 40);
            HomeFixture::OpenLevels(map, 20);
            Store().setInt("Game_Big" + std::to_string(map) + "_Goods1_Save_Level", 3);
            Store().setInt("Game_Money_Save_Num", 1000000);
            Store().setInt("Game_Gem_Save_Num", 1000);
            // The entry after a win: the kitchen tab, its tutorial on map 1, and the news of new stations.
            SceneSelectLevel* scene = home.Enter(map, 1);
            auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(scene, SceneSelectLevel::kZPopup);
            ASSERT_NE(list, nullptr);
            ChooseKitchen* panel = list->GetKitchenPanel();
            ASSERT_NE(panel, nullptr);
            panel->UpKitchenEndData();
            panel->ButtonShowExplainLayer(nullptr);
            home.Game().StepSeconds(2.0f);
            auto* news = HomeFixture::ChildAt<KitchenUnlockLayer>(scene, SceneSelectLevel::kZHomePopup);
            if (news) {
                EXPECT_NE(news->GetStationNode(), nullptr);
            }
        }
    }
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});
}

TEST(KitchenPanelContent, EveryStationHasItsPictureAndEveryGridItsStations)
{
    HomeFixture home;
    for (int map = 1; map <= 7; ++map) {
        SCOPED_TRACE(map);
        if (map <= 6) {
            EXPECT_EQ(DataReadGame::GoodsCountByMap(map), ChooseKitchen::GridCount(map));
        }
        // Map 7 has no grid, but a win there announces its stations.
        for (int goods = 0; goods < DataReadGame::GoodsCountByMap(map); ++goods) {
            const std::string picture = ChooseKitchen::GoodsPicture(map, goods);
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(picture)) << picture;
        }
    }
}

TEST(KitchenPanelContent, TheTutorialsStationsComeFirstAndOpenByLevelTwo)
{
    HomeFixture home;
    DataReadGame data;
    data.ReadKitchenData(1);
    // Its first upgrade is the station shown first, its second the second cell.
    EXPECT_EQ(data.GoodsOrder[0], 0);
    EXPECT_EQ(data.GoodsOrder[1], 1);
    for (int goods : {0, 1})
        EXPECT_LE(data.GoodsLevelTable[size_t(goods)][0].ClearLevel, 2) << goods;

    // The hot badge's table names map 1's stations or none.
    CSVFile table(",");
    ASSERT_TRUE(table.openFile(ChooseKitchen::kHotListFile));
    for (int row = 1; row <= 13; ++row)
        for (int pass = 0; pass < 3; ++pass) {
            const int goods = table.getInt(row, 2 + 2 * pass);
            EXPECT_TRUE(goods >= -1 && goods < 13) << row << "," << pass;
            EXPECT_GE(table.getInt(row, 1 + 2 * pass), 0);
        }
}

TEST(KitchenPanelContent, TheTextsExistInEveryLanguage)
{
    HomeFixture home;
    const auto homeTexts = engine::PropertyList::readStringDictionary(KitchenEventLayer::kTexts);
    auto has = [&](const std::string& key) {
        const auto found = homeTexts.find(key);
        return found != homeTexts.end() && !found->second.empty();
    };
    for (int t = 0; t < 3; ++t) {
        for (int i = 0; i < KitchenEventLayer::kValueCount; ++i)
            EXPECT_TRUE(has("kitchen_event_info_langue_" + std::to_string(t) + "_id_" + std::to_string(i)));
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(has("kitchen_teach_langue_" + std::to_string(t) + "_id_" + std::to_string(i)));
        EXPECT_TRUE(has("kitchen_teach_level_" + std::to_string(t)));
    }
    EXPECT_TRUE(has("tap_here_to_enter_0")) << "the home map's texts share the file";
    const auto teach = engine::PropertyList::readStringDictionary(KitchenTeachLayer::kLevelTexts);
    for (const char* key : {"en_Scene_teach_kitchen", "Scene_teach_kitchen", "jp_Scene_teach_kitchen",
                            "ko_Scene_teach_kitchen", "de_Scene_teach_kitchen"}) {
        const auto found = teach.find(key);
        EXPECT_TRUE(found != teach.end() && !found->second.empty()) << key;
    }
}

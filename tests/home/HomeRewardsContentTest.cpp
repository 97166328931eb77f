// The home rewards' share of the package: every picture, studio file, text
// and tagged node the award pop-ups, the hero level-up, the map unlocking
// the lucky box, the daily tasks and the timed earnings look for is there, in both scripts of
// pictures, and every task that can be drawn has its target and texts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/CSLoader.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/HeroUpLayer.h"
#include "home/HomeEarnings.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/BuyUnLockLayer.h"
#include "worldmap/MapLuckLayer.h"
#include "worldmap/SceneSelectLevel.h"
#include "worldmap/UnLockSceneLayer.h"

namespace {

// What the screens show is steered through these keys, so the order of writing a key and creating
// a screen matters all through the tests below.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A set whose nine boxes pay each kind of prize.
void StoreEveryPrize()
{
    // The two lists run side by side, one entry per box. The first four entries hold the kinds 0,
    // 1, 2 and 3 once each, which matches the four openings made by the test; kind 3 carries no
    // amount.
    const int kinds[] = {0, 1, 2, 3, 1, 2, 2, 2, 3};
    const int amounts[] = {6, 1200, 5, 0, 1300, 6, 7, 5, 0};
    for (int i = 0; i < MapLuckLayer::kBoxCount; ++i) {
        Store().setInt(engine::StringFormat(MapLuckLayer::kKindKey, i), kinds[i]);
        Store().setInt(engine::StringFormat(MapLuckLayer::kAmountKey, i), amounts[i]);
        Store().setBool(engine::StringFormat(MapLuckLayer::kOpenedKey, i), false);
    }
    // The count of opened boxes has to agree with the nine flags just cleared, so that the set
    // reads as stored but untouched.
    Store().setInt(MapLuckLayer::kOpenCountKey, 0);
}

} // namespace

TEST(HomeRewardsContent, EveryPictureStudioFileAndTaggedNodeTheRewardScreensNameIsThere)
{
    HomeFixture home;
    TestLog log;
    HomeFixture::OpenLevels(1, 20);
    // Coins are stored before the map is entered, so the screens that ask a price open with plenty
    // in hand.
    Store().setInt(HomeStatusBar::kCoinKey, 100000);
    // Two languages are enough for the screens, as the pictures come in two scripts. The texts are
    // checked for all six languages after the loop.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Store().setInt("Game_Language_String", language);
        SceneSelectLevel* scene = home.Enter(1, 3);
        TestDriver& game = home.Game();
        // The slots start at 1, and kTappableSlots itself is not included.
        for (int slot = 1; slot < SceneSelectLevel::kTappableSlots; ++slot)
            scene->addChild(BuyUnLockLayer::create(scene, scene->GetStatusBar(), slot), SceneSelectLevel::kZPopup);
        scene->addChild(UnLockSceneLayer::create(), SceneSelectLevel::kZPopup);
        scene->addChild(HeroUpLayer::create(7), SceneSelectLevel::kZTopPopup);
        // Each kind of award gets a layer of its own, put on the map before its award is made. The
        // variable is reused, while the earlier layers stay on the map and go on playing.
        ControlGetCurrencyLayer* award = ControlGetCurrencyLayer::create(scene->GetStatusBar());
        scene->addChild(award, SceneSelectLevel::kZHomePopup);
        award->CreateAward(ControlGetCurrencyLayer::kAwardBoth, 100, 5);
        award = ControlGetCurrencyLayer::create(scene->GetStatusBar());
        scene->addChild(award, SceneSelectLevel::kZHomePopup);
        award->CreateAwardTask(0, 10, 0, 5);
        award = ControlGetCurrencyLayer::create(scene->GetStatusBar());
        scene->addChild(award, SceneSelectLevel::kZHomePopup);
        award->ShowAwardInfo(100, 5);
        for (int kind = 5; kind <= 7; ++kind) {
            award = ControlGetCurrencyLayer::create(scene->GetStatusBar());
            scene->addChild(award, SceneSelectLevel::kZBanner);
            award->TimeUnlockTaskTouch(kind);
        }
        game.StepSeconds(1.5f);

        // The lucky box: a new set's panel, then a stored set's boxes and each kind of prize.
        Store().setInt(MapLuckLayer::kOpenCountKey, 0);
        for (int i = 0; i < MapLuckLayer::kBoxCount; ++i)
            Store().setInt(engine::StringFormat(MapLuckLayer::kKindKey, i), 0);
        MapLuckLayer* luck = MapLuckLayer::create(scene->GetStatusBar());
        scene->addChild(luck, SceneSelectLevel::kZPopup + 1);
        game.StepSeconds(2.0f);
        // The first box layer goes before the prizes are stored, so the layer created next is the
        // one that reads them.
        luck->removeFromParent();
        StoreEveryPrize();
        luck = MapLuckLayer::create(scene->GetStatusBar());
        scene->addChild(luck, SceneSelectLevel::kZPopup + 1);
        // A round waits for the boxes, opens one, lets its animation play for three seconds and
        // returns to the boxes, ready for the next slot.
        for (int slot = 0; slot < 4; ++slot) {
            game.StepSeconds(1.0f);
            luck->CreateBoxOpenFunc(slot);
            game.StepSeconds(3.0f);
            luck->ShowBoxLayer();
        }

        // The task board of each area with every kind of task once, claimed and claimable.
        for (int area : {0, 1}) {
            // The plan value does not change from round to round, so it is stored once per area,
            // for each map and slot, ahead of the boards.
            for (int map = 1; map <= HomeTask::kTaskMaps; ++map)
                for (int slot = 0; slot < 3; ++slot)
                    GameControl::SetIntDataInfoValue(HomeTask::kPlanKey, 1000, map, slot);
            // Twenty rounds bring up each of the 20 kinds of the first slot. The other two slots
            // have shorter lists and start over by remainder: with 6 entries, round 8 takes entry
            // 2.
            for (int round = 0; round < 20; ++round) {
                // The tables count maps from 0 and the stored keys count them from 1, hence i
                // beside i + 1.
                for (int i = 0; i < HomeTask::kTaskMaps; ++i) {
                    GameControl::SetIntDataInfoValue(HomeTask::kKindKey, round, i + 1, 0);
                    // The customer slot stores a kind taken from the map's own list, not the
                    // position in that list.
                    GameControl::SetIntDataInfoValue(
                        HomeTask::kKindKey, HomeTask::kCustomerKinds[i][round % HomeTask::kCustomerKindCount[i]],
                        i + 1, 1);
                    GameControl::SetIntDataInfoValue(HomeTask::kKindKey, round % HomeTask::kMapTaskKindCount[i],
                                                     i + 1, 2);
                    // Even rounds show the third task as claimed and odd rounds as open to claim,
                    // so the pictures of both states are asked for.
                    Store().setBool(engine::StringFormat(HomeTask::kFinishKey, i + 1, 2), round % 2 == 0);
                }
                Store().setInt("Game_Select_Scene_ID", area);
                HomeTask* board = HomeTask::create(scene->GetStatusBar(), false);
                scene->addChild(board, SceneSelectLevel::kZHomePopup);
                // One step is enough for a board to come up. It is removed straight after, or 40
                // boards would gather on the map in each language.
                game.Step();
                board->removeFromParent();
            }
        }
        // The area goes back to 0 after each part that changes it, so the second language does not
        // begin in area 1.
        Store().setInt("Game_Select_Scene_ID", 0);

        // The earnings of each area: a due claim, a counting one, an earned bag and a preview.
        for (int map = 1; map <= 6; ++map) {
            HomeFixture::OpenLevels(map, 1);
            for (int level = 1; level <= 40; ++level)
                GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", level <= 15 ? 3 : 0, map, level);
        }
        // A stored time well in the past makes the claim of map 1 due; the time is not touched for
        // the other maps, which leaves them counting.
        GameControl::SetIntDataInfoValue(HomeEarnings::kTimeKey, GameControl::GetNowTimeStamp() - 90000, 1);
        for (int area : {0, 1}) {
            Store().setInt("Game_Select_Scene_ID", area);
            HomeEarnings* earnings = HomeEarnings::create(scene->GetStatusBar());
            scene->addChild(earnings, SceneSelectLevel::kZHomePopup);
            earnings->ShowTimeMoneyButton(false, 0);
            // Pressed before the bag is earned, this shows the preview. The same call after the
            // key is written shows the earned bag.
            earnings->GetMoneyBagButton(nullptr, 1);
            // Bag keys run on across the areas, five to each: the button with index 1 is map 2 in
            // area 0 and map 2 + 5 = 7 in area 1.
            GameControl::SetIntDataInfoValue(HomeEarnings::kBagKey, 1, 2 + 5 * area);
            earnings->GetMoneyBagButton(nullptr, 1);
            game.StepSeconds(1.2f);
            earnings->removeFromParent();
        }
        Store().setInt("Game_Select_Scene_ID", 0);
    }
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});

    // The text files are read directly here, so an absent key is told apart from an empty text and
    // named in the failure.
    const auto info = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    const auto earnings = engine::PropertyList::readStringDictionary("GameFonts/GameEarnings.xml");
    for (const char* key : {"Earning_CLAIM", "Earning_Teach"})
        for (int language = 0; language < 6; ++language) {
            const std::string name = "Lang_" + std::to_string(language) + "_" + key;
            // The ASSERT must come before the lookup, because at() throws on a key that is not
            // there.
            ASSERT_TRUE(earnings.count(name)) << name;
            EXPECT_FALSE(earnings.at(name).empty()) << name;
        }
    for (const char* key : {"UnLock_Text", "development"})
        for (int language = 0; language < 6; ++language) {
            const std::string name = "Lang_" + std::to_string(language) + "_" + key;
            ASSERT_TRUE(info.count(name)) << name;
            EXPECT_FALSE(info.at(name).empty()) << name;
        }
}

TEST(HomeRewardsContent, EveryTaskThatCanBeDrawnHasATargetAndEveryTextIsThere)
{
    HomeFixture home;
    HomeFixture::OpenLevels(1, 1);
    // Created without a status bar and not put on a scene, as it is only asked for its targets.
    HomeTask* tasks = HomeTask::create(nullptr, true);
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameTask.xml");
    // Counts the key before reading it, so an absent key gives false instead of an exception; an
    // empty text also counts as not there.
    auto has = [&texts](const std::string& key) { return texts.count(key) && !texts.at(key).empty(); };
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        // The start shared by the language's task keys; with language 2, map 0 and kind 3 the full
        // key is "Lang_2_Task_Scene_0_3".
        const std::string lang = "Lang_" + std::to_string(language) + "_Task_";
        for (const char* key : {"Teach", "Level_0", "People_0", "People_1"})
            EXPECT_TRUE(has(lang + key)) << key;
        for (int i = 0; i < HomeTask::kTaskMaps; ++i)
            for (int kind = 0; kind < HomeTask::kMapTaskKindCount[i]; ++kind)
                EXPECT_TRUE(has(lang + "Scene_" + std::to_string(i) + "_" + std::to_string(kind))) << i << kind;
    }
    for (int i = 0; i < HomeTask::kTaskMaps; ++i) {
        SCOPED_TRACE(i);
        // The three slots draw from different ranges, so each has its own loop: 0 to 19 for
        // levels, the listed values for customers, and 0 up to the map's count for map tasks.
        for (int kind = 0; kind < 20; ++kind)
            EXPECT_GT(tasks->Target(i, HomeTask::kSlotLevel, kind), 0) << kind;
        // The kind asked about is the list's value, while a failure prints its position k.
        for (int k = 0; k < HomeTask::kCustomerKindCount[i]; ++k)
            EXPECT_GT(tasks->Target(i, HomeTask::kSlotCustomer, HomeTask::kCustomerKinds[i][k]), 0) << k;
        for (int kind = 0; kind < HomeTask::kMapTaskKindCount[i]; ++kind)
            EXPECT_GT(tasks->Target(i, HomeTask::kSlotMap, kind), 0) << kind;
    }
}

TEST(HomeRewardsContent, TheLuckyBoxOpeningHoldsItsTwelveItemsAndItsSparkle)
{
    HomeFixture home;
    engine::Node* play = engine::CSLoader::createNode("GameAct/MapBoxNode/LuckBoxPlay.csb");
    // Each pair is an item's tag and the tag of the sprite inside it. They follow no fixed step
    // (58 holds 56, 59 holds 60), so they are written out one by one.
    const std::pair<int, int> items[] = {{58, 56}, {59, 60}, {63, 64}, {65, 66}, {69, 70}, {71, 72},
                                         {73, 74}, {75, 76}, {77, 78}, {79, 80}, {83, 84}, {85, 86}};
    for (const auto& item : items) {
        engine::Node* outer = play->getChildByTag(item.first);
        // This stops the test before the next line would reach through a null node. The inner tag
        // needs no such stop, since a cast from null just gives null.
        ASSERT_NE(outer, nullptr) << item.first;
        EXPECT_NE(dynamic_cast<engine::Sprite*>(outer->getChildByTag(item.second)), nullptr) << item.second;
    }
    // For the sparkle, and for the two tags of the money animation below, being there is enough;
    // their type is not checked.
    EXPECT_NE(play->getChildByTag(12), nullptr);
    engine::Node* money = engine::CSLoader::createNode("GameAct/Communal/GameMoneyAct.csb");
    EXPECT_NE(money->getChildByTag(143), nullptr);
    EXPECT_NE(money->getChildByTag(46), nullptr);
}

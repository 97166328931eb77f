// The news of new stations: after a win that makes stations unlockable the
// home map opens the kitchen tab with the stations shown one by one, each
// taking its tap only a second after it shows, and they are written open
// only after the last tap.

#include "worldmap/KitchenUnlockLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "data/DataReadGame.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/HouseBotMoves.h"
#include "support/LevelBot.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

bool IsOpen(int goods)
{
    return Store().getBool("Game_Big1_Goods" + std::to_string(goods) + "_Save_Lock", false);
}

std::string ShownPicture(const KitchenUnlockLayer* news)
{
    engine::Node* station = news->GetStationNode();
    auto* picture = dynamic_cast<engine::Sprite*>(station ? station->getChildByTag(KitchenUnlockLayer::kPictureTag)
                                                          : nullptr);
    return picture ? picture->getResourceName() : "(none)";
}

// The bot's game plays no sounds of its own accord.
struct SoundOn
{
    SoundOn() { GameApplication::enableSoundEffectt = true; }
    ~SoundOn() { GameApplication::enableSoundEffectt = false; }
};

constexpr int kShowSound = 9;
const engine::Vec2 kMiddle(640, 360);

} // namespace

TEST(NewStations, TwoStationsAWinUnlocksAreShownInTurnAndWrittenOnlyAfterTheLastTap)
{
    HouseBotMoves moves;
    LevelBot bot(moves);
    SoundOn sound;
    TestDriver& game = bot.Game();
    // Map 1 at level 4 with its stations open so far; the fryer (3) and the fries (6) open at level 5.
    HomeFixture::OpenLevels(1, 4);
    for (int teach : {10, 11})
        Store().setBool("Save_Teach_Data_" + std::to_string(teach), false);
    DataReadGame().ClearGoodsLock(1, 4, false);
    ASSERT_FALSE(IsOpen(3));
    ASSERT_FALSE(IsOpen(6));

    const LevelBot::Result result = bot.Play(4);
    ASSERT_TRUE(result.won) << result.Describe();
    GameOver* over = FirstChildOf<GameOver>(bot.Level());
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetEntryKind(), 1);
    game.StepSeconds(3.5f);
    ASSERT_NE(over->GetPart(GameOver::kNextTag), nullptr);
    game.Tap(over->GetPart(GameOver::kNextTag));

    // Home on the kitchen tab, the news over it.
    KitchenUnlockLayer* news = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            SceneSelectLevel* home = LastChildOf<SceneSelectLevel>(game.Scene());
            return home && (news = HomeFixture::ChildAt<KitchenUnlockLayer>(home, SceneSelectLevel::kZHomePopup));
        },
        10));
    SceneSelectLevel* home = LastChildOf<SceneSelectLevel>(game.Scene());
    auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabKitchen);
    EXPECT_EQ(news->GetCount(), 2);
    const int shows = EffectsPlayed(kShowSound);

    // Nothing shows for two thirds of a second, and no tap counts before a second after that.
    game.StepSeconds(0.6f);
    EXPECT_EQ(news->GetShownCount(), 0);
    game.StepSeconds(0.1f);
    EXPECT_EQ(news->GetShownCount(), 1);
    EXPECT_EQ(ShownPicture(news), ChooseKitchen::GoodsPicture(1, 3));
    EXPECT_EQ(EffectsPlayed(kShowSound), shows + 1);
    for (float wait : {0.3f, 0.6f}) {
        game.StepSeconds(wait);
        game.Tap(kMiddle);
        EXPECT_EQ(ShownPicture(news), ChooseKitchen::GoodsPicture(1, 3));
        EXPECT_FALSE(news->IsTapReady());
    }

    // The first tap once ready fades the first station; a quick second tap skips nothing.
    game.StepSeconds(0.1f);
    ASSERT_TRUE(news->IsTapReady());
    game.Tap(kMiddle);
    game.Tap(kMiddle);
    game.StepSeconds(0.3f);
    EXPECT_EQ(news->GetShownCount(), 2);
    EXPECT_EQ(ShownPicture(news), ChooseKitchen::GoodsPicture(1, 6));
    EXPECT_EQ(EffectsPlayed(kShowSound), shows + 2);
    game.Tap(kMiddle);
    game.StepSeconds(0.5f);
    game.Tap(kMiddle);
    EXPECT_EQ(news->GetShownCount(), 2);
    EXPECT_FALSE(IsOpen(3));
    EXPECT_FALSE(IsOpen(6));

    // The last tap: the dim fades, and the stations are written when the station has gone.
    game.StepSeconds(0.6f);
    game.Tap(kMiddle);
    game.StepSeconds(0.1f);
    EXPECT_FALSE(IsOpen(3)) << "still fading";
    EXPECT_LT(news->GetShadowLayer()->getOpacity(), 150);
    game.StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen(3));
    EXPECT_TRUE(IsOpen(6));
    EXPECT_EQ(HomeFixture::CountOf<KitchenUnlockLayer>(home), 0);
    EXPECT_EQ(EffectsPlayed(kShowSound), shows + 2);
}

TEST(NewStations, LeavingBeforeTheLastTapShowsThemAgainNextTime)
{
    HomeFixture fixture;
    HomeFixture::OpenLevels(1, 5);
    Store().setBool("Save_Teach_Data_10", false);
    DataReadGame().ClearGoodsLock(1, 4, false);
    SceneSelectLevel* home = fixture.Enter(1, 1);
    auto* news = HomeFixture::ChildAt<KitchenUnlockLayer>(home, SceneSelectLevel::kZHomePopup);
    ASSERT_NE(news, nullptr);
    fixture.Game().StepSeconds(1.8f);
    fixture.Game().Tap(kMiddle);
    fixture.Game().StepSeconds(0.3f);
    ASSERT_EQ(news->GetShownCount(), 2);

    home = fixture.Enter(1, 1);   // the player went away meanwhile
    EXPECT_FALSE(IsOpen(3));
    news = HomeFixture::ChildAt<KitchenUnlockLayer>(home, SceneSelectLevel::kZHomePopup);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetCount(), 2);
}

TEST(NewStations, ACountAboveTheStationsStillToOpenShowsOnlyThose)
{
    HomeFixture fixture;
    HomeFixture::OpenLevels(1, 5);
    DataReadGame().ClearGoodsLock(1, 4, false);
    fixture.Enter(1, 3);
    for (int count : {5, 2, 0}) {
        SCOPED_TRACE(count);
        KitchenUnlockLayer* news = KitchenUnlockLayer::create(1, count);
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(news->GetCount(), count == 0 ? 0 : 2);
    }
    // With nothing to show the news leaves at once.
    KitchenUnlockLayer* none = KitchenUnlockLayer::create(1, 0);
    fixture.Home()->addChild(none, SceneSelectLevel::kZHomePopup);
    fixture.Game().StepSeconds(0.8f);
    EXPECT_EQ(HomeFixture::CountOf<KitchenUnlockLayer>(fixture.Home()), 0);
}

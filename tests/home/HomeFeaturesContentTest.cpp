// The package's share of the video gifts, sign-in, rate prompt, settings,
// exit question, wardrobe, pay bag and shop: every picture, studio file and
// text these screens name is there in every language, each dressable kind
// has its wardrobe art, and the pictures a player reads are not covered.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/GameSigninLayer.h"
#include "home/HomeClothingLayer.h"
#include "home/HomePayBag.h"
#include "home/HomeSettingLayer.h"
#include "home/HomeShopLayer.h"
#include "home/HomeStatusBar.h"
#include "home/HomeWatchTv.h"
#include "home/OtherButtonLayer.h"
#include "support/ChildOfType.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// One shared settings instance serves the whole program, so a key written in one language pass
// still holds in the next unless that pass writes it again.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Opens every screen and mode of these features once on the home map.
void ShowEveryScreen(HomeFixture& home)
{
    // Both sign-in keys go in before Enter, because the window comes up with the map built there.
    // They are written anew in each language pass, since the SigninButton call below takes the day
    // and the next pass needs an untaken one.
    Store().setBool(SceneSelectLevel::kSigninOnceKey, false);
    Store().setInt(GameSigninLayer::kDayKey, 3);   // some days taken, one today, some to come
    SceneSelectLevel* scene = home.Enter(1, 4);
    home.Game().StepSeconds(2.0f);
    if (auto* signin = HomeFixture::ChildAt<GameSigninLayer>(scene, SceneSelectLevel::kZTopPopup))
        signin->SigninButton(nullptr);
    home.Game().StepSeconds(2.0f);

    home.Game().Tap(scene->GetFeatureButton(SceneSelectLevel::kFeatureWatchTv));
    if (auto* tv = HomeFixture::ChildAt<HomeWatchTv>(scene, SceneSelectLevel::kZHomePopup))
        tv->GetWatchTvAward();
    home.Game().StepSeconds(1.5f);
    // These layers are put straight on the map instead of being reached by taps: what counts here
    // is which pictures they ask for, not the way a player gets to them.
    for (int kind = 0; kind < 3; ++kind)
        scene->addChild(OtherButtonLayer::create(OtherButtonLayer::kModeAward, scene->GetStatusBar(), kind, 5),
                        SceneSelectLevel::kZTopPopup);
    scene->addChild(OtherButtonLayer::create(OtherButtonLayer::kModeRate, scene->GetStatusBar(), 0, 0),
                    SceneSelectLevel::kZPopup);
    home.Game().Tap(scene->GetSettingsButton());
    if (auto* settings = HomeFixture::ChildAt<HomeSettingLayer>(scene, SceneSelectLevel::kZHomePopup)) {
        home.Game().StepSeconds(0.5f);
        home.Game().Tap(settings->GetExitButton());
        // The language handed over is the one already current, so the switching code runs and asks
        // for its content while the pass stays in its own language.
        settings->SetLanguageFunc(GameControl::CurrentLanguageId());
    }
    // Nine bags in all, three modes with three kinds. The kind is stored before each create
    // because the bag picks its rows and picture by that key.
    for (int mode = 0; mode < 3; ++mode) {
        for (int kind = 1; kind <= 3; ++kind) {
            Store().setInt(HomePayBag::kKindKey, kind);
            // False marks offer 1 as bought, so the stamp's picture is asked for along with the
            // offer's own.
            Store().setBool("Save_Flash_Sale_Buy_True_1", false);
            scene->addChild(HomePayBag::create(scene->GetStatusBar(), mode), SceneSelectLevel::kZHomePopup);
        }
    }
    for (int tab = 0; tab < 2; ++tab)
        scene->addChild(HomeShopLayer::create(tab, scene->GetStatusBar()), SceneSelectLevel::kZHomePopup);
    // One stretch of time serves all the layers added above; they may lie over one another, as
    // nothing more is tapped on this map.
    home.Game().StepSeconds(1.2f);
}

// The wardrobe with every dressable kind offered, turned once round, each
// costume shown, one bought and the hint of a shortage.
void ShowTheWardrobe(HomeFixture& home)
{
    // Builds a two-line table: the header "Map,K0,K1,...,K19" and the row "Map_1,1,1,...,0". Both
    // loops run over the same 20 columns, so each flag falls under its own kind.
    std::string unlock = "Map";
    for (int kind = 0; kind < 20; ++kind)
        unlock += ",K" + std::to_string(kind);
    unlock += "\nMap_1";
    // Kinds below kDressableKinds get 1 and the rest get 0, which keeps the wardrobe to the kinds
    // that can be worn.
    for (int kind = 0; kind < 20; ++kind)
        unlock += kind < HomeClothingLayer::kDressableKinds ? ",1" : ",0";
    home.Write(HomeClothingLayer::kUnlockFile, unlock + "\n");
    // The table, the tutorial key and the clothing stock must be in place before the scene is
    // created. With this key true the tutorial opens over the wardrobe, so its art and text are
    // asked for as well.
    Store().setBool("Save_Teach_Data_27", true);
    Store().setInt(HomeStatusBar::kClothKey, 100);
    home.Game().RunScene(HomeClothingLayer::scene());
    home.Game().StepSeconds(2.5f);
    auto* wardrobe = LastChildOf<HomeClothingLayer>(home.Game().Scene());
    // A failed ASSERT leaves this function only; the calling test goes on with its text checks and
    // the next language.
    ASSERT_NE(wardrobe, nullptr);
    home.Game().Tap(engine::Vec2(640, 360));   // the tutorial goes
    home.Game().StepSeconds(0.5f);
    // As many turns to the right as there are kinds bring the wardrobe back to the kind it started
    // with.
    for (int turn = 0; turn < HomeClothingLayer::kDressableKinds; ++turn) {
        // The strip is walked from its last cell down to 0, so cell 0 is the one chosen when the
        // arrow turns to the next kind. The count is read again on each turn, as it can differ
        // from kind to kind.
        for (int cell = wardrobe->GetStripCount() - 1; cell >= 0; --cell)
            wardrobe->AllClothLogoButton(nullptr, engine::Widget::TouchEventType::ENDED, cell);
        wardrobe->MovePeopleButton(nullptr, HomeClothingLayer::kArrowRight);
        home.Game().StepSeconds(0.7f);
    }
    wardrobe->AllClothLogoButton(nullptr, engine::Widget::TouchEventType::ENDED, 1);
    wardrobe->BuyClothingButton(wardrobe->GetBuyButton(), engine::Widget::TouchEventType::ENDED,
                                engine::Node::create());
    wardrobe->AllClothLogoButton(nullptr, engine::Widget::TouchEventType::ENDED, 2);
    wardrobe->ShowNeedMoreClothingNum();
    home.Game().StepSeconds(1.0f);
}

} // namespace

TEST(HomeFeaturesContent, EveryPictureStudioFileAndTextIsThereInEveryLanguage)
{
    // The log is set up before the first screen opens and is read once at the end, so it gathers
    // what was not found in all six passes.
    HomeFixture home;
    TestLog log;
    HomeFixture::OpenLevels(1, 10);
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        // The language is stored before the screens are built, since they choose pictures and
        // texts while being created.
        Store().setInt("Game_Language_String", language);
        ShowEveryScreen(home);
        ShowTheWardrobe(home);
        // The keys are patterns: for language 2, "Lang_%d_Exit_Text" becomes "Lang_2_Exit_Text".
        // The pattern is printed on failure, and the trace above adds the language.
        for (const char* key : {"Lang_%d_GoodGame", "Lang_%d_Exit_Button_Text", "Lang_%d_Exit_Text_Yes",
                                "Lang_%d_Exit_Text_No", "Lang_%d_Exit_Text", "Lang_%d_need_ClothingNum"})
            EXPECT_FALSE(GameControl::DictionaryText("GameFonts/GameLevelInfo.xml",
                                                     engine::StringFormat(key, language))
                             .empty())
                << key;
        EXPECT_FALSE(GameControl::DictionaryText("GameFonts/GameClothing.xml",
                                                 engine::StringFormat("Lang_%d_Clothing_Teach", language))
                         .empty());
    }
    EXPECT_FALSE(GameControl::DictionaryText("GameFonts/GameLevelInfo.xml", "Clothing_Null_Info_Logo").empty());
    // Comparing with an empty list, instead of asking whether the log is empty, makes a failure
    // print the names that were not found.
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});
}

TEST(HomeFeaturesContent, EachDaysAmountShowsBesideItsPicture)
{
    HomeFixture home;
    HomeFixture::OpenLevels(1, 1);
    Store().setBool(SceneSelectLevel::kSigninOnceKey, false);
    Store().setInt(GameSigninLayer::kDayKey, 3);
    SceneSelectLevel* scene = home.Enter(1, 4);
    home.Game().StepSeconds(2.0f);
    auto* signin = HomeFixture::ChildAt<GameSigninLayer>(scene, SceneSelectLevel::kZTopPopup);
    ASSERT_NE(signin, nullptr);
    ASSERT_NE(signin->GetWindow(), nullptr);
    std::vector<engine::Label*> amounts;
    std::vector<engine::Node*> days;
    for (engine::Node* child : signin->GetWindow()->getChildren()) {
        // Labels are taken out first whatever their z-order, so a label at 9 or above still counts
        // as an amount. Other children from z-order 9 upwards count as the days' pictures.
        if (auto* label = dynamic_cast<engine::Label*>(child))
            amounts.push_back(label);
        else if (child->getLocalZOrder() >= 9)
            days.push_back(child);
    }
    ASSERT_EQ(amounts.size(), 7u);
    for (engine::Label* amount : amounts) {
        SCOPED_TRACE(amount->getString());
        const engine::Rect text = TestDriver::WorldBox(amount);
        for (engine::Node* day : days) {
            const engine::Rect picture = TestDriver::WorldBox(day);
            // Width of the overlap, held at 0 when the boxes lie apart. Without that, gaps of -30
            // and -10 would multiply to a false overlap of 300.
            const float w = std::max(0.0f, std::min(text.getMaxX(), picture.getMaxX()) -
                                               std::max(text.getMinX(), picture.getMinX()));
            const float h = std::max(0.0f, std::min(text.getMaxY(), picture.getMaxY()) -
                                               std::max(text.getMinY(), picture.getMinY()));
            // Up to a quarter of the label's box may be touched, which allows for the empty rims
            // of pictures. A label of 40 by 20 has an area of 800, so an overlap of 10 by 20 still
            // passes and 11 by 20 does not.
            EXPECT_LE(w * h, text.size.width * text.size.height / 4) << "a day's picture covers an amount";
        }
    }
}

/*
 * Checks that the studio files and pictures used by the pause window, the result windows and the
 * boss contain the parts that code looks up by tag, type or animation name. Load builds a node
 * tree from a file, and the tests walk it with the tag constants of the screen classes, so
 * renumbering on either side shows up here. ExpectAnimations does the same for timelines. No
 * screen is opened and no level is played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "level/GameOver.h"
#include "level/GamePauseLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// The package's studio files, read as the screens read them.
class EndOfLevelContent : public ::testing::Test
{
protected:
    // Uses EXPECT because a GoogleTest ASSERT cannot leave a function that returns a value. The
    // root is returned even after a failure, so a caller that goes on to use it has to check for
    // null itself.
    engine::Node* Load(const std::string& file)
    {
        engine::Node* root = engine::CSLoader::createNode(file);
        EXPECT_TRUE(root && !root->getChildren().empty()) << file << " has content";
        return root;
    }

    // The ASSERT leaves just this helper; the calling test carries on with its next check.
    static void ExpectAnimations(const std::string& file, const std::vector<const char*>& names)
    {
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        for (const char* name : names)
            EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << file << " " << name;
    }

    // Members are built in this order and destroyed in reverse, so the driver exists for the whole
    // life of m_root.
    TestDriver m_driver;
    PackageRoot m_root;
};

} // namespace

TEST_F(EndOfLevelContent, PauseWindowHasItsPanelsButtonsAndMarks)
{
    engine::Node* window = Load(GamePauseLayer::kWindowFile);
    ASSERT_NE(window, nullptr);
    for (const GamePauseLayer::ButtonTags& b : GamePauseLayer::kButtons) {
        engine::Node* panel = window->getChildByTag(b.panel);
        ASSERT_NE(panel, nullptr) << b.panel;
        // The cast yields null both for a missing child and for one of another class, so a plain
        // node under the right tag fails too.
        EXPECT_NE(dynamic_cast<engine::Button*>(panel->getChildByTag(b.button)), nullptr) << b.button;
    }
    EXPECT_NE(window->getChildByTag(GamePauseLayer::kSoundPanel)->getChildByTag(GamePauseLayer::kSoundOffMark), nullptr);
    EXPECT_NE(window->getChildByTag(GamePauseLayer::kMusicPanel)->getChildByTag(GamePauseLayer::kMusicOffMark), nullptr);
    ExpectAnimations(GamePauseLayer::kWindowFile, {"begin", "back"});
}

TEST_F(EndOfLevelContent, ResultWindowsHaveEveryTaggedPart)
{
    struct Part { int tag; bool win; bool loss; };
    // One table serves both windows. A false is a demand as well: kDoubleTag must be absent from
    // the loss window, and kDefeatFigureTag from the win window.
    const Part kParts[] = {
        {GameOver::kRetryTag, true, true}, {GameOver::kNextTag, true, true}, {GameOver::kMoneyTag, true, true},
        {GameOver::kLevelPictureTag, true, true}, {GameOver::kHeroLevelTag, true, true},
        {GameOver::kDoubleTag, true, false}, {GameOver::kExpTag, true, true}, {GameOver::kStarTag, true, false},
        {GameOver::kTitleTag, true, true}, {GameOver::kDefeatFigureTag, false, true},
        {GameOver::kWinBarParentTag, true, false}, {GameOver::kLossBarParentTag, false, true},
    };
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        engine::Node* window = Load(win ? GameOver::kWinFile : GameOver::kLossFile);
        ASSERT_NE(window, nullptr);
        engine::Node* parts = window->getChildByTag(GameOver::kPartsTag);
        ASSERT_NE(parts, nullptr);
        // Comparing presence with the flag catches a part too many as well as a part missing.
        for (const Part& p : kParts)
            EXPECT_EQ(parts->getChildByTag(p.tag) != nullptr, win ? p.win : p.loss) << p.tag;
        for (int label : {GameOver::kMoneyTag, GameOver::kHeroLevelTag, GameOver::kExpTag})
            EXPECT_NE(dynamic_cast<engine::Label*>(parts->getChildByTag(label)), nullptr) << label;
        // The child tags inside the two buttons differ by window: 468 and 469 on a win, 21 and 22
        // on a loss.
        EXPECT_NE(parts->getChildByTag(GameOver::kRetryTag)->getChildByTag(win ? 468 : 21), nullptr);
        EXPECT_NE(parts->getChildByTag(GameOver::kNextTag)->getChildByTag(win ? 469 : 22), nullptr);
    }
    // The loss title and the separate title file share the inner tags 81 and 82 but not the outer
    // ones, which are 133 and 134 here and 135 and 136 there.
    engine::Node* loss = Load(GameOver::kLossFile)->getChildByTag(GameOver::kPartsTag)->getChildByTag(GameOver::kTitleTag);
    EXPECT_NE(loss->getChildByTag(133)->getChildByTag(81), nullptr);
    EXPECT_NE(loss->getChildByTag(134)->getChildByTag(82), nullptr);
    engine::Node* title = Load(GameOver::kTitleFile);
    EXPECT_NE(title->getChildByTag(135)->getChildByTag(81), nullptr);
    EXPECT_NE(title->getChildByTag(136)->getChildByTag(82), nullptr);

    ExpectAnimations(GameOver::kStarFile, {"animation0", "animation1", "animation2"});
    ExpectAnimations(GameOver::kTitleFile, {"animation0"});
    // A lower bound is enough, since the loop needs frame 93 to exist and a longer timeline does
    // no harm.
    EXPECT_GE(engine::CSLoader::createTimeline(GameOver::kDefeatFile)->getDuration(), 93) << "frames 14 to 93 loop";
}

TEST_F(EndOfLevelContent, BossFilesCarryTheirAnimations)
{
    ExpectAnimations("GameAct/PeopleBossAct/PeopleBoss_0.csb", {"zhengchang", "shuijiao", "shengqi"});
    ExpectAnimations("GameAct/Communal/GameMoneyAct.csb", {"drop"});
    // The returned nodes are not needed, because Load itself reports a file that is missing or
    // empty.
    for (const char* file : {"GameAct/PeopleBossAct/BossShowCS.csb", "GameAct/PeopleBossAct/BossInfoZzzz.csb",
                             "GameAct/PeopleBossAct/BossInfoAttack.csb", "GameAct/PeopleBossAct/BossInfoRage.csb",
                             "GameAct/PeopleBossAct/BossInfoPia.csb", "GameAct/PeopleBossAct/BossInfoRhythm.csb"})
        Load(file);
    // Pictures are checked for existence alone; they are not decoded here.
    for (const char* picture : {"Act_Guest/People_Boss_Rect.png", "Act_Guest/boss_pro/k.png",
                                "Act_Guest/boss_pro/zt0.png", "Act_Guest/boss_pro/zt1.png",
                                "Act_Guest/boss_pro/zt2.png", "Act_Guest/boss_rhythm/k_base.png",
                                "Act_Guest/boss_rhythm/k_top.png", "Act_Guest/boss_rhythm/k_tag.png",
                                "Act_Guest/boss_rhythm/k.png"})
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(picture)) << picture;
}

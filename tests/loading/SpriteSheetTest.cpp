/*
 * Checks the sprite sheet lists, the loading and releasing of sheets, and the animation files
 * against the numbers the loading code relies on. The sheet tests walk the lists, decode the files
 * and follow one request through the texture and frame caches. The curtain tests compare animation
 * lengths and poses with the timers and closed frames declared by the slime and cloth classes. A
 * change to a content file or to one of those constants therefore shows up here as a mismatch
 * between the two.
 */
#include "loading/SpriteSheet.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/ActionTimeline.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/StudioFile.h"
#include "loading/ClothLoading.h"
#include "loading/ClothLoadingScene.h"
#include "loading/LoadingWorld.h"
#include "loading/SceneLoadingData.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeLoadingScene.h"

namespace {

// Gathers the sheets of all lists, each name once, in the order of first appearance; the set only
// remembers what was seen. The area and map calls must hand back references to lasting lists,
// because their addresses are kept until the loop.
std::vector<std::string> EverySheet()
{
    std::vector<const SpriteSheet::SheetList*> lists = {&SpriteSheet::HomeSheetList, &SpriteSheet::StartSheetList,
                                                         &SpriteSheet::LevelSheetList, &SpriteSheet::WardrobeSheetList,
                                                         &SpriteSheet::AreaSheetList(0), &SpriteSheet::AreaSheetList(1)};
    for (int map = 1; map <= 7; ++map)
        lists.push_back(&SpriteSheet::MapSheetList(map));
    std::set<std::string> seen;
    std::vector<std::string> sheets;
    for (const SpriteSheet::SheetList* list : lists)
        for (const std::string& base : *list)
            if (seen.insert(base).second)
                sheets.push_back(base);
    return sheets;
}

// Looks an animation up by name and returns a copy, as the studio file it came from dies with this
// function. An unknown name marks the test as failed and yields a default value, so the caller's
// checks still run.
engine::AnimationInfo Animation(const std::string& file, const std::string& name)
{
    const engine::StudioFile studio = engine::StudioFile::read(file);
    for (const engine::AnimationInfo& info : studio.timeline()->animations)
        if (info.name == name)
            return info;
    ADD_FAILURE() << file << " has no animation " << name;
    return {};
}

class SpriteSheetTest : public testing::Test
{
protected:
    LoadingWorld w;
};

} // namespace

TEST_F(SpriteSheetTest, ListsHoldTheirSheetCounts)
{
    EXPECT_EQ(SpriteSheet::HomeSheetList.size(), 15u);
    EXPECT_EQ(SpriteSheet::StartSheetList.size(), 2u);
    EXPECT_EQ(SpriteSheet::LevelSheetList.size(), 6u);
    EXPECT_EQ(SpriteSheet::WardrobeSheetList.size(), 6u);
    EXPECT_EQ(SpriteSheet::AreaSheetList(0).size(), 8u);
    EXPECT_EQ(SpriteSheet::AreaSheetList(1).size(), 4u);
    // Area 2 does not exist and gives an empty list rather than an error.
    EXPECT_TRUE(SpriteSheet::AreaSheetList(2).empty());
    // The index is the map number. Maps 0 and 8 are out of range and map 7 has no sheets of its
    // own; all three read as empty.
    const size_t maps[] = {0, 4, 3, 3, 4, 4, 5, 0, 0};
    for (int map = 0; map <= 8; ++map)
        EXPECT_EQ(SpriteSheet::MapSheetList(map).size(), maps[map]) << map;
}

TEST_F(SpriteSheetTest, EveryPackagedSheetDecodesAndNamesItsFrames)
{
    for (const std::string& base : EverySheet()) {
        SCOPED_TRACE(base);
        engine::Image image;
        // Fatal checks: the frame list is read only for a sheet whose image decodes, and at()
        // needs the "frames" key to exist.
        ASSERT_TRUE(image.initWithImageFile(SpriteSheet::ImageFile(base))) << image.getError();
        const engine::ValueMap list = engine::PropertyList::readDictionary(SpriteSheet::FrameFile(base));
        // A sheet whose list names no frames would load without an error and then show nothing, so
        // the key must be there and hold entries.
        ASSERT_TRUE(list.count("frames"));
        EXPECT_FALSE(list.at("frames").asValueMap().empty());
    }
}

TEST_F(SpriteSheetTest, LoadCompletesOncePerRequestAlsoForAMissingSheet)
{
    w.m_game.RunScene(engine::Scene::create());
    std::vector<engine::Texture2D*> delivered;
    SpriteSheet::Load("GameAct/Communal/CommunalPlist", [&](engine::Texture2D* t) { delivered.push_back(t); });
    // A missing sheet must still answer, with null. A loading layer that counts answers up to its
    // total would otherwise wait forever.
    SpriteSheet::Load("No/Such/SheetPlist", [&](engine::Texture2D* t) { delivered.push_back(t); });
    // The callbacks write to a local vector, so both have to arrive before the test ends. Ten
    // frames are allowed for that.
    w.m_game.Step(10);
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[1], nullptr);
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->findSpriteFrame("GameAct/Communal/CommunalPlist.png");
    ASSERT_NE(frame, nullptr);
    // The frames must point at the very texture that was delivered, not at a second copy of the
    // sheet.
    EXPECT_EQ(frame->getTexture(), delivered[0]);
    EXPECT_TRUE(SpriteSheet::IsLoaded("GameAct/Communal/CommunalPlist"));

    // Release has to undo both halves of a load: the sheet no longer counts as loaded and its
    // frames can no longer be found by name.
    SpriteSheet::Release("GameAct/Communal/CommunalPlist");
    EXPECT_FALSE(SpriteSheet::IsLoaded("GameAct/Communal/CommunalPlist"));
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrame("GameAct/Communal/CommunalPlist.png"),
              nullptr);
}

TEST_F(SpriteSheetTest, SavedAreaReadsAnythingButOneAsZero)
{
    const int stored[] = {0, 1, 2, -1, 1000};
    // Pairs with stored by index. Only a stored 1 selects area 1; 2, -1 and 1000 fall back to area
    // 0, so a damaged value cannot lead to an empty sheet list.
    const int read[] = {0, 1, 0, 0, 0};
    for (size_t i = 0; i < std::size(stored); ++i) {
        w.Store().setInt(SpriteSheet::kAreaKey, stored[i]);
        EXPECT_EQ(SpriteSheet::SavedArea(), read[i]) << stored[i];
    }
}

// The curtains' timers wait on these animations; the content must fit them.
TEST_F(SpriteSheetTest, CurtainAnimationsFitTheTimersThatWaitOnThem)
{
    const engine::AnimationInfo slimeClose = Animation(SlimeLoading::kSlimeFile, "1");
    const engine::AnimationInfo slimeOpen = Animation(SlimeLoading::kSlimeFile, "2");
    EXPECT_EQ(slimeClose.startIndex, 0);
    EXPECT_EQ(slimeClose.endIndex, SlimeLoadingScene::kClosedFrame);
    // Adding 0.5 rounds to the nearest frame. Without it a float product just under 40 would be
    // cut to 39 and reject an animation that ends on frame 40.
    EXPECT_LE(slimeClose.endIndex, int(SlimeLoading::kCloseTime * 60 + 0.5f));
    // The opening curtains are given half a second, 30 frames, so a longer animation would be cut
    // off.
    EXPECT_LE(slimeOpen.endIndex - slimeOpen.startIndex, 30);

    const engine::AnimationInfo clothClose = Animation(ClothLoading::kClothFile, "1");
    const engine::AnimationInfo clothOpen = Animation(ClothLoading::kClothFile, "2");
    EXPECT_EQ(clothClose.endIndex, ClothLoadingScene::kClosedFrame);
    EXPECT_LE(clothClose.endIndex, int(ClothLoading::kCloseTime * 60 + 0.5f));
    EXPECT_LE(clothOpen.endIndex - clothOpen.startIndex, 30);

    EXPECT_EQ(engine::StudioFile::read(SceneLoadingData::kCartoonFile).timeline()->duration, 1950);
}

// When the closing timer fires, the slime shows the closed frame the loading layer starts from.
TEST_F(SpriteSheetTest, SlimeCoversTheScreenWhenItsCurtainReplacesTheScene)
{
    w.m_game.RunScene(engine::Scene::create());
    struct Pose { const char* file; const char* animation; int frames; int closedFrame; };
    // Frames to step, 40 for the slime and 50 for the cloth, are the closing times of the two
    // curtains at 60 frames a second.
    const Pose poses[] = {{SlimeLoading::kSlimeFile, "1", 40, SlimeLoadingScene::kClosedFrame},
                          {ClothLoading::kClothFile, "1", 50, ClothLoadingScene::kClosedFrame}};
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.file);
        // Two copies of the same file at the same place: one plays the closing animation, the
        // other is put straight on the closed frame as a reference.
        engine::Node* closing = GameControl::ReturnStudioNode(p.file, engine::Vec2(640, 360));
        engine::Node* closed = GameControl::ReturnStudioNode(p.file, engine::Vec2(640, 360));
        w.m_game.Scene()->addChild(closing);
        w.m_game.Scene()->addChild(closed);
        engine::ActionTimeline* timeline = GameControl::StudioNodePlay(p.file, closing, p.animation, false);
        // Start and end are the same frame, so this copy holds the closed pose while the other one
        // moves.
        GameControl::StudioNodePlay(p.file, closed, p.closedFrame, p.closedFrame);
        w.m_game.Step(p.frames);
        // The animation does not loop, so it rests on its last frame once it has ended, even if
        // the timer runs a little longer.
        EXPECT_EQ(timeline->getCurrentFrame(), p.closedFrame);
        // Fatal, because the loop below uses one index for the children of both nodes.
        ASSERT_EQ(closing->getChildrenCount(), closed->getChildrenCount());
        for (size_t i = 0; i < closing->getChildrenCount(); ++i)
            EXPECT_EQ(closing->getChildren()[i]->getPosition(), closed->getChildren()[i]->getPosition());
    }
}

TEST_F(SpriteSheetTest, StudioFilesCarryTheTagsTheScreensLookUp)
{
    struct Lookup { const char* file; const char* path; };
    // "#13" is a child with tag 13, and "#105/#16" is tag 16 below tag 105. A tag lost when a
    // studio file is edited gives a null lookup at run time, which this table catches first.
    const Lookup lookups[] = {
        {SlimeLoading::kSlimeFile, "#13"},
        {SceneLoadingData::kCartoonFile, "#109"},
        {SceneLoadingData::kCartoonFile, "#110"},
        {SceneLoadingData::kBackgroundFile, "#105/#16"},
    };
    for (const Lookup& l : lookups) {
        engine::Node* root = GameControl::ReturnStudioNode(l.file, engine::Vec2());
        EXPECT_NE(TestDriver::Find(root, l.path), nullptr) << l.file << " " << l.path;
    }
    // This node must also be a sprite. The cast gives null both for a missing node and for one of
    // another type.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(
                  TestDriver::Find(GameControl::ReturnStudioNode(SceneLoadingData::kBackgroundFile, engine::Vec2()),
                                   "#105/#16")),
              nullptr);
}

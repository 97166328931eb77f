/*
 * Loads a kitchen's pictures, tutorial texts and studio files through the engine and turns what is
 * missing or wrong into test failures. The picture checks rest on one rule: a picture that can't
 * be loaded counts as zero in size, so it fails as "not greater than zero". A failed ASSERT leaves
 * only the helper it stands in, and the calling test goes on.
 */
#include "kitchens/KitchenContent.h"

#include <gtest/gtest.h>

#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "kitchens/TeachLayer.h"

engine::Size PictureSize(const std::string& picture)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite->getContentSize() : engine::Size();
}

void ExpectPictures(const std::vector<std::string>& pictures)
{
    for (const std::string& picture : pictures) {
        const engine::Size size = PictureSize(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }
}

void ExpectTeachTexts(const std::vector<std::string>& keys)
{
    const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    for (const std::string& key : keys) {
        // English is looked up first because the other languages are compared with it. A missing
        // key ends the whole check, so later keys go unreported.
        const auto english = texts.find("en_" + key);
        ASSERT_NE(english, texts.end()) << key;
        EXPECT_FALSE(english->second.empty()) << key;
        // Language 0 is the English read above, so the loop starts at 1.
        for (int language = 1; language < DataGame::kLanguageCount; ++language) {
            const std::string prefix = TeachLayer::LanguagePrefix(language);
            const auto other = texts.find(prefix + key);
            ASSERT_NE(other, texts.end()) << prefix << key;
            EXPECT_FALSE(other->second.empty()) << prefix << key;
            EXPECT_NE(other->second, english->second) << "language " << language << " shows English: " << key;
        }
    }
}

void ExpectBoxesApart(const std::vector<PlacedBox>& boxes)
{
    std::vector<engine::Rect> rects;
    for (const PlacedBox& b : boxes) {
        const engine::Size size = PictureSize(b.file);
        EXPECT_GT(size.width, 0) << b.file;
        // Points are box centres and the rect wants its corner: a 100 by 60 box at (200, 100)
        // starts at (150, 70).
        rects.emplace_back(b.x - size.width / 2, b.y - size.height / 2, size.width, size.height);
    }
    // Starting j after i tests each pair once and no box against itself. Every box added a rect,
    // so both lists share their indexes.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersectsRect(rects[j]))
                << boxes[i].file << " at " << boxes[i].x << ", " << boxes[i].y << " overlaps " << boxes[j].file
                << " at " << boxes[j].x << ", " << boxes[j].y;
}

void ExpectStudioPlays(const StudioUse& use)
{
    SCOPED_TRACE(use.file);
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(use.file));
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(use.file);
    ASSERT_NE(timeline, nullptr);
    EXPECT_GE(timeline->getDuration(), use.lastFrame);
    for (const char* name : use.animations)
        EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << name;
    engine::Node* tree = engine::CSLoader::createNode(use.file);
    EXPECT_FALSE(tree->getChildren().empty()) << "an empty animation shows nothing";
}

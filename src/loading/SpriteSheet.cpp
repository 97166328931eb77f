/*
 * Lists the sheets each screen needs and moves them in and out of the engine's texture and frame
 * caches. A base name is the only handle: both file names are built from it, so loading, releasing
 * and the loaded test agree on the cache keys. A load runs in the background and adds the frames
 * before it tells the caller. The decode hook has to be installed before the first request, or the
 * pictures reach the image decoder still scrambled.
 */
#include "loading/SpriteSheet.h"

#include <iterator>

#include "engine/Image.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

// Shared by both lookups, so an unknown area or map can return a reference that stays valid
// instead of one to a temporary.
const SpriteSheet::SheetList kEmpty;

// Indexed by area. Some sheets also stand in kMapSheets, such as the decorations of GameScene3, so
// releasing a map's list also drops them for the area.
const SpriteSheet::SheetList kAreaSheets[] = {
    {"GameScene/Decotate/DecotatePlist", "GameScene2/Decotate/DecotatePlist",
     "GameScene3/Decorate/DecoratePlist", "GameScene4/Decorate/DecoratePlist",
     "GameScene5/Decorate/DecoratePlist", "SelectLevel/Map_Area/Map_Area_0_Plist",
     "SelectLevel/Map_Area/Map_Area_1_Plist", "LuckyBox/LuckyBoxPlist"},
    {"GameScene6/Decorate/Decorate_0_Plist", "GameScene6/Decorate/Decorate_1_Plist",
     "SelectLevel/Map_Area2/Map_Area2_0_Plist", "SelectLevel/Map_Area2/Map_Area2_1_Plist"},
};

// Indexed by map number minus one, so the order of the rows matters.
const SpriteSheet::SheetList kMapSheets[] = {
    {"GameScene/BackGround/BackGroundPlist", "GameScene/Conveyor/ConveyorPlist",
     "GameScene/Decotate/DecotatePlist", "GameScene/MovGoods/MovGoodsPlist"},
    {"GameScene2/BackGround/BackGroundPlist", "GameScene2/Decotate/DecotatePlist",
     "GameScene2/MovGoods/MovGoodsPlist"},
    {"GameScene3/BackGround/BackGroundPlist", "GameScene3/Decorate/DecoratePlist",
     "GameScene3/MovGoods/MovGoodsPlist"},
    {"GameScene4/BackGround/BackGroundPlist", "GameScene4/Decorate/DecoratePlist",
     "GameScene4/MovGoods/MovGoodsPlist", "GameAct/Scene_4_Act/Scene_4_ActPlist"},
    {"GameAct/PeopleBossAct/PeopleBossPlist", "GameScene5/BackGround/BackGroundPlist",
     "GameScene5/Decorate/DecoratePlist", "GameScene5/MovGoods/MovGoodsPlist"},
    {"GameAct/Scene_6_Act/Scene_6_ActPlist", "GameScene6/BackGround/BackGroundPlist",
     "GameScene6/Decorate/Decorate_0_Plist", "GameScene6/Decorate/Decorate_1_Plist",
     "GameScene6/MovGoods/MovGoodsPlist"},
};

// The length is compared first because the subtraction is unsigned: for a path of two characters
// it would wrap to a huge offset and compare would throw.
bool EndsWithYps(const std::string& path)
{
    static const std::string kSuffix = ".yps";
    return path.size() >= kSuffix.size() && path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

} // namespace

const SpriteSheet::SheetList SpriteSheet::HomeSheetList = {
    "GameAct/ScenePlist",
    "SceneHome/ChooseLevels/DecorationS/DecorationSPlist",
    "SceneHome/ChooseLevels/KitchenS/KitchenSPlist",
    "SceneHome/ChooseLevels/ChooseLevelsPlist",
    "SceneHome/ShopLayer/ShopLayerPlist",
    "SceneHome/SigninLayer/SigninLayerPlist",
    "SelectLevel/OtherButton/OtherButtonPlist",
    "SceneHome/Earnings/EarningsPlist",
    "SceneHome/Task/TaskPlist",
    "SceneHome/SceneHomePlist",
    "SelectLevel/UnLockLayer/UnLockLayerPlist",
    "GameAct/MapBoxNode/MapBoxResPlist",
    "SceneHome/Task/TaskOtherPlist",
    "Paybag/PaybagPlist",
    "SceneHome/WatchTv/WatchTvPlist",
};

const SpriteSheet::SheetList SpriteSheet::StartSheetList = {
    "GameAct/ShilaimuAct/ShilaimuActPlist",
    "GameAct/Communal/CommunalPlist",
};

const SpriteSheet::SheetList SpriteSheet::LevelSheetList = {
    "GameAct/ScenePlist",
    "GameAct/PeopleAct/PeopleResPlist2",
    "GameAct/PeopleAct/PeopleResPlist",
    "GameAct/GameOver/OverResPlist",
    "GameScene/PauseLayer/PauseLayerPlist",
    "GameAct/NewTeachAct/NewTeachActPlist",
};

const SpriteSheet::SheetList SpriteSheet::WardrobeSheetList = {
    "ClothingLayer/ClothingUi/ClothingUiPlist",
    "ClothingLayer/ColothingLogo/ColothingLogoPlist",
    "ClothingLayer/TouXiang/TouXiangPlist",
    "GameAct/PeopleAct/PeopleResPlist2",
    "GameAct/PeopleAct/PeopleResPlist",
    "GameAct/ClothSceneAct/ClothSceneActPlist",
};

const SpriteSheet::SheetList& SpriteSheet::AreaSheetList(int area)
{
    // The size is cast to int so that a negative area is compared as a signed number.
    if (area < 0 || area >= int(std::size(kAreaSheets)))
        return kEmpty;
    return kAreaSheets[area];
}

const SpriteSheet::SheetList& SpriteSheet::MapSheetList(int map)
{
    // Maps count from 1: map 1 reads row 0 and map 6 reads row 5, while 0 and 7 get the empty
    // list.
    if (map < 1 || map > int(std::size(kMapSheets)))
        return kEmpty;
    return kMapSheets[map - 1];
}

bool SpriteSheet::DecodeYps(const std::string& path, std::vector<uint8_t>& bytes)
{
    // XOR with the same key both scrambles and restores: the first byte of a PNG, 0x89, is stored
    // as 0x2E and comes back as 0x89. A second pass over the same bytes would scramble them again.
    // The result is true for other paths too, whose bytes stay as they are.
    if (EndsWithYps(path))
        for (uint8_t& b : bytes)
            b ^= kYpsXorKey;
    return true;
}

void SpriteSheet::InstallDecodeHook()
{
    engine::Image::setDecodeHook(&SpriteSheet::DecodeYps);
}

void SpriteSheet::Load(const std::string& base, const Completion& done)
{
    // The base name and the callback are captured by value, since the caller's strings may be gone
    // when the picture arrives.
    engine::TextureCache::getInstance()->addImageAsync(ImageFile(base), [base, done](engine::Texture2D* texture) {
        // A missing picture still gives frames of the right sizes, which show nothing.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(FrameFile(base), texture);
        if (done)
            done(texture);
    });
}

void SpriteSheet::LoadList(const SheetList& list, const std::weak_ptr<char>& owner, const Completion& done)
{
    // The life token guards only the caller's callback. A sheet that arrives after its screen has
    // gone still gets its frames added and stays in the caches until something releases it. A
    // failed picture passes null on to done, so a caller counting completions still reaches the
    // length of the list.
    for (const std::string& base : list)
        Load(base, [owner, done](engine::Texture2D* texture) {
            if (!owner.expired() && done)
                done(texture);
        });
}

void SpriteSheet::Release(const std::string& base)
{
    // Picture and frames sit in separate caches, so both entries have to go.
    engine::TextureCache::getInstance()->removeTextureForKey(ImageFile(base));
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(FrameFile(base));
}

void SpriteSheet::ReleaseList(const SheetList& list)
{
    for (const std::string& base : list)
        Release(base);
}

void SpriteSheet::TrimUnusedPictures()
{
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool SpriteSheet::IsLoaded(const std::string& base)
{
    // Both are tested because a failed picture still has its frames added; the frame cache alone
    // would report such a sheet as loaded.
    return engine::TextureCache::getInstance()->getTextureForKey(ImageFile(base)) != nullptr &&
           engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(FrameFile(base));
}

int SpriteSheet::SavedArea()
{
    return engine::SettingsStore::getInstance()->getInt(kAreaKey, 0) == 1 ? 1 : 0;
}

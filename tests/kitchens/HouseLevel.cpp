/*
 * Sets up a playable house level from generated files. The constructor writes the pictures and
 * default goods records; SetGoods and Open then adjust records and locks, and Start writes the
 * tables, runs the level and steps it until it takes touches.
 */
#include "kitchens/HouseLevel.h"

#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "kitchens/HouseHitBoxes.h"
#include "kitchens/HouseKitchenCsv.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/SceneGame.h"
#include "support/EncodePng.h"

namespace {

// Beside the stations' hit boxes.
constexpr HousePicture kPictures[] = {
    // The backgrounds: their own coordinates are the kitchen layout.
    {"GameScene/BackGround/bg_2.png", 1280, 444},
    {"GameScene/BackGround/bg_1.png", 1206, 332},
    {"GameScene/BackGround/bg_0.png", 1280, 374},
    {"GameScene/GoodsTouch/t_trash.png", int(HouseLevel::kTrashSize), int(HouseLevel::kTrashSize)},
    {"GameScene/GoodsTouch/mofazhen.png", 200, 100},
    {"GameScene/GoodsTouch/t_lazhu.png", 40, 60},
    {"GameScene/GoodsTouch/t_candies.png", 80, 80},
};

} // namespace

HouseLevel::HouseLevel()
{
    for (const HousePicture& p : kPictures)
        WritePicture(p.file, p.width, p.height);
    for (const HousePicture& p : kHouseHitBoxes)
        WritePicture(p.file, p.width, p.height);
    // Every goods of the house cooks in 5 s, burns 5 s later and shows two
    // places; the belt's loop takes 12 s.
    for (int g = 0; g < 13; ++g)
        m_records[g] = Record(5, 5, 2, 1);
    // Comes after the loop, which would otherwise overwrite the belt's record with the default.
    m_records[GameLayerHouse::kGoodsBelt] = Record(12, 0, 0, 0);
}

void HouseLevel::SetGoods(int goods, const GoodsLevelRecord& record)
{
    // Changes only the record in memory; it reaches the game when WriteKitchen next runs.
    m_records[goods] = record;
}

GoodsLevelRecord HouseLevel::Record(int makeTime, int badTime, int num, int price)
{
    return KitchenRecord(makeTime, badTime, num, price);
}

void HouseLevel::Open(const std::vector<int>& goods)
{
    // Here true means open: goods 3 sets Game_Big1_Goods3_Save_Lock.
    for (int g : goods)
        engine::SettingsStore::getInstance()->setBool(engine::StringFormat("Game_Big1_Goods%d_Save_Lock", g), true);
}

SceneGame* HouseLevel::Start(int level, const std::vector<FixtureCustomer>& customers, int seconds)
{
    // Both files must be in place before Run loads the level.
    WriteKitchen();
    fixture.WriteLevel(1, level, seconds, 10, 20, 30, customers);
    Run(level);
    // Touches reach the kitchen once serving starts.
    Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

void HouseLevel::WriteKitchen() const
{
    fixture.Write("Data/Level_1_House/Kitchen_1.csv", HouseKitchenCsv(m_records, true));
}

void HouseLevel::WritePicture(const std::string& name, int width, int height) const
{
    // A solid white, opaque picture: tests depend on its size, not its look.
    fixture.Write(name, EncodePng(width, height, 0xffffffffu));
}

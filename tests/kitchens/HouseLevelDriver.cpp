#include "kitchens/HouseLevelDriver.h"

#include <fstream>
#include <sstream>

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/SettingsStore.h"
#include "kitchens/HousePoints.h"
#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "level/GamePeople.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

GameLayerHouse* HouseLevelDriver::House() const
{
    return m_level ? dynamic_cast<GameLayerHouse*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachHouseLayer* HouseLevelDriver::Teach() const
{
    return House() ? House()->GetTeachLayer() : nullptr;
}

int HouseLevelDriver::TeachStep() const
{
    return Teach()->GetTeachStep();
}

void HouseLevelDriver::CopyFromPackage(const std::string& name) const
{
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    fixture.Write(name, text.str());
}

void HouseLevelDriver::CopyPackageLevel(int level) const
{
    CopyFromPackage(std::string(DataGame::MapDataDir(1)) + "/Kitchen_1.csv");
    CopyFromPackage("Data/SceneData/Scene_1_Data.csv");
    CopyFromPackage(std::string(DataGame::LevelDataDir(1)) + "/F_Level_" + std::to_string(level) + ".csv");
}

void HouseLevelDriver::ReachLevel(int level)
{
    DataReadGame data;
    data.ClearGoodsLock(1, level, false);
    engine::SettingsStore::getInstance()->setInt("Game_Scene_1_Level", level);
}

SceneGame* HouseLevelDriver::Run(int level)
{
    Game().RunScene(SceneGame::scene(1, level, 5));
    m_level = LevelFixture::LevelOf(Game().Scene());
    return m_level;
}

GamePeople* HouseLevelDriver::Waiting(int dish) const
{
    return LevelFixture::WaitingFor(m_level, dish);
}

int HouseLevelDriver::WaitingCount() const
{
    if (!m_level)
        return 0;
    int n = 0;
    for (int i = 0; i < SceneGame::kMaxSeats; ++i)
        n += m_level->GetPeople(i) && m_level->GetPeople(i)->IsWaiting() ? 1 : 0;
    return n;
}

void HouseLevelDriver::DropOn(const engine::Vec2& from, const engine::Vec2& to)
{
    Game().Drag(from, to - kLift);
}

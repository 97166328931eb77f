/*
 * Prepares a level's files and saved progress, runs its scene and acts on it as a player would.
 * Files and progress have to be in place before a Run call, which starts the scene and keeps its
 * level in m_level; the waiting, settling and collecting calls work on that level.
 */
#include "kitchens/KitchenLevelDriver.h"

#include <fstream>
#include <sstream>

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/KitchenLayer.h"
#include "level/GamePeople.h"
#include "level/SceneGame.h"

namespace {

// A held item lands this far above the finger.
const engine::Vec2 kLift{0, 50};

} // namespace

void KitchenLevelDriver::CopyFromPackage(const std::string& name) const
{
    // Binary mode copies the bytes as they are, line endings included.
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    fixture.Write(name, text.str());
}

void KitchenLevelDriver::CopyPackageLevel(int level) const
{
    const std::string map = std::to_string(m_map);
    CopyFromPackage(std::string(DataGame::MapDataDir(m_map)) + "/Kitchen_" + map + ".csv");
    CopyFromPackage("Data/SceneData/Scene_" + map + "_Data.csv");
    CopyFromPackage(std::string(DataGame::LevelDataDir(m_map)) + "/F_Level_" + std::to_string(level) + ".csv");
}

void KitchenLevelDriver::ReachLevel(int level) const
{
    DataReadGame data;
    data.ClearGoodsLock(m_map, level, false);
    engine::SettingsStore::getInstance()->setInt(engine::StringFormat("Game_Scene_%d_Level", m_map), level);
}

void KitchenLevelDriver::SetGoods(int goods, const std::string& field, int value)
{
    const std::string file = std::string(DataGame::MapDataDir(m_map)) + "/Kitchen_" + std::to_string(m_map) + ".csv";
    // An empty m_records means nothing was read yet. Only the first call copies and reads the
    // package's table, so later calls keep the fields changed before.
    if (m_records.empty()) {
        CopyFromPackage(file);
        DataReadGame data;
        data.ReadKitchenData(m_map);
        for (int g = 0; g < DataGame::GoodsCountByMap(m_map); ++g)
            m_records[g] = data.GoodsLevelTable[size_t(g)][0];
    }
    // The goods must be below the map's goods count, because the table written next stops there.
    m_records[goods].SetField(GoodsLevelRecord::FieldIndex(field), value);
    // The whole table is written again with level 0's values in all four rows of a goods, so a
    // change holds at every upgrade level.
    fixture.Write(file, KitchenCsv(DataGame::GoodsCountByMap(m_map), m_records, true));
}

SceneGame* KitchenLevelDriver::Run(int level)
{
    Game().RunScene(SceneGame::scene(m_map, level, 5));
    m_level = LevelFixture::LevelOf(Game().Scene());
    return m_level;
}

SceneGame* KitchenLevelDriver::RunWrittenLevel(int level, const std::vector<FixtureCustomer>& customers, int seconds,
                                               bool stepPastStart)
{
    fixture.WriteLevel(m_map, level, seconds, 10, 20, 30, customers);
    Run(level);
    // The extra tenth of a second carries the clock past the start instead of right onto it.
    if (stepPastStart)
        Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

SceneGame* KitchenLevelDriver::RunPackageLevel(int level, bool stepPastStart)
{
    // The kitchen table isn't copied here, unlike in CopyPackageLevel, so fields changed by
    // SetGoods before the run stay in force.
    CopyFromPackage("Data/SceneData/Scene_" + std::to_string(m_map) + "_Data.csv");
    CopyFromPackage(std::string(DataGame::LevelDataDir(m_map)) + "/F_Level_" + std::to_string(level) + ".csv");
    Run(level);
    if (stepPastStart)
        Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

bool KitchenLevelDriver::Settle()
{
    KitchenLayer* kitchen = m_level ? m_level->GetKitchenLayer() : nullptr;
    // False without a level or kitchen, or when the move is still busy after 3 seconds.
    return kitchen && StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 3);
}

GamePeople* KitchenLevelDriver::Waiting(int dish) const
{
    return LevelFixture::WaitingFor(m_level, dish);
}

int KitchenLevelDriver::WaitingCount() const
{
    if (!m_level)
        return 0;
    int n = 0;
    // A seat may be empty, so its customer is checked before being asked.
    for (int i = 0; i < SceneGame::kMaxSeats; ++i)
        n += m_level->GetPeople(i) && m_level->GetPeople(i)->IsWaiting() ? 1 : 0;
    return n;
}

void KitchenLevelDriver::DropOn(const engine::Vec2& from, const engine::Vec2& to)
{
    // The finger lets go 50 below the target because the item hangs above it: for (600, 300) it
    // ends at (600, 250).
    Game().Drag(from, to - kLift);
}

int KitchenLevelDriver::Collect(GamePeople* people)
{
    return fixture.CollectMoney(m_level, people);
}

/*
 * Sets up the data tables of a level as files written by the test, then helps the test drive the
 * scene built on them. The Write functions compose whole CSV files, and the ones for decorations
 * and clothing remember earlier calls so that each new call adds to the table. The remaining
 * functions step the game's clock, find customers by number or dish, and tap their money. A table
 * must be written before the scene that reads it is built.
 */
#include "support/LevelFixture.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameApplication.h"
#include "data/DataGame.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/EffectsPlayed.h"

namespace {

// The rows in WriteKitchen() fill these 14 columns by position, so a change here needs the same
// change there.
const char* const kKitchenHeader =
    "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel,UpExperice,GamePrice,GameRubbish,MakeTime,BadTime,Num,Sell,Skill\n";
// WriteDecoration() fills these nine columns in this order.
const char* const kDecorationHeader =
    "Decorate,Level,UpMoney,UpDiamond,UpExperice,TimeBonus,WaitBonus,TipMoneyBonus,TipWindowBonus\n";


} // namespace

LevelFixture::LevelFixture()
    : m_files("hb-level")
{
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    GameApplication::enableSoundEffectt = true;
    GameApplication::enableBGM = true;
    // The call log is shared by the whole process, so it is emptied to keep earlier tests' sounds
    // out.
    engine::AudioEngine::clearCallLog();

    // Every table a level reads, empty unless a test writes it.
    for (int map = 1; map <= DataGame::kMapCount; ++map) {
        const std::string mapDir = DataGame::MapDataDir(map);
        Write(mapDir + "/Kitchen_" + std::to_string(map) + ".csv", "");
        // Each map has two decoration tables, false for day and true for night.
        Write(DataGame::DecorateFile(map, false), "");
        Write(DataGame::DecorateFile(map, true), "");
        Write("Data/SceneData/Scene_" + std::to_string(map) + "_Data.csv", "");
    }
    Write("Data/SceneData/Clothing_Info_0_Money.csv", "");
    Write("Data/SceneData/Clothing_Info_1_Mood.csv", "");
    // Maps 2 to 6 have one more table each. The folder names follow no common pattern, so the
    // paths are spelled out.
    Write("Data/Level_2_Forest/Forest_Level/F_2_NeedFood.csv", "");
    Write("Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv", "");
    Write("Data/Level_4_Snowfield/Snowfield_Level/F_4_NeedFood.csv", "");
    Write("Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv", "");
    Write("Data/Level_6_City/Vortex_Level/F_6_NeedFood.csv", "");
}

LevelFixture::~LevelFixture()
{
    // Scenes go before the files and the store they read.
    engine::Director::getInstance()->reset();
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    // The sound switches are static and would otherwise stay on for later tests.
    GameApplication::enableSoundEffectt = false;
    GameApplication::enableBGM = false;
}

void LevelFixture::Write(const std::string& name, const std::string& content) const
{
    m_files.Write(name, content);
}

void LevelFixture::CopyFromPackage(const std::string& name) const
{
    // Binary mode copies the bytes unchanged. A file that cannot be opened gives an empty table,
    // not an error.
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Write(name, text.str());
}

void LevelFixture::WriteLevel(int map, int level, int seconds, int target, int star2, int star3,
                              const std::vector<FixtureCustomer>& customers) const
{
    std::ostringstream scene;
    scene << "Level,Seconds,Target,TwoStar,ThreeStar\n";
    // Rows 1 up to the wanted level are all written with the same figures, so that the level's row
    // sits at its own position: level 3 gives rows 1, 2 and 3. The file is shared by the whole
    // map, so a later call for a lower level drops the higher rows.
    for (int row = 1; row <= level; ++row)
        scene << row << "," << seconds << "," << target << "," << star2 << "," << star3 << "\n";
    Write("Data/SceneData/Scene_" + std::to_string(map) + "_Data.csv", scene.str());

    std::ostringstream file;
    file << "Id,Show,Food1,Food2,Food3,Dishes,Time,Gap,Kind\n";
    int n = 0;
    for (const FixtureCustomer& c : customers) {
        ++n;
        // A dish of 0 is an empty slot and is not counted, but it keeps its column: dishes 2, 0, 5
        // are written as 2,0,5 with a count of 2.
        const int dishes = int(c.dish1 != 0) + int(c.dish2 != 0) + int(c.dish3 != 0);
        file << n << ",1," << c.dish1 << "," << c.dish2 << "," << c.dish3 << "," << dishes << "," << c.arrival
             << ",0," << c.kind << "\n";
    }
    Write(std::string(DataGame::LevelDataDir(map)) + "/F_Level_" + std::to_string(level) + ".csv", file.str());
}

void LevelFixture::WriteDecoration(int map, bool night, int decoration, int level, int time, int wait,
                                   int tipMoney, int tipWindow) const
{
    const std::string name = DataGame::DecorateFile(map, night);
    std::ostringstream row;
    row << "Decorate_" << decoration << "_" << level << "," << level << ",0,0,0," << time << "," << wait << ","
        << tipMoney << "," << tipWindow << "\n";
    auto& rows = m_decorationRows[name];
    // Row 0 is the header and each decoration takes four rows, so decoration 2 at level 3 is row 1
    // + 8 + 3 = 12. Levels must stay within 0 to 3: level 4 of decoration 0 would land on row 5,
    // which belongs to decoration 1.
    rows[1 + 4 * decoration + level] = row.str();
    std::ostringstream text;
    text << kDecorationHeader;
    const int last = rows.rbegin()->first;
    // Rows not set yet become a dash line, which keeps later rows in place. If only row 12 is set,
    // rows 1 to 11 are dashes.
    for (int r = 1; r <= last; ++r)
        text << (rows.count(r) ? rows[r] : std::string("-\n"));
    Write(name, text.str());
}

void LevelFixture::WriteKitchen(int map, int price) const
{
    std::ostringstream text;
    text << kKitchenHeader;
    // Four rows for each of the map's goods, so goods 1 at level 2 is row 7 below the header.
    // Every row gets the same price.
    for (int g = 0; g < DataGame::GoodsCountByMap(map); ++g)
        for (int level = 0; level < 4; ++level)
            text << "Goods_" << g << "_" << level << "," << level << ",0,0,0,0,0," << price << ",0,5,5,2,0,0\n";
    Write(std::string(DataGame::MapDataDir(map)) + "/Kitchen_" + std::to_string(map) + ".csv", text.str());
}

void LevelFixture::WriteClothing(int kind, int money, int mood) const
{
    // Kept between calls, since both files are rewritten in full each time; calling again for a
    // kind replaces its values.
    m_clothing[kind] = {money, mood};
    std::ostringstream moneyText;
    std::ostringstream moodText;
    moneyText << "Kind";
    moodText << "Kind";
    for (int c = 1; c <= 15; ++c) {
        moneyText << ",Cloth_" << c;
        moodText << ",Cloth_" << c;
    }
    moneyText << "\n";
    moodText << "\n";
    // Row 1 is kind 0, so kinds 0 to 19 reach the files and a higher one is not written. Kinds
    // never set get 0, and all 15 clothes of a kind share one value.
    for (int row = 1; row <= 20; ++row) {
        const auto it = m_clothing.find(row - 1);
        const int m = it != m_clothing.end() ? it->second.first : 0;
        const int w = it != m_clothing.end() ? it->second.second : 0;
        moneyText << "People_" << row - 1;
        moodText << "People_" << row - 1;
        for (int c = 1; c <= 15; ++c) {
            moneyText << "," << m;
            moodText << "," << w;
        }
        moneyText << "\n";
        moodText << "\n";
    }
    Write("Data/SceneData/Clothing_Info_0_Money.csv", moneyText.str());
    Write("Data/SceneData/Clothing_Info_1_Mood.csv", moodText.str());
}

void LevelFixture::StepTo(float seconds)
{
    // Counts from the game's first frame, not from now, at 60 frames a second plus one: 2.5 s
    // gives frame 151. A time already passed steps nothing.
    const long long target = std::llround(seconds * 60.0f) + 1;
    while (static_cast<long long>(m_game.Frame()) < target)
        m_game.Step();
}

// A customer without a body is passed over, so callers can use GetBody() on the result.
GamePeople* LevelFixture::Customer(const SceneGame* level, int n)
{
    if (!level)
        return nullptr;
    for (int i = 0; i < level->GetSeatCount(); ++i) {
        GamePeople* people = level->GetPeople(i);
        if (people && people->GetCustomerNumber() == n && people->GetBody())
            return people;
    }
    return nullptr;
}

GamePeople* LevelFixture::WaitingFor(const SceneGame* level, int dish)
{
    if (!level)
        return nullptr;
    for (int i = 0; i < SceneGame::kMaxSeats; ++i) {
        GamePeople* people = level->GetPeople(i);
        // Only the first order slot is compared; a customer who wants the dish in a later slot is
        // not found. The lowest matching seat wins.
        if (people && people->IsWaiting() && people->GetOrder() && people->GetOrder()->GetFoodId(0) == dish)
            return people;
    }
    return nullptr;
}

int LevelFixture::CollectMoney(const SceneGame* level, GamePeople* people)
{
    GameStatus* status = level ? level->GetGameStatus() : nullptr;
    if (!status || !people)
        return 0;
    // Read before the wait, so other money earned while waiting is part of the returned sum. A
    // return of 0 also stands for no status, no customer or no money within 3 s.
    const int before = status->GetEarnedMoney();
    if (!m_game.StepUntil([people] { return people->HasMoneyOnTable(); }, 3))
        return 0;
    m_game.Tap(TestDriver::WorldCenter(people->GetMoneyNode()));
    return status->GetEarnedMoney() - before;
}

GamePeople* LevelFixture::WaitForCustomer(const SceneGame* level, int n, float seconds)
{
    GamePeople* people = nullptr;
    m_game.StepUntil(
        [&] {
            // Each check looks the customer up afresh, as the seat may still be empty at first.
            people = Customer(level, n);
            return people && people->IsWaiting() && people->GetOrder();
        },
        seconds);
    // After a timeout people may hold a customer who is there but not waiting; that also becomes
    // null.
    return people && people->IsWaiting() ? people : nullptr;
}

SceneGame* LevelFixture::LevelOf(engine::Scene* scene)
{
    return FirstChildOf<SceneGame>(scene);
}

int LevelFixture::EffectCount(const std::string& name)
{
    // Takes the bare effect name; the folder and extension are added here.
    return EffectsPlayed("sfx/01_GameScene/" + name + ".mp3");
}

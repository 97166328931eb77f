#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "data/DataGame.h"
#include "data/GoodsLevelRecord.h"

// DataGame plus the tables a screen reads from the package's CSV files when it
// needs them. Every screen holds its own copy; files are read anew on each call.
class DataReadGame : public DataGame
{
public:
    static constexpr int kGoodsMax = 100;
    static constexpr int kGoodsLevels = 4;
    static constexpr int kUnlockListMax = 30;
    static constexpr int kCustomerMax = 100;
    static constexpr int kDecorateMax = 10;

    // Indices into LevelInfoRecord and HeroLevelRow.
    enum { kInfoMoneyTarget, kInfoTwoStarMoney, kInfoThreeStarMoney, kInfoLevelTime, kInfoCustomerCount };
    enum { kHeroNextExp, kHeroCoinReward, kHeroDiamondReward };
    // Order of the four decoration bonus percentages.
    enum { kBonusLevelTime, kBonusCustomerWait, kBonusTipMoney, kBonusTipWindow };

    DataReadGame();
    virtual ~DataReadGame() {}

    std::array<int, kGoodsMax> GoodsOrder{};                       // goods by "ClearLevel"
    std::array<std::array<GoodsLevelRecord, kGoodsLevels>, kGoodsMax> GoodsLevelTable{};
    std::array<GoodsLevelRecord, kGoodsMax> CurGoodsTable{};      // all zero while locked
    std::array<int, kUnlockListMax> GoodsUnlockList{};             // -1 after the last
    std::array<std::array<int, 3>, kCustomerMax> LevelOrderTable{};   // entry n: customer n
    // first: arrival second of customer n + 1 (from entry 0); second: kind of customer n.
    std::array<std::pair<int, int>, kCustomerMax> LevelArrivalTable{};
    std::array<int, 4> DecorateBonusTotal{};
    std::array<std::array<std::array<int, 4>, kGoodsLevels>, kDecorateMax> DecorateBonusTable{};
    std::array<std::array<std::pair<int, int>, kGoodsLevels>, kDecorateMax> DecorateUpCostTable{};  // coins, diamonds
    std::array<std::array<int, kGoodsLevels>, kDecorateMax> DecorateUpExpTable{};
    std::array<int, 5> LevelInfoRecord{};
    std::array<int, 3> HeroLevelRow{};
    std::array<std::pair<int, int>, 6> ShopInfoRows{};

    void ReadKitchenData(int map);
    void SortKitchenGoods(int map);
    void ReadGoodsLevelData(int map);
    // The saved upgrade level of a station, 0 to 3 (default its InitLevel, so
    // ReadKitchenData of the map comes first); a stored value outside is clamped.
    int SavedGoodsLevel(int map, int goods) const;
    // Bool "Game_Big%d_Goods%d_Save_Lock": the station is open.
    static bool IsGoodsOpen(int map, int goods);
    int ClearGoodsLock(int map, int level, bool listOnly);
    void ReadGameLevelData(int map, int level);
    void ReadDecotateData(int map, bool night);
    void ReadSelectLevelInfo(int map, int level);
    void ReadHeroLevelExp(int heroLevel);
    void ReadShopInfo();

    // Sum of "GamePrice" of CurGoodsTable over the goods listed before the first -1,
    // e.g. CountFoodMoneyValue(4, 7, -1).
    template <typename... Goods>
    int CountFoodMoneyValue(Goods... goods) const
    {
        return CountFoodMoneyList({int(goods)...});
    }
    int CountFoodMoneyList(std::initializer_list<int> goods) const;
    // The current record of a goods; an index outside the table reads an empty record.
    const GoodsLevelRecord& CurGoods(int goods) const;

    // Price of a dish id on maps 1 to 6 from the stations' current prices;
    // ReadGoodsLevelData of the same map must have run before.
    int HouseBreakMoney(int dish) const;
    int ForestBreakMoney(int dish) const;
    int OceanBreakMoney(int dish) const;
    // The goods a map-3 plate's main food is priced at: 9 fish, 10 octopus
    // (raw 3, cut 4 and every magic octopus 9 to 12), -1 for no main food.
    static int OceanMainGoods(int plateMain);
    int SnowfieldBreakMoney(int dish) const;
    int VortexBreakMoney(int dish) const;
    int CityBreakMoney(int dish) const;
};

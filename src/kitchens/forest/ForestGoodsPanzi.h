#pragma once

#include <array>
#include <vector>

#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestRecipeTable.h"

namespace engine {
class Sprite;
}

class GameLayerForest;
class SceneGame;

// The bowls of the forest (goods 0 places, bowl kinds 3 to 5): new bowls from
// three piles are set on the customers' tables, a cooked soup is poured into
// a bowl where it stands, and the customer at that table takes it there. A
// table (0 to 2) holds two places, p and p + 3; a single bowl always stands
// on the left place, centred. Bowls move between tables by drag.
class ForestGoodsPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kMap = 2;
    static constexpr int kGoodsPlaces = 0;
    static constexpr int kFirstBowlGoods = 3;
    static constexpr int kKinds = 3;
    static constexpr int kTables = 3;
    static constexpr int kPlaceMax = 6;
    static constexpr int kFirstSoup = 11;
    static constexpr int kLastSoup = 73;
    // The tutorial's bowl goes on this place (table 1).
    static constexpr int kTeachPlace = 1;
    // Fields of a place's record: the materials as a pot holds them, then
    // the bowl kind + 1.
    enum { kFieldKind = ForestGoodsGuo::kMaterialSlots, kRecordFields };
    using Record = std::array<int, kRecordFields>;

    static ForestGoodsPanzi* create(GameLayerForest* kitchen, SceneGame* scene);
    bool init(GameLayerForest* kitchen, SceneGame* scene);

    void ReadDataPanziNeedID();
    void CreateGoodsInit();
    // A new bowl from a pile.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // A bowl standing on a table.
    bool IfTouchTablePanziMove(const engine::Vec2& point);
    // The held new bowl set on a table (place 1 in the tutorial).
    bool TouchTablePanzi(const engine::Vec2& point, bool drop, bool tutorial);
    // The held table bowl moved to another table; then InitPanziPost closes
    // up the table it left.
    bool ExchangeTableGoods(const engine::Vec2& point, bool drop);
    void InitPanziPost();
    // The held soup poured into a bowl on a table.
    bool TouchGuoFood(const engine::Vec2& point, bool drop, const ForestGoodsGuo::Materials& materials);
    // The held new bowl was set down or thrown away.
    void DeletePanzi();
    // The held table bowl was thrown away.
    void DeleteMoneyPanzi();
    // A bowl leaves its place (a customer took it); with none there, its partner.
    void DeleteMoneyPanzi(int place);
    // The served bowl rises and fades over the table's centre.
    void TablePanZiVanish(int place);
    // A released bowl flew home.
    void ReleasePanzi();

    static int PartnerOf(int place) { return (place + kTables) % kPlaceMax; }
    static int TableOf(int place) { return place % kTables; }
    // The dish a record makes, -1 when no recipe row matches it.
    int DishOfRecord(const Record& record) const;

    int GetNum() const { return m_num; }
    bool HasBowl(int place) const;
    bool IsPoured(int place) const;
    int GetDishId(int place) const;
    const Record& GetRecord(int place) const;
    int GetTableCount(int table) const;
    engine::Sprite* GetBowl(int place) const;
    engine::Sprite* GetPlaceTouch(int place) const;
    engine::Sprite* GetTableTouch(int table) const;
    engine::Sprite* GetPileTouch(int kind) const;
    engine::Sprite* GetMovingBowl(int kind) const;
    bool IsFromPile() const { return m_fromPile; }
    int GetHeldKind() const { return m_heldKind; }
    int GetHeldPlace() const { return m_heldPlace; }
    // Where a bowl at this place rests now: alone on its table or beside its partner.
    int HomeRowOf(int place) const;

protected:
    ForestGoodsPanzi() = default;

private:
    struct Place
    {
        bool present = false;
        bool poured = false;
        int dish = -1;
        Record record{{-1, -1, -1, -1, -1}};
        engine::Sprite* bowl = nullptr;    // on bg_top
        engine::Sprite* touch = nullptr;   // on bg_top
    };

    bool Valid(int place) const { return place >= 0 && place < kPlaceMax; }
    // The left place of a table takes over a lone right bowl, which the
    // held-place tracking follows.
    void CloseUp(int table);
    // The bowls of a table at their places: alone in the middle, or side by
    // side; a bowl under the finger stays there.
    void Arrange(int table);
    // The powder and vegetable pictures of a soup, laid exactly over a bowl.
    static void AddSoupPictures(engine::Sprite* bowl, const ForestGoodsGuo::Materials& materials);
    static std::string BowlPicture(int kind);

    GameLayerForest* m_forest = nullptr;   // borrowed: our parent
    SceneGame* m_scene = nullptr;          // borrowed
    std::array<engine::Sprite*, kKinds> m_pileTouch{};    // on bg_top; null while the kind is locked
    std::array<engine::Sprite*, kTables> m_tableTouch{};  // on bg_top
    std::array<engine::Sprite*, kKinds> m_moving{};       // on bg_top
    int m_highestKind = -1;
    std::vector<ForestRecipeTable::Row> m_recipes;        // rows kFirstSoup onwards
    std::array<Place, kPlaceMax> m_places{};
    std::array<int, kTables> m_tableCount{};
    int m_num = 0;
    bool m_fromPile = false;
    int m_heldKind = -1;
    int m_heldPlace = -1;
    int m_exchangeFrom = -1;
};

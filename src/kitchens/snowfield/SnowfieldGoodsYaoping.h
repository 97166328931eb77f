#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The potion bottles (goods 8): a tap on the stock puts an empty bottle on
// the table, one or two powders fill it, and the bottle is carried to a
// customer. Bottles come from the merchant; the stock starts full.
class SnowfieldGoodsYaoping : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 8;
    static constexpr int kStockMax = 5;
    static constexpr int kPowders = 3;
    static constexpr const char* kBoomFile = "GameAct/Scene_4_Act/YaoshuiBoomNode.csb";

    static SnowfieldGoodsYaoping* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    bool TouchClickYaoping(const engine::Vec2& point);
    void AddTableYaoping();
    bool TouchMoveYaoping(const engine::Vec2& point);
    // Powder 0..2 into the bottle on the table.
    void AddYaopingFen(int powder);
    // The bottle was served or thrown away.
    void DeleteTableYaoping();
    // One bottle into the stock; false when it is full.
    bool AddPingziNum();

    // The potion of a set of powders: 2..7, -1 for an empty bottle.
    static int PotionOf(const std::array<bool, kPowders>& powders);

    int GetPotionId() const { return m_potionId; }
    bool HasPowder(int powder) const;
    int PowderCount() const;
    int GetStock() const { return m_stock; }
    int GetNum() const { return m_num; }
    bool HasBottleOnTable() const { return m_onTable; }
    engine::Sprite* GetTableBottle() const { return m_bottle; }
    engine::Sprite* GetStockSprite(int i) const;

protected:
    SnowfieldGoodsYaoping() = default;

private:
    engine::Sprite* m_bottle = nullptr;       // on the back-top sprite
    int m_potionId = -1;
    std::array<bool, kPowders> m_powders{};
    int m_stock = 0;
    std::array<engine::Sprite*, kStockMax> m_stockSprites{};   // on the table top
    engine::Sprite* m_stockTouch = nullptr;   // null while locked
    engine::Sprite* m_tableTouch = nullptr;
    bool m_onTable = false;
    int m_num = 0;
};

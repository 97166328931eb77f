/*
 * Keeps bins of ingredients as stacks of sprites, where a bin's stock count is also the index of
 * its next free slot. A touch hides the top item and drags a copy of it, leaving the stock
 * unchanged. The drag then ends either in DeleteCFruits, which lowers the stock, or in
 * BreakPostInitFruits, which shows the hidden item again. One of them must run before the next
 * drag, since there is only one held bin, slot and moving sprite.
 */
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr int kFirstSlotRow = 139;

// Rows are bins, columns are slots. The first two bins mix two pictures, so the dragged copy must
// look up the picture of its own slot.
const char* const kItemNames[SnowfieldGoodsCheeseFruits::kBins][SnowfieldGoodsCheeseFruits::kSlots] = {
    {"Goods_4_pile_1", "Goods_4_pile_0", "Goods_4_pile_1", "Goods_4_pile_1", "Goods_4_pile_1", "Goods_4_pile_0"},
    {"Goods_5_pile_1", "Goods_5_pile_1", "Goods_5_pile_1", "Goods_5_pile_0", "Goods_5_pile_0", "Goods_5_pile_1"},
    {"Goods_6_pile", "Goods_6_pile", "Goods_6_pile", "Goods_6_pile", "Goods_6_pile", "Goods_6_pile"},
    {"Goods_7_pile", "Goods_7_pile", "Goods_7_pile", "Goods_7_pile", "Goods_7_pile", "Goods_7_pile"},
};
constexpr float kBinScale[SnowfieldGoodsCheeseFruits::kBins] = {0.8f, 0.85f, 0.85f, 0.8f};
// How the stacked items of a bin overlap, and how each lies.
constexpr int kItemZ[SnowfieldGoodsCheeseFruits::kBins][SnowfieldGoodsCheeseFruits::kSlots] = {
    {6, 5, 7, 10, 8, 9}, {19, 20, 22, 24, 25, 29}, {21, 23, 26, 27, 28, 30}, {35, 36, 37, 38, 39, 40}};
constexpr float kItemRotation[SnowfieldGoodsCheeseFruits::kBins][SnowfieldGoodsCheeseFruits::kSlots] = {
    {0, 0, 0, 0, -16.92f, 0},
    {-39.03f, 0, 35.41f, 14.51f, 101.8f, -36.58f},
    {0, 0, -16.94f, 2.82f, -2, -1.05f},
    {-17.3f, -8.26f, -24.43f, -8.26f, -8.26f, 23.02f}};
const char* const kBinTouch[SnowfieldGoodsCheeseFruits::kBins] = {"t_cheese", "t_pingguo", "t_lanmei", "t_nangua"};
constexpr engine::Vec2 kBinTouchAt[SnowfieldGoodsCheeseFruits::kBins] = {{175, 327}, {225, 212}, {107, 212}, {152, 90}};

std::string ItemPicture(int bin, int slot)
{
    return engine::StringFormat("GameScene4/MovGoods/%s.png", kItemNames[bin][slot]);
}

} // namespace

SnowfieldGoodsCheeseFruits* SnowfieldGoodsCheeseFruits::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsCheeseFruits();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsCheeseFruits::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    // Read once here: with the guard on, only bin 0 can be picked up until m_teachBin changes, and
    // -1 opens all bins.
    m_teachGuard = TeachId() == 12;
    m_teachBin = 0;
    CreateGoodsInit();
    return true;
}

engine::Vec2 SnowfieldGoodsCheeseFruits::SlotPoint(int bin, int slot)
{
    // Without this check a bad slot would land in a neighbouring bin: slot 6 of bin 0 would give
    // row 145, the first of bin 1.
    if (bin < 0 || bin >= kBins || slot < 0 || slot >= kSlots)
        return LayoutPoint(-1);
    // Six rows per bin, one after the other: bin 2, slot 3 is 139 + 12 + 3 = row 154.
    return LayoutPoint(kFirstSlotRow + kSlots * bin + slot);
}

void SnowfieldGoodsCheeseFruits::CreateGoodsInit()
{
    engine::Node* board = Background("table_money");
    engine::Node* backTop = Background("back_top");
    for (int i = 0; i < kBins; ++i) {
        const int goods = kFirstGoods + i;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        // The count indexes the per-slot tables below, so it must never exceed kSlots. It stays
        // the bin's capacity, while the stock starts equal to it and changes in play.
        m_num[size_t(i)] = ClampedNum(goods, kSlots);
        m_stock[size_t(i)] = m_num[size_t(i)];
        for (int j = 0; j < m_num[size_t(i)]; ++j) {
            engine::Sprite* item = FrameSprite::Create(ItemPicture(i, j));
            item->setPosition(SlotPoint(i, j));
            item->setRotation(kItemRotation[i][j]);
            item->setScale(kBinScale[i]);
            board->addChild(item, kItemZ[i][j]);
            m_items[size_t(i)][size_t(j)] = item;
        }
        m_touch[size_t(i)] = engine::Sprite::create(engine::StringFormat("GameScene4/GoodsTouch/%s.png", kBinTouch[i]));
        m_touch[size_t(i)]->setPosition(kBinTouchAt[i]);
        m_touch[size_t(i)]->setName(kBinTouch[i]);
        backTop->addChild(m_touch[size_t(i)], 2);
    }
}

// Bins are tried in order and the first one hit wins. Locked, empty or tutorial-blocked bins are
// skipped before the hit test, so they take no touch and play no sound.
bool SnowfieldGoodsCheeseFruits::TouchMoveFruits(const engine::Vec2& point)
{
    for (int i = 0; i < kBins; ++i) {
        if (!m_touch[size_t(i)] || m_stock[size_t(i)] <= 0)
            continue;
        if (m_teachGuard && m_teachBin != -1 && m_teachBin != i)
            continue;
        if (!GameControl::IfRectTouch(m_touch[size_t(i)], point))
            continue;
        McAudio::playEffect(18);
        m_heldBin = i;
        // The top item goes first: with a stock of 4 it is slot 3, and slots 0 to 2 stay visible.
        m_heldSlot = m_stock[size_t(i)] - 1;
        m_items[size_t(i)][size_t(m_heldSlot)]->setVisible(false);
        m_moving = FrameSprite::Create(ItemPicture(i, m_heldSlot));
        m_moving->setPosition(SlotPoint(i, m_heldSlot));
        m_moving->setRotation(kItemRotation[i][m_heldSlot]);
        m_moving->setName("MoveFruit");
        Background("back_top")->addChild(m_moving, 2);
        // The copy is lifted at 0.1 above its resting scale, for example 0.9 for a bin drawn at
        // 0.8.
        GameControl::ClickFoodTouch(m_moving, point, kBinScale[i] + 0.1f);
        return true;
    }
    return false;
}

// The slot the held item came from. It means something only during a drag, because both indexes go
// back to 0 afterwards, which is itself a real slot.
engine::Vec2 SnowfieldGoodsCheeseFruits::GetMoveCFruits() const
{
    return SlotPoint(m_heldBin, m_heldSlot);
}

float SnowfieldGoodsCheeseFruits::GetMoveCFruitsScale() const
{
    return ValidBin(m_heldBin) ? kBinScale[m_heldBin] : 1.0f;
}

void SnowfieldGoodsCheeseFruits::BreakPostInitFruits()
{
    // The stock was not lowered at pick-up, so showing the hidden sprite again is enough to
    // restore the bin.
    if (engine::Sprite* item = GetItem(m_heldBin, m_heldSlot))
        item->setVisible(true);
    if (m_moving) {
        m_moving->removeFromParent();
        m_moving = nullptr;
    }
    m_heldBin = 0;
    m_heldSlot = 0;
}

void SnowfieldGoodsCheeseFruits::DeleteCFruits()
{
    if (!m_moving)
        return;   // nothing held: the stock stays
    // The item's own sprite is kept, still hidden, for AddFruitsNum to show again. A stock of 6
    // becomes 5, which makes slot 5 the next free one.
    if (ValidBin(m_heldBin) && m_stock[size_t(m_heldBin)] > 0)
        --m_stock[size_t(m_heldBin)];
    m_moving->removeFromParent();
    m_moving = nullptr;
    m_heldBin = 0;
    m_heldSlot = 0;
}

bool SnowfieldGoodsCheeseFruits::AddFruitsNum(int goods)
{
    const int bin = goods - kFirstGoods;
    // False means the goods has no bin here or its bin is full; nothing changes then.
    if (!ValidBin(bin) || m_stock[size_t(bin)] >= m_num[size_t(bin)])
        return false;
    // Read before the stock goes up: with 2 items in slots 0 and 1, the stock of 2 points at slot
    // 2.
    engine::Sprite* item = m_items[size_t(bin)][size_t(m_stock[size_t(bin)])];
    if (item) {
        item->setVisible(true);
        RunGoodsAppear(item, kBinScale[bin]);
    }
    ++m_stock[size_t(bin)];
    return true;
}

int SnowfieldGoodsCheeseFruits::GetStock(int bin) const
{
    return ValidBin(bin) ? m_stock[size_t(bin)] : 0;
}

int SnowfieldGoodsCheeseFruits::GetNum(int bin) const
{
    return ValidBin(bin) ? m_num[size_t(bin)] : 0;
}

engine::Sprite* SnowfieldGoodsCheeseFruits::GetItem(int bin, int slot) const
{
    // The slot is checked against kSlots and not the stock, so hidden items are returned too.
    if (!ValidBin(bin) || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_items[size_t(bin)][size_t(slot)];
}

engine::Sprite* SnowfieldGoodsCheeseFruits::GetBinTouch(int bin) const
{
    return ValidBin(bin) ? m_touch[size_t(bin)] : nullptr;
}

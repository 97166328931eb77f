/*
 * Runs the bottle stock, the one bottle on the table and the mixing of powders into a potion. A
 * tap on the stock hides the topmost stock sprite and puts a fresh bottle on the table, where each
 * accepted powder recomputes the potion and redraws the liquid. The bottle remains on the table,
 * as far as the state goes, until DeleteTableYaoping clears it, and only then does the stock give
 * another. Stock sprites are made once and then shown or hidden, with m_stock as the boundary
 * between the two.
 */
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr int kTableRow = 179;
const char* const kBottlePicture = "GameScene4/MovGoods/Pingzi/p_8.png";

// The index is also the order of use: the last visible bottle is taken first, and a new one fills
// the lowest hidden place.
constexpr engine::Vec2 kStockAt[SnowfieldGoodsYaoping::kStockMax] = {{400, 63}, {458, 41}, {359, 42}, {447, 72}, {375, 88}};
constexpr int kStockZ[SnowfieldGoodsYaoping::kStockMax] = {19, 18, 20, 17, 16};

// The liquid picture and the burst colour of each potion (2 to 7).
struct PotionLook { int picture; engine::Color3B burst; };
// Indexed by potion minus kFirstPotion, so the order matters: potion 5 reads entry 3.
const PotionLook kPotionLooks[] = {
    {0, {255, 22, 0}}, {1, {255, 204, 0}}, {2, {0, 145, 255}},
    {3, {255, 93, 0}}, {4, {255, 0, 241}}, {5, {85, 255, 0}},
};
constexpr int kFirstPotion = 2;

} // namespace

SnowfieldGoodsYaoping* SnowfieldGoodsYaoping::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsYaoping();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsYaoping::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

// One powder gives its index plus 2. Two powders are told apart by the one that is missing:
// powders 0 and 2 lack 1, which gives 6. None or all three give -1.
int SnowfieldGoodsYaoping::PotionOf(const std::array<bool, kPowders>& powders)
{
    const int count = int(powders[0]) + int(powders[1]) + int(powders[2]);
    if (count == 1)
        return powders[0] ? 2 : (powders[1] ? 3 : 4);
    if (count == 2)
        return !powders[2] ? 5 : (!powders[1] ? 6 : 7);
    return -1;
}

void SnowfieldGoodsYaoping::CreateGoodsInit()
{
    // While locked, both touch sprites stay null and the stock is 0; the stock methods test
    // m_stockTouch for this.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    // The limit matches the length of the position, depth and sprite arrays indexed below.
    m_num = ClampedNum(kGoods, kStockMax);
    engine::Node* tableTop = Background("table_top");
    for (int i = 0; i < m_num; ++i) {
        engine::Sprite* bottle = FrameSprite::Create(kBottlePicture);
        bottle->setPosition(kStockAt[i]);
        bottle->setScale(0.75f);
        tableTop->addChild(bottle, kStockZ[i]);
        m_stockSprites[size_t(i)] = bottle;
    }
    m_stock = m_num;
    engine::Node* backTop = Background("back_top");
    m_stockTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_pingzi_dui.png");
    m_stockTouch->setPosition(665, 58);
    m_stockTouch->setName("BottleStockTouch");
    backTop->addChild(m_stockTouch, 2);
    m_tableTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_pingzi.png");
    m_tableTouch->setPosition(903, 189);
    m_tableTouch->setName("BottleTableTouch");
    backTop->addChild(m_tableTouch, 2);
}

bool SnowfieldGoodsYaoping::TouchClickYaoping(const engine::Vec2& point)
{
    // A bottle on the table blocks the tap, so there is one at a time.
    if (!m_stockTouch || m_onTable || m_stock <= 0 || !GameControl::IfRectTouch(m_stockTouch, point))
        return false;
    // Bottles 0 to m_stock - 1 are visible, so after the decrement m_stock is the index to hide:
    // from 5 it drops to 4 and sprite 4 goes.
    --m_stock;
    if (engine::Sprite* bottle = GetStockSprite(m_stock))
        bottle->setVisible(false);
    AddTableYaoping();
    return true;
}

// Expects an empty table, which TouchClickYaoping checks first, since m_bottle is simply replaced
// here.
void SnowfieldGoodsYaoping::AddTableYaoping()
{
    McAudio::playEffect(16);
    m_onTable = true;
    m_potionId = -1;
    m_powders.fill(false);
    m_bottle = FrameSprite::Create(kBottlePicture);
    m_bottle->setPosition(LayoutPoint(kTableRow));
    m_bottle->setName("TableBottle");
    Background("back_top")->addChild(m_bottle, 15);
    RunGoodsAppear(m_bottle, 1.0f);
}

bool SnowfieldGoodsYaoping::TouchMoveYaoping(const engine::Vec2& point)
{
    // An empty bottle can be dragged too; the potion is not tested here.
    if (!m_onTable || !m_bottle || !GameControl::IfRectTouch(m_tableTouch, point))
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(m_bottle, point, true);
    return true;
}

void SnowfieldGoodsYaoping::AddYaopingFen(int powder)
{
    // Refuses a powder that is already in and any third one. The range test must come before the
    // array is indexed.
    if (!m_onTable || !m_bottle || powder < 0 || powder >= kPowders || m_powders[size_t(powder)] || PowderCount() >= 2)
        return;
    McAudio::playEffect(46);
    m_powders[size_t(powder)] = true;
    m_potionId = PotionOf(m_powders);
    // One or two powders are in at this point, so the potion is 2 to 7 and the index stays within
    // 0 to 5.
    const PotionLook& look = kPotionLooks[m_potionId - kFirstPotion];
    // The old liquid goes first, so a second powder replaces the picture: powder 0 shows p_0, and
    // adding powder 1 makes potion 5 and shows p_3.
    m_bottle->removeAllChildren();
    engine::Sprite* liquid =
        FrameSprite::Create(engine::StringFormat("GameScene4/MovGoods/Pingzi/p_%d.png", look.picture));
    liquid->setPosition(58, 48);
    m_bottle->addChild(liquid, 2);
    // The burst hangs on the back-top sprite and not on the bottle, so it plays to its end even if
    // the bottle is removed, and then removes itself.
    engine::Node* boom = GameControl::ReturnStudioNode(kBoomFile, engine::Vec2(904, 253));
    boom->setColor(look.burst);
    Background("back_top")->addChild(boom, 17);
    GameControl::StudioNodePlay(kBoomFile, boom, false);
    boom->runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::RemoveSelf::create()));
}

// Does not give the bottle back to the stock; that is refilled through AddPingziNum alone. Calling
// it with an empty table only resets the state.
void SnowfieldGoodsYaoping::DeleteTableYaoping()
{
    m_potionId = -1;
    m_onTable = false;
    m_powders.fill(false);
    if (m_bottle) {
        m_bottle->removeFromParent();
        m_bottle = nullptr;
    }
}

bool SnowfieldGoodsYaoping::AddPingziNum()
{
    if (!m_stockTouch || m_stock >= m_num)
        return false;
    // Reached only when there is room, so a refused bottle is not reported.
    GameControl::ControlCountTaskData(2, 4, 0, 1);
    // Before the increment m_stock is the first hidden bottle: with 2 in stock sprite 2 appears
    // and the stock becomes 3.
    if (engine::Sprite* bottle = GetStockSprite(m_stock)) {
        bottle->setVisible(true);
        RunGoodsAppear(bottle, 0.75f);
    }
    ++m_stock;
    return true;
}

bool SnowfieldGoodsYaoping::HasPowder(int powder) const
{
    return powder >= 0 && powder < kPowders && m_powders[size_t(powder)];
}

int SnowfieldGoodsYaoping::PowderCount() const
{
    return int(m_powders[0]) + int(m_powders[1]) + int(m_powders[2]);
}

// Also null for places above m_num, where no bottle was made.
engine::Sprite* SnowfieldGoodsYaoping::GetStockSprite(int i) const
{
    return (i >= 0 && i < kStockMax) ? m_stockSprites[size_t(i)] : nullptr;
}

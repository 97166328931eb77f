/*
 * Runs a candy jar: ten sprites, a saved stock, a refill button and the one candy being dragged.
 * init picks the map's row of the look table, then builds the button, the candies and the touch
 * sprite. A tap sets m_held through IfTouchGoodsMain; the hold ends in DeleteCandiesFunc, which
 * lowers and saves the stock, or in BreakCandiesFunc, which leaves it alone. At stock 0 the button
 * appears, and BuyCandFunc trades diamonds for a full jar.
 */
#include "kitchens/BarbecueGoodsCandies.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr int kFullStock = BarbecueGoodsCandies::kCandies;
constexpr int kShownFromLevel = 5;
const engine::Color3B kShortColour(225, 73, 40);
const engine::Color3B kWhite(255, 255, 255);

constexpr const char* kButtonPicture = "GameCommon/CandiesMater/CandNeed.png";
constexpr const char* kDiamondPicture = "GameCommon/CandiesMater/Price_Drill.png";
constexpr const char* kPriceFont = "NumBer/lv_num.png";


// Place i gets z 15 - i, so the candy of place 0 is drawn over the other nine and place 9 lies
// lowest at 6.
constexpr std::array<int, 10> kFallingZ = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
constexpr std::array<float, 10> kUnmirrored = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Rows stand in map order, because LookForMap finds a row by map - 1: inserting or moving one
// gives the maps after it another jar. The values are positional and follow the field order of
// CandiesLook.
const CandiesLook kLooks[] = {
    {5,
     {"GameScene/MovGoods/tang_2.png", "GameScene/MovGoods/tang_1.png", "GameScene/MovGoods/tang_2.png",
      "GameScene/MovGoods/tang_0.png", "GameScene/MovGoods/tang_2.png", "GameScene/MovGoods/tang_1.png",
      "GameScene/MovGoods/tang_0.png", "GameScene/MovGoods/tang_2.png", "GameScene/MovGoods/tang_1.png",
      "GameScene/MovGoods/tang_0.png"},
     34,
     {},
     {},
     kUnmirrored,
     false,
     "GameScene/GoodsTouch/t_candies.png", {1190, 92}, {1181, 130}, 1.0f, 0.9f, false, nullptr, "bg_2",
     false, kFallingZ, nullptr, -1, -1},
    {6,
     {"GameScene2/MovGoods/tang_1.png", "GameScene2/MovGoods/tang_0.png", "GameScene2/MovGoods/tang_0.png",
      "GameScene2/MovGoods/tang_0.png", "GameScene2/MovGoods/tang_0.png", "GameScene2/MovGoods/tang_1.png",
      "GameScene2/MovGoods/tang_1.png", "GameScene2/MovGoods/tang_0.png", "GameScene2/MovGoods/tang_0.png",
      "GameScene2/MovGoods/tang_0.png"},
     86,
     {},
     {-12.48f, -7.3f, -35.94f, 0, 13.56f, 10.88f, -15.95f, -4.75f, -12.08f, 13.56f},
     kUnmirrored,
     true,
     "GameScene2/GoodsTouch/t_candies.png", {1085, 66}, {1089, 53}, 0.9f, 0.8f, false, nullptr, "bg_top",
     false, kFallingZ, nullptr, -1, -1},
    {7,
     {"GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png",
      "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png",
      "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png", "GameScene3/MovGoods/tang.png",
      "GameScene3/MovGoods/tang.png"},
     -1,
     {engine::Vec2(994.68f, 37.8f), engine::Vec2(1035.14f, 39.08f), engine::Vec2(909.61f, 35.03f),
      engine::Vec2(948.11f, 40.56f), engine::Vec2(975.67f, 57.31f), engine::Vec2(1015.63f, 58.42f),
      engine::Vec2(916.85f, 51.4f), engine::Vec2(952.86f, 76.99f), engine::Vec2(993.06f, 79.89f),
      engine::Vec2(909.81f, 80.64f)},
     {-37.49f, 149.3f, -6.87f, 27.72f, -18.48f, 0, 11.16f, -14.99f, 0, 0},
     {-1, 1, 1, 1, -1, -1, 1, 1, -1, 1},
     true,
     "GameScene3/GoodsTouch/tp_panzi.png", {974, 57}, {971, 55}, 0.75f, 0.65f, true,
     "GameScene3/MovGoods/tang.png", "bg_top",
     false, kFallingZ, nullptr, -1, -1},
    {10,
     {"GameScene4/MovGoods/table_candies.png", "GameScene4/MovGoods/table_candies.png",
      "GameScene4/MovGoods/table_candies.png", "GameScene4/MovGoods/table_candies.png",
      "GameScene4/MovGoods/table_candies.png", "GameScene4/MovGoods/table_candies.png",
      "GameScene4/MovGoods/table_candies.png", "GameScene4/MovGoods/table_candies.png",
      "GameScene4/MovGoods/table_candies.png", "GameScene4/MovGoods/table_candies.png"},
     187,
     {},
     {36.94f, 62.67f, -69.84f, 0, 0, -41.41f, -27.34f, 10.05f, 53.66f, 57.86f},
     kUnmirrored,
     true,
     "GameScene4/GoodsTouch/t_candies.png", {523, 61}, {523, 61}, 0.75f, 0.65f, false, nullptr, "back_top",
     false, kFallingZ, nullptr, -1, -1},
    // The vortex jar hangs on the counter part tb_bg_1, whose own coordinates
    // are the layout's: its places are the layout rows the candies fly back to.
    {10,
     {"GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png",
      "GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png",
      "GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png", "GameScene5/MovGoods/candies.png",
      "GameScene5/MovGoods/candies.png"},
     229,
     {},
     {0, 0, 7.86f, 0, -32.47f, -10.35f, -28.13f, 0, 0, -8.09f},
     kUnmirrored,
     true,
     "GameScene5/GoodsTouch/t_candies.png", {473, 58}, {475, 53}, 0.75f, 0.65f, true,
     "GameScene5/MovGoods/candies.png", "tb_bg_1",
     true, {5, 10, 2, 9, 7, 1, 3, 4, 8, 6}, "bg_top", 228, 229},
    // The city jar hangs on the second counter part tb_bg_2; a held candy
    // flies back to the top sheet's rows, the places shifted by (368, 0).
    {10,
     {"GameScene6/MovGoods/candies_1.png", "GameScene6/MovGoods/candies_1.png", "GameScene6/MovGoods/candies_0.png",
      "GameScene6/MovGoods/candies_0.png", "GameScene6/MovGoods/candies_0.png", "GameScene6/MovGoods/candies_1.png",
      "GameScene6/MovGoods/candies_1.png", "GameScene6/MovGoods/candies_0.png", "GameScene6/MovGoods/candies_0.png",
      "GameScene6/MovGoods/candies_1.png"},
     -1,
     {engine::Vec2(115.96f, 47.35f), engine::Vec2(50.55f, 58.77f), engine::Vec2(59.71f, 35.94f),
      engine::Vec2(147.19f, 60.45f), engine::Vec2(83.82f, 79.98f), engine::Vec2(81.67f, 53.59f),
      engine::Vec2(134.69f, 80.88f), engine::Vec2(109.72f, 74.14f), engine::Vec2(143.94f, 32.88f),
      engine::Vec2(93.47f, 32.76f)},
     {-2.29f, 11.55f, -11.85f, 0, -19.36f, -16.72f, 4.82f, 0, 0.38f, -5.98f},
     kUnmirrored,
     true,
     "GameScene6/GoodsTouch/t_tangguo.png", {460, 56}, {465, 55}, 0.75f, 0.65f, true,
     "GameScene6/MovGoods/candies_1.png", "tb_bg_2",
     true, {8, 4, 7, 5, 1, 6, 2, 3, 9, 10}, "bg_top", 288, 278},
};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string StockKey(int map)
{
    // The map number goes in unclamped, unlike in LookForMap. Map 3 gives
    // "Game_Candies_Scene_3_Num".
    return engine::StringFormat("Game_Candies_Scene_%d_Num", map);
}

void FadeOutWithChildren(engine::Node* node)
{
    node->runAction(engine::FadeOut::create(0.5f));
    // The direct children get a fade of their own, here the price and the diamond on the button;
    // deeper descendants are not reached.
    for (engine::Node* child : node->getChildren())
        child->runAction(engine::FadeOut::create(0.5f));
}

} // namespace

const CandiesLook& BarbecueGoodsCandies::LookForMap(int map)
{
    const int n = int(std::size(kLooks));
    // Map 0 is read as 1 and takes row 0; map 9 is read as 6 and takes row 5.
    return kLooks[std::clamp(map, 1, n) - 1];
}

int BarbecueGoodsCandies::ReadStock(int map)
{
    // A map without a saved stock starts with a full jar, since the default is ten. A stored 14
    // reads as 10 and a stored -3 as 0; the corrected number is not written back here.
    const int stored = Store().getInt(StockKey(map), kFullStock);
    if (stored < 0 || stored > kFullStock) {
        // A damaged save may not hide more candies than the jar has, nor show more.
        engine::Log("candy stock %d of map %d kept within 0 to %d", stored, map, kFullStock);
        return std::clamp(stored, 0, kFullStock);
    }
    return stored;
}

bool BarbecueGoodsCandies::IsShownOnMap(int map)
{
    if (LookForMap(map).alwaysShown)
        return true;
    return TopOpenLevel(map) >= kShownFromLevel;
}

BarbecueGoodsCandies* BarbecueGoodsCandies::create(KitchenLayer* kitchen, int map, engine::Node* background)
{
    auto* jar = new BarbecueGoodsCandies();
    // Until autorelease hands the jar over, this function owns it, so a failed init has to delete
    // it here.
    if (!jar->init(kitchen, map, background)) {
        delete jar;
        return nullptr;
    }
    jar->autorelease();
    return jar;
}

bool BarbecueGoodsCandies::init(KitchenLayer* kitchen, int map, engine::Node* background)
{
    if (!InitGoods(kitchen, map, false))
        return false;
    m_look = &LookForMap(map);
    m_background = background ? background : Background(m_look->background);
    // Without a top sheet both pointers name the same node, so candies and touch sprite share one
    // coordinate system. With one they differ, and a candy's position means nothing on the sheet.
    m_sheet = m_look->topSheet ? Background(m_look->topSheet) : m_background;
    if (!IsShownOnMap(map))
        return true;   // no jar yet: every test answers false
    // The button comes first because CreateGoodsInit shows or hides it according to the stock it
    // reads.
    CreateCandiesMiss();
    CreateGoodsInit();
    return true;
}

engine::Vec2 BarbecueGoodsCandies::CandyHome(int i) const
{
    if (!m_look || i < 0 || i >= kCandies)
        return engine::Vec2();
    // A negative row selects the look's own points. Otherwise the ten places are consecutive
    // layout rows: with first row 34, candy 3 rests at row 37.
    if (m_look->firstPointRow < 0)
        return m_look->points[size_t(i)];
    return LayoutPoint(m_look->firstPointRow + i);
}

int BarbecueGoodsCandies::PlaceZ(int i) const
{
    return (m_look && i >= 0 && i < kCandies) ? m_look->zOrders[size_t(i)] : 0;
}

engine::Vec2 BarbecueGoodsCandies::HeldHome() const
{
    // Needs m_held, so it has to be asked before the hold is ended; with nothing held it falls
    // through to CandyHome(-1), a zero vector. On map 5 held candy 4 returns to row 229 + 4 = 233.
    if (m_look && m_look->flyBackFirstRow >= 0 && m_held >= 0)
        return LayoutPoint(m_look->flyBackFirstRow + m_held);
    return CandyHome(m_held);
}

int BarbecueGoodsCandies::NextCandy() const
{
    if (!m_look || m_stock <= 0)
        return -1;
    // Must match the visibility test in CreateGoodsInit. With stock 7 and the first places shown,
    // places 0 to 6 are filled and 6 goes next; otherwise places 3 to 9 are filled and 10 - 7 = 3
    // goes next.
    return m_look->firstPlacesShown ? m_stock - 1 : kCandies - m_stock;
}

engine::Sprite* BarbecueGoodsCandies::GetCandy(int i) const
{
    return (i >= 0 && i < kCandies) ? m_candy[size_t(i)] : nullptr;
}

engine::Node* BarbecueGoodsCandies::GetMoveCandy() const
{
    if (m_held < 0)
        return nullptr;
    // With a separate drag sprite the jar's own candy stays hidden at its place, so moving that
    // one would show nothing under the finger.
    if (m_look && m_look->separateDrag)
        return m_drag;
    return GetCandy(m_held);
}

void BarbecueGoodsCandies::SetPriceColour()
{
    if (!m_priceLabel)
        return;
    const int diamonds = Store().getInt(kGemKey, 0);
    // Having exactly the price is enough: at price 7, 7 diamonds leave the label white and 6 turn
    // it to the short colour. BuyCandFunc uses the same comparison.
    m_priceLabel->setColor(diamonds < GetPrice() ? kShortColour : kWhite);
}

void BarbecueGoodsCandies::CreateCandiesMiss()
{
    if (m_button)
        return;
    m_button = engine::Button::create(kButtonPicture, kButtonPicture, kButtonPicture);
    m_button->setPosition(m_look->buttonPoint);
    m_button->setScale(m_look->buttonScale);
    m_button->setName("CandiesBuy");
    m_sheet->addChild(m_button, 15);

    engine::Sprite* diamond = FrameSprite::Create(kDiamondPicture);
    diamond->setPosition(engine::Vec2(28, 89));
    diamond->setScale(0.5f);
    m_button->addChild(diamond, 2);

    // The character map starts at '/', the character just before '0', in cells of 27 by 30.
    m_priceLabel = engine::Label::createWithCharMap(kPriceFont, 27, 30, '/');
    m_priceLabel->setString(engine::StringFormat("%d", GetPrice()));
    m_priceLabel->setPosition(engine::Vec2(60, 89));
    m_priceLabel->setScale(0.7f);
    m_button->addChild(m_priceLabel, 2);
    SetPriceColour();

    // The listener captures this while the button belongs to the sheet, so the jar must live for
    // as long as the button can be touched.
    m_button->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType kind) {
        BuyCandButton(sender, int(kind));
    });
}

void BarbecueGoodsCandies::CreateGoodsInit()
{
    m_stock = ReadStock(m_map);
    // All ten sprites are made even when the stock is lower; a refill then just shows them again
    // instead of building new ones.
    for (int i = 0; i < kCandies; ++i) {
        engine::Sprite* candy = FrameSprite::Create(m_look->pictures[size_t(i)]);
        candy->setPosition(CandyHome(i));
        candy->setRotation(m_look->rotations[size_t(i)]);
        candy->setScaleX(m_look->scalesX[size_t(i)]);
        // Stock 7 shows places 0 to 6 or, on the maps that empty from the front, places 3 to 9.
        candy->setVisible(m_look->firstPlacesShown ? i < m_stock : i >= kCandies - m_stock);
        m_background->addChild(candy, PlaceZ(i));
        m_candy[size_t(i)] = candy;
    }
    if (m_button) {
        m_button->setVisible(m_stock == 0);
        m_button->setEnabled(m_stock == 0);
    }
    // IsBuilt tests this sprite, so from here on the jar answers taps and can be refilled.
    m_touch = engine::Sprite::create(m_look->touchSprite);
    m_touch->setPosition(m_look->touchPoint);
    m_touch->setName("CandiesTouch");
    m_sheet->addChild(m_touch, 2);
    if (m_look->separateDrag) {
        m_drag = FrameSprite::Create(m_look->dragPicture);
        m_drag->setName("CandiesHeld");
        m_drag->setVisible(false);
        m_sheet->addChild(m_drag, 2);
    }
}

bool BarbecueGoodsCandies::IfTouchGoodsMain(const engine::Vec2& point)
{
    const int next = NextCandy();
    // A second candy cannot be taken while one is held, and an empty or unbuilt jar lets the tap
    // go on to whatever is asked next.
    if (!IsBuilt() || next < 0 || m_held != -1 || !GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    m_held = next;
    engine::Node* moving = GetCandy(m_held);
    if (m_look->separateDrag && m_drag) {
        moving->setVisible(false);
        m_drag->setScale(1.0f);
        // The drag sprite lives on the sheet. Map 3 can copy the candy's position because sheet
        // and background are one node there; maps 5 and 6 need a layout row in the sheet's
        // coordinates.
        m_drag->setPosition(m_look->dragStartRow >= 0 ? LayoutPoint(m_look->dragStartRow) : moving->getPosition());
        moving = m_drag;
    }
    GameControl::ClickFoodTouch(moving, point, 1.2f);
    return true;
}

void BarbecueGoodsCandies::DeleteCandiesFunc()
{
    if (m_held < 0)
        return;   // nothing held: the stock stays
    // The sprite is looked up through m_held, so it must be hidden before m_held is reset. Taking
    // candy 3 at stock 7 leaves stock 6, and NextCandy then gives 4.
    if (engine::Sprite* candy = GetCandy(m_held))
        candy->setVisible(false);
    if (m_drag)
        m_drag->setVisible(false);
    m_held = -1;
    m_stock = std::max(0, m_stock - 1);
    // Saved with each candy used, so the stock carries over even if the level is left midway.
    Store().setInt(StockKey(m_map), m_stock);
    if (m_stock == 0 && m_button) {
        m_button->setEnabled(true);
        m_button->setVisible(true);
        // BuyCandFunc may have left a fade on this button; it is stopped before the appearing
        // animation starts.
        m_button->stopAllActions();
        RunGoodsAppear(m_button, m_button->getScale());
    }
}

void BarbecueGoodsCandies::BreakCandiesFunc()
{
    if (m_held < 0)
        return;
    // With a separate drag sprite the two swap visibility back. Otherwise the candy itself made
    // the flight and is already visible, so just the hold ends. The stock is unchanged, and the
    // next tap takes the same candy.
    if (m_look->separateDrag) {
        if (m_drag)
            m_drag->setVisible(false);
        if (engine::Sprite* candy = GetCandy(m_held))
            candy->setVisible(true);
    }
    m_held = -1;
}

void BarbecueGoodsCandies::BuyCandButton(engine::Ref* /*sender*/, int touchEventKind)
{
    if (!m_button)
        return;
    switch (engine::Widget::TouchEventType(touchEventKind)) {
    case engine::Widget::TouchEventType::BEGAN:
        m_button->setScale(m_look->buttonPressedScale);
        break;
    case engine::Widget::TouchEventType::MOVED:
        // While the finger slides, the size follows whether the button is still highlighted, so
        // sliding off it looks like letting go.
        m_button->setScale(m_button->isHighlighted() ? m_look->buttonPressedScale : m_look->buttonScale);
        break;
    case engine::Widget::TouchEventType::ENDED:
        // The size is restored before buying, because the purchase may be refused and the button
        // then stays in view.
        m_button->setScale(m_look->buttonScale);
        BuyCandFunc();
        break;
    case engine::Widget::TouchEventType::CANCELED:
        m_button->setScale(m_look->buttonScale);
        break;
    }
}

void BarbecueGoodsCandies::BuyCandFunc()
{
    // The button shows only at stock 0; a refill at any other moment would
    // take diamonds for nothing.
    if (!IsBuilt() || m_stock > 0)
        return;
    const int diamonds = Store().getInt(kGemKey, 0);
    // Refused with a sound and before anything is written, so neither diamonds nor stock change.
    if (diamonds < GetPrice()) {
        McAudio::playEffect(6);
        return;
    }
    McAudio::playEffect(5);
    // The batch object lives until the function returns, so the payment and the new stock are both
    // written within it.
    engine::SettingsStore::Batch batch(Store());
    Store().setInt(kGemKey, diamonds - GetPrice());
    Store().setInt(StockKey(m_map), kFullStock);
    m_stock = kFullStock;
    ShowCandies();
    // Disabled at once, since the fade lasts half a second and the button can still be seen
    // meanwhile.
    m_button->setEnabled(false);
    m_button->stopAllActions();
    FadeOutWithChildren(m_button);
    // Runs after the payment is stored, because the colour is worked out from the saved diamonds.
    SetPriceColour();
}

void BarbecueGoodsCandies::ShowCandies()
{
    // A jar with a separate held candy never moves its own: putting them back
    // changes nothing there.
    for (int i = 0; i < kCandies; ++i) {
        engine::Sprite* candy = m_candy[size_t(i)];
        if (!candy)
            continue;
        candy->setVisible(true);
        candy->setPosition(CandyHome(i));
        candy->setLocalZOrder(PlaceZ(i));
        // setScale sets both axes, so the mirroring value for x has to follow it; the other way
        // round, map 3's mirrored candies would lose their -1.
        candy->setScale(1.0f);
        candy->setScaleX(m_look->scalesX[size_t(i)]);
    }
}

void BarbecueGoodsCandies::AddCandNum()
{
    ShowCandies();
}

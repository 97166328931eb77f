/*
 * Collects up to three vegetables on a board and tells which dish they make. The recipes are
 * loaded once as counts per kind; a drop fills the first empty place, and the dish is found by
 * counting the places and comparing with the recipes. The board sprite itself is dragged, and the
 * vegetable pictures travel with it as its children. DeleteGoodsWork ends the round by emptying
 * the places and bringing the board home.
 */
#include "kitchens/vortex/VortexGoodsVeggieWork.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

constexpr engine::Vec2 kPlaceAt[VortexGoodsVeggieWork::kPlaces] = {{74, 94}, {133, 73}, {77, 58}};
constexpr float kHoverScale = 1.1f;

} // namespace

VortexGoodsVeggieWork* VortexGoodsVeggieWork::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsVeggieWork();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsVeggieWork::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    CreateGoodsInit();
    return true;
}

void VortexGoodsVeggieWork::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    m_board = FrameSprite::Create("GameScene5/MovGoods/VeggieWork.png");
    m_board->setName("VeggieWork");
    m_board->setPosition(LayoutPoint(GameLayerVortex::kRowBoard));
    top->addChild(m_board, 2);
    m_touch = engine::Sprite::create("GameScene5/GoodsTouch/t_veggie_work.png");
    m_touch->setPosition(333, 294);
    top->addChild(m_touch, 2);

    CSVFile csv;
    csv.openFile(std::string(DataGame::LevelDataDir(m_map)) + "/F_5_NeedFood.csv");
    // Row 0 and column 0 of the file are skipped: dish 1 comes from row 1, columns 1 to 3, its
    // counts of kinds 7, 8 and 9.
    for (int r = 0; r < kDishes; ++r)
        for (int k = 0; k < 3; ++k)
            m_recipes[size_t(r)][size_t(k)] = csv.getInt(1 + r, 1 + k);
}

int VortexGoodsVeggieWork::GetPlace(int place) const
{
    return place >= 0 && place < kPlaces ? m_places[size_t(place)] : -1;
}

bool VortexGoodsVeggieWork::IfTouchWork(engine::Vec2 point, bool drop, int kind)
{
    int place = 0;
    // Places fill from the front and are cleared only together, so the first -1 is also the number
    // of vegetables lying there.
    while (place < kPlaces && m_places[size_t(place)] != -1)
        ++place;
    if (place == kPlaces || !m_board)
        return false;
    if (!GameControl::IfRectTouch(m_touch, point)) {
        m_board->setScale(1.0f);
        return false;
    }
    m_board->setScale(kHoverScale);
    if (!drop)
        return false;
    McAudio::playEffect(21);
    m_places[size_t(place)] = kind;
    m_board->setScale(1.0f);
    engine::Sprite* picture = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/VeggieWork_%d.png", kind));
    picture->setPosition(kPlaceAt[place]);
    m_board->addChild(picture, place + 2);
    m_pictures[size_t(place)] = picture;
    return true;
}

int VortexGoodsVeggieWork::GetFoodNeed() const
{
    std::array<int, 3> counts{};
    for (int kind : m_places)
        if (kind >= kFirstKind && kind < kFirstKind + 3)
            ++counts[size_t(kind - kFirstKind)];
    // Only counts are compared, so the order on the board does not matter: places 9, 7, 7 give {2,
    // 0, 1}. The first equal row names the dish.
    for (int r = 0; r < kDishes; ++r)
        if (m_recipes[size_t(r)] == counts)
            return r + 1;
    return -1;
}

std::array<int, 3> VortexGoodsVeggieWork::RecipeOf(int dish) const
{
    if (dish < 1 || dish > kDishes)
        return {};
    return m_recipes[size_t(dish - 1)];
}

int VortexGoodsVeggieWork::PartsPrice() const
{
    int sum = 0;
    for (int kind : m_places)
        if (kind != -1)
            sum += CurGoods(kind).GamePrice;
    return sum;
}

bool VortexGoodsVeggieWork::IfTouchGoodsWork(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(m_board, point, 1.0f);
    return true;
}

void VortexGoodsVeggieWork::DeleteGoodsWork()
{
    // Taken by reference so the stored pointer itself becomes null; a second call must not meet a
    // removed picture again.
    for (engine::Sprite*& picture : m_pictures) {
        if (picture)
            picture->removeFromParent();
        picture = nullptr;
    }
    m_places.fill(-1);
    if (!m_board)
        return;
    // Stopped first, or a running action could move the board away again after it was put home.
    m_board->stopAllActions();
    m_board->setScale(1.0f);
    m_board->setPosition(LayoutPoint(GameLayerVortex::kRowBoard));
    m_board->setLocalZOrder(GameLayerKitchen::kHomeZ);
}

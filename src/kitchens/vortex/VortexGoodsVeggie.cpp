/*
 * Puts the open vegetable piles on the counter and lets one vegetable at a time be lifted from
 * them. An open pile gets a picture on the counter, a touch area and a hidden moving copy on the
 * top sheet; a locked one keeps null in both pointer arrays. A tap finds the pile under the
 * finger, stores its index and kind together and hands the moving copy to the drag. DeleteVeggie
 * ends the drag by hiding that copy and clearing both values.
 */
#include "kitchens/vortex/VortexGoodsVeggie.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

constexpr const char* kTouchPictures[VortexGoodsVeggie::kVeggies] = {
    "GameScene5/GoodsTouch/t_veggie_shucai.png", "GameScene5/GoodsTouch/t_veggie_xihongshi.png",
    "GameScene5/GoodsTouch/t_veggie_xiaomai.png"};
constexpr engine::Vec2 kTouchAt[VortexGoodsVeggie::kVeggies] = {{69, 75}, {84, 215}, {86, 356}};
constexpr int kFirstTeach = 14;
// The step of the first tutorial at which the second vegetable is taught.
constexpr int kSecondVeggieStep = 11;

} // namespace

VortexGoodsVeggie* VortexGoodsVeggie::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsVeggie();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsVeggie::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    CreateGoodsInit();
    return true;
}

void VortexGoodsVeggie::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < kVeggies; ++i) {
        const int goods = kFirstGoods + i;
        if (!IsGoodsOpen(m_map, goods))
            continue;
        // The last open pile decides, not how many are open: with only goods 7 and 9 open this
        // ends at 3.
        m_places = i + 1;
        engine::Sprite* pile = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/Goods_%d_pile.png", goods));
        pile->setPosition(LayoutPoint(GameLayerVortex::kRowVeggie + i));
        if (i == 2)
            Background("tb_bg_2")->addChild(pile, 2);
        else
            Background("tb_bg_1")->addChild(pile, i + 2);

        m_touch[size_t(i)] = engine::Sprite::create(kTouchPictures[i]);
        m_touch[size_t(i)]->setPosition(kTouchAt[i]);
        top->addChild(m_touch[size_t(i)], 2);

        m_move[size_t(i)] = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/Goods_%d_Move.png", goods));
        m_move[size_t(i)]->setVisible(false);
        top->addChild(m_move[size_t(i)], 2);
    }
}

bool VortexGoodsVeggie::IfTouchGoodsMain(const engine::Vec2& point)
{
    // The first tutorial lets only the vegetable it teaches be taken.
    int only = -1;
    // While tutorial 14 runs, step 11 allows only index 1 (goods 8) and the other steps only index
    // 0 (goods 7), so goods 9 cannot be lifted.
    if (TeachId() == kFirstTeach)
        only = m_kitchen->GetTeachStep() == kSecondVeggieStep ? 1 : 0;
    for (int i = 0; i < kVeggies; ++i) {
        if ((only != -1 && i != only) || !GameControl::IfRectTouch(m_touch[size_t(i)], point))
            continue;
        McAudio::playEffect(18);
        m_held = i;
        m_kind = kFirstGoods + i;
        GameControl::ClickFoodTouch(m_move[size_t(i)], point, 1.0f);
        return true;
    }
    return false;
}

void VortexGoodsVeggie::DeleteVeggie()
{
    // Has to come before m_held is reset, since that index picks the copy to hide. With nothing
    // held GetMoveSprite(-1) gives null.
    if (engine::Sprite* moving = GetMoveSprite(m_held))
        moving->setVisible(false);
    m_held = -1;
    m_kind = -1;
}

engine::Sprite* VortexGoodsVeggie::GetMoveSprite(int index) const
{
    return index >= 0 && index < kVeggies ? m_move[size_t(index)] : nullptr;
}

engine::Sprite* VortexGoodsVeggie::GetTouchSprite(int index) const
{
    return index >= 0 && index < kVeggies ? m_touch[size_t(index)] : nullptr;
}

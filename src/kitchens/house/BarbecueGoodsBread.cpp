/*
 * Runs the fryer from tap to plate. A tap on the fryer starts a one-second tick, and that
 * scheduled tick is itself the cooking state, so no separate flag has to agree with it. Once the
 * tick has counted up to the make time it fills the portion slots, and taps on the table then
 * empty them one at a time. A new batch starts only when no slot is in use.
 */
#include "kitchens/house/BarbecueGoodsBread.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"

namespace {

const char* const kTickKey = "AutoMakeFood";
// Portions each art level of the fryer has places for.
constexpr int kPortionsOfArt[BarbecueGoodsBread::kArtLevels] = {1, 2, 2, 3};

} // namespace

BarbecueGoodsBread* BarbecueGoodsBread::create(KitchenLayer* kitchen)
{
    auto* goods = new BarbecueGoodsBread();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool BarbecueGoodsBread::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 1))
        return false;
    const int level = CurGoods(kGoods).Level;
    // The level indexes kPortionsOfArt and picks the layout points, so it must stay within 0 to 3;
    // a level of 5 is drawn as 3 and logged.
    m_artLevel = std::clamp(level, 0, kArtLevels - 1);
    if (m_artLevel != level)
        engine::Log("fryer art level %d is not drawn, showing %d", level, m_artLevel);
    m_num = ClampedNum(kGoods, kPortionsOfArt[m_artLevel]);
    CreateGoodsInit();
    return true;
}

void BarbecueGoodsBread::CreateGoodsInit()
{
    // While goods 3 is locked the sprites stay null, and IfTouchGoodsPile takes a null
    // m_fryerTouch as locked.
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    m_fryer = FrameSprite::Create("GameScene/MovGoods/Goods_3_pile.png");
    m_fryer->setPosition(1008, 27);
    m_fryer->setVisible(false);
    Background("bg_1")->addChild(m_fryer, 2);
    engine::Node* bg2 = Background("bg_2");
    m_fryerTouch = engine::Sprite::create("GameScene/GoodsTouch/k_mianbao.png");
    m_fryerTouch->setPosition(1000, 97);
    bg2->addChild(m_fryerTouch);
    m_tableTouch = engine::Sprite::create("GameScene/GoodsTouch/t_mianbao.png");
    m_tableTouch->setPosition(1010, 136);
    bg2->addChild(m_tableTouch, 2);
}

bool BarbecueGoodsBread::IfTouchGoodsPile(const engine::Vec2& point)
{
    // Leftover portions block a new batch because AutoMakeFood writes the slots from 0 up and
    // would lose the sprites still lying there.
    if (GetPortionCount() > 0 || !m_fryerTouch || IsCooking() || !GameControl::IfRectTouch(m_fryerTouch, point))
        return false;
    McAudio::playEffect(17);
    m_fryer->setVisible(true);
    m_fryer->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1, 170), engine::FadeTo::create(1, 255))));
    m_counter = 0;
    schedule([this](float dt) { AutoMakeFood(dt); }, 1.0f, kTickKey);
    return true;
}

void BarbecueGoodsBread::AutoMakeFood(float /*dt*/)
{
    if (!IsCooking())
        return;
    ++m_counter;
    // With a make time of 3, ticks 1 and 2 return here and tick 3 finishes the batch.
    if (m_counter < CurGoods(kGoods).MakeTime)
        return;
    m_fryer->stopAllActions();
    // The fade can be stopped anywhere between 170 and 255, so full opacity is restored for the
    // next batch.
    m_fryer->setOpacity(255);
    m_fryer->setVisible(false);
    m_counter = 0;
    unschedule(kTickKey);
    McAudio::playEffect(45);
    engine::Node* bg2 = Background("bg_2");
    for (int p = 0; p < m_num; ++p) {
        GameControl::ControlCountTaskData(2, 1, 4, 1);
        m_inUse[size_t(p)] = true;
        m_portion[size_t(p)] = FrameSprite::Create("GameScene/MovGoods/Goods_6.png");
        // Each art level has its own three layout points in a row: level 2 starts at 14 + 3 * 2 =
        // 20, so its two portions lie at 20 and 21.
        m_portion[size_t(p)]->setPosition(LayoutPoint(14 + 3 * m_artLevel + p));
        bg2->addChild(m_portion[size_t(p)], 15 - p);
    }
}

bool BarbecueGoodsBread::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_tableTouch, point))
        return false;
    for (int p = 0; p < m_num; ++p) {
        if (!m_inUse[size_t(p)])
            continue;
        McAudio::playEffect(18);
        TeachShowInfoBg(true);
        McAudio::playEffect(21);
        BarbecueGoodsPanzi* plates = FindGoods<BarbecueGoodsPanzi>();
        if (plates && plates->PanziClickMainFood(kFries) != -1) {
            // DeleteChips reads m_movePortion, so it is set first, and only after a plate has
            // taken the fries; a refusal leaves the portion on the table.
            m_movePortion = p;
            DeleteChips();
        } else {
            McAudio::playEffect(18);
        }
        return false;
    }
    return false;
}

void BarbecueGoodsBread::DeleteChips()
{
    if (m_movePortion < 0 || m_movePortion >= kPortionMax)
        return;
    const size_t p = size_t(m_movePortion);
    if (m_portion[p])
        m_portion[p]->removeFromParent();
    // Sprite and flag are cleared together; when the last flag falls, GetPortionCount is 0 and the
    // fryer accepts a tap again.
    m_portion[p] = nullptr;
    m_inUse[p] = false;
    m_movePortion = -1;
}

bool BarbecueGoodsBread::IsCooking() const
{
    return isScheduled(kTickKey);
}

int BarbecueGoodsBread::GetPortionCount() const
{
    return int(std::count(m_inUse.begin(), m_inUse.end(), true));
}

bool BarbecueGoodsBread::IsPortionInUse(int portion) const
{
    return portion >= 0 && portion < kPortionMax && m_inUse[size_t(portion)];
}

engine::Sprite* BarbecueGoodsBread::GetPortionSprite(int portion) const
{
    return portion >= 0 && portion < kPortionMax ? m_portion[size_t(portion)] : nullptr;
}

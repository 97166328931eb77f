/*
 * Grows seaweed on a fixed set of reusable nodes, one place at a time, and hands ripe ones to the
 * player. RunProTimeShuguo picks the first empty place and schedules AutoHaizaoAct twice, for the
 * sprout and for ripeness; the second call starts the next place, so the chain runs by itself
 * until no place is empty. IfTouchGoodsPile marks a ripe place as held, and DeleteFlame empties it
 * and restarts the chain if it had stopped.
 */
#include "kitchens/vortex/VortexGoodsShuguo.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

constexpr const char* kSeaweedFile = "GameAct/Scene_5_Act/HaizaoNode.csb";
// The two growth calls of the growing place live on the station's scheduler:
// an action on the seaweed's node would be cancelled by the first call's stop.
const char* const kSproutKey = "HaizaoSprout";
const char* const kRipeKey = "HaizaoRipe";
constexpr float kRotation[VortexGoodsShuguo::kPlaces] = {31.03f, -81.70f, -69.22f, 0};
constexpr int kPlaceZ = 4;

} // namespace

VortexGoodsShuguo* VortexGoodsShuguo::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsShuguo();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsShuguo::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

void VortexGoodsShuguo::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    engine::Sprite* bg = FrameSprite::Create("GameScene5/MovGoods/Goods_6_bg.png");
    bg->setPosition(1186, 463);
    top->addChild(bg, 2);
    engine::Sprite* pile = FrameSprite::Create("GameScene5/MovGoods/Goods_6_pile.png");
    pile->setPosition(84, 248);
    bg->addChild(pile, 3);
    m_touch = engine::Sprite::create("GameScene5/GoodsTouch/t_shuguo.png");
    m_touch->setPosition(1180, 597);
    top->addChild(m_touch, 2);

    m_num = ClampedNum(kGoods, kPlaces);
    for (int i = 0; i < m_num; ++i) {
        // Each place has its own layout row, which DeleteFlame reads again to put the node back.
        engine::Node* weed = GameControl::ReturnStudioNode(kSeaweedFile, LayoutPoint(GameLayerVortex::kRowSeaweed + i));
        weed->setRotation(kRotation[i]);
        weed->setVisible(false);
        top->addChild(weed, kPlaceZ);
        m_nodes[size_t(i)] = weed;
    }
    RunProTimeShuguo();
}

void VortexGoodsShuguo::RunProTimeShuguo()
{
    // The chosen place stays kEmpty until it sprouts, so this flag, not the state, keeps a second
    // call from starting the same place twice.
    if (m_growing)
        return;
    int place = 0;
    while (place < m_num && m_states[size_t(place)] != kEmpty)
        ++place;
    if (place == m_num)
        return;   // every place is ripe (or none is open)
    m_growing = true;
    const float makeTime = float(CurGoods(kGoods).MakeTime);
    // With a MakeTime of 8 the place sprouts at 4 s and is ripe at 8 s; only then does the next
    // place begin its own 8 s.
    scheduleOnce([this, place](float) { AutoHaizaoAct(0, place); }, makeTime * 0.5f, kSproutKey);
    scheduleOnce([this, place](float) { AutoHaizaoAct(1, place); }, makeTime, kRipeKey);
}

void VortexGoodsShuguo::AutoHaizaoAct(int phase, int place)
{
    if (place < 0 || place >= m_num)
        return;
    engine::Node* weed = m_nodes[size_t(place)];
    weed->stopAllActions();
    if (phase == 0) {
        if (m_states[size_t(place)] != kEmpty)
            return;
        weed->setVisible(true);
        m_states[size_t(place)] = kGrowing;
        GameControl::StudioNodePlay(kSeaweedFile, weed, "1", false);
        return;
    }
    if (m_states[size_t(place)] == kGrowing) {
        weed->setVisible(true);
        m_states[size_t(place)] = kRipe;
        GameControl::StudioNodePlay(kSeaweedFile, weed, "2", false);
    }
    // Growing ends here whatever the place became, so the next place can start.
    m_growing = false;
    RunProTimeShuguo();
}

bool VortexGoodsShuguo::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    // Growth fills from place 0 up while picking goes from the top down. The picked place stays
    // kRipe while held, so it cannot start growing again before DeleteFlame.
    for (int i = m_num - 1; i >= 0; --i) {
        if (m_states[size_t(i)] != kRipe)
            continue;
        m_held = i;
        GameControl::ClickFoodTouch(m_nodes[size_t(i)], point, 1.1f);
        return true;
    }
    return false;
}

void VortexGoodsShuguo::DeleteFlame()
{
    if (m_held < 0 || m_held >= m_num)
        return;
    const int place = m_held;
    m_states[size_t(place)] = kEmpty;
    // The node is reused, not rebuilt: it is hidden and returned to its resting scale, position
    // and z for the next growth.
    engine::Node* weed = m_nodes[size_t(place)];
    weed->stopAllActions();
    weed->setVisible(false);
    weed->setScale(1.0f);
    weed->setPosition(LayoutPoint(GameLayerVortex::kRowSeaweed + place));
    weed->setLocalZOrder(kPlaceZ);
    m_held = -1;
    // Does nothing while another place grows; that place's ripe call will find this one empty
    // later.
    RunProTimeShuguo();
}

int VortexGoodsShuguo::GetPlaceState(int place) const
{
    // The check is against kPlaces, not m_num: a place that is not open reads as kEmpty with a
    // null node.
    return place >= 0 && place < kPlaces ? m_states[size_t(place)] : kEmpty;
}

engine::Node* VortexGoodsShuguo::GetPlaceNode(int place) const
{
    return place >= 0 && place < kPlaces ? m_nodes[size_t(place)] : nullptr;
}

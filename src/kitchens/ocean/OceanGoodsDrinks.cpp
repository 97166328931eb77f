/*
 * Fills the cups by itself and lets magic change a plain drink. RunDrinkAct starts a pour for each
 * empty cup, and a timer per cup ends it in RunDrinkEndOk, which makes the drink plain.
 * IfTouchFashuDrink can then turn it hot or iced, and IfTouchDrink picks it up in any of these
 * states. DeleteDrink empties the picked cup and calls RunDrinkAct again, which closes the cycle.
 * The state array is shared by all these steps and decides which of them a cup accepts.
 */
#include "kitchens/ocean/OceanGoodsDrinks.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/TeachOceanLayer.h"

namespace {

constexpr int kMap = 3;
constexpr int kCupRow = 125;
constexpr float kBoomLife = 0.6667f;
constexpr const char* kPourFile = "GameAct/Scene_3_Act/DrinkAct.csb";
const engine::Vec2 kTouchAt[OceanGoodsDrinks::kCups] = {{1140, 87}, {1120, 202}, {1100, 312}};

} // namespace

OceanGoodsDrinks* OceanGoodsDrinks::create(GameLayerOcean* kitchen)
{
    auto* goods = new OceanGoodsDrinks();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool OceanGoodsDrinks::init(GameLayerOcean* kitchen)
{
    if (!InitGoods(kitchen, kMap))
        return false;
    // Only when the flame tutorial is running does the first pour use the short wait; RunDrinkAct
    // uses the flag up.
    m_fastFirstPour = TeachId() == TeachOceanLayer::kTeachFlame;
    CreateGoodsInit();
    return true;
}

// The cups' layout rows follow each other, so cup 2 is at row 127.
engine::Vec2 OceanGoodsDrinks::CupPoint(int cup)
{
    return LayoutPoint(kCupRow + cup);
}

void OceanGoodsDrinks::CreateGoodsInit()
{
    if (!IsGoodsOpen(m_map, kGoods))
        return;
    engine::Node* top = Background(GameLayerOcean::kForeground);
    m_num = ClampedNum(kGoods, kCups);
    for (int c = 0; c < m_num; ++c) {
        const engine::Vec2 at = CupPoint(c);
        m_state[size_t(c)] = kEmpty;
        engine::Sprite* machine = FrameSprite::Create("GameScene3/MovGoods/Goods_8_pile.png");
        machine->setPosition(at + engine::Vec2(31, 66));
        // The z-orders layer the pour: cup at 15, stream at 49, machine at 50, so the stream falls
        // in front of the cup and behind the machine.
        top->addChild(machine, 50);
        engine::Sprite* cup = FrameSprite::Create("GameScene3/MovGoods/Drink/drink_0.png");
        cup->setPosition(at);
        top->addChild(cup, 15);
        m_cups[size_t(c)] = cup;
        m_touch[size_t(c)] = engine::Sprite::create("GameScene3/GoodsTouch/t_drink.png");
        m_touch[size_t(c)]->setPosition(kTouchAt[c]);
        top->addChild(m_touch[size_t(c)], 2);
        engine::Sprite* overlay = FrameSprite::Create("GameScene3/MovGoods/Drink/drink_z.png");
        overlay->setAnchorPoint(engine::Vec2(0, 0));
        overlay->setPosition(engine::Vec2(0, 0));
        overlay->setVisible(false);
        // As a child of the cup, the drink picture follows it when it is dragged or scaled.
        cup->addChild(overlay, 2);
        m_overlay[size_t(c)] = overlay;
        engine::Node* pour = GameControl::ReturnStudioNode(kPourFile, at + engine::Vec2(6, 40));
        pour->setVisible(false);
        top->addChild(pour, 49);
        m_pourAct[size_t(c)] = pour;
    }
    // From here on no outside call is needed to keep the cups filled: this first run takes them
    // all, later ones come from DeleteDrink.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstPourDelay),
                                       engine::CallFunc::create([this] { RunDrinkAct(); })));
}

void OceanGoodsDrinks::PlayDrinkAct(int cup, bool show)
{
    if (!ValidCup(cup) || !m_pourAct[size_t(cup)])
        return;
    engine::Node* pour = m_pourAct[size_t(cup)];
    // Stops a running pour animation before it is hidden or started afresh.
    pour->stopAllActions();
    pour->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(kPourFile, pour, true);
}

void OceanGoodsDrinks::RunDrinkAct()
{
    for (int c = 0; c < m_num; ++c) {
        // Skipping cups that are not empty makes this method repeatable: when DeleteDrink calls
        // it, cups already pouring or full keep their state and their timer.
        if (m_state[size_t(c)] != kEmpty)
            continue;
        McAudio::playEffect(42);
        PlayDrinkAct(c, true);
        // Set before the timer starts, so another call during the wait can't begin a second pour
        // for this cup.
        m_state[size_t(c)] = kPouring;
        float wait = float(CurGoods(kGoods).MakeTime);
        if (m_fastFirstPour) {
            // Cleared on first use, so with three empty cups, cup 0 waits kFastFirstPour and cups
            // 1 and 2 wait the full MakeTime.
            m_fastFirstPour = false;
            wait = kFastFirstPour;
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                           engine::CallFunc::create([this, c] { RunDrinkEndOk(c); })));
    }
}

void OceanGoodsDrinks::RunDrinkEndOk(int cup)
{
    if (!ValidCup(cup))
        return;
    McAudio::playEffect(45);
    m_overlay[size_t(cup)]->setVisible(true);
    // The picture is set back to plain because the overlay is reused and may still show the hot or
    // iced drink served before.
    FrameSprite::Change(m_overlay[size_t(cup)], "GameScene3/MovGoods/Drink/drink_z.png");
    m_state[size_t(cup)] = kPlain;
    PlayDrinkAct(cup, false);
}

bool OceanGoodsDrinks::IfTouchDrink(const engine::Vec2& point)
{
    for (int c = 0; c < m_num; ++c) {
        const int state = m_state[size_t(c)];
        // Relies on the order of the state values: those from kPlain up count as a finished drink.
        if (state < kPlain || !GameControl::IfRectTouch(m_touch[size_t(c)], point))
            continue;
        m_picked = c;
        GameControl::ClickFoodTouch(m_cups[size_t(c)], point, false);
        return true;
    }
    return false;
}

// Handles both hovering and dropping. Only a plain drink qualifies, so a hot or iced one can't be
// changed again, and the first cup hit wins.
bool OceanGoodsDrinks::IfTouchFashuDrink(const engine::Vec2& point, bool drop, int magic)
{
    int hit = -1;
    for (int c = 0; c < m_num; ++c)
        if (hit == -1 && m_state[size_t(c)] == kPlain && GameControl::IfRectTouch(m_touch[size_t(c)], point))
            hit = c;
    // Runs even without a hit, so a cup the magic has just left shrinks back to normal size.
    for (int c = 0; c < m_num; ++c)
        m_cups[size_t(c)]->setScale(c == hit ? 1.1f : 1.0f);
    if (hit == -1 || !drop)
        return false;
    // Magic 5 makes the drink hot; any other value makes it iced.
    const bool flame = magic == 5;
    McAudio::playEffect(flame ? 32 : 37);
    const char* boomFile = flame ? "GameAct/Communal/FireBoomAct.csb" : "GameAct/Communal/IceboomAct.csb";
    engine::Node* boom = GameControl::ReturnStudioNode(boomFile, CupPoint(hit) + engine::Vec2(5, 0));
    Background(GameLayerOcean::kForeground)->addChild(boom, 20);
    GameControl::StudioNodePlay(boomFile, boom, false);
    // The effect node sits on the foreground and is removed by a timer on this layer, after
    // kBoomLife.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBoomLife),
                                       engine::CallFunc::create([boom] { boom->removeFromParent(); })));
    m_cups[size_t(hit)]->setScale(1);
    m_state[size_t(hit)] = flame ? kHot : kIced;
    FrameSprite::Change(m_overlay[size_t(hit)],
                        flame ? "GameScene3/MovGoods/Drink/drink_h.png" : "GameScene3/MovGoods/Drink/drink_b.png");
    GameControl::ControlCountTaskData(2, kMap, flame ? 2 : 3, 1);
    return true;
}

// The state value itself serves as the id of the held drink; 0 means that no finished drink is
// held.
int OceanGoodsDrinks::GetMoveNeedID() const
{
    if (!ValidCup(m_picked))
        return 0;
    const int state = m_state[size_t(m_picked)];
    return state >= kPlain ? state : 0;
}

void OceanGoodsDrinks::DeleteDrink()
{
    if (!ValidCup(m_picked))
        return;
    const size_t c = size_t(m_picked);
    m_state[c] = kEmpty;
    m_cups[c]->stopAllActions();
    // The dragged cup is the station's own sprite and is not recreated, so its z-order, place and
    // scale must be put back before it is refilled.
    m_cups[c]->setLocalZOrder(15);
    m_cups[c]->setPosition(CupPoint(m_picked));
    m_cups[c]->setScale(1);
    m_overlay[c]->setVisible(false);
    // Forgetting the pick keeps a repeated call from emptying the same cup again.
    m_picked = -1;
    RunDrinkAct();
}

int OceanGoodsDrinks::GetCupState(int cup) const
{
    return ValidCup(cup) ? m_state[size_t(cup)] : kEmpty;
}

engine::Sprite* OceanGoodsDrinks::GetCup(int cup) const
{
    return ValidCup(cup) ? m_cups[size_t(cup)] : nullptr;
}

engine::Sprite* OceanGoodsDrinks::GetOverlay(int cup) const
{
    return ValidCup(cup) ? m_overlay[size_t(cup)] : nullptr;
}

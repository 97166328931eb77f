/*
 * Runs the dough station as a cycle: raw balls fill the work area, one kneading turns them all
 * into mains, and they are taken away one at a time. m_count, m_kneading and m_ready hold the
 * stage, and the three touch methods check them so that only the tap that fits the stage has an
 * effect. Balls are added from place 0 up and removed from the end, so the occupied places are the
 * first m_count ones; the layout and the choice of ball rely on this.
 */
#include "kitchens/city/CityGoodsXiaoMai.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Sprite.h"
#include "kitchens/city/GameLayerCity.h"

namespace {

// The raw balls sink into the dough this long after kneading starts.
constexpr float kSinkDelay = 0.2333333f;

} // namespace

CityGoodsXiaoMai* CityGoodsXiaoMai::create(GameLayerCity* layer)
{
    auto* goods = new CityGoodsXiaoMai();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool CityGoodsXiaoMai::init(GameLayerCity* layer)
{
    if (!InitGoods(layer, GameLayerCity::kMap))
        return false;
    // A locked station creates nothing and keeps m_num and m_count at 0. The touch methods then
    // return on the counts, before they use the touch sprites that were not made.
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

void CityGoodsXiaoMai::CreateGoodsInit()
{
    m_num = ClampedNum(kGoods, kPlaces);
    engine::Sprite* pile = FrameSprite::Create("GameScene6/MovGoods/Goods_15_pile.png");
    pile->setPosition(703, 140);
    Background("tb_bg_2")->addChild(pile, 2);
    engine::Node* top = Background("bg_top");
    m_pileTouch = engine::Sprite::create("GameScene6/GoodsTouch/t_xiaomaidui.png");
    m_pileTouch->setPosition(1067, 154);
    top->addChild(m_pileTouch, 2);
    m_workTouch = engine::Sprite::create("GameScene6/GoodsTouch/t_mianwork.png");
    m_workTouch->setPosition(1045, 300);
    top->addChild(m_workTouch, 2);
}

engine::Sprite* CityGoodsXiaoMai::GetBall(int place) const
{
    return place >= 0 && place < kPlaces ? m_balls[size_t(place)] : nullptr;
}

// Each count has its own block of three layout rows: one ball uses offset 3, two balls 6 and 7,
// three balls 9 to 11.
int CityGoodsXiaoMai::BallRow(int count, int ball)
{
    return GameLayerCity::kRowDough + 3 * count + ball;
}

bool CityGoodsXiaoMai::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (m_count >= m_num || m_kneading || m_ready || !GameControl::IfRectTouch(m_pileTouch, point))
        return false;
    CreateTableXiaomai();
    return true;
}

void CityGoodsXiaoMai::CreateTableXiaomai()
{
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < m_num; ++i) {
        if (m_balls[size_t(i)])
            continue;
        McAudio::playEffect(21);
        ++m_count;
        engine::Sprite* ball = FrameSprite::Create("GameScene6/MovGoods/Goods_15.png");
        ball->setScale(1.0f);
        // Later balls lie in front, so the ball taken first is the one on top.
        top->addChild(ball, i + 2);
        m_balls[size_t(i)] = ball;
        RunGoodsAppear(ball, 1.0f);
    }
    // Only after the loop, because every position depends on the final count.
    SetGoodsInitPost();
}

void CityGoodsXiaoMai::SetGoodsInitPost()
{
    for (int i = 0; i < m_count && i < kPlaces; ++i)
        if (m_balls[size_t(i)])
            m_balls[size_t(i)]->setPosition(LayoutPoint(BallRow(m_count, i)));
}

bool CityGoodsXiaoMai::IfTouchGoodsWork(const engine::Vec2& point)
{
    if (m_count <= 0 || m_kneading || m_ready || !GameControl::IfRectTouch(m_workTouch, point))
        return false;
    // Set before the wait starts, so further taps on the work area or the pile are refused until
    // the balls are done.
    m_kneading = true;
    PlayRoumianAct();
    const float makeTime = GoodsMakeSeconds(kGoods);
    // This wait, not the animation, ends the kneading. It runs on the station and lasts as long as
    // the one that removes the animation in PlayRoumianAct.
    runAction(engine::Sequence::create(engine::DelayTime::create(makeTime),
                                       engine::CallFunc::create([this] { CreateXiaomaiComplete(); })));
    return true;
}

void CityGoodsXiaoMai::PlayRoumianAct()
{
    McAudio::playEffect(69);
    const float makeTime = GoodsMakeSeconds(kGoods);
    engine::Node* knead = GameControl::ReturnStudioNode(kKneadFile, engine::Vec2(1047, 288));
    Background("bg_top")->addChild(knead, 10);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kKneadFile);
    knead->runAction(timeline);
    // Starts at frame 0, then repeats frames 80 to 153 until the node is removed.
    timeline->gotoFrameAndPlay(80, 153, 0, true);
    knead->runAction(engine::Sequence::create(engine::DelayTime::create(makeTime), engine::RemoveSelf::create()));
    // Each ball waits on itself: a ball gone meanwhile takes its wait along,
    // and the balls' kneading end stops a wait still running.
    for (engine::Sprite* ball : m_balls)
        if (ball)
            ball->runAction(engine::Sequence::create(engine::DelayTime::create(kSinkDelay),
                                                     engine::FadeOut::create(1.0f / 60)));
}

// Moves the station from kneading to ready. From here the work area hands out balls, and neither
// the pile nor kneading can start again until DeleteGoods has removed the last one.
void CityGoodsXiaoMai::CreateXiaomaiComplete()
{
    McAudio::playEffect(14);
    m_kneading = false;
    m_ready = true;
    for (engine::Sprite* ball : m_balls) {
        if (!ball)
            continue;
        FrameSprite::Change(ball, "GameScene6/MovGoods/Goods_15_m.png");
        // Must come before the squash, which would otherwise be stopped as well.
        ball->stopAllActions();
        RunGoodsSquash(ball);
    }
}

// The touch area is the whole work area and not a single ball, so the point does not choose which
// ball is lifted.
bool CityGoodsXiaoMai::IfTouchGoodsMove(const engine::Vec2& point)
{
    if (m_kneading || m_count <= 0 || !m_ready || !GameControl::IfRectTouch(m_workTouch, point))
        return false;
    // The last occupied place. Taking any other would leave a gap that SetGoodsInitPost and the
    // next pick do not expect.
    m_selected = m_count - 1;
    engine::Sprite* ball = GetBall(m_selected);
    if (!ball)
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(ball, point, 1.2f);
    return true;
}

// Without a selected ball nothing happens, so a repeated call cannot lower the count twice.
void CityGoodsXiaoMai::DeleteGoods()
{
    engine::Sprite* ball = GetBall(m_selected);
    if (!ball)
        return;
    --m_count;
    ball->removeFromParent();
    m_balls[size_t(m_selected)] = nullptr;
    m_selected = -1;
    if (m_count <= 0) {
        m_count = 0;
        // Opens the pile again for the next round.
        m_ready = false;
    } else {
        // The balls left move to the rows of the smaller count: after the first of three is used,
        // the other two go from offsets 9 and 10 to 6 and 7.
        SetGoodsInitPost();
    }
}

/*
 * Runs the status bar of a level: a clock that loses one each second, the earned money with its
 * bar and three stars, the customer count and the pause button. InitData fills the figures first,
 * because the Create functions print them, and the time panel must exist before the time-stop
 * overlay is hung on it. Money changes reach m_earnedMoney at once, while the label catches up
 * through delayed calls to ComputeMoney, which lights and fades the stars. m_gameOver is shared by
 * both endings here, the clock at zero and IfGameOverFunc, so the scene is told once.
 */
#include "level/GameStatus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "level/GamePeopleInfo.h"
#include "level/LevelMath.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kClockKey = "UpdataGameTime";
constexpr const char* kNumberFont = "GameScene/Status/Num_Price.png";
constexpr int kNumberWidth = 25;
constexpr int kNumberHeight = 30;
constexpr const char* kStarFile = "GameAct/Communal/StateStarAct.csb";
constexpr const char* kTimeStopFile = "GameAct/SelectLevel_Act/TimestopAct.csb";
constexpr float kPanelScale = 0.8f;
constexpr float kMoneyCountSeconds = 0.5f;
// A damaged price could ask for millions of counting steps; beyond this the
// label moves by more than one unit a step and still ends on the exact sum.
constexpr int kMaxCountSteps = 1000;
constexpr int kHideTimeStopTag = 7301;
constexpr int kStarSound = 28;
constexpr engine::Vec2 kStarPositions[3] = {{198, 33}, {253, 33}, {302, 33}};

// The glyph picture starts at '0' and is cut into cells of kNumberWidth by kNumberHeight. The
// callers pass a negative kerning, which draws the digits closer together than their cells.
engine::Label* NumberLabel(int value, float kerning)
{
    engine::Label* label = engine::Label::createWithCharMap(kNumberFont, kNumberWidth, kNumberHeight, '0');
    label->setString(std::to_string(value));
    label->setAdditionalKerning(kerning);
    return label;
}

} // namespace

// Returns null when init fails. On success the bar is autoreleased, so the caller has to add it to
// a parent or retain it.
GameStatus* GameStatus::create(SceneGame* scene)
{
    auto* status = new GameStatus();
    if (!status->init(scene)) {
        delete status;
        return nullptr;
    }
    status->autorelease();
    return status;
}

// A null scene is accepted: the figures then come out as zero, and the clock, the pause button and
// the endings do nothing.
bool GameStatus::init(SceneGame* scene)
{
    if (!engine::Layer::init())
        return false;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    m_scene = scene;
    InitData();
    CreateStatusUI();
    CreateFashiStopNode();
    CreatePauseButton();
    return true;
}

// Reads the level's figures and resets the money, the stars and the flag. The decoration data is
// read before the loop that adds up its time bonus.
void GameStatus::InitData()
{
    const int map = m_scene ? m_scene->GetMap() : 0;
    const bool night = m_scene && m_scene->IsNight();
    ReadDecotateData(map, night);
    long long bonus = 0;
    // Capped so that d stays below kDecorateMax whatever number of slots the map has.
    const int slots = std::min(GamePeopleInfo::DecorationSlots(map), int(kDecorateMax));
    for (int d = 0; d < slots; ++d) {
        const int level = GamePeopleInfo::SavedDecorationLevel(map, d, night);
        // A decoration gives the bonus of its saved level and of each level below it: level 2 adds
        // rows 0, 1 and 2. Level -1 adds nothing, because the loop does not start.
        for (int j = 0; j <= level; ++j)
            bonus = LevelMath::Add(bonus, DecorateBonusTable[size_t(d)][size_t(j)][kBonusLevelTime]);
    }
    const std::array<int, 5> info = m_scene ? m_scene->LevelInfoRecord : std::array<int, 5>{};
    // The bonus is a percentage on top of the level's time, and the fraction is cut off. A bonus
    // of 25 on 90 seconds gives 1.25 * 90 = 112.5, so the clock starts at 112.
    m_clock = LevelMath::Trunc((float(100 + bonus) / 100.0f) * float(info[kInfoLevelTime]));
    m_customersShown = info[kInfoCustomerCount];
    // The scene keeps its own count of customers left. Both counts start from the same figure, but
    // UpdataGamePeopleNum lowers only the one shown here.
    if (m_scene)
        m_scene->customersLeft = info[kInfoCustomerCount];
    m_earnedMoney = 0;
    m_target = info[kInfoMoneyTarget];
    m_star2Money = info[kInfoTwoStarMoney];
    m_star3Money = info[kInfoThreeStarMoney];
    m_starShown.fill(false);
    m_gameOver = false;
}

// Builds the three panels. Within the money panel the z order puts the bar lowest at 5, then the
// empty star slots at 6, the digits at 7, and the star animations and the coin at 10.
void GameStatus::CreateStatusUI()
{
    const float w = m_visibleSize.width;

    m_timePanel = FrameSprite::Create("GameScene/Status/Status_1_Time.png");
    m_timePanel->setPosition(w / 2 - 282, 692);
    m_timePanel->setScale(kPanelScale);
    addChild(m_timePanel);
    m_clockLabel = NumberLabel(m_clock, -6);
    m_clockLabel->setPosition(80, 25);
    m_timePanel->addChild(m_clockLabel, 3);

    m_moneyPanel = FrameSprite::Create("GameScene/Status/Status_2_Gold.png");
    m_moneyPanel->setPosition(w / 2, 690);
    m_moneyPanel->setScale(kPanelScale);
    addChild(m_moneyPanel);
    engine::Sprite* coin = FrameSprite::Create("GameScene/Status/Status_Logo.png");
    coin->setPosition(6, 27);
    m_moneyPanel->addChild(coin, 10);
    m_moneyLabel = NumberLabel(m_earnedMoney, -4);
    // Anchored at its left edge, so the number grows to the right and does not shift while it
    // counts.
    m_moneyLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_moneyLabel->setPosition(40, 24);
    m_moneyPanel->addChild(m_moneyLabel, 7);
    m_moneyBar = engine::ProgressTimer::create(FrameSprite::Create("GameScene/Status/Pro_Gold.png"));
    m_moneyBar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint and change rate together make the bar grow from its left edge in width only.
    m_moneyBar->setMidpoint(engine::Vec2(0, 0));
    m_moneyBar->setBarChangeRate(engine::Vec2(1, 0));
    m_moneyBar->setPercentage(0);
    m_moneyBar->setPosition(167, 25);
    m_moneyPanel->addChild(m_moneyBar, 5);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* slot = FrameSprite::Create("GameScene/Status/Star_2.png");
        slot->setPosition(kStarPositions[i]);
        m_moneyPanel->addChild(slot, 6);
        m_starNodes[size_t(i)] = GameControl::ReturnStudioNode(kStarFile, kStarPositions[i]);
        m_moneyPanel->addChild(m_starNodes[size_t(i)], 10);
    }
    m_starShown.fill(false);

    m_peoplePanel = FrameSprite::Create("GameScene/Status/Status_3_Character.png");
    m_peoplePanel->setPosition(w / 2 + 257, 689);
    m_peoplePanel->setScale(kPanelScale);
    addChild(m_peoplePanel);
    m_peopleLabel = NumberLabel(m_customersShown, -6);
    m_peopleLabel->setPosition(95, 28);
    m_peoplePanel->addChild(m_peopleLabel, 3);
}

// The overlay is built once and kept hidden; FashiStopGameTime shows it. The glow has z -1, so it
// lies behind the time panel's own picture.
void GameStatus::CreateFashiStopNode()
{
    m_timeStopNode = GameControl::ReturnStudioNode(kTimeStopFile, engine::Vec2(81, 25));
    m_timeStopNode->setVisible(false);
    m_timePanel->addChild(m_timeStopNode, 5);
    m_timeStopGlow = FrameSprite::Create("GameAct/SelectLevel_Act/TimestopRes/gq.png");
    m_timeStopGlow->setPosition(74, 26);
    m_timeStopGlow->setVisible(false);
    m_timePanel->addChild(m_timeStopGlow, -1);
}

void GameStatus::CreatePauseButton()
{
    const engine::Size visible = m_visibleSize;
    // Half of the width beyond 1280 once the view is scaled to a height of 720. A 1600 x 720 view
    // gives (1600 - 1280) / 2 = 160 and puts the button at x 290; a view of 1280 or narrower gives
    // 0 and x 130.
    const float band = visible.height > 0
        ? std::max(0.0f, (visible.width * (720.0f / visible.height) - 1280.0f) * 0.5f)
        : 0.0f;
    // The pause sheet's frames when it is loaded, else the picture files.
    const bool frames =
        engine::SpriteFrameCache::getInstance()->findSpriteFrame("GameScene/PauseLayer/z_logo.png") != nullptr;
    m_pauseButton = engine::Button::create("GameScene/PauseLayer/z_logo.png", "GameScene/PauseLayer/z2_logo.png", "",
                                           frames ? engine::Widget::TextureResType::PLIST
                                                  : engine::Widget::TextureResType::LOCAL);
    m_pauseButton->setScale(kPanelScale);
    m_pauseButton->setPosition(band + 130, 688);
    m_pauseButton->setName("PauseButton");
    addChild(m_pauseButton, 2);
    // Clicks before the banner has gone would pause a level that has not begun.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPauseButtonDelay),
                                       engine::CallFunc::create([this] { EnablePauseButton(); })));
}

// The click listener is attached here and not when the button is built, so earlier clicks have no
// effect.
void GameStatus::EnablePauseButton()
{
    m_pauseButton->addClickEventListener([this](engine::Ref* sender) { PauseGameButton(sender); });
}

// Only the answer 2 starts the clock here. With another answer it waits for a call to
// BeginGameTime.
void GameStatus::BeginGame()
{
    if (m_scene && m_scene->GetBoolSceneTeach() == 2)
        BeginGameTime();
}

void GameStatus::BeginGameTime()
{
    ScheduleClock(1.0f);
}

void GameStatus::StopGameTime()
{
    unschedule(kClockKey);
}

bool GameStatus::IsClockRunning() const
{
    return isScheduled(kClockKey);
}

// Starts or restarts the tick under one key, so two clocks can never run together. firstDelay is
// the wait before the first tick, after which one follows each second. BeginGameTime passes 1; a
// time stop passes its own length.
void GameStatus::ScheduleClock(float firstDelay)
{
    unschedule(kClockKey);
    // An ended level keeps its clock still, whatever asks for time.
    if (m_gameOver || m_clock <= 0)
        return;
    schedule([this](float dt) { UpdataGameTime(dt); }, 1.0f, kRepeatForever, firstDelay, kClockKey);
}

// One tick. At zero the clock unschedules itself and ends the level, unless another path has set
// the flag already.
void GameStatus::UpdataGameTime(float)
{
    m_clock -= 1;
    m_clockLabel->setString(std::to_string(m_clock));
    if (m_clock > 0)
        return;
    unschedule(kClockKey);
    if (m_gameOver || !m_scene)
        return;
    // Set before the scene is called, so that code reached from these two calls already sees the
    // level as over.
    m_gameOver = true;
    m_scene->AllPeopleLeave();
    m_scene->IfTimeGameOver();
}

// Shows the overlay and restarts the clock with the stop as its first delay: after a stop of 5
// seconds the next tick comes 5 seconds from now. Negative lengths count as 0. Opacity is set back
// to 255 because an earlier stop may have faded both nodes out.
void GameStatus::FashiStopGameTime(float seconds)
{
    m_timeStopped = true;
    m_timeStopNode->setOpacity(255);
    m_timeStopNode->setVisible(true);
    m_timeStopGlow->setOpacity(255);
    m_timeStopGlow->setVisible(true);
    // Ends a fade-out that may still be running from the previous stop, which would otherwise hide
    // the overlay again.
    m_timeStopNode->stopAllActions();
    if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kTimeStopFile, m_timeStopNode, 60, 255))
        timeline->gotoFrameAndPlay(60, 255, true);
    m_timeStopGlow->stopAllActions();
    m_timeStopGlow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 155), engine::FadeTo::create(0.5f, 255))));
    // A second stop while one runs lasts from now; the first one's end is dropped.
    stopActionByTag(kHideTimeStopTag);
    engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(std::max(seconds, 0.0f)),
                                                    engine::CallFunc::create([this] { HideTimeStopOverlay(); }));
    hide->setTag(kHideTimeStopTag);
    runAction(hide);
    ScheduleClock(std::max(seconds, 0.0f));
}

void GameStatus::HideTimeStopOverlay()
{
    m_timeStopped = false;
    // The endless pulse must stop first, or it would work against the fade-out on the same
    // opacity.
    m_timeStopGlow->stopAllActions();
    m_timeStopNode->runAction(engine::FadeOut::create(0.4f));
    m_timeStopGlow->runAction(engine::FadeOut::create(0.4f));
}

// Works on shares of the three-star money. With thresholds 100, 200 and 400, t is 25 and s is 50:
// money 50 gives 12.5 * 60 / 25 = 30, money 150 gives 12.5 * 18 / 25 + 60 = 69, and money 300
// gives 25 * 22 / 50 + 78 = 89. Money above the last threshold goes past 100, so UpdataGameMoney
// caps the bar.
float GameStatus::StarBarPercent(float x, int target, int star2, int star3)
{
    // Without a three-star figure there is nothing to divide by, so the bar is either empty or
    // full.
    if (star3 <= 0)
        return x > 0 ? 100.0f : 0.0f;
    const float p = x / float(star3) * 100.0f;
    const float t = float(target) / float(star3) * 100.0f;
    const float s = float(star2) / float(star3) * 100.0f;
    if (p <= t)
        return t > 0 ? p * 60.0f / t : 60.0f;
    if (p <= s)
        return (p - t) * 18.0f / (s - t) + 60.0f;   // t < p <= s, so s > t
    if (s >= 100.0f)
        return 100.0f;   // no room left above the two-star money
    if (s < t)
        return (p - t) * 22.0f / (100.0f - t) + 78.0f;   // disordered: keep rising from the target
    return (p - s) * 22.0f / (100.0f - s) + 78.0f;
}

float GameStatus::ReturnStarPos(float x) const
{
    return StarBarPercent(x, m_target, m_star2Money, m_star3Money) / 100.0f;
}

// Queues the label's steps over about half a second and sends the bar to the new sum in one move.
// A delta of 50 makes 50 steps 0.01 seconds apart.
void GameStatus::UpdataGameMoney(int delta)
{
    if (delta == 0)
        return;
    // Widened before taking the absolute value, because the absolute value of INT_MIN does not fit
    // an int.
    const long long n = std::llabs((long long)delta);
    const int steps = int(std::min<long long>(n, kMaxCountSteps));
    const int sign = delta > 0 ? 1 : -1;
    for (int i = 0; i < steps; ++i) {
        // One unit a step; a huge amount moves by its share and ends exact.
        const long long moved = (n * (i + 1)) / steps;
        const int shown = std::max(0, LevelMath::Add(m_earnedMoney, sign * moved));
        const float wait = (kMoneyCountSeconds / float(steps)) * float(i);
        runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                           engine::CallFunc::create([this, shown] { ComputeMoney(shown); })));
    }
    // Updated after the loop, which counts from the old sum. A charge larger than the money leaves
    // 0.
    m_earnedMoney = std::max(0, LevelMath::Add(m_earnedMoney, delta));
    m_moneyBar->stopAllActions();
    const float bar = std::min(ReturnStarPos(float(m_earnedMoney)), 1.0f) * 100.0f;
    m_moneyBar->runAction(engine::ProgressTo::create(0.5f, bar));
}

// Shows one step and then settles the stars, comparing positions on the bar. With a target of 100,
// going from 90 to 120 lights the first star when the label reaches 100; a charge of 40 then
// leaves 80, and the star fades on the first step down.
void GameStatus::ComputeMoney(int shown)
{
    m_moneyLabel->setString(std::to_string(shown));
    const int thresholds[3] = {m_target, m_star2Money, m_star3Money};
    // A star lights as the counting label passes its threshold; while the
    // label counts down after a charge it stays off, or it would flash and
    // chime on every step above a threshold the money no longer reaches.
    for (int i = 0; i < 3; ++i) {
        const float at = ReturnStarPos(float(thresholds[i]));
        if (m_starShown[size_t(i)] || ReturnStarPos(float(shown)) < at || ReturnStarPos(float(m_earnedMoney)) < at)
            continue;
        m_starShown[size_t(i)] = true;
        m_starNodes[size_t(i)]->stopAllActions();
        GameControl::StudioNodePlay(kStarFile, m_starNodes[size_t(i)], "show", false);
        McAudio::playEffect(kStarSound);
    }
    // Stars follow the counting label up but the real money down.
    for (int j = 0; j < 3; ++j) {
        if (!m_starShown[size_t(j)] || ReturnStarPos(float(m_earnedMoney)) >= ReturnStarPos(float(thresholds[j])))
            continue;
        m_starShown[size_t(j)] = false;
        m_starNodes[size_t(j)]->stopAllActions();
        GameControl::StudioNodePlay(kStarFile, m_starNodes[size_t(j)], "fade", false);
    }
}

void GameStatus::UpdataGamePeopleNum()
{
    m_customersShown -= 1;
    m_peopleLabel->setString(std::to_string(m_customersShown));
}

// Ignored once the level is over or while the scene reports food being moved. The menu is added at
// z 3, above the pause button at 2.
void GameStatus::PauseGameButton(engine::Ref*)
{
    if (m_gameOver || !m_scene || m_scene->IfMoveFoodNowBool())
        return;
    if (engine::Node* menu = m_scene->CreatePauseLayer())
        addChild(menu, 3);
}

// Ends the level before the clock has run out, with the flag set ahead of the scene calls as in
// UpdataGameTime. Further calls return at once.
void GameStatus::IfGameOverFunc()
{
    if (m_gameOver || !m_scene)
        return;
    m_gameOver = true;
    m_scene->AllPeopleLeave();
    m_scene->IfTimeGameOver();
}

bool GameStatus::IsStarShown(int star) const
{
    return star >= 0 && star < 3 && m_starShown[size_t(star)];
}

engine::Node* GameStatus::GetStarNode(int star) const
{
    return star >= 0 && star < 3 ? m_starNodes[size_t(star)] : nullptr;
}

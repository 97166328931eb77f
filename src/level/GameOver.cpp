/*
 * Settles a finished level and shows its result: it books coins, stars and the next open level,
 * builds the win or loss window and lets the player retry or go on. These values are booked during
 * init, while the hero's experience follows later, through the animated bar or the button that
 * leaves, whichever comes first; m_expWritten keeps it to one booking. m_entryKind is settled
 * during init and handed to the loading curtain when the player goes on. The layer also registers
 * itself as a global hook and withdraws it on exit and destruction.
 */
#include "level/GameOver.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "common/TouchBlock.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/TransitionFade.h"
#include "home/HeroUpLayer.h"
#include "level/LevelMath.h"
#include "level/SceneGame.h"
#include "loading/SlimeLoading.h"
#include "platform/AdAndAnalysis.h"

namespace {

constexpr const char* kExpBarPicture = "GameAct/GameOver/OverRes/jingyan_4.png";
constexpr const char* kHeroLevelKey = "Data_Play_Level";
constexpr const char* kHeroExpKey = "Data_Play_Level_EXP";
constexpr const char* kCoinKey = "Game_Money_Save_Num";
constexpr const char* kGemKey = "Game_Gem_Save_Num";
constexpr int kHeroUpZ = 350;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A key that is not stored yet counts as 0, so the first reward creates it.
void AddToKey(const char* key, long long add)
{
    Store().setInt(key, LevelMath::Add(Store().getInt(key, 0), add));
}

bool ChineseTexts()
{
    const int language = GameControl::CurrentLanguageId();
    return language == 1 || language == 2;
}

// Searches depth first below root, root itself excluded; a direct child wins over a deeper node
// with the same tag. A null root gives null, so calls can be nested: FindTag(FindTag(title, 135),
// 81) ends in null when 135 is missing.
engine::Node* FindTag(engine::Node* root, int tag)
{
    if (!root)
        return nullptr;
    if (engine::Node* child = root->getChildByTag(tag))
        return child;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = FindTag(child, tag))
            return found;
    return nullptr;
}

void ChangePicture(engine::Node* node, const std::string& picture)
{
    // The cast gives null for a missing node as well as for one that is no sprite, so callers may
    // pass a lookup result unchecked.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        FrameSprite::Change(sprite, picture);
}

// The text of a held button sinks 3 and rises when the touch leaves or ends.
// True on the release on the button, which it then disables with the click sound.
bool FollowPress(engine::Ref* sender, int touchEvent, engine::Sprite* text, float restY)
{
    using Type = engine::Widget::TouchEventType;
    auto* button = dynamic_cast<engine::Widget*>(sender);
    switch (Type(touchEvent)) {
    case Type::BEGAN:
        if (text)
            text->setPositionY(restY - 3);
        return false;
    case Type::MOVED:
        // The finger can slide off while still down; the button then loses its highlight and the
        // text has to rise before any release.
        if (text && button && !button->isHighlighted())
            text->setPositionY(restY);
        return false;
    case Type::CANCELED:
        if (text)
            text->setPositionY(restY);
        return false;
    case Type::ENDED:
        // Disabled before the caller acts, so a second tap cannot start the same scene change
        // again.
        if (button)
            button->setEnabled(false);
        McAudio::playEffect(10);
        if (text)
            text->setPositionY(restY);
        return true;
    }
    return false;
}

std::string ExpText(int have, int need)
{
    return engine::StringFormat("%d/%d", have, need);
}

float ExpPercent(int have, int need)
{
    // A row with no experience to the next level is the top: the bar stays full.
    if (need <= 0 || have >= need)
        return 100.0f;
    // A negative stock counts as 0. With 30 of 120 the bar stands at 25.
    return float(std::max(have, 0)) / float(need) * 100.0f;
}

engine::FiniteTimeAction* Call(std::function<void()> f)
{
    return engine::CallFunc::create(std::move(f));
}

} // namespace

GameOver* GameOver::create(SceneGame* scene, int earned)
{
    auto* layer = new GameOver();
    if (!layer->init(scene, earned)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GameOver::~GameOver()
{
    // A layer that never entered a scene gets no onExit, so the hook is withdrawn here too.
    ReleaseHook();
}

void GameOver::ReleaseHook()
{
    // Cleared only while it still points at this object: a newer result layer may have registered
    // itself, and destroying the old one must not remove that. This also makes a second call
    // harmless.
    if (GAME_SCENE_OVER_THIS == static_cast<GameOverHook*>(this))
        GAME_SCENE_OVER_THIS = nullptr;
}

void GameOver::onExit()
{
    // The bridge may answer after we left: it must find no pointer to us.
    ReleaseHook();
    ShadowLayer::onExit();
}

// Reaching the target gives one star and each higher mark reached adds one. With target 100 and
// marks 150 and 200, earning 99 gives 0, 100 gives 1, 150 gives 2 and 200 gives 3.
int GameOver::StarsFor(int earned, int target, int star2, int star3)
{
    if (earned < target)
        return 0;
    return 1 + int(earned >= star2) + int(earned >= star3);
}

bool GameOver::init(SceneGame* scene, int earned)
{
    // Both checks stand before the hook and before any saved value, so a failed init books nothing
    // and registers nothing.
    if (!ShadowLayer::init() || !scene)
        return false;
    GAME_SCENE_OVER_THIS = this;
    // Stars, the next level, coins and counts of this end commit as one.
    engine::SettingsStore::Batch batch(Store());
    GameControl::SetAddIntDataInfoValue("Game_Insert_Ads_Game_Over_Num", 1, -1, -1);
    McAudio::stopBGM();
    McAudio::stopAllEffect();
    engine::Log("============GameOver==========");
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    m_earned = earned;
    m_scene = scene;
    m_map = scene->GetMap();
    m_level = scene->GetLevel();

    GameControl::PauseNodeFunc(this);
    CreateShadowLayer(this);
    m_entryKind = 0;
    // Counted before win or loss is decided, so a lost level feeds this count too; the other task
    // call below runs on a win only.
    GameControl::ControlCountTaskData(1, m_map, 0, earned);

    // LevelInfoRecord is shared, so it is read for this map and level before the target and the
    // star marks are taken from it.
    ReadSelectLevelInfo(m_map, m_level);
    const int target = LevelInfoRecord[kInfoMoneyTarget];
    if (earned < target) {
        m_won = false;
        CreateLostLayer();
    } else {
        m_won = true;
        GameControl::ControlCountTaskData(0, m_map, m_level, 1);
        m_stars = StarsFor(earned, target, LevelInfoRecord[kInfoTwoStarMoney], LevelInfoRecord[kInfoThreeStarMoney]);
        CreateWinLayer(m_stars);
        const char* starKey = "Game_Scene_%d_Level_%d_StarNum";
        // Only a better result is stored: replaying a three star level with one star keeps the
        // three.
        if (m_stars > GameControl::GetIntDataInfoValue(starKey, 0, m_map, m_level))
            GameControl::SetIntDataInfoValue(starKey, m_stars, m_map, m_level);

        // The map's highest open level, 0 when nothing is stored. With 7 stored, clearing level 5
        // moves nothing, while clearing level 7 stores 8. Clearing level 40 opens no further
        // level.
        const int top = GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, m_map);
        // Only the first clear of the highest open level moves anything on.
        if (m_level <= 39 && m_level >= top) {
            // Both helpers default to true, so a tutorial counts as pending until false is stored
            // for it.
            auto pending = [](const char* key) { return Store().getBool(key, true); };
            auto teach = [](int id) { return Store().getBool(engine::StringFormat("Save_Teach_Data_%d", id), true); };
            // The checks from here on overwrite one another and the last match wins. Clearing
            // level 11 with its tutorial pending gives 5, but if ClearGoodsLock then reports
            // something for level 12, the kind becomes 1.
            if (m_level == 11 && pending("Save_Earnings_Teach_Show_Act"))
                m_entryKind = 5;
            if (m_level == 16 && pending("Save_Task_Teach_Show_Act"))
                m_entryKind = 6;
            if (m_level == 9 && pending("Save_Clothing_Teach_Show_Act"))
                m_entryKind = 7;
            if (m_level == 1 && teach(10))
                m_entryKind = 1;
            if (m_level == 4 && teach(11))
                m_entryKind = 2;
            if (teach(26) && m_level == 10 && m_map == 6)
                m_entryKind = 2;
            GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", m_level + 1, m_map);
            if (ClearGoodsLock(m_map, m_level + 1, true) > 0)
                m_entryKind = 1;
        }
    }
    // Paid on a loss as well. PlayVideoEnd later adds the same amount once more for the double.
    AddToKey(kCoinKey, earned);
    touchDispatcher();
    return true;
}

// Looks only at direct children of the parts node, unlike FindTag. It gives null while there is no
// window or a step of the path is missing, so callers check or cast the result.
engine::Node* GameOver::GetPart(int tag) const
{
    engine::Node* parts = m_window ? m_window->getChildByTag(kPartsTag) : nullptr;
    return parts ? parts->getChildByTag(tag) : nullptr;
}

void GameOver::AddTextPicture(int buttonTag, int textTag, const char* pattern)
{
    // The language id goes into the file name: with id 1, "text_again_%d.png" becomes
    // "text_again_1.png". A button or text that is not found leaves the window as it is.
    ChangePicture(FindTag(GetPart(buttonTag), textTag), engine::StringFormat(pattern, GameControl::CurrentLanguageId()));
}

// Each text sprite is looked up once and captured by its listener. It lies below the button in the
// tree, so the window keeps it alive along with the button that calls back.
void GameOver::AttachRetryAndNext(int retryText, int nextText)
{
    auto* retry = dynamic_cast<engine::Widget*>(GetPart(kRetryTag));
    auto* next = dynamic_cast<engine::Widget*>(GetPart(kNextTag));
    if (retry) {
        auto* text = dynamic_cast<engine::Sprite*>(FindTag(retry, retryText));
        retry->addTouchEventListener([this, text](engine::Ref* sender, engine::Widget::TouchEventType type) {
            OverAaginButton(sender, int(type), text);
        });
    }
    if (next) {
        auto* text = dynamic_cast<engine::Sprite*>(FindTag(next, nextText));
        next->addTouchEventListener([this, text](engine::Ref* sender, engine::Widget::TouchEventType type) {
            OverNextButton(sender, int(type), text);
        });
    }
}

// Serves both windows and shows the state before the animation: the level label has the stored
// level, the bar stands at 0, but the text already includes this level's gain. With 80 stored, 50
// gained and 100 needed it reads 130/100 until the level-up is booked. The caller's tag names the
// frame that holds the bar, as the two windows differ there.
void GameOver::CreateHeroParts(int barParentTag)
{
    if (auto* money = dynamic_cast<engine::Label*>(GetPart(kMoneyTag)))
        money->setString(std::to_string(m_earned));
    m_levelLabel = dynamic_cast<engine::Label*>(GetPart(kHeroLevelTag));
    if (m_levelLabel)
        m_levelLabel->setAdditionalKerning(-10);
    UpHeroLevelShow(m_levelLabel);
    const int hero = Store().getInt(kHeroLevelKey, 1);
    ReadHeroLevelExp(hero);
    m_expLabel = dynamic_cast<engine::Label*>(GetPart(kExpTag));
    if (m_expLabel)
        m_expLabel->setString(ExpText(LevelMath::Add(Store().getInt(kHeroExpKey, 0), m_scene->heroExpEarned),
                                      HeroLevelRow[kHeroNextExp]));
    m_expBar = engine::ProgressTimer::create(FrameSprite::Create(kExpBarPicture));
    m_expBar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint 0 together with a change rate on x alone lets the bar grow from its left edge at
    // full height.
    m_expBar->setMidpoint(engine::Vec2(0, 0));
    m_expBar->setBarChangeRate(engine::Vec2(1, 0));
    m_expBar->setPercentage(0);
    m_expBar->setName("ExpBar");
    // If the window has no such frame the bar hangs on the layer instead, so it still has a parent
    // that keeps it alive for the delayed call below.
    if (engine::Node* parent = GetPart(barParentTag)) {
        // Over the middle of its frame.
        const engine::Size frame = parent->getContentSize();
        m_expBar->setPosition(frame.width / 2, frame.height / 2);
        parent->addChild(m_expBar, 2);
    }
    else
        addChild(m_expBar, 2);
    // The action runs on this layer and ends with it, so the captured this still exists when the
    // call fires.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
                                       Call([this] { UpHeroLevelExp(m_expBar, m_levelLabel, m_expLabel); })));
}

// Builds the whole window at once and brings it to life by timed actions: stars at 1 second, the
// title at 1.08, the double button at 2.5, retry and next at 3.17. The listeners are attached only
// at those times, so an earlier tap has no effect here.
void GameOver::CreateWinLayer(int stars)
{
    if (m_map == 1 && m_level == 1)
        GameControl::SetFirebaseFirstId(0);
    McAudio::playEffect(29);
    m_window = GameControl::ReturnStudioNode(kWinFile, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    m_window->setName("VictoryWindow");
    addChild(m_window);
    GameControl::StudioNodePlay(kWinFile, m_window, false);

    m_doubleButton = dynamic_cast<engine::Widget*>(GetPart(kDoubleTag));
    if (m_doubleButton) {
        m_doubleButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(1.0f, 1.05f), engine::ScaleTo::create(1.0f, 1.0f))));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), Call([this] {
        if (m_doubleButton)
            m_doubleButton->addClickEventListener(
                [this](engine::Ref* sender) { DoubleVideoButton(sender, m_doubleButton); });
    })));
    runAction(engine::Sequence::create(engine::DelayTime::create(3.1666667f),
                                       Call([this] { AttachRetryAndNext(468, 469); })));
    AddTextPicture(kRetryTag, 468, "GameAct/GameOver/OverRes/text_again_%d.png");
    AddTextPicture(kNextTag, 469, "GameAct/GameOver/OverRes/text_continue_%d.png");
    CreateHeroParts(kWinBarParentTag);

    if (engine::Node* holder = GetPart(kStarTag)) {
        engine::Node* starNode = GameControl::ReturnStudioNode(kStarFile, engine::Vec2());
        starNode->setName("OverStar");
        holder->addChild(starNode);
        // The animations count from 0, so 2 stars play "animation1". The clamp keeps the name
        // between "animation0" and "animation2" and limits the sounds below as well.
        const int shown = std::clamp(stars, 1, 3);
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), Call([starNode, shown] {
            const std::string name = "animation" + std::to_string(shown - 1);
            GameControl::StudioNodePlay(kStarFile, starNode, name.c_str(), false);
        })));
        // One sound for each star: three stars play effects 33, 34 and 35 at 1.0, 1.42 and 1.83
        // seconds.
        for (int i = 0; i < shown; ++i)
            runAction(engine::Sequence::create(engine::DelayTime::create(1.0f + float(i) * 0.41666666f),
                                               Call([i] { McAudio::playEffect(33 + i); })));
    }
    if (engine::Node* title = GetPart(kTitleTag)) {
        engine::Node* act = GameControl::ReturnStudioNode(kTitleFile, engine::Vec2());
        act->setName("TitleAct");
        title->addChild(act);
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0833334f), Call([act] {
            GameControl::StudioNodePlay(kTitleFile, act, "animation0", true);
        })));
        // The holder is searched first and the picture only inside it, so a node with tag 81 or 82
        // elsewhere under the title is not taken by mistake.
        if (ChineseTexts()) {
            ChangePicture(FindTag(FindTag(title, 135), 81), "GameAct/GameOver/OverRes/Victory/victory_cn_1.png");
            ChangePicture(FindTag(FindTag(title, 136), 82), "GameAct/GameOver/OverRes/Victory/victory_cn_2.png");
        }
    }
    if (ChineseTexts())
        ChangePicture(GetPart(kLevelPictureTag), "GameAct/GameOver/OverRes/LV_1_cn.png");
}

// Builds the loss window. Unlike the win window it attaches retry and next at once, and it chooses
// m_entryKind itself, because the checks for a first clear in init run on a win only.
void GameOver::CreateLostLayer()
{
    McAudio::playEffect(36);
    m_window =
        GameControl::ReturnStudioNode(kLossFile, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    m_window->setName("DefeatWindow");
    addChild(m_window);
    GameControl::StudioNodePlay(kLossFile, m_window, false);
    AttachRetryAndNext(21, 22);
    AddTextPicture(kRetryTag, 21, "GameAct/GameOver/OverRes/text_again_%d.png");
    AddTextPicture(kNextTag, 22, "GameAct/GameOver/OverRes/text_continue_%d.png");
    if (ChineseTexts()) {
        engine::Node* title = GetPart(kTitleTag);
        ChangePicture(FindTag(FindTag(title, 133), 81), "GameAct/GameOver/OverRes/Defeat/Defeat_cn_1.png");
        ChangePicture(FindTag(FindTag(title, 134), 82), "GameAct/GameOver/OverRes/Defeat/Defeat_cn_2.png");
        ChangePicture(GetPart(kLevelPictureTag), "GameAct/GameOver/OverRes/LV_1_cn.png");
    }
    if (engine::Node* holder = GetPart(kDefeatFigureTag)) {
        engine::Node* figure = GameControl::ReturnStudioNode(kDefeatFile, engine::Vec2());
        figure->setName("DefeatFigure");
        // Hidden until its animation starts a third of a second later, so the figure is not seen
        // standing still before that.
        figure->setVisible(false);
        holder->addChild(figure);
        runAction(engine::Sequence::create(engine::DelayTime::create(0.33333334f), Call([figure] {
            figure->setVisible(true);
            // The returned timeline is started again on the same frames 14 to 93, now with the
            // loop flag, so the figure keeps moving.
            if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kDefeatFile, figure, 14, 93))
                timeline->gotoFrameAndPlay(14, 93, true);
        })));
    }
    CreateHeroParts(kLossBarParentTag);

    // The kind depends on progress: on map 1 it is 0 while the top level is at most 1 and 0 or 1
    // up to level 4; everywhere else it is 0, 1 or 2 at random. A positive result of
    // ClearGoodsLock for the top level replaces the draw with 1.
    const int top = GameControl::GetIntDataInfoValue("Game_Scene_%d_Level", 0, m_map);
    if (m_map == 1 && top <= 1)
        m_entryKind = 0;
    else if (m_map == 1 && top <= 4)
        m_entryKind = engine::Services::rand() % 2;
    else
        m_entryKind = engine::Services::rand() % 3;
    if (ClearGoodsLock(m_map, top, true) > 0)
        m_entryKind = 1;
}

void GameOver::UpHeroLevelShow(engine::Label* levelLabel)
{
    if (levelLabel)
        levelLabel->setString(std::to_string(Store().getInt(kHeroLevelKey, 1)));
}

// Shows the stored experience without the gain, fades the bar in and only then, after the same
// 0.25 seconds, passes the gain on. This way the player sees the bar start from the old value.
void GameOver::UpHeroLevelExp(engine::ProgressTimer* bar, engine::Label* levelLabel, engine::Label* expLabel)
{
    const int hero = Store().getInt(kHeroLevelKey, 1);
    ReadHeroLevelExp(hero);
    // Without a bar this path books nothing; the buttons that leave the window still do.
    if (!bar)
        return;
    bar->setPercentage(ExpPercent(Store().getInt(kHeroExpKey, 0), HeroLevelRow[kHeroNextExp]));
    bar->setOpacity(0);
    bar->runAction(engine::FadeIn::create(0.25f));
    const int gained = m_scene->heroExpEarned;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), Call([this, bar, levelLabel, expLabel, gained] {
        UpLevelGetGoods(bar, levelLabel, expLabel, gained);
    })));
}

// Animates the gain and books it. Below the need the bar runs to its new value and the booking is
// immediate. On a level-up the bar first fills to 100, and booking, sound and new texts wait the
// 0.5 seconds this takes: 80 stored, 50 gained and 100 needed fills the bar, then shows the next
// level with 30 left.
void GameOver::UpLevelGetGoods(engine::ProgressTimer* bar, engine::Label* levelLabel, engine::Label* expLabel,
                               int gained)
{
    if (m_expWritten)
        return;   // a button took the player away and booked it already
    const int hero = Store().getInt(kHeroLevelKey, 1);
    ReadHeroLevelExp(hero);
    const int have = LevelMath::Add(Store().getInt(kHeroExpKey, 0), gained);
    const int need = HeroLevelRow[kHeroNextExp];
    if (need <= 0 || have < need) {
        // need <= 0: the top level, where experience only gathers.
        if (expLabel)
            expLabel->setString(ExpText(have, need));
        if (bar)
            bar->runAction(engine::ProgressTo::create(0.5f, ExpPercent(have, need)));
        WriteHeroExperience(gained);
        return;
    }
    if (bar)
        bar->runAction(engine::ProgressTo::create(0.5f, 100.0f));
    // The stored level is still the old one here, so the layer is given hero + 1. It is added to
    // the scene, not to this layer.
    if (HeroUpLayer* up = HeroUpLayer::create(hero + 1))
        m_scene->addChild(up, kHeroUpZ);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), Call([this, bar, levelLabel, expLabel,
                                                                              gained] {
        // Asked again because a button may have booked the gain during the half second; booking
        // and texts are then both skipped.
        if (m_expWritten)
            return;
        McAudio::playEffect(3);
        WriteHeroExperience(gained);
        UpHeroLevelShow(levelLabel);
        // WriteHeroExperience has just loaded the new level's row and stored the remainder, so
        // both values must be read after it. Read earlier, they would belong to the old level.
        const int rest = Store().getInt(kHeroExpKey, 0);
        const int next = HeroLevelRow[kHeroNextExp];
        if (bar) {
            // The run to 100 lasts as long as this delay and may not have finished; left running,
            // it could pull the bar up again after the reset.
            bar->stopAllActions();
            bar->setPercentage(0);
            bar->runAction(engine::ProgressTo::create(0.5f, ExpPercent(rest, next)));
        }
        if (expLabel)
            expLabel->setString(ExpText(rest, next));
    })));
}

// Adds the gain to the stored experience, with at most one level-up and its rewards. The bar
// animation and both leaving buttons call it, and the flag lets only the first call through. The
// batch holds level, experience, coins and gems together.
void GameOver::WriteHeroExperience(int gained)
{
    if (m_expWritten)
        return;
    m_expWritten = true;
    engine::SettingsStore::Batch batch(Store());
    const int hero = Store().getInt(kHeroLevelKey, 1);
    ReadHeroLevelExp(hero);
    const int have = LevelMath::Add(Store().getInt(kHeroExpKey, 0), gained);
    const int need = HeroLevelRow[kHeroNextExp];
    // With 80 stored, 250 gained and 100 needed, 230 stays and the level rises by one, even if the
    // next level needs only 150.
    if (need <= 0 || have < need) {
        Store().setInt(kHeroExpKey, have);
        return;
    }
    // One level at most: what passes the next level too stays as experience.
    Store().setInt(kHeroExpKey, have - need);
    Store().setInt(kHeroLevelKey, hero + 1);
    // The rewards are those of the level just reached, so its row is loaded before the two keys
    // are raised. UpLevelGetGoods also relies on this row afterwards.
    ReadHeroLevelExp(hero + 1);
    AddToKey(kCoinKey, HeroLevelRow[kHeroCoinReward]);
    AddToKey(kGemKey, HeroLevelRow[kHeroDiamondReward]);
}

void GameOver::OverAaginButton(engine::Ref* sender, int touchEvent, engine::Sprite* text)
{
    // True comes only with the release, so the code below runs once per tap. 62 is the height to
    // which this button's text returns; the next button's text rests at 39.
    if (!FollowPress(sender, touchEvent, text, 62))
        return;
    // Booked before the scene is replaced: the delayed bar animation ends with this layer and
    // would take an unbooked gain with it.
    WriteHeroExperience(m_scene->heroExpEarned);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kRetryFade, SceneGame::scene(m_map, m_level, 5)));
}

void GameOver::OverNextButton(engine::Ref* sender, int touchEvent, engine::Sprite* text)
{
    if (!FollowPress(sender, touchEvent, text, 39))
        return;
    engine::SettingsStore::Batch batch(Store());
    if (m_map == 1 && m_level == 1)
        GameControl::SetFirebaseFirstId(1);
    // Does nothing if the bar animation has already booked the gain, so a late tap does not count
    // it twice.
    WriteHeroExperience(m_scene->heroExpEarned);
    McAudio::playBGM(McAudio::kMusicHome);
    if (SlimeLoading* curtain = SlimeLoading::create(2, m_map, m_entryKind))
        addChild(curtain, 999);
}

// Only asks for the video and pays nothing; the coins are added in PlayVideoEnd.
void GameOver::DoubleVideoButton(engine::Ref*, engine::Widget*)
{
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
}

void GameOver::PlayVideoEnd()
{
    // However often the host reports success, one result pays one double.
    if (!m_won || m_videoPaid)
        return;
    m_videoPaid = true;
    // The button goes once the double is granted, so no further video can be asked for from this
    // window.
    if (m_doubleButton) {
        m_doubleButton->setEnabled(false);
        m_doubleButton->setVisible(false);
    }
    GameComData[kComSkipInterstitial] = 1;
    if (engine::Node* parts = m_window ? m_window->getChildByTag(kPartsTag) : nullptr) {
        engine::Node* node = GameControl::ReturnStudioNode(kDoubleFile, engine::Vec2(611, 272));
        node->setName("VideoDouble");
        parts->addChild(node, 100);
        GameControl::StudioNodePlay(kDoubleFile, node, false);
    }
    // init has already paid m_earned once, so the same amount again makes the double: 120 earned
    // gives 240 in all. It is paid even when the window has no parts node for the picture.
    AddToKey(kCoinKey, m_earned);
}

void GameOver::touchDispatcher()
{
    TouchBlock::Install(this);
}

bool GameOver::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Claims the touch wherever it lands; the moves and the release that follow then come to the
    // two empty handlers below.
    return true;
}

void GameOver::onTouchMoved(engine::Touch*, engine::Event*) {}

void GameOver::onTouchEnded(engine::Touch*, engine::Event*) {}

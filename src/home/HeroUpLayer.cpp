/*
 * Builds the announcement in two timed steps and takes it down on a tap. init stores the level,
 * reads its row and schedules CreateShowLayer, which adds the badge, the prizes and the amounts as
 * children and starts the wait that sets m_ready. onTouchEnded ignores taps until then, and
 * afterwards hands over to FaOutLayer, which plays the closing animation and passes the prize
 * nodes on for fading. The node pointers are null until CreateShowLayer has run.
 */
#include "home/HeroUpLayer.h"

#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneInspector.h"
#include "engine/Sprite.h"
#include "home/AwardItem.h"

namespace {

constexpr float kLevelScale = 1.3f;
// The title's two pictures and the level number inside the badge animation.
constexpr const char* kTitlePath = "#5/#94/#2";
constexpr const char* kSubtitlePath = "#5/#95/#3";
constexpr const char* kNumberPath = "#5/#235";
constexpr const char* kTitleCn = "GameAct/Communal/HeroLevelRes/Level_UP_cn.png";
constexpr const char* kSubtitleCn = "GameAct/Communal/HeroLevelRes/Level_UP2_cn.png";

void ChangePicture(engine::Node* root, const char* path, const char* picture)
{
    // The cast gives null both when the path finds nothing and when it finds a node that is not a
    // sprite. Either case is only logged, so a changed animation file costs a picture and not the
    // whole announcement.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(engine::SceneInspector::Find(root, path)))
        FrameSprite::Change(sprite, picture);
    else
        engine::Log("the hero level animation has no picture at %s", path);
}

} // namespace

HeroUpLayer* HeroUpLayer::create(int newHeroLevel)
{
    auto* layer = new HeroUpLayer();
    if (!layer->init(newHeroLevel)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HeroUpLayer::init(int newHeroLevel)
{
    if (!TouchParentLayer::init())
        return false;
    m_heroLevel = newHeroLevel;
    m_ready = false;
    // The row has to be read before CreateShowLayer runs, because both reward amounts are taken
    // from HeroLevelRow there.
    ReadHeroLevelExp(newHeroLevel);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                       engine::CallFunc::create([this] { CreateShowLayer(); })));
    TouchDispatcher(true);
    return true;
}

void HeroUpLayer::CreateShowLayer()
{
    // A second call would add another set of children over the first and lose the pointers to it.
    if (m_levelNode)
        return;
    const float w = m_visibleSize.width;
    CreateShadowLayer(this);

    m_levelNode = GameControl::ReturnStudioNode(kLevelFile, engine::Vec2(w / 2 - 10, 520));
    m_levelNode->setName("HeroLevelNode");
    addChild(m_levelNode, 2);
    GameControl::StudioNodePlay(kLevelFile, m_levelNode, "show");
    m_levelNode->setScale(kLevelScale);
    const int language = GameControl::CurrentLanguageId();
    // For other language ids the pictures already in the animation file stay.
    if (language == 1 || language == 2) {
        ChangePicture(m_levelNode, kTitlePath, kTitleCn);
        ChangePicture(m_levelNode, kSubtitlePath, kSubtitleCn);
    }
    if (auto* number = dynamic_cast<engine::Label*>(engine::SceneInspector::Find(m_levelNode, kNumberPath)))
        number->setString(std::to_string(m_heroLevel));
    else
        engine::Log("the hero level animation has no number at %s", kNumberPath);

    m_coinNode = AwardItem::AddPrize(this, AwardItem::kCoins, engine::Vec2(w / 2 - 156, 278), 2);
    m_coinLight = AwardItem::AddLight(this, engine::Vec2(w / 2 - 156, 278), 1);
    m_coinLabel = AwardItem::AddAmount(this, engine::Vec2(w / 2 - 156, 218), GetCoinReward(), 3);
    m_coinLabel->setName("HeroCoins");
    m_diamondLabel = AwardItem::AddAmount(this, engine::Vec2(w / 2 + 155, 218), GetDiamondReward(), 3);
    m_diamondLabel->setName("HeroDiamonds");
    m_diamondNode = AwardItem::AddPrize(this, AwardItem::kDiamonds, engine::Vec2(w / 2 + 120, 273), 2);
    m_diamondLight = AwardItem::AddLight(this, engine::Vec2(w / 2 + 155, 278), 1);

    // This wait starts only when the badge is shown, so a tap counts from 1/6 + 2/3 = 5/6 of a
    // second after init.
    runAction(engine::Sequence::create(engine::DelayTime::create(kReadyDelay),
                                       engine::CallFunc::create([this] { m_ready = true; })));
}

void HeroUpLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_ready)
        FaOutLayer();
}

void HeroUpLayer::FaOutLayer()
{
    // Cleared first, so that a further tap during the fade does not start the closing again.
    m_ready = false;
    if (m_levelNode) {
        m_levelNode->stopAllActions();
        GameControl::StudioNodePlay(kLevelFile, m_levelNode, "faout");
    }
    AwardItem::FadeOutAndLeave(this, {m_coinNode, m_coinLight, m_diamondNode, m_diamondLight, m_coinLabel,
                                      m_diamondLabel});
}

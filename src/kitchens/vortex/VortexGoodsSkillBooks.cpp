/*
 * Runs a button that fans out skill options, applies the chosen one and then cools down. Three
 * things gate it: m_armed opens after the start delay, m_ready is false during the cooldown, and
 * m_menu goes from kClosed through kMoving to kOpen and back. SkillButton opens the menu, and
 * either RunSkillFuncID (a choice) or IfTouchSkillGoods (a dismissal) closes it; both end in
 * RunSkillEnd, which removes the options. Only a choice starts the cooldown.
 */
#include "kitchens/vortex/VortexGoodsSkillBooks.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kBookFile = "GameAct/Scene_5_Act/SkillbooksNode.csb";
constexpr const char* kBannerFile = "GameAct/Scene_5_Act/SkillEndActNode.csb";
const char* const kMoneyEndKey = "AutoMoneyEnd";
const char* const kCooldownKey = "SkillCdComplete";
constexpr float kSixth = 1.0f / 6;
constexpr float kTwelfth = 1.0f / 12;
const engine::Vec2 kOptionStart(371, 174);
constexpr engine::Vec2 kOptionOpen[VortexGoodsSkillBooks::kSkills] = {{269, 260}, {377, 313}, {487, 260}};
constexpr engine::Vec2 kOptionShut[VortexGoodsSkillBooks::kSkills] = {{301, 249}, {377, 279}, {455, 249}};
constexpr int kBannerTags[] = {15, 16, 17};

// Fades the node and its direct children, each with its own action; deeper descendants get none.
// An option holds its icon as a direct child, so this covers both.
void FadeOutTree(engine::Node* node, float delay, float duration)
{
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration)));
    for (engine::Node* child : node->getChildren())
        child->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration)));
}

} // namespace

VortexGoodsSkillBooks* VortexGoodsSkillBooks::create(GameLayerVortex* layer, SceneGame* scene)
{
    auto* goods = new VortexGoodsSkillBooks();
    if (!goods->init(layer, scene)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsSkillBooks::init(GameLayerVortex* layer, SceneGame* scene)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    m_scene = scene;
    // While the goods are locked nothing is built and m_armed is never set, so the station stays
    // inert.
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

// The strength is a percentage on top of 100: 20 gives 1.2.
float VortexGoodsSkillBooks::SkillFactor(int skill)
{
    return float(skill + 100) / 100.0f;
}

// Strength 0 lasts 10 s and each point adds a tenth of a second, so 20 gives 12 s.
float VortexGoodsSkillBooks::SkillSeconds(int skill)
{
    return float(skill + 100) / 10.0f;
}

// The base is 30 percent, scaled by the strength. Multiplying before the integer division keeps
// precision: 25 gives 125 * 30 / 100 = 37, with the half dropped.
int VortexGoodsSkillBooks::SkillPercent(int skill)
{
    return (skill + 100) * 30 / 100;
}

void VortexGoodsSkillBooks::CreateGoodsInit()
{
    m_ready = true;
    m_menu = kClosed;
    engine::Node* top = Background("bg_top");
    m_button = engine::Button::create("GameScene5/GoodsTouch/t_skill.png", "GameScene5/GoodsTouch/t_skill.png",
                                      "GameScene5/GoodsTouch/t_skill.png");
    m_button->setName("SkillButton");
    m_button->setPosition(engine::Vec2(365, 169));
    top->addChild(m_button, 2);

    m_logo = FrameSprite::Create("GameScene5/MovGoods/skill_logo.png");
    m_logo->setName("SkillLogo");
    m_logo->setPosition(367, 174);
    top->addChild(m_logo, 30);
    m_book = GameControl::ReturnStudioNode(kBookFile, engine::Vec2(99, 102.5f));
    m_logo->addChild(m_book, 2);
    ShowSkillGuang(true);

    engine::Sprite* logo = m_logo;
    m_button->addTouchEventListener([this, logo](engine::Ref* sender, engine::Widget::TouchEventType kind) {
        SkillButton(sender, int(kind), logo);
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::DelayTime::create(kArmDelay - 1.0f),
                                       engine::CallFunc::create([this] { m_armed = true; })));
}

// Plays the book's "appear" or "vanish" animation. It shows whether a skill can be picked, so it
// goes off when the menu opens and comes back on a dismissal or when the cooldown ends.
void VortexGoodsSkillBooks::ShowSkillGuang(bool shown)
{
    if (m_book)
        GameControl::StudioNodePlay(kBookFile, m_book, shown ? "appear" : "vanish");
}

void VortexGoodsSkillBooks::SkillButton(engine::Ref* /*sender*/, int touchEventKind, engine::Node* logo)
{
    // Being closed is not enough: after a choice the menu closes within a fraction of a second,
    // while m_ready holds the button back for the whole cooldown.
    if (!m_armed || m_menu != kClosed || !m_ready || !logo)
        return;
    switch (engine::Widget::TouchEventType(touchEventKind)) {
    case engine::Widget::TouchEventType::BEGAN:
        logo->runAction(McAnimation::getBtnDownSeq());
        break;
    case engine::Widget::TouchEventType::CANCELED:
        logo->runAction(McAnimation::getBtnUpSeq());
        break;
    case engine::Widget::TouchEventType::ENDED:
        McAudio::playEffect(54);
        logo->runAction(McAnimation::getBtnUpSeq());
        CreateTouchSkill();
        break;
    default:
        break;
    }
}

void VortexGoodsSkillBooks::CreateTouchSkill()
{
    TeachAddTouchStep();
    ShowSkillGuang(false);
    // Set before any option exists, so further taps on the button are refused while the menu
    // builds up.
    m_menu = kMoving;
    for (int i = 0; i < kSkills; ++i)
        runAction(engine::Sequence::create(engine::DelayTime::create(float(i) * kTwelfth),
                                           engine::CallFunc::create([this, i] { CreateOption(i); })));
    // The third option appears at 2/12 s and needs 1/6 + 0.1 s to settle, about 0.43 s in all, so
    // at 0.5 s every option is in place and can take touches together.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
        if (m_menu != kMoving)
            return;
        m_menu = kOpen;
        for (engine::Button* option : m_options)
            if (option)
                option->setTouchEnabled(true);
    })));
}

void VortexGoodsSkillBooks::CreateOption(int skill)
{
    // An option that still exists is kept, so its pointer is not overwritten and its node left
    // behind on the sheet.
    if (skill < 0 || skill >= kSkills || m_options[size_t(skill)])
        return;
    const char* picture = "GameScene5/MovGoods/skill_bg.png";
    engine::Button* option = engine::Button::create(picture, picture, picture);
    option->setName(engine::StringFormat("SkillOption_%d", skill));
    // The tag carries the skill number to SkillRunShow, which reads it back from the sender.
    option->setTag(skill);
    option->setPosition(kOptionStart);
    option->setOpacity(0);
    option->setTouchEnabled(false);
    option->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType kind) {
        SkillRunShow(sender, int(kind));
    });
    Background("bg_top")->addChild(option, 45);
    m_options[size_t(skill)] = option;

    engine::Sprite* icon = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/skill_%d.png", skill));
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->setPosition(0, 0);
    // The icon starts transparent and gets its own fade, in step with the button's.
    icon->setOpacity(0);
    option->addChild(icon, 2);
    icon->runAction(engine::FadeIn::create(kSixth));

    option->runAction(engine::FadeIn::create(kSixth));
    option->runAction(engine::Sequence::create(engine::ScaleTo::create(kSixth, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
    option->runAction(engine::MoveTo::create(kSixth, kOptionOpen[skill]));
    // The wait of about 0.267 s is the 1/6 s flight plus the 0.1 s scale settling. The bobbing
    // then rises 7 and falls 7 in turn, so the option does not drift from its open position.
    option->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.26666667f),
        engine::CallFunc::create([option] {
            option->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveBy::create(0.75f, engine::Vec2(0, 7)),
                                         engine::MoveBy::create(0.75f, engine::Vec2(0, -7)))));
        })));
}

engine::Button* VortexGoodsSkillBooks::GetOption(int skill) const
{
    return skill >= 0 && skill < kSkills ? m_options[size_t(skill)] : nullptr;
}

void VortexGoodsSkillBooks::SkillRunShow(engine::Ref* sender, int touchEventKind)
{
    if (engine::Widget::TouchEventType(touchEventKind) != engine::Widget::TouchEventType::ENDED || m_menu != kOpen)
        return;
    auto* option = dynamic_cast<engine::Node*>(sender);
    if (option)
        RunSkillFuncID(option->getTag());
}

void VortexGoodsSkillBooks::LockOptions()
{
    for (engine::Button* option : m_options)
        if (option)
            option->setTouchEnabled(false);
}

void VortexGoodsSkillBooks::RemoveOptions()
{
    for (engine::Button*& option : m_options) {
        if (option)
            option->removeFromParent();
        option = nullptr;
    }
}

// Applies the skill at once, then plays the closing animation and starts the cooldown. The
// strength comes from the current goods data, so it is read anew at each choice.
void VortexGoodsSkillBooks::RunSkillFuncID(int skill)
{
    if (skill < 0 || skill >= kSkills || m_menu != kOpen || !m_ready)
        return;
    // Chosen once: the menu closes from here and no option answers again.
    m_menu = kMoving;
    LockOptions();
    const int strength = CurGoods(kGoods).Skill;
    GameStatus* status = m_scene ? m_scene->GetGameStatus() : nullptr;
    switch (skill) {
    case kMoney:
        McAudio::playEffect(55);
        if (m_scene)
            m_scene->CreateSkillMoneyBuff(0);
        // A pending end from an earlier use would cut the new buff short, so it is dropped before
        // the full time is scheduled.
        unschedule(kMoneyEndKey);
        scheduleOnce([this](float dt) { AutoMoneyEnd(dt); }, SkillSeconds(strength), kMoneyEndKey);
        break;
    case kPatience:
        McAudio::playPeopleEffect(6, true);
        if (m_scene) {
            m_scene->SkillAllAddMoon(SkillPercent(strength));
            m_scene->SkillAllAddMoonBoss(SkillPercent(strength));
        }
        break;
    // Skill 2 lands here; the range check above has already turned away other numbers.
    default:
        McAudio::playPeopleEffect(5, true);
        if (status)
            status->FashiStopGameTime(SkillSeconds(strength));
        break;
    }
    m_ready = false;

    for (int i = 0; i < kSkills; ++i) {
        engine::Button* option = m_options[size_t(i)];
        if (!option)
            continue;
        // The chosen option shrinks for 1/12 s, then swells as it fades; the others just fade over
        // 1/3 s.
        if (i == skill) {
            option->runAction(engine::Sequence::create(engine::ScaleTo::create(kTwelfth, 0.95f),
                                                       engine::ScaleTo::create(0.25f, 1.2f)));
            FadeOutTree(option, kTwelfth, 0.25f);
        } else {
            FadeOutTree(option, 0, 1.0f / 3);
        }
    }
    // Both fades end at about 0.333 s (1/12 + 0.25, or 1/3), so removal at 0.35 s does not cut
    // them off.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.35f), engine::CallFunc::create([this] { RunSkillEnd(); })));
    // The cooldown counts from the choice, not from the end of the effect, so a long effect uses
    // up part of it.
    scheduleOnce([this](float dt) { SkillCdComplete(dt); }, GoodsMakeSeconds(kGoods), kCooldownKey);
    PlaySkillEndAct(skill);
}

void VortexGoodsSkillBooks::RunSkillEnd()
{
    // Closing and removal go together: CreateOption skips any skill whose pointer is still set, so
    // the next opening needs the array cleared.
    m_menu = kClosed;
    RemoveOptions();
}

void VortexGoodsSkillBooks::AutoMoneyEnd(float /*dt*/)
{
    if (m_scene)
        m_scene->FreeMoneyBuff();
}

void VortexGoodsSkillBooks::SkillCdComplete(float /*dt*/)
{
    m_ready = true;
    ShowSkillGuang(true);
}

void VortexGoodsSkillBooks::PlaySkillEndAct(int skill)
{
    GameControl::ControlCountTaskData(2, m_map, 2, 1);
    engine::Node* banner = GameControl::ReturnStudioNode(kBannerFile, engine::Vec2(367, 186));
    banner->setName("SkillEndAct");
    banner->setScale(0.8f);
    Background("bg_top")->addChild(banner, 35);
    GameControl::StudioNodePlay(kBannerFile, banner, false);
    const std::string frame = engine::StringFormat("GameAct/Scene_5_Act/SkillEndActRes/skill_%d.png", skill);
    // A tag that is absent or is not a sprite is skipped, so the banner still plays with the icons
    // it has.
    for (int tag : kBannerTags)
        if (auto* icon = dynamic_cast<engine::Sprite*>(banner->getChildByTag(tag)))
            FrameSprite::Change(icon, frame);
    // The banner removes itself after 0.6 s, and no member keeps a pointer to it.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::RemoveSelf::create()));
}

// Closes an open menu without using a skill: m_ready stays true, so the button works again as soon
// as the options are gone. The result is false even when the menu was closed, so a caller cannot
// tell the two cases apart.
bool VortexGoodsSkillBooks::IfTouchSkillGoods(const engine::Vec2& /*point*/)
{
    if (m_menu != kOpen || !m_ready)
        return false;
    ShowSkillGuang(true);
    m_menu = kMoving;
    LockOptions();
    for (int i = 0; i < kSkills; ++i) {
        engine::Button* option = m_options[size_t(i)];
        if (!option)
            continue;
        // The endless bobbing moves the option too and would disturb the MoveTo back towards the
        // book, so it is stopped first.
        option->stopAllActions();
        FadeOutTree(option, 0, 0.25f);
        option->runAction(engine::MoveTo::create(0.25f, kOptionShut[i]));
    }
    // Runs just after the 0.25 s slide and fade, so the options are invisible when removed.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.26666667f),
                                       engine::CallFunc::create([this] { RunSkillEnd(); })));
    return false;
}

/*
 * Runs a five-step tutorial as a state machine on m_teachStep, moved on by onTouchEnded. init
 * builds the hit targets, the finger and both bubbles before touches are turned on, since the
 * steps use them without null checks. Each accepted tap moves the finger, shows or hides the
 * second bubble, and drives the kitchen panel or the level list. Both of those are retained from
 * init to the destructor, so they outlive the layer's use of them. The last step returns to the
 * levels tab and removes the layer.
 */
#include "worldmap/KitchenTeachLayer.h"

#include <iterator>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// A place a step waits for a tap on. The name serves both as the picture's file name and as the
// node's name.
struct Target
{
    const char* name;
    float dx;   // from the middle of the screen
    float y;
};
// The order must follow the kTarget enum, because its values index this table and m_targets.
constexpr Target kTargets[KitchenTeachLayer::kTargetCount] = {
    {"touch_upgoods", 220, 190}, {"touch_goods", -225, 395}, {"touch_level", -380, 95}};

// The first bubble, by LanguageId.
constexpr const char* kWelcomeKeys[] = {"en_Scene_teach_kitchen", "Scene_teach_kitchen", "Scene_teach_kitchen",
                                        "jp_Scene_teach_kitchen", "ko_Scene_teach_kitchen",
                                        "de_Scene_teach_kitchen"};
// This table and those down to kWelcomeY run in step with kWelcomeKeys. Each has six entries and
// is read without a range check, so the language id must be 0 to 5.
constexpr float kWelcomeScale[] = {1.5f, 1.2f, 1.2f, 1.5f, 1.5f, 1.5f};
constexpr float kWelcomeSize[] = {20, 22, 22, 15, 15, 20};
constexpr float kWelcomeLine[] = {20, 28, 28, 22, 23, 20};
constexpr float kWelcomeKerning[] = {0, 0, 0, 2, 2, 0};
constexpr float kWelcomeY[] = {88, 81, 81, 80, 82, 88};
// The second bubble and the closing hint, by text language.
constexpr float kInfoSize[] = {30, 24, 24};
// Like the other tables by text language, this has three entries, so the index must be 0 to 2.
constexpr float kInfoLine[] = {24, 28, 28};
constexpr float kInfoY[] = {93, 87, 87};
constexpr float kHintSize[] = {42, 28, 28};
constexpr const char* kHintFonts[] = {"GameFonts/fonts_en.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf"};
constexpr float kTextWidth = 205;
const engine::Color4B kTextColour(130, 69, 40, 255);
constexpr int kCellSound = 7;

// A missing key gives an empty string, so a label is still created and later code can use it.
std::string Text(const std::unordered_map<std::string, std::string>& texts, const std::string& key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

} // namespace

KitchenTeachLayer* KitchenTeachLayer::create(ChooseKitchen* panel, ChooseLevelLayer* levelList)
{
    auto* layer = new KitchenTeachLayer();
    if (!layer->init(panel, levelList)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Also runs when create deletes a layer whose init failed. Both pointers are still null then, as
// init retains nothing before its checks have passed.
KitchenTeachLayer::~KitchenTeachLayer()
{
    if (m_panel)
        m_panel->release();
    if (m_levelList)
        m_levelList->release();
}

// Offsets count from the middle, so targets keep their distance from it on any width: at 1136 the
// upgrade target is at 568 + 220 = 788, height 190. An index out of range falls back to target 0.
engine::Vec2 KitchenTeachLayer::TargetPoint(int target, float visibleWidth)
{
    const Target& t = kTargets[target >= 0 && target < kTargetCount ? target : 0];
    return engine::Vec2(visibleWidth / 2 + t.dx, t.y);
}

bool KitchenTeachLayer::init(ChooseKitchen* panel, ChooseLevelLayer* levelList)
{
    if (!TouchParentLayer::init() || !panel || !levelList)
        return false;
    m_panel = panel;
    m_panel->retain();
    m_levelList = levelList;
    m_levelList->retain();
    CreateTeachTouchFunc();
    CreateTeachInfo();
    CreateTeachAct();
    // Needs the finger that CreateTeachAct has just built. It stays hidden here; the welcome tap
    // puts it at the same point and shows it.
    m_finger->setPosition(m_visibleSize.width / 2 + 65, 190);
    CreateShowInfoBg();
    TouchDispatcher(true);
    return true;
}

// These sprites are the areas Hits tests, so the size of each picture decides how large a tap area
// its step has.
void KitchenTeachLayer::CreateTeachTouchFunc()
{
    for (int i = 0; i < kTargetCount; ++i) {
        engine::Sprite* target =
            FrameSprite::Create(engine::StringFormat("GameTeach/KitchenTeachTouch/%s.png", kTargets[i].name));
        target->setName(kTargets[i].name);
        target->setPosition(TargetPoint(i, m_visibleSize.width));
        addChild(target, 2);
        m_targets[size_t(i)] = target;
    }
}

// A negative scaleX mirrors the figure; the second bubble passes -0.8 so that its elf faces the
// other way from the welcome one.
engine::Node* KitchenTeachLayer::AddElf(engine::Node* parent, const engine::Vec2& at, float scaleX, float scaleY)
{
    engine::Node* elf = GameControl::ReturnStudioNode(kElfStudio, at);
    elf->setScaleX(scaleX);
    elf->setScaleY(scaleY);
    parent->addChild(elf, 3);
    GameControl::StudioNodePlay(kElfStudio, elf, true);
    return elf;
}

void KitchenTeachLayer::CreateTeachInfo()
{
    // Until this is set the step is 0, which onTouchEnded ignores.
    m_teachStep = kStepWelcome;
    // The welcome bubble uses the full language id, while the second bubble and the level hint use
    // the text language. The two index tables of different lengths and must not be swapped.
    const int language = GameControl::CurrentLanguageId();
    m_firstBubble = FrameSprite::Create("GameTeach/teach_info_bg.png");
    m_firstBubble->setName("WelcomeBubble");
    m_firstBubble->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    m_firstBubble->setScale(kWelcomeScale[language]);
    addChild(m_firstBubble, 2);
    AddElf(m_firstBubble, {255, 80}, 0.7f, 0.7f);

    const auto texts = engine::PropertyList::readStringDictionary(kLevelTexts);
    m_firstText = engine::Label::createWithTTF(Text(texts, kWelcomeKeys[language]), FontPathTable[language],
                                               kWelcomeSize[language]);
    m_firstText->setName("Text");
    m_firstText->setLineHeight(kWelcomeLine[language]);
    m_firstText->setAdditionalKerning(kWelcomeKerning[language]);
    m_firstText->setMaxLineWidth(kTextWidth);
    m_firstText->setTextColor(kTextColour);
    m_firstText->setPosition(121, kWelcomeY[language]);
    m_firstBubble->addChild(m_firstText, 2);
    CreateShadowLayer(this);
}

void KitchenTeachLayer::CreateTeachAct()
{
    // A second call replaces the finger instead of adding another. The new one is hidden until
    // PlaceFinger runs.
    if (m_finger)
        m_finger->removeFromParent();
    m_finger = GameControl::ReturnStudioNode(kFingerStudio, engine::Vec2(0, 0));
    m_finger->setName("Finger");
    m_finger->setVisible(false);
    addChild(m_finger, 1);
    GameControl::StudioNodePlay(kFingerStudio, m_finger, true);
}

void KitchenTeachLayer::CreateShowInfoBg()
{
    m_secondBubble = FrameSprite::Create("GameTeach/teach_info_bg.png");
    m_secondBubble->setName("InfoBubble");
    m_secondBubble->setPosition(m_visibleSize.width / 2 + 80, 500);
    addChild(m_secondBubble, 2);

    const int t = GameControl::TextLanguageId();
    m_secondText = engine::Label::createWithTTF("", FontPathTable[t], kInfoSize[t]);
    m_secondText->setName("Text");
    m_secondText->setLineHeight(kInfoLine[t]);
    m_secondText->setMaxLineWidth(kTextWidth);
    m_secondText->setTextColor(kTextColour);
    m_secondText->setPosition(121, kInfoY[t]);
    m_secondBubble->addChild(m_secondText, 2);

    engine::Sprite* arrow = FrameSprite::Create("GameTeach/arrow.png");
    arrow->setPosition(260, -15);
    arrow->setRotation(-45);
    m_secondBubble->addChild(arrow, 2);
    AddElf(m_secondBubble, {-15, 80}, -0.8f, 0.8f);
    // Must come after m_secondText is created, because the call sets its string as well as hiding
    // the bubble.
    SetShowTeachInfoWindos(false, 0);
}

// The text is looked up and set on hiding too, so textId must be given either way. Text language 1
// with textId 0 reads kitchen_teach_langue_1_id_0.
void KitchenTeachLayer::SetShowTeachInfoWindos(bool show, int textId)
{
    m_secondBubble->setVisible(show);
    const int t = GameControl::TextLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary(kHomeTexts);
    m_secondText->setString(Text(texts, engine::StringFormat("kitchen_teach_langue_%d_id_%d", t, textId)));
}

void KitchenTeachLayer::CreateGoLevelFunc()
{
    const int t = GameControl::TextLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary(kHomeTexts);
    m_levelHint = engine::Label::createWithTTF(Text(texts, engine::StringFormat("kitchen_teach_level_%d", t)),
                                               kHintFonts[t], kHintSize[t]);
    m_levelHint->setName("LevelHint");
    m_levelHint->setTextColor(engine::Color4B(255, 255, 255, 255));
    m_levelHint->enableOutline(engine::Color4B(65, 65, 65, 255), 2);
    // Text language 0 stands 100 further right than the others: at a width of 1136 its x is 288,
    // against 188.
    m_levelHint->setPosition(m_visibleSize.width / 2 - (t == 0 ? 280 : 380), 25);
    addChild(m_levelHint, 1);
}

void KitchenTeachLayer::SetShouzhiPost(const engine::Vec2& offset)
{
    PlaceFinger(offset.x, offset.y);
}

void KitchenTeachLayer::PlaceFinger(float dx, float y)
{
    m_finger->setPosition(m_visibleSize.width / 2 + dx, y);
    m_finger->setVisible(true);
}

// The target is used as an index unchecked, so pass one of the kTarget values below kTargetCount.
bool KitchenTeachLayer::Hits(int target, const engine::Vec2& point) const
{
    return GameControl::IfRectTouch(m_targets[size_t(target)], point);
}

// A tap counts by where it ends. One that misses the current target returns before anything
// changes, so the step can be tried again.
void KitchenTeachLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = touch->getLocation();
    switch (m_teachStep) {
    // The one step without a hit test: a tap anywhere dismisses the welcome.
    case kStepWelcome:
        DeleteShadowLayer();
        McAnimation::CreateExitWin(m_firstBubble, false);
        // The finger stands left of the target's middle, here 65 against 220 at the same height.
        // Moving a target in kTargets therefore means moving its finger offset here as well.
        PlaceFinger(65, 190);
        SetShowTeachInfoWindos(true, 0);
        GameControl::SetFirebaseFirstId(2);
        m_teachStep = kStepFirstUpgrade;
        return;
    case kStepFirstUpgrade:
        if (!Hits(kTargetUpgrade, point))
            return;
        // Done once the first upgrade is tried, paid or not: it never shows again.
        engine::SettingsStore::getInstance()->setBool(engine::StringFormat(SceneSelectLevel::kTeachKey, kTeachId),
                                                      false);
        PlaceFinger(-330, 395);
        m_panel->UpKitchenEndData();
        SetShowTeachInfoWindos(false, 0);
        GameControl::SetFirebaseFirstId(3);
        m_teachStep = kStepSecondGoods;
        return;
    case kStepSecondGoods:
        if (!Hits(kTargetGoods, point))
            return;
        PlaceFinger(65, 190);
        McAudio::playEffect(kCellSound);
        // Goods index 1 is the second station. It has to be chosen before the next step, whose
        // upgrade call names no station.
        m_panel->ChangeKitchenInfo(1, false);
        m_panel->GetSelectFrame()->setVisible(true);
        m_panel->GetSelectFrame()->setPosition(224, m_panel->GetGridHeight() - 95);
        SetShowTeachInfoWindos(true, 1);
        m_teachStep = kStepSecondUpgrade;
        return;
    case kStepSecondUpgrade:
        if (!Hits(kTargetUpgrade, point))
            return;
        // The upgrade call below returns nothing that is checked here, so the tutorial goes on
        // whatever its outcome.
        PlaceFinger(-480, 100);
        m_panel->UpKitchenEndData();
        SetShowTeachInfoWindos(false, 1);
        CreateGoLevelFunc();
        m_teachStep = kStepLevels;
        return;
    case kStepLevels:
        if (!Hits(kTargetLevels, point))
            return;
        // The step changes first, so a further tap would fall to the default case.
        m_teachStep = kStepDone;
        m_levelList->TabOptionGoId(ChooseLevelLayer::kTabLevels);
        // Must stay last: removal can drop the final reference and destroy the layer, and no
        // member may be touched after that.
        removeFromParent();
        return;
    default:
        return;
    }
}

engine::Sprite* KitchenTeachLayer::GetTarget(int target) const
{
    return target >= 0 && target < kTargetCount ? m_targets[size_t(target)] : nullptr;
}

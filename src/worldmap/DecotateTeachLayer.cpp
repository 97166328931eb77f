/*
 * Leads the player through a short lesson laid over the decoration panel, one tap at a time. init
 * builds the intro bubble, the finger, two touch targets and the step bubble up front, and
 * onTouchEnded then moves m_step forward, showing, moving or hiding them. The night lesson ends
 * with the first tap; the other goes on to open a decoration, run its upgrade on the panel and
 * show a closing text. The lesson's stored flag is set to false only once its goal is reached, so
 * leaving earlier keeps the flag as it was.
 */
#include "worldmap/DecotateTeachLayer.h"

#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"
#include "worldmap/ChooseDecotate.h"

namespace {

constexpr const char* kBubbleFile = "GameTeach/teach_info_bg.png";
constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
constexpr const char* kFingerFile = "GameAct/Communal/TeachShouzhiAct.csb";
constexpr const char* kIntroTexts = "GameFonts/GameTeach.xml";
constexpr const char* kStepTexts = "GameFonts/GameTeachHome.xml";
const engine::Vec2 kElfinAt(255, 80);
const engine::Color4B kTextColour(130, 69, 40, 255);
// Counted in the bubble's own units, so it grows with the bubble: at the intro scale of 1.5 a line
// takes 307.5 on the layer.
constexpr float kLineWidth = 205;
// The seventh decoration of the house, which the tutorial has bought.
constexpr int kTaughtSlot = 6;
// Both marks are passed on in the longer lesson only: this one when the intro is tapped away,
// kBuyMark when the upgrade target is hit. The night lesson returns before either.
constexpr int kIntroMark = 4;
constexpr int kBuyMark = 5;

// The texts' look: font size, place on the bubble, extra kerning, line
// height, and the bubble's scale (the intro only).
struct TextStyle { float size; engine::Vec2 at; float kerning; float lineHeight; float bubbleScale; };
// Indexed by CurrentLanguageId, so the rows follow the language ids. If kLanguageCount grew
// without a new row here, the missing row would be zero-filled, with font size and bubble scale 0.
const TextStyle kIntroStyles[DataGame::kLanguageCount] = {
    {20, {121, 88}, 0, 20, 1.5f}, {22, {121, 83}, 0, 28, 1.2f}, {22, {121, 83}, 0, 28, 1.2f},
    {15, {121, 80}, 2, 20, 1.5f}, {15, {121, 85}, 2, 21, 1.5f}, {20, {121, 88}, 0, 20, 1.5f},
};
// By the step texts' language: English and both Chinese scripts.
const TextStyle kStepStyles[3] = {
    {30, {121, 93}, 0, 24, 1}, {24, {121, 87}, 0, 28, 1}, {24, {121, 87}, 0, 28, 1},
};

// One key for each lesson id, so finishing one lesson leaves the other's flag alone. Id 3 would
// give "Save_Teach_Data_3".
std::string TeachKey(int teachId)
{
    return engine::StringFormat("Save_Teach_Data_%d", teachId);
}

engine::Label* BubbleText(engine::Node* bubble, const std::string& text, const char* font, const TextStyle& style)
{
    engine::Label* label = engine::Label::createWithTTF(text, font, style.size);
    label->setTextColor(kTextColour);
    label->setMaxLineWidth(kLineWidth);
    label->setAdditionalKerning(style.kerning);
    label->setLineHeight(style.lineHeight);
    label->setPosition(style.at);
    bubble->addChild(label, 2);
    return label;
}

// The scale multiplies with the bubble's own: 0.7 in an intro bubble at 1.5 comes to 1.05. It sits
// at z 3, in front of the text at 2.
void AddElfin(engine::Node* bubble, float scale)
{
    engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
    elfin->setScale(scale);
    bubble->addChild(elfin, 3);
    GameControl::StudioNodePlay(kElfinFile, elfin, true);
}

} // namespace

DecotateTeachLayer* DecotateTeachLayer::create(ChooseDecotate* panel, int teachId)
{
    auto* layer = new DecotateTeachLayer();
    // A failed init is deleted directly, since the layer is handed to autorelease only after it
    // succeeds; the caller then gets null.
    if (!layer->init(panel, teachId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DecotateTeachLayer::init(ChooseDecotate* panel, int teachId)
{
    if (!TouchParentLayer::init() || !panel)
        return false;
    m_panel = panel;
    // Has to be set before CreateTeachInfo, which chooses the intro text by it. The touch
    // registration comes last, when all the nodes that a tap uses exist.
    m_teachId = teachId;
    CreateTeachInfo();
    CreateTeachAct();
    CreateTeachTouchFunc();
    CreateShowInfoBg();
    touchDispatcher();
    return true;
}

void DecotateTeachLayer::CreateTeachInfo()
{
    m_step = 1;
    const int language = GameControl::CurrentLanguageId();
    const TextStyle& style = kIntroStyles[language];
    m_introBubble = FrameSprite::Create(kBubbleFile);
    m_introBubble->setName("IntroBubble");
    m_introBubble->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    m_introBubble->setScale(style.bubbleScale);
    addChild(m_introBubble, 2);
    AddElfin(m_introBubble, 0.7f);
    // Any id other than kTeachNight gets the day text, matching onTouchEnded, which also singles
    // out the night id alone.
    const char* key = m_teachId == ChooseDecotate::kTeachNight ? DecotateTeachKeyNight[language]
                                                                : DecotateTeachKeyDay[language];
    m_introText =
        BubbleText(m_introBubble, GameControl::DictionaryText(kIntroTexts, key), FontPathTable[language], style);
    m_introText->setName("IntroText");
    CreateShadowLayer(this);
}

void DecotateTeachLayer::CreateTeachAct()
{
    m_finger = GameControl::ReturnStudioNode(kFingerFile, engine::Vec2(m_visibleSize.width / 2 + 65, 190));
    m_finger->setName("Finger");
    addChild(m_finger, 1);
    GameControl::StudioNodePlay(kFingerFile, m_finger, true);
    // Stays hidden through the intro; SetShouzhiPost gives it a new place before showing it.
    m_finger->setVisible(false);
}

void DecotateTeachLayer::SetShouzhiPost(const engine::Vec2& point)
{
    if (!m_finger)
        return;
    // The x counts from the middle of the screen and the y from the bottom: on a width of 1280,
    // (-50, 290) becomes (590, 290). The touch targets are placed the same way, so finger and
    // targets keep together on any width.
    m_finger->setPosition(m_visibleSize.width / 2 + point.x, point.y);
    m_finger->setVisible(true);
}

void DecotateTeachLayer::CreateTeachTouchFunc()
{
    const float centre = m_visibleSize.width / 2;
    m_goodsTarget = FrameSprite::Create("GameTeach/DecotateTeachTouch/touch_goods.png");
    m_goodsTarget->setName("GoodsTarget");
    m_goodsTarget->setPosition(centre + 95, 295);
    addChild(m_goodsTarget, 2);
    m_upgradeTarget = FrameSprite::Create("GameTeach/DecotateTeachTouch/touch_upgoods.png");
    m_upgradeTarget->setName("UpgradeTarget");
    m_upgradeTarget->setPosition(centre - 5, 168);
    addChild(m_upgradeTarget, 2);
}

void DecotateTeachLayer::CreateShowInfoBg()
{
    m_stepBubble = FrameSprite::Create(kBubbleFile);
    m_stepBubble->setName("StepBubble");
    m_stepBubble->setPosition(m_visibleSize.width / 2 + 250, 400);
    addChild(m_stepBubble, 2);
    const int language = GameControl::TextLanguageId();
    m_stepText = BubbleText(m_stepBubble, std::string(), FontPathTable[language], kStepStyles[language]);
    m_stepText->setName("StepText");
    SetShowTeachInfoWindos(true, 0);
    AddElfin(m_stepBubble, 0.8f);
    // Must come after SetShowTeachInfoWindos, which fills in the first text but also makes the
    // bubble visible.
    m_stepBubble->setVisible(false);
}

void DecotateTeachLayer::SetShowTeachInfoWindos(bool show, int textId)
{
    if (!m_stepBubble)
        return;
    // The text is set even when the bubble is being hidden. Language 1 with text 0 reads the key
    // "decorate_teach_langue_1_id_0".
    m_stepBubble->setVisible(show);
    m_stepText->setString(
        GameControl::DictionaryText(kStepTexts, engine::StringFormat("decorate_teach_langue_%d_id_%d",
                                                                     GameControl::TextLanguageId(), textId)));
}

void DecotateTeachLayer::touchDispatcher()
{
    TouchDispatcher(true);
}

bool DecotateTeachLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Takes a touch wherever it falls; whether it hit the right target is decided when it ends.
    return true;
}

void DecotateTeachLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void DecotateTeachLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_panel)
        return;
    const engine::Vec2 point = touch->getLocation();
    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    switch (m_step) {
    case 1:
        DeleteShadowLayer();
        if (m_teachId == ChooseDecotate::kTeachNight) {
            m_step = kStepDone;
            // The night lesson hands over the layer along with the bubble, as it is finished. The
            // call for the longer lesson passes the bubble alone, because the layer is still
            // needed for steps 2 to 4.
            McAnimation::CreateExitWin(m_introBubble, this, false);
            store.setBool(TeachKey(m_teachId), false);
            m_panel->SetDayNightRaised(false);
            return;
        }
        m_step = 2;
        McAnimation::CreateExitWin(m_introBubble, false);
        SetShouzhiPost(engine::Vec2(-50, 290));
        SetShowTeachInfoWindos(true, 0);
        GameControl::SetFirebaseFirstId(kIntroMark);
        return;
    case 2:
        // A tap beside the target changes nothing: step, finger and bubble stay, and the player
        // can try again.
        if (!GameControl::IfRectTouch(m_goodsTarget, point))
            return;
        m_step = 3;
        m_panel->ShowDecorationPost(kTaughtSlot);
        SetShouzhiPost(engine::Vec2(-150, 168));
        SetShowTeachInfoWindos(false, 0);
        return;
    case 3:
        if (!GameControl::IfRectTouch(m_upgradeTarget, point))
            return;
        m_step = 4;
        GameControl::SetFirebaseFirstId(kBuyMark);
        m_finger->setVisible(false);
        // The upgrade is run by this direct call on the panel, and m_step is already 4, so another
        // tap cannot run it twice.
        m_panel->UpGoodsEndData();
        ShowStepBubble(1);
        store.setBool(TeachKey(m_teachId), false);
        return;
    case 4:
        // Step 5 has no case, so a touch that still arrives is ignored. Nothing may use the
        // layer's members after removeFromParent, which can release it.
        m_step = 5;
        removeFromParent();
        return;
    default:
        return;
    }
}

void DecotateTeachLayer::ShowStepBubble(int textId)
{
    // The last text is longer: a wider line, smaller letters.
    const int language = GameControl::CurrentLanguageId();
    // Both branches end near the same width on screen: 245 x 0.9 = 220.5 here, and 260 x 0.7 x 1.2
    // = 218.4 in the other. The changes are not undone, which holds only while this text is the
    // last one shown.
    if (language == 1 || language == 2) {
        m_stepText->setScale(0.9f);
        m_stepText->setMaxLineWidth(245);
    } else {
        m_stepBubble->setScale(1.2f);
        m_stepText->setScale(0.7f);
        m_stepText->setMaxLineWidth(260);
    }
    SetShowTeachInfoWindos(true, textId);
}

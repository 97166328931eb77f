/*
 * Shows one tutorial bubble over a pop-up and remembers, by tutorial id, that the player has
 * dismissed it. Init lays out the bubble in the current language and starts a delay; until it
 * ends, m_state makes onTouchEnded ignore taps. The first tap after it closes the bubble and
 * writes false under the key that IsPending reads, so a layer removed before that tap leaves its
 * tutorial pending.
 */
#include "home/HomeTeachLayer.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr const char* kBubbleFile = "GameTeach/teach_info_bg.png";
constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
const engine::Vec2 kElfinAt(255, 80);
constexpr float kElfinScale = 0.7f;
const engine::Color4B kTextColour(130, 69, 40, 255);
constexpr float kLineWidth = 205;

// Indexed by the language id, as FontPathTable is, so the order of the entries matters. The
// bubble's scale also applies to its children: the first entry's text of size 20 appears at 20 *
// 1.5 = 30.
const HomeTeachLayer::BubbleStyle kStyles[DataGame::kLanguageCount] = {
    {1.5f, 20, {121, 88}, 0, 20}, {1.2f, 22, {121, 81}, 0, 28}, {1.2f, 22, {121, 81}, 0, 28},
    {1.5f, 15, {121, 80}, 2, 22}, {1.5f, 15, {121, 82}, 2, 23}, {1.5f, 20, {121, 88}, 0, 20},
};

std::string TeachKey(int teachId)
{
    return engine::StringFormat("Save_Teach_Data_%d", teachId);
}

} // namespace

bool HomeTeachLayer::IsPending(int teachId)
{
    // A key that was never written reads as true, so a tutorial is pending until its first
    // dismissal.
    return engine::SettingsStore::getInstance()->getBool(TeachKey(teachId), true);
}

HomeTeachLayer* HomeTeachLayer::create(int teachId, const std::string& textFile, const std::string& keyPattern)
{
    auto* layer = new HomeTeachLayer();
    if (!layer->init(teachId, textFile, keyPattern)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeTeachLayer::init(int teachId, const std::string& textFile, const std::string& keyPattern)
{
    return init(teachId, textFile, keyPattern, kStyles);
}

bool HomeTeachLayer::init(int teachId, const std::string& textFile, const std::string& keyPattern,
                          const BubbleStyle* styles)
{
    if (!TouchParentLayer::init())
        return false;
    m_teachId = teachId;
    m_state = kStateWaiting;
    const int language = GameControl::CurrentLanguageId();
    const BubbleStyle& style = styles[language];

    m_bubble = FrameSprite::Create(kBubbleFile);
    m_bubble->setName("TeachBubble");
    m_bubble->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    m_bubble->setScale(style.scale);
    addChild(m_bubble, 2);

    engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
    elfin->setScale(kElfinScale);
    m_bubble->addChild(elfin, 3);
    GameControl::StudioNodePlay(kElfinFile, elfin, true);

    // The pattern takes the language as its one argument: with language 2, a pattern ending in _%d
    // gives a key ending in _2.
    m_text = engine::Label::createWithTTF(
        GameControl::DictionaryText(textFile, engine::StringFormat(keyPattern.c_str(), language)),
        FontPathTable[language], style.fontSize);
    m_text->setName("TeachText");
    m_text->setTextColor(kTextColour);
    m_text->setMaxLineWidth(kLineWidth);
    m_text->setAdditionalKerning(style.kerning);
    m_text->setLineHeight(style.lineHeight);
    m_text->setPosition(style.position);
    m_bubble->addChild(m_text, 2);

    CreateShadowLayer(this);
    TouchDispatcher(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kReadyDelay),
                                       engine::CallFunc::create([this] { m_state = kStateReady; })));
    return true;
}

void HomeTeachLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_state != kStateReady)
        return;
    // Leaving the ready state first keeps a second tap during the exit animation from closing the
    // bubble twice.
    m_state = kStateClosed;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(m_bubble, this, false);
    engine::SettingsStore::getInstance()->setBool(TeachKey(m_teachId), false);
}

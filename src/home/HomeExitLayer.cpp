/*
 * Puts up a small window with a question and two answer buttons, and carries out the answer
 * tapped. create() runs init(), which marks the question as shown on the current SceneSelectLevel,
 * builds the window and then claims touches. The window comes first because both buttons and the
 * question become its children. Touches of either button go through a listener to its handler,
 * which acts only when ButtonPress::Follow returns true. Both handlers end in CloseWindow(), and
 * Yes then ends the director as the very last step.
 */
#include "home/HomeExitLayer.h"

#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr const char* kTexts = "GameFonts/GameLevelInfo.xml";
// Heights within the button: a press lowers the caption from 45 to 42, so the text sinks with the
// picture.
constexpr float kCaptionUp = 45;
constexpr float kCaptionDown = 42;
const engine::Color3B kCaptionColour(255, 254, 195);

// The question's look per language.
struct QuestionStyle { const char* font; float size; float lineHeight; float y; };
// Indexed by the language id, in the same order as m_buttonFonts and m_buttonSizes; a new language
// needs its row at the same place in all three. Id 3, for example, takes fonts_jp.ttf at size 25.
const QuestionStyle kQuestionStyles[DataGame::kLanguageCount] = {
    {"GameFonts/fonts_en.ttf", 38, 30, 180}, {"GameFonts/fonts_cn.ttf", 38, 30, 165},
    {"GameFonts/fonts_ct.ttf", 38, 30, 165}, {"GameFonts/fonts_jp.ttf", 25, 35, 165},
    {"GameFonts/fonts_ko.ttf", 30, 35, 165}, {"GameFonts/fonts_en.ttf", 38, 30, 180},
};

} // namespace

HomeExitLayer::HomeExitLayer()
    : m_buttonFonts{"GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
                    "GameFonts/fonts_jp.ttf",   "GameFonts/fonts_ko.ttf", "GameFonts/fonts_en_t.ttf"},
      m_buttonSizes{60, 55, 55, 40, 40, 50}
{
}

// A layer whose init() fails is deleted by hand, as it has not been autoreleased yet, and the
// caller gets null.
HomeExitLayer* HomeExitLayer::create()
{
    auto* layer = new HomeExitLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeExitLayer::init()
{
    if (!TouchParentLayer::init())
        return false;
    // Set only once the base init has succeeded, so a failed creation does not leave the flag on.
    // Current() can be null, in which case there is no map to tell.
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetExitLayerShown(true);
    CreateEeitLayer();
    TouchDispatcher(true);
    return true;
}

void HomeExitLayer::CreateEeitLayer()
{
    const int language = GameControl::CurrentLanguageId();
    CreateShadowLayer(this);
    m_window = FrameSprite::Create("SelectLevel/UnLockLayer/unlock_bg.png");
    m_window->setName("ExitWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 0);
    McAnimation::CreateOpenWin(m_window, true);

    // The %d of the text key is filled with the language id in CreateAnswer: id 2 looks up
    // Lang_2_Exit_Text_Yes.
    m_yesButton = CreateAnswer("SceneHome/SettingLayer/button_true.png", "SceneHome/SettingLayer/button_true2.png",
                               125, "Lang_%d_Exit_Text_Yes", engine::Color4B(26, 121, 8, 255), "ExitYes",
                               &HomeExitLayer::ExitButtonYes);
    m_noButton = CreateAnswer("SceneHome/SettingLayer/error_button_true.png",
                              "SceneHome/SettingLayer/error_button_true2.png", 275, "Lang_%d_Exit_Text_No",
                              engine::Color4B(255, 98, 78, 255), "ExitNo", &HomeExitLayer::ExitButtonNo);

    // The id is used as an index without a check, so it must lie from 0 to kLanguageCount - 1.
    const QuestionStyle& style = kQuestionStyles[language];
    m_question = engine::Label::createWithTTF(
        GameControl::DictionaryText(kTexts, engine::StringFormat("Lang_%d_Exit_Text", language)), style.font,
        style.size);
    m_question->setName("ExitQuestion");
    m_question->setMaxLineWidth(300);
    m_question->setLineHeight(style.lineHeight);
    GameControl::SetLablePostColorShadow(m_question, engine::Vec2(200, style.y), engine::Color3B(200, 79, 14),
                                         engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
    m_window->addChild(m_question, 3);
}

engine::Button* HomeExitLayer::CreateAnswer(const char* normal, const char* pressed, float x, const char* textKey,
                                            const engine::Color4B& shadow, const char* name, Handler handler)
{
    const int language = GameControl::CurrentLanguageId();
    engine::Button* button = FrameSprite::CreateButton(normal, pressed);
    button->setName(name);
    button->setPosition(x, 75);
    // The scale covers the button's children too, so a caption of size 60 shows at 30.
    button->setScale(0.5f);
    m_window->addChild(button, 2);

    engine::Label* caption = engine::Label::createWithTTF(
        GameControl::DictionaryText(kTexts, engine::StringFormat(textKey, language)), m_buttonFonts[size_t(language)],
        float(m_buttonSizes[size_t(language)]));
    GameControl::SetLablePostColorShadow(caption, engine::Vec2(133, kCaptionUp), kCaptionColour, shadow,
                                         engine::Size(-2, 2));
    button->addChild(caption, 3);
    // The caption is held as a plain pointer. It is the button's child and stays so, hence it
    // lives as long as the button that calls this listener.
    button->addTouchEventListener([this, caption, handler](engine::Ref* sender, engine::Widget::TouchEventType type) {
        (this->*handler)(sender, type, caption);
    });
    return button;
}

void HomeExitLayer::CloseWindow()
{
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

void HomeExitLayer::ExitButtonYes(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Label* caption)
{
    auto* button = static_cast<engine::Button*>(sender);
    if (!ButtonPress::Follow(button, type,
                             [caption](bool pressed) { caption->setPositionY(pressed ? kCaptionDown : kCaptionUp); }))
        return;
    // A disabled button takes no second tap, which would close the window twice.
    button->setEnabled(false);
    CloseWindow();
    ExitGameButton();
}

void HomeExitLayer::ExitButtonNo(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Label* caption)
{
    auto* button = static_cast<engine::Button*>(sender);
    if (!ButtonPress::Follow(button, type,
                             [caption](bool pressed) { caption->setPositionY(pressed ? kCaptionDown : kCaptionUp); }))
        return;
    // Takes back what init() set, so the map can put the question again. Yes has no need of it,
    // since the game ends there.
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetExitLayerShown(false);
    button->setEnabled(false);
    // Yes goes dead as well; a tap on it while the window closes would still end the game.
    m_yesButton->setEnabled(false);
    CloseWindow();
}

void HomeExitLayer::ExitGameButton()
{
    // Last: ending lets the running scene go, this layer with it.
    engine::Director::getInstance()->end();
}

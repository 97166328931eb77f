/*
 * Builds the settings window, with language tabs, two volume sliders, an OK button and an exit
 * button, and applies what the player changes. The choices are held in m_language, m_soundVolume
 * and m_musicVolume, which are loaded first and then drive the controls built from them. A
 * language is stored as soon as its tab is tapped and the music volume is heard while its slider
 * moves, but the volumes are saved only by OK. OK also refreshes the home map and status bar and
 * closes the window, while the exit button lays a HomeExitLayer over it.
 */
#include "home/HomeSettingLayer.h"

#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeExitLayer.h"
#include "platform/ScreenHooks.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr const char* kFolder = "SceneHome/SettingLayer/";
constexpr const char* kTexts = "GameFonts/GameLevelInfo.xml";
constexpr const char* kLanguageKey = "Game_Language_String";
// Added to a tab's position to place the marker: the tab at (121, 387) has it at (197, 374).
const engine::Vec2 kMarkerOffset(76, -13);
constexpr float kSliderY = 272;
const engine::Color3B kExitColour(255, 254, 195);
const engine::Color4B kExitShadow(167, 0, 0, 255);

// Caption heights of each kind of button, released and pressed.
struct CaptionY { float up; float down; };
constexpr CaptionY kTabCaption = {46, 43};
constexpr CaptionY kOkCaption = {45, 42};
constexpr CaptionY kExitCaption = {44, 41};
constexpr float kNewExitCaptionY = 45;   // a language's new caption stands a point higher

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

std::string OkCaptionOf(int language)
{
    // Captions are pictures, one per language id: id 4 uses true_4.png.
    return engine::StringFormat("SceneHome/SettingLayer/true_%d.png", language);
}

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

} // namespace

// The index is the language id in all three arrays. Tabs fill two columns, at x 121 and 319, row
// by row from the top, so id 3 is on the right of the middle row.
HomeSettingLayer::HomeSettingLayer()
    : m_tabPositions{engine::Vec2(121, 387), engine::Vec2(319, 387), engine::Vec2(121, 303),
                     engine::Vec2(319, 303), engine::Vec2(121, 219), engine::Vec2(319, 219)},
      m_captionFonts{"GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
                     "GameFonts/fonts_jp.ttf",   "GameFonts/fonts_ko.ttf", "GameFonts/fonts_en.ttf"},
      m_captionSizes{45, 50, 50, 40, 40, 50}
{
}

HomeSettingLayer* HomeSettingLayer::create()
{
    auto* layer = new HomeSettingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HomeSettingLayer::init()
{
    if (!TouchParentLayer::init())
        return false;
    CreateSettingLayer();
    TouchDispatcher(true);
    return true;
}

void HomeSettingLayer::CreateSettingLayer()
{
    CreateShadowLayer(this);
    m_window = engine::Sprite::create(Picture("set_bg.png"));
    m_window->setName("SettingWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 0);
    McAnimation::CreateOpenWin(m_window, true);

    for (int i = 0; i < kTabs; ++i) {
        engine::Button* tab =
            FrameSprite::CreateButton(Picture("button_language.png"), Picture("button_language2.png"));
        tab->setName(engine::StringFormat("LanguageTab%d", i));
        tab->setPosition(m_tabPositions[size_t(i)]);
        // The tag carries the language id to LuangeTabButton(), which hands it to
        // SetLanguageFunc(); it must equal the tab's index.
        tab->setTag(i);
        tab->setScale(0.7f);
        m_window->addChild(tab, 2);
        engine::Sprite* caption = FrameSprite::AddTo(
            tab, engine::StringFormat("SceneHome/SettingLayer/langue_%d.png", i), 2, engine::Vec2(133, kTabCaption.up));
        // Holding the caption's pointer is fine here, as a tab keeps the same caption for its
        // whole life.
        tab->addTouchEventListener([this, caption](engine::Ref* sender, engine::Widget::TouchEventType type) {
            LuangeTabButton(sender, type, caption);
        });
        m_tabs[size_t(i)] = tab;
    }

    // Read before the marker and the two captions below, which are chosen by it. It serves as an
    // index, so it must be a valid language id.
    m_language = GameControl::CurrentLanguageId();
    m_marker = FrameSprite::Create(Picture("true_logo.png"));
    m_marker->setName("LanguageMarker");
    m_marker->setPosition(m_tabPositions[size_t(m_language)] + kMarkerOffset);
    m_window->addChild(m_marker, 2);

    // Loaded into the fields and not just shown, because OK saves the fields even when no slider
    // was moved.
    m_soundVolume = McAudio::SavedSoundVolume();
    m_musicVolume = McAudio::SavedMusicVolume();
    m_soundSlider = CreateSlider(kSoundSliderX, "pro_sound.png", m_soundVolume);
    m_soundSlider->setName("SoundSlider");
    // Attached after CreateSlider() has set the percent, so that first setting does not come back
    // through this listener as a change by the player.
    m_soundSlider->addEventListener([this](engine::Ref* s, engine::Slider::EventType t) { SoundSliderEvent(s, t); });
    m_musicSlider = CreateSlider(kMusicSliderX, "pro_music.png", m_musicVolume);
    m_musicSlider->setName("MusicSlider");
    m_musicSlider->addEventListener([this](engine::Ref* s, engine::Slider::EventType t) { MusicSliderEvent(s, t); });

    m_okButton = FrameSprite::CreateButton(Picture("button_true.png"), Picture("button_true2.png"));
    m_okButton->setName("SettingOk");
    m_okButton->setPosition(322, 76);
    m_okButton->setScale(0.7f);
    m_window->addChild(m_okButton, 2);
    m_okCaption = engine::Sprite::create(OkCaptionOf(m_language));
    m_okCaption->setPosition(133, kOkCaption.up);
    m_okButton->addChild(m_okCaption, 2);
    m_okButton->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
        ClearTrueButton(sender, type, m_okCaption);
    });

    m_exitButton = FrameSprite::CreateButton(Picture("error_button_true.png"), Picture("error_button_true2.png"));
    m_exitButton->setName("SettingExit");
    m_exitButton->setPosition(122, 76);
    m_exitButton->setScale(0.7f);
    m_window->addChild(m_exitButton, 2);
    m_exitCaption = CreateExitCaption(m_language, kExitCaption.up);
    m_exitButton->addChild(m_exitCaption, 3);
    // Captures the layer and not the caption, because SetLanguageFunc() replaces the exit label; a
    // pointer kept here would outlive the label it names.
    m_exitButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { ExitLayerButton(sender, type); });
}

engine::Slider* HomeSettingLayer::CreateSlider(float x, const char* progress, float volume)
{
    FrameSprite::AddTo(m_window, Picture("pro_bg.png"), 2, engine::Vec2(x + 1, kSliderY));

    engine::Slider* slider = engine::Slider::create();
    // One test on the bar's picture decides for all three pictures whether they load as sprite
    // frames or as files, so they must come from the same source.
    const bool frames = FrameSprite::IsFrame(Picture("pro_bai.png"));
    const auto type = frames ? engine::Widget::TextureResType::PLIST : engine::Widget::TextureResType::LOCAL;
    slider->loadBarTexture(Picture("pro_bai.png"), type);
    slider->loadSlidBallTextures(Picture("header.png"), "", "", type);
    slider->loadProgressBarTexture(Picture(progress), type);
    slider->setMaxPercent(100);
    // Volumes run from 0 to 1 and the slider from 0 to 100; the fraction is cut off, so 0.755
    // shows as 75. The field keeps the exact volume until the slider moves.
    slider->setPercent(int(volume * 100));
    slider->setPosition(x, kSliderY);
    // Turns the horizontal bar upright.
    slider->setRotation(270);
    m_window->addChild(slider, 3);
    return slider;
}

// The label is returned without a parent; the caller has to add it to m_exitButton.
engine::Label* HomeSettingLayer::CreateExitCaption(int language, float y)
{
    engine::Label* caption = engine::Label::createWithTTF(
        GameControl::DictionaryText(kTexts, engine::StringFormat("Lang_%d_Exit_Button_Text", language)),
        m_captionFonts[size_t(language)], float(m_captionSizes[size_t(language)]));
    caption->setName("ExitCaption");
    GameControl::SetLablePostColorShadow(caption, engine::Vec2(133, y), kExitColour, kExitShadow, engine::Size(-2, 2));
    return caption;
}

void HomeSettingLayer::LuangeTabButton(engine::Ref* sender, engine::Widget::TouchEventType type,
                                       engine::Sprite* caption)
{
    auto* tab = static_cast<engine::Button*>(sender);
    // Until Follow() returns true, only the caption moves with the finger and the language stays.
    if (ButtonPress::Follow(tab, type, [caption](bool pressed) {
            caption->setPositionY(pressed ? kTabCaption.down : kTabCaption.up);
        }))
        SetLanguageFunc(tab->getTag());
}

void HomeSettingLayer::SetLanguageFunc(int language)
{
    // Guards the arrays indexed below; an unknown id changes nothing and makes no sound.
    if (language < 0 || language >= kLanguageCount)
        return;
    McAudio::playEffect(0);
    m_language = language;
    m_marker->setPosition(m_tabPositions[size_t(language)] + kMarkerOffset);
    // The OK caption only swaps its picture, so the sprite and pointers to it stay valid. The exit
    // caption is text whose font and size depend on the language, so it is built anew.
    m_okCaption->setTexture(OkCaptionOf(language));
    // Taken off the button before m_exitCaption is overwritten, else the old text would remain
    // under the new one with no pointer left to it.
    m_exitCaption->removeFromParent();
    m_exitCaption = CreateExitCaption(language, kNewExitCaptionY);
    m_exitButton->addChild(m_exitCaption, 2);
    // Stored at once, so the choice doesn't wait for OK.
    Store().setInt(kLanguageKey, language);
}

void HomeSettingLayer::SoundSliderEvent(engine::Ref* sender, engine::Slider::EventType type)
{
    // Other slider events carry no new volume to take over.
    if (type != engine::Slider::EventType::ON_PERCENTAGE_CHANGED)
        return;
    // Heard only from OK on.
    m_soundVolume = float(static_cast<engine::Slider*>(sender)->getPercent()) / 100.0f;
}

void HomeSettingLayer::MusicSliderEvent(engine::Ref* sender, engine::Slider::EventType type)
{
    if (type != engine::Slider::EventType::ON_PERCENTAGE_CHANGED)
        return;
    // A percent of 50 becomes 0.5. The new volume is heard right away but is not saved until OK.
    m_musicVolume = float(static_cast<engine::Slider*>(sender)->getPercent()) / 100.0f;
    engine::AudioEngine::setBackgroundMusicVolume(m_musicVolume);
}

void HomeSettingLayer::ClearTrueButton(engine::Ref* sender, engine::Widget::TouchEventType type,
                                       engine::Sprite* caption)
{
    auto* button = static_cast<engine::Button*>(sender);
    if (!ButtonPress::Follow(button, type, [caption](bool pressed) {
            caption->setPositionY(pressed ? kOkCaption.down : kOkCaption.up);
        }))
        return;
    // Both refresh what they show by language. A newly picked language is already in the store at
    // this point, and either object may be absent.
    if (SceneSelectLevel* home = SceneSelectLevel::Current())
        home->SetLevelNameSprite();
    if (GAME_HOME_STATUS_THIS)
        GAME_HOME_STATUS_THIS->SetLanguageLevelLogo();
    // Keeps a second tap from saving and closing again while the window goes away.
    button->setEnabled(false);
    // The effects volume takes hold only here, while the music volume was already set as its
    // slider moved.
    engine::AudioEngine::setEffectsVolume(m_soundVolume);
    {
        // The inner braces end the batch as soon as the three settings are written, before the
        // window starts to close.
        engine::SettingsStore::Batch batch(Store());
        Store().setFloat(McAudio::kSoundVolumeKey, m_soundVolume);
        Store().setFloat(McAudio::kMusicVolumeKey, m_musicVolume);
        Store().setInt(kLanguageKey, m_language);
    }
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

void HomeSettingLayer::ExitLayerButton(engine::Ref* sender, engine::Widget::TouchEventType type)
{
    auto* button = static_cast<engine::Button*>(sender);
    // Looks up m_exitCaption on each touch, so the label of the language picked last is the one
    // that moves.
    if (!ButtonPress::Follow(button, type, [this](bool pressed) {
            m_exitCaption->setPositionY(pressed ? kExitCaption.down : kExitCaption.up);
        }))
        return;
    // The question becomes a child of this layer, and the settings stay open beneath it. The exit
    // button is not disabled, so it works again after a No. If no question could be made, nothing
    // happens.
    if (HomeExitLayer* question = HomeExitLayer::create())
        addChild(question, kExitZ);
}

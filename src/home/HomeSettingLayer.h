#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "engine/Slider.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Ref;
class Sprite;
}

// The home map's settings: two upright sliders for the effect and music
// volumes, six tabs choosing the language, OK that saves and closes, and an
// exit button that opens the exit question over it. The music follows its
// slider at once, the effects only at OK; a language is saved as soon as
// its tab is released, and the home map's pictures follow it at OK.
class HomeSettingLayer : public TouchParentLayer, public DataGame
{
public:
    static constexpr int kTabs = 6;
    static constexpr int kExitZ = 1000;
    static constexpr float kSoundSliderX = 487;
    static constexpr float kMusicSliderX = 568;

    static HomeSettingLayer* create();
    bool init() override;

    void LuangeTabButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Sprite* caption);
    void SoundSliderEvent(engine::Ref* sender, engine::Slider::EventType type);
    void MusicSliderEvent(engine::Ref* sender, engine::Slider::EventType type);
    void ClearTrueButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Sprite* caption);
    void ExitLayerButton(engine::Ref* sender, engine::Widget::TouchEventType type);
    void SetLanguageFunc(int language);

    int GetLanguage() const { return m_language; }
    engine::Sprite* GetWindow() const { return m_window; }
    engine::Sprite* GetLanguageMarker() const { return m_marker; }
    engine::Sprite* GetOkCaption() const { return m_okCaption; }
    engine::Label* GetExitCaption() const { return m_exitCaption; }
    engine::Button* GetTab(int i) const { return i >= 0 && i < kTabs ? m_tabs[size_t(i)] : nullptr; }
    engine::Button* GetOkButton() const { return m_okButton; }
    engine::Button* GetExitButton() const { return m_exitButton; }
    engine::Slider* GetSoundSlider() const { return m_soundSlider; }
    engine::Slider* GetMusicSlider() const { return m_musicSlider; }

protected:
    HomeSettingLayer();

private:
    void CreateSettingLayer();
    engine::Slider* CreateSlider(float x, const char* progress, float volume);
    // The exit caption in the language's font and size.
    engine::Label* CreateExitCaption(int language, float y);

    std::array<engine::Vec2, kTabs> m_tabPositions;
    std::array<const char*, kLanguageCount> m_captionFonts;
    std::array<int, kLanguageCount> m_captionSizes;
    engine::Sprite* m_window = nullptr;   // our child; the rest are its children
    engine::Sprite* m_marker = nullptr;
    engine::Sprite* m_okCaption = nullptr;
    engine::Label* m_exitCaption = nullptr;
    engine::Button* m_exitButton = nullptr;
    engine::Button* m_okButton = nullptr;
    std::array<engine::Button*, kTabs> m_tabs{};
    engine::Slider* m_soundSlider = nullptr;
    engine::Slider* m_musicSlider = nullptr;
    int m_language = 0;
    float m_soundVolume = 0;
    float m_musicVolume = 0;
};

#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class Ref;
class Sprite;
}

// The question whether to leave the game. Yes ends the game at once; No
// closes the question. While it is open the home map's back key opens no
// second one. Opened by the back key and by the settings' exit button.
class HomeExitLayer : public TouchParentLayer, public DataGame
{
public:
    static HomeExitLayer* create();
    bool init() override;

    void ExitButtonYes(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Label* caption);
    void ExitButtonNo(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Label* caption);
    // Ends the game as Yes does.
    void ExitGameButton();

    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetYesButton() const { return m_yesButton; }
    engine::Button* GetNoButton() const { return m_noButton; }
    engine::Label* GetQuestion() const { return m_question; }

protected:
    HomeExitLayer();

private:
    using Handler = void (HomeExitLayer::*)(engine::Ref*, engine::Widget::TouchEventType, engine::Label*);
    void CreateEeitLayer();
    engine::Button* CreateAnswer(const char* normal, const char* pressed, float x, const char* textKey,
                                 const engine::Color4B& shadow, const char* name, Handler handler);
    void CloseWindow();

    std::array<const char*, kLanguageCount> m_buttonFonts;
    std::array<int, kLanguageCount> m_buttonSizes;
    engine::Sprite* m_window = nullptr;   // our child
    engine::Button* m_yesButton = nullptr;
    engine::Button* m_noButton = nullptr;
    engine::Label* m_question = nullptr;
};

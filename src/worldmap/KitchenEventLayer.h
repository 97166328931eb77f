#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Button;
class Label;
class Ref;
class Scene;
class Sprite;
}

// The explanation of the five station values the kitchen panel's board can
// show, each beside its icon. The close button and a tap outside the window
// close it; a tap on the window leaves it open.
class KitchenEventLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr const char* kTexts = "GameFonts/GameTeachHome.xml";
    static constexpr const char* kTextKey = "kitchen_event_info_langue_%d_id_%d";
    static constexpr int kValueCount = 5;

    static KitchenEventLayer* create();
    // The layer in a scene of its own.
    static engine::Scene* scene();
    bool init() override;

    void CreateEventLayer();
    void ClearLayerButton(engine::Ref* sender);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;


    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetCloseButton() const { return m_closeButton; }
    engine::Label* GetText(int value) const;
    bool IsClosing() const { return m_closing; }

protected:
    KitchenEventLayer() = default;

private:
    engine::Sprite* m_window = nullptr;
    engine::Button* m_closeButton = nullptr;
    engine::Label* m_texts[kValueCount] = {};
    bool m_closing = false;
};

#pragma once

#include <string>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

// The one-bubble tutorial a home pop-up shows at its first opening: the
// dimming, a bubble with the guide figure and one text. It swallows every
// touch; a tap after 2 s closes it and marks its tutorial done for good.
// Each home feature builds its own on this with its id and text.
class HomeTeachLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr float kReadyDelay = 2.0f;
    // The pop-up adds its tutorial above its own content at this z.
    static constexpr int kZOnPopup = 200;
    enum { kStateWaiting = -1, kStateReady = 1, kStateClosed = 2 };

    // The bubble's look in one language: its scale, then the text's size,
    // place, extra kerning and line height.
    struct BubbleStyle { float scale; float fontSize; engine::Vec2 position; float kerning; float lineHeight; };

    // Bool "Save_Teach_Data_%d": the tutorial is still to be shown.
    static bool IsPending(int teachId);

    // textFile: the dictionary; keyPattern: the text's key with "%d" for the language.
    static HomeTeachLayer* create(int teachId, const std::string& textFile, const std::string& keyPattern);
    using TouchParentLayer::init;
    virtual bool init(int teachId, const std::string& textFile, const std::string& keyPattern);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetTeachId() const { return m_teachId; }
    int GetState() const { return m_state; }
    engine::Sprite* GetBubble() const { return m_bubble; }
    engine::Label* GetText() const { return m_text; }

protected:
    HomeTeachLayer() = default;
    // The same with a look of its own: one style per language.
    bool init(int teachId, const std::string& textFile, const std::string& keyPattern, const BubbleStyle* styles);

private:
    int m_teachId = 0;
    int m_state = kStateWaiting;
    engine::Sprite* m_bubble = nullptr;   // our child
    engine::Label* m_text = nullptr;      // the bubble's child
};

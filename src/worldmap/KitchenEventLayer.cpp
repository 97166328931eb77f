/*
 * Shows a window of five icon and text rows and closes it once. Creation runs through init, which
 * builds the window, its rows and the shadow before touches are turned on, so the touch handler
 * has a window to test against. The close button and a tap outside the window both end in
 * ClearLayerButton, where m_closing lets just the first request through.
 */
#include "worldmap/KitchenEventLayer.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "engine/Touch.h"

namespace {

// Indexed by value, in the window's own coordinates: value 0 is the top row at 256, value 4 the
// bottom one at 52.
constexpr float kIconY[KitchenEventLayer::kValueCount] = {256, 206, 154, 102, 52};
// Text centres by text language: English, then both Chinese scripts.
const engine::Vec2 kTextAt[2][KitchenEventLayer::kValueCount] = {
    {{147, 268}, {160, 215}, {160, 162}, {150, 110}, {145, 58}},
    {{145, 255}, {145, 203}, {145, 152}, {145, 100}, {145, 49}},
};
const engine::Color4B kTextColour(149, 79, 20, 255);

} // namespace

// A layer whose init fails has not been autoreleased yet, so it is deleted by hand. A good one is
// autoreleased, and the caller keeps it by adding it to a parent.
KitchenEventLayer* KitchenEventLayer::create()
{
    auto* layer = new KitchenEventLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* KitchenEventLayer::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (KitchenEventLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

bool KitchenEventLayer::init()
{
    if (!TouchParentLayer::init())
        return false;
    CreateEventLayer();
    TouchDispatcher(true);
    return true;
}

void KitchenEventLayer::CreateEventLayer()
{
    m_window = FrameSprite::Create("SceneHome/ChooseLevels/KitchenS/explain_bg.png");
    m_window->setName("ExplainWindow");
    m_window->setPosition(m_visibleSize.width * 0.5f + 275, 349);
    addChild(m_window, 2);
    McAnimation::CreateOpenWin(m_window, true);

    const std::string close = "SceneHome/ChooseLevels/KitchenS/explain_clear.png";
    m_closeButton = FrameSprite::CreateButton(close, close);
    m_closeButton->setName("CloseButton");
    m_closeButton->setPosition(234, 284);
    m_closeButton->addClickEventListener([this](engine::Ref* sender) { ClearLayerButton(sender); });
    m_window->addChild(m_closeButton, 2);

    // One number picks the key, the font and the layout: 0 uses the first row of kTextAt, any
    // other value the second.
    const int t = GameControl::TextLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary(kTexts);
    for (int i = 0; i < kValueCount; ++i) {
        engine::Sprite* icon =
            FrameSprite::Create(engine::StringFormat("SceneHome/ChooseLevels/KitchenS/Paper_%d.png", i));
        icon->setPosition(55, kIconY[i]);
        icon->setScale(0.8f);
        m_window->addChild(icon, 2);

        // With t = 1 and i = 3 the key is kitchen_event_info_langue_1_id_3. A missing key gives an
        // empty label, so m_texts is filled for each row either way.
        const auto found = texts.find(engine::StringFormat(kTextKey, t, i));
        engine::Label* text = engine::Label::createWithTTF(found == texts.end() ? std::string() : found->second,
                                                           FontPathTable[t], 28);
        text->setName(engine::StringFormat("Text%d", i));
        text->setLineHeight(t == 0 ? 20 : 28);
        text->setTextColor(kTextColour);
        text->setPosition(kTextAt[t == 0 ? 0 : 1][i]);
        m_window->addChild(text, 2);
        m_texts[i] = text;
    }
    CreateShadowLayer(this);
}

void KitchenEventLayer::ClearLayerButton(engine::Ref* /*sender*/)
{
    // One close: a second would remove the layer twice.
    if (m_closing)
        return;
    m_closing = true;
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

void KitchenEventLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    // The null sender is fine here because ClearLayerButton ignores its argument.
    if (!GameControl::IfRectTouch(m_window, touch->getLocation()))
        ClearLayerButton(nullptr);
}

engine::Label* KitchenEventLayer::GetText(int value) const
{
    return value >= 0 && value < kValueCount ? m_texts[value] : nullptr;
}
